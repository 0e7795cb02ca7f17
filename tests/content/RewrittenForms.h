// The forms of a code blank's answer that the rewrites of the marking make of it (src/c_reader/CRewrites.h),
// written out as C, for the program check: each runs in the question's program in place of the answer and
// must print what the answer prints. They are made here, apart from the marking's canonical form, from the
// tree of the answer in its place.
#pragma once

#include "c_reader/CodeBlank.h"

#include <QList>
#include <QString>

namespace rewritten_forms {

struct Rewritten {
    QString rewrite;  // "brackets", "mirror", "index/pointer", "constant", "floating", "negation", "address",
                      // "first value", "increment", "block" or "closing ;"
    QString text;     // the answer with that rewrite applied at its first place
};

// The forms of each rewrite that applies to the answer (with ASCII quotes) in its slot, at the first place in
// the answer where it applies, outermost first (one form of each, save the constant's, the floating one's and
// the address's):
//   brackets       brackets around an expression of the answer;
//   mirror         a comparison mirrored, or the operands of + * == != & | ^ swapped, side effects or not;
//   index/pointer  x[i] as *(x+i), *p as p[0], p->m as (*p).m, (*p).m as p->m;
//   constant       a character or integer constant read by its value (an operand of arithmetic or of a
//                  comparison, the right side of an assignment) written each other way: in decimal, octal,
//                  hexadecimal and, below 128, as a character with an octal and with a hexadecimal escape;
//   floating       a floating constant without a suffix read by its value written two other ways: with one zero
//                  more at its end and as a fraction of 1 with a power of ten (6.6 as 6.60 and 0.66e1);
//   negation       a comparison as the negation of its opposite (i<10 as !(i>=10)): == and != always, < <= > >=
//                  where both operands are whole numbers or pointers by the listing's types (canonical_c::typeOf);
//   address        an array or a pointer (by the listing's types) read as a value, without side effects and no
//                  literal, as the address of its first element and as the address of what it points to (str[i]
//                  as &str[i][0] and &*str[i], p as &p[0] and &*p);
//   first value    a declarator of a name that the listing sets first given the first value 0 (int z; as int z=0;);
//   increment      a whole statement x++ as x+=1, ++x as x++, x+=1 as ++x, x=x+1 as x++ (and likewise for --);
//   block          an expression statement, return, break or continue of the answer in braces of its own;
//   closing ;      an answer that ends with "}" closed by one ";" more.
// None when the answer does not read as C in its slot.
QList<Rewritten> of(const canonical_c::Slot& slot, const QString& answer);

}  // namespace rewritten_forms
