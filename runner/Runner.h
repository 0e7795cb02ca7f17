// The blank runner's work: compiling a C source in memory with TinyCC, with bounds checking (-b) and every warning
// (-Wall), once, then running it in a child process of its own for each run and each pattern of fresh memory.
//
// What the runner reads on its standard input, one JSON object (texts in UTF-8):
//
//     { "programs": [ { "source": "...",                 the C source
//                       "files": { "name": "text" },     files beside it: headers it includes, further .c
//                                                        sources compiled with it, data files it reads
//                       "runs": [ { "input": "...",      its standard input
//                                   "arguments": [...],  its command line after the program's name
//                                   "files": { ... },    files that replace or add to the program's for this run
//                                   "output_file": "name" } ],   a file whose text the run reports
//                       "stop_at_failure": true } ],     optional: once a run ends otherwise than by its
//                                                        exit, the runs after it are not run ("none")
//       "patterns": [165, 90],                           the bytes that fill fresh memory (default: these two)
//       "scratch": "/path" }                             optional: a folder, removed by the caller, beneath which
//                                                        the runner makes its own scratch folder
//
// What it writes on its standard output, one JSON object, a record for each program in their order:
//
//     { "programs": [ { "compiled": true,               whether it compiled and linked
//                       "errors": ["line: text"],        the compiler's errors
//                       "warnings": ["line: text"],      the compiler's warnings, each once, its line first
//                       "runs": [ { "pattern": 165,      for each run, each pattern in turn
//                                   "end": "exit",       exit, crash (a signal), bounds (a read or write past
//                                                        its memory), limit (its processor time, its
//                                                        memory or its file size), stalled (it, or its
//                                                        compile, used no processor time for long while it
//                                                        waited for none: stopped or blocked, which no
//                                                        program does of itself), refused (it reached
//                                                        outside its folder), link (it
//                                                        calls a function that is nowhere), none (not run: no
//                                                        compiled program, or no child process), unsandboxed
//                                                        (its fences could not be set, and nothing of it ran)
//                                   "exit_code": 0,     its status: 0 where main reaches its closing brace
//                                                        or returns void, as C defines it (Source.h)
//                                   "output": "base64",  what it printed, exactly
//                                   "file": "base64",    the output file's text, when asked for and written
//                                   "messages": "...",   what it wrote to its standard error
//                                   "input_read": 4,     how far it read its standard input: the furthest
//                                                        position of the stream after a read (Guards.h)
//                                   "input_ends": 0,     its reads that met the end of its input, each a wait
//                                                        for a key where the input is typed
//                                   "files": { "name": "hex" },  every file of its folder as it left it: the
//                                                        SHA-256 of each one's content
//                                   "truncated": true } ] } ],   only when a text was longer than the reply holds
//       "unsandboxed": true }                            only when a run could not be fenced
//
// Where the fences cannot be set at all (Sandbox.h), nothing is compiled or run: the reply is
// { "programs": [], "unsandboxed": true } and the runner's status is 3, as for any run that could not be fenced, so
// that the program marks its forms by reading alone.
//
// Each run has a scratch folder of its own, made fresh with the program's files and removed afterwards, as its
// working folder; it starts with no descriptor but its standard input (a file of the input), output and error, an
// empty environment, about a second of processor time, 256 MiB of memory (none in a build with the address
// sanitizer, whose shadow takes more), 1 MiB a file, 16 open files and 16 files that it makes. A run, a compile or a
// runner of one program that uses no processor time for ten seconds while it waits for no processor is stalled and
// killed; one that waits for its turn on a busy machine is not. Each child ends with the runner, however the runner
// ends, as root too. The program links only against the functions of the standard headers that the
// papers include (Guards.h); a source with asm, attributes, pragmas, token pasting or another header does not compile
// (Source.h). Its file functions take names inside its folder only, through no symbolic link. Just before its main, the
// child makes the program's code read-only and sets a Landlock fence of every right the kernel knows around its folder
// and a filter of system calls (Sandbox.h): each holds on its own, however the program reaches a call. Fresh memory is
// every byte that C leaves unset filled with the pattern: a block that malloc gives, the part of a block that realloc
// adds, each function's frame at its start (source::withFreshFrames) and the stack below main, so that a variable
// read before it is set prints differently in two runs, and a string's buffer holds no zero past its terminator;
// what C sets to zero (static objects, the rest of an array that is partly initialised, calloc's block) stays zero.
// What a run leaves besides its console is reported too: how far it read its standard input, its reads that met its
// end, and the files of its folder.
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace runner {

using Files = QList<QPair<QString, QByteArray>>;

struct Run {
    QByteArray input;
    QStringList arguments;
    Files files;
    QString outputFile;
    qint64 processorUs = 0;  // its processor time; 0 for the runner's own limit
};

struct Program {
    QByteArray source;
    Files files;
    QList<Run> runs;
    bool stopAtFailure = false;
};

struct RunResult {
    int pattern = 0;
    QString end = QStringLiteral("none");
    int exitCode = 0;
    QByteArray output;
    bool hasFile = false;
    QByteArray file;
    QByteArray messages;
    bool truncated = false;  // output, file or messages longer than the reply holds
    qint64 processorUs = 0;  // the processor time that it took
    long inputRead = 0;      // what it read of its standard input (guards::Traces)
    int inputEnds = 0;
    Files files;  // every file of its folder at its end: its name and the hex SHA-256 of its content
};

struct ProgramResult {
    bool compiled = false;
    QStringList errors;
    QStringList warnings;
    QList<RunResult> runs;
};

// Compiles the program and runs it, each run with each pattern, in `scratch` (an existing empty folder).
ProgramResult compileAndRun(const Program& program, const QList<int>& patterns, const QString& scratch);

// Waits for a child of the runner to end, watched as the runs are: ended where it uses no processor time for long
// while it waits for no processor. Its status as waitpid gives it; false where it was so ended.
bool watchChild(pid_t child, int* status);

// The texts as a JSON array, as the replies carry compiler messages.
QJsonArray textsOf(const QStringList& texts);

}  // namespace runner
