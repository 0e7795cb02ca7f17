// C code read for its meaning, for the marking of code blanks: a reader of C expressions and simple
// statements with the precedence of C89, the canonical form of what it reads, the place of a blank in
// the program line around it and what the listing around it tells of its names. Pure text, no widgets.
//
// The canonical form rewrites what it reads in these ways, and in no other:
// - brackets that the precedence makes redundant are dropped (a reader keeps no brackets);
// - a comparison is mirrored into one direction (a>b is b<a, a>=b is b<=a), and the two operands of
//   + * == != & | ^ are put in one order, side effects or not: C leaves open which operand of these it
//   evaluates first, so 0==feof(fp) and feof(fp)==0 allow the same runs; && and || chains lose their inner
//   brackets, (a&&b)&&c is a&&(b&&c), but keep their order, and - / % , and the shifts keep theirs;
// - a negated comparison is the opposite comparison: !(a==b) is a!=b and !(a!=b) a==b always, and !(a<b)
//   is a>=b (likewise for <= > >=) where both operands are whole numbers or pointers by the types that the
//   listing declares (Listing::types); a floating operand may be a NaN, for which neither a<b nor a>=b holds,
//   and an operand of unknown type might be one, so there the negation stays as written;
// - x[i] is *(x+i), so *(i+x) and i[x] are too, *(p+0) is *p, and p->m is (*p).m;
// - &*x is x, so &x[0] is x and &x[i][0] is x[i], where x is an array by the types that the listing declares
//   and the address is read as a value: not as the operand of &, sizeof, ++ or -- nor as the target of an
//   assignment, where the two differ. For a pointer p, &p[0] stays apart from p (p may be null, which has no
//   element), and the address of a sum, &x[i], stays apart from x+i;
// - a character or integer constant without a suffix that is an operand of an arithmetic operator (+ - *
//   / %, unary + and -) or of a comparison, or the right side of an assignment (= and += -= *= /= %= <<=
//   >>= &= ^= |=), is its value: '\0', '\000', 0 and 0x0 alike; so is a floating constant without a
//   suffix there: 6.6, 6.60 and 0.66e1 alike, but never an integer (6.0 is no 6); a suffix makes another
//   constant (6.6f is a float, 10L a long), and a string literal is always read as written. The value of a
//   declaration's initializer is read as such a right side (slotAround, and a declaration read whole);
// - sizeof of an expression whose type the listing declares (Type::words), and which is no array, is sizeof of
//   that type: sizeof(*p) and sizeof p[0] are sizeof(double) where p is a double *, sizeof p sizeof(double *);
// - a whole expression statement x++; ++x; x+=1; or x=x+1; (x without side effects for the last) is one
//   statement, and likewise for --; inside a larger expression they stay apart;
// - a block that holds one expression statement, return, break or continue is that statement: if(c) {k=p;}
//   is if(c) k=p; (a block around an if, or around a declaration, stays a block);
// - an empty statement right after a statement that ends with "}" is none: while(p){...}; is the loop;
// - a declaration (read only where the blank's answer is one, Grammar::Declaration) keeps its type words and
//   declarators as written; a constant that initializes a name which the listing sets before it reads it
//   (Listing::setFirst) is dropped, so int z=0; is int z; there.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace canonical_c {

struct Token {
    enum class Kind { Name, Keyword, Number, Character, String, Sign };
    Kind kind = Kind::Sign;
    QString text;
    qsizetype begin = 0;  // where it stands in the text it was read from
    qsizetype end = 0;
};

// A decimal digit.
bool isDigit(QChar c);
// A character of a name of C (also of a number): an ASCII letter, a digit or "_".
bool isNameCharacter(QChar c);

// The tokens of a text, the blanks between them dropped; nothing when the text holds what is no token of C
// here: a character outside C's source set (a Chinese character outside a literal, "#", "@", "$"), a
// literal left open or an empty character literal, a comment, or a malformed number.
std::optional<std::vector<Token>> tokensOf(QStringView text);

// An expression or statement as it was written, its brackets aside.
struct Node {
    enum class Kind {
        Name,
        Number,
        Character,
        String,       // text: the literal, adjacent literals joined by a blank
        Binary,       // text: the operator; left, right
        Assignment,   // text: = += -= ...; target, value
        Conditional,  // condition, value if true, value if false
        Comma,        // left, right
        Prefix,       // text: ++ -- & * + - ~ ! sizeof; operand
        Postfix,      // text: ++ --; operand
        Cast,         // text: the type name; operand
        SizeofType,   // text: the type name
        Call,         // the function, then the arguments
        Index,        // array, index
        Member,       // text: the member; the structure
        Arrow,        // text: the member; the pointer
        Sequence,     // the statements of a text, in order
        ExpressionStatement,
        Empty,  // ";", or a part of a for header left out
        Block,
        Return,  // its value, if any
        Break,
        Continue,
        If,           // condition, statement, the statement after else if any
        While,        // condition, statement
        Do,           // statement, condition
        For,          // three parts (Empty where left out), statement
        Switch,       // condition, statement
        Header,       // text: if, while, for or switch; its bracketed part with no statement after it, at the end
        Declaration,  // text: the type words; its declarators
        Declarator,   // text: the declarator as written ("* p", "a [ 10 ]"); the value of its initializer, if any
    };
    Kind kind = Kind::Empty;
    QString text;
    std::vector<Node> children;
    int first = 0;  // its first and last token, its own brackets included
    int last = 0;
    int brackets = 0;  // the pairs of brackets written around it
    int height = 1;
};

// The nesting of brackets and operators that a reader follows; deeper text is not read.
inline constexpr int MaxDepth = 96;
// The longest text that is read in a slot; a longer one, which no blank's answer comes near, is not read,
// so that a box of any length is marked in little time.
inline constexpr int MaxLength = 2000;

enum class Grammar {
    None,                    // no C: the blank stands in words
    Expression,              // one expression (a condition, a part of a for header)
    Statements,              // statements (a line of a function's body)
    StatementsOrExpression,  // statements, else one expression (a statement asked for in words)
    Declaration,             // one declaration (a blank whose answer declares a variable)
};

// Reads the tokens as the grammar says; nothing when they are not that whole.
std::optional<Node> parse(const std::vector<Token>& tokens, Grammar grammar);

// The precedence of an expression's top operator, from 1 (the comma) to 16 (a name, a constant or a
// literal); 0 for a statement.
int precedence(const Node& node);

// A character constant or an integer constant without a suffix has a value; other nodes have none.
std::optional<qint64> valueOf(const Node& node);

// The value of a floating constant without a suffix, written as its digits without the zeros that lead or
// end them and the power of ten after them: "66e-1" for 6.6, 6.60 and 0.66e1, "0e0" for any zero. None for
// any other token, a floating constant with a suffix among them.
std::optional<QString> floatingValueOf(const QString& token);

// What a listing declares of a name: whether its values are whole numbers (char, int and the other integer
// types), floating numbers (float, double) or other (a structure, a type the reader does not know), through how
// many pointers or arrays (char *s[10]: 2), whether it names a function (whose values are what it returns),
// which of those levels, from the outermost (bit 0) in, are arrays rather than pointers: an array always holds
// its elements, where a pointer may be null. char str[10][80] has two (0b11), char *s[10] the outer one (0b01),
// int (*p)[3] the inner one (0b10), and a parameter written char s[] none, as it is a pointer. `words` are the
// type words that a cast writes for what the pointers and arrays lead to ("double", "struct aa", "unsigned
// int"; no storage class, no const or volatile), empty where two declarations of the name write them apart.
struct Type {
    enum class Kind { Whole, Floating, Other };
    Kind kind = Kind::Other;
    int indirection = 0;
    bool function = false;
    quint32 arrays = 0;
    QString words = {};

    // Whether two types hold the same sort of values, their type words aside.
    bool sameSort(const Type& other) const
    {
        return kind == other.kind && indirection == other.indirection && function == other.function &&
               arrays == other.arrays;
    }
    bool operator==(const Type& other) const { return sameSort(other) && words == other.words; }
};

// What the program around a blank tells of its names, for the rewrites that depend on it.
struct Listing {
    QHash<QString, Type> types;  // each name that the listing declares, alike wherever it declares it
    QStringList setFirst;        // the names that the code after the blank sets before it reads them

    bool operator==(const Listing& other) const { return types == other.types && setFirst == other.setFirst; }
};

// The types of the names that a listing declares: its variables, parameters, structure members and
// functions, read from each line that is C and from the C that a line of words holds between its words
// ("设有定义“double *p;”"), each run of it on its own; a preprocessor line is left out. A name declared twice
// with different types is left out too: its type is unknown.
QHash<QString, Type> declaredTypes(QStringView listing);

// The names that the code after a blank (the rest of its line and the lines after it, up to the end of the
// blank's block or the first line that is no C) sets by a plain assignment "name=value;" of a statement of
// its own in the blank's block, whose value does not read the name, before the code reads it anywhere.
// The code ends at the first "goto" (where another blank stands, which might read it).
QStringList setFirstAfter(QStringView code);

// The type of an expression's values by the listing's declarations; none when it is unknown (a name that
// the listing does not declare, a call of a function that it does not declare, a conditional whose two
// values differ in type).
std::optional<Type> typeOf(const Node& expression, const Listing& listing);

// The canonical form of a tree, printed as C with one blank between tokens; the listing around it tells
// the types of its names and the names set first.
QString canonicalForm(const Node& tree, const Listing& listing = {});

// Where a blank stands: the code of the line before and after it that makes one expression or statement
// with it. A blank inside the brackets of if, while or switch, or in a part of a for header, is an
// expression; a blank in a statement of its own, or one that a statement's other tokens surround, stands in
// statements (with the ";" that ends them).
struct Slot {
    Grammar grammar = Grammar::None;
    QString before;  // tokens joined by a blank
    QString after;
    Listing listing;  // what the program around the blank tells of its names (empty from slotAround)
};

// The slot of a blank from the text of its line before and after its marker (already in the marking's
// characters: ASCII signs and quotes); no slot when the line is no C. A blank right after the "=" of a
// declaration's initializer stands in the assignment of its name: "int i,n=" gives "n =".
Slot slotAround(QStringView before, QStringView after);

// A text put into its slot and read, with the range of tokens that came from the text; nothing when it is
// no C there, nests deeper than MaxDepth or is longer than MaxLength.
struct Filled {
    std::vector<Token> tokens;  // each token's begin and end within its own part: before, text or after
    Node tree;
    int textFirst = 0;  // the text's tokens: [textFirst, textEnd)
    int textEnd = 0;
};
std::optional<Filled> filledIn(const Slot& slot, QStringView text);

// The canonical form of a text in its slot; nothing when it is not C there.
std::optional<QString> canonicalIn(const Slot& slot, QStringView text);

}  // namespace canonical_c
