#include "platform/ProgramRunner.h"

#include "content/PaperSet.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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

QByteArray requestOf(const QList<Program>& programs, int runAll, const QString& scratch)
{
    QJsonArray entries;
    for (int i = 0; i < programs.size(); ++i) {
        const Program& program = programs[i];
        QJsonArray arguments;
        for (const QString& argument : program.arguments)
            arguments << argument;
        QJsonArray runs{QJsonObject{{QStringLiteral("input"), QString::fromUtf8(program.input)},
                                    {QStringLiteral("arguments"), arguments},
                                    {QStringLiteral("output_file"), program.outputFile}}};
        // The drawn cases that change only what the program reads: further runs of the one compiled program.
        for (const paper_program::Run& more : program.moreRuns) {
            QJsonArray moreArguments;
            for (const QString& argument : more.arguments)
                moreArguments << argument;
            runs << QJsonObject{{QStringLiteral("input"), QString::fromUtf8(more.input)},
                                {QStringLiteral("arguments"), moreArguments},
                                {QStringLiteral("files"), filesObject(more.files)},
                                {QStringLiteral("output_file"), program.outputFile}};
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
            report.runs << run;
        }
        reports << report;
    }
    if (reports.size() != count)
        return std::nullopt;
    return reports;
}

bool sameRun(const RunReport& run, const RunReport& other)
{
    return run.end == other.end && run.exitCode == other.exitCode && run.output == other.output &&
           run.messages == other.messages && run.hasFile == other.hasFile && run.file == other.file && !run.truncated &&
           !other.truncated;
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

// One start of the runner, without waiting: the request written, the reply read up to ReplyLimit. The runner and
// whatever it starts are a process group of their own, killed as a group at every end, and its scratch folder, made
// here and named in the request, is removed at every end too.
class RunnerStart final : public QObject {
public:
    enum class End { Replied, OverLimit, Failed };
    // Called once, from the event loop, unless the start is stopped first.
    using Ended = std::function<void(End, const QByteArray& reply)>;

    RunnerStart(const QString& path, const QList<Program>& programs, int runAll, QObject* parent)
        : QObject(parent), m_scratch(scratchFolder())
    {
        m_process.setProgram(path);
        m_process.setStandardErrorFile(QProcess::nullDevice());
        // The runner sees nothing of this program's environment: its temporary files go into the scratch folder.
        QProcessEnvironment environment;
        if (m_scratch)
            environment.insert(QStringLiteral("TMPDIR"), m_scratch->path());
        for (const QString& name :
             {QStringLiteral("ASAN_OPTIONS"), QStringLiteral("LSAN_OPTIONS"), QStringLiteral("UBSAN_OPTIONS")}) {
            if (qEnvironmentVariableIsSet(qPrintable(name)))
                environment.insert(name, qEnvironmentVariable(qPrintable(name)));
        }
        m_process.setProcessEnvironment(environment);
        m_process.setChildProcessModifier([] {
            ::setpgid(0, 0);
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        });
        connect(&m_process, &QProcess::readyReadStandardOutput, this, &RunnerStart::read);
        connect(&m_process, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
            read();
            end(m_over ? End::OverLimit : status == QProcess::NormalExit && code == 0 ? End::Replied : End::Failed);
        });
        connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                end(End::Failed);
        });
        // Started from the event loop, so that even a runner that cannot start answers after the caller has kept
        // the start. Without a scratch folder that this program removes, nothing is run.
        QTimer::singleShot(0, this,
                           [this, request = m_scratch ? requestOf(programs, runAll, m_scratch->path()) : QByteArray()] {
                               if (!m_scratch) {
                                   end(End::Failed);
                                   return;
                               }
                               m_process.start(QIODevice::ReadWrite);
                               m_group = m_process.processId();
                               if (m_group <= 0)
                                   return;
                               m_process.write(request);
                               m_process.closeWriteChannel();
                           });
    }
    ~RunnerStart() override { stop(); }

    void whenEnded(Ended ended) { m_ended = std::move(ended); }

    // Ends the start without an answer.
    void stop()
    {
        m_ended = nullptr;
        disconnect(&m_process, nullptr, this, nullptr);
        killGroup();
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(-1);
        }
        if (m_scratch)
            m_scratch->remove();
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
        const QByteArray chunk = m_process.readAllStandardOutput();
        if (m_over)
            return;
        if (m_reply.size() + chunk.size() > ProgramRunner::ReplyLimit) {
            m_over = true;
            m_reply.clear();
            killGroup();
            m_process.kill();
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

    // The first of the temporary places that takes a folder, TMPDIR's first: none when no place does.
    static std::unique_ptr<QTemporaryDir> scratchFolder()
    {
        for (const QString& place :
             {QDir::tempPath(), QStringLiteral("/tmp"), QStringLiteral("/var/tmp"), QStringLiteral("/dev/shm")}) {
            auto folder = std::make_unique<QTemporaryDir>(QDir(place).filePath(QStringLiteral("exam-blank-XXXXXX")));
            if (folder->isValid())
                return folder;
        }
        return nullptr;
    }

    std::unique_ptr<QTemporaryDir> m_scratch;
    Ended m_ended;
    qint64 m_group = 0;
    QByteArray m_reply;
    bool m_over = false;
    // Last, so that it goes first.
    QProcess m_process;
};

}  // namespace

// The judging of the forms of one hand-in: one start of the runner for each data set's program of each form, as
// many at once as the machine has cores, each form within its budget and all within the hand-in's.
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
            const QString keyForm = ask.against.isEmpty() ? paper_program::keyForm(m_set, ask.item) : ask.against;
            const QString key = judgementKey(m_set, ask.item, ask.form) + KeySeparator + keyForm;
            if (const auto judged = m_runner.m_judged.constFind(key); judged != m_runner.m_judged.cend()) {
                m_result.insert(ask, *judged);
                continue;
            }
            Form form;
            form.ask = ask;
            form.key = key;
            form.keyKey = judgementKey(m_set, ask.item, keyForm);
            form.isKey = ask.form == keyForm;
            if (!m_runner.m_path.isEmpty()) {
                form.programs = paper_program::programsOf(m_set, ask.item, ask.form);
                form.keyPrograms = paper_program::programsOf(m_set, ask.item, keyForm);
            }
            if (form.programs.isEmpty() || form.programs.size() != form.keyPrograms.size()) {
                m_result.insert(ask, Outcome::NotRun);
                continue;
            }
            form.left = int(form.programs.size());
            const int index = int(m_forms.size());
            for (int i = 0; i < form.programs.size(); ++i)
                m_queue.append({index, i});
            m_forms.push_back(std::move(form));
        }
        QTimer::singleShot(m_budget.handIn, this, [this] {
            for (int f = 0; f < int(m_forms.size()); ++f) {
                if (!m_forms[f].decided)
                    decide(f, Outcome::NotRun, false);
            }
        });
        launch();
        finishIfDone();
    }

private:
    struct Form {
        Ask ask;
        QString key;
        QString keyKey;
        bool isKey = false;
        QList<Program> programs;
        QList<Program> keyPrograms;
        // The programs not yet found the same as the key's.
        int left = 0;
        bool decided = false;
        bool started = false;
        QList<RunnerStart*> starts;
    };
    struct Queued {
        int form;
        int program;
    };

    QString keyId(const Form& form, int program) const { return form.keyKey + KeySeparator + QString::number(program); }

    void launch()
    {
        while (m_running < m_cores && !m_queue.isEmpty()) {
            const Queued next = m_queue.takeFirst();
            Form& form = m_forms[size_t(next.form)];
            if (form.decided)
                continue;
            if (!form.started) {
                form.started = true;
                QTimer::singleShot(m_budget.form, this, [this, f = next.form] {
                    if (!m_forms[size_t(f)].decided)
                        decide(f, Outcome::NotRun, false);
                });
            }
            const auto known = m_runner.m_keys.constFind(keyId(form, next.program));
            const bool withKey = known == m_runner.m_keys.cend();
            if (!withKey && form.isKey) {
                compared(next.form, *known, *known);
                continue;
            }
            QList<Program> programs;
            if (withKey)
                programs << form.keyPrograms[next.program];
            if (!form.isKey)
                programs << form.programs[next.program];
            ++m_running;
            auto* start = new RunnerStart(m_runner.m_path, programs, withKey ? 1 : 0, this);
            start->whenEnded(
                [this, start, next, withKey, count = programs.size()](RunnerStart::End end, const QByteArray& reply) {
                    ended(start, next, withKey, count, end, reply);
                });
            form.starts << start;
        }
    }

    void ended(RunnerStart* start, Queued started, bool withKey, qsizetype count, RunnerStart::End end,
               const QByteArray& reply)
    {
        Form& form = m_forms[size_t(started.form)];
        --m_running;
        form.starts.removeOne(start);
        start->deleteLater();
        if (end != RunnerStart::End::Replied) {
            // A reply past the limit is the form's doing: it printed or wrote that much.
            decide(started.form, end == RunnerStart::End::OverLimit ? Outcome::Differs : Outcome::NotRun, false);
            return;
        }
        const std::optional<QList<ProgramReport>> reports = reportsOf(reply, count);
        if (!reports) {
            decide(started.form, Outcome::NotRun, false);
            return;
        }
        const QString id = keyId(form, started.program);
        if (withKey) {
            if (!ranCleanly(reports->first(), 1 + form.keyPrograms[started.program].moreRuns.size())) {
                decide(started.form, Outcome::NotRun, false);
                return;
            }
            m_runner.m_keys.insert(id, reports->first());
        }
        const ProgramReport key = m_runner.m_keys.value(id);
        compared(started.form, form.isKey ? key : reports->last(), key);
        launch();
        finishIfDone();
    }

    void compared(int f, const ProgramReport& formReport, const ProgramReport& key)
    {
        if (!sameAsKey(formReport, key))
            decide(f, Outcome::Differs, true);
        else if (--m_forms[size_t(f)].left == 0)
            decide(f, Outcome::SameAsKey, true);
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
    QList<Queued> m_queue;
    int m_running = 0;
    Judgements m_result;
    bool m_finished = false;
};

ProgramRunner::ProgramRunner(QString runnerPath) : ProgramRunner(std::move(runnerPath), Budget()) {}

ProgramRunner::ProgramRunner(QString runnerPath, Budget budget)
    : m_path(std::move(runnerPath)), m_budget(budget), m_judgings(std::make_unique<QObject>())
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
    RunnerStart start(m_path, programs, runAll, nullptr);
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
