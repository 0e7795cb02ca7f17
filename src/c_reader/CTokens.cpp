#include "c_reader/CTokens.h"

#include "c_reader/MarkedText.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace canonical_c {

namespace {

using namespace Qt::Literals::StringLiterals;
using paper_scoring::isDigit;
using paper_scoring::isNameCharacter;

bool isLetter(QChar c)
{
    return isNameCharacter(c) && !isDigit(c);
}

// The sign of C's expressions and statements that the text begins with, the longest; none when it begins
// with another character.
const QString* signAt(QStringView text)
{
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

// Whether a name is the compiler's rather than a program's: asm, which compilers take for inline assembly, and
// the names that C reserves to the implementation, those that begin with two underscores or with an underscore
// and a capital letter (__asm__, __attribute__, _Pragma, __builtin_trap).
bool isCompilersName(const QString& name)
{
    return name == u"asm"_s ||
           (name.size() > 1 && name[0] == u'_' && (name[1] == u'_' || (name[1] >= u'A' && name[1] <= u'Z')));
}

// The digits of an integer constant: hexadecimal, octal or decimal, its suffix aside.
constexpr QLatin1StringView IntegerDigits("0[xX][0-9a-fA-F]+|0[0-7]*|[1-9][0-9]*");

// The value of an integer constant's digits; none past 64 bits.
std::optional<quint64> digitsValue(QStringView digits)
{
    int base = 10;
    if (digits.size() > 1 && (digits[1] == u'x' || digits[1] == u'X')) {
        base = 16;
        digits = digits.sliced(2);
    } else if (digits.size() > 1 && digits[0] == u'0') {
        base = 8;
    }
    quint64 value = 0;
    for (const QChar c : digits) {
        const int digit = isDigit(c) ? c.unicode() - u'0' : (c.unicode() | 0x20) - u'a' + 10;
        if (value > (std::numeric_limits<quint64>::max() - quint64(digit)) / quint64(base))
            return std::nullopt;
        value = value * quint64(base) + quint64(digit);
    }
    return value;
}

// The type of an integer constant by its value, its base and its suffix (u, l, ll, ul, lu, ull, llu, in either
// case, ll and LL as written), where every size of long gives it the same; none when the suffix is no suffix
// of C or no type that C gives such a constant holds the value: a decimal constant without "u" is signed.
std::optional<QString> integerType(quint64 value, bool decimal, QStringView suffix)
{
    const QString lower = suffix.toString().toLower();
    static const QStringList suffixes{"", "u", "l", "ul", "lu", "ll", "ull", "llu"};
    if (!suffixes.contains(lower) || suffix.contains(u"lL"_s) || suffix.contains(u"Ll"_s))
        return std::nullopt;
    const bool isUnsigned = lower.contains(u'u');
    const qsizetype longs = lower.count(u'l');
    const quint64 intMax = quint64(std::numeric_limits<qint32>::max());
    const quint64 unsignedMax = quint64(std::numeric_limits<quint32>::max());
    const quint64 longLongMax = quint64(std::numeric_limits<qint64>::max());
    if (!isUnsigned && decimal && value > longLongMax)
        return std::nullopt;
    if (longs == 2)
        return isUnsigned || value > longLongMax ? u"unsigned long long"_s : u"long long"_s;
    // Past 32 bits a constant is a long where long has 64 bits, a long long where it has 32.
    const QString word = longs == 1 ? u"long"_s : u"int"_s;
    if (value <= intMax)
        return isUnsigned ? u"unsigned "_s + word : word;
    if (value <= unsignedMax && (isUnsigned || (!decimal && longs == 0)))
        return u"unsigned "_s + word;
    return QString();
}

// A number as C reads it: an integer constant (its digits, then its suffix) or a floating constant (digits
// with a decimal point or a power of ten, then f, F, l or L), its value within the range of its type and a
// floating one that is not zero not read as zero; none for anything else.
std::optional<Constant> numberOf(const QString& text)
{
    static const QRegularExpression integer(QStringLiteral("^(") + IntegerDigits + QStringLiteral(")([uUlL]*)$"));
    static const QRegularExpression floating(
        QStringLiteral("^((?:[0-9]*\\.[0-9]+|[0-9]+\\.)(?:[eE][+-]?[0-9]+)?|[0-9]+[eE][+-]?[0-9]+)([fFlL]?)$"));
    Constant constant;
    if (const QRegularExpressionMatch match = integer.match(text); match.hasMatch()) {
        const auto value = digitsValue(match.capturedView(1));
        const auto type = value ? integerType(*value, !text.startsWith(u'0'), match.capturedView(2)) : std::nullopt;
        if (!type)
            return std::nullopt;
        constant.integer = value;
        constant.type = *type;
        if (match.capturedLength(2) == 0 && *value <= quint64(INT_MAX) && text.size() <= 12)
            constant.value = qint64(*value);
        return constant;
    }
    const QRegularExpressionMatch match = floating.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(match.capturedView(1), &ok);
    const QString suffix = match.captured(2).toLower();
    const double greatest =
        suffix == u"f" ? double(std::numeric_limits<float>::max()) : std::numeric_limits<double>::max();
    const auto digits = floatingValueOf(match.captured(1));
    const bool zero = digits == u"0e0"_s;
    if (!ok || !std::isfinite(value) || std::fabs(value) > greatest || (!zero && value == 0) ||
        (!zero && suffix == u"f" && float(value) == 0))
        return std::nullopt;
    constant.real = value;
    constant.type = suffix == u"f" ? u"float"_s : suffix == u"l" ? u"long double"_s : u"double"_s;
    if (suffix.isEmpty())
        constant.floating = digits;
    return constant;
}

// The end of the literal that opens at `begin` with its quote; -1 when it is left open.
qsizetype literalEnd(QStringView text, qsizetype begin)
{
    const QChar quote = text[begin];
    for (qsizetype i = begin + 1; i < text.size(); ++i) {
        if (text[i] == u'\\')
            ++i;
        else if (text[i] == quote)
            return i + 1;
    }
    return -1;
}

// The value of a hexadecimal digit; -1 for another character.
int hexValue(QChar c)
{
    if (isDigit(c))
        return c.unicode() - u'0';
    const char16_t lower = c.unicode() | 0x20;
    return lower >= u'a' && lower <= u'f' ? lower - u'a' + 10 : -1;
}

// The character that a simple escape stands for (the letter or sign after its backslash); none for another.
std::optional<quint32> simpleEscape(QChar c)
{
    switch (c.unicode()) {
    case u'n':
        return u'\n';
    case u't':
        return u'\t';
    case u'v':
        return u'\v';
    case u'b':
        return u'\b';
    case u'r':
        return u'\r';
    case u'f':
        return u'\f';
    case u'a':
        return u'\a';
    case u'\\':
    case u'\'':
    case u'"':
    case u'?':
        return c.unicode();
    default:
        return std::nullopt;
    }
}

// The characters of a literal's body (between its quotes), each escape read as the one character it stands
// for (a character as typed stands for itself); none when the body is no C: it holds a line break as typed,
// or an escape that C does not have. An octal escape (up to three digits) or a hexadecimal one (x and its
// digits) stands for a value up to 255; a universal character (u and four hexadecimal digits, U and eight)
// for a character of Unicode that is no surrogate and, below 00A0, is $, @ or `.
std::optional<std::vector<quint32>> charactersOf(QStringView body)
{
    std::vector<quint32> characters;
    qsizetype i = 0;
    // The value of the digits from i on, at most `most` of them, each below `base`; the count read in `digits`.
    const auto digitsFrom = [&](int base, qsizetype most, qsizetype& digits) {
        quint32 value = 0;
        for (digits = 0; digits < most && i < body.size(); ++digits, ++i) {
            const int digit = hexValue(body[i]);
            if (digit < 0 || digit >= base)
                break;
            // Past the greatest character of Unicode the value stays past it.
            value = std::min<quint32>(value, 0x110000) * quint32(base) + quint32(digit);
        }
        return value;
    };
    while (i < body.size()) {
        const QChar c = body[i++];
        if (c == u'\n' || c == u'\r')
            return std::nullopt;
        if (c != u'\\') {
            characters.push_back(c.unicode());
            continue;
        }
        if (i == body.size())
            return std::nullopt;
        const QChar escaped = body[i];
        qsizetype digits = 0;
        quint32 value = 0;
        if (const auto simple = simpleEscape(escaped)) {
            ++i;
            value = *simple;
        } else if (escaped >= u'0' && escaped <= u'7') {
            value = digitsFrom(8, 3, digits);
            if (value > 0xFF)
                return std::nullopt;
        } else if (escaped == u'x') {
            ++i;
            value = digitsFrom(16, body.size(), digits);
            if (digits == 0 || value > 0xFF)
                return std::nullopt;
        } else if (escaped == u'u' || escaped == u'U') {
            ++i;
            const qsizetype length = escaped == u'u' ? 4 : 8;
            value = digitsFrom(16, length, digits);
            const bool named = value >= 0xA0 || value == u'$' || value == u'@' || value == u'`';
            if (digits < length || !named || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
                return std::nullopt;
        } else {
            return std::nullopt;
        }
        characters.push_back(value);
    }
    return characters;
}

// A character constant or a string literal as C reads it; none when its body is no C. A character constant of
// one character below 128 has that value.
std::optional<Constant> literalOf(const QString& text)
{
    const auto characters = charactersOf(QStringView(text).sliced(1, text.size() - 2));
    if (!characters)
        return std::nullopt;
    Constant constant;
    if (text.startsWith(u'\'')) {
        constant.type = u"int"_s;
        const QStringView body = QStringView(text).sliced(1, text.size() - 2);
        if (characters->size() == 1 && characters->front() < 128) {
            constant.integer = characters->front();
            constant.value = qint64(characters->front());
        } else if (characters->size() == 1 && characters->front() <= 0xFF && body.size() > 1 &&
                   (isDigit(body[1]) || body[1] == u'x')) {
            constant.byte = characters->front();
        }
    }
    return constant;
}

}  // namespace

bool isKeyword(QStringView word)
{
    static const QStringList keywords{
        "auto",   "break",  "case",     "char",   "const",    "continue", "default",  "do",
        "double", "else",   "enum",     "extern", "float",    "for",      "goto",     "if",
        "int",    "long",   "register", "return", "short",    "signed",   "sizeof",   "static",
        "struct", "switch", "typedef",  "union",  "unsigned", "void",     "volatile", "while",
    };
    return keywords.contains(word);
}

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

std::optional<std::vector<Token>> tokensOf(QStringView text)
{
    std::vector<Token> tokens;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        // A comment is a blank (C11 5.1.1.2): one to the end of its line, or one closed by "*/".
        if (c == u'/' && i + 1 < text.size() && text[i + 1] == u'/') {
            while (i < text.size() && text[i] != u'\n' && text[i] != u'\r')
                ++i;
            continue;
        }
        if (c == u'/' && i + 1 < text.size() && text[i + 1] == u'*') {
            const qsizetype close = text.indexOf(u"*/", i + 2);
            if (close < 0)
                return std::nullopt;
            i = close + 2;
            continue;
        }
        Token token;
        token.begin = i;
        qsizetype end = i + 1;
        if (isLetter(c)) {
            while (end < text.size() && isNameCharacter(text[end]))
                ++end;
            token.text = text.sliced(i, end - i).toString();
            token.kind = isKeyword(token.text) ? Token::Kind::Keyword : Token::Kind::Name;
            if (isCompilersName(token.text))
                return std::nullopt;
        } else if (isDigit(c) || (c == u'.' && i + 1 < text.size() && isDigit(text[i + 1]))) {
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
            const auto number = numberOf(token.text);
            if (!number)
                return std::nullopt;
            token.constant = *number;
        } else if (c == u'"' || c == u'\'') {
            end = literalEnd(text, i);
            if (end < 0 || (c == u'\'' && end == i + 2))
                return std::nullopt;
            token.text = text.sliced(i, end - i).toString();
            token.kind = c == u'"' ? Token::Kind::String : Token::Kind::Character;
            const auto literal = literalOf(token.text);
            if (!literal)
                return std::nullopt;
            token.constant = *literal;
        } else {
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

bool endsInLineComment(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype end = literalEnd(text, i);
            if (end < 0)
                return false;
            i = end - 1;
        } else if (c == u'/' && i + 1 < text.size() && text[i + 1] == u'*') {
            const qsizetype close = text.indexOf(u"*/", i + 2);
            if (close < 0)
                return false;
            i = close + 1;
        } else if (c == u'/' && i + 1 < text.size() && text[i + 1] == u'/') {
            while (i < text.size() && text[i] != u'\n' && text[i] != u'\r')
                ++i;
            if (i == text.size())
                return true;
        }
    }
    return false;
}

std::optional<QString> floatingValueOf(const QString& token)
{
    // Digits, a decimal point and digits, a power of ten: one of the points and the power at least.
    static const QRegularExpression floating(
        QStringLiteral("^([0-9]*)(?:(\\.)([0-9]*))?(?:[eE]([+-]?)([0-9]{1,9}))?$"));
    const QRegularExpressionMatch match = floating.match(token);
    if (!match.hasMatch() || (match.capturedLength(2) == 0 && match.capturedLength(5) == 0))
        return std::nullopt;
    QString digits = match.captured(1) + match.captured(3);
    if (digits.isEmpty())
        return std::nullopt;
    qint64 power = match.captured(5).toLongLong();
    if (match.captured(4) == u"-")
        power = -power;
    power -= match.capturedLength(3);
    qsizetype leading = 0;
    while (leading < digits.size() && digits[leading] == u'0')
        ++leading;
    digits.remove(0, leading);
    if (digits.isEmpty())
        return QStringLiteral("0e0");
    while (digits.endsWith(QLatin1Char('0'))) {
        digits.chop(1);
        ++power;
    }
    return digits + QLatin1Char('e') + QString::number(power);
}

}  // namespace canonical_c
