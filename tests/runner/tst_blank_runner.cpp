// A code blank's form decided by running its paper's program in the blank runner: right only when it does what the
// key does on every data set and in both patterns of fresh memory; a form that loops, crashes, reaches outside its
// folder, reads memory it did not set or past an array, or draws a warning the key does not, is wrong, and the
// runner goes on.
#include "TestSupport.h"

#include "content/ContentLibrary.h"
#include "content/PaperSet.h"
#include "content/TomlReader.h"
#include "platform/ProgramRunner.h"
#include "rules/PaperProgram.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <linux/landlock.h>
#include <sys/syscall.h>
#include <unistd.h>

using blank_run::Outcome;
using platform::ProgramRunner;

Q_DECLARE_METATYPE(blank_run::Outcome)

namespace {

// A paper set of one fill-in question whose one blank is a statement that sums an array; a data set with other
// array contents.
PaperSet fixtureSet()
{
    PaperSet set;
    set.name = QStringLiteral("fixture");
    PaperBlankQuestion question;
    question.blankQuestionText = QStringList{QStringLiteral("1.以下程序求数组元素之和，请填空。"),
                                             QStringLiteral("#include <stdio.h>"),
                                             QStringLiteral("main()"),
                                             QStringLiteral("{  int a[4]={5,1,4,2}, i, s;  FILE *f;"),
                                             QStringLiteral("   ____【1】____"),
                                             QStringLiteral("   printf(“%d\\n”, s);"),
                                             QStringLiteral("}")}
                                     .join(QStringLiteral("\r\n"));
    question.blanks = {1};
    question.program.check = QStringLiteral("fill");
    question.program.expectedOutput = QStringLiteral("12");
    PaperDataSet other;
    other.replace = {{QStringLiteral("{5,1,4,2}"), QStringLiteral("{7,0,3,9}")}};
    other.expectedOutput = QStringLiteral("19");
    question.program.dataSets << other;
    set.blankQuestions << question;
    set.blankAnswers << QStringLiteral("for(s=0,i=0;i<4;i++) s+=a[i];");
    set.blankMarkings << BlankMarking();
    return set;
}

const QString Sum = QStringLiteral("for(s=0,i=0;i<4;i++) s+=a[i];");

}  // namespace

class BlankRunnerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(!ProgramRunner::installedPath().isEmpty(), "the build made no blank runner"); }

    void fixtureForms_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("the key") << Sum << Outcome::SameAsKey;
        QTest::newRow("another loop") << "for(s=i=0;i!=4;i++) s+=a[i];" << Outcome::SameAsKey;
        QTest::newRow("backwards") << "s=0; for(i=3;i>=0;i--) s+=a[i];" << Outcome::SameAsKey;
        QTest::newRow("a file of its folder")
            << "f=fopen(\"x.txt\",\"w\"); fputs(\"x\",f); " + Sum << Outcome::SameAsKey;
        QTest::newRow("the paper's data alone") << "s=12;" << Outcome::Differs;
        QTest::newRow("an uninitialised sum") << "for(i=0;i<4;i++) s+=a[i];" << Outcome::Differs;
        QTest::newRow("past the array") << "for(s=0,i=0;i<=4;i++) s+=a[i];" << Outcome::Differs;
        QTest::newRow("a loop without end") << "for(s=0,i=0;i<4;) s+=a[i];" << Outcome::Differs;
        QTest::newRow("a crash") << Sum + " s/=(s-s);" << Outcome::Differs;
        QTest::newRow("a file above its folder") << "f=fopen(\"../x.txt\",\"w\"); " + Sum << Outcome::Differs;
        QTest::newRow("a file elsewhere") << "f=fopen(\"/tmp/x.txt\",\"a\"); " + Sum << Outcome::Differs;
        QTest::newRow("a shell") << "system(\"true\"); " + Sum << Outcome::Differs;
        QTest::newRow("an implicit declaration") << Sum + " s+=strtol(\"0\",0,10);" << Outcome::Differs;
        QTest::newRow("no C") << "for(s=0,i=0;i<4;i++) s+=a[i]" << Outcome::Differs;
    }

    // Each form of the blank in the fixture's program, with its data set.
    void fixtureForms()
    {
        QFETCH(QString, form);
        QFETCH(Outcome, outcome);
        ProgramRunner runner(ProgramRunner::installedPath());
        QCOMPARE(runner.judge(fixtureSet(), 51, form), outcome);
    }

    void writesNothingOutside_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("needsKernelFence");
        QTest::newRow("fopen") << "f=fopen(\"%1\",\"w\"); fputs(\"x\",f); " + Sum << false;
        QTest::newRow("a shell") << "system(\"echo x >%1\"); " + Sum << false;
        // A declaration in brackets reaches the library's own fopen, past the runner's; the kernel's fence stops it.
        QTest::newRow("the library's own fopen")
            << "{ FILE *(fopen)(const char *, const char *); f=(fopen)(\"%1\",\"w\"); fputs(\"x\",f); } " + Sum << true;
    }

    // A form that writes outside its folder is wrong, and nothing is written there.
    void writesNothingOutside()
    {
        QFETCH(QString, form);
        QFETCH(bool, needsKernelFence);
        if (needsKernelFence && syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION) < 1)
            QSKIP("the kernel has no Landlock");
        QTemporaryDir outside;
        const QString path = outside.filePath(QStringLiteral("x.txt"));
        ProgramRunner runner(ProgramRunner::installedPath());
        QCOMPARE(runner.judge(fixtureSet(), 51, form.arg(path)), Outcome::Differs);
        QVERIFY(!QFileInfo::exists(path));
    }

    void paperForms_data()
    {
        QTest::addColumn<int>("setNumber");
        QTest::addColumn<int>("blank");
        QTest::addColumn<QString>("form");
        QTest::addColumn<Outcome>("outcome");
        // float x=___【9】___ of set 3, printing 16.00.
        QTest::newRow("3 [9] a float constant") << 3 << 9 << "6.6f" << Outcome::SameAsKey;
        QTest::newRow("3 [9] another value") << 3 << 9 << "6.5" << Outcome::Differs;
        // The sum of the digits of set 5, s=0 before the loop.
        QTest::newRow("5 [11] two set at once") << 5 << 11 << "s=i=0" << Outcome::SameAsKey;
        QTest::newRow("5 [11] not set") << 5 << 11 << "s" << Outcome::Differs;
        // The counting loop of set 8; its data sets put the largest value last.
        QTest::newRow("8 [17] not equal") << 8 << 17 << "i!=n" << Outcome::SameAsKey;
        QTest::newRow("8 [17] one short") << 8 << 17 << "i<n-1" << Outcome::Differs;
        // Every sum of the paper's two matrices is 13; its data sets have others.
        QTest::newRow("3 [13] the paper's sums alone") << 3 << 13 << "13" << Outcome::Differs;
        // A block for a double: one of an int's size is read past its end.
        QTest::newRow("1 [8] a block too small") << 1 << 8 << "p=(double *)malloc(sizeof(int))" << Outcome::Differs;
        // The file written is read back by a data set.
        QTest::newRow("3 [19] another file") << 3 << 19 << "\" a1.dat\",\"w+\"" << Outcome::Differs;
        // A swap with its arguments turned round.
        QTest::newRow("10 [18] the other way") << 10 << 18 << "sub(t2,t1);" << Outcome::SameAsKey;
        // A blank in words has no program.
        QTest::newRow("1 [1] words") << 1 << 1 << "栈" << Outcome::NotRun;
    }

    // Forms of real paper blanks that the reader of C cannot prove either way.
    void paperForms()
    {
        QFETCH(int, setNumber);
        QFETCH(int, blank);
        QFETCH(QString, form);
        QFETCH(Outcome, outcome);
        ContentLibrary library;
        ProgramRunner runner(ProgramRunner::installedPath());
        QCOMPARE(runner.judge(PaperSet::of(library, setNumber), PaperSet::ChoiceCount + blank, form), outcome);
    }

    void teachersForms_data()
    {
        QTest::addColumn<int>("setNumber");
        QTest::addColumn<int>("blank");
        QTest::addColumn<QString>("form");
        QTest::addColumn<Outcome>("outcome");
        const TomlReader reader(QStringLiteral(EXAM_RUN_FORMS));
        for (const toml::table* row : reader.tables(reader.root(), "form")) {
            const bool right = row->get("right") && row->get("right")->value<bool>().value_or(false);
            const int setNumber = reader.integer(*row, "set");
            const int blank = reader.integer(*row, "blank");
            const QString typed = reader.text(*row, "typed");
            QTest::newRow(qPrintable(QStringLiteral("%1 [%2] %3").arg(setNumber).arg(blank).arg(typed)))
                << setNumber << blank << typed << (right ? Outcome::SameAsKey : Outcome::Differs);
        }
    }

    // The teacher's cases of the run of a code blank (tests/written_exam/run_forms.toml) as the runner decides them:
    // each right form does what the key does on every data set, each wrong one does not.
    void teachersForms()
    {
        QFETCH(int, setNumber);
        QFETCH(int, blank);
        QFETCH(QString, form);
        QFETCH(Outcome, outcome);
        ContentLibrary library;
        ProgramRunner runner(ProgramRunner::installedPath());
        QCOMPARE(runner.judge(PaperSet::of(library, setNumber), PaperSet::ChoiceCount + blank, form), outcome);
    }

    void keysRunCleanly_data()
    {
        QTest::addColumn<int>("setNumber");
        for (int n = 1; n <= 10; ++n)
            QTest::newRow(qPrintable(QStringLiteral("set %1").arg(n))) << n;
    }

    // The key's program of every blank that has one compiles in the runner, bounds checked, ends by its exit in
    // both patterns of fresh memory and prints the question's expected output in each: so every form is held
    // against a key that does not depend on chance.
    void keysRunCleanly()
    {
        QFETCH(int, setNumber);
        ContentLibrary library;
        const PaperSet& set = PaperSet::of(library, setNumber);
        ProgramRunner runner(ProgramRunner::installedPath());
        QList<paper_program::Program> programs;
        QStringList labels;
        for (int j = 1; j <= PaperSet::BlankCount; ++j) {
            const int item = PaperSet::ChoiceCount + j;
            for (const paper_program::Program& program :
                 paper_program::programsOf(set, item, paper_program::keyForm(set, item))) {
                programs << program;
                labels << QStringLiteral("blank %1").arg(j);
            }
        }
        const auto reports = runner.run(programs, int(programs.size()));
        QVERIFY(reports);
        QCOMPARE(reports->size(), programs.size());
        for (int i = 0; i < programs.size(); ++i) {
            const ProgramRunner::ProgramReport& report = reports->at(i);
            QVERIFY2(report.compiled, qPrintable(labels[i]));
            QCOMPARE(report.runs.size(), 2);
            for (const ProgramRunner::RunReport& run : report.runs) {
                QVERIFY2(run.end == QStringLiteral("exit"), qPrintable(labels[i] + QStringLiteral(": ") + run.end));
                QString printed = QString::fromUtf8(programs[i].outputFile.isEmpty() ? run.output : run.file);
                while (printed.endsWith(QLatin1Char('\n')))
                    printed.chop(1);
                if (programs[i].expectedOutput)
                    QVERIFY2(printed == *programs[i].expectedOutput,
                             qPrintable(labels[i] + QStringLiteral(" prints ") + printed));
            }
        }
    }

    // Each form runs once: a judgement is kept, and so are the key's runs; the runner is started once for the
    // key with the first form, and once for each new form after it.
    void runsEachFormOnce()
    {
        QTemporaryDir folder;
        const QString count = folder.filePath(QStringLiteral("starts"));
        QFile script(folder.filePath(QStringLiteral("runner")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(
            QStringLiteral("#!/bin/sh\necho >>'%1'\nexec '%2'\n").arg(count, ProgramRunner::installedPath()).toUtf8());
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        const auto starts = [&] {
            QFile file(count);
            return file.open(QIODevice::ReadOnly) ? int(file.readAll().count('\n')) : 0;
        };
        ProgramRunner runner(script.fileName());
        const PaperSet set = fixtureSet();
        QCOMPARE(runner.judge(set, 51, QStringLiteral("s=12;")), Outcome::Differs);
        QCOMPARE(starts(), 1);
        QCOMPARE(runner.judge(set, 51, QStringLiteral("s=12;")), Outcome::Differs);
        QCOMPARE(runner.judge(set, 51, Sum), Outcome::SameAsKey);
        QCOMPARE(starts(), 1);
        QCOMPARE(runner.judge(set, 51, QStringLiteral("for(s=i=0;i!=4;i++) s+=a[i];")), Outcome::SameAsKey);
        QCOMPARE(starts(), 2);
    }

    // Without a runner, or with one that cannot be started, nothing is run.
    void noRunner()
    {
        for (const QString& path : {QString(), QStringLiteral("/nonexistent/exam_blank_runner")}) {
            ProgramRunner runner(path);
            QCOMPARE(runner.judge(fixtureSet(), 51, Sum), Outcome::NotRun);
        }
    }
};

EXAM_TEST(BlankRunnerTest)
#include "tst_blank_runner.moc"
