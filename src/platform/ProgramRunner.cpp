#include "platform/ProgramRunner.h"

#include "content/PaperSet.h"

#include <QCoreApplication>
#include <QDir>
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
// How long a judgement that is waited for, or one start of the runner, may take before the runner is killed: each
// run has its own limits within it.
constexpr int AnswerMilliseconds = 30000;
// A form's run may take this many times the processor time that the key's run of the same case took, and at
// least the floor: far more than a right form needs, far less than the runner's own limit, so that forms without
// end are stopped early on a machine of any load.
constexpr qint64 ProcessorMultiple = 20;
constexpr qint64 ProcessorFloorUs = 100000;
// What a scratch place must take to be used: the most that one file of a run holds.
constexpr qint64 ProbeBytes = 1 << 20;
// What the runner says when it could not fence a run: a run's end, or a flag of the whole reply.
const QString Unfenced = QStringLiteral("unsandboxed");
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
// runner could not fence a run: then nothing can be told of the programs.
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
            if (run.end == Unfenced)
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

// One start of the runner, without waiting: the request written, the reply read up to ReplyLimit. The runner and
// whatever it starts are a process group of their own, killed as a group at every end, and its scratch folder, made
// here and named in the request, is removed at every end too. A start that is stopped lets go at once: the killed
// process and its folder go when the kernel has ended it, never holding the caller.
class RunnerStart final : public QObject {
public:
    enum class End { Replied, OverLimit, Failed };
    // Called once, from the event loop, unless the start is stopped first.
    using Ended = std::function<void(End, const QByteArray& reply)>;
    // The request for a scratch folder.
    using Request = std::function<QByteArray(const QString& scratch)>;

    // `keeper` holds the runner's process until its end, past a stop.
    RunnerStart(const QString& path, const Request& request, QObject* keeper, QObject* parent)
        : QObject(parent), m_keeper(static_cast<Endings*>(keeper)), m_scratch(scratchFolder()),
          m_process(new QProcess(keeper))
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
            m_group = m_process->processId();
            if (m_group <= 0)
                return;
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
        if (!m_process)
            return;
        QProcess* process = std::exchange(m_process, nullptr);
        disconnect(process, nullptr, this, nullptr);
        killGroup();
        // Nothing more of its reply is read, and what was is let go. A start stopped before its turn came never
        // opened its process, which has nothing to let go.
        process->closeReadChannel(QProcess::StandardOutput);
        if (process->isOpen())
            process->readAllStandardOutput();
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
    Judging(ProgramRunner& runner, const PaperSet& set, Budget budget, std::function<void(const Judgements&)> done,
            QObject* parent)
        : QObject(parent), m_runner(runner), m_set(set), m_budget(budget), m_done(std::move(done)),
          m_cores(std::max(1, QThread::idealThreadCount()))
    {
    }

    // The asker's end, which ends the judging.
    QMetaObject::Connection contextGone;

    void begin(const QList<Ask>& asks)
    {
        for (const Ask& ask : asks) {
            if (m_result.contains(ask))
                continue;
            // The right form that the form's program is compared with: the key, or a further one of the bank.
            const QString key = judgementKey(m_set, ask.item, ask.form) + KeySeparator + oracleForm(ask);
            if (const auto judged = m_runner.m_judged.constFind(key); judged != m_runner.m_judged.cend()) {
                m_result.insert(ask, *judged);
                continue;
            }
            Form form;
            form.ask = ask;
            form.key = key;
            if (!m_runner.m_path.isEmpty())
                form.programs = paper_program::programsOf(m_set, ask.item, ask.form);
            if (!form.programs.isEmpty())
                addOracles(form);
            if (form.oracles.isEmpty()) {
                m_result.insert(ask, Outcome::NotRun);
                continue;
            }
            form.alive.fill(true, form.oracles.size());
            form.matched.fill(0, form.oracles.size());
            form.started.fill(false, form.programs.size());
            m_forms.push_back(std::move(form));
        }
        QTimer::singleShot(m_budget.handIn, this, [this] {
            for (int f = 0; f < int(m_forms.size()); ++f)
                decide(f, Outcome::NotRun, false);
        });
        for (int f = 0; f < int(m_forms.size()); ++f)
            settle(f);
        launch();
        finishIfDone();
    }

private:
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
        bool decided = false;
        bool timed = false;
        QList<RunnerStart*> starts;
    };

    QString oracleForm(const Ask& ask) const
    {
        return ask.against.isEmpty() ? paper_program::keyForm(m_set, ask.item) : ask.against;
    }

    // The programs of the right form compared with (the key's, or the one the ask names), the form's oracles: none
    // when they do not fit the form's.
    void addOracles(Form& form)
    {
        const int item = form.ask.item;
        const QString keyForm = oracleForm(form.ask);
        const QList<Program> programs = paper_program::programsOf(m_set, item, keyForm);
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

    // The processor time that each run of the form's program `p` may take.
    qint64 processorFor(const Form& form, int p) const
    {
        qint64 most = 0;
        for (int r = 0; r < form.oracles.size(); ++r) {
            if (!form.alive[r])
                continue;
            for (const RunReport& run : m_oraclePrograms[size_t(form.oracles[r][p])].report.runs)
                most = std::max(most, run.processorUs);
        }
        return std::max(ProcessorFloorUs, ProcessorMultiple * most);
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
                m_runner.m_endings.get(), this);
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
                if (form.started[p] || !ready(form, p))
                    continue;
                form.started[p] = true;
                if (!form.timed) {
                    form.timed = true;
                    QTimer::singleShot(m_budget.form, this, [this, f] { decide(f, Outcome::NotRun, false); });
                }
                ++m_running;
                auto* start = new RunnerStart(
                    m_runner.m_path,
                    [program = form.programs[p], limit = processorFor(form, p)](const QString& scratch) {
                        return requestOf({program}, 0, scratch, limit);
                    },
                    m_runner.m_endings.get(), this);
                start->whenEnded([this, start, f, p](RunnerStart::End end, const QByteArray& reply) {
                    formEnded(start, f, p, end, reply);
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

    void formEnded(RunnerStart* start, int f, int p, RunnerStart::End end, const QByteArray& reply)
    {
        Form& form = m_forms[size_t(f)];
        --m_running;
        form.starts.removeOne(start);
        start->deleteLater();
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
        if (m_finished || std::any_of(m_forms.cbegin(), m_forms.cend(), [](const Form& f) { return !f.decided; }))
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
    const Budget m_budget;
    std::function<void(const Judgements&)> m_done;
    const int m_cores;
    std::vector<Form> m_forms;
    std::vector<OracleProgram> m_oraclePrograms;
    QHash<QString, int> m_oracleIds;
    int m_running = 0;
    Judgements m_result;
    bool m_finished = false;
};

ProgramRunner::ProgramRunner(QString runnerPath) : ProgramRunner(std::move(runnerPath), Budget()) {}

ProgramRunner::ProgramRunner(QString runnerPath, Budget budget)
    : m_path(std::move(runnerPath)), m_budget(budget), m_endings(std::make_unique<Endings>()),
      m_judgings(std::make_unique<QObject>())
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
    judgeWithin(set, {ask}, {AnswerMilliseconds, AnswerMilliseconds}, &loop, [&](const Judgements& all) {
        judged = all;
        loop.quit();
    });
    if (!judged)
        loop.exec();
    return judged->value(ask, Outcome::NotRun);
}

void ProgramRunner::judgeAll(const PaperSet& set, const QList<Ask>& asks, QObject* context,
                             std::function<void(const Judgements&)> done)
{
    judgeWithin(set, asks, m_budget, context, std::move(done));
}

void ProgramRunner::judgeWithin(const PaperSet& set, const QList<Ask>& asks, Budget budget, QObject* context,
                                std::function<void(const Judgements&)> done)
{
    auto* judging = new Judging(*this, set, budget, std::move(done), m_judgings.get());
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
        m_path, [&](const QString& scratch) { return requestOf(programs, runAll, scratch); }, m_endings.get(), nullptr);
    start.whenEnded([&](RunnerStart::End end, const QByteArray& reply) {
        if (end == RunnerStart::End::Replied)
            reports = reportsOf(reply, programs.size());
        loop.quit();
    });
    QTimer::singleShot(AnswerMilliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    return reports;
}

}  // namespace platform
