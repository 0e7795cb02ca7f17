// The blank runner: reads the programs to run on its standard input and writes what each did on its standard
// output (Runner.h gives both). The program starts it, one process for each judgement, so that nothing a
// learner's C does can touch the program itself.
#include "Defences.h"
#include "Runner.h"
#include "Sandbox.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/prctl.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#ifdef __SANITIZE_ADDRESS__
// TinyCC leaves a few of its own blocks behind when a source does not compile (the library's error path, which
// ends the compilation by a long jump); the runner ends after its one request, so they are no leak of ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:tcc_mallocz\nleak:tcc_malloc\nleak:tcc_realloc\n";
}
#endif

namespace {

// The runner's status when it could not fence a run and ran nothing of it.
constexpr int UnfencedExit = 3;
// What a scratch place must take for a run to be made there: the most that one file of a run holds.
constexpr qint64 ProbeBytes = 1 << 20;
// The variables of the environment that a runner of one program is given: its temporary place, the switches of
// the tests, the sanitizers' options.
const char* const Kept[] = {"TMPDIR",       "EXAM_RUNNER_TEST_FAIL", "EXAM_RUNNER_TEST_DEFENCES_OFF",
                            "ASAN_OPTIONS", "LSAN_OPTIONS",          "UBSAN_OPTIONS"};

runner::Files filesOf(const QJsonValue& value)
{
    runner::Files files;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it)
        files << qMakePair(it.key(), it.value().toString().toUtf8());
    return files;
}

QString base64(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

// Whether a folder takes a run: its file system has ProbeBytes free for this user (a full one makes the folder but
// not the files). Asked of the file system, not by writing, which on a disk costs every start a block's allocation,
// its discard and its inode.
bool holdsARun(const QString& folder)
{
    struct statvfs space {};
    return ::statvfs(QFile::encodeName(folder).constData(), &space) == 0 &&
           qint64(space.f_bavail) * qint64(space.f_frsize) >= ProbeBytes;
}

runner::Program programOf(const QJsonValue& entry)
{
    runner::Program program;
    program.source = entry[QStringLiteral("source")].toString().toUtf8();
    program.files = filesOf(entry[QStringLiteral("files")]);
    program.stopAtFailure = entry[QStringLiteral("stop_at_failure")].toBool();
    for (const QJsonValue& runEntry : entry[QStringLiteral("runs")].toArray()) {
        runner::Run run;
        run.input = runEntry[QStringLiteral("input")].toString().toUtf8();
        for (const QJsonValue& argument : runEntry[QStringLiteral("arguments")].toArray())
            run.arguments << argument.toString();
        run.files = filesOf(runEntry[QStringLiteral("files")]);
        run.outputFile = runEntry[QStringLiteral("output_file")].toString();
        run.processorUs = qint64(runEntry[QStringLiteral("processor_us")].toDouble());
        program.runs << run;
    }
    return program;
}

QJsonObject recordOf(const runner::ProgramResult& result, bool* unsandboxed)
{
    QJsonArray runs;
    for (const runner::RunResult& run : result.runs) {
        QJsonObject report{{QStringLiteral("pattern"), run.pattern},
                           {QStringLiteral("end"), run.end},
                           {QStringLiteral("exit_code"), run.exitCode},
                           {QStringLiteral("output"), base64(run.output)},
                           {QStringLiteral("messages"), QString::fromUtf8(run.messages)},
                           {QStringLiteral("processor_us"), double(run.processorUs)},
                           {QStringLiteral("input_read"), double(run.inputRead)},
                           {QStringLiteral("input_ends"), run.inputEnds}};
        QJsonObject files;
        for (const auto& [name, digest] : run.files)
            files.insert(name, QString::fromLatin1(digest));
        report.insert(QStringLiteral("files"), files);
        if (run.hasFile)
            report.insert(QStringLiteral("file"), base64(run.file));
        if (run.truncated)
            report.insert(QStringLiteral("truncated"), true);
        *unsandboxed = *unsandboxed || run.end == QStringLiteral("unsandboxed");
        runs << report;
    }
    return QJsonObject{{QStringLiteral("compiled"), result.compiled},
                       {QStringLiteral("errors"), runner::textsOf(result.errors)},
                       {QStringLiteral("warnings"), runner::textsOf(result.warnings)},
                       {QStringLiteral("runs"), runs}};
}

// The program of a request of several, run by a runner of its own, started afresh (exec) so that it holds nothing
// of the other programs, their sources or what they did: its record, and whether it could not fence a run.
QJsonObject runAlone(const QJsonValue& entry, const QJsonArray& patterns, const QString& scratch,
                     const std::vector<QByteArray>& environment, bool* unsandboxed)
{
    const QByteArray request = QJsonDocument(QJsonObject{{QStringLiteral("programs"), QJsonArray{entry}},
                                                         {QStringLiteral("patterns"), patterns},
                                                         {QStringLiteral("scratch"), scratch}})
                                   .toJson(QJsonDocument::Compact);
    const QJsonObject failed{{QStringLiteral("compiled"), false},
                             {QStringLiteral("errors"), QJsonArray{QStringLiteral("the program's runner failed")}},
                             {QStringLiteral("warnings"), QJsonArray()},
                             {QStringLiteral("runs"), QJsonArray()}};
    QFile requestFile(QDir(scratch).filePath(QStringLiteral("request")));
    QFile replyFile(QDir(scratch).filePath(QStringLiteral("reply")));
    if (!QDir().mkpath(scratch) || !requestFile.open(QIODevice::WriteOnly) ||
        requestFile.write(request) != request.size() || !requestFile.flush() || !replyFile.open(QIODevice::WriteOnly))
        return failed;
    std::vector<char*> envp;
    for (const QByteArray& variable : environment)
        envp.push_back(const_cast<char*>(variable.constData()));
    envp.push_back(nullptr);
    static char name[] = "exam_blank_runner";
    char* argv[] = {name, nullptr};
    const int in = open(QFile::encodeName(requestFile.fileName()).constData(), O_RDONLY | O_CLOEXEC);
    const int out = replyFile.handle();
    const pid_t runner = getpid();
    fflush(stdout);
    const pid_t child = in < 0 ? -1 : fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != runner || dup2(in, 0) < 0 || dup2(out, 1) < 0)
            _exit(127);
        execve("/proc/self/exe", argv, envp.data());
        _exit(127);
    }
    if (in >= 0)
        close(in);
    int status = 0;
    const bool ended = child > 0 && runner::watchChild(child, &status);
    replyFile.close();
    if (!ended || !replyFile.open(QIODevice::ReadOnly))
        return failed;
    const QJsonObject reply = QJsonDocument::fromJson(replyFile.readAll()).object();
    *unsandboxed = *unsandboxed || reply[QStringLiteral("unsandboxed")].toBool();
    const QJsonArray programs = reply[QStringLiteral("programs")].toArray();
    return programs.size() == 1 ? programs[0].toObject() : failed;
}

}  // namespace

int main()
{
    // Nothing of the program that started it reaches the programs it runs.
    for (int fd = 3; fd < 1024; ++fd)
        close(fd);
    defences::read();
    sandbox::prepare();
    // What the runner needs of its environment is read now; the rest is wiped from its memory, so that no program
    // finds it there.
    const QString temporary = QDir::tempPath();
    std::vector<QByteArray> environment;
    for (const char* name : Kept) {
        if (const char* value = getenv(name))
            environment.push_back(QByteArray(name) + '=' + value);
    }
    if (!defences::off("environment")) {
        for (char** variable = environ; variable && *variable; ++variable)
            memset(*variable, 0, strlen(*variable));
        clearenv();
    }

    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return 2;
    QJsonParseError error{};
    const QJsonDocument request = QJsonDocument::fromJson(in.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !request.isObject()) {
        fprintf(stderr, "the request is no JSON object: %s\n", qPrintable(error.errorString()));
        return 2;
    }
    QList<int> patterns;
    QJsonArray patternArray;
    for (const QJsonValue& pattern : request[QStringLiteral("patterns")].toArray())
        patterns << (pattern.toInt() & 0xff);
    if (patterns.isEmpty())
        patterns = {0xa5, 0x5a};
    for (const int pattern : std::as_const(patterns))
        patternArray << pattern;
    // The scratch folder: beneath the one the request names (whose owner removes it, even when the runner is
    // killed), else, or where that one cannot take a run, in the first place that takes one of TMPDIR, /tmp,
    // /var/tmp, /dev/shm and the working folder.
    QStringList places;
    const QString given = request[QStringLiteral("scratch")].toString();
    if (!given.isEmpty())
        places << given;
    places << temporary << QStringLiteral("/tmp") << QStringLiteral("/var/tmp") << QStringLiteral("/dev/shm")
           << QDir::currentPath();
    std::unique_ptr<QTemporaryDir> scratch;
    for (const QString& place : std::as_const(places)) {
        scratch = std::make_unique<QTemporaryDir>(QDir(place).filePath(QStringLiteral("exam-runner-XXXXXX")));
        if (scratch->isValid() && holdsARun(scratch->path()))
            break;
        scratch.reset();
    }
    if (!scratch) {
        fprintf(stderr, "no place takes a scratch folder\n");
        return 2;
    }

    // Where a run cannot be fenced, nothing runs: the reply says so, and the runner ends as one that could not
    // answer (UnfencedExit).
    if (!sandbox::available(QFile::encodeName(scratch->path()).constData())) {
        const QByteArray reply = QJsonDocument(QJsonObject{{QStringLiteral("programs"), QJsonArray()},
                                                           {QStringLiteral("unsandboxed"), true}})
                                     .toJson(QJsonDocument::Compact);
        fwrite(reply.constData(), 1, size_t(reply.size()), stdout);
        fflush(stdout);
        return UnfencedExit;
    }

    // One program runs here; each of several in a runner of its own.
    QJsonArray reports;
    bool unsandboxed = false;
    const QJsonArray entries = request[QStringLiteral("programs")].toArray();
    for (int number = 0; number < entries.size(); ++number) {
        const QString folder = scratch->filePath(QString::number(number));
        if (entries.size() == 1)
            reports << recordOf(runner::compileAndRun(programOf(entries[number]), patterns, folder), &unsandboxed);
        else
            reports << runAlone(entries[number], patternArray, folder, environment, &unsandboxed);
    }
    QJsonObject top{{QStringLiteral("programs"), reports}};
    if (unsandboxed)
        top.insert(QStringLiteral("unsandboxed"), true);
    const QByteArray reply = QJsonDocument(top).toJson(QJsonDocument::Compact);
    fwrite(reply.constData(), 1, size_t(reply.size()), stdout);
    if (fflush(stdout) != 0)
        return 1;
    return unsandboxed ? UnfencedExit : 0;
}
