/*
 * Brings pieces of C to one printed form, so that different ways to write the same thing compare
 * equal as strings. slotAround finds the code around a blank that has to be read with it; filledIn
 * puts a text there, cuts it into tokens and has Parser build a tree; canonicalIn prints that tree
 * through canonical, which turns nodes into Forms from the leaves up. declaredTypes and
 * setFirstAfter gather from a listing what some rewrites depend on: arrays, ordered types, names
 * set before they are read. slotAround leaves the slot's listing unfilled, so a caller sets it
 * before canonicalIn. A text that cannot be cut or read gives none.
 */
#include "rules/CanonicalC.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <iterator>
#include <utility>

namespace canonical_c {

namespace {

using Kind = Node::Kind;

// ---------------------------------------------------------------------------------------------------------
// Tokens

bool isLetter(QChar c)
{
    // ASCII letters and the underscore only, unlike QChar::isLetter. A Chinese character outside a
    // literal therefore starts no token and makes tokensOf fail, which is how tokensOfLines tells
    // a line of words from a line of C.
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}

bool isKeyword(QStringView word)
{
    // A word outside this list, such as inline, is read as a plain name.
    static const QStringList keywords{
        "auto",   "break",  "case",     "char",   "const",    "continue", "default",  "do",
        "double", "else",   "enum",     "extern", "float",    "for",      "goto",     "if",
        "int",    "long",   "register", "return", "short",    "signed",   "sizeof",   "static",
        "struct", "switch", "typedef",  "union",  "unsigned", "void",     "volatile", "while",
    };
    return keywords.contains(word);
}

// The sign of C's expressions and statements that the text begins with, the longest; none when it begins
// with another character.
const QString* signAt(QStringView text)
{
    // The search stops at the first match, so the order matters: with "<" before "<=", a<=b would
    // be cut into four tokens instead of three. A new sign belongs before every shorter sign that
    // it begins with.
    static const QStringList signs{
        "<<=", ">>=", "->", "++", "--", "<<", ">>", "<=", ">=", "==", "!=", "&&", "||", "*=", "/=",
        "%=",  "+=",  "-=", "&=", "^=", "|=", "[",  "]",  "(",  ")",  "{",  "}",  ".",  "&",  "*",
        "+",   "-",   "~",  "!",  "/",  "%",  "<",  ">",  "^",  "|",  "?",  ":",  ";",  ",",  "=",
    };
    if (text.isEmpty() || text[0].unicode() > 127)
        return nullptr;
    for (const QString& sign : signs) {
        if (sign[0] == text[0] && text.startsWith(sign))
            return &sign;
    }
    return nullptr;
}

// The digits of an integer constant: hexadecimal, octal or decimal, its suffix aside.
constexpr QLatin1StringView IntegerDigits("0[xX][0-9a-fA-F]+|0[0-7]*|[1-9][0-9]*");

bool isNumber(const QString& text)
{
    // The integer alternatives come with a suffix of u and l, the floating ones with a single f or
    // l. 1., .5 and 1e3 pass; 1e and 09 match none of them, and the anchors keep a valid beginning
    // from being enough.
    static const QRegularExpression number(
        QStringLiteral("^(?:(?:") + IntegerDigits +
        QStringLiteral(")[uUlL]*"
                       "|(?:[0-9]*\\.[0-9]+|[0-9]+\\.)(?:[eE][+-]?[0-9]+)?[fFlL]?|[0-9]+[eE][+-]?[0-9]+[fFlL]?)$"));
    return number.match(text).hasMatch();
}

// The end of the literal that opens at `begin` with its quote; -1 when it is left open.
qsizetype literalEnd(QStringView text, qsizetype begin)
{
    const QChar quote = text[begin];
    // Starts behind the opening quote, or that quote would close the literal at once. A backslash
    // takes the next character with it, whichever it is, so '\'' ends at its third quote.
    for (qsizetype i = begin + 1; i < text.size(); ++i) {
        if (text[i] == u'\\')
            ++i;
        else if (text[i] == quote)
            return i + 1;
    }
    return -1;
}

// ---------------------------------------------------------------------------------------------------------
// The reader

const QStringList& typeWords()
{
    // What may stand in a cast or in sizeof. Storage classes are left out, so "(static int)x" does
    // not open a cast and fails to be read.
    static const QStringList words{"void",   "char",     "short", "int",      "long",   "float", "double",
                                   "signed", "unsigned", "const", "volatile", "struct", "union", "enum"};
    return words;
}

// The words that may open a declaration: the type words and the storage classes.
const QStringList& declarationWords()
{
    static const QStringList words = typeWords() + QStringList{"static", "register", "auto", "extern"};
    return words;
}

// The level of a binary operator, from 4 (||) to 13 (* / %); 0 for any other sign.
int binaryLevel(QStringView sign)
{
    // The position in this list plus 4 is the level, so the order of the rows is the precedence: +
    // is in the ninth row and gets 12, * in the tenth gets 13. Levels 1 to 3 belong to the comma,
    // the assignment and the conditional in precedenceOf.
    static const QList<QStringList> levels{
        {"||"},       {"&&"},     {"|"},           {"^"}, {"&"}, {"==", "!="}, {"<", ">", "<=", ">="},
        {"<<", ">>"}, {"+", "-"}, {"*", "/", "%"},
    };
    for (int level = 0; level < levels.size(); ++level) {
        if (levels[level].contains(sign))
            return level + 4;
    }
    return 0;
}

bool isAssignmentSign(QStringView sign)
{
    static const QStringList signs{"=", "+=", "-=", "*=", "/=", "%=", "<<=", ">>=", "&=", "^=", "|="};
    return signs.contains(sign);
}

// The precedence of an expression of that kind with that operator, as precedence() tells it of a node.
int precedenceOf(Kind kind, QStringView op)
{
    // Only the order of these numbers counts, and both the parser's checks and the brackets of the
    // printed form rely on it. Statements and declarations get 0; they are printed where no
    // precedence is asked for.
    switch (kind) {
    case Kind::Name:
    case Kind::Number:
    case Kind::Character:
    case Kind::String:
        return 16;
    case Kind::Call:
    case Kind::Index:
    case Kind::Member:
    case Kind::Arrow:
    case Kind::Postfix:
        return 15;
    case Kind::Prefix:
    case Kind::Cast:
    case Kind::SizeofType:
        return 14;
    case Kind::Binary:
        return binaryLevel(op);
    case Kind::Conditional:
        return 3;
    case Kind::Assignment:
        return 2;
    case Kind::Comma:
        return 1;
    default:
        return 0;
    }
}

// A reader by recursive descent: each method reads one level of the grammar and leaves m_position
// at the first token it did not take. A failure sets m_failed for good, and the methods then hand
// back nodes that mean nothing, so a loop has to test it and read() gives out a tree only when it
// is unset. The tokens are held by reference and must outlive the reader.
class Parser {
public:
    explicit Parser(const std::vector<Token>& tokens) : m_tokens(tokens) {}

    std::optional<Node> read(Grammar grammar)
    {
        if (m_tokens.empty())
            return std::nullopt;
        Node tree;
        if (grammar == Grammar::Expression) {
            tree = expression();
        } else if (grammar == Grammar::Declaration) {
            // The one declaration is wrapped in a Sequence, so that its tree has the same root as
            // a list of statements.
            tree = make(Kind::Sequence, {}, {declaration()}, 0, int(m_tokens.size()) - 1);
        } else {
            std::vector<Node> statements;
            while (!m_failed && m_position < m_tokens.size())
                statements.push_back(statement());
            tree = make(Kind::Sequence, {}, std::move(statements), 0, int(m_tokens.size()) - 1);
        }
        // A reading that stops early is a failure too: of "a b" as an expression, only a is taken
        // and one token is left.
        if (m_failed || m_position != m_tokens.size())
            return std::nullopt;
        return tree;
    }

private:
    // Counts how deep the reader has gone; past the limit the text is not read.
    class Deeper {
    public:
        // Has to be a named local of the method it guards: the destructor then takes the level
        // back on each way out, early returns included.
        explicit Deeper(Parser& parser) : m_parser(parser)
        {
            if (++m_parser.m_depth > 2 * MaxDepth)
                m_parser.fail();
        }
        ~Deeper() { --m_parser.m_depth; }
        Deeper(const Deeper&) = delete;
        Deeper& operator=(const Deeper&) = delete;

    private:
        Parser& m_parser;
    };

    void fail() { m_failed = true; }

    const Token* current() const { return m_position < m_tokens.size() ? &m_tokens[m_position] : nullptr; }
    int here() const { return int(m_position); }

    // Whether the current token is that sign or keyword.
    bool at(QStringView text) const
    {
        // Names and literals do not match whatever they hold, so the string literal "(" is not
        // taken for a bracket.
        const Token* token = current();
        return token && (token->kind == Token::Kind::Sign || token->kind == Token::Kind::Keyword) &&
               token->text == text;
    }

    bool take(QStringView text)
    {
        if (!at(text))
            return false;
        ++m_position;
        return true;
    }

    void expect(QStringView text)
    {
        if (!take(text))
            fail();
    }

    Node make(Kind kind, QString text, std::vector<Node> children, int first, int last)
    {
        Node node;
        node.kind = kind;
        node.text = std::move(text);
        node.first = first;
        node.last = last;
        // A long chain such as a+b+c+d is built in a loop and nests its left side without deep
        // recursion, so Deeper does not see it. The limit on the height catches it here and so
        // also bounds the functions that later walk the tree recursively.
        for (const Node& child : children)
            node.height = std::max(node.height, child.height + 1);
        node.children = std::move(children);
        if (node.height > MaxDepth)
            fail();
        return node;
    }

    // Whether a type name begins at token `index`: a type keyword.
    bool typeNameAt(size_t index) const
    {
        return index < m_tokens.size() && m_tokens[index].kind == Token::Kind::Keyword &&
               typeWords().contains(m_tokens[index].text);
    }

    // The keywords from the current token on that are among `allowed`, "struct", "union" and "enum" each with
    // its tag; the reading fails where a tag is missing.
    QStringList wordsOf(const QStringList& allowed)
    {
        QStringList words;
        // The tag is taken right here, because it is a name and would otherwise end the loop and
        // be read as the declared name.
        while (!m_failed && current() && current()->kind == Token::Kind::Keyword && allowed.contains(current()->text)) {
            const QString word = current()->text;
            words << word;
            ++m_position;
            if (word == u"struct" || word == u"union" || word == u"enum") {
                if (!current() || current()->kind != Token::Kind::Name) {
                    fail();
                    break;
                }
                words << current()->text;
                ++m_position;
            }
        }
        return words;
    }

    // A type name of a cast or of sizeof: type words ("struct" with its tag), then pointer stars.
    QString typeName()
    {
        QStringList words = wordsOf(typeWords());
        // The words are joined by single blanks, stars included, as in "char * const". typeOf
        // splits the text of a cast at those blanks again to count the stars.
        while (!m_failed && (at(u"*") || at(u"const") || at(u"volatile"))) {
            words << current()->text;
            ++m_position;
        }
        return words.join(QLatin1Char(' '));
    }

    Node expression()
    {
        Node left = assignment();
        // A loop rather than recursion on the right, so a,b,c becomes (a,b),c as in C. Arguments
        // and initializers are read by assignment() instead, where a comma separates them.
        while (!m_failed && at(u",")) {
            ++m_position;
            Node right = assignment();
            // The range is taken before both sides are moved into the new node. The other methods
            // keep to the same order.
            const int first = left.first;
            const int last = right.last;
            left = make(Kind::Comma, {}, {std::move(left), std::move(right)}, first, last);
        }
        return left;
    }

    Node assignment()
    {
        const Deeper deeper(*this);
        if (m_failed)
            return {};
        Node target = conditional();
        const Token* sign = current();
        if (m_failed || !sign || sign->kind != Token::Kind::Sign || !isAssignmentSign(sign->text))
            return target;
        // a+b=c fails here, while *p=1 passes as a prefix operation and a[i]=1 by its precedence
        // of 15. Brackets do not change a node's kind, so (a+b)=c fails as well.
        if (precedence(target) < 15 && target.kind != Kind::Prefix) {
            fail();  // only a unary expression takes a value
            return {};
        }
        const QString op = sign->text;
        ++m_position;
        // Calls itself for the right side, so a=b=c is read as a=(b=c).
        Node value = assignment();
        const int first = target.first;
        const int last = value.last;
        return make(Kind::Assignment, op, {std::move(target), std::move(value)}, first, last);
    }

    Node conditional()
    {
        Node condition = binary(4);
        if (m_failed || !take(u"?"))
            return condition;
        // Between the two signs a whole expression may stand, a comma included. After the ":" only
        // a conditional is read, so a?b:c?d:e nests to the right, and an assignment there needs
        // brackets.
        Node whenTrue = expression();
        expect(u":");
        Node whenFalse = conditional();
        const int first = condition.first;
        const int last = whenFalse.last;
        return make(Kind::Conditional, {}, {std::move(condition), std::move(whenTrue), std::move(whenFalse)}, first,
                    last);
    }

    // The binary operators from level `lowest` up, each level's operands bound tighter than itself.
    Node binary(int lowest)
    {
        Node left = castExpression();
        while (!m_failed) {
            const Token* sign = current();
            const int level = sign && sign->kind == Token::Kind::Sign ? binaryLevel(sign->text) : 0;
            if (level == 0 || level < lowest)
                break;
            const QString op = sign->text;
            ++m_position;
            // The right side takes only operators that bind tighter, which makes equal levels
            // group to the left: in a-b-c the right side of the first minus is b alone, and the
            // loop then takes the second minus with a-b on its left.
            Node right = binary(level + 1);
            const int first = left.first;
            const int last = right.last;
            left = make(Kind::Binary, op, {std::move(left), std::move(right)}, first, last);
        }
        return left;
    }

    Node castExpression()
    {
        // Only a keyword of a type after the bracket makes a cast. A name there is an operand, so
        // (a)-b is a subtraction; types named by typedef are not known to the reader.
        if (!at(u"(") || !typeNameAt(m_position + 1))
            return unary();
        const Deeper deeper(*this);
        const int first = here();
        ++m_position;
        const QString type = typeName();
        expect(u")");
        if (m_failed)
            return {};
        Node operand = castExpression();
        const int last = operand.last;
        return make(Kind::Cast, type, {std::move(operand)}, first, last);
    }

    // The current token where one more is needed; none, and the reading failed, at the end.
    const Token* needed()
    {
        if (!m_failed && current())
            return current();
        fail();
        return nullptr;
    }

    Node unary()
    {
        const Deeper deeper(*this);
        const Token* token = needed();
        if (!token)
            return {};
        const int first = here();
        const QString text = token->text;
        if (token->kind == Token::Kind::Sign && (text == u"++" || text == u"--")) {
            ++m_position;
            // ++ and -- take a unary expression and not a cast, as in C's grammar. The signs below
            // take a cast too, so -(int)x is read.
            Node operand = unary();
            const int last = operand.last;
            return make(Kind::Prefix, text, {std::move(operand)}, first, last);
        }
        static const QStringList prefixes{"&", "*", "+", "-", "~", "!"};
        if (token->kind == Token::Kind::Sign && prefixes.contains(text)) {
            ++m_position;
            Node operand = castExpression();
            const int last = operand.last;
            return make(Kind::Prefix, text, {std::move(operand)}, first, last);
        }
        if (token->kind == Token::Kind::Keyword && text == u"sizeof") {
            ++m_position;
            // Without a type after the bracket, sizeof takes a unary expression, and a bracketed
            // one is just that: sizeof(a)+1 is the size of a, plus 1.
            if (at(u"(") && typeNameAt(m_position + 1)) {
                ++m_position;
                const QString type = typeName();
                expect(u")");
                return make(Kind::SizeofType, type, {}, first, here() - 1);
            }
            Node operand = unary();
            const int last = operand.last;
            return make(Kind::Prefix, text, {std::move(operand)}, first, last);
        }
        return postfix();
    }

    Node postfix()
    {
        Node operand = primary();
        while (!m_failed) {
            // The whole chain keeps the start of its first operand, so for a[i].x each new node
            // covers the tokens from a up to its own last one.
            const int first = operand.first;
            if (take(u"[")) {
                Node index = expression();
                expect(u"]");
                operand = make(Kind::Index, {}, {std::move(operand), std::move(index)}, first, here() - 1);
            } else if (take(u"(")) {
                // The called expression is child 0 and the arguments follow it. typeOf and the
                // printing of a call count on that order.
                std::vector<Node> parts{std::move(operand)};
                if (!at(u")")) {
                    do
                        parts.push_back(assignment());
                    while (!m_failed && take(u","));
                }
                expect(u")");
                operand = make(Kind::Call, {}, std::move(parts), first, here() - 1);
            } else if (at(u".") || at(u"->")) {
                // The member's name becomes the text of the node and not a child, so it is not
                // looked up or rewritten as a variable.
                const Kind kind = at(u".") ? Kind::Member : Kind::Arrow;
                ++m_position;
                const Token* member = current();
                if (!member || member->kind != Token::Kind::Name) {
                    fail();
                    break;
                }
                ++m_position;
                operand = make(kind, member->text, {std::move(operand)}, first, here() - 1);
            } else if (at(u"++") || at(u"--")) {
                const QString op = current()->text;
                ++m_position;
                operand = make(Kind::Postfix, op, {std::move(operand)}, first, here() - 1);
            } else {
                break;
            }
        }
        return operand;
    }

    Node primary()
    {
        const Token* token = needed();
        if (!token)
            return {};
        const int first = here();
        switch (token->kind) {
        case Token::Kind::Name:
            ++m_position;
            return make(Kind::Name, token->text, {}, first, first);
        case Token::Kind::Number:
            ++m_position;
            return make(Kind::Number, token->text, {}, first, first);
        case Token::Kind::Character:
            ++m_position;
            return make(Kind::Character, token->text, {}, first, first);
        case Token::Kind::String: {
            QStringList literals;
            // Adjacent literals are one string in C, so "ab" "cd" becomes a single node whose text
            // keeps both as written, with a blank between them.
            while (current() && current()->kind == Token::Kind::String) {
                literals << current()->text;
                ++m_position;
            }
            return make(Kind::String, literals.join(QLatin1Char(' ')), {}, first, here() - 1);
        }
        case Token::Kind::Sign:
            if (take(u"(")) {
                Node inner = expression();
                expect(u")");
                // Brackets make no node of their own: the inner node only widens its range and
                // counts them. That is why (a) and a print alike, and why the printing has to put
                // back the brackets that are needed.
                inner.first = first;
                inner.last = here() - 1;
                ++inner.brackets;
                return inner;
            }
            break;
        case Token::Kind::Keyword:
            break;
        }
        fail();
        return {};
    }

    Node statement()
    {
        const Deeper deeper(*this);
        const Token* token = needed();
        if (!token)
            return {};
        const int first = here();
        if (take(u";"))
            return make(Kind::Empty, {}, {}, first, first);
        // The loop also stops at the end of the tokens, so a block that is left open fails at the
        // "}" expected after it.
        if (take(u"{")) {
            std::vector<Node> statements;
            while (!m_failed && current() && !at(u"}"))
                statements.push_back(statement());
            expect(u"}");
            return make(Kind::Block, {}, std::move(statements), first, here() - 1);
        }
        if (token->kind == Token::Kind::Keyword)
            return keywordStatement(token->text);
        Node value = expression();
        expect(u";");
        return make(Kind::ExpressionStatement, {}, {std::move(value)}, first, here() - 1);
    }

    Node keywordStatement(const QString& keyword)
    {
        const int first = here();
        ++m_position;
        if (keyword == u"return") {
            std::vector<Node> value;
            if (!at(u";"))
                value.push_back(expression());
            expect(u";");
            return make(Kind::Return, {}, std::move(value), first, here() - 1);
        }
        if (keyword == u"break" || keyword == u"continue") {
            expect(u";");
            return make(keyword == u"break" ? Kind::Break : Kind::Continue, {}, {}, first, here() - 1);
        }
        if (keyword == u"if" || keyword == u"while" || keyword == u"switch" || keyword == u"for") {
            expect(u"(");
            std::vector<Node> parts;
            if (keyword == u"for") {
                for (const char16_t* end : {u";", u";", u")"}) {
                    // A clause left out becomes an Empty node that points at the sign ending it. A
                    // for thus has its three clauses at 0 to 2 and its body at 3, and the printing
                    // reads them by these numbers.
                    parts.push_back(at(end) ? make(Kind::Empty, {}, {}, here(), here()) : expression());
                    expect(end);
                }
            } else {
                parts.push_back(expression());
                expect(u")");
            }
            // Nothing follows the header, as when a blank takes only the line "while(n>0)". It
            // gets a kind of its own, because If, While, For and Switch promise a body as their
            // last child.
            if (!m_failed && !current())
                return make(Kind::Header, keyword, std::move(parts), first, here() - 1);
            parts.push_back(statement());
            // The inner if is read first and takes the else, so in "if(a) if(b) x; else y;" the
            // else belongs to if(b).
            if (keyword == u"if" && take(u"else"))
                parts.push_back(statement());
            const Kind kind = keyword == u"if"      ? Kind::If
                              : keyword == u"while" ? Kind::While
                              : keyword == u"for"   ? Kind::For
                                                    : Kind::Switch;
            return make(kind, {}, std::move(parts), first, here() - 1);
        }
        if (keyword == u"do") {
            // Here the body is child 0 and the condition child 1, the other way round than for
            // while.
            Node body = statement();
            expect(u"while");
            expect(u"(");
            Node condition = expression();
            expect(u")");
            expect(u";");
            return make(Kind::Do, {}, {std::move(body), std::move(condition)}, first, here() - 1);
        }
        fail();  // a declaration, a label or a jump: not read here
        return {};
    }

    // A declaration: its type words ("struct" with its tag), then declarators, each with the value of its
    // initializer, to the ";". A function declarator, a brace-enclosed initializer and a structure's own
    // members are not read.
    Node declaration()
    {
        const Deeper deeper(*this);
        const int first = here();
        // With no type word the reading fails, so x=1; is not read as a declaration. At least one
        // declarator has to follow, so "int;" fails too.
        const QStringList words = wordsOf(declarationWords());
        if (words.isEmpty())
            fail();
        std::vector<Node> declarators;
        do
            declarators.push_back(declarator());
        while (!m_failed && take(u","));
        expect(u";");
        return make(Kind::Declaration, words.join(QLatin1Char(' ')), std::move(declarators), first, here() - 1);
    }

    // A declarator: its pointer stars, its name and the lengths of its arrays as written, then "=" and the
    // value of its initializer, if any.
    Node declarator()
    {
        const int first = here();
        QStringList parts;
        while (at(u"*") || at(u"const") || at(u"volatile")) {
            parts << current()->text;
            ++m_position;
        }
        const Token* name = current();
        if (m_failed || !name || name->kind != Token::Kind::Name) {
            fail();
            return {};
        }
        parts << name->text;
        ++m_position;
        while (!m_failed && take(u"[")) {
            parts << QStringLiteral("[");
            // The length is copied token by token and not read as an expression. The depth lets
            // brackets within it pass: in a[b[1]] the first "]" only brings the depth back to 0
            // and the second one ends the length.
            for (int depth = 0; current() && (depth > 0 || !at(u"]")); ++m_position) {
                depth += at(u"[") ? 1 : at(u"]") ? -1 : 0;
                parts << current()->text;
            }
            expect(u"]");
            parts << QStringLiteral("]");
        }
        std::vector<Node> value;
        // Read as an assignment, so the comma in int a=1,b; starts the next declarator. A "{"
        // starts no expression, and the reading fails there.
        if (!m_failed && take(u"="))
            value.push_back(assignment());
        return make(Kind::Declarator, parts.join(QLatin1Char(' ')), std::move(value), first, here() - 1);
    }

    const std::vector<Token>& m_tokens;
    size_t m_position = 0;
    int m_depth = 0;
    bool m_failed = false;
};

// ---------------------------------------------------------------------------------------------------------
// The canonical form

bool isArithmetic(QStringView op)
{
    // The operators, along with the comparisons, whose operands count by value, so that c-'0' and
    // c-48 print the same.
    return op == u"+" || op == u"-" || op == u"*" || op == u"/" || op == u"%";
}

bool isComparison(QStringView op)
{
    return op == u"<" || op == u">" || op == u"<=" || op == u">=" || op == u"==" || op == u"!=";
}

bool isCommutative(QStringView op)
{
    // && and || are absent because they evaluate their left side first and may skip the right one,
    // so exchanging their operands can change a run.
    return op == u"+" || op == u"*" || op == u"==" || op == u"!=" || op == u"&" || op == u"|" || op == u"^";
}

// A tree in its canonical form, printed, with what its parents read of it.
struct Form {
    // The kind after the rewrites, which may differ from the node's: a[i] ends as a Prefix, and a
    // character read by its value as a Number.
    Kind kind = Kind::Empty;
    QString op;  // the operator of an operation
    QString text;
    // True when an assignment, a call, ++ or -- stands anywhere inside. stepOf asks for it before
    // it treats two equal texts as one value.
    bool effects = false;
    std::optional<qint64> value;      // of a character or integer constant
    std::optional<QString> floating;  // the value of a floating constant (floatingValueOf)
    // Kept beside the finished text because chain, dereference and stepOf look into their operands
    // once these are printed.
    std::vector<Form> parts;

    int precedence() const { return precedenceOf(kind, op); }
};

QString bracketed(const Form& form, int needed)
{
    // Brackets appear only where the form binds looser than its place asks. As the left side of *,
    // a+b has 12 where 13 is needed and becomes "( a + b )"; a*b as the left side of + has 13
    // where 12 is needed and gets none.
    return form.precedence() < needed ? QStringLiteral("( ") + form.text + QStringLiteral(" )") : form.text;
}

Form operation(Kind kind, const QString& op, std::vector<Form> parts, QString text)
{
    Form form;
    form.kind = kind;
    form.op = op;
    form.text = std::move(text);
    // Gathered before the parts are moved into the form below.
    for (const Form& part : parts)
        form.effects = form.effects || part.effects;
    form.effects = form.effects || kind == Kind::Assignment || kind == Kind::Call || kind == Kind::Postfix ||
                   (kind == Kind::Prefix && (op == u"++" || op == u"--"));
    form.parts = std::move(parts);
    return form;
}

// A constant read by its value: a character or integer constant printed in decimal, a floating constant as
// its digits and power of ten.
Form byValue(Form form)
{
    // 'A' becomes "65" and 0x10 becomes "16", while 1.50 becomes "15e-1". Whole and floating
    // constants stay apart, as 1/2 and 1.0/2 differ. A constant with a suffix has neither value
    // and keeps its text.
    if ((form.kind == Kind::Number || form.kind == Kind::Character) && form.value) {
        form.kind = Kind::Number;
        form.text = QString::number(*form.value);
    } else if (form.kind == Kind::Number && form.floating) {
        form.text = *form.floating;
    }
    return form;
}

Form binary(QString op, Form left, Form right)
{
    // Done before the operands are compared below, since their order depends on the printed text.
    if (isArithmetic(op) || isComparison(op)) {
        left = byValue(std::move(left));
        right = byValue(std::move(right));
    }
    // C evaluates the two operands in an order it leaves open, so their side effects allow the same runs
    // either way round.
    if (op == u">" || op == u">=") {
        // Only < and <= are left after this: x>0 becomes 0<x, so both spellings print "0 < x".
        op = op == u">" ? QStringLiteral("<") : QStringLiteral("<=");
        std::swap(left, right);
    }
    // Only two operands are put in order and no grouping is changed: b+c+a and a+(b+c) both give
    // "a + ( b + c )", but a+b+c stays "a + b + c". For floating numbers and overflows another
    // grouping could give another result.
    if (isCommutative(op) && right.text < left.text)
        std::swap(left, right);
    const int level = binaryLevel(op);
    // The right side needs one level more, because operators group to the left: a-(b-c) keeps its
    // brackets and (a-b)-c loses them.
    QString text = bracketed(left, level) + QLatin1Char(' ') + op + QLatin1Char(' ') + bracketed(right, level + 1);
    return operation(Kind::Binary, op, {std::move(left), std::move(right)}, std::move(text));
}

// A chain of && or of ||: the operands of the same operator below it join it, in their order.
Form chain(const QString& op, Form left, Form right)
{
    std::vector<Form> parts;
    // A side that is itself such a chain was flattened when it was built, so looking one level
    // down is enough. (a&&b)&&c and a&&(b&&c) both become "a && b && c"; grouping does not matter
    // to these operators, but order does.
    for (Form* side : {&left, &right}) {
        if (side->kind == Kind::Binary && side->op == op)
            std::move(side->parts.begin(), side->parts.end(), std::back_inserter(parts));
        else
            parts.push_back(std::move(*side));
    }
    const int level = binaryLevel(op);
    QStringList texts;
    for (const Form& part : parts)
        texts << bracketed(part, level + 1);
    return operation(Kind::Binary, op, std::move(parts), texts.join(QLatin1Char(' ') + op + QLatin1Char(' ')));
}

// *x, with *(x+0) as *x.
Form dereference(Form pointer)
{
    if (pointer.kind == Kind::Binary && pointer.op == u"+") {
        for (int side = 0; side < 2; ++side) {
            // A part without a value does not equal 0 here. The zero may stand on either side,
            // since binary has put the operands in the order of their texts: p+0 arrives as "0 +
            // p".
            if (pointer.parts[side].value == 0) {
                // Moved out to a separate form first, because it lives inside the parts that the
                // next assignment replaces.
                Form other = std::move(pointer.parts[1 - side]);
                pointer = std::move(other);
                break;
            }
        }
    }
    QString text = QStringLiteral("* ") + bracketed(pointer, 14);
    return operation(Kind::Prefix, QStringLiteral("*"), {std::move(pointer)}, std::move(text));
}

Form member(Form structure, const QString& name)
{
    // p->x arrives here as a member of *p, so p->x, (*p).x and p[0].x all print "( * p ) . x".
    QString text = bracketed(structure, 15) + QStringLiteral(" . ") + name;
    return operation(Kind::Member, name, {std::move(structure)}, std::move(text));
}

// The target of a statement that adds one to it (x++, ++x, x+=1, x=x+1) or takes one from it, with "++"
// or "--"; none for any other expression.
std::optional<std::pair<QString, const Form*>> stepOf(const Form& expression)
{
    // Only a constant with a whole value counts, so x=x+1.0 is not taken for a step. The target is
    // returned as a pointer into the given form, which has to stay alive while it is used.
    const auto isOne = [](const Form& form) { return form.value == 1; };
    if ((expression.kind == Kind::Postfix || expression.kind == Kind::Prefix) &&
        (expression.op == u"++" || expression.op == u"--"))
        return std::make_pair(expression.op, &expression.parts[0]);
    if (expression.kind != Kind::Assignment)
        return std::nullopt;
    const Form& target = expression.parts[0];
    const Form& value = expression.parts[1];
    // The first sign doubled turns "+=" into "++". The target is evaluated once here, so side
    // effects in it do no harm.
    if ((expression.op == u"+=" || expression.op == u"-=") && isOne(value))
        return std::make_pair(expression.op.left(1).repeated(2), &target);
    // In a[i++]=a[i++]+1 the target is evaluated twice and the two texts name different elements,
    // so a target with effects is no step.
    if (expression.op != u"=" || target.effects || value.kind != Kind::Binary)
        return std::nullopt;
    if (value.op == u"+" && ((value.parts[0].text == target.text && isOne(value.parts[1])) ||
                             (value.parts[1].text == target.text && isOne(value.parts[0]))))
        return std::make_pair(QStringLiteral("++"), &target);
    // Only the left side is compared: x=1-x does not take one from x.
    if (value.op == u"-" && value.parts[0].text == target.text && isOne(value.parts[1]))
        return std::make_pair(QStringLiteral("--"), &target);
    return std::nullopt;
}

// The comparison that holds where this one does not.
QString oppositeOf(QStringView op)
{
    // Holds only the six comparisons; another sign would give an empty operator, so the caller
    // asks isComparison first. The result still goes through binary, which turns a new > or >=
    // round: !(a<b) becomes a>=b and prints "b <= a".
    static const QHash<QString, QString> opposites{{"==", "!="}, {"!=", "=="}, {"<", ">="},
                                                   {">=", "<"},  {">", "<="},  {"<=", ">"}};
    return opposites.value(op.toString());
}

// Whether values of that type are all ordered: whole numbers and pointers are, a floating number may be a NaN.
bool isOrdered(const std::optional<Type>& type)
{
    // With a NaN, !(x<y) is true and x>=y is false. An unknown type counts as not ordered, so in
    // doubt the "!" stays as written.
    return type && (type->indirection > 0 || type->kind == Type::Kind::Whole);
}

// Whether !(a op b) is the opposite comparison: for == and != always, for the others where both operands
// are ordered.
bool negationHolds(const Node& comparison, const Listing& listing)
{
    return comparison.text == u"==" || comparison.text == u"!=" ||
           (isOrdered(typeOf(comparison.children[0], listing)) && isOrdered(typeOf(comparison.children[1], listing)));
}

// The x of *x, x[0], 0[x] and *(x+0): the first element of what x points to; none for another expression.
const Node* firstElementOf(const Node& element)
{
    const auto isZero = [](const Node& node) { return valueOf(node) == 0; };
    if (element.kind == Kind::Index) {
        if (isZero(element.children[1]))
            return &element.children[0];
        return isZero(element.children[0]) ? &element.children[1] : nullptr;
    }
    // The pointer returned leads into the given tree. For *p it is p itself, for *(p+0) it is p
    // without the sum, and for *(p+1) there is none.
    if (element.kind != Kind::Prefix || element.text != u"*")
        return nullptr;
    const Node& pointer = element.children[0];
    if (pointer.kind != Kind::Binary || pointer.text != u"+")
        return &pointer;
    if (isZero(pointer.children[1]))
        return &pointer.children[0];
    return isZero(pointer.children[0]) ? &pointer.children[1] : nullptr;
}

// Whether a statement ends with "}": a block, or if, while, for or switch whose last statement does.
bool endsWithBrace(const Node& node)
{
    switch (node.kind) {
    case Kind::Block:
        return true;
    case Kind::If:
    case Kind::While:
    case Kind::For:
    case Kind::Switch:
        // The last child is the body, or the else branch where an if has one. A do statement ends
        // with ";" and a bare header with ")", so both fall to the default.
        return endsWithBrace(node.children.back());
    default:
        return false;
    }
}

// A character, integer or floating constant, with or without a sign before it.
bool isConstant(const Node& node)
{
    // Goes through any row of signs, so -1 and - -1 are constants. 1+1 is not, as a binary
    // operation is not looked into.
    if (node.kind == Kind::Prefix && (node.text == u"+" || node.text == u"-"))
        return isConstant(node.children[0]);
    return node.kind == Kind::Number || node.kind == Kind::Character;
}

// The canonical form of a tree with the listing around it. `asValue`: the tree is read as a value, not as
// the operand of &, sizeof, ++ or -- nor as the target of an assignment.
Form canonical(const Node& node, const Listing& listing, bool asValue = true);

// With needed at 0 no form gets brackets, which suits statements. Arguments are joined with 2, so
// that a comma expression among them keeps its brackets.
QString joined(const std::vector<Form>& forms, const QString& separator, int needed = 0)
{
    QStringList texts;
    for (const Form& form : forms)
        texts << bracketed(form, needed);
    return texts.join(separator);
}

// A declaration: its type words, then each declarator as written with the value of its initializer, which
// is left out where it is a constant that gives a first value to a name that the listing sets first.
Form declarationForm(const Node& node, const Listing& listing)
{
    QStringList declarators;
    for (const Node& declarator : node.children) {
        QString text = declarator.text;
        if (!declarator.children.empty()) {
            const Node& value = declarator.children[0];
            // The text of a pointer or an array declarator holds more than the name ("* p", "a [ 3
            // ]"), so it does not match a plain name in the list and keeps its value. If the list
            // holds i, int i=0,n; prints "int i , n ;".
            if (!listing.setFirst.contains(text) || !isConstant(value))
                text += QStringLiteral(" = ") + bracketed(byValue(canonical(value, listing)), 2);
        }
        declarators << text;
    }
    return operation(Kind::Declaration, {}, {},
                     node.text + QLatin1Char(' ') + declarators.join(QStringLiteral(" , ")) + QStringLiteral(" ;"));
}

// A statement that holds no statement: braces around it alone change nothing, as no else can bind to it.
bool isSimpleStatement(Kind kind)
{
    return kind == Kind::ExpressionStatement || kind == Kind::Return || kind == Kind::Break || kind == Kind::Continue;
}

Form statementForm(const Node& node, const Listing& listing)
{
    std::vector<Form> parts;
    for (size_t i = 0; i < node.children.size(); ++i) {
        const Node& child = node.children[i];
        // An empty statement after a statement that ends with "}" is none.
        const bool statements = node.kind == Kind::Sequence || node.kind == Kind::Block;
        // Looks at the node before and not at the last printed part. Of "if(a){ };;" the first ";"
        // is dropped, and the second stays because an empty statement stands before it.
        if (statements && child.kind == Kind::Empty && i > 0 && endsWithBrace(node.children[i - 1]))
            continue;
        parts.push_back(canonical(child, listing));
    }
    // The numbers are those of the children. They fit the parts because children are dropped only
    // from a Sequence and a Block, which join their parts, and a Block asks for part 0 only when
    // it has exactly one.
    const auto text = [&](int i) { return parts[size_t(i)].text; };
    // A part of a for header that is left out prints as nothing.
    const auto clause = [&](int i) { return node.children[size_t(i)].kind == Kind::Empty ? QString() : text(i); };
    // The keyword of if, while, for or switch with its bracketed part.
    const auto header = [&](const QString& keyword) {
        const QString inside = keyword == u"for"
                                   ? clause(0) + QStringLiteral(" ; ") + clause(1) + QStringLiteral(" ; ") + clause(2)
                                   : text(0);
        return keyword + QStringLiteral(" ( ") + inside + QStringLiteral(" )");
    };
    QString printed;
    switch (node.kind) {
    case Kind::Sequence:
        printed = joined(parts, QStringLiteral(" "));
        break;
    case Kind::ExpressionStatement:
        // The value of the expression is not used here, so x++; ++x; x+=1; and x=x+1; do the same
        // and all print "++ x ;". Inside a larger expression the first two differ, so this is done
        // for a statement only.
        if (const auto step = stepOf(parts[0]))
            printed = step->first + QLatin1Char(' ') + bracketed(*step->second, 14) + QStringLiteral(" ;");
        else
            printed = text(0) + QStringLiteral(" ;");
        break;
    case Kind::Empty:
        printed = QStringLiteral(";");
        break;
    case Kind::Block:
        // if(a){x=1;} prints like if(a)x=1;. The form itself remains a Block, so of {{x=1;}} only
        // the inner pair goes and "{ x = 1 ; }" is printed.
        if (parts.size() == 1 && isSimpleStatement(parts[0].kind))
            printed = text(0);
        else
            printed = parts.empty() ? QStringLiteral("{ }")
                                    : QStringLiteral("{ ") + joined(parts, QStringLiteral(" ")) + QStringLiteral(" }");
        break;
    case Kind::Return:
        printed =
            parts.empty() ? QStringLiteral("return ;") : QStringLiteral("return ") + text(0) + QStringLiteral(" ;");
        break;
    case Kind::Break:
        printed = QStringLiteral("break ;");
        break;
    case Kind::Continue:
        printed = QStringLiteral("continue ;");
        break;
    case Kind::If:
        // A branch that holds another if keeps its braces, because isSimpleStatement leaves that
        // kind out. Without them a following else would bind to the inner if.
        printed = header(QStringLiteral("if")) + QLatin1Char(' ') + text(1);
        if (parts.size() > 2)
            printed += QStringLiteral(" else ") + text(2);
        break;
    case Kind::While:
        printed = header(QStringLiteral("while")) + QLatin1Char(' ') + text(1);
        break;
    case Kind::Switch:
        printed = header(QStringLiteral("switch")) + QLatin1Char(' ') + text(1);
        break;
    case Kind::Do:
        printed = QStringLiteral("do ") + text(0) + QStringLiteral(" while ( ") + text(1) + QStringLiteral(" ) ;");
        break;
    case Kind::For:
        printed = header(QStringLiteral("for")) + QLatin1Char(' ') + text(3);
        break;
    case Kind::Header:
        printed = header(node.text);
        break;
    default:
        break;
    }
    // The parts are handed over only here, after the printing has read their texts. The kind is
    // kept, as the enclosing block tests it.
    return operation(node.kind, {}, std::move(parts), std::move(printed));
}

Form canonical(const Node& node, const Listing& listing, bool asValue)
{
    // The second argument says whether the child is read as a value. It matters to &, whose
    // rewrite to the bare array name would be wrong where the array does not turn into an address.
    const auto part = [&](int i, bool value = true) { return canonical(node.children[size_t(i)], listing, value); };
    switch (node.kind) {
    case Kind::Name:
    case Kind::String:
    case Kind::Number:
    case Kind::Character: {
        Form form;
        form.kind = node.kind;
        form.text = node.text;
        // None for a name, a string, a constant with a suffix or one that does not fit. The text
        // stays as written here, and an operator that compares by value calls byValue itself.
        form.value = valueOf(node);
        if (node.kind == Kind::Number)
            form.floating = floatingValueOf(node.text);
        return form;
    }
    case Kind::Binary:
        // Kept away from binary, which knows nothing of chains and would nest them.
        if (node.text == u"&&" || node.text == u"||")
            return chain(node.text, part(0), part(1));
        return binary(node.text, part(0), part(1));
    case Kind::Assignment: {
        Form target = part(0, false);
        // The value goes through byValue, so c='A' and c=65 both print "c = 65". The value needs
        // only level 2, so a=b=c is printed without brackets.
        Form value = byValue(part(1));
        QString text = bracketed(target, 14) + QLatin1Char(' ') + node.text + QLatin1Char(' ') + bracketed(value, 2);
        return operation(Kind::Assignment, node.text, {std::move(target), std::move(value)}, std::move(text));
    }
    case Kind::Conditional: {
        std::vector<Form> parts{part(0), part(1), part(2)};
        // The needed levels follow the grammar: a condition that is itself a conditional gets
        // brackets, the middle part needs none, and the last part gets them only for an assignment
        // or a comma.
        QString text = bracketed(parts[0], 4) + QStringLiteral(" ? ") + bracketed(parts[1], 1) + QStringLiteral(" : ") +
                       bracketed(parts[2], 3);
        return operation(Kind::Conditional, {}, std::move(parts), std::move(text));
    }
    case Kind::Comma: {
        Form left = part(0);
        Form right = part(1);
        QString text = bracketed(left, 1) + QStringLiteral(" , ") + bracketed(right, 2);
        return operation(Kind::Comma, {}, {std::move(left), std::move(right)}, std::move(text));
    }
    case Kind::Prefix: {
        const Node& inner = node.children[0];
        // Works on the nodes before they are printed. As brackets make no node, the comparison is
        // found directly below the "!". Where the negation might not hold, the code goes on to the
        // plain prefix form.
        if (node.text == u"!" && inner.kind == Kind::Binary && isComparison(inner.text) &&
            negationHolds(inner, listing))
            return binary(oppositeOf(inner.text), canonical(inner.children[0], listing),
                          canonical(inner.children[1], listing));
        // &*x is x where x is an array and the address is read as a value.
        if (node.text == u"&" && asValue) {
            const Node* array = firstElementOf(inner);
            const auto type = array ? typeOf(*array, listing) : std::nullopt;
            // With int a[10], &a[0] and a both print "a". For a pointer p the array bit is unset,
            // and &p[0] keeps its written operators.
            if (type && (type->arrays & 1))
                return canonical(*array, listing);
        }
        // sizeof of an expression of a declared type, no array, is sizeof of its type name.
        if (node.text == u"sizeof") {
            const auto type = typeOf(inner, listing);
            // An array is left out because its size is that of all its elements and not of a
            // pointer. With struct s *p, sizeof(*p) has the words "struct s" and no star left, so
            // it prints "sizeof ( struct s )", like the type written out.
            if (type && !type->words.isEmpty() && !type->function && !(type->arrays & 1)) {
                const QString name = type->words + QStringLiteral(" *").repeated(type->indirection);
                return operation(Kind::SizeofType, name, {}, QStringLiteral("sizeof ( ") + name + QStringLiteral(" )"));
            }
        }
        // These four act on the object itself: sizeof &a[0] is the size of a pointer, while sizeof
        // a is that of the whole array, so the operand must not be shortened.
        const bool operandIsValue =
            node.text != u"&" && node.text != u"sizeof" && node.text != u"++" && node.text != u"--";
        Form operand = part(0, operandIsValue);
        if (node.text == u"*")
            return dereference(std::move(operand));
        if (node.text == u"+" || node.text == u"-")
            operand = byValue(std::move(operand));
        // sizeof asks for 15 here, so an operand with a prefix sign is printed in brackets: sizeof
        // -x gives "sizeof ( - x )". An operand written with brackets has lost them in the tree,
        // so both spellings agree.
        QString text = node.text + QLatin1Char(' ') + bracketed(operand, node.text == u"sizeof" ? 15 : 14);
        return operation(Kind::Prefix, node.text, {std::move(operand)}, std::move(text));
    }
    case Kind::Postfix: {
        Form operand = part(0, false);
        QString text = bracketed(operand, 15) + QLatin1Char(' ') + node.text;
        return operation(Kind::Postfix, node.text, {std::move(operand)}, std::move(text));
    }
    case Kind::Cast: {
        Form operand = part(0);
        QString text = QStringLiteral("( ") + node.text + QStringLiteral(" ) ") + bracketed(operand, 14);
        return operation(Kind::Cast, node.text, {std::move(operand)}, std::move(text));
    }
    case Kind::SizeofType:
        return operation(Kind::SizeofType, node.text, {},
                         QStringLiteral("sizeof ( ") + node.text + QStringLiteral(" )"));
    case Kind::Call: {
        std::vector<Form> parts;
        // Arguments are not read by value, so a character constant passed to a function keeps its
        // spelling: f('A') and f(65) stay different.
        for (int i = 0; i < int(node.children.size()); ++i)
            parts.push_back(part(i));
        QString text = bracketed(parts[0], 15) + QStringLiteral(" ( ") +
                       joined(std::vector<Form>(parts.begin() + 1, parts.end()), QStringLiteral(" , "), 2) +
                       QStringLiteral(" )");
        return operation(Kind::Call, {}, std::move(parts), std::move(text));
    }
    case Kind::Index:
        // By C's rule a[i] is *(a+i). The sum goes through binary, so a[i], i[a] and *(i+a) all
        // end as "* ( a + i )".
        return dereference(binary(QStringLiteral("+"), part(0), part(1)));
    case Kind::Member:
        return member(part(0), node.text);
    case Kind::Arrow:
        return member(dereference(part(0)), node.text);
    case Kind::Declaration:
        return declarationForm(node, listing);
    default:
        return statementForm(node, listing);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Slots

bool isSign(const Token& token, QStringView text)
{
    return token.kind == Token::Kind::Sign && token.text == text;
}

bool isKeywordToken(const Token& token, std::initializer_list<const char16_t*> words)
{
    if (token.kind != Token::Kind::Keyword)
        return false;
    for (const char16_t* word : words) {
        if (token.text == word)
            return true;
    }
    return false;
}

// Whether the ";" at `index` parts the header of a for statement: an open "(" after "for" stands before
// it, within its statement.
bool insideForHeader(const std::vector<Token>& tokens, int index)
{
    int depth = 0;
    // Goes back from the ";" and counts brackets that are closed on the way, so those of a call in
    // a clause are passed over. Other ";" do not stop it, which is how the second one of a header
    // is recognised as well.
    for (int i = index - 1; i >= 0; --i) {
        const Token& token = tokens[size_t(i)];
        if (isSign(token, u")") || isSign(token, u"]")) {
            ++depth;
        } else if (isSign(token, u"(") || isSign(token, u"[")) {
            if (depth == 0)
                return isSign(token, u"(") && i > 0 && isKeywordToken(tokens[size_t(i) - 1], {u"for"});
            --depth;
        } else if (depth == 0 && (isSign(token, u"{") || isSign(token, u"}"))) {
            return false;
        }
    }
    return false;
}

// Where the value of a declaration's initializer begins when the blank stands right after its "=": the tokens
// from `start` open with a type word (int n=, static char *p=, unsigned long i,n=) and end with the declared
// name and "=". The name's index, or -1 for any other line. The reader reads no declarations, so the value
// is read as the right side of the assignment that the name and "=" begin.
int initializedName(const std::vector<Token>& tokens, size_t start)
{
    const size_t size = tokens.size();
    // The size is tested first, since the accesses that follow need a type word, a name and "="
    // from `start` on. For "int n=" the result is 1, so slotAround starts at "n =".
    if (size < start + 3 || !isSign(tokens[size - 1], u"=") || tokens[size - 2].kind != Token::Kind::Name)
        return -1;
    const bool typeWord = isKeywordToken(
        tokens[start], {u"char", u"short", u"int", u"long", u"float", u"double", u"signed", u"unsigned", u"const",
                        u"volatile", u"static", u"register", u"auto", u"extern", u"struct", u"union", u"enum"});
    return typeWord ? int(size) - 2 : -1;
}

QString joinedTokens(const std::vector<Token>& tokens, size_t from, size_t to)
{
    // Takes the tokens from `from` up to but not including `to`. The blanks keep neighbours apart
    // when the text is cut again: two "+" in a row stay two signs and do not become "++".
    QStringList texts;
    for (size_t i = from; i < to; ++i)
        texts << tokens[i].text;
    return texts.join(QLatin1Char(' '));
}

bool isKeywordAt(const std::vector<Token>& tokens, size_t index, std::initializer_list<const char16_t*> words)
{
    return index < tokens.size() && isKeywordToken(tokens[index], words);
}

// Where the bracket at `open` closes; the end of the tokens when it does not.
size_t closingOf(const std::vector<Token>& tokens, size_t open)
{
    // Must start at an opening bracket. The three sorts are counted together, without a test that
    // they match each other. A caller that adds 1 may land beyond the end, so it has to test the
    // index before using it.
    int depth = 0;
    for (size_t i = open; i < tokens.size(); ++i) {
        if (isSign(tokens[i], u"(") || isSign(tokens[i], u"[") || isSign(tokens[i], u"{"))
            ++depth;
        else if ((isSign(tokens[i], u")") || isSign(tokens[i], u"]") || isSign(tokens[i], u"}")) && --depth == 0)
            return i;
    }
    return tokens.size();
}

// What tokensOfLines does with a line that is no C (words, a preprocessor line): it ends the tokens, or the C
// that stands between its words is read, each run of it on its own.
enum class Lines { RunsOfOthers, EndAtOther };

// The runs of C of a line that is no C: the tokens of each part between its words (characters past ASCII) and
// its quotes, for a part that is C, each part ended by a ";" of its own so that no two parts make one
// statement. A preprocessor line, whose "#" is no token, gives none.
std::vector<Token> runsOfC(QStringView line)
{
    std::vector<Token> tokens;
    if (line.trimmed().startsWith(u'#'))
        return tokens;
    qsizetype start = 0;
    // Runs one step past the last character, so the end of the line closes the last run like a
    // separator does. In "设 int n；char c" the two characters past ASCII part the line, and the
    // result is int n ; char c ;.
    for (qsizetype i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i].unicode() <= 127 && line[i] != u'"')
            continue;
        // Each run is judged alone: one that is no C is dropped, and its neighbours still count.
        const auto own = tokensOf(line.sliced(start, i - start));
        if (own && !own->empty()) {
            tokens.insert(tokens.end(), own->begin(), own->end());
            Token end;
            end.text = QStringLiteral(";");
            tokens.push_back(end);
        }
        start = i + 1;
    }
    return tokens;
}

// The tokens of a text's lines, one after the other.
std::vector<Token> tokensOfLines(QStringView text, Lines others)
{
    std::vector<Token> tokens;
    // Cutting line by line keeps one unreadable line from spoiling the rest. The offsets in the
    // tokens therefore count from their own line, or run, and not from the start of the text.
    for (const QStringView line : text.split(QLatin1Char('\n'))) {
        const auto own = tokensOf(line);
        if (!own && others == Lines::EndAtOther)
            break;
        const std::vector<Token> read = own ? *own : runsOfC(line);
        tokens.insert(tokens.end(), read.begin(), read.end());
    }
    return tokens;
}

}  // namespace

bool isDigit(QChar c)
{
    // ASCII digits only; QChar::isDigit would also take full-width ones, which C does not know.
    return c >= u'0' && c <= u'9';
}

bool isNameCharacter(QChar c)
{
    return isLetter(c) || isDigit(c);
}

std::optional<std::vector<Token>> tokensOf(QStringView text)
{
    // An empty list means a text of blanks, none means a text that is no C. filledIn refuses both
    // for an answer but accepts an empty list for the sides of a slot.
    std::vector<Token> tokens;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        Token token;
        token.begin = i;
        // One past the start, so each round takes at least one character and the loop ends. A
        // token covers the offsets from begin up to but not including end.
        qsizetype end = i + 1;
        if (isLetter(c)) {
            while (end < text.size() && isNameCharacter(text[end]))
                ++end;
            token.text = text.sliced(i, end - i).toString();
            token.kind = isKeyword(token.text) ? Token::Kind::Keyword : Token::Kind::Name;
        } else if (isDigit(c) || (c == u'.' && i + 1 < text.size() && isDigit(text[i + 1]))) {
            // Takes letters, digits, points and a sign right after an e, and leaves it to isNumber
            // to accept the run. 1e-3 is thus one token, and 12ab is an error instead of a number
            // followed by a name.
            while (end < text.size()) {
                const QChar d = text[end];
                if (isNameCharacter(d) || d == u'.')
                    ++end;
                else if ((d == u'+' || d == u'-') && (text[end - 1] == u'e' || text[end - 1] == u'E'))
                    ++end;
                else
                    break;
            }
            token.text = text.sliced(i, end - i).toString();
            token.kind = Token::Kind::Number;
            if (!isNumber(token.text))
                return std::nullopt;
        } else if (c == u'"' || c == u'\'') {
            end = literalEnd(text, i);
            // '' holds no character and is refused, while "" is a valid string. valueOf relies on
            // this when it takes off both quotes.
            if (end < 0 || (c == u'\'' && end == i + 2))
                return std::nullopt;
            token.text = text.sliced(i, end - i).toString();
            token.kind = c == u'"' ? Token::Kind::String : Token::Kind::Character;
        } else {
            // Has to come before signAt, which knows "/" and "*" as signs of their own. Comments
            // are not skipped: a text with one gives none.
            if (c == u'/' && i + 1 < text.size() && (text[i + 1] == u'*' || text[i + 1] == u'/'))
                return std::nullopt;
            const QString* found = signAt(text.sliced(i));
            if (!found)
                return std::nullopt;
            token.text = *found;
            token.kind = Token::Kind::Sign;
            end = i + token.text.size();
        }
        token.end = end;
        tokens.push_back(std::move(token));
        i = end;
    }
    return tokens;
}

std::optional<Node> parse(const std::vector<Token>& tokens, Grammar grammar)
{
    switch (grammar) {
    case Grammar::None:
        return std::nullopt;
    case Grammar::StatementsOrExpression:
        // Each try gets a Parser of its own, because a failed one cannot be used again. x=1; is
        // read as a statement; x=1 fails there for want of its ";" and is then read as an
        // expression.
        if (auto statements = Parser(tokens).read(Grammar::Statements))
            return statements;
        return Parser(tokens).read(Grammar::Expression);
    default:
        return Parser(tokens).read(grammar);
    }
}

int precedence(const Node& node)
{
    // Brackets written around the node are not considered; the number is that of its operator.
    return precedenceOf(node.kind, node.text);
}

std::optional<qint64> valueOf(const Node& node)
{
    if (node.kind == Kind::Number) {
        static const QRegularExpression integer(QStringLiteral("^(?:") + IntegerDigits + QStringLiteral(")$"));
        // A suffix fails the pattern, and the length is bounded before the conversion. Such a
        // constant has no value here and is compared by its text.
        if (!integer.match(node.text).hasMatch() || node.text.size() > 12)
            return std::nullopt;
        bool ok = false;
        // With base 0, 0x1F gives 31 and 017 gives 15. A value above INT_MAX, such as 2147483648,
        // is given up on the next line, as its type is no longer plain int.
        const qint64 value = node.text.toLongLong(&ok, 0);
        return ok && value <= INT_MAX ? std::optional<qint64>(value) : std::nullopt;
    }
    if (node.kind != Kind::Character)
        return std::nullopt;
    const QStringView body = QStringView(node.text).sliced(1, node.text.size() - 2);
    // Remains -1 for a constant of several characters or an unknown escape, and the last line
    // makes none of it.
    qint64 value = -1;
    if (body.size() == 1 && body[0] != u'\\') {
        value = body[0].unicode();
    } else if (body.size() >= 2 && body[0] == u'\\') {
        // Letter and meaning alternate, and the loop below moves by two, so only the letters are
        // compared: for '\t' it finds t at index 2 and takes index 3, which is 9.
        static const QString simple = QStringLiteral("n\nt\tv\vb\br\rf\fa\a\\\\''\"\"??");
        const QStringView rest = body.sliced(1);
        static const QRegularExpression octal(QStringLiteral("^[0-7]{1,3}$"));
        static const QRegularExpression hex(QStringLiteral("^x[0-9a-fA-F]{1,2}$"));
        bool ok = false;
        // A single digit such as in '\0' is no letter escape and goes to the octal pattern. '\101'
        // and '\x41' both give 65, the value of 'A'.
        if (rest.size() == 1 && !isDigit(rest[0])) {
            for (qsizetype i = 0; i + 1 < simple.size(); i += 2) {
                if (simple[i] == rest[0])
                    value = simple[i + 1].unicode();
            }
        } else if (octal.match(rest).hasMatch()) {
            value = rest.toString().toLongLong(&ok, 8);
        } else if (hex.match(rest).hasMatch()) {
            value = rest.sliced(1).toString().toLongLong(&ok, 16);
        }
    }
    // A character past ASCII has a value that depends on the compiler's char.
    return value >= 0 && value < 128 ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<QString> floatingValueOf(const QString& token)
{
    // Digits, a decimal point and digits, a power of ten: one of the points and the power at least.
    static const QRegularExpression floating(
        QStringLiteral("^([0-9]*)(?:(\\.)([0-9]*))?(?:[eE]([+-]?)([0-9]{1,9}))?$"));
    const QRegularExpressionMatch match = floating.match(token);
    // A number with neither a point nor a power is whole and gives none, so valueOf is left to
    // read it. A suffix fails the pattern.
    if (!match.hasMatch() || (match.capturedLength(2) == 0 && match.capturedLength(5) == 0))
        return std::nullopt;
    QString digits = match.captured(1) + match.captured(3);
    if (digits.isEmpty())
        return std::nullopt;
    qint64 power = match.captured(5).toLongLong();
    if (match.captured(4) == u"-")
        power = -power;
    // Each digit after the point lowers the power by one. 1000.0 gives the digits 10000 and the
    // power -1; four zeros cut off below make it "1e3", the same as 1e3 itself.
    power -= match.capturedLength(3);
    qsizetype leading = 0;
    while (leading < digits.size() && digits[leading] == u'0')
        ++leading;
    digits.remove(0, leading);
    // Nothing but zeros, so the power is ignored and 0.0 equals 0e7.
    if (digits.isEmpty())
        return QStringLiteral("0e0");
    while (digits.endsWith(QLatin1Char('0'))) {
        digits.chop(1);
        ++power;
    }
    return digits + QLatin1Char('e') + QString::number(power);
}

QHash<QString, Type> declaredTypes(QStringView listing)
{
    // Reads the whole listing into one table by name, without scopes. Lines of words are searched
    // for C as well, so a declaration inside a sentence counts.
    const std::vector<Token> tokens = tokensOfLines(listing, Lines::RunsOfOthers);
    QHash<QString, Type> types;
    QStringList twice;  // names declared with two different sorts of values
    const auto declare = [&](const QString& name, Type type) {
        // A name with conflicting sorts is only noted here and removed at the end: removed at
        // once, it could come back with a third declaration. Where only the words differ, the sort
        // is kept and the words are cleared, so sizeof of that name is not replaced by a type
        // name.
        const auto known = types.constFind(name);
        if (known != types.constEnd() && !known->sameSort(type))
            twice << name;
        else if (known != types.constEnd() && known->words != type.words)
            type.words.clear();
        types.insert(name, type);
    };
    const size_t size = tokens.size();
    const auto sign = [&](size_t j, QStringView text) { return j < size && isSign(tokens[j], text); };
    const auto declarationWordAt = [&](size_t j) {
        return j < size && tokens[j].kind == Token::Kind::Keyword && declarationWords().contains(tokens[j].text);
    };
    size_t i = 0;
    while (i < size) {
        // A declaration opens a statement, a block or a parameter: a cast's type words are no declaration, as no
        // declarator follows them.
        const bool opens = i == 0 || sign(i - 1, u";") || sign(i - 1, u"{") || sign(i - 1, u"}") || sign(i - 1, u"(") ||
                           sign(i - 1, u",");
        // Moves on by one token where no declaration starts, so parameters and the members of a
        // structure are met in turn.
        if (!opens || !declarationWordAt(i)) {
            ++i;
            continue;
        }
        bool whole = false;
        bool floating = false;
        bool other = false;
        QStringList named;  // the type words as a cast writes them
        size_t j = i;
        // The words may come in any order, so each only raises a flag: unsigned long int ends as
        // whole. const, volatile and storage classes do not enter the name, and static const
        // unsigned char is kept as "unsigned char".
        while (declarationWordAt(j)) {
            const QString& word = tokens[j].text;
            floating = floating || word == u"float" || word == u"double";
            whole = whole || word == u"char" || word == u"short" || word == u"int" || word == u"long" ||
                    word == u"signed" || word == u"unsigned";
            other = other || word == u"void" || word == u"struct" || word == u"union" || word == u"enum";
            if (word != u"const" && word != u"volatile" && typeWords().contains(word))
                named << word;
            ++j;
            // The tag is taken with its keyword. Left standing, it would be read as the declared
            // name: aa instead of p in "struct aa *p".
            if ((word == u"struct" || word == u"union" || word == u"enum") && j < size &&
                tokens[j].kind == Token::Kind::Name)
                named << tokens[j++].text;
        }
        const Type::Kind kind = floating          ? Type::Kind::Floating
                                : whole && !other ? Type::Kind::Whole
                                                  : Type::Kind::Other;
        const QString words = named.join(QLatin1Char(' '));
        // A structure's members, read as declarations of their own after it, come before its declarators:
        // "struct aa {int x; char c;} *p;".
        size_t next = 0;
        if (other && sign(j, u"{")) {
            // Remembers the place behind the "{" and jumps over the body to the declarators. The
            // main loop goes back there afterwards, so in the example p is declared first, then x
            // and c.
            next = j + 1;
            j = closingOf(tokens, j) + 1;
        }
        // A parameter written as an array is a pointer.
        const bool parameter = i > 0 && (sign(i - 1, u"(") || sign(i - 1, u","));
        // Its declarators: the members of a structure and the parameters of a function are declarations of
        // their own, read after it.
        for (bool more = true; more;) {
            more = false;
            int stars = 0;  // outside a bracketed declarator: the innermost levels
            for (; sign(j, u"*") || isKeywordAt(tokens, j, {u"const", u"volatile"}); ++j)
                stars += sign(j, u"*") ? 1 : 0;
            int innerStars = 0;  // inside it: the outermost levels
            // A bracket directly followed by a star, as in int (*p)[3] or int (*f)(int). A bracket
            // without one does not start a declarator here.
            const bool grouped = sign(j, u"(") && sign(j + 1, u"*");
            if (grouped) {
                for (++j; sign(j, u"*"); ++j)
                    ++innerStars;
            }
            // No name follows, as in a cast (int)x or in a prototype with unnamed parameters, so
            // nothing is declared.
            if (j >= size || tokens[j].kind != Token::Kind::Name)
                break;
            const QString name = tokens[j].text;
            ++j;
            // Steps over the ")" that closes the group in the same test.
            if (grouped && !sign(j++, u")"))
                break;
            int arrays = 0;
            while (sign(j, u"[")) {
                // Counts one level for each pair of brackets, whatever the length. The limit of 16
                // keeps the shifts below within 32 bits.
                arrays += arrays < 16 ? 1 : 0;
                j = closingOf(tokens, j) + 1;
            }
            if (sign(j, u"(") && !grouped) {
                // The type is that of the result, marked as a function, so the name counts in
                // calls only. j stays at the "(", and the main loop then finds the parameters
                // behind it.
                declare(name, Type{kind, stars, true, 0, words});
                break;  // its parameters follow
            }
            if (sign(j, u"(")) {
                declare(name, Type{});  // a pointer to a function
                j = closingOf(tokens, j) + 1;
            } else {
                // Bit 0 is the outermost level. int *a[3] has one array and no inner star:
                // indirection 2, bits 01, an array of pointers. int (*p)[3] has one inner star:
                // indirection 2, bits 10, a pointer to an array.
                quint32 levels = innerStars < 16 ? ((quint32(1) << arrays) - 1) << innerStars : 0;
                // Only the outermost level turns into a pointer: a parameter int m[][3] keeps the
                // bit of its rows, 10.
                if (parameter)
                    levels &= ~quint32(1);
                declare(name, Type{kind, innerStars + arrays + stars, false, levels, words});
            }
            // Skips the initializer up to the "," ";" or ")" outside all its brackets. In int
            // a[3]={1,2,3},n; the inner commas are passed over and n is declared too.
            if (sign(j, u"=")) {
                int depth = 0;
                for (++j; j < size && (depth > 0 || !(sign(j, u",") || sign(j, u";") || sign(j, u")"))); ++j) {
                    if (sign(j, u"(") || sign(j, u"[") || sign(j, u"{"))
                        ++depth;
                    else if (sign(j, u")") || sign(j, u"]") || sign(j, u"}"))
                        --depth;
                }
            }
            if (sign(j, u",")) {
                ++j;
                more = true;
            }
        }
        // Goes back into the body of a structure if there was one. Otherwise it advances by at
        // least one token, so the loop ends even where no declarator was found.
        i = next > 0 ? next : std::max(j, i + 1);
    }
    for (const QString& name : std::as_const(twice))
        types.remove(name);
    return types;
}

QStringList setFirstAfter(QStringView code)
{
    // Stops at the first line that is no C: what that line does to a name is unknown, so no later
    // assignment can be called the first.
    const std::vector<Token> tokens = tokensOfLines(code, Lines::EndAtOther);
    QStringList set;
    QStringList seen;
    int braces = 0;
    int brackets = 0;
    bool opensStatement = true;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        // After a jump the order of the text is no longer the order of the run, so the names found
        // so far are all that count.
        if (isKeywordToken(token, {u"goto"}))
            break;
        if (isSign(token, u"{")) {
            ++braces;
        } else if (isSign(token, u"}")) {
            // A "}" with no "{" before it closes the block around the blank, and the code behind
            // it may not belong to the same run.
            if (braces-- == 0)
                break;  // the end of the blank's block
        } else if (isSign(token, u"(") || isSign(token, u"[")) {
            ++brackets;
        } else if (isSign(token, u")") || isSign(token, u"]")) {
            --brackets;
        } else if (token.kind == Token::Kind::Name && !seen.contains(token.text) &&
                   !(i > 0 && (isSign(tokens[i - 1], u".") || isSign(tokens[i - 1], u"->")))) {
            // Only the first appearance of a name decides. A name first met in a condition, an
            // argument or an inner block is marked as seen and cannot be added later. A name after
            // "." or "->" is a member and does not count.
            seen << token.text;
            // All of it must hold: outside inner blocks and brackets, at the start of a statement
            // and followed by "=". In if(a) x=1; the x follows a ")", so it is not added, as that
            // assignment may not run.
            if (braces == 0 && brackets == 0 && opensStatement && i + 1 < tokens.size() &&
                isSign(tokens[i + 1], u"=")) {
                size_t end = i + 2;
                bool reads = false;
                // The value up to the ";" must not read the name itself. From "i=0; s=s+i;" the
                // result is i alone: s needs its earlier value.
                for (; end < tokens.size() && !isSign(tokens[end], u";"); ++end)
                    reads = reads || (tokens[end].kind == Token::Kind::Name && tokens[end].text == token.text) ||
                            isKeywordToken(tokens[end], {u"goto"});
                if (!reads && end < tokens.size())
                    set << token.text;
            }
        }
        // Set for the next token, after this one has been judged. It starts as true because the
        // code given begins a statement.
        opensStatement = isSign(token, u";") || isSign(token, u"{") || isSign(token, u"}");
    }
    return set;
}

std::optional<Type> typeOf(const Node& expression, const Listing& listing)
{
    using TypeKind = Type::Kind;
    const Type whole{TypeKind::Whole, 0, false};
    const auto part = [&](int i) { return typeOf(expression.children[size_t(i)], listing); };
    const auto declared = [&](const QString& name, bool function) -> std::optional<Type> {
        const auto found = listing.types.constFind(name);
        // The same name may not serve as a variable and a function at once: f without a call has
        // no type here, nor has a call of a plain variable.
        if (found == listing.types.constEnd() || found->function != function)
            return std::nullopt;
        return Type{found->kind, found->indirection, false, found->arrays, found->words};
    };
    const auto pointedTo = [](const std::optional<Type>& pointer) -> std::optional<Type> {
        if (!pointer || pointer->indirection == 0)
            return std::nullopt;
        // One level is taken off and the array bits move with it. For int m[2][3], indirection 2
        // and bits 11, m[0] has 1 and 1: still an array, which the & and sizeof rewrites need to
        // know.
        return Type{pointer->kind, pointer->indirection - 1, false, pointer->arrays >> 1, pointer->words};
    };
    // An array read as a value is the address of its first element.
    const auto decayed = [](std::optional<Type> type) {
        // Clears the outermost array bit only. With int a[3], a+1 is a plain pointer, so
        // sizeof(a+1) is not mistaken for the size of an array.
        if (type)
            type->arrays &= ~quint32(1);
        return type;
    };
    const auto arithmetic = [](const std::optional<Type>& type) {
        return type && type->indirection == 0 && type->kind != TypeKind::Other;
    };
    const QString& op = expression.text;
    switch (expression.kind) {
    case Kind::Number: {
        // The hexadecimal prefix is tested first, since e is a digit there: 0xe is whole, 2e1 is
        // floating.
        const bool floating = !op.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive) &&
                              (op.contains(QLatin1Char('.')) || op.contains(QLatin1Char('e'), Qt::CaseInsensitive));
        return Type{floating ? TypeKind::Floating : TypeKind::Whole, 0, false};
    }
    case Kind::Character:
        return whole;
    case Kind::String:
        // One level of indirection with the array bit set, since a literal is an array of
        // characters. It carries no type words, so sizeof "ab" is not rewritten to a type name.
        return Type{TypeKind::Whole, 1, false, 1};
    case Kind::Name:
        return declared(op, false);
    case Kind::Member:
    case Kind::Arrow:
        // Found by the member's name alone. Two structures that give one name different sorts have
        // had it removed by declaredTypes, so it is unknown here.
        return declared(op, false);
    case Kind::Call:
        return expression.children[0].kind == Kind::Name ? declared(expression.children[0].text, true) : std::nullopt;
    case Kind::Index: {
        const auto array = part(0);
        // The pointer is looked for on the left first and then on the right, as i[a] is valid C
        // too.
        return array && array->indirection > 0 ? pointedTo(array) : pointedTo(part(1));
    }
    case Kind::Prefix: {
        const auto operand = part(0);
        if (op == u"*")
            return pointedTo(operand);
        // The opposite of pointedTo: one level more, and the bits move up with bit 0 left clear.
        // For int a[3], &a has indirection 2 and bits 10, a pointer to an array, and *&a gives the
        // type of a again.
        if (op == u"&")
            return operand ? std::optional<Type>(Type{operand->kind, operand->indirection + 1, false,
                                                      (operand->arrays << 1) & ~quint32(1), operand->words})
                           : std::nullopt;
        if (op == u"!" || op == u"sizeof")
            return whole;
        if (op == u"++" || op == u"--")
            return operand;
        // + and - keep the type of a number and ~ asks for a whole one. Pointers and structures
        // give none.
        return arithmetic(operand) && (op != u"~" || operand->kind == TypeKind::Whole) ? operand : std::nullopt;
    }
    case Kind::Postfix:
    case Kind::Assignment:
        return part(0);
    case Kind::Comma:
        return decayed(part(1));
    case Kind::Cast:
    case Kind::SizeofType: {
        if (expression.kind == Kind::SizeofType)
            return whole;
        // The parser joined these words with blanks. (float *)p gives one star and the kind
        // Floating; without float or double, the words void, struct, union and enum make it Other.
        const QStringList words = op.split(QLatin1Char(' '));
        const int stars = int(words.count(QStringLiteral("*")));
        if (words.contains(QStringLiteral("float")) || words.contains(QStringLiteral("double")))
            return Type{TypeKind::Floating, stars, false};
        const bool other = words.contains(QStringLiteral("void")) || words.contains(QStringLiteral("struct")) ||
                           words.contains(QStringLiteral("union")) || words.contains(QStringLiteral("enum"));
        return Type{other ? TypeKind::Other : TypeKind::Whole, stars, false};
    }
    case Kind::Conditional: {
        const auto first = part(1);
        const auto second = part(2);
        // Equal types are kept, pointers included, so c?p:q has the type of p. Two numbers of
        // different kinds give Floating if one of them is, as C converts them.
        if (first && second && *first == *second)
            return decayed(first);
        if (arithmetic(first) && arithmetic(second))
            return Type{first->kind == TypeKind::Floating || second->kind == TypeKind::Floating ? TypeKind::Floating
                                                                                                : TypeKind::Whole,
                        0, false};
        return std::nullopt;
    }
    case Kind::Binary: {
        if (binaryLevel(op) <= 11 || op == u"%")
            return whole;  // a comparison, && ||, the bit operators and the shifts, a remainder: whole numbers
        const auto left = part(0);
        const auto right = part(1);
        if (!left || !right)
            return std::nullopt;
        // p+1 and 1+p keep the pointer's type, p-q is a whole number, and what C does not allow,
        // such as 1-p, is unknown.
        if (left->indirection > 0 || right->indirection > 0) {
            if (op == u"+" && left->indirection > 0 && right->indirection == 0)
                return decayed(left);
            if (op == u"+" && right->indirection > 0 && left->indirection == 0)
                return decayed(right);
            if (op == u"-" && left->indirection > 0)
                return right->indirection > 0 ? std::optional<Type>(whole) : decayed(left);
            return std::nullopt;
        }
        if (!arithmetic(left) || !arithmetic(right))
            return std::nullopt;
        return left->kind == TypeKind::Floating || right->kind == TypeKind::Floating
                   ? Type{TypeKind::Floating, 0, false}
                   : whole;
    }
    default:
        return std::nullopt;
    }
}

QString canonicalForm(const Node& tree, const Listing& listing)
{
    return canonical(tree, listing).text;
}

Slot slotAround(QStringView before, QStringView after)
{
    const auto left = tokensOf(before);
    const auto right = tokensOf(after);
    // A side that is no C leaves no code to read the blank in, so the default slot is returned.
    if (!left || !right)
        return {};
    Slot slot;
    slot.grammar = Grammar::Statements;
    size_t start = 0;
    bool bounded = false;
    int open = 0;       // brackets that the slot opens before the blank and closes after it
    int depth = 0;      // brackets closed before the blank, while reading back
    int closedAt = -1;  // where the outermost of them closes
    // Goes back from the blank to the nearest place where a statement or the bracketed part of a
    // header can begin. If none is found, the slot starts at the first token.
    for (int i = int(left->size()) - 1; i >= 0 && !bounded; --i) {
        const Token& token = (*left)[size_t(i)];
        const bool afterHeaderWord =
            i > 0 && isKeywordToken((*left)[size_t(i) - 1], {u"if", u"while", u"for", u"switch"});
        if (isSign(token, u")") || isSign(token, u"]")) {
            // The first bracket met at depth 0 is the outermost of its pair, and its place is
            // kept. In "if(a>b) ___" it is token 5, so once the "(" after if is reached, the slot
            // starts at token 6.
            if (depth++ == 0)
                closedAt = i;
        } else if (isSign(token, u"(") || isSign(token, u"[")) {
            if (depth > 0) {
                // The blank follows the bracketed part of if, while, for or switch: a statement of its own.
                if (--depth == 0 && isSign(token, u"(") && afterHeaderWord) {
                    start = size_t(closedAt) + 1;
                    bounded = true;
                }
            } else if (isSign(token, u"(") && afterHeaderWord) {
                // The blank stands inside the brackets of the header, so it is read as an
                // expression from behind the "(".
                start = size_t(i) + 1;
                slot.grammar = Grammar::Expression;
                bounded = true;
            } else {
                // Any other open bracket, as in printf("%d", ___), belongs to the slot. It is
                // counted so that the scan behind the blank knows how many ")" or "]" to take in.
                ++open;
            }
        } else if (depth == 0 && isSign(token, u";")) {
            start = size_t(i) + 1;
            // Between the clauses of a for header the ";" does not end a statement: in
            // for(i=0;___;i++) the blank is a single expression.
            if (insideForHeader(*left, i))
                slot.grammar = Grammar::Expression;
            bounded = true;
        } else if (depth == 0 &&
                   (isSign(token, u"{") || isSign(token, u"}") || isKeywordToken(token, {u"else", u"do"}))) {
            start = size_t(i) + 1;
            bounded = true;
        }
    }
    // Without a boundary, all tokens behind the blank belong to the slot.
    size_t end = right->size();
    bool closed = false;
    depth = 0;
    for (size_t j = 0; j < right->size() && !closed; ++j) {
        const Token& token = (*right)[j];
        if (isSign(token, u"(") || isSign(token, u"[")) {
            ++depth;
        } else if (isSign(token, u")") || isSign(token, u"]")) {
            if (depth > 0) {
                // A closing bracket first pairs with one opened behind the blank, then with one
                // the slot opened before it. One that is left over closes something outside, and
                // the slot ends in front of it.
                --depth;
            } else if (open > 0) {
                --open;
            } else {
                end = j;
                closed = true;
            }
        } else if (depth == 0 && isSign(token, u";")) {
            // The ";" belongs to a statement and is taken in. It stays out of an expression, or
            // where a bracket of the slot is still open.
            end = slot.grammar == Grammar::Statements && open == 0 ? j + 1 : j;
            closed = true;
        } else if (depth == 0 && (isSign(token, u"{") || isSign(token, u"}"))) {
            end = j;
            closed = true;
        }
    }
    // The blank stands in a header whose end is not in sight, so no complete expression can be
    // read and the default slot is returned.
    if (slot.grammar == Grammar::Expression && !closed)
        return {};
    // A line of its own: a statement, or an expression that the line is.
    if (!bounded && !closed)
        slot.grammar = Grammar::StatementsOrExpression;
    if (slot.grammar != Grammar::Expression) {
        // For "int n=___;" the slot is cut to "n =" and ";", and the value is read as an
        // assignment statement, which the statement grammar knows.
        if (const int name = initializedName(*left, start); name >= 0)
            start = size_t(name);
    }
    slot.before = joinedTokens(*left, start, left->size());
    slot.after = joinedTokens(*right, 0, end);
    return slot;
}

std::optional<Filled> filledIn(const Slot& slot, QStringView text)
{
    // The length is checked before any work, so a very long text costs nothing.
    if (slot.grammar == Grammar::None || text.size() > MaxLength)
        return std::nullopt;
    // Brackets nested deeper than the reader follows are not even cut into tokens.
    int depth = 0;
    // A plain count over the characters, so brackets inside literals count too. It may go below
    // zero, since a text can close a bracket that the slot opened.
    for (const QChar c : text) {
        if (c == u'(' || c == u'[' || c == u'{')
            ++depth;
        else if (c == u')' || c == u']' || c == u'}')
            --depth;
        if (depth > MaxDepth)
            return std::nullopt;
    }
    // The three parts are cut separately, so the text cannot merge with its surroundings: "+a"
    // behind a "+" gives two signs and not "++". It also has to be made of whole tokens itself.
    const auto before = tokensOf(slot.before);
    const auto own = tokensOf(text);
    const auto after = tokensOf(slot.after);
    if (!before || !own || !after || own->empty())
        return std::nullopt;
    Filled filled;
    filled.tokens = *before;
    // The text's tokens run from textFirst up to but not including textEnd, in the same numbering
    // as the first and last of the nodes.
    filled.textFirst = int(filled.tokens.size());
    filled.tokens.insert(filled.tokens.end(), own->begin(), own->end());
    filled.textEnd = int(filled.tokens.size());
    filled.tokens.insert(filled.tokens.end(), after->begin(), after->end());
    auto tree = parse(filled.tokens, slot.grammar);
    if (!tree)
        return std::nullopt;
    filled.tree = std::move(*tree);
    return filled;
}

std::optional<QString> canonicalIn(const Slot& slot, QStringView text)
{
    // In the slot of "if(___)", the texts x>0 and 0<x both give "0 < x" and so compare equal. What
    // is printed includes the slot's own tokens, so only results from the same slot can be
    // compared.
    const auto filled = filledIn(slot, text);
    if (!filled)
        return std::nullopt;
    return canonicalForm(filled->tree, slot.listing);
}

}  // namespace canonical_c
