// The reader of C, third step: the types of what the reader read (CSyntax.h), by what the listing declares
// (CListing.h) and by C's rules. The rewrites (CRewrites.h) read them. Pure text, no widgets.
#pragma once

#include "c_reader/CListing.h"
#include "c_reader/CSyntax.h"

#include <optional>
#include <vector>

namespace canonical_c {

// What the reader tells of the expressions of a tree, by their node's id (Node::id).
struct NodeTypes {
    // Each expression's type; none where it is unknown (a name that the listing does not declare, a call of a
    // function that it does not declare) and for a statement. An arithmetic type that an operator gives is
    // spelled as CListing.h spells it ("int" for an operand of char after the integer promotions), its words
    // empty where it depends on the size of long.
    std::vector<std::optional<Type>> of;
    // Of a declarator, whether its first value is a constant that its type holds (see typesOf).
    std::vector<bool> held;
    // Of a declarator of an arithmetic type, whether its first value is a constant that the type does not hold: its
    // conversion is undefined or gives another value (int z=1e99; int z=2147483648; char c=300;).
    std::vector<bool> overflows;
    // Of an expression, whether the listing declares every name that it reads (its variables, the members
    // it names and the functions it calls), so that its type is all that C makes of it.
    std::vector<bool> declared;
    // Whether the tree is C as far as the types that the listing declares tell.
    bool isC = true;
};

// The types of a tree's expressions by C's rules: the integer promotions for + - ~ and the shifts, the usual
// arithmetic conversions for the other arithmetic, the type of a constant by its value and suffix. The tree is
// no C where an operator or a statement has an operand of a type that C refuses for it: ++ -- or an
// assignment of a structure, an array or what is no object (x+1=2, &1), * of what is no pointer, . of what
// is no structure and -> of what points to none, a member that a structure the listing defines lacks (a
// member's type is known only where it defines the structure), an index of two whole numbers, % << >> & ^ | of a
// floating number or a pointer, an assignment or a first value of a type that the target does not take (a structure for
// a number, a number but 0 for a pointer), a pointer compared with a number (but 0 for == and !=) or with a pointer to
// another type, a condition of a structure, a cast to a structure or of a structure, type words that name no type ("int
// int"), and a function's address (a function, &f, a pointer to a function) converted to a pointer to an object or to
// a number, by a cast ((char*)printf, (long)main) or an assignment, or ordered by < <= > >=: C defines none of them,
// while it takes a pointer to a function assigned a function or compared with another for equality. A declarator's
// first value is held where it is a constant, its signs aside, of a value that the declared arithmetic type holds (int
// from -2147483648 to 2147483647, long alike, char as signed char, a floating value cut to its whole part for a whole
// type, unsigned from 0; an escape past ASCII in char and in a signed type wider than it, another character constant in
// int and the wider signed types): `int z=1e99;` is no first value that int holds, as its conversion is undefined. A
// declaration that declares one name twice is no C (struct stu *next,*next;). What
// C leaves undefined is no C either: one object modified twice between two sequence points (n=++n, and t=t=t*10 where
// the listing writes the first t=), or modified and read there other than to work out the value stored (a[i]=i++,
// i+i++), a relational comparison with a null pointer (p>NULL, p>0). NULL is the null pointer constant (void *)0, a
// function of the C library that the listing does not declare is a function (getchar+0 steps no pointer), so is main,
// and a mode of fopen is one that C lists ("w-" is none; "rt" is taken).
NodeTypes typesOf(const Node& tree, const Listing& listing);

// The type of an expression's values by the listing's declarations, as typesOf tells it.
std::optional<Type> typeOf(const Node& expression, const Listing& listing);

}  // namespace canonical_c
