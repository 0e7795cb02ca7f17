// The reader of C: whether a typed text reads an object of its function before anything has set it. A local
// object without an initializer holds no value until something writes it, and C leaves a read of it undefined
// whatever the value would do (s-=s, b-b). The body of the function that holds the blank is read with the text
// in its place (CSyntax.h, Grammar::Body) and followed along every path as a compiler's definite-assignment
// reading does: straight code, if and else, the loops and switch, break, continue and return. Pure text, no
// widgets.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace canonical_c {

// The body of the function that holds a blank, around the blank: the code from the function's "{" to the blank
// and from the blank to the function's "}", in the marking's characters, every other blank holding its key;
// and the names that stand for a type there (FILE, a typedef's). Empty where no function's body holds the blank.
struct Body {
    QString before;
    QString after;
    QStringList typeNames;
};

// Whether the text, put between the two parts of the body, reads one of the function's own variables (one that the
// body declares without static or extern; not a parameter, not a global, which hold a value from the start) on a
// path on which nothing has written it yet. Reading is told from writing as C evaluates it: an assignment writes
// its target (a compound one, ++ and -- read it first), a first value writes its variable, an element written
// writes its array, and *&x, (&x)[0] and *(&x+0) read and write x as x does; a variable whose address is taken (&x
// given to scanf or another function), an array read as a
// pointer (passed on, or a row of it) and a member of a structure read as a value (which may be an array) are taken
// as written, as anything may write them there. The reading gives the text the benefit of every doubt: where the
// body is not read whole (a label and goto, a preprocessor line, a blank that holds no code) or a path
// cannot be followed, it finds no such read; a condition written as a constant (while(1), for(;;)) is taken as
// one, and any other as holding either way.
bool readsUnset(const Body& body, QStringView text);

}  // namespace canonical_c
