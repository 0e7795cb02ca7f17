#include "Runner.h"

#include "Defences.h"
#include "Guards.h"
#include "Sandbox.h"
#include "Source.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <libtcc.h>
#include <new>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <limits>
#include <vector>

// The byte that fills fresh memory in this run, read by the runner's own part of the program.
extern "C" int examRunnerPattern;
int examRunnerPattern = 0;
// Whether the program's main returns void: its status is then 0 when main returns.
extern "C" int examRunnerVoidMain;
int examRunnerVoidMain = 0;

namespace {

// The most that one frame of the program's functions takes: the stack's own limit.
constexpr qptrdiff FrameBytes = 8 << 20;
// The size of each block that the program's malloc, calloc and realloc gave, by its place, so that a realloc
// knows which of its bytes are new.
QHash<quintptr, quint64> blockSizes;

}  // namespace

// The objects of a function's frame at its start, from the stack's top at the call (`from`) to the first of its
// objects (`to`, which the runner puts first in each function's body, source::withFreshFrames): none is set yet,
// so each takes the pattern, whatever an earlier call left there.
extern "C" void examRunnerFillFrame(char* from, char* to)
{
    if (from < to && to - from <= FrameBytes)
        memset(from, examRunnerPattern, size_t(to - from));
}

extern "C" void examRunnerBlock(void* block, unsigned long size)
{
    blockSizes.insert(quintptr(block), size);
}

// The size that the program's allocation gave the block, or -1 for a block it did not get so.
extern "C" long examRunnerBlockSize(void* block)
{
    const auto known = blockSizes.constFind(quintptr(block));
    return known == blockSizes.cend() ? -1 : long(*known);
}

// A result that the standard gives by its sign alone (strcmp, strncmp, memcmp, strcoll), as this run's fill gives
// it: the library's own in the first, another of the same sign in the others.
extern "C" int examRunnerOrder(int result)
{
    return guards::orderResult(result);
}

namespace {

// In the child: the descriptors of its folder and of the line to the runner, and the runner, for examRunnerEnter.
int childFolder = -1;
int childStatus = -1;
pid_t childRunner = -1;

}  // namespace

// The program's code made read-only: TinyCC leaves the pages it relocated code into writable, so that a program
// could write machine code over its own functions. The runner's part of the program begins its code with a function
// (`textPad`) and its data with an array (`dataPad`), each longer than a page and never used, so that every page from
// the first page boundary in the one to the first in the other holds code alone: those become readable and
// executable only, and the page before them, shared with the heap, loses execution. False when the layout is not so.
bool protectCode(const char* textPad, const char* dataPad, const char* entry)
{
    const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t text = uintptr_t(textPad);
    const uintptr_t data = uintptr_t(dataPad);
    const uintptr_t first = (text + page - 1) & ~(page - 1);
    const uintptr_t last = (data + page - 1) & ~(page - 1);
    // The pads span a page boundary each, with the runner's main between them.
    if (uintptr_t(entry) < first || uintptr_t(entry) >= data || last <= first)
        return false;
    if (text != first && mprotect(reinterpret_cast<void*>(first - page), page, PROT_READ | PROT_WRITE) != 0)
        return false;
    return mprotect(reinterpret_cast<void*>(first), last - first, PROT_READ | PROT_EXEC) == 0;
}

// Called by the runner's part of the program just before the program's main: the rights of root go, its code is
// made read-only, the fences go up, and the runner hears whether they did ('E') or not ('U', and nothing of the
// program runs).
extern "C" void examRunnerEnter(const char* textPad, const char* dataPad, const char* entry)
{
    const bool dropped = defences::off("privileges") || sandbox::dropRights(childFolder);
    // A change of user clears the signal that the child's end with its runner rests on (prctl(2)): it is set again,
    // and a runner that ended meanwhile ends the child here.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != childRunner)
        _exit(127);
    const bool fenced = dropped && (defences::off("code") || protectCode(textPad, dataPad, entry)) &&
                        (defences::off("fence") || sandbox::fence(childFolder)) &&
                        (defences::off("filter") || sandbox::filter());
    const char status = fenced ? 'E' : 'U';
    (void)!write(childStatus, &status, 1);
    if (!fenced)
        _exit(127);
    close(childFolder);
    close(childStatus);
    childStatus = -1;
    errno = 0;
}

namespace runner {

namespace {

// A run's limits: processor time (unless the request gives its own), memory, the size of a file and the files
// open at once.
constexpr qint64 DefaultProcessorUs = 1000000;
constexpr rlim_t MemoryBytes = 256ull << 20;
constexpr rlim_t FileBytes = 1ull << 20;
constexpr rlim_t OpenFiles = 16;
// The most that a program's objects (its code, data and zeroed data) may take: far more than any paper needs, far
// less than a run's memory.
constexpr quint64 ObjectBytes = 16ull << 20;
// A child that uses no processor time for this long while it does not wait for a processor (stopped, or blocked)
// is stopped: a backstop that no program reaches that computes, which its processor time stops, however slow or
// busy the machine; a child that waits for its turn on a busy processor is not counted as still.
constexpr int StillMilliseconds = 10000;
// The compile's own limits: its processor time and the files it has open (the headers it reads).
constexpr rlim_t CompileSeconds = 2;
constexpr rlim_t CompileFiles = 64;
// What a run's reply holds at most of each text: its output, its messages and its file.
constexpr qint64 ReplyBytes = 64 << 10;
// The descriptors of the child: the program's standard error apart from the run-time's (2), and the line to the
// runner, which is closed before the program's main.
constexpr int ProgramErrorsFd = 3;
constexpr int StatusFd = 4;

// The runner's part of every program: main fills the stack below it with the pattern and calls the program's
// main (renamed); malloc fills each block it gives, realloc the part of a block that it adds; each function of the
// program fills its frame at its start (__exam_runner_fresh); the comparisons whose result C gives by its sign alone
// take it as this fill gives it. TinyCC starts a program linked with -nostdlib at _start.
const char OwnSource[] = R"(
char __exam_runner_data_pad[8192] = {1};
void __exam_runner_text_pad(void)
{
    @PAD@
}
extern int __exam_runner_pattern;
extern int __exam_runner_void_main;
void __exam_runner_enter(const char *, const char *, const char *);
void *memset(void *, int, unsigned long);
void *malloc(unsigned long);
void *calloc(unsigned long, unsigned long);
void *realloc(void *, unsigned long);
int strcmp(const char *, const char *);
int strncmp(const char *, const char *, unsigned long);
int memcmp(const void *, const void *, unsigned long);
int strcoll(const char *, const char *);
void __exam_runner_fill_frame(char *, char *);
void __exam_runner_block(void *, unsigned long);
long __exam_runner_block_size(void *);
int __exam_runner_order(int);
void *__exam_runner_malloc(unsigned long size)
{
    void *block = malloc(size);
    if (block) {
        memset(block, __exam_runner_pattern, size);
        __exam_runner_block(block, size);
    }
    return block;
}
void *__exam_runner_calloc(unsigned long count, unsigned long size)
{
    void *block = calloc(count, size);
    if (block)
        __exam_runner_block(block, count * size);
    return block;
}
void *__exam_runner_realloc(void *block, unsigned long size)
{
    long had = block ? __exam_runner_block_size(block) : 0;
    char *grown = realloc(block, size);
    if (grown) {
        if (had >= 0 && size > (unsigned long)had)
            memset(grown + had, __exam_runner_pattern, size - had);
        __exam_runner_block(grown, size);
    }
    return grown;
}
char __exam_runner_fresh(char *first)
{
    __exam_runner_fill_frame((char *)__builtin_frame_address(0) + 16, first);
    return 0;
}
int __exam_runner_strcmp(const char *a, const char *b)
{
    return __exam_runner_order(strcmp(a, b));
}
int __exam_runner_strncmp(const char *a, const char *b, unsigned long n)
{
    return __exam_runner_order(strncmp(a, b, n));
}
int __exam_runner_memcmp(const void *a, const void *b, unsigned long n)
{
    return __exam_runner_order(memcmp(a, b, n));
}
int __exam_runner_strcoll(const char *a, const char *b)
{
    return __exam_runner_order(strcoll(a, b));
}
static void __exam_runner_dirty(void)
{
    char fresh[262144];
    memset(fresh, __exam_runner_pattern, sizeof fresh);
}
int __exam_runner_main();
int main(int argc, char **argv)
{
    __exam_runner_enter((const char *)__exam_runner_text_pad, __exam_runner_data_pad, (const char *)main);
    __exam_runner_dirty();
    int status = __exam_runner_main(argc, argv);
    return __exam_runner_void_main ? 0 : status;
}
int _start(int argc, char **argv)
{
    return main(argc, argv);
}
)";

// The runner's part of the program with its code pad: statements enough for more than two pages of code.
QByteArray ownSource()
{
    QByteArray pad;
    for (int i = 0; i < 1024; ++i)
        pad += "__exam_runner_data_pad[" + QByteArray::number(i) + "] += " + QByteArray::number(i) + ";\n    ";
    return QByteArray(OwnSource).replace("@PAD@", pad);
}

struct Messages {
    QStringList errors;
    QStringList warnings;
    // The functions called without a declaration, each with its warning: an error where the program does not
    // define the function itself.
    QList<QPair<QString, QString>> undeclared;
};

// A message of the compiler as the report gives it: "12: text", the program's own names for the runner's.
void collect(void* opaque, const char* text)
{
    auto* messages = static_cast<Messages*>(opaque);
    QString message = QString::fromUtf8(text);
    static const QRegularExpression place(QStringLiteral("^[^:\\n]*:(\\d+): "));
    message.replace(place, QStringLiteral("\\1: "));
    message.replace(QStringLiteral("__exam_runner_"), QString());
    static const QString warning = QStringLiteral("warning: ");
    const qsizetype at = message.indexOf(warning);
    if (at >= 0)
        message.remove(at, warning.size());
    static const QRegularExpression undeclared(QStringLiteral("implicit declaration of function '([^']*)'"));
    if (const QRegularExpressionMatch match = undeclared.match(message); at >= 0 && match.hasMatch())
        messages->undeclared << qMakePair(match.captured(1), message);
    if (at >= 0) {
        if (!messages->warnings.contains(message))
            messages->warnings << message;
    } else {
        messages->errors << message;
    }
}

// In the child, the compiler's messages are those of the link: they go to the run-time's messages, marked.
void linkError(void*, const char* text)
{
    const char lead[] = "link error: ";
    (void)!write(STDERR_FILENO, lead, sizeof lead - 1);
    (void)!write(STDERR_FILENO, text, strlen(text));
    (void)!write(STDERR_FILENO, "\n", 1);
}

bool writeFiles(const QString& folder, const Files& files)
{
    for (const auto& [name, content] : files) {
        if (!guards::insideFolder(name.toUtf8().constData()) || name.contains(QLatin1Char('/')))
            return false;
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return false;
    }
    return true;
}

// A file's text, its first ReplyBytes; `truncated` set when there was more.
QByteArray readAll(const QString& path, bool* truncated, bool* found = nullptr)
{
    QFile file(path);
    const bool open = file.open(QIODevice::ReadOnly);
    if (found)
        *found = open;
    QByteArray text = open ? file.read(ReplyBytes + 1) : QByteArray();
    if (text.size() > ReplyBytes) {
        text.truncate(ReplyBytes);
        *truncated = true;
    }
    return text;
}

void limit(int resource, rlim_t soft, rlim_t hard)
{
    const rlimit value{soft, hard};
    setrlimit(resource, &value);
}

int millisecondsSince(const timespec& start)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int((now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000);
}

// A child of the runner under watch, from its start to its end.
struct Watch {
    pid_t pid = -1;
    // It leads a process group of its own, killed with it.
    bool ownGroup = false;
    // Its processor time, read while it runs; none where the kernel does not give it.
    clockid_t clock{};
    bool hasClock = false;
    qint64 processorLimitUs = DefaultProcessorUs;
    timespec start{};
    qint64 lastProcessorUs = -1;
    // When it last used processor time or waited for a processor.
    int lastProgressMs = 0;
    bool exited = false;
    // Stopped by the runner past one of its limits, or as still (StillMilliseconds).
    bool killed = false;
    bool still = false;
    int status = 0;
    // The processor time it and its children took, at its end.
    qint64 processorUs = 0;

    void started(pid_t child)
    {
        pid = child;
        hasClock = child > 0 && clock_getcpuclockid(child, &clock) == 0;
    }
    qint64 processorNowUs() const
    {
        timespec used{};
        if (!hasClock || clock_gettime(clock, &used) != 0)
            return -1;
        return qint64(used.tv_sec) * 1000000 + used.tv_nsec / 1000;
    }
    // Whether it runs or waits for a processor to run on (its state R), as the kernel's table of processes says.
    bool runnable() const
    {
        char path[32];
        snprintf(path, sizeof path, "/proc/%d/stat", int(pid));
        const int fd = open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        char text[512];
        const ssize_t size = read(fd, text, sizeof text - 1);
        close(fd);
        if (size <= 0)
            return false;
        text[size] = 0;
        // The state follows the name in brackets, which may itself hold brackets.
        const char* end = strrchr(text, ')');
        return end && end[1] == ' ' && end[2] == 'R';
    }
};

// Waits for every child to end, stopping each that passes its processor time or that uses none for
// StillMilliseconds while it waits for no processor; then kills each one's process group (so that nothing it
// started outlives it) and reaps it with its processor time. The machine's load delays the end of a program that
// computes, but does not change what stops it.
void watchAll(const std::vector<Watch*>& children)
{
    for (long pause = 500000;; pause = qMin(pause * 2, 10000000L)) {
        bool running = false;
        for (Watch* child : children) {
            if (child->pid <= 0 || child->exited)
                continue;
            siginfo_t info{};
            const int done = waitid(P_PID, id_t(child->pid), &info, WEXITED | WNOHANG | WNOWAIT);
            if ((done == 0 && info.si_pid == child->pid) || (done < 0 && errno != EINTR)) {
                child->exited = true;
                continue;
            }
            const int now = millisecondsSince(child->start);
            const qint64 used = child->processorNowUs();
            if (used > child->lastProcessorUs) {
                child->lastProcessorUs = used;
                child->lastProgressMs = now;
            } else if (now - child->lastProgressMs > StillMilliseconds / 10 && child->runnable()) {
                child->lastProgressMs = now;
            }
            const bool pastProcessor = !defences::off("processor") && used > child->processorLimitUs;
            const bool still = now - child->lastProgressMs > StillMilliseconds;
            if (pastProcessor || still) {
                kill(child->pid, SIGKILL);
                child->killed = true;
                child->still = still && !pastProcessor;
                child->exited = true;
                continue;
            }
            running = true;
        }
        if (!running)
            break;
        const timespec sleep{0, pause};
        nanosleep(&sleep, nullptr);
    }
    for (Watch* child : children) {
        if (child->pid <= 0)
            continue;
        if (child->ownGroup && !defences::off("group"))
            kill(-child->pid, SIGKILL);
        kill(child->pid, SIGKILL);
        rusage usage{};
        while (wait4(child->pid, &child->status, 0, &usage) < 0 && errno == EINTR) {
        }
        child->processorUs = (qint64(usage.ru_utime.tv_sec) + usage.ru_stime.tv_sec) * 1000000 +
                             usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    }
}

QStringList textsIn(const QJsonValue& value)
{
    QStringList texts;
    for (const QJsonValue& text : value.toArray())
        texts << text.toString();
    return texts;
}

// What the compile of a program found: whether it made its object, the compiler's messages, and whether its main
// returns void.
struct Compiled {
    bool made = false;
    Messages messages;
    bool voidMain = false;
    // Stopped as still (StillMilliseconds): nothing can be told of the program.
    bool still = false;
};

// Compiles the program's sources (`program` and the .c files among `files`), each after the prelude and with main's
// end as C defines it, to the object `object`, in a child of its own within its limits: the runner keeps nothing
// of what the compile took, and a source that asks for more memory, time or object than a run has does not compile.
Compiled compileObject(const QByteArray& program, const Files& files, const QString& sources, const QString& object)
{
    const QString report = QDir(sources).filePath(QStringLiteral("compiled.json"));
    const pid_t runner = getpid();
    Watch watch;
    watch.processorLimitUs = qint64(CompileSeconds) * 1000000;
    clock_gettime(CLOCK_MONOTONIC, &watch.start);
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != runner)
            _exit(127);
#ifndef __SANITIZE_ADDRESS__
        if (!defences::off("memory"))
            limit(RLIMIT_AS, MemoryBytes, MemoryBytes);
#endif
        limit(RLIMIT_CPU, CompileSeconds, CompileSeconds + 1);
        if (!defences::off("filesize"))
            limit(RLIMIT_FSIZE, ObjectBytes + FileBytes, ObjectBytes + FileBytes);
        limit(RLIMIT_NOFILE, CompileFiles, CompileFiles);
        limit(RLIMIT_CORE, 0, 0);
        Compiled compiled;
        TCCState* alone = tcc_new();
        tcc_set_error_func(alone, &compiled.messages, &collect);
        tcc_set_options(alone, "-b -Wall");
        tcc_set_output_type(alone, TCC_OUTPUT_OBJ);
        tcc_add_include_path(alone, QFile::encodeName(sources).constData());
        tcc_define_symbol(alone, "main", "__exam_runner_main");
        for (const char* function : {"malloc", "calloc", "realloc"})
            tcc_define_symbol(alone, (QByteArray(function) + "(...)").constData(),
                              ("__exam_runner_" + QByteArray(function) + "(__VA_ARGS__)").constData());
        // Main's closing brace returns 0, as C defines it.
        const auto compile = [&](const QByteArray& text, const QString& name) {
            const source::MainEnd withEnd = source::mainEnd(text);
            compiled.voidMain = compiled.voidMain || withEnd.voidMain;
            const QByteArray line = "#line 1 \"" + name.toUtf8().replace('"', '_') + "\"\n";
            const QByteArray fresh = source::withFreshFrames(withEnd.text);
            return tcc_compile_string(alone, QByteArray(guards::Prelude + line + fresh).constData()) == 0;
        };
        compiled.made = compile(program, QStringLiteral("program.c"));
        for (const auto& [name, content] : files) {
            if (compiled.made && name.endsWith(QStringLiteral(".c")))
                compiled.made = compile(content, name);
        }
        compiled.made = compiled.made && compiled.messages.errors.isEmpty() &&
                        tcc_output_file(alone, QFile::encodeName(object).constData()) == 0;
        tcc_delete(alone);
        QJsonArray undeclared;
        for (const auto& [name, warning] : std::as_const(compiled.messages.undeclared))
            undeclared << QJsonArray{name, warning};
        const QByteArray text =
            QJsonDocument(QJsonObject{{QStringLiteral("made"), compiled.made},
                                      {QStringLiteral("void_main"), compiled.voidMain},
                                      {QStringLiteral("errors"), textsOf(compiled.messages.errors)},
                                      {QStringLiteral("warnings"), textsOf(compiled.messages.warnings)},
                                      {QStringLiteral("undeclared"), undeclared}})
                .toJson(QJsonDocument::Compact);
        QFile file(report);
        _exit(file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.flush() ? 0 : 1);
    }
    watch.started(child);
    watchAll({&watch});
    Compiled compiled;
    QFile file(report);
    const QJsonObject told =
        file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    if (child < 0 || watch.killed || !WIFEXITED(watch.status) || WEXITSTATUS(watch.status) != 0 || told.isEmpty()) {
        compiled.still = watch.still;
        compiled.messages.errors << QStringLiteral("the compile needed more time, memory or room than a run has");
        return compiled;
    }
    compiled.made = told[QStringLiteral("made")].toBool();
    compiled.voidMain = told[QStringLiteral("void_main")].toBool();
    compiled.messages.errors = textsIn(told[QStringLiteral("errors")]);
    compiled.messages.warnings = textsIn(told[QStringLiteral("warnings")]);
    for (const QJsonValue& pair : told[QStringLiteral("undeclared")].toArray())
        compiled.messages.undeclared << qMakePair(pair[0].toString(), pair[1].toString());
    return compiled;
}

// The child: its descriptors, its limits and its folder, then the program, whose main sets the fences
// (examRunnerEnter). Only calls that are safe after a fork of a process with no other thread.
[[noreturn]] void runChild(TCCState* state, pid_t runner, const QByteArray& folder, const QByteArray& base,
                           const QList<QByteArray>& arguments, int pattern, int fill, qint64 processorUs, int status,
                           guards::Traces* traces)
{
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != runner)
        _exit(127);
    childRunner = runner;
    const int in = open((base + "/input").constData(), O_RDONLY);
    const int out = open((base + "/output").constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int runtime = open((base + "/runtime").constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int errors = open((base + "/messages").constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Out of the way of the numbers they go to.
    const int line = fcntl(status, F_DUPFD, 16);
    if (in < 0 || out < 0 || runtime < 0 || errors < 0 || line < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 ||
        dup2(runtime, 2) < 0 || dup2(errors, ProgramErrorsFd) < 0 || dup2(line, StatusFd) < 0)
        _exit(127);
    for (int fd = StatusFd + 1; fd < 1024 && !defences::off("descriptors"); ++fd)
        close(fd);
    // The runner read its request through the same stream: the program reads its input from the first byte, with
    // nothing of the runner's reading left in the stream (its end of file, its buffer, its position).
    if (fseek(stdin, 0, SEEK_SET) != 0)
        _exit(127);
    guards::setTraces(traces);
    if (chdir(folder.constData()) != 0 || !guards::setMessages(ProgramErrorsFd))
        _exit(127);
    childFolder = open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    childStatus = StatusFd;
    if (childFolder < 0)
        _exit(127);
    // The runner stops the program at its processor time; the kernel's limit, a second or two past it, backs that.
    if (!defences::off("processor")) {
        const rlim_t seconds = rlim_t((processorUs + 999999) / 1000000) + 1;
        limit(RLIMIT_CPU, seconds, seconds + 1);
    }
#ifndef __SANITIZE_ADDRESS__
    // The address sanitizer holds terabytes of address space for its shadow: a runner built with it runs its
    // programs without a limit of memory.
    if (!defences::off("memory"))
        limit(RLIMIT_AS, MemoryBytes, MemoryBytes);
#endif
    if (!defences::off("filesize"))
        limit(RLIMIT_FSIZE, FileBytes, FileBytes);
    if (!defences::off("openfiles"))
        limit(RLIMIT_NOFILE, OpenFiles, OpenFiles);
    limit(RLIMIT_CORE, 0, 0);
    // Nothing of the environment that the runner was started with.
    if (!defences::off("childenvironment"))
        clearenv();
    examRunnerPattern = pattern;
    guards::setFill(fill);
    tcc_set_error_func(state, nullptr, &linkError);
    std::vector<char*> argv;
    static char name[] = "program";
    argv.push_back(name);
    for (const QByteArray& argument : arguments)
        argv.push_back(const_cast<char*>(argument.constData()));
    argv.push_back(nullptr);
    const int result = tcc_run(state, int(argv.size()) - 1, argv.data());
    if (childStatus >= 0) {
        // The program did not start: it did not link.
        (void)!write(childStatus, "L", 1);
        _exit(127);
    }
    fflush(nullptr);
    _exit(result & 0xff);
}

// A run that has started: its child and where it writes.
struct Started {
    Watch watch;
    int status = -1;  // the runner's end of the line from the child
    QString base;
    QString folder;
    QString outputFile;
    RunResult result;
    // What the child counts of its reading, in a page that it shares with the runner.
    guards::Traces* traces = nullptr;
};

// Makes the run's folder with its files and input, and starts its child; a run whose child did not start keeps
// the end "none".
Started start(TCCState* state, const Program& program, const Run& run, int pattern, int fill, const QString& scratch,
              int number)
{
    Started started;
    started.result.pattern = pattern;
    started.base = QDir(scratch).filePath(QStringLiteral("run%1").arg(number));
    started.folder = started.base + QStringLiteral("/folder");
    started.outputFile = run.outputFile;
    started.watch.ownGroup = true;
    started.watch.processorLimitUs = run.processorUs > 0 ? run.processorUs : DefaultProcessorUs;
    if (!QDir().mkpath(started.folder))
        return started;
    Files files = program.files;
    for (const auto& file : run.files) {
        files.removeIf([&](const auto& own) { return own.first == file.first; });
        files << file;
    }
    QFile input(started.base + QStringLiteral("/input"));
    int line[2];
    if (!writeFiles(started.folder, files) || !input.open(QIODevice::WriteOnly) ||
        input.write(run.input) != run.input.size() || pipe2(line, O_CLOEXEC | O_NONBLOCK) != 0)
        return started;
    input.close();
    QList<QByteArray> arguments;
    for (const QString& argument : run.arguments)
        arguments << argument.toUtf8();
    const QByteArray folderPath = QFile::encodeName(started.folder);
    const QByteArray basePath = QFile::encodeName(started.base);
    const pid_t runner = getpid();

    void* shared = mmap(nullptr, sizeof(guards::Traces), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        close(line[0]);
        close(line[1]);
        return started;
    }
    started.traces = new (shared) guards::Traces;
    fflush(stdout);
    fflush(stderr);
    clock_gettime(CLOCK_MONOTONIC, &started.watch.start);
    const pid_t child = fork();
    if (child == 0)
        runChild(state, runner, folderPath, basePath, arguments, pattern, fill, started.watch.processorLimitUs, line[1],
                 started.traces);
    started.watch.started(child);
    close(line[1]);
    if (child < 0)
        close(line[0]);
    else
        started.status = line[0];
    return started;
}

// Every file of a run's folder as the program left it, by name: its digest.
Files filesLeft(const QString& folder)
{
    Files files;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        QFile file(entry.filePath());
        QCryptographicHash digest(QCryptographicHash::Sha256);
        if (!file.open(QIODevice::ReadOnly) || !digest.addData(&file))
            files << qMakePair(entry.fileName(), QByteArray("unreadable"));
        else
            files << qMakePair(entry.fileName(), digest.result().toHex());
    }
    return files;
}

// Reads what a run that ended did; its folder goes.
RunResult finish(Started& run)
{
    RunResult& result = run.result;
    const auto removeFolder = [&] {
        if (!defences::off("folders"))
            QDir(run.base).removeRecursively();
    };
    if (run.traces) {
        result.inputRead = run.traces->inputRead;
        result.inputEnds = run.traces->inputEnds;
        munmap(run.traces, sizeof(guards::Traces));
        run.traces = nullptr;
    }
    if (run.watch.pid < 0) {
        removeFolder();
        return result;
    }
    const int status = run.watch.status;
    result.processorUs = run.watch.processorUs;
    // What the child said of itself: nothing before the program's main, 'E' when the program ran fenced, 'U' when
    // the fences could not be set and nothing ran, 'L' when it did not link.
    char said = 0;
    if (read(run.status, &said, 1) != 1)
        said = 0;
    close(run.status);
    bool truncated = false;
    result.output = readAll(run.base + QStringLiteral("/output"), &truncated);
    const QByteArray runtime = readAll(run.base + QStringLiteral("/runtime"), &truncated);
    result.messages = readAll(run.base + QStringLiteral("/messages"), &truncated);
    result.messages += runtime;
    if (result.messages.size() > ReplyBytes) {
        result.messages.truncate(ReplyBytes);
        truncated = true;
    }
    if (!run.outputFile.isEmpty())
        result.file = readAll(QDir(run.folder).filePath(run.outputFile), &truncated, &result.hasFile);
    result.truncated = truncated;
    result.files = filesLeft(run.folder);
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        result.exitCode = 128 + WTERMSIG(status);
    // The end comes from the child's status and from what the runner's own code said, never from the program's
    // texts: the run-time writes its reports (bounds, a signal it caught) on a descriptor of its own.
    if (run.watch.killed) {
        result.end = run.watch.still ? QStringLiteral("stalled") : QStringLiteral("limit");
    } else if (said == 'U') {
        result.end = QStringLiteral("unsandboxed");
    } else if (said == 'L') {
        result.end = QStringLiteral("link");
    } else if (said != 'E') {
        result.end = QStringLiteral("none");
    } else if (WIFEXITED(status)) {
        result.end = runtime.isEmpty() ? QStringLiteral("exit") : QStringLiteral("bounds");
    } else if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        result.end = signal == SIGSYS                                              ? QStringLiteral("refused")
                     : signal == SIGXCPU || signal == SIGXFSZ || signal == SIGKILL ? QStringLiteral("limit")
                                                                                   : QStringLiteral("crash");
    }
    removeFolder();
    return result;
}

}  // namespace

bool watchChild(pid_t child, int* status)
{
    Watch watch;
    watch.processorLimitUs = std::numeric_limits<qint64>::max();
    clock_gettime(CLOCK_MONOTONIC, &watch.start);
    watch.started(child);
    watchAll({&watch});
    *status = watch.status;
    return !watch.killed;
}

QJsonArray textsOf(const QStringList& texts)
{
    QJsonArray array;
    for (const QString& text : texts)
        array << text;
    return array;
}

ProgramResult compileAndRun(const Program& program, const QList<int>& patterns, const QString& scratch)
{
    ProgramResult result;
    const QString sources = QDir(scratch).filePath(QStringLiteral("source"));
    if (!QDir().mkpath(sources) || !writeFiles(sources, program.files)) {
        result.errors << QStringLiteral("the program's files could not be written");
        return result;
    }
    // The forms of C that no program of the papers holds.
    QStringList ownFiles;
    for (const auto& file : program.files)
        ownFiles << file.first;
    QStringList refused;
    if (!defences::off("source")) {
        refused = source::refusals(program.source, ownFiles);
        for (const auto& [name, content] : program.files) {
            if (name.endsWith(QStringLiteral(".c")) || name.endsWith(QStringLiteral(".h")))
                refused << source::refusals(content, ownFiles);
        }
    }
    Messages messages;
    messages.errors = refused;
    bool compiled = refused.isEmpty();
    // The program alone, compiled to an object, so that the names it uses can be read before anything links.
    const QString object = QDir(sources).filePath(QStringLiteral("program.o"));
    bool voidMain = false;
    bool compileStill = false;
    if (compiled) {
        const Compiled made = compileObject(program.source, program.files, sources, object);
        messages = made.messages;
        voidMain = made.voidMain;
        compileStill = made.still;
        compiled = made.made && messages.errors.isEmpty();
    }
    QStringList used;
    if (compiled) {
        bool readable = false;
        quint64 bytes = 0;
        used = source::undefinedNames(object, &readable, &bytes);
        compiled = readable;
        if (bytes > ObjectBytes) {
            messages.errors << QStringLiteral("its objects take %1 bytes, more than a run has").arg(bytes);
            compiled = false;
        }
        for (const auto& [name, warning] : std::as_const(messages.undeclared)) {
            if (used.contains(name) && !defences::off("names")) {
                messages.errors << warning;
                messages.warnings.removeAll(warning);
                compiled = false;
            }
        }
        for (const QString& name : std::as_const(used)) {
            if (!guards::allowed(name)) {
                messages.errors << QStringLiteral("'%1' is no function of the C library that the program is given")
                                       .arg(QString(name).remove(QStringLiteral("__exam_runner_")));
                compiled = false;
            }
        }
    }
    // The program linked with the runner's part, the compiler's run-time and the names it uses, given one by one:
    // no library is loaded into the state, so that nothing else resolves.
    TCCState* state = tcc_new();
    tcc_set_error_func(state, &messages, &collect);
    tcc_set_options(state, "-b -nostdlib");
    tcc_set_output_type(state, TCC_OUTPUT_MEMORY);
    if (compiled) {
        // The runner's part first, so that its pads begin the code and the data.
        compiled = tcc_compile_string(state, ownSource().constData()) == 0 &&
                   tcc_add_file(state, QFile::encodeName(object).constData()) == 0;
        for (const char* file : guards::Runtime)
            compiled = compiled && tcc_add_file(state, (QByteArray(EXAM_TCC_RUNTIME_DIR "/") + file).constData()) == 0;
        tcc_add_symbol(state, "__exam_runner_pattern", &examRunnerPattern);
        tcc_add_symbol(state, "__exam_runner_void_main", &examRunnerVoidMain);
        tcc_add_symbol(state, "__exam_runner_enter", reinterpret_cast<const void*>(&examRunnerEnter));
        tcc_add_symbol(state, "__exam_runner_fill_frame", reinterpret_cast<const void*>(&examRunnerFillFrame));
        tcc_add_symbol(state, "__exam_runner_block", reinterpret_cast<const void*>(&examRunnerBlock));
        tcc_add_symbol(state, "__exam_runner_block_size", reinterpret_cast<const void*>(&examRunnerBlockSize));
        tcc_add_symbol(state, "__exam_runner_order", reinterpret_cast<const void*>(&examRunnerOrder));
        guards::add(state, used);
    }
    examRunnerVoidMain = voidMain;
    result.compiled = compiled;
    result.errors = messages.errors;
    result.warnings = messages.warnings;
    // The patterns of one run run side by side; with stopAtFailure, the runs after one that failed are not run.
    int number = 0;
    bool failed = !compiled;
    for (const Run& run : program.runs) {
        std::vector<Started> started;
        started.reserve(size_t(patterns.size()));
        for (int fill = 0; fill < patterns.size(); ++fill) {
            if (failed) {
                RunResult none;
                none.pattern = patterns[fill];
                if (compileStill)
                    none.end = QStringLiteral("stalled");
                result.runs << none;
            } else {
                started.push_back(start(state, program, run, patterns[fill], fill, scratch, number++));
            }
        }
        std::vector<Watch*> watches;
        for (Started& one : started)
            watches.push_back(&one.watch);
        watchAll(watches);
        for (Started& one : started) {
            result.runs << finish(one);
            failed = failed || (program.stopAtFailure && result.runs.last().end != QStringLiteral("exit"));
        }
    }
    tcc_delete(state);
    return result;
}

}  // namespace runner
