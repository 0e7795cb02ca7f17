// The functions of the C library that a compiled program reaches through the runner: those that open, make, remove
// or rename a file by its name take a name inside the program's folder only, and those that would leave the folder
// or the process (a shell, another program, a link, a socket, another folder, a raw system call) are refused. The
// runner renames each call of them in the program's source to the runner's own function (a function-like macro,
// so that a variable of the same name stays as it is) and gives the program these functions (tcc_add_symbol). A
// refused call ends the program with SIGSYS, which the runner reports as "refused".
#pragma once

#include <libtcc.h>

namespace guards {

// Defines the macros that rename the calls, before the program's source is compiled.
void renameCalls(TCCState* state);
// Undefines them again (before the runner's own source, which calls the real functions).
void restoreCalls(TCCState* state);
// Gives the compiled program the runner's functions.
void add(TCCState* state);

// Whether a program may open a file by this name: a relative name without a ".." part.
bool insideFolder(const char* name);

}  // namespace guards
