// What the runner reads in a program before it runs it: the forms of C that no program of the papers holds, and
// the functions that a compiled program calls.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace source {

// The forms that the runner refuses in a source, each as "line: text": assembly in any spelling, attributes,
// pragmas (a directive or _Pragma) and any directive that standard C has not, the pasting of tokens (## builds any
// name, one of these among them), and an #include of anything but the standard headers of the papers and the program's
// own files (`ownFiles`).
QStringList refusals(const QByteArray& text, const QStringList& ownFiles);

// A source with main's end made as C defines it: where the source defines main returning int, `return 0;` stands
// just before the brace that closes main's body, since reaching that brace returns 0 (whatever the compiler leaves
// in a register otherwise); `voidMain` tells whether it defines a main that returns void, whose status is 0 when it
// returns. The line of every token stays as it was.
struct MainEnd {
    QByteArray text;
    bool voidMain = false;
};
MainEnd mainEnd(const QByteArray& text);

// A source whose every function fills its frame at its start: its body begins with an object of the runner's,
// first of the function's objects, whose value fills the frame below it with the pattern of fresh memory
// (`char __exam_runner_frame=__exam_runner_fresh(&__exam_runner_frame);`), so that each object that the function
// does not set holds the pattern however the stack was used before. The line of every token stays as it was.
QByteArray withFreshFrames(const QByteArray& text);

// The names that an object file (ELF, as TinyCC writes it) uses and does not define, and in `bytes` what its
// objects take in memory (its sections that are loaded, zeroed data and common symbols included); nothing when it is
// no ELF object, with `readable` false.
QStringList undefinedNames(const QString& objectPath, bool* readable, quint64* bytes);

}  // namespace source
