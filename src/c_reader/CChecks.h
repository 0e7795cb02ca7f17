// The reader of C, for the run: a text read in its slot (CodeBlank.h) with each operation of its own whose result C
// leaves undefined made a call of a check, so that every run of the paper's program (PaperProgram.h) checks it. What
// C leaves undefined may print what the key prints all the same, where a run shows nothing of it: a sum that overflows
// and is taken back (t*10+2147483647-2147483647), a product with 0 of one that overflows (0*(s[p]*2147483647),
// 0*(1<<40)), an element before a local array that the compiler's bounds check does not see, two strings' pointers
// subtracted. A check that finds its operation undefined ends the run as a crash, which no key's run is. The checks:
// - + - * / % and unary - of signed whole numbers (int, long, long long), ++ -- and the compound assignments of them:
//   a result past the type's range, a division by 0 or of the least value by -1;
// - << and >> of whole numbers: a count below 0 or not below the width of the type, and << of a negative value or of
//   one whose result the signed type does not hold;
// - a floating value converted to a whole type by a cast, an assignment or a first value: one whose whole part the
//   type does not hold, or NaN;
// - an element of an array or through a pointer, x[i] and *(x+i), and the address x+i, x-i and &x[i]: an index
//   outside the array by its own length where the text names the array, else outside the object that the run's bounds
//   checker knows the pointer to point into (the address one past its end is the array's too);
// - pointers subtracted or ordered (< <= > >=): pointers into different objects.
// An operation whose types the reader does not know, or whose operands stand partly outside the text (the listing's
// left side of its line), is left as written; a pointer or an object that a check reads twice is one that the text
// reads without side effects. A text outside a function's body (a constant worked out as the program compiles) is
// left as written. Pure text, no widgets.
#pragma once

#include "c_reader/CodeBlank.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace canonical_c {

struct Checked {
    QString text;    // the text, its operations that C may leave undefined made calls of their checks
    QString checks;  // the C source of the checks that it calls, to stand at the head of the program
};

// The text with its checks; none where it is no C in its slot, stands where nothing runs (Slot::evaluated), needs no
// check, or its checks would make it past many times its length.
std::optional<Checked> checkedIn(const Slot& slot, QStringView text);

}  // namespace canonical_c
