#include "Guards.h"

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace guards {

namespace {

// Ends the program: it tried to reach outside its folder. What it tried goes to its messages.
[[noreturn]] void refuse(const char* what, const char* name)
{
    const char lead[] = "refused: ";
    (void)!write(STDERR_FILENO, lead, sizeof lead - 1);
    (void)!write(STDERR_FILENO, what, strlen(what));
    if (name) {
        (void)!write(STDERR_FILENO, " ", 1);
        (void)!write(STDERR_FILENO, name, strnlen(name, 200));
    }
    (void)!write(STDERR_FILENO, "\n", 1);
    signal(SIGSYS, SIG_DFL);
    raise(SIGSYS);
    _exit(128 + SIGSYS);
}

void check(const char* what, const char* name)
{
    if (!insideFolder(name))
        refuse(what, name);
}

extern "C" {

FILE* guardedFopen(const char* name, const char* mode)
{
    check("fopen", name);
    return ::fopen(name, mode);
}

FILE* guardedFreopen(const char* name, const char* mode, FILE* stream)
{
    // freopen(NULL, mode, stream) changes the mode of a stream already open.
    if (name)
        check("freopen", name);
    return ::freopen(name, mode, stream);
}

int guardedOpen(const char* name, int flags, ...)
{
    check("open", name);
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = (flags & O_CREAT) ? mode_t(va_arg(arguments, int)) : 0;
    va_end(arguments);
    return ::open(name, flags, mode);
}

int guardedCreat(const char* name, mode_t mode)
{
    check("creat", name);
    return ::creat(name, mode);
}

int guardedRemove(const char* name)
{
    check("remove", name);
    return ::remove(name);
}

int guardedUnlink(const char* name)
{
    check("unlink", name);
    return ::unlink(name);
}

int guardedRename(const char* from, const char* to)
{
    check("rename", from);
    check("rename", to);
    return ::rename(from, to);
}

int guardedTruncate(const char* name, off_t length)
{
    check("truncate", name);
    return ::truncate(name, length);
}

// Every refused function has one stand-in: its arguments do not matter, it never returns.
long refused()
{
    refuse("a call that leaves the program's folder", nullptr);
}

}  // extern "C"

struct Guarded {
    const char* name;
    const void* function;
};

const Guarded checked[] = {
    {"fopen", reinterpret_cast<const void*>(&guardedFopen)},
    {"freopen", reinterpret_cast<const void*>(&guardedFreopen)},
    {"open", reinterpret_cast<const void*>(&guardedOpen)},
    {"creat", reinterpret_cast<const void*>(&guardedCreat)},
    {"remove", reinterpret_cast<const void*>(&guardedRemove)},
    {"unlink", reinterpret_cast<const void*>(&guardedUnlink)},
    {"rename", reinterpret_cast<const void*>(&guardedRename)},
    {"truncate", reinterpret_cast<const void*>(&guardedTruncate)},
};

const char* const refusedNames[] = {
    "system",      "popen",         "fork",    "vfork",      "clone",    "execl",       "execlp",       "execle",
    "execv",       "execvp",        "execve",  "execvpe",    "fexecve",  "posix_spawn", "posix_spawnp", "symlink",
    "symlinkat",   "link",          "linkat",  "chdir",      "fchdir",   "chroot",      "mkdir",        "mkdirat",
    "rmdir",       "chmod",         "fchmod",  "chown",      "lchown",   "fchown",      "socket",       "socketpair",
    "connect",     "bind",          "kill",    "killpg",     "syscall",  "openat",      "openat2",      "fopen64",
    "freopen64",   "open64",        "creat64", "truncate64", "unlinkat", "renameat",    "renameat2",    "mknod",
    "mkfifo",      "tmpfile",       "tmpnam",  "mkstemp",    "mkdtemp",  "opendir",     "dlopen",       "dlsym",
    "setrlimit",   "prlimit",       "ptrace",  "mprotect",   "utime",    "utimes",      "__open",       "__open64",
    "__libc_open", "__libc_system",
};

// The name the program's calls of a function are renamed to.
void ownName(char* buffer, size_t size, const char* name)
{
    snprintf(buffer, size, "__exam_runner_%s", name);
}

}  // namespace

bool insideFolder(const char* name)
{
    if (!name || !*name || name[0] == '/')
        return false;
    // No part of the name is "..".
    for (const char* part = name; *part;) {
        const char* end = strchr(part, '/');
        const size_t length = end ? size_t(end - part) : strlen(part);
        if (length == 2 && part[0] == '.' && part[1] == '.')
            return false;
        if (!end)
            break;
        part = end + 1;
    }
    return true;
}

void renameCalls(TCCState* state)
{
    char macro[96];
    char value[128];
    const auto define = [&](const char* name) {
        snprintf(macro, sizeof macro, "%s(...)", name);
        char own[96];
        ownName(own, sizeof own, name);
        snprintf(value, sizeof value, "%s(__VA_ARGS__)", own);
        tcc_define_symbol(state, macro, value);
    };
    for (const Guarded& guarded : checked)
        define(guarded.name);
    for (const char* name : refusedNames)
        define(name);
}

void restoreCalls(TCCState* state)
{
    for (const Guarded& guarded : checked)
        tcc_undefine_symbol(state, guarded.name);
    for (const char* name : refusedNames)
        tcc_undefine_symbol(state, name);
}

void add(TCCState* state)
{
    char own[96];
    for (const Guarded& guarded : checked) {
        ownName(own, sizeof own, guarded.name);
        tcc_add_symbol(state, own, guarded.function);
    }
    for (const char* name : refusedNames) {
        ownName(own, sizeof own, name);
        tcc_add_symbol(state, own, reinterpret_cast<const void*>(&refused));
    }
}

}  // namespace guards
