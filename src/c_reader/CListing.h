// The reader of C: what the program around a blank tells of its names, read from its listing's tokens (each
// line that is C, and the C between the words of a line of words): the types that it declares, the members of
// its structures, and the names that the code after the blank sets before it reads them. The types of expressions
// (CTypes.h) and the rewrites (CRewrites.h) read it. Pure text, no widgets.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace canonical_c {

// What a listing declares of a name: whether its values are whole numbers (char, int and the other integer
// types), floating numbers (float, double) or other (a structure, a type the reader does not know), through how
// many pointers or arrays (char *s[10]: 2), whether it names a function (whose values are what it returns),
// which of those levels, from the outermost (bit 0) in, are arrays rather than pointers: an array always holds
// its elements, where a pointer may be null. char str[10][80] has two (0b11), char *s[10] the outer one (0b01),
// int (*p)[3] the inner one (0b10), and a parameter written char s[] none, as it is a pointer. `words` are the
// type words that a cast writes for what the pointers and arrays lead to ("double", "struct aa", "unsigned
// int"; no storage class, no const or volatile), empty where two declarations of the name write them apart.
// A pointer to a function (int (*p)(int)) is a function too, held in a variable (`variable`).
struct Type {
    enum class Kind { Whole, Floating, Other };
    Kind kind = Kind::Other;
    int indirection = 0;
    bool function = false;
    quint32 arrays = 0;
    QString words = {};
    bool variable = false;  // of a function: an object that holds its address, not the function's own name

    // Whether two types hold the same sort of values, their type words aside.
    bool sameSort(const Type& other) const
    {
        return kind == other.kind && indirection == other.indirection && function == other.function &&
               arrays == other.arrays && variable == other.variable;
    }
    bool operator==(const Type& other) const { return sameSort(other) && words == other.words; }
};

// The type that type words name (a cast's or a declaration's, storage classes and qualifiers aside), in the
// one spelling of it that the reader prints: "int" for int, signed and signed int, "unsigned int" for unsigned,
// "long" for long int, "struct aa" for a structure; empty where the words name no type that C has ("int int",
// "unsigned double", "long long long", "short char", a second storage class) or none at all. A type of
// struct, union or enum is named by its tag.
QString spelledType(const QStringList& words);

// Whether a spelled type is an integer type (char to unsigned long long), a floating one (float, double,
// long double), and its rank among the arithmetic types, as C's conversions order them: char 1, short 2,
// int 3, long 4, long long 5 (unsigned ones alike), float 6, double 7, long double 8; 0 for another type.
int rankOf(const QString& spelled);
bool isIntegerType(const QString& spelled);

// What the program around a blank tells of its names, for the rewrites that depend on it.
struct Listing {
    QHash<QString, Type> types;              // each name that the listing declares, alike wherever it declares it
    QStringList setFirst;                    // the names that the code after the blank sets before it reads them
    QStringList members;                     // the names that it declares only as members of a structure
    QHash<QString, QStringList> structures;  // the members of each structure it defines (structureMembers)

    bool operator==(const Listing& other) const
    {
        return types == other.types && setFirst == other.setFirst && members == other.members &&
               structures == other.structures;
    }
};

// The types of the names that a listing declares: its variables, parameters, structure members and
// functions, read from each line that is C and from the C that a line of words holds between its words
// ("设有定义“double *p;”"), each run of it on its own; a preprocessor line is left out. A name declared twice
// with different types is left out too: its type is unknown.
QHash<QString, Type> declaredTypes(QStringView listing);

// The names that a listing declares as members of its structures and as nothing else: a name of C's own
// for a variable, a member is no variable ("x" of "struct aa {int x;} *p;" is p->x, never x alone).
QStringList memberNames(QStringView listing);

// The members of each structure and union that a listing defines whole, by the type words that name it
// ("struct st"): those that its body declares, where every line of it is C and no blank stands in it. A tag that
// two definitions give other members, or one whose body is not C, is left out: its members are unknown.
QHash<QString, QStringList> structureMembers(QStringView listing);

// The names that the code after a blank (the rest of its line and the lines after it, up to the end of the
// blank's block or the first line that is no C) sets by a plain assignment "name=value;" of a statement of
// its own in the blank's block, whose value does not read the name, before the code reads it anywhere.
// The code ends at the first "goto" (where another blank stands, which might read it).
QStringList setFirstAfter(QStringView code);

}  // namespace canonical_c
