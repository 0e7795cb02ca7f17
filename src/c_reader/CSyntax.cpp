/*
 * Reads a list of C tokens into a tree of nodes by recursive descent, or gives nothing where the
 * tokens do not wholly fit the grammar asked for. parse() makes a fresh Parser for each attempt,
 * and read() picks the method to start from; statements call down into expressions, and these go
 * from the loosest binding operator to the tightest. The methods share one position in the tokens,
 * which only moves forward, and one failure flag, which stays set once it is set. A method may
 * hand back an empty or half-built node after a failure, so the flag has to be asked before a
 * result is used, and read() asks it last. The operator levels and the word lists at the top steer
 * the reading and are open to callers too, as are the small questions about types and constants at
 * the end.
 */
#include "c_reader/CSyntax.h"

#include <algorithm>
#include <utility>

namespace canonical_c {

// "const" and "volatile" count as type words, so a bracket that opens with one of them, as in
// (const char *)p, is read as a cast.
const QStringList& typeWords()
{
    static const QStringList words{"void",   "char",     "short", "int",      "long",   "float", "double",
                                   "signed", "unsigned", "const", "volatile", "struct", "union", "enum"};
    return words;
}

// The type words and the storage classes. They are a list apart from typeWords() because a
// declaration may begin with "static", but a cast or sizeof may not.
const QStringList& declarationWords()
{
    static const QStringList words = typeWords() + QStringList{"static", "register", "auto", "extern"};
    return words;
}

// The rows run from the loosest operator to the tightest, and the row's index plus 4 is its level:
// "||" is 4, "+" is 12, "*" is 13. This leaves 1 to 3 to comma, assignment and conditional and 14
// up to the unary forms, so the numbers must move together with precedenceOf(). A sign that is no
// binary operator gives 0, which ends the loop in Parser::binary().
int binaryLevel(QStringView sign)
{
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

bool isComparison(QStringView op)
{
    return op == u"<" || op == u">" || op == u"<=" || op == u">=" || op == u"==" || op == u"!=";
}

// A higher number binds tighter. The operator's text matters for a binary node alone, and kinds
// that are no expression, such as statements, give 0.
int precedenceOf(Node::Kind kind, QStringView op)
{
    using Kind = Node::Kind;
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

namespace {

using Kind = Node::Kind;

bool isAssignmentSign(QStringView sign)
{
    static const QStringList signs{"=", "+=", "-=", "*=", "/=", "%=", "<<=", ">>=", "&=", "^=", "|="};
    return signs.contains(sign);
}

// The nodes as the children of a node, moved there: a braced list would copy each of them whole.
template <class... Nodes> std::vector<Node> nodesOf(Nodes&&... nodes)
{
    std::vector<Node> children;
    // With the room reserved, no push moves the nodes already there. The fold below pushes from
    // left to right, so the children keep the order of the arguments.
    children.reserve(sizeof...(nodes));
    (children.push_back(std::forward<Nodes>(nodes)), ...);
    return children;
}

class Parser {
public:
    explicit Parser(const std::vector<Token>& tokens, const QStringList& typeNames = {})
        : m_tokens(tokens), m_typeNames(typeNames)
    {
    }

    // Reads the whole text as one grammar; no tokens at all give nothing. A Parser serves one
    // call, since position, depth and failure are not set back.
    std::optional<Node> read(Grammar grammar)
    {
        if (m_tokens.empty())
            return std::nullopt;
        Node tree;
        m_body = grammar == Grammar::Body;
        if (m_body) {
            // statement() would take any single statement, so a body has to be held to its opening
            // brace here.
            if (!at(u"{"))
                return std::nullopt;
            tree = statement();
        } else if (grammar == Grammar::Expression) {
            tree = expression();
        } else if (grammar == Grammar::Parameters) {
            tree = parameters();
        } else if (grammar == Grammar::Declaration || grammar == Grammar::DeclarationStatement) {
            std::vector<Node> parts = nodesOf(declaration());
            // Each further ";" after the declaration becomes an empty statement of its own: int
            // x;; is a declaration and one Empty, side by side in the sequence.
            while (grammar == Grammar::DeclarationStatement && !m_failed && at(u";")) {
                parts.push_back(make(Kind::Empty, {}, {}, here(), here()));
                ++m_position;
            }
            tree = make(Kind::Sequence, {}, std::move(parts), 0, int(m_tokens.size()) - 1);
        } else {
            std::vector<Node> statements;
            // The loop ends because each statement either takes at least one token or fails.
            while (!m_failed && m_position < m_tokens.size())
                statements.push_back(statement());
            tree = make(Kind::Sequence, {}, std::move(statements), 0, int(m_tokens.size()) - 1);
        }
        // Tokens left over are a failure as well: for "a b" the expression stops after a, and
        // without this test the tree of a alone would pass for the whole text.
        if (m_failed || m_position != m_tokens.size())
            return std::nullopt;
        return tree;
    }

private:
    // Counts how deep the reader has gone; past the limit the text is not read. A level of brackets takes three
    // steps (an assignment, a conditional and a unary expression inside it), so MaxDepth levels of brackets, and
    // the statement around them, stay within the limit.
    class Deeper {
    public:
        explicit Deeper(Parser& parser) : m_parser(parser)
        {
            // The count goes up even where the limit is passed, so the destructor's step down
            // matches in either case. The object needs a name in the method that makes it, as an
            // unnamed one would be destroyed at once and count nothing.
            if (++m_parser.m_depth > 4 * MaxDepth)
                m_parser.fail();
        }
        ~Deeper() { --m_parser.m_depth; }
        Deeper(const Deeper&) = delete;
        Deeper& operator=(const Deeper&) = delete;

    private:
        Parser& m_parser;
    };

    void fail() { m_failed = true; }

    // Null past the last token, so callers test it before they look at the token.
    const Token* current() const { return m_position < m_tokens.size() ? &m_tokens[m_position] : nullptr; }
    int here() const { return int(m_position); }

    // Whether the current token is that sign or keyword.
    bool at(QStringView text) const
    {
        // The kind is compared as well as the text, so a name or a string literal never passes for
        // a sign or a keyword.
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
        // Children are made before the node that holds them, so ids rise from the leaves to the
        // root: in a+b, a is 0, b is 1 and the sum is 2. They are unique within one Parser only.
        node.id = m_nodes++;
        node.kind = kind;
        node.text = std::move(text);
        node.first = first;
        node.last = last;
        for (const Node& child : children)
            node.height = std::max(node.height, child.height + 1);
        node.children = std::move(children);
        // Deeper does not catch this case: a long chain such as a+b+c+d is read in a loop without
        // deeper calls, yet each operator makes the tree one level taller. Whoever walks the tree
        // by recursion relies on this bound.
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
        // For "struct link * p" this gives "struct" and "link" and stops at the star. The tag is a
        // name and no keyword, so it has to be taken in the same turn as the word before it.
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

    // A type name of a cast or of sizeof: type words ("struct" with its tag), then pointer stars, then the lengths
    // of arrays, each a whole number in brackets ("double [ 2 ]").
    QString typeName()
    {
        QStringList words = wordsOf(typeWords());
        while (!m_failed && (at(u"*") || at(u"const") || at(u"volatile"))) {
            words << current()->text;
            ++m_position;
        }
        while (!m_failed && take(u"[")) {
            const Token* length = current();
            // A length must be a single integer constant; a named or computed one, as in
            // sizeof(int[n]), fails the reading. elementsOf() counts on this form.
            if (!length || length->kind != Token::Kind::Number || !length->constant.integer) {
                fail();
                break;
            }
            words << QStringLiteral("[") << length->text << QStringLiteral("]");
            ++m_position;
            expect(u"]");
        }
        // One blank between the words makes char* and char * the same text, and it is the blank at
        // which elementsOf() splits.
        return words.join(QLatin1Char(' '));
    }

    Node expression()
    {
        Node left = assignment();
        // The loop groups to the left: a,b,c is (a,b),c. Where a comma only parts items, as in
        // arguments, declarators and initializers, the callers use assignment() instead.
        while (!m_failed && at(u",")) {
            ++m_position;
            Node right = assignment();
            // The range is taken before the nodes are moved away, because C++ leaves open in which
            // order the arguments of a call are evaluated. The other methods that join nodes do
            // likewise.
            const int first = left.first;
            const int last = right.last;
            left = make(Kind::Comma, {}, nodesOf(std::move(left), std::move(right)), first, last);
        }
        return left;
    }

    Node assignment()
    {
        const Deeper deeper(*this);
        if (m_failed)
            return {};
        // The target is read as a conditional first, since nothing before the sign tells that an
        // assignment follows; its form is checked afterwards.
        Node target = conditional();
        const Token* sign = current();
        if (m_failed || !sign || sign->kind != Token::Kind::Sign || !isAssignmentSign(sign->text))
            return target;
        // A name (16) and x[i] or p->m (15) pass by their level, and *p (14) passes as a prefix. A
        // cast is 14 too but no prefix, so (char)x=1 fails, as does a+b=c with its 12. Brackets do
        // not change the level, so (a+b)=c fails as well.
        if (precedence(target) < 15 && target.kind != Kind::Prefix) {
            fail();  // only a unary expression takes a value
            return {};
        }
        const QString op = sign->text;
        ++m_position;
        // The call to itself groups to the right: a=b=c is a=(b=c).
        Node value = assignment();
        const int first = target.first;
        const int last = value.last;
        return make(Kind::Assignment, op, nodesOf(std::move(target), std::move(value)), first, last);
    }

    Node conditional()
    {
        const Deeper deeper(*this);
        if (m_failed)
            return {};
        // 4 is the level of "||", the loosest binary operator, so the condition takes in all of
        // them.
        Node condition = binary(4);
        if (m_failed || !take(u"?"))
            return condition;
        // Between "?" and ":" a comma or an assignment may stand, but the last part is a
        // conditional only. So a?b:c?d:e is a?b:(c?d:e), and a?b:c=d comes back to assignment() as
        // (a?b:c)=d and fails there.
        Node whenTrue = expression();
        expect(u":");
        Node whenFalse = conditional();
        const int first = condition.first;
        const int last = whenFalse.last;
        return make(Kind::Conditional, {}, nodesOf(std::move(condition), std::move(whenTrue), std::move(whenFalse)),
                    first, last);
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
            // One level higher makes equal operators group to the left. In a-b-c the right side is
            // read from level 13, so it stops after b at the second "-" (12), and the loop then
            // makes (a-b)-c. In a+b*c the "*" is 13, so the right side keeps it: a+(b*c).
            Node right = binary(level + 1);
            const int first = left.first;
            const int last = right.last;
            left = make(Kind::Binary, op, nodesOf(std::move(left), std::move(right)), first, last);
        }
        return left;
    }

    Node castExpression()
    {
        // A bracket opens a cast only where a type keyword follows it; otherwise it is left to
        // primary() as a grouping bracket. This must be settled before anything is taken, as the
        // reader does not step back.
        if (!at(u"(") || !typeNameAt(m_position + 1))
            return unary();
        const Deeper deeper(*this);
        const int first = here();
        ++m_position;
        const QString type = typeName();
        expect(u")");
        if (m_failed)
            return {};
        // The operand may be a cast again, as in (int)(char)c, and ends before a binary operator:
        // (double)a/b is ((double)a)/b.
        Node operand = castExpression();
        const int last = operand.last;
        return make(Kind::Cast, type, nodesOf(std::move(operand)), first, last);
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
            // As in C's grammar, "++" and "--" take a unary expression and no cast, while the
            // signs below take a cast too: -(int)x is read, ++(int)x fails.
            Node operand = unary();
            const int last = operand.last;
            return make(Kind::Prefix, text, nodesOf(std::move(operand)), first, last);
        }
        static const QStringList prefixes{"&", "*", "+", "-", "~", "!"};
        if (token->kind == Token::Kind::Sign && prefixes.contains(text)) {
            ++m_position;
            Node operand = castExpression();
            const int last = operand.last;
            return make(Kind::Prefix, text, nodesOf(std::move(operand)), first, last);
        }
        if (token->kind == Token::Kind::Keyword && text == u"sizeof") {
            ++m_position;
            // With a type in its brackets sizeof is complete at ")", so sizeof(int)*2 is a product
            // and not the size of a cast of *2.
            if (at(u"(") && typeNameAt(m_position + 1)) {
                ++m_position;
                const QString type = typeName();
                expect(u")");
                return make(Kind::SizeofType, type, {}, first, here() - 1);
            }
            // The operand is unary, so sizeof a+b is (sizeof a)+b. The node is a Prefix whose text
            // is "sizeof".
            Node operand = unary();
            const int last = operand.last;
            return make(Kind::Prefix, text, nodesOf(std::move(operand)), first, last);
        }
        return postfix();
    }

    Node postfix()
    {
        Node operand = primary();
        // Each turn wraps what was read so far, so p->a[i]++ is ((p->a)[i])++. The range of the
        // new node starts at the operand's first token, its opening bracket included.
        while (!m_failed) {
            const int first = operand.first;
            if (take(u"[")) {
                Node index = expression();
                expect(u"]");
                operand = make(Kind::Index, {}, nodesOf(std::move(operand), std::move(index)), first, here() - 1);
            } else if (take(u"(")) {
                // The first child of a call is what is called, and the arguments follow in order,
                // so f() has one child. Each argument is an assignment(), because its comma ends
                // it; after a comma one more must come, so f(a,) fails.
                std::vector<Node> parts{std::move(operand)};
                if (!at(u")")) {
                    do
                        parts.push_back(assignment());
                    while (!m_failed && take(u","));
                }
                expect(u")");
                operand = make(Kind::Call, {}, std::move(parts), first, here() - 1);
            } else if (at(u".") || at(u"->")) {
                const Kind kind = at(u".") ? Kind::Member : Kind::Arrow;
                ++m_position;
                const Token* member = current();
                if (!member || member->kind != Token::Kind::Name) {
                    fail();
                    break;
                }
                ++m_position;
                // The member's name is the text of the node and no child, so it cannot be mistaken
                // for a variable of that name.
                operand = make(kind, member->text, nodesOf(std::move(operand)), first, here() - 1);
            } else if (at(u"++") || at(u"--")) {
                const QString op = current()->text;
                ++m_position;
                operand = make(Kind::Postfix, op, nodesOf(std::move(operand)), first, here() - 1);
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
        case Token::Kind::Character: {
            ++m_position;
            Node constant = make(token->kind == Token::Kind::Number ? Kind::Number : Kind::Character, token->text, {},
                                 first, first);
            // make() sets the text alone; the value that the token carries is copied on, for
            // valueOf() reads it from the node.
            constant.constant = token->constant;
            return constant;
        }
        case Token::Kind::String: {
            QStringList literals;
            // Neighbouring literals are one string in C, so they become one node, each as written
            // with a blank between them.
            while (current() && current()->kind == Token::Kind::String) {
                literals << current()->text;
                ++m_position;
            }
            return make(Kind::String, literals.join(QLatin1Char(' ')), {}, first, here() - 1);
        }
        case Token::Kind::Sign:
            if (take(u"(")) {
                // Brackets make no node. The inner node keeps its kind and id, its range grows to
                // the brackets, and they are counted: ((a)) is the Name a with the range 0 to 4
                // and two brackets.
                Node inner = expression();
                expect(u")");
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
        if (take(u"{")) {
            std::vector<Node> statements;
            while (!m_failed && current() && !at(u"}"))
                statements.push_back(statement());
            // The loop also ends at the end of the tokens, so a block that is not closed fails
            // here.
            expect(u"}");
            return make(Kind::Block, {}, std::move(statements), first, here() - 1);
        }
        // Asked before an expression is tried: with T among the type names, T * p; declares p and
        // is no product. Outside a function's body a declaration in place of a statement fails.
        if (m_body && declarationAt(m_position))
            return declaration();
        if (m_body && (at(u"case") || at(u"default"))) {
            const QString label = token->text;
            ++m_position;
            std::vector<Node> value;
            // conditional() takes a ":" only for a "?" of its own, so the one that ends the label
            // is left for the line below.
            if (label == u"case")
                value.push_back(conditional());
            expect(u":");
            // A label stands alone, without the statement it marks: case 1: x=0; gives two
            // neighbours in the block, the Label and the statement.
            return make(Kind::Label, label, std::move(value), first, here() - 1);
        }
        if (token->kind == Token::Kind::Keyword)
            return keywordStatement(token->text);
        Node value = expression();
        expect(u";");
        return make(Kind::ExpressionStatement, {}, nodesOf(std::move(value)), first, here() - 1);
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
                // A part left out becomes an Empty, so the header always has three parts and the
                // body is the fourth child: for(;;) has three Empties. The Empty's range is the
                // sign that ends the part, a token that is not its own.
                for (const char16_t* end : {u";", u";", u")"}) {
                    parts.push_back(at(end) ? make(Kind::Empty, {}, {}, here(), here()) : expression());
                    expect(end);
                }
            } else {
                parts.push_back(expression());
                expect(u")");
            }
            // Where the tokens end right after the header, as in "while(p)", it stands as a Header
            // with the keyword as its text. This is asked before the body, since statement() would
            // fail at the end.
            if (!m_failed && !current())
                return make(Kind::Header, keyword, std::move(parts), first, here() - 1);
            parts.push_back(statement());
            // The inner statement() has taken its own "else" by now, so in if(a) if(b) x; else y;
            // the "else" goes with if(b), as C has it.
            if (keyword == u"if" && take(u"else"))
                parts.push_back(statement());
            const Kind kind = keyword == u"if"      ? Kind::If
                              : keyword == u"while" ? Kind::While
                              : keyword == u"for"   ? Kind::For
                                                    : Kind::Switch;
            return make(kind, {}, std::move(parts), first, here() - 1);
        }
        if (keyword == u"do") {
            // The body is the first child and the condition the second, in the order of the text
            // and the reverse of a While.
            Node body = statement();
            expect(u"while");
            expect(u"(");
            Node condition = expression();
            expect(u")");
            expect(u";");
            return make(Kind::Do, {}, nodesOf(std::move(body), std::move(condition)), first, here() - 1);
        }
        fail();  // a declaration, a label or a jump: not read here
        return {};
    }

    // Whether a declaration begins at token `index` of a function's body: a declaration word, or a name that stands
    // for a type before a declarator.
    bool declarationAt(size_t index) const
    {
        if (index >= m_tokens.size())
            return false;
        const Token& token = m_tokens[index];
        if (token.kind == Token::Kind::Keyword)
            return declarationWords().contains(token.text);
        // The name alone is not enough: a star or another name must follow, so T=1; or T(x); is
        // still read as an expression.
        return token.kind == Token::Kind::Name && m_typeNames.contains(token.text) && index + 1 < m_tokens.size() &&
               (isSign(m_tokens[index + 1], u"*") || m_tokens[index + 1].kind == Token::Kind::Name);
    }

    // A declaration: its type words ("struct" with its tag), then declarators, each with the value of its
    // initializer, to the ";". A function declarator and a structure's own members are not read, nor a
    // brace-enclosed initializer but in a function's body.
    Node declaration()
    {
        const Deeper deeper(*this);
        const int first = here();
        QStringList words = wordsOf(declarationWords());
        // declarationAt() has sent the reader here for a name that stands for a type. wordsOf()
        // takes keywords only, so the name is taken by itself, then the words that may follow it,
        // as in T const x.
        if (m_body && words.isEmpty() && current() && m_typeNames.contains(current()->text)) {
            words << current()->text;
            ++m_position;
            words += wordsOf(declarationWords());
        }
        if (words.isEmpty())
            fail();
        std::vector<Node> declarators;
        // At least one declarator is needed, so struct link; alone fails. The type words belong to
        // all of them, the stars to each: in int *p,q the star is in the text of p only.
        do
            declarators.push_back(declarator());
        while (!m_failed && take(u","));
        expect(u";");
        return make(Kind::Declaration, words.join(QLatin1Char(' ')), std::move(declarators), first, here() - 1);
    }

    // The parameters of a function: "void" alone, or declarations of one declarator each, parted by commas.
    Node parameters()
    {
        const int first = here();
        std::vector<Node> list;
        // "void" counts as an empty list only where it is the last token; in void *p it is the
        // type of a parameter and goes the other way.
        if (at(u"void") && m_position + 1 == m_tokens.size()) {
            ++m_position;
            list.push_back(make(Kind::Declaration, QStringLiteral("void"), {}, first, first));
        } else {
            do {
                const int start = here();
                const QStringList words = wordsOf(declarationWords());
                if (words.isEmpty())
                    fail();
                // Without an initializer, a "=" stays untaken, and read() then refuses the text
                // for its leftover tokens. A name is needed, so a bare int fails.
                Node declared = declarator(false);
                list.push_back(make(Kind::Declaration, words.join(QLatin1Char(' ')), nodesOf(std::move(declared)),
                                    start, here() - 1));
            } while (!m_failed && take(u","));
        }
        return make(Kind::Parameters, {}, std::move(list), first, here() - 1);
    }

    // A declarator: its pointer stars, its name and the lengths of its arrays as written, or a pointer to a
    // function, "(*name)" with its parameters in brackets after it; then "=" and the value of its initializer, if
    // any and `initialized`.
    Node declarator(bool initialized = true)
    {
        const int first = here();
        QStringList parts;
        while (at(u"*") || at(u"const") || at(u"volatile")) {
            parts << current()->text;
            ++m_position;
        }
        // A bracket is a pointer to a function only with a star right after it. The star is looked
        // at before the bracket is taken.
        const bool grouped = at(u"(") && m_position + 1 < m_tokens.size() && isSign(m_tokens[m_position + 1], u"*");
        if (grouped) {
            parts << QStringLiteral("(");
            ++m_position;
            while (at(u"*")) {
                parts << QStringLiteral("*");
                ++m_position;
            }
        }
        const Token* name = current();
        if (m_failed || !name || name->kind != Token::Kind::Name) {
            fail();
            return {};
        }
        parts << name->text;
        ++m_position;
        if (grouped) {
            // Its parameters are read as written, to the bracket that closes them.
            expect(u")");
            parts << QStringLiteral(")");
            if (m_failed || !at(u"(")) {
                fail();
                return {};
            }
            int depth = 0;
            // The first turn stands on "(" and sets the depth to 1, and the bracket that brings it
            // back to 0 is copied too before the loop ends. In (int (*)(int)) the depth goes 1, 2,
            // 1, 2, 1, 0.
            do {
                depth += at(u"(") ? 1 : at(u")") ? -1 : 0;
                parts << current()->text;
                ++m_position;
            } while (!m_failed && depth > 0 && current());
            if (depth != 0)
                fail();
        }
        while (!m_failed && !grouped && take(u"[")) {
            parts << QStringLiteral("[");
            // Copies the length up to the bracket that closes it; inner pairs are counted, so in
            // [n[0]] the first "]" brings the depth from 1 to 0 and the second ends the loop. A
            // length left out, as in s[], gives "s [ ]".
            for (int depth = 0; current() && (depth > 0 || !at(u"]")); ++m_position) {
                depth += at(u"[") ? 1 : at(u"]") ? -1 : 0;
                parts << current()->text;
            }
            expect(u"]");
            parts << QStringLiteral("]");
        }
        std::vector<Node> value;
        // The value is an assignment(), so that in int a=1,b; the comma starts the next
        // declarator.
        if (!m_failed && initialized && take(u"="))
            value.push_back(m_body && at(u"{") ? initializer() : assignment());
        return make(Kind::Declarator, parts.join(QLatin1Char(' ')), std::move(value), first, here() - 1);
    }

    // A braced initializer: its values, each an expression or a braced list of its own, parted by commas, one
    // more comma at its end allowed.
    Node initializer()
    {
        const Deeper deeper(*this);
        const int first = here();
        expect(u"{");
        std::vector<Node> values;
        // The test for "}" comes after each comma, which is what allows {1,2,}; {} gives a node
        // without children.
        while (!m_failed && current() && !at(u"}")) {
            values.push_back(at(u"{") ? initializer() : assignment());
            if (!take(u","))
                break;
        }
        expect(u"}");
        return make(Kind::Initializer, {}, std::move(values), first, here() - 1);
    }

    // A reference, so the tokens must outlive the Parser. Pointers from current() stay good while
    // the position moves, since the list is not changed.
    const std::vector<Token>& m_tokens;
    // A copy, unlike the tokens: the constructor's default argument is a temporary that a
    // reference would outlive.
    const QStringList m_typeNames;
    bool m_body = false;  // reading a function's body (Grammar::Body)
    size_t m_position = 0;
    int m_nodes = 0;
    int m_depth = 0;
    bool m_failed = false;
};

}  // namespace

std::optional<Node> parse(const std::vector<Token>& tokens, Grammar grammar, const QStringList& typeNames)
{
    switch (grammar) {
    case Grammar::None:
        return std::nullopt;
    case Grammar::StatementsOrExpression:
        // Statements come first, and a text without its closing ";" falls through: x=1; is a
        // sequence of one statement, x=1 an expression. The second attempt needs a new Parser, as
        // the first has moved on and failed. Type names are not passed here, since only a
        // function's body asks for them.
        if (auto statements = Parser(tokens).read(Grammar::Statements))
            return statements;
        return Parser(tokens).read(Grammar::Expression);
    default:
        return Parser(tokens, typeNames).read(grammar);
    }
}

// The type of the elements and their number, from a type name as Parser::typeName() writes it:
// "double [ 2 ] [ 3 ]" gives "double" and 6, "char * [ 4 ]" gives "char *" and 4. A type that is
// no array is one element of itself.
std::optional<std::pair<QString, quint64>> elementsOf(const QString& typeName)
{
    const QStringList words = typeName.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const qsizetype open = words.indexOf(QStringLiteral("["));
    if (open < 0)
        return std::make_pair(typeName, quint64(1));
    quint64 count = 1;
    // Each length takes three words, "[", the number and "]". A length of 0, one above 2 to the
    // power of 32, or a word out of place gives nothing. value() is used past the first word
    // because it gives an empty string beyond the end, where an index would not be allowed.
    for (qsizetype i = open; i < words.size(); i += 3) {
        const auto tokens = tokensOf(words.value(i + 1));
        if (words[i] != u"[" || words.value(i + 2) != u"]" || !tokens || tokens->size() != 1 ||
            !tokens->front().constant.integer || *tokens->front().constant.integer == 0 ||
            *tokens->front().constant.integer > (quint64(1) << 32) || count > (quint64(1) << 32))
            return std::nullopt;
        count *= *tokens->front().constant.integer;
    }
    return std::make_pair(words.mid(0, open).join(QLatin1Char(' ')), count);
}

int precedence(const Node& node)
{
    return precedenceOf(node.kind, node.text);
}

// Only a constant itself has a value here: -1 is a Prefix around the Number 1 and gives nothing,
// and so does a constant that carries no such value.
std::optional<qint64> valueOf(const Node& node)
{
    return node.kind == Node::Kind::Number || node.kind == Node::Kind::Character ? node.constant.value : std::nullopt;
}

}  // namespace canonical_c
