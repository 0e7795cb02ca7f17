#include "Guards.h"

#include "Defences.h"

#include <QSet>

#include <algorithm>
#include <iterator>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace guards {

namespace {

// The program's standard error, set in the child.
FILE* programErrors = stderr;
int madeFiles = 0;
// Whether the library's results that the standard leaves open take their other value in this run.
bool otherResults = false;
// Where the reads of standard input are counted.
Traces ownTraces;
Traces* traces = &ownTraces;

// Ends the program: it tried to reach outside its folder. What it tried goes to the run-time's messages, with what
// the kernel said where its fence refused it (`why`).
[[noreturn]] void refuse(const char* what, const char* name, const char* why = nullptr)
{
    const char lead[] = "refused: ";
    (void)!write(STDERR_FILENO, lead, sizeof lead - 1);
    (void)!write(STDERR_FILENO, what, strlen(what));
    if (name) {
        (void)!write(STDERR_FILENO, " ", 1);
        (void)!write(STDERR_FILENO, name, strnlen(name, 200));
    }
    if (why) {
        (void)!write(STDERR_FILENO, ": ", 2);
        (void)!write(STDERR_FILENO, why, strlen(why));
    }
    (void)!write(STDERR_FILENO, "\n", 1);
    signal(SIGSYS, SIG_DFL);
    raise(SIGSYS);
    _exit(128 + SIGSYS);
}

// Whether a name inside the folder reaches its file through no symbolic link: each part of it is opened without
// following a link (a folder as a folder, the file itself for reading, which the filter of system calls allows where
// it refuses O_PATH) and looked at. `exists` tells whether the file itself is there. The program has one thread and
// no call that makes a link, so what is looked at here is what it then opens.
bool throughNoLink(const char* name, bool* exists)
{
    *exists = false;
    int folder = AT_FDCWD;
    bool fine = true;
    for (const char* part = name; *part && fine;) {
        const char* end = strchr(part, '/');
        const size_t length = end ? size_t(end - part) : strlen(part);
        char piece[256];
        if (length >= sizeof piece) {
            fine = false;
            break;
        }
        memcpy(piece, part, length);
        piece[length] = 0;
        part = end ? end + 1 : part + length;
        if (length == 0 || (length == 1 && piece[0] == '.'))
            continue;
        const int fd =
            openat(folder, piece, (end ? O_DIRECTORY : O_NONBLOCK | O_NOCTTY) | O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        // A link is no folder (ENOTDIR) and is not followed (ELOOP); only the last part may be missing: the file
        // that an opening makes.
        if (fd < 0)
            fine = errno == ENOENT && !end;
        else
            *exists = !end;
        if (folder >= 0)
            close(folder);
        folder = fd;
    }
    if (folder >= 0)
        close(folder);
    return fine;
}

// Ends the program unless it may reach a file by this name; whether the file is there.
bool check(const char* what, const char* name)
{
    bool exists = false;
    if (defences::off("folder")) {
        const int fd = name ? open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
        if (fd >= 0)
            close(fd);
        return fd >= 0;
    }
    if (!insideFolder(name) || !throughNoLink(name, &exists))
        refuse(what, name);
    return exists;
}

// Before a stream opens: a file that it makes counts against the run's files.
bool makes(const char* what, const char* mode, bool exists)
{
    if (exists || !mode || (mode[0] != 'w' && mode[0] != 'a'))
        return false;
    if (madeFiles >= MadeFiles && !defences::off("files"))
        refuse(what, "a file past the run's number of files");
    return true;
}

// After a call by name failed: where the kernel's fence refused it (a right that nothing inside the folder lacks),
// the program ends as one that reached outside, and its message says what the kernel said.
void refusedByFence(bool failed, const char* what, const char* name)
{
    if (failed && (errno == EACCES || errno == EPERM))
        refuse(what, name, strerror(errno));
}

// The library's own functions that read a stream, found by name: each reading function of the program reaches
// the one of its own name (or the v-form of a scanf), so that glibc's two kinds of scanf keep their meaning.
struct Readers {
    int (*getchar)() = nullptr;
    int (*getc)(FILE*) = nullptr;
    int (*fgetc)(FILE*) = nullptr;
    char* (*fgets)(char*, int, FILE*) = nullptr;
    char* (*gets)(char*) = nullptr;
    int (*ungetc)(int, FILE*) = nullptr;
    size_t (*fread)(void*, size_t, size_t, FILE*) = nullptr;
    int (*vscanf)(const char*, va_list) = nullptr;
    int (*vfscanf)(FILE*, const char*, va_list) = nullptr;
    int (*isoVscanf)(const char*, va_list) = nullptr;
    int (*isoVfscanf)(FILE*, const char*, va_list) = nullptr;
};
Readers readers;

template <typename Function> void find(Function& function, const char* name)
{
    if (!function)
        function = reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

// Around one call that reads `stream`: where it is standard input, how far the program has read it, and whether the
// call met its end. The program's errno stays as the call left it.
class Reading {
public:
    explicit Reading(FILE* stream) : m_input(stream == stdin), m_atEnd(m_input && ::feof(stdin)) {}
    ~Reading()
    {
        if (!m_input)
            return;
        const int error = errno;
        const long at = ::ftell(stdin);
        traces->inputRead = std::max(traces->inputRead, at);
        traces->inputEnds += !m_atEnd && ::feof(stdin);
        errno = error;
    }
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

private:
    const bool m_input;
    const bool m_atEnd;
};

extern "C" {

FILE* guardedFopen(const char* name, const char* mode)
{
    const bool made = makes("fopen", mode, check("fopen", name));
    FILE* file = ::fopen(name, mode);
    refusedByFence(!file, "fopen", name);
    madeFiles += made && file;
    return file;
}

FILE* guardedFreopen(const char* name, const char* mode, FILE* stream)
{
    // freopen(NULL, mode, stream) changes the mode of a stream already open.
    if (!name)
        return ::freopen(name, mode, stream);
    const bool made = makes("freopen", mode, check("freopen", name));
    FILE* file = ::freopen(name, mode, stream);
    refusedByFence(!file, "freopen", name);
    madeFiles += made && file;
    return file;
}

int guardedRemove(const char* name)
{
    check("remove", name);
    const int result = ::remove(name);
    refusedByFence(result != 0, "remove", name);
    return openResult(result);
}

int guardedRename(const char* from, const char* to)
{
    check("rename", from);
    check("rename", to);
    const int result = ::rename(from, to);
    refusedByFence(result != 0, "rename", to);
    return openResult(result);
}

int openFeof(FILE* stream)
{
    return openResult(::feof(stream));
}

int openFerror(FILE* stream)
{
    return openResult(::ferror(stream));
}

int openFseek(FILE* stream, long offset, int whence)
{
    return openResult(::fseek(stream, offset, whence));
}

int openFgetpos(FILE* stream, fpos_t* position)
{
    return openResult(::fgetpos(stream, position));
}

int openFsetpos(FILE* stream, const fpos_t* position)
{
    return openResult(::fsetpos(stream, position));
}

int openSetvbuf(FILE* stream, char* buffer, int mode, size_t size)
{
    return openResult(::setvbuf(stream, buffer, mode, size));
}

int readGetchar()
{
    const Reading reading(stdin);
    return readers.getchar();
}

int readGetc(FILE* stream)
{
    const Reading reading(stream);
    return readers.getc(stream);
}

int readFgetc(FILE* stream)
{
    const Reading reading(stream);
    return readers.fgetc(stream);
}

char* readFgets(char* text, int size, FILE* stream)
{
    const Reading reading(stream);
    return readers.fgets(text, size, stream);
}

char* readGets(char* text)
{
    const Reading reading(stdin);
    return readers.gets(text);
}

int readUngetc(int c, FILE* stream)
{
    const Reading reading(stream);
    return readers.ungetc(c, stream);
}

size_t readFread(void* data, size_t size, size_t count, FILE* stream)
{
    const Reading reading(stream);
    return readers.fread(data, size, count, stream);
}

int readVscanf(const char* format, va_list arguments)
{
    const Reading reading(stdin);
    return readers.vscanf(format, arguments);
}

int readVfscanf(FILE* stream, const char* format, va_list arguments)
{
    const Reading reading(stream);
    return readers.vfscanf(stream, format, arguments);
}

int readIsoVscanf(const char* format, va_list arguments)
{
    const Reading reading(stdin);
    return readers.isoVscanf(format, arguments);
}

int readIsoVfscanf(FILE* stream, const char* format, va_list arguments)
{
    const Reading reading(stream);
    return readers.isoVfscanf(stream, format, arguments);
}

int readScanf(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int read = readVscanf(format, arguments);
    va_end(arguments);
    return read;
}

int readFscanf(FILE* stream, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int read = readVfscanf(stream, format, arguments);
    va_end(arguments);
    return read;
}

int readIsoScanf(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int read = readIsoVscanf(format, arguments);
    va_end(arguments);
    return read;
}

int readIsoFscanf(FILE* stream, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int read = readIsoVfscanf(stream, format, arguments);
    va_end(arguments);
    return read;
}

void guardedPerror(const char* text)
{
    const int error = errno;
    if (text && *text)
        fprintf(programErrors, "%s: %s\n", text, strerror(error));
    else
        fprintf(programErrors, "%s\n", strerror(error));
}

}  // extern "C"

// The classification functions of ctype.h, which the prelude makes functions (__NO_CTYPE) in place of glibc's
// table lookups: glibc's own, found by name (the compiler's built-ins give other values), their results left open.
const char* const classNames[] = {"isalnum", "isalpha", "iscntrl", "isdigit", "isgraph", "islower",
                                  "isprint", "ispunct", "isspace", "isupper", "isxdigit"};
constexpr int ClassCount = int(std::size(classNames));
int (*classes[ClassCount])(int) = {};

template <int Class> int openClass(int c)
{
    return openResult(classes[Class](c));
}

struct Own {
    const char* name;
    const void* value;
};

// By the names that the prelude gives them in the program, so that the compiler's run-time, linked with it, keeps
// the library's own.
const Own own[] = {
    {"__exam_runner_fopen", reinterpret_cast<const void*>(&guardedFopen)},
    {"__exam_runner_freopen", reinterpret_cast<const void*>(&guardedFreopen)},
    {"__exam_runner_remove", reinterpret_cast<const void*>(&guardedRemove)},
    {"__exam_runner_rename", reinterpret_cast<const void*>(&guardedRename)},
    {"__exam_runner_perror", reinterpret_cast<const void*>(&guardedPerror)},
    {"__exam_runner_stderr", &programErrors},
    {"feof", reinterpret_cast<const void*>(&openFeof)},
    {"ferror", reinterpret_cast<const void*>(&openFerror)},
    {"fseek", reinterpret_cast<const void*>(&openFseek)},
    {"fgetpos", reinterpret_cast<const void*>(&openFgetpos)},
    {"fsetpos", reinterpret_cast<const void*>(&openFsetpos)},
    {"setvbuf", reinterpret_cast<const void*>(&openSetvbuf)},
    {"getchar", reinterpret_cast<const void*>(&readGetchar)},
    {"getc", reinterpret_cast<const void*>(&readGetc)},
    {"fgetc", reinterpret_cast<const void*>(&readFgetc)},
    {"fgets", reinterpret_cast<const void*>(&readFgets)},
    {"gets", reinterpret_cast<const void*>(&readGets)},
    {"ungetc", reinterpret_cast<const void*>(&readUngetc)},
    {"fread", reinterpret_cast<const void*>(&readFread)},
    {"scanf", reinterpret_cast<const void*>(&readScanf)},
    {"fscanf", reinterpret_cast<const void*>(&readFscanf)},
    {"vscanf", reinterpret_cast<const void*>(&readVscanf)},
    {"vfscanf", reinterpret_cast<const void*>(&readVfscanf)},
    {"__isoc99_scanf", reinterpret_cast<const void*>(&readIsoScanf)},
    {"__isoc99_fscanf", reinterpret_cast<const void*>(&readIsoFscanf)},
    {"__isoc99_vscanf", reinterpret_cast<const void*>(&readIsoVscanf)},
    {"__isoc99_vfscanf", reinterpret_cast<const void*>(&readIsoVfscanf)},
    {"isalnum", reinterpret_cast<const void*>(&openClass<0>)},
    {"isalpha", reinterpret_cast<const void*>(&openClass<1>)},
    {"iscntrl", reinterpret_cast<const void*>(&openClass<2>)},
    {"isdigit", reinterpret_cast<const void*>(&openClass<3>)},
    {"isgraph", reinterpret_cast<const void*>(&openClass<4>)},
    {"islower", reinterpret_cast<const void*>(&openClass<5>)},
    {"isprint", reinterpret_cast<const void*>(&openClass<6>)},
    {"ispunct", reinterpret_cast<const void*>(&openClass<7>)},
    {"isspace", reinterpret_cast<const void*>(&openClass<8>)},
    {"isupper", reinterpret_cast<const void*>(&openClass<9>)},
    {"isxdigit", reinterpret_cast<const void*>(&openClass<10>)},
};

// The functions and variables of the standard headers, by the names that glibc's headers make a program use.
// clang-format off
const char* const library[] = {
    // stdio.h
    "stdin", "stdout", "printf", "fprintf", "sprintf", "snprintf", "vprintf", "vfprintf", "vsprintf", "vsnprintf",
    "scanf", "fscanf", "sscanf", "vscanf", "vfscanf", "vsscanf", "__isoc99_scanf", "__isoc99_fscanf",
    "__isoc99_sscanf", "__isoc99_vscanf", "__isoc99_vfscanf", "__isoc99_vsscanf", "getchar", "putchar", "getc",
    "putc", "fgetc", "fputc", "fgets", "fputs", "puts", "gets", "ungetc", "fread", "fwrite", "fseek", "ftell",
    "rewind", "fgetpos", "fsetpos", "feof", "ferror", "clearerr", "fflush", "fclose", "setbuf", "setvbuf",
    // stdlib.h
    "abs", "labs", "llabs", "div", "ldiv", "lldiv", "atoi", "atol", "atoll", "atof", "strtol", "strtoul", "strtoll",
    "strtoull", "strtod", "strtof", "strtold", "rand", "srand", "abort", "atexit", "qsort", "bsearch",
    // string.h
    "memchr", "memcmp", "memcpy", "memmove", "memset", "strcat", "strchr", "strcmp", "strcoll", "strcpy", "strcspn",
    "strerror", "strlen", "strncat", "strncmp", "strncpy", "strpbrk", "strrchr", "strspn", "strstr", "strtok",
    "strxfrm",
    // math.h
    "acos", "asin", "atan", "atan2", "ceil", "cos", "cosh", "exp", "fabs", "floor", "fmod", "frexp", "ldexp", "log",
    "log10", "modf", "pow", "sin", "sinh", "sqrt", "tan", "tanh", "round", "trunc", "hypot", "cbrt", "log2", "exp2",
    "fmax", "fmin", "__isnan", "__isnanf", "__isnanl", "__isinf", "__isinff", "__isinfl", "__finite", "__finitef",
    "__finitel", "__fpclassify", "__fpclassifyf", "__fpclassifyl", "__signbit", "__signbitf", "__signbitl",
    // ctype.h
    "isalnum", "isalpha", "iscntrl", "isdigit", "isgraph", "islower", "isprint", "ispunct", "isspace", "isupper",
    "isxdigit", "tolower", "toupper", "__ctype_b_loc", "__ctype_tolower_loc", "__ctype_toupper_loc",
};

// What the compiler's run-time defines (bounds checking, its arithmetic helpers, its allocator, its exit, which ends
// the program's main), and the runner's part of the program (the allocation that fills fresh memory, the start of a
// frame that fills it, the comparisons whose sign alone C gives).
const char* const runtime[] = {
    "__bound_local_new", "__bound_local_delete", "__bound_ptr_add", "__bound_ptr_indir1", "__bound_ptr_indir2",
    "__bound_ptr_indir4", "__bound_ptr_indir8", "__bound_ptr_indir12", "__bound_ptr_indir16", "__bound_memcmp",
    "__bound_memcpy", "__bound_memmove", "__bound_memset", "__bound_strcat", "__bound_strchr", "__bound_strcmp",
    "__bound_strcpy", "__bound_strdup", "__bound_strlen", "__bound_strncmp", "__bound_strncpy", "__bound_alloca",
    "__bound_setjmp", "__bound_longjmp", "__fixdfdi", "__fixsfdi", "__fixunsdfdi", "__fixunssfdi", "__fixunsxfdi",
    "__fixxfdi", "__floatundidf", "__floatundisf", "__floatundixf", "__va_arg", "alloca", "malloc", "calloc",
    "realloc", "free", "exit", "__exam_runner_malloc", "__exam_runner_calloc", "__exam_runner_realloc",
    "__exam_runner_strcmp", "__exam_runner_strncmp", "__exam_runner_memcmp", "__exam_runner_strcoll",
    "__exam_runner_fresh",
};
// What the compiler's run-time files (Runtime) and the runner's part of the program need of the C library: given to
// them by the runner, as the program's names are.
const char* const runtimeNeeds[] = {
    "__ctype_b_loc", "__ctype_tolower_loc", "__ctype_toupper_loc", "__errno_location", "__isoc99_sscanf",
    "__libc_freeres", "abort", "dlsym", "fclose", "fflush", "fgets", "fopen", "fprintf", "fread", "getenv",
    "longjmp", "memcpy", "memmove", "memset", "mmap", "munmap", "pthread_spin_destroy", "pthread_spin_init",
    "pthread_spin_lock", "pthread_spin_unlock", "siglongjmp", "stderr", "strcat", "strchr", "strcpy", "strlen",
    "strncpy", "strstr", "syscall", "vfprintf", "strcoll",
};
// clang-format on

template <size_t N> QSet<QString> setOf(const char* const (&list)[N])
{
    QSet<QString> set;
    for (const char* name : list)
        set.insert(QString::fromLatin1(name));
    return set;
}

const QSet<QString>& libraryNames()
{
    static const QSet<QString> set = setOf(library);
    return set;
}

const QSet<QString>& runtimeNames()
{
    static const QSet<QString> set = setOf(runtime);
    return set;
}

}  // namespace

const char Prelude[] = R"(#define __NO_CTYPE 1
#include <stdio.h>
#undef stderr
#define stderr __exam_runner_stderr
#define fopen __exam_runner_fopen
#define freopen __exam_runner_freopen
#define remove __exam_runner_remove
#define rename __exam_runner_rename
#define perror __exam_runner_perror
extern FILE *stderr;
FILE *fopen(const char *, const char *);
FILE *freopen(const char *, const char *, FILE *);
int remove(const char *);
int rename(const char *, const char *);
void perror(const char *);
char __exam_runner_fresh(char *);
#define strcmp(...) __exam_runner_strcmp(__VA_ARGS__)
#define strncmp(...) __exam_runner_strncmp(__VA_ARGS__)
#define memcmp(...) __exam_runner_memcmp(__VA_ARGS__)
#define strcoll(...) __exam_runner_strcoll(__VA_ARGS__)
int strcmp(const char *, const char *);
int strncmp(const char *, const char *, __SIZE_TYPE__);
int memcmp(const void *, const void *, __SIZE_TYPE__);
)";

bool allowed(const QString& name)
{
    if (defences::off("names"))
        return true;
    for (const Own& entry : own) {
        if (name == QLatin1String(entry.name))
            return true;
    }
    return libraryNames().contains(name) || runtimeNames().contains(name);
}

void add(TCCState* state, const QStringList& used)
{
    for (int i = 0; i < ClassCount; ++i) {
        if (!classes[i])
            classes[i] = reinterpret_cast<int (*)(int)>(dlsym(RTLD_DEFAULT, classNames[i]));
    }
    find(readers.getchar, "getchar");
    find(readers.getc, "getc");
    find(readers.fgetc, "fgetc");
    find(readers.fgets, "fgets");
    find(readers.gets, "gets");
    find(readers.ungetc, "ungetc");
    find(readers.fread, "fread");
    find(readers.vscanf, "vscanf");
    find(readers.vfscanf, "vfscanf");
    find(readers.isoVscanf, "__isoc99_vscanf");
    find(readers.isoVfscanf, "__isoc99_vfscanf");
    static const QSet<QString> needs = setOf(runtimeNeeds);
    QSet<QString> names(used.begin(), used.end());
    names.unite(needs);
    for (const QString& name : std::as_const(names)) {
        const QByteArray latin = name.toLatin1();
        const void* value = nullptr;
        for (const Own& entry : own) {
            if (latin == entry.name)
                value = entry.value;
        }
        // The run-time's own names are defined by its files; the library's are given from the runner's.
        const bool fromLibrary = libraryNames().contains(name) || needs.contains(name) ||
                                 (defences::off("names") && !runtimeNames().contains(name));
        if (!value && fromLibrary)
            value = dlsym(RTLD_DEFAULT, latin.constData());
        for (int i = 0; i < ClassCount; ++i) {
            if (latin == classNames[i] && !classes[i])
                value = nullptr;
        }
        // A reading function whose library function is not there does not link.
        const std::pair<const char*, bool> reads[] = {{"getchar", readers.getchar != nullptr},
                                                      {"getc", readers.getc != nullptr},
                                                      {"fgetc", readers.fgetc != nullptr},
                                                      {"fgets", readers.fgets != nullptr},
                                                      {"gets", readers.gets != nullptr},
                                                      {"ungetc", readers.ungetc != nullptr},
                                                      {"fread", readers.fread != nullptr},
                                                      {"scanf", readers.vscanf != nullptr},
                                                      {"vscanf", readers.vscanf != nullptr},
                                                      {"fscanf", readers.vfscanf != nullptr},
                                                      {"vfscanf", readers.vfscanf != nullptr},
                                                      {"__isoc99_scanf", readers.isoVscanf != nullptr},
                                                      {"__isoc99_vscanf", readers.isoVscanf != nullptr},
                                                      {"__isoc99_fscanf", readers.isoVfscanf != nullptr},
                                                      {"__isoc99_vfscanf", readers.isoVfscanf != nullptr}};
        for (const auto& [name, found] : reads) {
            if (latin == name && !found)
                value = nullptr;
        }
        if (value)
            tcc_add_symbol(state, latin.constData(), value);
    }
}

void setFill(int index)
{
    otherResults = index > 0;
}

int openResult(int result)
{
    if (!otherResults || result == 0)
        return result;
    return result > 0 ? -2 : 2;
}

int orderResult(int result)
{
    if (!otherResults || result == 0)
        return result;
    return result > 0 ? 0x100 : -0x100;
}

void setTraces(Traces* given)
{
    traces = given;
}

bool setMessages(int fd)
{
    FILE* file = fdopen(fd, "w");
    if (!file || setvbuf(file, nullptr, _IONBF, 0) != 0)
        return false;
    programErrors = file;
    return true;
}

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

}  // namespace guards
