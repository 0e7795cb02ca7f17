#include "platform/ProgramRunner.h"

#include "content/PaperSet.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <memory>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace platform {

namespace {

// The runner's name, and the one the build tree made (the build gives its path).
const QString RunnerName = QStringLiteral("exam_blank_runner");
#ifdef EXAM_BLANK_RUNNER_PATH
const char* const BuiltRunner = EXAM_BLANK_RUNNER_PATH;
#else
const char* const BuiltRunner = "";
#endif

// The patterns that fill fresh memory in the two runs of each data set.
const QList<int> Patterns{0xa5, 0x5a};
// A form's run may take this many times the processor time that the key's run of the same case took, and at
// least the floor: far more than a right form needs, far less than the runner's own limit, so that forms without
// end are stopped early on a machine of any load.
constexpr qint64 ProcessorMultiple = 20;
constexpr qint64 ProcessorFloorUs = 100000;
// A form's program that passes that limit runs once more within this one before it is called too slow: five times
// the first at least and far above what any right form takes, so that a form near the first limit, whose processor
// time differs a little from run to run and with the machine's load, gets the same verdict at every judging.
constexpr qint64 SlowMultiple = 100;
constexpr qint64 SlowFloorUs = 500000;
// What a scratch place must take to be used: the most that one file of a run holds.
constexpr qint64 ProbeBytes = 1 << 20;
// What the runner says when it could not fence a run: a run's end, or a flag of the whole reply.
const QString Unfenced = QStringLiteral("unsandboxed");
// A run's end when it stalled: stopped or blocked, which tells nothing of the program.
const QString Stalled = QStringLiteral("stalled");
// Between the parts of a kept key.
const QChar KeySeparator(0x1F);

using blank_run::Ask;
using blank_run::Judgements;
using blank_run::Outcome;
using paper_program::Program;
using ProgramReport = ProgramRunner::ProgramReport;
using RunReport = ProgramRunner::RunReport;

QJsonObject filesObject(const paper_program::Files& files)
{
    QJsonObject object;
    for (const auto& [name, content] : files)
        object.insert(name, QString::fromUtf8(content));
    return object;
}

// A warning without the line it names: the same warning of the key stands on another line when a form has
// several lines.
QString withoutLine(QString warning)
{
    static const QRegularExpression line(QStringLiteral("^\\d+: "));
    return warning.remove(line);
}

// The key for a judgement: the question's text and keys, the blank and the form.
QString judgementKey(const PaperSet& set, int item, const QString& form)
{
    const int k = set.questionOf(item - PaperSet::ChoiceCount);
    QStringList parts{set.name, set.blankQuestionText(k), QString::number(item), form};
    for (const int j : set.blanksOf(k))
        parts << set.answerKey(PaperSet::ChoiceCount + j);
    return parts.join(KeySeparator);
}

// The request for the programs; each run of the programs after the first `runAll` may take `processorUs` (0: the
// runner's own limit).
QByteArray requestOf(const QList<Program>& programs, int runAll, const QString& scratch, qint64 processorUs = 0)
{
    QJsonArray entries;
    for (int i = 0; i < programs.size(); ++i) {
        const Program& program = programs[i];
        QJsonArray arguments;
        for (const QString& argument : program.arguments)
            arguments << argument;
        const bool limited = processorUs > 0 && i >= runAll;
        QJsonObject run{{QStringLiteral("input"), QString::fromUtf8(program.input)},
                        {QStringLiteral("arguments"), arguments},
                        {QStringLiteral("output_file"), program.outputFile}};
        if (limited)
            run.insert(QStringLiteral("processor_us"), double(processorUs));
        QJsonArray runs{run};
        // The drawn cases that change only what the program reads: further runs of the one compiled program.
        for (const paper_program::Run& more : program.moreRuns) {
            QJsonArray moreArguments;
            for (const QString& argument : more.arguments)
                moreArguments << argument;
            QJsonObject moreRun{{QStringLiteral("input"), QString::fromUtf8(more.input)},
                                {QStringLiteral("arguments"), moreArguments},
                                {QStringLiteral("files"), filesObject(more.files)},
                                {QStringLiteral("output_file"), program.outputFile}};
            if (limited)
                moreRun.insert(QStringLiteral("processor_us"), double(processorUs));
            runs << moreRun;
        }
        entries << QJsonObject{{QStringLiteral("source"), program.source},
                               {QStringLiteral("files"), filesObject(program.files)},
                               {QStringLiteral("runs"), runs},
                               {QStringLiteral("stop_at_failure"), i >= runAll}};
    }
    QJsonArray patterns;
    for (const int pattern : Patterns)
        patterns << pattern;
    QJsonObject request{{QStringLiteral("programs"), entries}, {QStringLiteral("patterns"), patterns}};
    if (!scratch.isEmpty())
        request.insert(QStringLiteral("scratch"), scratch);
    return QJsonDocument(request).toJson(QJsonDocument::Compact);
}

// The reports of a reply, one for each of `count` programs; nothing when the reply is none, or says that the
// runner could not fence a run or that a run stalled: then nothing can be told of the programs.
std::optional<QList<ProgramReport>> reportsOf(const QByteArray& replyText, qsizetype count)
{
    QJsonParseError error{};
    const QJsonDocument reply = QJsonDocument::fromJson(replyText, &error);
    if (error.error != QJsonParseError::NoError || reply[Unfenced].toBool())
        return std::nullopt;
    QList<ProgramReport> reports;
    for (const QJsonValue& entry : reply[QStringLiteral("programs")].toArray()) {
        ProgramReport report;
        report.compiled = entry[QStringLiteral("compiled")].toBool();
        for (const QJsonValue& warning : entry[QStringLiteral("warnings")].toArray())
            report.warnings << warning.toString();
        for (const QJsonValue& runEntry : entry[QStringLiteral("runs")].toArray()) {
            RunReport run;
            run.end = runEntry[QStringLiteral("end")].toString();
            if (run.end == Unfenced || run.end == Stalled)
                return std::nullopt;
            run.exitCode = runEntry[QStringLiteral("exit_code")].toInt();
            run.output = QByteArray::fromBase64(runEntry[QStringLiteral("output")].toString().toLatin1());
            run.messages = runEntry[QStringLiteral("messages")].toString().toUtf8();
            run.hasFile = runEntry.toObject().contains(QStringLiteral("file"));
            run.file = QByteArray::fromBase64(runEntry[QStringLiteral("file")].toString().toLatin1());
            run.truncated = runEntry[QStringLiteral("truncated")].toBool();
            run.processorUs = qint64(runEntry[QStringLiteral("processor_us")].toDouble());
            run.inputRead = qint64(runEntry[QStringLiteral("input_read")].toDouble());
            run.inputEnds = runEntry[QStringLiteral("input_ends")].toInt();
            const QJsonObject files = runEntry[QStringLiteral("files")].toObject();
            for (auto file = files.begin(); file != files.end(); ++file)
                run.files.insert(file.key(), file.value().toString());
            report.runs << run;
        }
        reports << report;
    }
    if (reports.size() != count)
        return std::nullopt;
    return reports;
}

// Whether two runs did the same, as a console, the output file and the folder show it and as a learner typing the
// input meets it: the same input read and the same waits at its end (their processor time aside).
bool sameRun(const RunReport& run, const RunReport& other)
{
    return run.end == other.end && run.exitCode == other.exitCode && run.output == other.output &&
           run.messages == other.messages && run.hasFile == other.hasFile && run.file == other.file && !run.truncated &&
           !other.truncated && run.inputRead == other.inputRead && run.inputEnds == other.inputEnds &&
           run.files == other.files;
}

// Whether the key's program ran cleanly: it compiled and ended by its exit in each of its `runs` runs, doing the
// same in both patterns. Otherwise nothing can be told by comparing with it.
bool ranCleanly(const ProgramReport& report, qsizetype runs)
{
    if (!report.compiled || report.runs.size() != Patterns.size() * runs)
        return false;
    for (qsizetype i = 0; i < report.runs.size(); ++i) {
        const RunReport& run = report.runs[i];
        if (run.end != QStringLiteral("exit") || !sameRun(run, report.runs[i - i % Patterns.size()]))
            return false;
    }
    return true;
}

bool sameAsKey(const ProgramReport& form, const ProgramReport& key)
{
    if (!form.compiled || form.runs.size() != key.runs.size())
        return false;
    QStringList keyWarnings;
    for (const QString& warning : key.warnings)
        keyWarnings << withoutLine(warning);
    for (const QString& warning : form.warnings) {
        if (!keyWarnings.contains(withoutLine(warning)))
            return false;
    }
    for (int i = 0; i < form.runs.size(); ++i) {
        if (!sameRun(form.runs[i], key.runs[i]))
            return false;
    }
    return true;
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

// The first of the temporary places that takes a run, TMPDIR's first: none when no place does.
std::shared_ptr<QTemporaryDir> scratchFolder()
{
    for (const QString& place :
         {QDir::tempPath(), QStringLiteral("/tmp"), QStringLiteral("/var/tmp"), QStringLiteral("/dev/shm")}) {
        auto folder = std::make_shared<QTemporaryDir>(QDir(place).filePath(QStringLiteral("exam-blank-XXXXXX")));
        if (folder->isValid() && holdsARun(folder->path()))
            return folder;
    }
    return nullptr;
}

// The parent of the runners' processes that stopped starts let go before their end: each goes at its end, and any
// still there at the keeper's end is waited for then (killed, it ends at once).
class Endings final : public QObject {
public:
    ~Endings() override
    {
        for (const QPointer<QProcess>& process : std::as_const(m_left)) {
            if (process)
                process->waitForFinished(-1);
        }
    }

    void keep(QProcess* process)
    {
        m_left.removeIf([](const QPointer<QProcess>& gone) { return gone.isNull(); });
        m_left << process;
    }

private:
    QList<QPointer<QProcess>> m_left;
};

// Watches the starts under way, all at once: a start whose processes (the runner and every process it started) use
// no processor time for a while, and none of which waits for a processor, is stalled: stopped or blocked, which no
// program does of itself. A start on a busy machine waits for a processor, and is never stalled so.
class StillWatch final : public QObject {
public:
    using Stalled = std::function<void()>;

    explicit StillWatch(int stillMilliseconds) : m_stillMs(stillMilliseconds)
    {
        m_clock.start();
        m_timer.setInterval(std::clamp(stillMilliseconds / 10, 10, 1000));
        connect(&m_timer, &QTimer::timeout, this, &StillWatch::look);
    }

    void watch(QObject* start, pid_t pid, Stalled stalled)
    {
        m_watched.insert(start, {pid, -1, m_clock.elapsed(), std::move(stalled)});
        if (!m_timer.isActive())
            m_timer.start();
    }

    void forget(QObject* start)
    {
        m_watched.remove(start);
        if (m_watched.isEmpty())
            m_timer.stop();
    }

private:
    struct Watched {
        pid_t pid = 0;
        qint64 ticks = -1;
        qint64 lastProgressMs = 0;
        Stalled stalled;
    };
    // Whether a process runs or waits for a processor (its state R), and its processor time with that of the children
    // it waited for, in clock ticks, as the kernel's table of processes gives them; false when it is gone.
    static bool readProcess(pid_t pid, bool* runnable, qint64* ticks)
    {
        char path[64];
        std::snprintf(path, sizeof path, "/proc/%d/stat", int(pid));
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        char text[1024];
        const ssize_t size = ::read(fd, text, sizeof text - 1);
        ::close(fd);
        if (size <= 0)
            return false;
        text[size] = 0;
        // The fields after the name in brackets, which may itself hold brackets: the state first, the times from
        // the twelfth on.
        const char* at = std::strrchr(text, ')');
        if (!at || at[1] != ' ')
            return false;
        *runnable = at[2] == 'R';
        at += 2;
        long long field[16] = {};
        for (int i = 0; i < 16 && at; ++i) {
            field[i] = std::strtoll(at, nullptr, 10);
            at = std::strchr(at, ' ');
            if (at)
                ++at;
        }
        *ticks = field[11] + field[12] + field[13] + field[14];
        return true;
    }

    // The children of a process, of each of its threads, as the kernel lists them.
    static void addChildren(pid_t pid, QList<pid_t>& family)
    {
        char path[64];
        std::snprintf(path, sizeof path, "/proc/%d/task", int(pid));
        DIR* tasks = ::opendir(path);
        if (!tasks)
            return;
        while (const dirent* task = ::readdir(tasks)) {
            if (task->d_name[0] == '.')
                continue;
            char list[320];
            std::snprintf(list, sizeof list, "/proc/%d/task/%s/children", int(pid), task->d_name);
            const int fd = ::open(list, O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                continue;
            char text[4096];
            const ssize_t size = ::read(fd, text, sizeof text - 1);
            ::close(fd);
            if (size <= 0)
                continue;
            text[size] = 0;
            for (char* at = text; *at;) {
                char* end = nullptr;
                const long child = std::strtol(at, &end, 10);
                if (end == at)
                    break;
                if (child > 0)
                    family << pid_t(child);
                at = end;
            }
        }
        ::closedir(tasks);
    }

    void look()
    {
        const qint64 now = m_clock.elapsed();
        QList<QObject*> stalled;
        QList<pid_t> family;
        for (auto w = m_watched.begin(); w != m_watched.end(); ++w) {
            qint64 ticks = 0;
            bool runnable = false;
            family = {w->pid};
            for (qsizetype i = 0; i < family.size(); ++i) {
                bool running = false;
                qint64 used = 0;
                if (!readProcess(family[i], &running, &used))
                    continue;
                ticks += used;
                runnable = runnable || running;
                addChildren(family[i], family);
            }
            if (runnable || ticks != w->ticks) {
                w->ticks = ticks;
                w->lastProgressMs = now;
            } else if (now - w->lastProgressMs > m_stillMs) {
                stalled << w.key();
            }
        }
        // Each is told in turn; one told may end others, which are then no longer watched.
        for (QObject* start : std::as_const(stalled)) {
            const auto w = m_watched.find(start);
            if (w == m_watched.end())
                continue;
            const Stalled told = std::move(w->stalled);
            forget(start);
            told();
        }
    }

    const int m_stillMs;
    QElapsedTimer m_clock;
    QTimer m_timer;
    QHash<QObject*, Watched> m_watched;
};

// One start of the runner, without waiting: the request written, the reply read up to ReplyLimit. The runner and
// whatever it starts are a process group of their own, killed as a group at every end, and its scratch folder, made
// here and named in the request, is removed at every end too. A start that stalls fails. A start that is stopped lets
// go at once: the killed process and its folder go when the kernel has ended it, never holding the caller.
class RunnerStart final : public QObject {
public:
    enum class End { Replied, OverLimit, Failed };
    // Called once, from the event loop, unless the start is stopped first.
    using Ended = std::function<void(End, const QByteArray& reply)>;
    // The request for a scratch folder.
    using Request = std::function<QByteArray(const QString& scratch)>;

    // `keeper` holds the runner's process until its end, past a stop; `still` watches it while it runs.
    RunnerStart(const QString& path, const Request& request, QObject* keeper, QObject* still, QObject* parent)
        : QObject(parent), m_keeper(static_cast<Endings*>(keeper)), m_still(static_cast<StillWatch*>(still)),
          m_scratch(scratchFolder()), m_process(new QProcess(keeper))
    {
        m_process->setProgram(path);
        m_process->setStandardErrorFile(QProcess::nullDevice());
        // The runner sees nothing of this program's environment: its temporary files go into the scratch folder.
        QProcessEnvironment environment;
        if (m_scratch)
            environment.insert(QStringLiteral("TMPDIR"), m_scratch->path());
        for (const QString& name :
             {QStringLiteral("ASAN_OPTIONS"), QStringLiteral("LSAN_OPTIONS"), QStringLiteral("UBSAN_OPTIONS")}) {
            if (qEnvironmentVariableIsSet(qPrintable(name)))
                environment.insert(name, qEnvironmentVariable(qPrintable(name)));
        }
        m_process->setProcessEnvironment(environment);
        m_process->setChildProcessModifier([] {
            ::setpgid(0, 0);
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        });
        connect(m_process, &QProcess::readyReadStandardOutput, this, &RunnerStart::read);
        connect(m_process, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
            read();
            end(m_over ? End::OverLimit : status == QProcess::NormalExit && code == 0 ? End::Replied : End::Failed);
        });
        connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                end(End::Failed);
        });
        // Started from the event loop, so that even a runner that cannot start answers after the caller has kept
        // the start. Without a scratch folder that this program removes, nothing is run.
        QTimer::singleShot(0, this, [this, text = m_scratch ? request(m_scratch->path()) : QByteArray()] {
            if (!m_process)
                return;
            if (!m_scratch) {
                end(End::Failed);
                return;
            }
            m_process->start(QIODevice::ReadWrite);
            // A start that fails at once has ended already, its process let go.
            if (!m_process)
                return;
            m_group = m_process->processId();
            if (m_group <= 0)
                return;
            m_still->watch(this, pid_t(m_group), [this] { end(End::Failed); });
            m_process->write(text);
            m_process->closeWriteChannel();
        });
    }
    ~RunnerStart() override { stop(); }

    void whenEnded(Ended ended) { m_ended = std::move(ended); }

    // Ends the start without an answer, and without waiting for the runner's end.
    void stop()
    {
        m_ended = nullptr;
        m_still->forget(this);
        if (!m_process)
            return;
        QProcess* process = std::exchange(m_process, nullptr);
        disconnect(process, nullptr, this, nullptr);
        killGroup();
        // Nothing more of its reply is read, and what was is let go (a process that never started has none).
        if (process->isOpen()) {
            process->closeReadChannel(QProcess::StandardOutput);
            process->readAllStandardOutput();
        }
        // Never deleted at once: the start may end from one of the process's own signals. The folder goes once
        // nothing writes in it any more.
        if (process->state() == QProcess::NotRunning) {
            process->deleteLater();
            if (m_scratch)
                m_scratch->remove();
        } else {
            QObject::connect(process, &QProcess::finished, process, [process, scratch = m_scratch] {
                if (scratch)
                    scratch->remove();
                process->deleteLater();
            });
            process->kill();
            m_keeper->keep(process);
        }
    }

private:
    void killGroup()
    {
        // The group outlives its leader while anything of it runs, and its number is not given to another
        // process before it is empty.
        if (m_group > 0)
            ::kill(pid_t(-m_group), SIGKILL);
    }

    void read()
    {
        const QByteArray chunk = m_process->readAllStandardOutput();
        if (m_over)
            return;
        if (m_reply.size() + chunk.size() > ProgramRunner::ReplyLimit) {
            m_over = true;
            m_reply.clear();
            killGroup();
            m_process->kill();
            return;
        }
        m_reply += chunk;
    }

    void end(End how)
    {
        Ended ended = std::move(m_ended);
        stop();
        if (ended)
            ended(how, m_reply);
    }

    Endings* m_keeper;
    StillWatch* m_still;
    std::shared_ptr<QTemporaryDir> m_scratch;
    Ended m_ended;
    qint64 m_group = 0;
    QByteArray m_reply;
    bool m_over = false;
    // The keeper's, so that one let go before its end goes with the keeper at the latest.
    QProcess* m_process;
};

}  // namespace

// The judging of the forms of one hand-in. Each program of the key of a blank (an oracle) runs in two starts of the
// runner of its own and is kept once both ran cleanly and alike; each program of a form runs in a start of its own
// once the oracle's runs of it are known, within a multiple of their processor time. As many starts at once as
// the machine has cores, oracles first; each form within its budget, all within the hand-in's.
class ProgramRunner::Judging final : public QObject {
public:
    Judging(ProgramRunner& runner, const PaperSet& set, std::function<void(const Judgements&)> done,
            blank_run::Progress progress, QObject* parent)
        : QObject(parent), m_runner(runner), m_set(set), m_done(std::move(done)), m_progress(std::move(progress)),
          m_cores(std::max(1, QThread::idealThreadCount()))
    {
    }

    // The asker's end, which ends the judging.
    QMetaObject::Connection contextGone;

    void begin(const QList<Ask>& asks)
    {
        QList<Ask> toMake;
        QStringList keys;
        for (const Ask& ask : asks) {
            if (m_result.contains(ask) || toMake.contains(ask))
                continue;
            // The right form that the form's program is compared with: the key, or a further one of the bank.
            const QString key = judgementKey(m_set, ask.item, ask.form) + KeySeparator + oracleForm(ask);
            if (const auto judged = m_runner.m_judged.constFind(key); judged != m_runner.m_judged.cend()) {
                m_result.insert(ask, *judged);
                continue;
            }
            if (m_runner.m_path.isEmpty()) {
                m_result.insert(ask, Outcome::NotRun);
                continue;
            }
            toMake << ask;
            keys << key;
        }
        if (toMake.isEmpty()) {
            finishIfDone();
            return;
        }
        m_waiting = true;
        // The programs of the forms and of the right forms they are compared with, made off the asker's thread from
        // a copy of the set, which the work holds.
        auto set = std::make_shared<const PaperSet>(m_set);
        m_runner.m_work->run(
            this,
            [set, toMake] {
                QList<Made> made;
                for (const Ask& ask : toMake) {
                    Made one;
                    one.programs = paper_program::programsOf(*set, ask.item, ask.form);
                    if (!one.programs.isEmpty()) {
                        one.oracleForm = ask.against.isEmpty() ? paper_program::keyForm(*set, ask.item) : ask.against;
                        one.oraclePrograms = paper_program::programsOf(*set, ask.item, one.oracleForm);
                    }
                    made << one;
                }
                return made;
            },
            [this, toMake, keys](QList<Made> made) { madeAll(toMake, keys, made); });
    }

private:
    // What the thread of work made for one form.
    struct Made {
        QList<Program> programs;
        QString oracleForm;
        QList<Program> oraclePrograms;
    };

    void madeAll(const QList<Ask>& asks, const QStringList& keys, const QList<Made>& made)
    {
        m_waiting = false;
        for (qsizetype i = 0; i < asks.size(); ++i) {
            Form form;
            form.ask = asks[i];
            form.key = keys[i];
            form.programs = made[i].programs;
            if (!form.programs.isEmpty())
                addOracles(form, made[i].oracleForm, made[i].oraclePrograms);
            if (form.oracles.isEmpty()) {
                m_result.insert(form.ask, Outcome::NotRun);
                continue;
            }
            form.alive.fill(true, form.oracles.size());
            form.matched.fill(0, form.oracles.size());
            form.started.fill(false, form.programs.size());
            form.slow.fill(false, form.programs.size());
            m_forms.push_back(std::move(form));
        }
        tellProgress();
        for (int f = 0; f < int(m_forms.size()); ++f)
            settle(f);
        launch();
        finishIfDone();
    }

    void tellProgress()
    {
        if (m_progress)
            m_progress(m_result);
    }

    // One program of the key of a blank, shared by the forms of the blank in this judging.
    struct OracleProgram {
        QString id;  // the key's judgement key and the program's place, as the runner keeps its runs
        Program program;
        bool resolved = false;
        bool clean = false;
        ProgramReport report;
        int launched = 0;
        QList<ProgramReport> replies;
        QList<RunnerStart*> starts;
    };
    struct Form {
        Ask ask;
        QString key;
        QList<Program> programs;
        // The place of the key's oracle program for each of the form's programs (one list, or none).
        QList<QList<int>> oracles;
        // 0 where the form is the key itself, judged as the key's programs ran; -1 otherwise.
        int ownOracle = -1;
        // Per oracle: whether the form's runs so far match its runs, and how many of its programs did.
        QList<bool> alive;
        QList<int> matched;
        QList<bool> started;
        // Whether the program runs, or is to run, within the second limit (SlowMultiple), and whether one of the
        // form's programs runs so: one at a time, as one that passes it decides the form.
        QList<bool> slow;
        bool slowRunning = false;
        bool decided = false;
        QList<RunnerStart*> starts;
    };

    QString oracleForm(const Ask& ask) const
    {
        return ask.against.isEmpty() ? paper_program::keyForm(m_set, ask.item) : ask.against;
    }

    // The programs of the right form compared with (the key's, or the one the ask names), the form's oracles: none
    // when they do not fit the form's.
    void addOracles(Form& form, const QString& keyForm, const QList<Program>& programs)
    {
        const int item = form.ask.item;
        if (programs.size() != form.programs.size())
            return;
        QList<int> places;
        const QString keyKey = judgementKey(m_set, item, keyForm);
        for (int p = 0; p < programs.size(); ++p)
            places << oracleProgram(keyKey + KeySeparator + QString::number(p), programs[p]);
        if (form.ask.form == keyForm)
            form.ownOracle = 0;
        form.oracles << places;
    }

    int oracleProgram(const QString& id, const Program& program)
    {
        if (const auto known = m_oracleIds.constFind(id); known != m_oracleIds.cend())
            return *known;
        OracleProgram oracle;
        oracle.id = id;
        oracle.program = program;
        if (const auto kept = m_runner.m_oracles.constFind(id); kept != m_runner.m_oracles.cend()) {
            oracle.resolved = true;
            oracle.clean = true;
            oracle.report = *kept;
        }
        m_oraclePrograms.push_back(std::move(oracle));
        m_oracleIds.insert(id, int(m_oraclePrograms.size()) - 1);
        return int(m_oraclePrograms.size()) - 1;
    }

    // Whether an undecided form still compares with the oracle program.
    bool needed(int o) const
    {
        for (const Form& form : m_forms) {
            if (form.decided)
                continue;
            for (int r = 0; r < form.oracles.size(); ++r) {
                if (form.alive[r] && form.oracles[r].contains(o))
                    return true;
            }
        }
        return false;
    }

    // Whether every oracle program that the form's program `p` is compared with has run.
    bool ready(const Form& form, int p) const
    {
        for (int r = 0; r < form.oracles.size(); ++r) {
            if (form.alive[r] && !m_oraclePrograms[size_t(form.oracles[r][p])].resolved)
                return false;
        }
        return true;
    }

    // The processor time that each run of the form's program `p` may take, within the first limit or the second.
    qint64 processorFor(const Form& form, int p) const
    {
        qint64 most = 0;
        for (int r = 0; r < form.oracles.size(); ++r) {
            if (!form.alive[r])
                continue;
            for (const RunReport& run : m_oraclePrograms[size_t(form.oracles[r][p])].report.runs)
                most = std::max(most, run.processorUs);
        }
        return form.slow[p] ? std::max(SlowFloorUs, SlowMultiple * most)
                            : std::max(ProcessorFloorUs, ProcessorMultiple * most);
    }

    void launch()
    {
        while (m_running < m_cores) {
            if (!launchOracle() && !launchForm())
                break;
        }
    }

    bool launchOracle()
    {
        for (int o = 0; o < int(m_oraclePrograms.size()); ++o) {
            OracleProgram& oracle = m_oraclePrograms[size_t(o)];
            if (oracle.resolved || oracle.launched >= 2 || !needed(o))
                continue;
            ++oracle.launched;
            ++m_running;
            auto* start = new RunnerStart(
                m_runner.m_path,
                [program = oracle.program](const QString& scratch) { return requestOf({program}, 1, scratch); },
                m_runner.m_endings.get(), m_runner.m_still.get(), this);
            start->whenEnded(
                [this, start, o](RunnerStart::End end, const QByteArray& reply) { oracleEnded(start, o, end, reply); });
            oracle.starts << start;
            return true;
        }
        return false;
    }

    bool launchForm()
    {
        for (int f = 0; f < int(m_forms.size()); ++f) {
            Form& form = m_forms[size_t(f)];
            if (form.decided || form.ownOracle >= 0)
                continue;
            for (int p = 0; p < form.programs.size(); ++p) {
                if (form.started[p] || !ready(form, p) || (form.slow[p] && form.slowRunning))
                    continue;
                form.started[p] = true;
                form.slowRunning = form.slowRunning || form.slow[p];
                ++m_running;
                const qint64 limit = processorFor(form, p);
                auto* start = new RunnerStart(
                    m_runner.m_path,
                    [program = form.programs[p], limit](const QString& scratch) {
                        return requestOf({program}, 0, scratch, limit);
                    },
                    m_runner.m_endings.get(), m_runner.m_still.get(), this);
                start->whenEnded([this, start, f, p, limit](RunnerStart::End end, const QByteArray& reply) {
                    formEnded(start, f, p, limit, end, reply);
                });
                form.starts << start;
                return true;
            }
        }
        return false;
    }

    void oracleEnded(RunnerStart* start, int o, RunnerStart::End end, const QByteArray& reply)
    {
        OracleProgram& oracle = m_oraclePrograms[size_t(o)];
        --m_running;
        oracle.starts.removeOne(start);
        start->deleteLater();
        const std::optional<QList<ProgramReport>> reports =
            end == RunnerStart::End::Replied ? reportsOf(reply, 1) : std::nullopt;
        if (!reports || !ranCleanly(reports->first(), 1 + oracle.program.moreRuns.size())) {
            resolve(o, false);
        } else {
            oracle.replies << reports->first();
            // Kept only when two starts of the runner, each with its own layout of memory, ran it alike.
            if (oracle.replies.size() == 2)
                resolve(o, sameAsKey(oracle.replies[0], oracle.replies[1]) &&
                               sameAsKey(oracle.replies[1], oracle.replies[0]));
        }
        launch();
        finishIfDone();
    }

    void resolve(int o, bool clean)
    {
        OracleProgram& oracle = m_oraclePrograms[size_t(o)];
        if (oracle.resolved)
            return;
        oracle.resolved = true;
        oracle.clean = clean;
        if (clean) {
            oracle.report = oracle.replies.first();
            for (int r = 0; r < oracle.report.runs.size(); ++r)
                oracle.report.runs[r].processorUs =
                    std::max(oracle.replies[0].runs[r].processorUs, oracle.replies[1].runs[r].processorUs);
            m_runner.m_oracles.insert(oracle.id, oracle.report);
        }
        for (RunnerStart* other : std::as_const(oracle.starts)) {
            other->stop();
            other->deleteLater();
            --m_running;
        }
        oracle.starts.clear();
        for (int f = 0; f < int(m_forms.size()); ++f)
            settle(f);
    }

    // What the key's programs that have run tell of a form: where one did not run cleanly the form is not run; the
    // key itself is judged as they ran.
    void settle(int f)
    {
        Form& form = m_forms[size_t(f)];
        if (form.decided)
            return;
        for (int r = 0; r < form.oracles.size(); ++r) {
            for (const int o : std::as_const(form.oracles[r])) {
                const OracleProgram& oracle = m_oraclePrograms[size_t(o)];
                if (oracle.resolved && !oracle.clean) {
                    if (r == 0 || r == form.ownOracle) {
                        decide(f, Outcome::NotRun, false);
                        return;
                    }
                    form.alive[r] = false;
                }
            }
        }
        if (form.ownOracle >= 0) {
            const QList<int>& own = form.oracles[form.ownOracle];
            if (std::all_of(own.begin(), own.end(), [&](int o) { return m_oraclePrograms[size_t(o)].resolved; }))
                decide(f, Outcome::SameAsKey, true);
        }
    }

    void formEnded(RunnerStart* start, int f, int p, qint64 limit, RunnerStart::End end, const QByteArray& reply)
    {
        Form& form = m_forms[size_t(f)];
        --m_running;
        form.starts.removeOne(start);
        start->deleteLater();
        if (form.slow[p])
            form.slowRunning = false;
        if (end != RunnerStart::End::Replied) {
            // A reply past the limit is the form's doing: it printed or wrote that much.
            decide(f, end == RunnerStart::End::OverLimit ? Outcome::Differs : Outcome::NotRun,
                   end == RunnerStart::End::OverLimit);
            return;
        }
        const std::optional<QList<ProgramReport>> reports = reportsOf(reply, 1);
        if (!reports) {
            decide(f, Outcome::NotRun, false);
            return;
        }
        // A run that took all the processor time of the first limit: the program runs again within the second
        // before anything is told of it.
        const QList<RunReport>& runs = reports->first().runs;
        if (!form.slow[p] && std::any_of(runs.cbegin(), runs.cend(), [limit](const RunReport& run) {
                return run.end == QStringLiteral("limit") && run.processorUs >= limit;
            })) {
            form.slow[p] = true;
            form.started[p] = false;
            launch();
            finishIfDone();
            return;
        }
        // The form is the same as the key when it does what the key does on every program.
        bool anyAlive = false;
        for (int r = 0; r < form.oracles.size(); ++r) {
            if (!form.alive[r])
                continue;
            form.alive[r] = sameAsKey(reports->first(), m_oraclePrograms[size_t(form.oracles[r][p])].report);
            if (form.alive[r] && ++form.matched[r] == form.programs.size()) {
                decide(f, Outcome::SameAsKey, true);
                return;
            }
            anyAlive = anyAlive || form.alive[r];
        }
        if (!anyAlive) {
            decide(f, Outcome::Differs, true);
            return;
        }
        launch();
        finishIfDone();
    }

    // Decided, or given up: the form's other starts are killed. Only what its runs told is kept.
    void decide(int f, Outcome outcome, bool keep)
    {
        Form& form = m_forms[size_t(f)];
        if (form.decided)
            return;
        form.decided = true;
        m_result.insert(form.ask, outcome);
        if (keep)
            m_runner.m_judged.insert(form.key, outcome);
        tellProgress();
        for (RunnerStart* start : std::as_const(form.starts)) {
            start->stop();
            start->deleteLater();
            --m_running;
        }
        form.starts.clear();
        launch();
        finishIfDone();
    }

    void finishIfDone()
    {
        if (m_finished || m_waiting ||
            std::any_of(m_forms.cbegin(), m_forms.cend(), [](const Form& f) { return !f.decided; }))
            return;
        m_finished = true;
        // The answer may take the asker away: nothing of this judging is touched after it.
        disconnect(contextGone);
        auto done = std::move(m_done);
        const Judgements result = m_result;
        deleteLater();
        done(result);
    }

    ProgramRunner& m_runner;
    const PaperSet& m_set;
    std::function<void(const Judgements&)> m_done;
    blank_run::Progress m_progress;
    const int m_cores;
    std::vector<Form> m_forms;
    std::vector<OracleProgram> m_oraclePrograms;
    QHash<QString, int> m_oracleIds;
    int m_running = 0;
    Judgements m_result;
    // The programs are being made.
    bool m_waiting = false;
    bool m_finished = false;
};

ProgramRunner::ProgramRunner(QString runnerPath, int stillMilliseconds)
    : m_path(std::move(runnerPath)), m_endings(std::make_unique<Endings>()),
      m_still(std::make_unique<StillWatch>(stillMilliseconds)), m_judgings(std::make_unique<QObject>()),
      m_work(std::make_unique<OffThread>())
{
}

ProgramRunner::~ProgramRunner() = default;

QString ProgramRunner::installedPath()
{
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(RunnerName);
    if (QFileInfo(beside).isExecutable())
        return beside;
    const QString built = QString::fromUtf8(BuiltRunner);
    return !built.isEmpty() && QFileInfo(built).isExecutable() ? built : QString();
}

Outcome ProgramRunner::judge(const PaperSet& set, int item, const QString& form)
{
    return judgeAgainst(set, item, form, {});
}

Outcome ProgramRunner::judgeAgainst(const PaperSet& set, int item, const QString& form, const QString& against)
{
    QEventLoop loop;
    std::optional<Judgements> judged;
    const Ask ask{item, form, against};
    judgeAll(set, {ask}, &loop,
             [&](const Judgements& all) {
                 judged = all;
                 loop.quit();
             },
             {});
    if (!judged)
        loop.exec();
    return judged->value(ask, Outcome::NotRun);
}

void ProgramRunner::judgeAll(const PaperSet& set, const QList<Ask>& asks, QObject* context,
                             std::function<void(const Judgements&)> done, blank_run::Progress progress)
{
    auto* judging = new Judging(*this, set, std::move(done), std::move(progress), m_judgings.get());
    // A judging whose asker has gone ends at once, its runs killed.
    judging->contextGone = QObject::connect(context, &QObject::destroyed, judging, [judging] { delete judging; });
    judging->begin(asks);
}

std::optional<QList<ProgramReport>> ProgramRunner::run(const QList<Program>& programs, int runAll) const
{
    if (m_path.isEmpty())
        return std::nullopt;
    QEventLoop loop;
    std::optional<QList<ProgramReport>> reports;
    RunnerStart start(
        m_path, [&](const QString& scratch) { return requestOf(programs, runAll, scratch); }, m_endings.get(),
        m_still.get(), nullptr);
    start.whenEnded([&](RunnerStart::End end, const QByteArray& reply) {
        if (end == RunnerStart::End::Replied)
            reports = reportsOf(reply, programs.size());
        loop.quit();
    });
    loop.exec();
    return reports;
}

}  // namespace platform
