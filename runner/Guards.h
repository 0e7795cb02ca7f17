// The C library that a compiled program reaches: the functions of the standard headers that the papers include
// (stdio.h, stdlib.h, string.h, math.h, ctype.h), given to it one by one (tcc_add_symbol), and the helpers of the
// compiler's own run-time. No other name of the C library, of Qt or of the runner resolves: a program that uses one
// does not compile. Of the functions given, those that open, make, remove or rename a file by its name take a name
// inside the program's folder only (the prelude renames them in its sources, see Prelude), and a program makes a
// bounded number of files; its standard error is apart from the messages of the run-time; a refused call ends the
// program with SIGSYS, which the runner reports as "refused", also where the kernel's fence refused the file the
// name reached. A function whose result the standard gives only as nonzero (feof, ferror, the classification
// functions of ctype.h, fseek, fgetpos, fsetpos, setvbuf, remove and rename) gives the library's own value in the
// first fill of fresh memory and a nonzero value of the other sign in the others (-2 for a positive one, 2 for a
// negative one), and a function whose result it gives by its sign alone (strcmp, strncmp, memcmp, strcoll) one of the
// same sign and another size. The functions that read a stream count what the program reads of its standard input
// (Traces).
#pragma once

#include <QStringList>

#include <libtcc.h>

namespace guards {

// The number of files that one run may make in its folder.
constexpr int MadeFiles = 16;

// What the runner puts before each source of the program: stdio.h, and the program's names of its functions that
// open, make, remove or rename files, of its standard error and of the comparisons whose result C gives by its sign
// alone renamed to the runner's own, and the start of a frame (source::withFreshFrames).
extern const char Prelude[];

// Whether a compiled program may use this name (a function or a variable it does not define itself).
bool allowed(const QString& name);
// The compiler's run-time files that each program is linked with, in TinyCC's folder (its helpers, its bounds
// checker and what reports a fault): the runner links with -nostdlib, so that no library is loaded into the state.
constexpr const char* Runtime[] = {"libtcc1.a", "bcheck.o", "bt-log.o"};

// Gives the compiled program the names that it uses (`used`, each allowed), and the run-time what it needs.
void add(TCCState* state, const QStringList& used);
// In the child, before the program: the fill that this run is (0 for the first), for the results left open.
void setFill(int index);
// A result that the standard gives only as nonzero, as this run's fill gives it.
int openResult(int result);
// A result that the standard gives by its sign alone (strcmp, strncmp, memcmp, strcoll): the library's own in the
// first fill, 256 of the same sign in the others.
int orderResult(int result);

// What a run did with its standard input, as C's own functions see it: the furthest position of the stream after
// any read (ftell, so that the block that the library reads ahead is not counted, nor the character that scanf
// looks at and leaves, while a character read and pushed back with ungetc is), and the reads that met the end of
// the input while the stream's end-of-file indicator was clear, each a wait for a key where the input is typed.
struct Traces {
    long inputRead = 0;
    int inputEnds = 0;
};
// In the child, before the program: where its reads are counted (a page that the runner reads after the child's
// end, however it ends), its standard input at its start.
void setTraces(Traces* traces);
// In the child, before the program: the program's standard error writes to `fd`, its own descriptor, apart from the
// run-time's messages (descriptor 2). False when it cannot.
bool setMessages(int fd);

// Whether a program may open a file by this name: a relative name without a ".." part.
bool insideFolder(const char* name);

}  // namespace guards
