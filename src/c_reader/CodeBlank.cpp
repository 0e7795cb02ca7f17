#include "c_reader/CodeBlank.h"

#include "c_reader/BlankMarker.h"
#include "c_reader/CRewrites.h"
#include "content/PaperSet.h"

#include <QMap>
#include <QRegularExpression>

#include <algorithm>

namespace canonical_c {

namespace {

// Whether the ";" at `index` parts the header of a for statement: an open "(" after "for" stands before
// it, within its statement.
bool insideForHeader(const std::vector<Token>& tokens, int index)
{
    int depth = 0;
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
// name and "=". The name's index, or -1 for any other line.
int initializedName(const std::vector<Token>& tokens, size_t start)
{
    const size_t size = tokens.size();
    if (size < start + 3 || !isSign(tokens[size - 1], u"=") || tokens[size - 2].kind != Token::Kind::Name)
        return -1;
    const bool typeWord = isKeywordToken(
        tokens[start], {u"char", u"short", u"int", u"long", u"float", u"double", u"signed", u"unsigned", u"const",
                        u"volatile", u"static", u"register", u"auto", u"extern", u"struct", u"union", u"enum"});
    return typeWord ? int(size) - 2 : -1;
}

// Where the parameters of a function's declarator stand around the blank: the line before it opens with type
// words, stars, the function's name and "(" (int sum(, struct node *find(), then holds the parameters before the
// blank, the last ended by ","; the line after it closes that bracket, and "{", ";" or nothing follows it. The first
// token of the parameters before the blank and the closing bracket after it; none for another line.
std::optional<std::pair<size_t, size_t>> parameterList(const std::vector<Token>& left, const std::vector<Token>& right)
{
    size_t i = 0;
    for (; i < left.size() && left[i].kind == Token::Kind::Keyword && declarationWords().contains(left[i].text); ++i) {
        if (isKeywordToken(left[i], {u"struct", u"union", u"enum"}) &&
            (++i >= left.size() || left[i].kind != Token::Kind::Name))
            return std::nullopt;
    }
    if (i == 0)
        return std::nullopt;
    while (i < left.size() && isSign(left[i], u"*"))
        ++i;
    if (i + 1 >= left.size() || left[i].kind != Token::Kind::Name || !isSign(left[i + 1], u"("))
        return std::nullopt;
    const size_t open = i + 2;
    int depth = 0;
    for (size_t j = open; j < left.size() && depth >= 0; ++j)
        depth += isSign(left[j], u"(") || isSign(left[j], u"[")   ? 1
                 : isSign(left[j], u")") || isSign(left[j], u"]") ? -1
                                                                  : 0;
    if (depth != 0 || (left.size() > open && !isSign(left.back(), u",")))
        return std::nullopt;
    for (size_t close = 0; close < right.size(); ++close) {
        if (isSign(right[close], u"(") || isSign(right[close], u"[")) {
            ++depth;
        } else if (isSign(right[close], u")") || isSign(right[close], u"]")) {
            if (depth-- > 0)
                continue;
            const bool ends = close + 1 == right.size() || isSign(right[close + 1], u"{") ||
                              (isSign(right[close + 1], u";") && close + 2 == right.size());
            if (!isSign(right[close], u")") || !ends)
                return std::nullopt;
            return std::make_pair(open, close);
        }
    }
    return std::nullopt;
}

QString joinedTokens(const std::vector<Token>& tokens, size_t from, size_t to)
{
    QStringList texts;
    for (size_t i = from; i < to; ++i)
        texts << tokens[i].text;
    return texts.join(QLatin1Char(' '));
}

}  // namespace

Slot slotAround(QStringView before, QStringView after)
{
    const auto left = tokensOf(before);
    const auto right = tokensOf(after);
    if (!left || !right)
        return {};
    Slot slot;
    if (const auto list = parameterList(*left, *right)) {
        slot.grammar = Grammar::Parameters;
        slot.before = joinedTokens(*left, list->first, left->size());
        slot.after = joinedTokens(*right, 0, list->second);
        return slot;
    }
    slot.grammar = Grammar::Statements;
    size_t start = 0;
    bool bounded = false;
    int open = 0;       // brackets that the slot opens before the blank and closes after it
    int depth = 0;      // brackets closed before the blank, while reading back
    int closedAt = -1;  // where the outermost of them closes
    for (int i = int(left->size()) - 1; i >= 0 && !bounded; --i) {
        const Token& token = (*left)[size_t(i)];
        const bool afterHeaderWord =
            i > 0 && isKeywordToken((*left)[size_t(i) - 1], {u"if", u"while", u"for", u"switch"});
        if (isSign(token, u")") || isSign(token, u"]")) {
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
                start = size_t(i) + 1;
                slot.grammar = Grammar::Expression;
                bounded = true;
            } else {
                ++open;
            }
        } else if (depth == 0 && isSign(token, u";")) {
            start = size_t(i) + 1;
            if (insideForHeader(*left, i))
                slot.grammar = Grammar::Expression;
            bounded = true;
        } else if (depth == 0 &&
                   (isSign(token, u"{") || isSign(token, u"}") || isKeywordToken(token, {u"else", u"do"}))) {
            start = size_t(i) + 1;
            bounded = true;
        }
    }
    size_t end = right->size();
    bool closed = false;
    depth = 0;
    for (size_t j = 0; j < right->size() && !closed; ++j) {
        const Token& token = (*right)[j];
        if (isSign(token, u"(") || isSign(token, u"[")) {
            ++depth;
        } else if (isSign(token, u")") || isSign(token, u"]")) {
            if (depth > 0) {
                --depth;
            } else if (open > 0) {
                --open;
            } else {
                end = j;
                closed = true;
            }
        } else if (depth == 0 && isSign(token, u";")) {
            end = slot.grammar == Grammar::Statements && open == 0 ? j + 1 : j;
            closed = true;
        } else if (depth == 0 && (isSign(token, u"{") || isSign(token, u"}"))) {
            end = j;
            closed = true;
        }
    }
    if (slot.grammar == Grammar::Expression && !closed)
        return {};
    // A line of its own: a statement, or an expression that the line is.
    if (!bounded && !closed)
        slot.grammar = Grammar::StatementsOrExpression;
    // The value of an initializer stands in its declaration, where the declaration ends on the line; else in the
    // assignment of its name.
    if (slot.grammar != Grammar::Expression) {
        if (const int name = initializedName(*left, start); name >= 0) {
            if (closed && end > 0 && isSign((*right)[end - 1], u";"))
                slot.grammar = Grammar::Declaration;
            else
                start = size_t(name);
        }
    }
    slot.before = joinedTokens(*left, start, left->size());
    slot.after = joinedTokens(*right, 0, end);
    slot.endsLine = right->empty();
    return slot;
}

std::optional<Filled> filledIn(const Slot& slot, QStringView text)
{
    if (slot.grammar == Grammar::None || text.size() > MaxLength)
        return std::nullopt;
    // Brackets nested deeper than the reader follows are not even cut into tokens.
    int depth = 0;
    for (const QChar c : text) {
        if (c == u'(' || c == u'[' || c == u'{')
            ++depth;
        else if (c == u')' || c == u']' || c == u'}')
            --depth;
        if (depth > MaxDepth)
            return std::nullopt;
    }
    const auto before = tokensOf(slot.before);
    const auto own = tokensOf(text);
    const auto after = tokensOf(slot.after);
    if (!before || !own || !after || own->empty() || (!slot.endsLine && endsInLineComment(text)))
        return std::nullopt;
    Filled filled;
    filled.tokens = *before;
    filled.textFirst = int(filled.tokens.size());
    filled.tokens.insert(filled.tokens.end(), own->begin(), own->end());
    filled.textEnd = int(filled.tokens.size());
    filled.tokens.insert(filled.tokens.end(), after->begin(), after->end());
    auto tree = parse(filled.tokens, slot.grammar);
    if (!tree)
        return std::nullopt;
    filled.tree = std::move(*tree);
    filled.types = typesOf(filled.tree, slot.listing);
    if (!filled.types.isC)
        return std::nullopt;
    return filled;
}

std::optional<QString> canonicalIn(const Slot& slot, QStringView text)
{
    const auto filled = filledIn(slot, text);
    if (!filled)
        return std::nullopt;
    return canonicalForm(filled->tree, Reading{slot.listing, filled->types});
}

namespace {

// The keyword of the statement that a filled text is where it is one while, do, for, if or switch statement
// whole, in braces of its own or not, a closing ";" after it aside; empty for another text.
QString statementOf(const Filled& filled)
{
    const Node& tree = filled.tree;
    if (tree.kind != Node::Kind::Sequence)
        return {};
    const Node* lone = nullptr;
    for (const Node& statement : tree.children) {
        if (statement.last < filled.textFirst || statement.first >= filled.textEnd ||
            statement.kind == Node::Kind::Empty)
            continue;
        if (lone || statement.first != filled.textFirst || statement.last >= filled.textEnd)
            return {};
        lone = &statement;
    }
    while (lone && lone->kind == Node::Kind::Block && lone->children.size() == 1)
        lone = &lone->children.front();
    if (!lone)
        return {};
    switch (lone->kind) {
    case Node::Kind::While:
        return QStringLiteral("while");
    case Node::Kind::Do:
        return QStringLiteral("do");
    case Node::Kind::For:
        return QStringLiteral("for");
    case Node::Kind::If:
        return QStringLiteral("if");
    case Node::Kind::Switch:
        return QStringLiteral("switch");
    default:
        return {};
    }
}

// Whether a node that begins in a filled text's own tokens, or one inside it, prints or ends the program
// (Canonical::acts): the text writes the return (the listing may write its ";") or names the function called.
bool acts(const Node& node, const Filled& filled, const Slot& slot)
{
    const bool own = node.first >= filled.textFirst && node.first < filled.textEnd;
    if (own && node.kind == Node::Kind::Return && slot.function == u"main")
        return true;
    if (own && node.kind == Node::Kind::Call) {
        const Node* callee = &node.children[0];
        while (callee->kind == Node::Kind::Prefix && (callee->text == u"*" || callee->text == u"&"))
            callee = &callee->children[0];
        const QString name = callee->kind == Node::Kind::Name ? callee->text : QString();
        // The stream of each function that writes to one, by the place of its argument.
        static const QHash<QString, int> streams{{"fprintf", 1}, {"vfprintf", 1}, {"fputs", 2},
                                                 {"fputc", 2},   {"putc", 2},     {"fwrite", 4}};
        static const QStringList console{"printf", "vprintf", "puts",  "putchar",   "perror",
                                         "exit",   "abort",   "_Exit", "quick_exit"};
        if (!name.isEmpty() && !slot.listing.types.contains(name)) {
            if (console.contains(name))
                return true;
            const int stream = streams.value(name);
            if (stream > 0 && size_t(stream) < node.children.size()) {
                const Node& argument = node.children[size_t(stream)];
                if (argument.kind == Node::Kind::Name && (argument.text == u"stdout" || argument.text == u"stderr"))
                    return true;
            }
        }
    }
    return std::any_of(node.children.begin(), node.children.end(),
                       [&](const Node& child) { return acts(child, filled, slot); });
}

// The objects that a filled text declares: the declarators whose name it writes.
int declaredBy(const Node& node, const Filled& filled)
{
    int count = 0;
    if (node.kind == Node::Kind::Declarator) {
        for (int i = node.first; i <= node.last; ++i) {
            if (filled.tokens[size_t(i)].kind == Token::Kind::Name) {
                count += i >= filled.textFirst && i < filled.textEnd ? 1 : 0;
                break;
            }
        }
    }
    for (const Node& child : node.children)
        count += declaredBy(child, filled);
    return count;
}

// A size as the reader counts it: how many of each type's size (by its name as sizeof reads it, "" for a byte).
using Size = QMap<QString, qint64>;

// Whether a size is a count of bytes alone.
bool isBytes(const Size& size)
{
    return size.isEmpty() || size.keys() == QStringList{QString()};
}

// The size of a type name of sizeof: its elements, of one byte for a character type; none where it is not counted.
std::optional<Size> sizeOfType(const QString& typeName)
{
    const auto elements = elementsOf(typeName);
    if (!elements)
        return std::nullopt;
    QStringList words = elements->first.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const int stars = int(words.removeAll(QStringLiteral("*")));
    const QString spelled = spelledType(words);
    if (spelled.isEmpty())
        return std::nullopt;
    const bool character =
        stars == 0 && (spelled == u"char" || spelled == u"signed char" || spelled == u"unsigned char");
    return Size{{character ? QString() : spelled + QString(stars, QLatin1Char('*')), qint64(elements->second)}};
}

// A size times a count of bytes alone; none where neither is one.
std::optional<Size> product(const Size& one, const Size& other)
{
    if (!isBytes(one) && !isBytes(other))
        return std::nullopt;
    const qint64 factor = (isBytes(one) ? one : other).value(QString());
    Size size;
    const Size& counted = isBytes(one) ? other : one;
    for (auto it = counted.constBegin(); it != counted.constEnd(); ++it)
        size[it.key()] = it.value() * factor;
    return size;
}

// The size that an expression counts, where it is a constant made of whole numbers and sizes of types (10 *
// sizeof(double), sizeof(double) + 1, sizeof(*p) where p is a double *, sizeof(double) << 1); none where it reads a
// variable or divides with a remainder.
std::optional<Size> sizeOf(const Node& node, const Filled& filled)
{
    const auto part = [&](int i) { return sizeOf(node.children[size_t(i)], filled); };
    switch (node.kind) {
    case Node::Kind::Number:
    case Node::Kind::Character:
        if (node.constant.integer && *node.constant.integer < (quint64(1) << 40))
            return Size{{QString(), qint64(*node.constant.integer)}};
        return std::nullopt;
    case Node::Kind::SizeofType:
        return sizeOfType(node.text);
    case Node::Kind::Cast:
        return part(0);
    case Node::Kind::Prefix: {
        if (node.text != u"sizeof")
            return std::nullopt;
        const Node& inner = node.children[0];
        const auto& type = filled.types.of[size_t(inner.id)];
        if (!type || type->function || type->arrays != 0 || !filled.types.declared[size_t(inner.id)])
            return std::nullopt;
        return sizeOfType(type->words + QStringLiteral(" *").repeated(type->indirection));
    }
    case Node::Kind::Binary: {
        const auto left = part(0);
        const auto right = part(1);
        if (!left || !right)
            return std::nullopt;
        std::optional<Size> size;
        if (node.text == u"+" || node.text == u"-") {
            size = *left;
            for (auto it = right->constBegin(); it != right->constEnd(); ++it)
                (*size)[it.key()] += node.text == u"+" ? it.value() : -it.value();
        } else if (node.text == u"*") {
            size = product(*left, *right);
        } else if ((node.text == u"/" || node.text == u"<<") && isBytes(*right) && right->value(QString()) > 0) {
            // A size divided without a remainder, or shifted to the left, by a count of bytes.
            const qint64 count = right->value(QString());
            if (node.text == u"<<" && count < 32)
                size = product(*left, Size{{QString(), qint64(1) << count}});
            else if (node.text == u"/" &&
                     std::all_of(left->begin(), left->end(), [&](qint64 each) { return each % count == 0; })) {
                size = *left;
                for (qint64& each : *size)
                    each /= count;
            }
        }
        if (size)
            size->removeIf([](const auto& term) { return term.value() == 0; });
        return size;
    }
    default:
        return std::nullopt;
    }
}

// The sizes that a filled text's calls of malloc, calloc and realloc ask for, in order, each written out ("?" where
// the reader does not count it); none of a function that the listing declares under that name.
QStringList allocationsIn(const Node& node, const Filled& filled, const Slot& slot)
{
    QStringList sizes;
    const QString callee = node.kind == Node::Kind::Call && node.children[0].kind == Node::Kind::Name &&
                                   !slot.listing.types.contains(node.children[0].text)
                               ? node.children[0].text
                               : QString();
    std::optional<Size> size;
    bool allocates = true;
    if (callee == u"malloc" && node.children.size() == 2) {
        size = sizeOf(node.children[1], filled);
    } else if (callee == u"realloc" && node.children.size() == 3) {
        size = sizeOf(node.children[2], filled);
    } else if (callee == u"calloc" && node.children.size() == 3) {
        const auto count = sizeOf(node.children[1], filled);
        const auto each = sizeOf(node.children[2], filled);
        size = count && each ? product(*count, *each) : std::nullopt;
    } else {
        allocates = false;
    }
    if (allocates && size) {
        QStringList terms;
        for (auto it = size->constBegin(); it != size->constEnd(); ++it)
            terms << QString::number(it.value()) + (it.key().isEmpty() ? QString() : QLatin1Char(' ') + it.key());
        sizes << terms.join(QStringLiteral(" + "));
    } else if (allocates) {
        sizes << QStringLiteral("?");
    }
    for (const Node& child : node.children)
        sizes += allocationsIn(child, filled, slot);
    return sizes;
}

// Whether a filled text gives a declarator a first value that its type does not hold (NodeTypes::overflows).
bool overflowsIn(const Node& node, const Filled& filled)
{
    if (node.kind == Node::Kind::Declarator && !node.children.empty() && filled.types.overflows[size_t(node.id)] &&
        node.children[0].first >= filled.textFirst && node.children[0].last < filled.textEnd)
        return true;
    return std::any_of(node.children.begin(), node.children.end(),
                       [&](const Node& child) { return overflowsIn(child, filled); });
}

}  // namespace

std::optional<Canonical> canonicalFormsIn(const Slot& slot, QStringView text)
{
    const auto filled = filledIn(slot, text);
    if (!filled)
        return std::nullopt;
    return Canonical{canonicalForm(filled->tree, Reading{slot.listing, filled->types}),
                     canonicalForm(filled->tree, Reading{slot.listing, filled->types, true}),
                     statementOf(*filled),
                     acts(filled->tree, *filled, slot),
                     declaredBy(filled->tree, *filled),
                     overflowsIn(filled->tree, *filled),
                     allocationsIn(filled->tree, *filled, slot)};
}

QStringList givenNames(const QString& questionText)
{
    static const QRegularExpression name(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
    const auto isChinese = [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; };
    // The word right before a name, blanks aside: 用 (also of 使用, 调用, 要用) or 通过 asks for what follows.
    const auto asksFor = [&](qsizetype start) {
        qsizetype i = start - 1;
        while (i >= 0 && questionText[i] == u' ')
            --i;
        return i >= 0 &&
               (questionText[i] == u'用' || (questionText[i] == u'过' && i > 0 && questionText[i - 1] == u'通'));
    };
    QStringList given;
    for (const QRegularExpressionMatch& match : name.globalMatch(questionText)) {
        const QString word = match.captured();
        const qsizetype start = match.capturedStart();
        // A name is a whole word: letters or digits right before it belong to another word.
        if (start > 0 && questionText[start - 1].isLetterOrNumber() && !isChinese(questionText[start - 1]))
            continue;
        if (isKeyword(word) || given.contains(word))
            continue;
        if (asksFor(start))
            given << word;
    }
    // The conditional operator, which a question asks for by its name.
    if (questionText.contains(QStringLiteral("三目")) || questionText.contains(QStringLiteral("条件运算")))
        given << QStringLiteral("?");
    return given;
}

QString askedStatement(const QString& questionText)
{
    // 一个while语句, 一条for语句, 用do-while语句, 一个while循环语句: the words name one statement to write. A
    // statement that they only mention ("其中的if语句和do-while语句") asks for nothing.
    static const QRegularExpression asked(
        QStringLiteral("(?:一个|一条|用)\\s*(do\\s*[-–—…]*\\s*while|while|for|if|switch)\\s*(?:循环)?语句"));
    const QRegularExpressionMatch match = asked.match(questionText);
    if (!match.hasMatch())
        return {};
    const QString keyword = match.captured(1);
    return keyword.startsWith(QStringLiteral("do")) ? QStringLiteral("do") : keyword;
}

}  // namespace canonical_c

namespace paper_scoring {

namespace {

// Calls `step(i, c)` for each character of a text that stands outside string and character literals.
template <typename Step> void outsideLiterals(const QString& text, Step step)
{
    QChar quote;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == u'\\')
                ++i;
            else if (c == quote || c == u'\n')
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else {
            step(i, c);
        }
    }
}

// The text of the function that the end of a listing's text stands in, from its header on; empty where the end
// stands in no function. Braces inside string and character literals do not count.
QString functionBefore(const QString& text)
{
    int depth = 0;
    qsizetype header = 0;    // where the declaration at the file's level that is read begins
    qsizetype function = 0;  // where the header of the function last opened begins
    outsideLiterals(text, [&](qsizetype i, QChar c) {
        if (c == u'{') {
            if (depth++ == 0)
                function = header;
        } else if (c == u'}') {
            if (depth > 0 && --depth == 0)
                header = i + 1;
        } else if (depth == 0 && c == u';') {
            header = i + 1;
        }
    });
    return depth > 0 ? text.mid(function) : QString();
}

// Where the braces of a text leave its end, outside string and character literals: how many stand open there.
int openBraces(const QString& text)
{
    int depth = 0;
    outsideLiterals(text, [&](qsizetype, QChar c) {
        if (c == u'{')
            ++depth;
        else if (c == u'}')
            --depth;
    });
    return depth;
}

// The text up to the "}" that closes the `open` braces open before it, with that brace; empty where none does.
QString closingBraces(const QString& text, int open)
{
    for (qsizetype end = text.indexOf(QLatin1Char('}')); end >= 0; end = text.indexOf(QLatin1Char('}'), end + 1)) {
        const QString part = text.left(end + 1);
        if (openBraces(part) == -open)
            return part;
    }
    return {};
}

// The names that a question's text makes types of with typedef, and FILE.
QStringList typeNamesOf(const QString& text)
{
    QStringList names{QStringLiteral("FILE")};
    static const QRegularExpression typedefs(QStringLiteral("\\btypedef\\b"));
    static const QRegularExpression last(QStringLiteral("([A-Za-z_][A-Za-z0-9_]*)\\s*$"));
    for (const QRegularExpressionMatch& match : typedefs.globalMatch(text)) {
        int depth = 0;
        for (qsizetype i = match.capturedEnd(); i < text.size(); ++i) {
            depth += text[i] == u'{' ? 1 : text[i] == u'}' ? -1 : 0;
            if (depth == 0 && text[i] == u';') {
                const QRegularExpressionMatch name = last.match(text.mid(match.capturedEnd(), i - match.capturedEnd()));
                if (name.hasMatch())
                    names << name.captured(1);
                break;
            }
        }
    }
    return names;
}

// The name of the function whose text functionBefore gives: the last name before the first "(" of its header.
QString nameOfFunction(const QString& function)
{
    static const QRegularExpression name(QStringLiteral("([A-Za-z_][A-Za-z0-9_]*)\\s*\\("));
    const QRegularExpressionMatch match = name.match(function.left(function.indexOf(QLatin1Char('{'))));
    return match.hasMatch() ? match.captured(1) : QString();
}

}  // namespace

canonical_c::Slot placeOf(const QString& questionText, int blank, const QString& expected, const BlankMarking& marking,
                          const QHash<int, QString>& keys)
{
    const auto [start, end] = markerOf(questionText, blank);
    if (start < 0)
        return {};
    const qsizetype lineStart = start == 0 ? 0 : questionText.lastIndexOf(QLatin1Char('\n'), start - 1) + 1;
    qsizetype lineEnd = end;
    while (lineEnd < questionText.size() && questionText[lineEnd] != u'\r' && questionText[lineEnd] != u'\n')
        ++lineEnd;
    // The marker of another blank on the line stands as a word that no expression or statement holds: a
    // place that takes it in is no place.
    const auto code = [&](qsizetype from, qsizetype to) {
        return markedForms(questionText.mid(from, to - from).replace(blankMarker(), QStringLiteral(" goto ")));
    };
    canonical_c::Slot slot = canonical_c::slotAround(code(lineStart, start), code(end, lineEnd));
    // A blank in words that asks for a whole statement stands alone, before the ";" of a listing's; so does
    // one that asks for an expression.
    const QString key = markedForms(expected).trimmed();
    const bool asked = slot.grammar == canonical_c::Grammar::None;
    if (slot.grammar == canonical_c::Grammar::None && marking.expression) {
        slot.grammar = canonical_c::Grammar::Expression;
    } else if (slot.grammar == canonical_c::Grammar::None &&
               (marking.semicolonAfter || key.endsWith(QLatin1Char(';')) || key.endsWith(QLatin1Char('}')))) {
        slot.grammar = canonical_c::Grammar::StatementsOrExpression;
        slot.after = marking.semicolonAfter ? QStringLiteral(";") : QString();
    }
    // What the listing declares, and what the code after the blank sets before it reads it; each line read
    // in the marking's characters.
    const auto marked = [&](const QString& code) {
        QStringList text = QString(code).replace(blankMarker(), QStringLiteral(" goto ")).split(QLatin1Char('\n'));
        for (QString& line : text)
            line = markedForms(line);
        return text.join(QLatin1Char('\n'));
    };
    const auto lines = [&](qsizetype from) { return marked(questionText.mid(from)); };
    slot.listing.types = canonical_c::declaredTypes(lines(0));
    // The function that holds the blank declares its own names, whatever the rest of the listing declares so.
    const auto own = canonical_c::declaredTypes(functionBefore(marked(questionText.left(start))));
    for (auto it = own.constBegin(); it != own.constEnd(); ++it)
        slot.listing.types.insert(it.key(), it.value());
    slot.listing.members = canonical_c::memberNames(lines(0));
    slot.listing.structures = canonical_c::structureMembers(lines(0));
    slot.listing.setFirst = canonical_c::setFirstAfter(lines(end));
    slot.given = canonical_c::givenNames(questionText);
    slot.statement = canonical_c::askedStatement(questionText);
    // The body of the function that holds the blank, every other blank holding its key.
    const auto filled = [&](const QString& text) {
        QString code;
        qsizetype from = 0;
        for (const QRegularExpressionMatch& match : blankMarker().globalMatch(text)) {
            const QString key = keys.value(match.captured(1).toInt());
            code += text.mid(from, match.capturedStart() - from) +
                    (key.isEmpty() ? match.captured() : QLatin1Char(' ') + key + QLatin1Char(' '));
            from = match.capturedEnd();
        }
        return marked(code + text.mid(from));
    };
    const QString function = functionBefore(filled(questionText.left(start)));
    slot.function = nameOfFunction(function);
    slot.evaluated = !slot.function.isEmpty() || asked;
    if (!function.isEmpty()) {
        canonical_c::Body& body = slot.body;
        body.before = function.mid(function.indexOf(QLatin1Char('{')));
        body.after = closingBraces(filled(questionText.mid(end)), openBraces(body.before));
        body.typeNames = typeNamesOf(marked(questionText));
        if (body.after.isEmpty())
            body = {};
    }
    // A blank whose answer is a declaration is read as one, in a function's body as one where statements may stand.
    canonical_c::Slot declaration = slot;
    declaration.grammar = canonical_c::Grammar::Declaration;
    if (slot.grammar != canonical_c::Grammar::None && slot.grammar != canonical_c::Grammar::Declaration &&
        slot.grammar != canonical_c::Grammar::Parameters && canonical_c::canonicalIn(declaration, key)) {
        slot = declaration;
        if (!slot.function.isEmpty())
            slot.grammar = canonical_c::Grammar::DeclarationStatement;
    }
    return slot;
}

canonical_c::Slot placeOf(const PaperSet& set, int item)
{
    const int blank = item - PaperSet::ChoiceCount;
    const int question = set.questionOf(blank);
    if (question == 0)
        return {};
    // The other blanks of the question hold their keys: the first form of each.
    QHash<int, QString> keys;
    for (int other : set.blankQuestions[question - 1].blanks) {
        if (other != blank)
            keys.insert(other, set.answerKey(PaperSet::ChoiceCount + other).split(QStringLiteral("或")).first());
    }
    return placeOf(set.blankQuestionText(question), blank, set.answerKey(item), set.blankMarking(item), keys);
}

namespace {

// The tokens of a canonical form, which is C with one blank between tokens.
std::vector<canonical_c::Token> tokensOfForm(const QString& form)
{
    auto tokens = canonical_c::tokensOf(form);
    return tokens ? std::move(*tokens) : std::vector<canonical_c::Token>{};
}

// The names that a canonical form reads, and its conditional operator's "?" (Slot::given).
QStringList namesOf(const std::vector<canonical_c::Token>& tokens)
{
    QStringList names;
    for (const canonical_c::Token& token : tokens) {
        if (token.kind == canonical_c::Token::Kind::Name || token.text == QStringLiteral("?"))
            names << token.text;
    }
    return names;
}

// The value of a constant token by its digits, whatever its suffix; none where the reader does not know it.
std::optional<double> constantValue(const canonical_c::Token& token)
{
    if (token.kind != canonical_c::Token::Kind::Number && token.kind != canonical_c::Token::Kind::Character)
        return std::nullopt;
    if (token.constant.integer)
        return double(*token.constant.integer);
    return token.constant.real;
}

// Whether a token belongs to a type name: a type word, a "*", or the tag after struct, union or enum.
bool inTypeName(const std::vector<canonical_c::Token>& tokens, qsizetype i)
{
    const canonical_c::Token& token = tokens[size_t(i)];
    if (canonical_c::isSign(token, u"*"))
        return true;
    if (token.kind == canonical_c::Token::Kind::Keyword)
        return canonical_c::typeWords().contains(token.text);
    return token.kind == canonical_c::Token::Kind::Name && i > 0 &&
           canonical_c::isKeywordToken(tokens[size_t(i) - 1], {u"struct", u"union", u"enum"});
}

// The type that the tokens [from, to) of a form lie inside, with a type word in it: the type name of a cast or of
// sizeof between its brackets, or a declaration's before its declarator. Its spelling (spelledType) and its "*",
// `qualified` with the qualifiers of each level (const float is another type than float, char *const another than
// char *); none where they lie inside no type name or it names no type that C has.
std::optional<QString> typeNameAround(const std::vector<canonical_c::Token>& tokens, qsizetype from, qsizetype to,
                                      bool qualified = false)
{
    const auto size = qsizetype(tokens.size());
    qsizetype first = from;
    while (first > 0 && inTypeName(tokens, first - 1))
        --first;
    qsizetype end = to;
    while (end < size && inTypeName(tokens, end))
        ++end;
    QStringList words;
    int stars = 0;
    QList<QStringList> qualifiers{{}};  // of the type the words name, then of each pointer
    for (qsizetype i = first; i < end; ++i) {
        if (!inTypeName(tokens, i))
            return std::nullopt;
        const QString& text = tokens[size_t(i)].text;
        if (canonical_c::isSign(tokens[size_t(i)], u"*")) {
            ++stars;
            qualifiers << QStringList();
        } else {
            words << text;
            if (text == u"const" || text == u"volatile")
                qualifiers.last() << text;
        }
    }
    const auto isSign = [&](qsizetype i, QStringView sign) { return canonical_c::isSign(tokens[size_t(i)], sign); };
    const bool opens = first == 0 || isSign(first - 1, u"(") || isSign(first - 1, u";") || isSign(first - 1, u"{") ||
                       isSign(first - 1, u"}");
    const bool closes = end < size && (isSign(end, u")") || tokens[size_t(end)].kind == canonical_c::Token::Kind::Name);
    const QString spelled = canonical_c::spelledType(words);
    if (!opens || !closes || spelled.isEmpty())
        return std::nullopt;
    if (!qualified)
        return spelled + QString(stars, QLatin1Char('*'));
    QStringList levels;
    for (QStringList& level : qualifiers) {
        level.removeDuplicates();
        level.sort();
        levels << level.join(QLatin1Char(' '));
    }
    return spelled + QLatin1Char(' ') + levels.join(QStringLiteral(" * "));
}

// The types that a canonical form takes the size of (typeNameAround), each once, sorted; none where it takes the size
// of what it does not know the type of.
std::optional<QStringList> sizesOf(const std::vector<canonical_c::Token>& tokens)
{
    QStringList sizes;
    const auto size = qsizetype(tokens.size());
    for (qsizetype i = 0; i < size; ++i) {
        if (!canonical_c::isKeywordToken(tokens[size_t(i)], {u"sizeof"}))
            continue;
        if (i + 1 >= size || !canonical_c::isSign(tokens[size_t(i) + 1], u"(") || i + 2 >= size ||
            tokens[size_t(i) + 2].kind != canonical_c::Token::Kind::Keyword)
            return std::nullopt;
        qsizetype j = i + 2;
        while (j < size && inTypeName(tokens, j))
            ++j;
        const auto type = typeNameAround(tokens, i + 2, j);
        if (!type)
            return std::nullopt;
        sizes << *type;
    }
    sizes.removeDuplicates();
    sizes.sort();
    return sizes;
}

// Whether two canonical forms take the sizes of other types: sizeof(p), which is sizeof(double *), for
// sizeof(double).
bool otherSizes(const QString& typed, const QString& form)
{
    const auto one = sizesOf(tokensOfForm(typed));
    const auto other = sizesOf(tokensOfForm(form));
    return one && other && *one != *other;
}

// Whether two canonical forms differ in one place alone, where the difference proves them apart: one constant
// whose values differ, or a type name that names another type.
bool differInOnePlace(const QString& typed, const QString& form)
{
    const auto one = tokensOfForm(typed);
    const auto other = tokensOfForm(form);
    const auto sizeOne = qsizetype(one.size());
    const auto sizeOther = qsizetype(other.size());
    qsizetype head = 0;
    while (head < sizeOne && head < sizeOther && one[size_t(head)].text == other[size_t(head)].text)
        ++head;
    qsizetype tail = 0;
    while (tail < sizeOne - head && tail < sizeOther - head &&
           one[size_t(sizeOne - 1 - tail)].text == other[size_t(sizeOther - 1 - tail)].text)
        ++tail;
    const qsizetype endOne = sizeOne - tail;
    const qsizetype endOther = sizeOther - tail;
    if (endOne - head == 1 && endOther - head == 1) {
        const auto a = constantValue(one[size_t(head)]);
        const auto b = constantValue(other[size_t(head)]);
        if (a && b)
            return *a != *b;
    }
    if (endOne == head && endOther == head)
        return false;
    const auto typeOne = typeNameAround(one, head, endOne, true);
    const auto typeOther = typeNameAround(other, head, endOther, true);
    return typeOne && typeOther && *typeOne != *typeOther;
}

}  // namespace

CodeReading::CodeReading(const canonical_c::Slot& place, const QStringList& forms, bool exact) : m_place(place)
{
    m_read = place.grammar != canonical_c::Grammar::None && !exact;
    if (!m_read)
        return;
    for (const QString& form : forms) {
        if (const auto reading = canonical_c::canonicalFormsIn(place, markedForms(form))) {
            m_acts = m_acts || reading->acts;
            RightCode code{*reading, {}};
            for (const QString& name : namesOf(tokensOfForm(reading->form))) {
                if (place.given.contains(name) && !code.given.contains(name))
                    code.given << name;
            }
            m_forms.push_back(std::move(code));
        }
    }
}

bool CodeReading::provedApart(const canonical_c::Canonical& typed, const RightCode& form) const
{
    if (typed.loose == form.canonical.loose)
        return true;
    // The statement that the question asks for, where the right form is one.
    if (!m_place.statement.isEmpty() && form.canonical.statement == m_place.statement &&
        typed.statement != m_place.statement)
        return true;
    // Another count of objects declared: a second declarator where the right form declares one object.
    if (typed.declared != form.canonical.declared)
        return true;
    // An allocation of another size than the right form's, where the reader counts both.
    const QStringList& sizes = form.canonical.allocations;
    if (typed.allocations.size() == sizes.size()) {
        for (qsizetype i = 0; i < sizes.size(); ++i) {
            if (sizes[i] != u"?" && typed.allocations[i] != u"?" && sizes[i] != typed.allocations[i])
                return true;
        }
    }
    if (!form.given.isEmpty()) {
        const QStringList names = namesOf(tokensOfForm(typed.form));
        if (std::any_of(form.given.begin(), form.given.end(),
                        [&](const QString& name) { return !names.contains(name); }))
            return true;
    }
    return otherSizes(typed.form, form.canonical.form) || differInOnePlace(typed.form, form.canonical.form);
}

Proved CodeReading::proofOf(const MarkedReading& reading) const
{
    if (!m_read || reading.length > canonical_c::MaxLength)
        return {};
    // Of the texts of the reading, one the same as a right form is right; else one that is C there and not
    // proved apart from every right form is run.
    Proved proved;
    for (const QString& text : reading.code) {
        const auto canonical = canonical_c::canonicalFormsIn(m_place, text);
        if (!canonical)
            continue;
        if (std::any_of(m_forms.begin(), m_forms.end(),
                        [&](const RightCode& form) { return form.canonical.form == canonical->form; }))
            return {Proof::Same, text};
        // A form that prints or ends the program where no right form does either does what the blank does not; one
        // that reads what nothing has set reads no value; one that gives an object a first value that its type does
        // not hold gives it none that C defines, or another.
        const bool apart = !m_forms.empty() && ((canonical->acts && !m_acts) || canonical->overflows ||
                                                canonical_c::readsUnset(m_place.body, text) ||
                                                std::all_of(m_forms.begin(), m_forms.end(), [&](const RightCode& form) {
                                                    return provedApart(*canonical, form);
                                                }));
        if (!apart && proved.proof == Proof::Different)
            proved = {Proof::Unknown, text};
    }
    return proved;
}

ProvedAnswer CodeReading::proofs(const MarkedAnswer& answer) const
{
    return {proofOf(answer.whole), answer.unstopped ? proofOf(*answer.unstopped) : Proved{}};
}

}  // namespace paper_scoring
