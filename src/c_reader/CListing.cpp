#include "c_reader/CListing.h"

#include "c_reader/CSyntax.h"
#include "c_reader/CTokens.h"

#include <QHash>

#include <algorithm>

namespace canonical_c {

namespace {

bool isKeywordAt(const std::vector<Token>& tokens, size_t index, std::initializer_list<const char16_t*> words)
{
    return index < tokens.size() && isKeywordToken(tokens[index], words);
}

// Where the bracket at `open` closes; the end of the tokens when it does not.
size_t closingOf(const std::vector<Token>& tokens, size_t open)
{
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
// that stands between its words is read, each run of it on its own (after a token without text, to mark the
// line, for MarkedRunsOfOthers).
enum class Lines { RunsOfOthers, MarkedRunsOfOthers, EndAtOther };

// The runs of C of a line that is no C: the tokens of each part between its words (characters past ASCII) and
// its quotes, for a part that is C, each part ended by a ";" of its own so that no two parts make one
// statement. A preprocessor line, whose "#" is no token, gives none.
std::vector<Token> runsOfC(QStringView line)
{
    std::vector<Token> tokens;
    if (line.trimmed().startsWith(u'#'))
        return tokens;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i].unicode() <= 127 && line[i] != u'"')
            continue;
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
    for (const QStringView line : text.split(QLatin1Char('\n'))) {
        const auto own = tokensOf(line);
        if (!own && others == Lines::EndAtOther)
            break;
        if (!own && others == Lines::MarkedRunsOfOthers)
            tokens.emplace_back();
        const std::vector<Token> read = own ? *own : runsOfC(line);
        tokens.insert(tokens.end(), read.begin(), read.end());
    }
    return tokens;
}

}  // namespace

QString spelledType(const QStringList& words)
{
    static const QStringList storage{"static", "register", "auto", "extern"};
    int counts[8] = {};  // signed, unsigned, char, short, int, long, float, double
    static const QStringList counted{"signed", "unsigned", "char", "short", "int", "long", "float", "double"};
    QStringList named;  // void, or struct, union, enum and a tag
    int classes = 0;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        if (word == u"const" || word == u"volatile")
            continue;
        if (storage.contains(word)) {
            ++classes;
        } else if (const qsizetype at = counted.indexOf(word); at >= 0) {
            ++counts[at];
        } else if (word == u"void") {
            named << word;
        } else if ((word == u"struct" || word == u"union" || word == u"enum") && i + 1 < words.size()) {
            named << word + QLatin1Char(' ') + words[++i];
        } else {
            return {};
        }
    }
    const auto [isSigned, isUnsigned, isChar, isShort, isInt, longs, isFloat, isDouble] = counts;
    const int specified = isSigned + isUnsigned + isChar + isShort + isInt + longs + isFloat + isDouble;
    if (classes > 1 || named.size() + (specified > 0 ? 1 : 0) != 1)
        return {};
    if (!named.isEmpty())
        return named.front();
    if (isSigned + isUnsigned > 1 || isChar > 1 || isShort > 1 || isInt > 1 || isFloat > 1 || isDouble > 1 || longs > 2)
        return {};
    if (isFloat)
        return specified == 1 ? QStringLiteral("float") : QString();
    if (isDouble)
        return specified == 1                 ? QStringLiteral("double")
               : longs == 1 && specified == 2 ? QStringLiteral("long double")
                                              : QString();
    const QString sign = isUnsigned ? QStringLiteral("unsigned ") : QString();
    if (isChar)
        return isShort || isInt || longs ? QString()
                                         : (isSigned ? QStringLiteral("signed ") : sign) + QStringLiteral("char");
    if (isShort)
        return longs ? QString() : sign + QStringLiteral("short");
    if (longs)
        return sign + (longs == 2 ? QStringLiteral("long long") : QStringLiteral("long"));
    return sign + QStringLiteral("int");
}

int rankOf(const QString& spelled)
{
    static const QHash<QString, int> ranks{
        {"char", 1},           {"signed char", 1}, {"unsigned char", 1},      {"short", 2},
        {"unsigned short", 2}, {"int", 3},         {"unsigned int", 3},       {"long", 4},
        {"unsigned long", 4},  {"long long", 5},   {"unsigned long long", 5}, {"float", 6},
        {"double", 7},         {"long double", 8},
    };
    return ranks.value(spelled);
}

bool isIntegerType(const QString& spelled)
{
    const int rank = rankOf(spelled);
    return rank > 0 && rank <= 5;
}

namespace {

// The types of the names that a listing declares (declaredTypes), with the members of its structures or without.
QHash<QString, Type> declaredIn(QStringView listing, bool members)
{
    const std::vector<Token> tokens = tokensOfLines(listing, Lines::RunsOfOthers);
    QHash<QString, Type> types;
    QStringList twice;  // names declared with two different sorts of values
    const auto declare = [&](const QString& name, Type type) {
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
        if (!opens || !declarationWordAt(i)) {
            ++i;
            continue;
        }
        bool whole = false;
        bool floating = false;
        bool other = false;
        QStringList named;  // the type words as a cast writes them
        size_t j = i;
        while (declarationWordAt(j)) {
            const QString& word = tokens[j].text;
            floating = floating || word == u"float" || word == u"double";
            whole = whole || word == u"char" || word == u"short" || word == u"int" || word == u"long" ||
                    word == u"signed" || word == u"unsigned";
            other = other || word == u"void" || word == u"struct" || word == u"union" || word == u"enum";
            if (word != u"const" && word != u"volatile" && typeWords().contains(word))
                named << word;
            ++j;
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
            next = members ? j + 1 : 0;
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
            const bool grouped = sign(j, u"(") && sign(j + 1, u"*");
            if (grouped) {
                for (++j; sign(j, u"*"); ++j)
                    ++innerStars;
            }
            if (j >= size || tokens[j].kind != Token::Kind::Name)
                break;
            const QString name = tokens[j].text;
            ++j;
            if (grouped && !sign(j++, u")"))
                break;
            int arrays = 0;
            while (sign(j, u"[")) {
                arrays += arrays < 16 ? 1 : 0;
                j = closingOf(tokens, j) + 1;
            }
            if (sign(j, u"(") && !grouped) {
                declare(name, Type{kind, stars, true, 0, words});
                break;  // its parameters follow
            }
            if (sign(j, u"(")) {
                // A pointer to a function; a pointer to one of them, or an array of them, is left unknown.
                declare(name, innerStars == 1 && arrays == 0 ? Type{kind, stars, true, 0, words, true} : Type{});
                j = closingOf(tokens, j) + 1;
            } else {
                quint32 levels = innerStars < 16 ? ((quint32(1) << arrays) - 1) << innerStars : 0;
                if (parameter)
                    levels &= ~quint32(1);
                declare(name, Type{kind, innerStars + arrays + stars, false, levels, words});
            }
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
        i = next > 0 ? next : std::max(j, i + 1);
    }
    for (const QString& name : std::as_const(twice))
        types.remove(name);
    return types;
}

}  // namespace

QHash<QString, Type> declaredTypes(QStringView listing)
{
    return declaredIn(listing, true);
}

QHash<QString, QStringList> structureMembers(QStringView listing)
{
    const std::vector<Token> tokens = tokensOfLines(listing, Lines::MarkedRunsOfOthers);
    QHash<QString, QStringList> structures;
    QStringList apart;  // tags whose members the listing does not tell whole, or tells twice apart
    for (size_t i = 0; i + 2 < tokens.size(); ++i) {
        if (!isKeywordAt(tokens, i, {u"struct", u"union"}) || tokens[i + 1].kind != Token::Kind::Name ||
            !isSign(tokens[i + 2], u"{"))
            continue;
        const QString tag = tokens[i].text + QLatin1Char(' ') + tokens[i + 1].text;
        const size_t close = closingOf(tokens, i + 2);
        // Whole: read as C, no blank in it, and each of its declarations opened by type words that the reader
        // knows (not a name that a typedef made).
        bool whole = close < tokens.size();
        QStringList body;
        int depth = 0;
        for (size_t j = i + 3; whole && j < close; ++j) {
            const bool opens = depth == 0 && (j == i + 3 || isSign(tokens[j - 1], u";"));
            whole = !tokens[j].text.isEmpty() && !isKeywordAt(tokens, j, {u"goto"}) &&
                    (!opens || (tokens[j].kind == Token::Kind::Keyword && declarationWords().contains(tokens[j].text)));
            depth += isSign(tokens[j], u"{") ? 1 : isSign(tokens[j], u"}") ? -1 : 0;
            body << tokens[j].text;
        }
        // Its own members are the declarators of its body; those of a structure defined inside it are that one's.
        QStringList members = whole ? declaredIn(body.join(QLatin1Char(' ')), false).keys() : QStringList();
        members.sort();
        if (!whole || (structures.contains(tag) && structures.value(tag) != members))
            apart << tag;
        structures.insert(tag, members);
    }
    for (const QString& tag : std::as_const(apart))
        structures.remove(tag);
    return structures;
}

QStringList memberNames(QStringView listing)
{
    const QHash<QString, Type> all = declaredIn(listing, true);
    const QHash<QString, Type> outside = declaredIn(listing, false);
    QStringList members;
    for (auto it = all.constBegin(); it != all.constEnd(); ++it) {
        if (!outside.contains(it.key()))
            members << it.key();
    }
    members.sort();
    return members;
}

QStringList setFirstAfter(QStringView code)
{
    const std::vector<Token> tokens = tokensOfLines(code, Lines::EndAtOther);
    QStringList set;
    QStringList seen;
    int braces = 0;
    int brackets = 0;
    bool opensStatement = true;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (isKeywordToken(token, {u"goto"}))
            break;
        if (isSign(token, u"{")) {
            ++braces;
        } else if (isSign(token, u"}")) {
            if (braces-- == 0)
                break;  // the end of the blank's block
        } else if (isSign(token, u"(") || isSign(token, u"[")) {
            ++brackets;
        } else if (isSign(token, u")") || isSign(token, u"]")) {
            --brackets;
        } else if (token.kind == Token::Kind::Name && !seen.contains(token.text) &&
                   !(i > 0 && (isSign(tokens[i - 1], u".") || isSign(tokens[i - 1], u"->")))) {
            seen << token.text;
            if (braces == 0 && brackets == 0 && opensStatement && i + 1 < tokens.size() &&
                isSign(tokens[i + 1], u"=")) {
                size_t end = i + 2;
                bool reads = false;
                for (; end < tokens.size() && !isSign(tokens[end], u";"); ++end)
                    reads = reads || (tokens[end].kind == Token::Kind::Name && tokens[end].text == token.text) ||
                            isKeywordToken(tokens[end], {u"goto"});
                if (!reads && end < tokens.size())
                    set << token.text;
            }
        }
        opensStatement = isSign(token, u";") || isSign(token, u"{") || isSign(token, u"}");
    }
    return set;
}

}  // namespace canonical_c
