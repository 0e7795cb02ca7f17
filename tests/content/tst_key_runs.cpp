// Every key's program of the paper sets, on every case the marking runs it on (the question's data, each data set and
// each drawn case, c_reader/PaperProgram.h), does the same at every start: the key is the oracle of every form, so an
// outcome that depends on addresses, on memory it never set or on the clock is a fault of the content. Each program
// runs in two starts of the blank runner with the two fills of fresh memory swapped (so that its addresses differ
// too), and once more built by the system C compiler with its checks of undefined behaviour, a second compiler's view
// of what C defines: every run ends by its exit and prints the same in all of them, and no case takes the key past what
// C defines (an overflow, a shift or a conversion out of range, a division by zero), where it would be no oracle.
#include "CoreTestSupport.h"
#include "ProgramCheck.h"

#include "c_reader/PaperProgram.h"
#include "content/ContentLibrary.h"
#include "content/PaperSet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QTemporaryDir>

namespace {

using paper_program::Program;

QJsonObject filesObject(const paper_program::Files& files)
{
    QJsonObject object;
    for (const auto& [name, content] : files)
        object.insert(name, QString::fromUtf8(content));
    return object;
}

QJsonObject runObject(const QByteArray& input, const QStringList& arguments, const paper_program::Files& files,
                      const QString& outputFile)
{
    return QJsonObject{{QStringLiteral("input"), QString::fromUtf8(input)},
                       {QStringLiteral("arguments"), QJsonArray::fromStringList(arguments)},
                       {QStringLiteral("files"), filesObject(files)},
                       {QStringLiteral("output_file"), outputFile}};
}

// One start of the blank runner on the programs, fresh memory filled with the patterns in that order; the runs of
// each program, each run with each pattern in turn. Empty when the runner failed.
QList<QJsonArray> runnerRuns(const QList<Program>& programs, const QList<int>& patterns)
{
    QJsonArray entries;
    for (const Program& program : programs) {
        QJsonArray runs{runObject(program.input, program.arguments, {}, program.outputFile)};
        for (const paper_program::Run& run : program.moreRuns)
            runs << runObject(run.input, run.arguments, run.files, program.outputFile);
        entries << QJsonObject{{QStringLiteral("source"), program.source},
                               {QStringLiteral("files"), filesObject(program.files)},
                               {QStringLiteral("runs"), runs}};
    }
    QJsonArray fills;
    for (const int pattern : patterns)
        fills << pattern;
    QTemporaryDir scratch;
    const QJsonObject request{{QStringLiteral("programs"), entries},
                              {QStringLiteral("patterns"), fills},
                              {QStringLiteral("scratch"), scratch.path()}};
    QProcess runner;
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("TMPDIR"), scratch.path());
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        if (qEnvironmentVariableIsSet(name))
            environment.insert(QString::fromLatin1(name), qEnvironmentVariable(name));
    }
    runner.setProcessEnvironment(environment);
    runner.start(QStringLiteral(EXAM_BLANK_RUNNER), QStringList());
    runner.write(QJsonDocument(request).toJson(QJsonDocument::Compact));
    runner.closeWriteChannel();
    if (!runner.waitForFinished(240000) || runner.exitStatus() != QProcess::NormalExit || runner.exitCode() != 0)
        return {};
    QList<QJsonArray> result;
    for (const QJsonValue& entry :
         QJsonDocument::fromJson(runner.readAllStandardOutput())[QStringLiteral("programs")].toArray())
        result << entry[QStringLiteral("runs")].toArray();
    return result;
}

// What a run did, as the marking compares it: its processor time aside.
QString outcome(const QJsonValue& run)
{
    QJsonObject kept = run.toObject();
    kept.remove(QStringLiteral("pattern"));
    kept.remove(QStringLiteral("processor_us"));
    return QString::fromUtf8(QJsonDocument(kept).toJson(QJsonDocument::Compact));
}

QString printed(const QJsonValue& run, bool toFile)
{
    QString text = QString::fromUtf8(
        QByteArray::fromBase64(run[toFile ? QStringLiteral("file") : QStringLiteral("output")].toString().toLatin1()));
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

}  // namespace

class KeyRunsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_compiler = program_check::findCompiler();
        QVERIFY2(!m_compiler.isEmpty(), program_check::NoCompiler);
    }

    void keysDoTheSameAtEveryStart_data()
    {
        QTest::addColumn<int>("setNumber");
        for (int n = 1; n <= 10; ++n)
            QTest::newRow(qPrintable(QStringLiteral("set %1").arg(n))) << n;
    }

    void keysDoTheSameAtEveryStart()
    {
        QFETCH(int, setNumber);
        ContentLibrary library;
        const PaperSet& set = PaperSet::of(library, setNumber);
        QVERIFY(!set.isEmpty());
        // The key's programs of each question once (its blanks share them).
        QList<Program> programs;
        QStringList labels;
        QSet<QString> seen;
        for (int j = 1; j <= PaperSet::BlankCount; ++j) {
            const int item = PaperSet::ChoiceCount + j;
            const QList<Program> own = paper_program::programsOf(set, item, paper_program::keyForm(set, item));
            for (int i = 0; i < own.size(); ++i) {
                if (seen.contains(own[i].source + QString::fromUtf8(own[i].input)))
                    continue;
                seen << own[i].source + QString::fromUtf8(own[i].input);
                programs << own[i];
                labels << QStringLiteral("blank %1, program %2").arg(j).arg(i);
            }
        }
        QVERIFY(!programs.isEmpty());
        const QList<QJsonArray> first = runnerRuns(programs, {0xa5, 0x5a});
        const QList<QJsonArray> second = runnerRuns(programs, {0x5a, 0xa5});
        QCOMPARE(first.size(), programs.size());
        QCOMPARE(second.size(), programs.size());
        QStringList faults;
        QList<program_check::Program> built;
        for (int i = 0; i < programs.size(); ++i) {
            const Program& program = programs[i];
            const qsizetype runs = 1 + program.moreRuns.size();
            if (first[i].size() != 2 * runs || second[i].size() != 2 * runs) {
                faults << labels[i] + QStringLiteral(": does not compile or not every run ran");
                continue;
            }
            for (qsizetype r = 0; r < runs; ++r) {
                const QString where = labels[i] + QStringLiteral(", run %1").arg(r);
                const QString own = outcome(first[i][2 * r]);
                if (first[i][2 * r][QStringLiteral("end")].toString() != QStringLiteral("exit"))
                    faults << where + QStringLiteral(" ends otherwise than by its exit: ") + own;
                for (const QJsonValue& other : {first[i][2 * r + 1], second[i][2 * r], second[i][2 * r + 1]}) {
                    if (outcome(other) != own)
                        faults << where + QStringLiteral(" differs between starts or fills: %1 / %2")
                                              .arg(own, outcome(other));
                }
                program_check::Program gcc;
                gcc.label = where;
                gcc.source = program.source;
                gcc.outputFile = program.outputFile;
                gcc.files = program.files;
                gcc.undefinedChecked = true;
                if (r == 0) {
                    gcc.input = program.input;
                    gcc.arguments = program.arguments;
                } else {
                    const paper_program::Run& run = program.moreRuns[r - 1];
                    gcc.input = run.input;
                    gcc.arguments = run.arguments;
                    gcc.files = run.files;
                }
                gcc.accepted << printed(first[i][2 * r], !program.outputFile.isEmpty());
                built << gcc;
            }
        }
        faults << program_check::run(built, m_compiler, 10000);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        qInfo("set %d: %d programs, %d runs alike at every start and with gcc", setNumber, int(programs.size()),
              int(built.size()));
    }

private:
    QString m_compiler;
};

EXAM_TEST(KeyRunsTest)
#include "tst_key_runs.moc"
