// The reader of C, first step: a text (in the marking's characters, MarkedText.h) cut into the tokens of C,
// each constant with what its value is. The steps after it read expressions, statements and declarations of
// the tokens (CSyntax.h), the types of what they read (CTypes.h) and rewrite it by meaning (CRewrites.h).
// Pure text, no widgets.
#pragma once

#include <QString>
#include <QStringView>

#include <initializer_list>
#include <optional>
#include <vector>

namespace canonical_c {

// What a constant says of its value and its type, for the steps after the tokens.
struct Constant {
    // A character constant, or an integer constant without a suffix, read by its value where the rewrites
    // read constants so: its value (at most INT_MAX; a character of ASCII).
    std::optional<qint64> value;
    // A floating constant without a suffix, read by its value: its digits without the zeros that lead or
    // end them and the power of ten after them ("66e-1" for 6.6, 6.60 and 0.66e1, "0e0" for any zero).
    std::optional<QString> floating;
    // The value of an integer constant, whatever its suffix, and of a character constant of one character of
    // ASCII or one escape below 128.
    std::optional<quint64> integer;
    // The value of a floating constant.
    std::optional<double> real;
    // Of a character constant of one octal or hexadecimal escape from 128 to 255, that value: the compiler's
    // char gives the constant that value or that value less 256.
    std::optional<quint32> byte;
    // The type that C gives the constant, where it is the same whatever the size of long (32 or 64 bits; int
    // has 32): "int", "unsigned int", "long", "unsigned long", "long long", "unsigned long long", "double",
    // "float" or "long double"; empty where it is not.
    QString type;
};

struct Token {
    enum class Kind { Name, Keyword, Number, Character, String, Sign };
    Kind kind = Kind::Sign;
    QString text;
    qsizetype begin = 0;  // where it stands in the text it was read from
    qsizetype end = 0;
    Constant constant;  // of a number or a character constant
};

// Whether a word is a keyword of C89.
bool isKeyword(QStringView word);
// Whether a token is that sign; whether it is one of those keywords.
bool isSign(const Token& token, QStringView text);
bool isKeywordToken(const Token& token, std::initializer_list<const char16_t*> words);

// The tokens of a text, the blanks between them dropped, and each comment a blank as C reads it (one that "//"
// opens runs to the end of its line, one that "/*" opens to its "*/"); nothing when the text holds what is no
// token of C here: a character outside C's source set (a Chinese character outside a literal or a comment, "#",
// "@", "$"), a comment left open, a name that is the compiler's rather than a program's (asm, and those that C
// reserves: __asm__, __attribute__, _Pragma; a preprocessor line is refused by its "#"), a malformed number or
// suffix ("08", "1e", "0x", "1uu", "1LLL", "1.0u"), a constant past the range of its type ("1e999",
// "99999999999999999999"), a literal left open, an empty character literal, a literal that holds a line break as
// typed (C ends a literal's line there), or an escape that C does not have ("\q", "\x" without a hexadecimal digit,
// "\400", "\x100", "\u0041": a universal character below 00A0 but $, @ and `, or one of the surrogates, names no
// character here).
std::optional<std::vector<Token>> tokensOf(QStringView text);

// Whether a comment that "//" opens runs to the end of the text, outside literals and other comments: put
// before more code of its line, it would make that code a comment too.
bool endsInLineComment(QStringView text);

// The value of a floating constant without a suffix (Constant::floating); none for any other token, a
// floating constant with a suffix among them.
std::optional<QString> floatingValueOf(const QString& token);

}  // namespace canonical_c
