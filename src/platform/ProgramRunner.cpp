#include "platform/ProgramRunner.h"

#include "content/PaperSet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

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
// How long a whole judgement may take before the runner is killed: each run has its own limits within it.
constexpr int AnswerMilliseconds = 30000;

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
    return parts.join(QChar(0x1F));
}

// Whether the key's programs ran cleanly: each compiled and ended by its exit in every run, printing the same in
// both patterns. Otherwise nothing can be told by comparing with it.
bool ranCleanly(const QList<ProgramRunner::ProgramReport>& reports, int programs)
{
    if (reports.size() != programs)
        return false;
    for (const ProgramRunner::ProgramReport& report : reports) {
        if (!report.compiled || report.runs.size() != Patterns.size())
            return false;
        for (const ProgramRunner::RunReport& run : report.runs) {
            if (run.end != QStringLiteral("exit") || run.output != report.runs.first().output ||
                run.file != report.runs.first().file)
                return false;
        }
    }
    return true;
}

bool sameAsKey(const ProgramRunner::ProgramReport& form, const ProgramRunner::ProgramReport& key, bool outputFile)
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
        const ProgramRunner::RunReport& run = form.runs[i];
        if (run.end != QStringLiteral("exit") || run.output != key.runs[i].output)
            return false;
        if (outputFile && (!run.hasFile || run.file != key.runs[i].file))
            return false;
    }
    return true;
}

}  // namespace

ProgramRunner::ProgramRunner(QString runnerPath) : m_path(std::move(runnerPath)) {}

QString ProgramRunner::installedPath()
{
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(RunnerName);
    if (QFileInfo(beside).isExecutable())
        return beside;
    const QString built = QString::fromUtf8(BuiltRunner);
    return !built.isEmpty() && QFileInfo(built).isExecutable() ? built : QString();
}

blank_run::Outcome ProgramRunner::judge(const PaperSet& set, int item, const QString& form)
{
    using blank_run::Outcome;
    const QString key = judgementKey(set, item, form);
    if (const auto judged = m_judged.constFind(key); judged != m_judged.cend())
        return *judged;
    Outcome outcome = Outcome::NotRun;
    const QList<paper_program::Program> programs = paper_program::programsOf(set, item, form);
    const QString keyForm = paper_program::keyForm(set, item);
    const QString keyKey = judgementKey(set, item, keyForm);
    if (!programs.isEmpty() && !m_path.isEmpty()) {
        std::optional<QList<ProgramReport>> formReports;
        // The key's programs run once, with the first form judged: one start of the runner for both.
        if (!m_keys.contains(keyKey)) {
            const QList<paper_program::Program> keyPrograms = paper_program::programsOf(set, item, keyForm);
            const auto both = run(keyPrograms + (form == keyForm ? QList<paper_program::Program>() : programs),
                                  int(keyPrograms.size()));
            m_keys.insert(keyKey, both ? std::optional(both->mid(0, keyPrograms.size())) : std::nullopt);
            if (both && form != keyForm)
                formReports = both->mid(keyPrograms.size());
        }
        const std::optional<QList<ProgramReport>>& keyReports = m_keys[keyKey];
        if (keyReports && ranCleanly(*keyReports, int(programs.size()))) {
            if (form == keyForm)
                formReports = keyReports;
            else if (!formReports)
                formReports = run(programs, 0);
            if (formReports && formReports->size() == programs.size()) {
                outcome = Outcome::SameAsKey;
                for (int i = 0; i < programs.size() && outcome == Outcome::SameAsKey; ++i) {
                    if (!sameAsKey(formReports->at(i), keyReports->at(i), !programs[i].outputFile.isEmpty()))
                        outcome = Outcome::Differs;
                }
            }
        }
    }
    m_judged.insert(key, outcome);
    return outcome;
}

std::optional<QList<ProgramRunner::ProgramReport>> ProgramRunner::run(const QList<paper_program::Program>& programs,
                                                                      int runAll) const
{
    if (m_path.isEmpty())
        return std::nullopt;
    QJsonArray entries;
    for (int i = 0; i < programs.size(); ++i) {
        const paper_program::Program& program = programs[i];
        QJsonArray arguments;
        for (const QString& argument : program.arguments)
            arguments << argument;
        const QJsonObject run{{QStringLiteral("input"), QString::fromUtf8(program.input)},
                              {QStringLiteral("arguments"), arguments},
                              {QStringLiteral("output_file"), program.outputFile}};
        entries << QJsonObject{{QStringLiteral("source"), program.source},
                               {QStringLiteral("files"), filesObject(program.files)},
                               {QStringLiteral("runs"), QJsonArray{run}},
                               {QStringLiteral("stop_at_failure"), i >= runAll}};
    }
    QJsonArray patterns;
    for (const int pattern : Patterns)
        patterns << pattern;
    const QByteArray request =
        QJsonDocument(QJsonObject{{QStringLiteral("programs"), entries}, {QStringLiteral("patterns"), patterns}})
            .toJson(QJsonDocument::Compact);

    QProcess process;
    process.setProgram(m_path);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QIODevice::ReadWrite);
    if (!process.waitForStarted(AnswerMilliseconds))
        return std::nullopt;
    process.write(request);
    process.closeWriteChannel();
    if (!process.waitForFinished(AnswerMilliseconds)) {
        process.kill();
        process.waitForFinished(-1);
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument reply = QJsonDocument::fromJson(process.readAllStandardOutput(), &error);
    if (error.error != QJsonParseError::NoError)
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
            run.output = QByteArray::fromBase64(runEntry[QStringLiteral("output")].toString().toLatin1());
            run.hasFile = runEntry.toObject().contains(QStringLiteral("file"));
            run.file = QByteArray::fromBase64(runEntry[QStringLiteral("file")].toString().toLatin1());
            report.runs << run;
        }
        reports << report;
    }
    if (reports.size() != programs.size())
        return std::nullopt;
    return reports;
}

}  // namespace platform
