#include "Runner.h"

#include "Guards.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <libtcc.h>
#include <linux/landlock.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

// The byte that fills fresh memory in this run, read by the runner's own part of the program.
extern "C" int examRunnerPattern;
int examRunnerPattern = 0;

namespace runner {

namespace {

constexpr rlim_t ProcessorSeconds = 1;
constexpr rlim_t MemoryBytes = 256ull << 20;
constexpr rlim_t FileBytes = 1ull << 20;
constexpr rlim_t OpenFiles = 16;
constexpr int WallMilliseconds = 3000;

// The runner's part of every program: main fills the stack below it with the pattern and calls the program's
// main (renamed), and malloc fills each block it gives.
const char OwnSource[] = R"(
extern int __exam_runner_pattern;
void *memset(void *, int, unsigned long);
void *malloc(unsigned long);
void *__exam_runner_malloc(unsigned long size)
{
    void *block = malloc(size);
    if (block)
        memset(block, __exam_runner_pattern, size);
    return block;
}
static void __exam_runner_dirty(void)
{
    char fresh[262144];
    memset(fresh, __exam_runner_pattern, sizeof fresh);
}
int __exam_runner_main();
int main(int argc, char **argv)
{
    __exam_runner_dirty();
    return __exam_runner_main(argc, argv);
}
)";

struct Messages {
    QStringList errors;
    QStringList warnings;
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
    if (at >= 0) {
        message.remove(at, warning.size());
        if (!messages->warnings.contains(message))
            messages->warnings << message;
    } else {
        messages->errors << message;
    }
}

// In the child, the compiler's messages are those of the link: they go to the run's messages, marked.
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

QByteArray readAll(const QString& path, bool* found = nullptr)
{
    QFile file(path);
    const bool open = file.open(QIODevice::ReadOnly);
    if (found)
        *found = open;
    return open ? file.read(qint64(FileBytes) + 1) : QByteArray();
}

void limit(int resource, rlim_t soft, rlim_t hard)
{
    const rlimit value{soft, hard};
    setrlimit(resource, &value);
}

// A second fence, the kernel's (Landlock), where it has one: nothing may be written, made or removed outside the
// folder, however the program reaches the system (a call the guards do not rename, a function pointer). The
// descriptors already open stay as they are.
void fenceWrites(const char* folder)
{
    const long abi = syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    if (abi < 1)
        return;
    __u64 writes = LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_REMOVE_DIR | LANDLOCK_ACCESS_FS_REMOVE_FILE |
                   LANDLOCK_ACCESS_FS_MAKE_CHAR | LANDLOCK_ACCESS_FS_MAKE_DIR | LANDLOCK_ACCESS_FS_MAKE_REG |
                   LANDLOCK_ACCESS_FS_MAKE_SOCK | LANDLOCK_ACCESS_FS_MAKE_FIFO | LANDLOCK_ACCESS_FS_MAKE_BLOCK |
                   LANDLOCK_ACCESS_FS_MAKE_SYM;
#ifdef LANDLOCK_ACCESS_FS_REFER
    if (abi >= 2)
        writes |= LANDLOCK_ACCESS_FS_REFER;
#endif
#ifdef LANDLOCK_ACCESS_FS_TRUNCATE
    if (abi >= 3)
        writes |= LANDLOCK_ACCESS_FS_TRUNCATE;
#endif
    landlock_ruleset_attr ruleset{};
    ruleset.handled_access_fs = writes;
    const int rules = int(syscall(SYS_landlock_create_ruleset, &ruleset, sizeof ruleset, 0));
    if (rules < 0)
        return;
    landlock_path_beneath_attr beneath{};
    beneath.allowed_access = writes;
    beneath.parent_fd = open(folder, O_PATH | O_CLOEXEC);
    if (beneath.parent_fd >= 0 && syscall(SYS_landlock_add_rule, rules, LANDLOCK_RULE_PATH_BENEATH, &beneath, 0) == 0 &&
        prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0)
        syscall(SYS_landlock_restrict_self, rules, 0);
    if (beneath.parent_fd >= 0)
        close(beneath.parent_fd);
    close(rules);
}

// The child: its descriptors, its limits and its folder, then the program. Only calls that are safe after a
// fork of a process with no other thread.
[[noreturn]] void runChild(TCCState* state, const QByteArray& folder, const QByteArray& input, const QByteArray& output,
                           const QByteArray& errors, const QList<QByteArray>& arguments, int pattern)
{
    setpgid(0, 0);
    const int in = open(input.constData(), O_RDONLY);
    const int out = open(output.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errors.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0)
        _exit(127);
    for (int fd = 3; fd < 1024; ++fd)
        close(fd);
    // The runner read its request through the same stream: its end of file is not the program's.
    clearerr(stdin);
    if (chdir(folder.constData()) != 0)
        _exit(127);
    fenceWrites(folder.constData());
    limit(RLIMIT_CPU, ProcessorSeconds, ProcessorSeconds + 1);
#ifndef __SANITIZE_ADDRESS__
    // The address sanitizer holds terabytes of address space for its shadow: a runner built with it runs its
    // programs without a limit of memory.
    limit(RLIMIT_AS, MemoryBytes, MemoryBytes);
#endif
    limit(RLIMIT_FSIZE, FileBytes, FileBytes);
    limit(RLIMIT_NOFILE, OpenFiles, OpenFiles);
    limit(RLIMIT_CORE, 0, 0);
    examRunnerPattern = pattern;
    tcc_set_error_func(state, nullptr, &linkError);
    std::vector<char*> argv;
    static char name[] = "program";
    argv.push_back(name);
    for (const QByteArray& argument : arguments)
        argv.push_back(const_cast<char*>(argument.constData()));
    argv.push_back(nullptr);
    const int result = tcc_run(state, int(argv.size()) - 1, argv.data());
    fflush(stdout);
    _exit(result & 0xff);
}

// A run that has started: its child and where it writes.
struct Started {
    pid_t child = -1;
    timespec start{};
    QString base;
    QString folder;
    QString outputFile;
    RunResult result;
};

int millisecondsSince(const timespec& start)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int((now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000);
}

// Waits for the child, and kills it with its group once the wall-clock limit from its start is past. True when it
// was killed so.
bool waitFor(const Started& run, int* status)
{
    for (long pause = 100000;; pause = qMin(pause * 2, 5000000L)) {
        const pid_t done = waitpid(run.child, status, WNOHANG);
        if (done == run.child || (done < 0 && errno != EINTR))
            return false;
        if (millisecondsSince(run.start) > WallMilliseconds) {
            kill(-run.child, SIGKILL);
            kill(run.child, SIGKILL);
            waitpid(run.child, status, 0);
            return true;
        }
        const timespec sleep{0, pause};
        nanosleep(&sleep, nullptr);
    }
}

// Makes the run's folder with its files and input, and starts its child; a run whose child did not start keeps
// the end "none".
Started start(TCCState* state, const Program& program, const Run& run, int pattern, const QString& scratch, int number)
{
    Started started;
    started.result.pattern = pattern;
    started.base = QDir(scratch).filePath(QStringLiteral("run%1").arg(number));
    started.folder = started.base + QStringLiteral("/folder");
    started.outputFile = run.outputFile;
    if (!QDir().mkpath(started.folder))
        return started;
    Files files = program.files;
    for (const auto& file : run.files) {
        files.removeIf([&](const auto& own) { return own.first == file.first; });
        files << file;
    }
    QFile input(started.base + QStringLiteral("/input"));
    if (!writeFiles(started.folder, files) || !input.open(QIODevice::WriteOnly) ||
        input.write(run.input) != run.input.size())
        return started;
    input.close();
    QList<QByteArray> arguments;
    for (const QString& argument : run.arguments)
        arguments << argument.toUtf8();
    const QByteArray folderPath = QFile::encodeName(started.folder);
    const QByteArray inputPath = QFile::encodeName(input.fileName());
    const QByteArray outputPath = QFile::encodeName(started.base + QStringLiteral("/output"));
    const QByteArray errorsPath = QFile::encodeName(started.base + QStringLiteral("/messages"));

    fflush(stdout);
    fflush(stderr);
    clock_gettime(CLOCK_MONOTONIC, &started.start);
    started.child = fork();
    if (started.child == 0)
        runChild(state, folderPath, inputPath, outputPath, errorsPath, arguments, pattern);
    return started;
}

// Waits for a started run and reads what it did; its folder goes.
RunResult finish(Started& run)
{
    RunResult& result = run.result;
    if (run.child < 0) {
        QDir(run.base).removeRecursively();
        return result;
    }
    int status = 0;
    const bool killed = waitFor(run, &status);
    result.output = readAll(run.base + QStringLiteral("/output"));
    result.messages = readAll(run.base + QStringLiteral("/messages"));
    if (!run.outputFile.isEmpty())
        result.file = readAll(QDir(run.folder).filePath(run.outputFile), &result.hasFile);
    if (killed) {
        result.end = QStringLiteral("limit");
    } else if (WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
        const bool bounds = result.messages.contains("BCHECK") || result.messages.contains("RUNTIME ERROR");
        result.end = result.messages.startsWith("link error: ") ? QStringLiteral("link")
                     : bounds                                   ? QStringLiteral("bounds")
                                                                : QStringLiteral("exit");
    } else if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        result.exitCode = 128 + signal;
        result.end = signal == SIGSYS                                              ? QStringLiteral("refused")
                     : signal == SIGXCPU || signal == SIGXFSZ || signal == SIGKILL ? QStringLiteral("limit")
                                                                                   : QStringLiteral("crash");
    }
    QDir(run.base).removeRecursively();
    return result;
}

}  // namespace

ProgramResult compileAndRun(const Program& program, const QList<int>& patterns, const QString& scratch)
{
    ProgramResult result;
    const QString sources = QDir(scratch).filePath(QStringLiteral("source"));
    if (!QDir().mkpath(sources) || !writeFiles(sources, program.files)) {
        result.errors << QStringLiteral("the program's files could not be written");
        return result;
    }
    Messages messages;
    TCCState* state = tcc_new();
    tcc_set_error_func(state, &messages, &collect);
    tcc_set_options(state, "-b -Wall");
    tcc_set_output_type(state, TCC_OUTPUT_MEMORY);
    tcc_add_include_path(state, QFile::encodeName(sources).constData());
    tcc_define_symbol(state, "main", "__exam_runner_main");
    tcc_define_symbol(state, "malloc(...)", "__exam_runner_malloc(__VA_ARGS__)");
    guards::renameCalls(state);
    bool compiled = tcc_compile_string(state, program.source.constData()) == 0;
    for (const auto& [name, content] : program.files) {
        if (compiled && name.endsWith(QStringLiteral(".c")))
            compiled = tcc_add_file(state, QFile::encodeName(QDir(sources).filePath(name)).constData()) == 0;
    }
    tcc_undefine_symbol(state, "main");
    tcc_undefine_symbol(state, "malloc");
    guards::restoreCalls(state);
    compiled = compiled && tcc_compile_string(state, OwnSource) == 0;
    tcc_add_symbol(state, "__exam_runner_pattern", &examRunnerPattern);
    guards::add(state);
    tcc_add_library(state, "m");
    result.compiled = compiled;
    result.errors = messages.errors;
    result.warnings = messages.warnings;
    // The patterns of one run run side by side; with stopAtFailure, the runs after one that failed are not run.
    int number = 0;
    bool failed = !compiled;
    for (const Run& run : program.runs) {
        QList<Started> started;
        for (const int pattern : patterns) {
            if (failed) {
                RunResult none;
                none.pattern = pattern;
                result.runs << none;
            } else {
                started << start(state, program, run, pattern, scratch, number++);
            }
        }
        for (Started& run : started) {
            result.runs << finish(run);
            failed = failed || (program.stopAtFailure && result.runs.last().end != QStringLiteral("exit"));
        }
    }
    tcc_delete(state);
    return result;
}

}  // namespace runner
