// The reader of C, last step: the canonical form of what it read (CSyntax.h), with the types of its
// expressions (CTypes.h) and what the listing tells of its names (CListing.h), printed as C with one blank
// between tokens. Two texts that are the same C in a blank's place have one canonical form there.
// Pure text, no widgets.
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
// - & of * and of [] is read as C reads it, evaluating neither (so a null pointer is no exception): &x[i] is
//   x+i, and &*x is x where the address is read as a value, not as the operand of &, sizeof, ++ or -- nor as the
//   target of an assignment (an array and its first element's address differ under sizeof); a pointer or an
//   array plus 0 read as a value is itself by the types that the listing declares, so &x[0], &*x and x+0 are x
//   and &x[i][0] is x[i];
// - a character or integer constant without a suffix that is an operand of an arithmetic operator (+ - *
//   / %, unary + and -) or of a comparison, or the right side of an assignment (= and += -= *= /= %= <<=
//   >>= &= ^= |=), is its value: '\0', '\000', 0 and 0x0 alike; so is a floating constant without a
//   suffix there: 6.6, 6.60 and 0.66e1 alike, but never an integer (6.0 is no 6); a suffix makes another
//   constant (6.6f is a float, 10L a long), and a string literal is always read as written. The value of a
//   declaration's initializer is read as such a right side (slotAround, and a declaration read whole);
// - sizeof of an expression whose type the listing declares (Type::words), and which is no array, is sizeof of
//   that type: sizeof(*p) and sizeof p[0] are sizeof(double) where p is a double *, sizeof p sizeof(double *);
// - sizeof of a character type is 1, so the offset of a pointer (p+n, p-n, p[n], p+=n and p-=n) scaled by it is the
//   offset: p+n*sizeof(char) is p+n;
// - a whole expression statement x++; ++x; x+=1; or x=x+1; (x without side effects for the last) is one
//   statement, and likewise for --; inside a larger expression they stay apart;
// - a block that holds one expression statement, return, break or continue is that statement: if(c) {k=p;}
//   is if(c) k=p; (a block around an if, or around a declaration, stays a block);
// - an empty statement right after a statement that ends with "}" is none: while(p){...}; is the loop;
// - a declaration (read only where the blank's answer is one, Grammar::Declaration) keeps its type words and
//   declarators as written; a constant that initializes a name which the listing sets before it reads it
//   (Listing::setFirst) is dropped, so int z=0; is int z; there;
// - a parameter of a function declared as an array is the pointer that C makes of it (Grammar::Parameters):
//   struct link head[] is struct link *head.
#pragma once

#include "c_reader/CListing.h"
#include "c_reader/CSyntax.h"
#include "c_reader/CTypes.h"

#include <QString>

namespace canonical_c {

// What the canonical form reads of a tree besides the tree: the listing around it and the types of its
// expressions (typesOf).
struct Reading {
    const Listing& listing;
    const NodeTypes& types;
    // Whether the rewrite that C makes apart only for a NaN holds too: a negated comparison is the opposite
    // comparison whatever its operands. The marking reads a form so to prove it wrong where it differs from a
    // right form by that alone, the difference that the canonical form keeps on purpose.
    bool loose = false;
};

QString canonicalForm(const Node& tree, const Reading& reading);

}  // namespace canonical_c
