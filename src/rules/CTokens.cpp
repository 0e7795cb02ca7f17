/*
 * Cuts a text of C into tokens: keywords, names, numbers, literals and signs, with the place of
 * each in the text and the value of a constant. tokensOf goes through the text once from left to
 * right and asks the helpers above it where a piece ends and whether it is well formed. The
 * reading is all or nothing: an unknown character, an open literal, a malformed number or the
 * start of a comment gives none, while a text of blanks gives an empty list. The remaining
 * functions answer questions about a word or a single token.
 */
#include "rules/CTokens.h"

#include "rules/MarkedText.h"

#include <QRegularExpression>
#include <QStringList>

#include <climits>

namespace canonical_c {

namespace {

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
    // The first match is returned, so a longer sign has to stand before the signs it begins with:
    // "<<=" before "<<" before "<". The list is static, so the pointer handed out stays valid.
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
    // The anchors make the whole token match: 08 is refused because 8 is no octal digit and the
    // token has neither a point nor a power. An integer may carry a run of u and l in either case,
    // such as 10uL.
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
    for (qsizetype i = begin + 1; i < text.size(); ++i) {
        // The character after a backslash is skipped, so the inner quote of "a\"b" does not close
        // the literal. A backslash at the very end runs past the text and gives -1.
        if (text[i] == u'\\')
            ++i;
        else if (text[i] == quote)
            return i + 1;
    }
    return -1;
}

// The value of an integer constant without a suffix, at most INT_MAX.
std::optional<qint64> integerValueOf(const QString& text)
{
    static const QRegularExpression integer(QStringLiteral("^(?:") + IntegerDigits + QStringLiteral(")$"));
    if (!integer.match(text).hasMatch() || text.size() > 12)
        return std::nullopt;
    bool ok = false;
    // Base 0 reads the prefix: 0x1F is 31 and 010 is 8. The pattern and the length were checked
    // first, so no sign or blank gets here.
    const qint64 value = text.toLongLong(&ok, 0);
    return ok && value <= INT_MAX ? std::optional<qint64>(value) : std::nullopt;
}

// The value of a character constant of one character of ASCII, or of one escape of it.
std::optional<qint64> characterValueOf(const QString& text)
{
    const QStringView body = QStringView(text).sliced(1, text.size() - 2);
    // Stays -1 where no branch finds a value, as for 'ab'; the range check at the end turns that
    // into none.
    qint64 value = -1;
    if (body.size() == 1 && body[0] != u'\\') {
        value = body[0].unicode();
    } else if (body.size() >= 2 && body[0] == u'\\') {
        // Pairs of characters: the letter of an escape at an even index, the character it means
        // right after it. The loop steps by two, so a meaning is not taken for a letter: '\n'
        // finds n at 0 and gives 10.
        static const QString simple = QStringLiteral("n\nt\tv\vb\br\rf\fa\a\\\\''\"\"??");
        const QStringView rest = body.sliced(1);
        static const QRegularExpression octal(QStringLiteral("^[0-7]{1,3}$"));
        static const QRegularExpression hex(QStringLiteral("^x[0-9a-fA-F]{1,2}$"));
        bool ok = false;
        // A digit is left to the octal pattern, so '\0' gives 0.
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
        Token token;
        token.begin = i;
        qsizetype end = i + 1;
        if (isLetter(c)) {
            while (end < text.size() && isNameCharacter(text[end]))
                ++end;
            token.text = text.sliced(i, end - i).toString();
            token.kind = isKeyword(token.text) ? Token::Kind::Keyword : Token::Kind::Name;
        } else if (isDigit(c) || (c == u'.' && i + 1 < text.size() && isDigit(text[i + 1]))) {
            // Takes the longest run that could be a number and judges it afterwards. So 3ab is
            // refused instead of becoming 3 and ab, and 0xe+1 is taken whole, as in C, and refused
            // too.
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
            // Both stay none for a constant with a suffix, such as 10L or 1.5f.
            token.constant.value = integerValueOf(token.text);
            token.constant.floating = floatingValueOf(token.text);
        } else if (c == u'"' || c == u'\'') {
            end = literalEnd(text, i);
            if (end < 0 || (c == u'\'' && end == i + 2))
                return std::nullopt;
            token.text = text.sliced(i, end - i).toString();
            token.kind = c == u'"' ? Token::Kind::String : Token::Kind::Character;
            if (token.kind == Token::Kind::Character)
                token.constant.value = characterValueOf(token.text);
        } else {
            // Tested before signAt, which would read the start of a comment as two signs.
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

std::optional<QString> floatingValueOf(const QString& token)
{
    // Digits, a decimal point and digits, a power of ten: one of the points and the power at least.
    static const QRegularExpression floating(
        QStringLiteral("^([0-9]*)(?:(\\.)([0-9]*))?(?:[eE]([+-]?)([0-9]{1,9}))?$"));
    const QRegularExpressionMatch match = floating.match(token);
    if (!match.hasMatch() || (match.capturedLength(2) == 0 && match.capturedLength(5) == 0))
        return std::nullopt;
    // The point is dropped and the power lowered by the digits after it, then zeros at both ends
    // go: 1.50 becomes 150 with power -2, then "15e-1", and 0.15e1 gives "15e-1" as well.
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
    // Only zeros were written, so the power does not matter: 0.0 and 0e5 are equal.
    if (digits.isEmpty())
        return QStringLiteral("0e0");
    while (digits.endsWith(QLatin1Char('0'))) {
        digits.chop(1);
        ++power;
    }
    return digits + QLatin1Char('e') + QString::number(power);
}

}  // namespace canonical_c
