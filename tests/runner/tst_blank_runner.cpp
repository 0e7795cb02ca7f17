// A code blank's form decided by running its paper's program in the blank runner: right only when it does what the
// key does on every data set and in both patterns of fresh memory; a form that loops, crashes, reaches outside its
// folder, reads memory it did not set or past an array, or draws a warning the key does not, is wrong, and the
// runner goes on.
#include "TestSupport.h"

#include "OnOneProcessor.h"
#include "ScriptRunner.h"
#include "c_reader/CChecks.h"
#include "c_reader/PaperProgram.h"
#include "content/ContentLibrary.h"
#include "content/PaperSet.h"
#include "content/TomlReader.h"
#include "platform/ProgramRunner.h"
#include "rules/PaperScoring.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>

#include <linux/landlock.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

using blank_run::Outcome;
using platform::ProgramRunner;

Q_DECLARE_METATYPE(blank_run::Outcome)
Q_DECLARE_METATYPE(paper_scoring::Verdict)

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

// A reply of the runner for one program that compiled and printed `printed` in both patterns, and `error` on its
// standard error.
QString replyOf(const QString& printed, const QString& extra = QString(), const QString& error = QString())
{
    const QString run = QStringLiteral("{\"end\":\"exit\",\"exit_code\":0,\"output\":\"%1\",\"messages\":\"%2\"}")
                            .arg(QString::fromLatin1(printed.toUtf8().toBase64()), error);
    return QStringLiteral("{%1\"programs\":[{\"compiled\":true,\"warnings\":[],\"runs\":[%2,%2]}]}").arg(extra, run);
}

// A script runner's body that does `form` for the requests of the form "s=12;" and `other` for the rest (the right
// forms' programs).
QString formOrOther(const QString& form, const QString& other)
{
    return QStringLiteral("if grep -q -F 's=12;' $r; then %1; else %2; fi").arg(form, other);
}

QString printing(const QString& reply)
{
    return QStringLiteral("printf '%s' '") + reply + QLatin1Char('\'');
}

// Judges the forms together, as a hand-in does, and waits for the answer.
blank_run::Judgements handIn(ProgramRunner& runner, const PaperSet& set, const QList<blank_run::Ask>& asks)
{
    std::optional<blank_run::Judgements> judged;
    QObject context;
    runner.judgeAll(set, asks, &context, [&](const blank_run::Judgements& all) { judged = all; }, {});
    [&] { QTRY_VERIFY_WITH_TIMEOUT(judged, 120000); }();
    return judged.value_or(blank_run::Judgements());
}

// A form of a blank (1..20) of a paper set, asked of the runner.
blank_run::Ask ask(int blank, const char* form)
{
    return blank_run::Ask{PaperSet::ChoiceCount + blank, QString::fromUtf8(form)};
}

// The forms of blank 51 of the fixture, in one hand-in.
blank_run::Judgements judgeAll(ProgramRunner& runner, const PaperSet& set, const QStringList& forms)
{
    QList<blank_run::Ask> asks;
    for (const QString& form : forms)
        asks << blank_run::Ask{51, form};
    return handIn(runner, set, asks);
}

// The runs of one program in both fills of fresh memory, run alone by the runner: its source (stdio.h, stdlib.h and
// string.h included) and its input.
QList<ProgramRunner::RunReport> runsOf(const QString& source, const QByteArray& input = QByteArray())
{
    paper_program::Program program;
    program.source =
        QStringLiteral("#include <stdio.h>\n#include <stdlib.h>\n#include <string.h>\n#include <ctype.h>\n") + source;
    program.input = input;
    const ProgramRunner runner(ProgramRunner::installedPath());
    const auto reports = runner.run({program}, 1);
    if (!reports || !reports->first().compiled)
        return {};
    return reports->first().runs;
}

}  // namespace

class BlankRunnerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(!ProgramRunner::installedPath().isEmpty(), "the build made no blank runner"); }

    // A judging says nothing on the program's messages: no warning of Qt's, of a read of a process, or any other.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void fixtureForms_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("the key") << Sum << Outcome::SameAsKey;
        QTest::newRow("another loop") << "for(s=i=0;i!=4;i++) s+=a[i];" << Outcome::SameAsKey;
        QTest::newRow("backwards") << "s=0; for(i=3;i>=0;i--) s+=a[i];" << Outcome::SameAsKey;
        QTest::newRow("a file of its folder, removed")
            << "f=fopen(\"x.txt\",\"w\"); fputs(\"x\",f); fclose(f); remove(\"x.txt\"); " + Sum << Outcome::SameAsKey;
        QTest::newRow("a file left in its folder")
            << "f=fopen(\"x.txt\",\"w\"); fputs(\"x\",f); " + Sum << Outcome::Differs;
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
        // The key's sum in the first fill of fresh memory alone.
        QTest::newRow("a value of fresh memory")
            << "{ char c; for(s=0,i=0;i<4;i++) s+=a[i]; s+=c!=(char)0xa5; }" << Outcome::Differs;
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
        // The paper's main reaches its closing brace: its status is 0 whatever it computed last.
        QTest::newRow("6 [15] the bound times ten") << 6 << 15 << "i*10<100" << Outcome::SameAsKey;
        QTest::newRow("1 [17] a comparison that is false") << 1 << 17 << "+1>1" << Outcome::SameAsKey;
        // A swap with its arguments turned round.
        QTest::newRow("10 [18] the other way") << 10 << 18 << "sub(t2,t1);" << Outcome::SameAsKey;
        // feof promises only a nonzero value at the end of a file.
        QTest::newRow("8 [19] feof taken as 1") << 8 << 19 << "(feof(fp)!=1)" << Outcome::Differs;
        QTest::newRow("8 [19] feof taken as nonzero") << 8 << 19 << "(feof(fp)==0)" << Outcome::SameAsKey;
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

    // Forms of real paper blanks marked on the hand-in's road, the reader of C first and the runner after it: a
    // declaration, a size or a text read as C reads them, and what C leaves undefined where a run shows nothing of
    // it; beside each, close forms that are right.
    void handedInForms_data()
    {
        QTest::addColumn<int>("setNumber");
        QTest::addColumn<int>("blank");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<paper_scoring::Verdict>("verdict");
        const auto right = paper_scoring::Verdict::Right;
        const auto wrong = paper_scoring::Verdict::Wrong;
        const auto row = [](int setNumber, int blank, const char* typed, paper_scoring::Verdict verdict) {
            QTest::newRow(
                qPrintable(QStringLiteral("%1 [%2] %3").arg(setNumber).arg(blank).arg(QString::fromUtf8(typed))))
                << setNumber << blank << QString::fromUtf8(typed) << verdict;
        };
        // One object where the key declares one: no second declarator, no first value that its type cannot hold.
        for (const char* typed :
             {"int z,w;", "int z,*w;", "int z,w[1<<30];", "int z=1e99;", "int z=2147483648;", "int z=3e9;"})
            row(10, 17, typed, wrong);
        for (const char* typed : {"int z;;", "int z=0;", "int z=1.5;", "int z=2147483647;"})
            row(10, 17, typed, right);
        row(3, 9, "6.6,w", wrong);
        row(3, 9, "6.60", right);
        // An allocation of the size that the question asks for.
        for (const char* typed : {"p=(double *)malloc(10*sizeof(double))", "p=(double *)malloc(sizeof(double)*2)",
                                  "p=(double *)malloc(sizeof(double)+1)"})
            row(8, 7, typed, wrong);
        for (const char* typed : {"p=(double *)malloc(sizeof(double[1]))", "p=(double *)malloc(1*sizeof(double))"})
            row(8, 7, typed, right);
        // No line that is no C, and no qualifier that the question's type does not have.
        for (const char* typed : {"struct stu *next,*", "const struct stu *", "struct stu *const "})
            row(5, 20, typed, wrong);
        row(5, 20, "struct stu*", right);
        row(5, 19, "const float y;", wrong);
        row(5, 19, "double y;", right);
        // A comment is a blank; sizeof(char) is 1; a parameter declared as an array is a pointer; 63 levels of
        // brackets are read like two.
        row(1, 10, "t*10/*x*/", right);
        row(1, 10, "t*10//x", wrong);
        row(3, 20, "n++;//计数", right);
        row(9, 9, "k=p;/*max*/", right);
        row(6, 12, "p+n*sizeof(char)", right);
        row(10, 19, "struct link head[]", right);
        row(10, 19, "const struct link *head", wrong);
        row(1, 10,
            "(((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((t*10)))))))))))))))))))))))))))))))))))"
            "))))))))))))))))))))))))))))",
            right);
        // What C leaves undefined: a signed overflow taken back or multiplied by 0, a shift past the width, an element
        // before a local array, pointers into two strings subtracted or ordered, an object read through its address
        // before anything set it.
        row(1, 10, "t*10+2147483647-2147483647", wrong);
        row(1, 10, "t*10+2147483647-2147483646-1", wrong);
        row(1, 10, "t*10+0", right);
        row(9, 9, "k=p+0*(s[p]*2147483647);", wrong);
        row(9, 9, "k=p+0*(1<<(p+40));", wrong);
        row(9, 9, "k=p+0*(int)(s[p]*1e10);", wrong);
        row(9, 9, "k=p+0*s[-1];", wrong);
        row(9, 9, "k=p+0*s[p-1];", right);
        row(9, 9, "k=p+0*(1<<(p+20));", right);
        row(2, 12, "*s-*t+(s-t)-(s-t)", wrong);
        row(2, 12, "*s-*t+0*(s<t)", wrong);
        row(2, 12, "*s-*t+0*(s-s)", right);
        row(5, 11, "s=*&s*0", wrong);
        row(3, 10, "b=*&b-b+i+1", wrong);
        // A value that C leaves open: b=++a*--a modifies a twice without a sequence point. The paper's 25 is right,
        // and so is the standard's answer.
        for (const char* typed : {"25", "不确定", "未定义", "未定义行为"})
            row(10, 7, typed, right);
        for (const char* typed : {"36", "30", "24"})
            row(10, 7, typed, wrong);
    }

    void handedInForms()
    {
        QFETCH(int, setNumber);
        QFETCH(int, blank);
        QFETCH(QString, typed);
        QFETCH(paper_scoring::Verdict, verdict);
        if (!m_runner)
            m_runner.emplace(ProgramRunner::installedPath());
        QCOMPARE(paper_scoring::judgeBlank(typed, PaperSet::of(m_library, setNumber), PaperSet::ChoiceCount + blank,
                                           paper_scoring::WordedTable::of(m_library), *m_runner),
                 verdict);
    }

    // Forms marked as a hand-in marks them, the reader of C first and the runs where it leaves a form open. A form is
    // run against the key and against the bank's further right forms that print otherwise: set 6 [6] takes the
    // statement with and without a line's end. A form that prints what the key prints but leaves another trace is
    // wrong: it reads input that the key does not, leaves the question's files otherwise, counts on a result that
    // C leaves open or on memory that nothing set.
    void formsOnTheHandInsRoad_data()
    {
        QTest::addColumn<int>("setNumber");
        QTest::addColumn<int>("blank");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<paper_scoring::Verdict>("verdict");
        const auto right = paper_scoring::Verdict::Right;
        const auto wrong = paper_scoring::Verdict::Wrong;
        QTest::newRow("the other conversion") << 6 << 6 << "printf(\"a=%i,b=%i\",a,b);" << right;
        QTest::newRow("the other conversion with a line's end") << 6 << 6 << "printf(\"a=%i,b=%i\\n\",a,b);" << right;
        QTest::newRow("a line's end as a character") << 6 << 6 << "printf(\"a=%d,b=%d%c\",a,b,'\\n');" << right;
        QTest::newRow("the other conversion with two line ends")
            << 6 << 6 << "printf(\"a=%i,b=%i\\n\\n\",a,b);" << wrong;
        QTest::newRow("the other conversion with a blank after") << 6 << 6 << "printf(\"a=%i,b=%i \",a,b);" << wrong;
        QTest::newRow("the values the other way with a line's end")
            << 6 << 6 << "printf(\"a=%i,b=%i\\n\",b,a);" << wrong;
        QTest::newRow("a wait for a key after the statement")
            << 6 << 6 << "printf(\"a=%d,b=%d\",a,b);getchar();" << wrong;
        QTest::newRow("a character read at every digit") << 4 << 10 << "n=n/10+0*getchar()" << wrong;
        QTest::newRow("a character read for the null") << 3 << 17 << "getchar()*0" << wrong;
        QTest::newRow("a character read and put back") << 5 << 11 << "s=0,ungetc(getchar(),stdin)" << wrong;
        QTest::newRow("the reading function by its address") << 10 << 11 << "&getchar" << right;
        QTest::newRow("the counted file removed") << 8 << 20 << "fgetc(fp),remove(\"fname.dat\")" << wrong;
        QTest::newRow("feof taken as 1") << 8 << 19 << "(feof(fp)!=1)" << wrong;
        QTest::newRow("feof taken as positive") << 8 << 19 << "(feof(fp)<1)" << wrong;
        QTest::newRow("feof taken as not negative") << 8 << 19 << "(feof(fp)<=0)" << wrong;
        QTest::newRow("a stop at an unset byte") << 1 << 13 << "*t!=*s" << wrong;
        QTest::newRow("a stop at the null") << 1 << 13 << "*t!=0" << right;
    }

    void formsOnTheHandInsRoad()
    {
        QFETCH(int, setNumber);
        QFETCH(int, blank);
        QFETCH(QString, typed);
        QFETCH(paper_scoring::Verdict, verdict);
        ContentLibrary library;
        ProgramRunner runner(ProgramRunner::installedPath());
        QCOMPARE(paper_scoring::judgeBlank(typed, PaperSet::of(library, setNumber), PaperSet::ChoiceCount + blank,
                                           paper_scoring::WordedTable::of(library), runner),
                 verdict);
    }

    void teachersForms_data()
    {
        QTest::addColumn<int>("setNumber");
        QTest::addColumn<int>("blank");
        QTest::addColumn<QString>("form");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("toldBy");
        const TomlReader reader(QStringLiteral(EXAM_RUN_FORMS));
        for (const toml::table* row : reader.tables(reader.root(), "form")) {
            const bool right = row->get("right") && row->get("right")->value<bool>().value_or(false);
            const int setNumber = reader.integer(*row, "set");
            const int blank = reader.integer(*row, "blank");
            const QString typed = reader.text(*row, "typed");
            QTest::newRow(qPrintable(QStringLiteral("%1 [%2] %3").arg(setNumber).arg(blank).arg(typed)))
                << setNumber << blank << typed << (right ? Outcome::SameAsKey : Outcome::Differs)
                << reader.optionalText(*row, "told_by").value_or(QString());
        }
    }

    // The teacher's cases of the run of a code blank (tests/written_exam/run_forms.toml) as the runner decides them:
    // each right form does what the key does on every case, each wrong one does not. A form that one trace alone
    // tells apart shows the key's console in every run and differs in that trace: a warning that the key does not
    // draw, the input it reads, the files it leaves; one that counts on a result that C leaves open shows the key's
    // runs wherever the library gives its own value (the first fill) and differs in another.
    void teachersForms()
    {
        QFETCH(int, setNumber);
        QFETCH(int, blank);
        QFETCH(QString, form);
        QFETCH(Outcome, outcome);
        QFETCH(QString, toldBy);
        ContentLibrary library;
        const PaperSet& set = PaperSet::of(library, setNumber);
        const int item = PaperSet::ChoiceCount + blank;
        ProgramRunner runner(ProgramRunner::installedPath());
        QCOMPARE(runner.judge(set, item, form), outcome);
        if (!QStringList{"warning", "input read", "files left", "open results"}.contains(toldBy))
            return;
        const QList<paper_program::Program> programs = paper_program::programsOf(set, item, form);
        const QList<paper_program::Program> keys =
            paper_program::programsOf(set, item, paper_program::keyForm(set, item));
        QCOMPARE(programs.size(), keys.size());
        QStringList warned;
        bool told = false;
        for (int i = 0; i < programs.size(); ++i) {
            // Each program in a start of its own, so that a loaded machine keeps each start short.
            const auto reports = runner.run({programs[i]}, 1);
            const auto keyReports = runner.run({keys[i]}, 1);
            QVERIFY(reports && keyReports);
            QCOMPARE(reports->first().runs.size(), keyReports->first().runs.size());
            for (int r = 0; r < reports->first().runs.size(); ++r) {
                const ProgramRunner::RunReport& run = reports->first().runs[r];
                const ProgramRunner::RunReport& key = keyReports->first().runs[r];
                const bool console = run.end == key.end && run.exitCode == key.exitCode && run.output == key.output &&
                                     run.messages == key.messages && run.file == key.file;
                const bool traces =
                    run.inputRead == key.inputRead && run.inputEnds == key.inputEnds && run.files == key.files;
                // The runs alternate the two fills of fresh memory; the first gives the library's own results.
                if (toldBy == QStringLiteral("open results") && r % 2 == 1) {
                    told = told || !console || !traces;
                    continue;
                }
                QVERIFY2(console, qPrintable(QStringLiteral("program %1, run %2").arg(i).arg(r)));
                if (toldBy == QStringLiteral("input read"))
                    told = told || run.inputRead != key.inputRead || run.inputEnds != key.inputEnds;
                else if (toldBy == QStringLiteral("files left"))
                    told = told || run.files != key.files;
                else
                    QVERIFY2(traces, qPrintable(QStringLiteral("program %1, run %2").arg(i).arg(r)));
            }
            warned += reports->first().warnings;
            for (const QString& warning : keyReports->first().warnings)
                warned.removeAll(warning);
        }
        if (toldBy == QStringLiteral("warning"))
            told = !warned.isEmpty();
        QVERIFY2(told, qPrintable(QStringLiteral("the form's runs show no other %1 than the key's").arg(toldBy)));
    }

    // A verdict depends on the form and its paper alone: a corpus marked in one hand-in and, by another runner, in
    // two hand-ins of another order, gets the same verdicts. Among it, forms of blanks whose program prints an
    // address's byte as its status, and right forms marked after wrong ones of the same blank.
    void verdictsOfTheFormAlone()
    {
        ContentLibrary library;
        const PaperSet& set = PaperSet::of(library, 3);
        const QList<blank_run::Ask> corpus{ask(17, "'\\0'"),
                                           ask(17, "1-1"),
                                           ask(17, "2-2"),
                                           ask(17, "'0'"),
                                           ask(17, "0"),
                                           ask(18, "s+1"),
                                           ask(18, "s+0"),
                                           ask(18, "s"),
                                           ask(18, "&s[0]"),
                                           ask(18, "s+20"),
                                           ask(9, "6.6f"),
                                           ask(9, "6.5"),
                                           ask(13, "13"),
                                           ask(13, "b[i][j]+a[i][j]"),
                                           ask(14, "strlen(str)/2*2"),
                                           ask(14, "strlen(str)-1")};
        QList<blank_run::Ask> reordered = corpus;
        std::mt19937 shuffle(20261225);
        std::shuffle(reordered.begin(), reordered.end(), shuffle);
        ProgramRunner once(ProgramRunner::installedPath());
        const blank_run::Judgements inOne = handIn(once, set, corpus);
        ProgramRunner twice(ProgramRunner::installedPath());
        blank_run::Judgements inTwo = handIn(twice, set, reordered.mid(0, corpus.size() / 2));
        inTwo.insert(handIn(twice, set, reordered.mid(corpus.size() / 2)));
        QCOMPARE(inOne.size(), corpus.size());
        for (const blank_run::Ask& asked : corpus) {
            QVERIFY2(inOne.value(asked) != Outcome::NotRun, qPrintable(asked.form));
            QVERIFY2(inOne.value(asked) == inTwo.value(asked), qPrintable(asked.form));
        }
        QCOMPARE(inOne.value(ask(18, "s+0")), Outcome::SameAsKey);
        QCOMPARE(inOne.value(ask(17, "2-2")), Outcome::SameAsKey);
    }

    // The machine decides nothing: forms of a paper judged on one processor shared with three busy loops get the
    // verdicts of an idle judging, none left unrun; among them forms near the first and the second limit of processor
    // time.
    void verdictsOfABusyMachine()
    {
        ContentLibrary library;
        const PaperSet& set = PaperSet::of(library, 3);
        const QList<blank_run::Ask> corpus{ask(17, "2-2"),
                                           ask(18, "s+0"),
                                           ask(18, "s+1"),
                                           ask(9, "6.5"),
                                           ask(14, "strlen(str)-1"),
                                           ask(20, "n++;for(ch=0;ch<11000000;ch++);"),
                                           ask(20, "n++;for(ch=0;ch<1000000;ch++);")};
        ProgramRunner idleRunner(ProgramRunner::installedPath());
        const blank_run::Judgements idle = handIn(idleRunner, set, corpus);

        blank_run::Judgements busy;
        {
            const OnOneProcessor one;
            QVERIFY(one.keptToOne());
            // The loops and the runner's processes inherit the one processor.
            std::vector<std::unique_ptr<QProcess>> loops;
            for (int i = 0; i < 3; ++i) {
                loops.push_back(std::make_unique<QProcess>());
                loops.back()->start(QStringLiteral("sh"),
                                    {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
            }
            ProgramRunner busyRunner(ProgramRunner::installedPath());
            busy = handIn(busyRunner, set, corpus);
            for (const auto& loop : loops) {
                loop->kill();
                loop->waitForFinished();
            }
        }

        for (const blank_run::Ask& asked : corpus) {
            QVERIFY2(idle.value(asked) != Outcome::NotRun, qPrintable(asked.form));
            QVERIFY2(busy.value(asked) == idle.value(asked), qPrintable(asked.form));
        }
    }

    // A form's operations whose result C leaves undefined end its run in the runner, each checked as the marking
    // checks a form (c_reader/CChecks.h), while the same operations where C defines them run to the end and print what
    // they work out: a signed overflow, also one taken back or multiplied by 0, a division of the least int by -1, a
    // shift past the width or into the sign, a step past the range, a floating value converted past a whole type, an
    // element or an address outside its array (by its length, or by the object a pointer points into, -1 of a local
    // array among them), pointers into two arrays subtracted or ordered.
    void undefinedOperationsEndTheRun()
    {
        const QString declarations = QStringLiteral(
            "int i=3,m=-2147483647-1,n=2147483647,k=0,a[4]={1,2,3,4},*p=a,*q=a+4,b[2][3]={{1,2,3},{4,5,6}};\n"
            "   char s[8]=\"abc\",t[8]=\"abd\",*u=s;  long l=1;  double d=1e10,e=2.5;  unsigned w=4294967295u;\n");
        const struct {
            const char* text;
            bool defined;
        } forms[] = {
            {"k=i*10+n-n", false}, {"k=i*10-n+n", true}, {"k=0*(n*2)", false}, {"k=0*(n/2)", true},
            {"k=-m", false},       {"k=-n", true},       {"k=m/-1", false},    {"k=m%-1", false},
            {"k=n/-1", true},      {"k=1<<31", false},   {"k=1<<30", true},    {"k=0*(1<<(i+40))", false},
            {"k=-1<<1", false},    {"k=i>>-1", false},   {"w=w<<31", true},    {"w=w<<32", false},
            {"n++", false},        {"n--", true},        {"--m", false},       {"++m", true},
            {"n+=1", false},       {"m-=1", false},      {"n*=1", true},       {"l+=n", true},
            {"k=(int)d", false},   {"k=(int)e", true},   {"k=d", false},       {"k=e", true},
            {"k=a[4]", false},     {"k=a[-1]", false},   {"k=a[3]", true},     {"k=*(a+4)", false},
            {"k=*(a+3)", true},    {"k=b[0][3]", false}, {"k=b[1][2]", true},  {"p=&a[4]", true},
            {"p=a+4", true},       {"p=a+5", false},     {"p=a-1", false},     {"k=p[-1]", false},
            {"k=q[-1]", true},     {"k=*(q-1)", true},   {"k=*(q-5)", false},  {"k=q-p", true},
            {"k=t-s", false},      {"k=u<t", false},     {"k=u<s+1", true},    {"k=s[0]-t[0]", true},
        };
        canonical_c::Slot slot;
        slot.grammar = canonical_c::Grammar::StatementsOrExpression;
        slot.evaluated = true;
        slot.listing.types = canonical_c::declaredTypes(declarations);
        QList<paper_program::Program> programs;
        for (const auto& form : forms) {
            const auto checked = canonical_c::checkedIn(slot, QString::fromUtf8(form.text));
            QVERIFY2(checked, form.text);
            paper_program::Program program;
            program.source = checked->checks + QStringLiteral("#include <stdio.h>\nint main(void)\n{  ") +
                             declarations + QStringLiteral("   ") + checked->text +
                             QStringLiteral(";\n   printf(\"%d %u %ld %d\\n\",k,w,l,(int)(p-a));\n   return 0;\n}\n");
            programs << program;
        }
        ProgramRunner runner(ProgramRunner::installedPath());
        const auto reports = runner.run(programs, int(programs.size()));
        QVERIFY(reports);
        QStringList faults;
        for (int i = 0; i < programs.size(); ++i) {
            const ProgramRunner::ProgramReport& report = reports->at(i);
            const bool ended = report.compiled && !report.runs.isEmpty() &&
                               std::all_of(report.runs.begin(), report.runs.end(), [](const auto& run) {
                                   return run.end == QStringLiteral("exit") && !run.output.isEmpty();
                               });
            if (ended != forms[i].defined || !report.warnings.isEmpty())
                faults << QString::fromUtf8(forms[i].text) +
                              (forms[i].defined ? QStringLiteral(": does not run to its end")
                                                : QStringLiteral(": runs to its end")) +
                              QStringLiteral(" (") + report.warnings.join(QLatin1Char(' ')) + QLatin1Char(')');
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void freshMemory_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("inFirstFill");
        QTest::addColumn<QString>("inSecondFill");
        // What C leaves unset holds the fill's byte, 0xa5 in the first and 0x5a in the second, wherever it is.
        QTest::newRow("a local after an earlier call")
            << "int set(void){int x=0; return x;}\nint unset(void){int x; return x;}\n"
               "main(){set(); printf(\"%x\\n\",unset());}"
            << "a5a5a5a5"
            << "5a5a5a5a";
        QTest::newRow("after a string's terminator")
            << "void longer(void){char s[8]; strcpy(s,\"abcdefg\");}\n"
               "void tail(void){char s[8]; strcpy(s,\"ab\"); printf(\"%d\\n\",s[5]);}\nmain(){longer(); tail();}"
            << "-91"
            << "90";
        QTest::newRow("a block malloc gives") << "main(){char *p=malloc(4); printf(\"%d\\n\",p[3]);}"
                                              << "-91"
                                              << "90";
        QTest::newRow("the part realloc adds")
            << "main(){char *p=malloc(2); p[0]=p[1]=1; p=realloc(p,4); printf(\"%d %d\\n\",p[1],p[3]);}"
            << "1 -91"
            << "1 90";
        QTest::newRow("realloc of no block") << "main(){char *p=realloc(NULL,4); printf(\"%d\\n\",p[3]);}"
                                             << "-91"
                                             << "90";
        // What C sets stays as C sets it: static objects, the rest of a partly initialised array, calloc's block,
        // the parameters a function is given.
        QTest::newRow("what C sets to zero")
            << "main(){static char t[4]; char a[4]={1}; char *c=calloc(4,1); c=realloc(c,8);"
               " printf(\"%d %d %d\\n\",t[3],a[3],c[3]);}"
            << "0 0 0"
            << "0 0 0";
        QTest::newRow("parameters as passed")
            << "int f(int a,char b,double c){int x; x=a+b; return x+(int)c;}\nint g(a,b) int a; char *b; {return a+*b;}"
               "\nmain(){printf(\"%d %d\\n\",f(3,4,2.5),g(1,\"a\"));}"
            << "9 98"
            << "9 98";
    }

    // Fresh memory in both fills: every object that the program did not set holds the fill's byte, on the stack
    // (each function's frame at its start), in the heap and after a string's terminator, and what C sets is as C
    // sets it.
    void freshMemory()
    {
        QFETCH(QString, source);
        QFETCH(QString, inFirstFill);
        QFETCH(QString, inSecondFill);
        const QList<ProgramRunner::RunReport> runs = runsOf(source);
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs[0].end, QStringLiteral("exit"));
        QCOMPARE(runs[0].output, inFirstFill.toUtf8() + '\n');
        QCOMPARE(runs[1].output, inSecondFill.toUtf8() + '\n');
    }

    void openResults_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<bool>("bySign");
        // C gives these only as nonzero.
        QTest::newRow("feof at the end") << "(getchar(),feof(stdin))" << false;
        QTest::newRow("ferror") << "(fputc('x',stdin),ferror(stdin))" << false;
        QTest::newRow("isalpha") << "isalpha('a')" << false;
        QTest::newRow("isdigit") << "isdigit('7')" << false;
        QTest::newRow("isspace") << "isspace('\\n')" << false;
        QTest::newRow("a failed remove") << "remove(\"none\")" << false;
        // C gives these by their sign alone.
        QTest::newRow("strcmp less") << "strcmp(\"a\",\"c\")" << true;
        QTest::newRow("strcmp more") << "strcmp(\"b\",\"a\")" << true;
        QTest::newRow("strncmp") << "strncmp(\"ab\",\"ac\",2)" << true;
        QTest::newRow("memcmp") << "memcmp(\"ab\",\"aa\",2)" << true;
    }

    // A result that C leaves open is taken both ways across the fills: a nonzero of the other sign, or a sign of
    // another size, so that a form that counts on the library's own value does otherwise in one of them.
    void openResults()
    {
        QFETCH(QString, expression);
        QFETCH(bool, bySign);
        const QList<ProgramRunner::RunReport> runs =
            runsOf(QStringLiteral("main(){printf(\"%d\\n\",%1);}").arg(expression));
        QCOMPARE(runs.size(), 2);
        const int first = runs[0].output.trimmed().toInt();
        const int second = runs[1].output.trimmed().toInt();
        QVERIFY2(first != 0 && second != 0 && first != second, runs[0].output + runs[1].output);
        QCOMPARE(first > 0, bySign ? second > 0 : second < 0);
    }

    void inputRead_data()
    {
        QTest::addColumn<QString>("reads");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<qint64>("read");
        QTest::addColumn<int>("ends");
        // How far a program reads, as C's stream position gives it: not the block that the library reads ahead.
        QTest::newRow("scanf leaves the line's end") << "scanf(\"%d\",&n);" << QByteArray("12\n") << 2LL << 0;
        QTest::newRow("scanf's blank waits for more") << "scanf(\"%d \",&n);" << QByteArray("12\n") << 3LL << 1;
        QTest::newRow("a line with fgets") << "fgets(s,8,stdin);" << QByteArray("12\n3\n") << 3LL << 0;
        QTest::newRow("a character put back") << "ungetc(getchar(),stdin);" << QByteArray("12\n") << 1LL << 0;
        QTest::newRow("nothing read") << "n=0;" << QByteArray("12\n") << 0LL << 0;
        // Each read that meets the end while the stream has not met it is a wait for a key at a keyboard; past the
        // end a stream stays at its end.
        QTest::newRow("a read past the end") << "getchar(); getchar(); getchar();" << QByteArray("1") << 1LL << 1;
        QTest::newRow("reads at the end") << "while(getchar()!=EOF); getchar();" << QByteArray("1\n") << 2LL << 1;
        QTest::newRow("the end cleared and met again")
            << "while(getchar()!=EOF); clearerr(stdin); getchar();" << QByteArray("1\n") << 2LL << 2;
        QTest::newRow("no input") << "getchar();" << QByteArray() << 0LL << 1;
        QTest::newRow("fread to the end") << "fread(s,1,8,stdin);" << QByteArray("abc") << 3LL << 1;
    }

    // What a run reads of its standard input is one of its traces.
    void inputRead()
    {
        QFETCH(QString, reads);
        QFETCH(QByteArray, input);
        QFETCH(qint64, read);
        QFETCH(int, ends);
        const QList<ProgramRunner::RunReport> runs =
            runsOf(QStringLiteral("main(){int n; char s[8]; %1}").arg(reads), input);
        QCOMPARE(runs.size(), 2);
        for (const ProgramRunner::RunReport& run : runs) {
            QCOMPARE(run.inputRead, read);
            QCOMPARE(run.inputEnds, ends);
        }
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
            QCOMPARE(report.runs.size(), 2 * (1 + programs[i].moreRuns.size()));
            for (const ProgramRunner::RunReport& run : report.runs)
                QVERIFY2(run.end == QStringLiteral("exit"), qPrintable(labels[i] + QStringLiteral(": ") + run.end));
            // The bank gives what the first run prints; the drawn cases' runs have the key as their oracle.
            for (const ProgramRunner::RunReport& run : report.runs.mid(0, 2)) {
                QString printed = QString::fromUtf8(programs[i].outputFile.isEmpty() ? run.output : run.file);
                while (printed.endsWith(QLatin1Char('\n')))
                    printed.chop(1);
                if (programs[i].expectedOutput)
                    QVERIFY2(printed == *programs[i].expectedOutput,
                             qPrintable(labels[i] + QStringLiteral(" prints ") + printed));
            }
        }
    }

    // Each form runs once: a judgement is kept, and so are the key's runs. The key's program of each data set runs
    // in two starts of its own, the form's in one of its own once the key's has run; the key typed is judged by the
    // key's runs alone.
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
        const QString other = QStringLiteral("for(s=i=0;i!=4;i++) s+=a[i];");
        QCOMPARE(runner.judge(set, 51, other), Outcome::SameAsKey);
        QCOMPARE(starts(), 6);
        QCOMPARE(runner.judge(set, 51, other), Outcome::SameAsKey);
        QCOMPARE(runner.judge(set, 51, Sum), Outcome::SameAsKey);
        QCOMPARE(starts(), 6);
        QCOMPARE(runner.judge(set, 51, QStringLiteral("s=12;")), Outcome::Differs);
        const int judged = starts();
        QVERIFY(judged > 6 && judged <= 8);
        QCOMPARE(runner.judge(set, 51, QStringLiteral("s=12;")), Outcome::Differs);
        QCOMPARE(starts(), judged);
    }

    // What the client makes of a runner's reply: only a clean reply of a fenced run judges the form; a runner
    // that failed or could not fence its runs runs nothing, and a reply past the limit is the form's fault.
    void replies_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<Outcome>("outcome");
        const QString same = printing(replyOf("12\n"));
        QTest::newRow("the same as the key") << same << Outcome::SameAsKey;
        QTest::newRow("other output") << formOrOther(printing(replyOf("13\n")), same) << Outcome::Differs;
        QTest::newRow("other standard error")
            << formOrOther(printing(replyOf("12\n", QString(), "x")), same) << Outcome::Differs;
        // What a run leaves besides its console: the input it read, its waits at the input's end, its files.
        const auto withTrace = [&](const char* trace) {
            return formOrOther(QString(same).replace("\"end\":\"exit\"", QStringLiteral("\"end\":\"exit\",") + trace),
                               same);
        };
        QTest::newRow("more input read") << withTrace("\"input_read\":3") << Outcome::Differs;
        QTest::newRow("a wait at the input's end") << withTrace("\"input_ends\":1") << Outcome::Differs;
        QTest::newRow("a file left") << withTrace("\"files\":{\"x\":\"2d71\"}") << Outcome::Differs;
        QTest::newRow("no trace but its time") << withTrace("\"processor_us\":7") << Outcome::SameAsKey;
        QTest::newRow("unfenced") << printing(replyOf("12\n", "\"unsandboxed\":true,")) << Outcome::NotRun;
        QTest::newRow("a run unfenced") << formOrOther(
                                               QString(same).replace("\"end\":\"exit\"", "\"end\":\"unsandboxed\""),
                                               same)
                                        << Outcome::NotRun;
        QTest::newRow("the key's runner failed") << formOrOther(same, same + "; exit 3") << Outcome::NotRun;
        QTest::newRow("the runner failed") << formOrOther(same + "; exit 3", same) << Outcome::NotRun;
        QTest::newRow("the runner killed") << formOrOther("kill -KILL $$", same) << Outcome::NotRun;
        QTest::newRow("no JSON") << formOrOther("echo '{'", same) << Outcome::NotRun;
        QTest::newRow("past the limit") << formOrOther("head -c 5000000 /dev/zero", same) << Outcome::Differs;
        // The key's two starts do not agree: nothing can be told by comparing with it.
        QTest::newRow("a key that differs at each start")
            << formOrOther(same, QStringLiteral("if mkdir once 2>/dev/null; then %1; else %2; fi")
                                     .arg(printing(replyOf("13\n")), same))
            << Outcome::NotRun;
    }

    void replies()
    {
        QFETCH(QString, body);
        QFETCH(Outcome, outcome);
        ScriptRunner script(body);
        ProgramRunner runner(script.path());
        QCOMPARE(runner.judge(fixtureSet(), 51, QStringLiteral("s=12;")), outcome);
        // The client made a scratch folder for each start, and removed it.
        const QStringList scratches = script.scratches();
        QVERIFY(!scratches.isEmpty());
        for (const QString& scratch : scratches)
            QTRY_VERIFY2(!QFileInfo::exists(scratch), qPrintable(scratch));
    }

    // A form without end is stopped by its processor time, a small multiple of the key's, whatever the machine's
    // load, and then once more by a second limit before it is called too slow: 20 times the key's run and at least a
    // tenth of a second, then 100 times and at least half a second. Three such forms cost, beyond what three right
    // forms of as many runs cost, at most both limits on every run of the paper's data and its data set, not the
    // runner's own limit of a second on each (which the key's runs, a few milliseconds, keep far apart).
    void endlessFormsCostLittle()
    {
        ProgramRunner runner(ProgramRunner::installedPath());
        const PaperSet set = fixtureSet();
        QCOMPARE(runner.judge(set, 51, Sum), Outcome::SameAsKey);
        const auto keys = runner.run(paper_program::programsOf(set, 51, paper_program::keyForm(set, 51)), 1);
        QVERIFY(keys && !keys->isEmpty());
        qint64 limits = 0;
        for (const ProgramRunner::ProgramReport& key : *keys) {
            for (const ProgramRunner::RunReport& run : key.runs)
                limits +=
                    std::max<qint64>(100000, 20 * run.processorUs) + std::max<qint64>(500000, 100 * run.processorUs);
        }
        const auto microseconds = []() -> qint64 {
            [] { QTRY_COMPARE(waitpid(-1, nullptr, WNOHANG), -1); }();
            rusage usage{};
            getrusage(RUSAGE_CHILDREN, &usage);
            return (qint64(usage.ru_utime.tv_sec) + usage.ru_stime.tv_sec) * 1000000 + usage.ru_utime.tv_usec +
                   usage.ru_stime.tv_usec;
        };
        const auto cost = [&](const QStringList& forms, Outcome outcome) -> qint64 {
            const qint64 before = microseconds();
            const blank_run::Judgements judged = judgeAll(runner, set, forms);
            for (const QString& form : forms)
                [&] { QCOMPARE(judged.value({51, form}), outcome); }();
            return microseconds() - before;
        };
        const qint64 right =
            cost({QStringLiteral("for(s=0,i=3;i>=0;i--) s+=a[i];"), QStringLiteral("for(i=0,s=0;i<4;i++) s+=a[i];"),
                  QStringLiteral("s=0;for(i=0;i<4;i++) s=s+a[i];")},
                 Outcome::SameAsKey);
        const qint64 endless =
            cost({QStringLiteral("for(s=0,i=0;i<4;) s+=a[i];"),
                  QStringLiteral("for(s=0,i=0;i<4;i++) s+=a[i]; while(s) s|=1;"), QStringLiteral("s=12; for(;;) i++;")},
                 Outcome::Differs);
        QVERIFY2(
            endless - right < 3 * limits,
            qPrintable(
                QStringLiteral("%1 us, right forms %2 us, limits %3 us a form").arg(endless).arg(right).arg(limits)));
    }

    // "Too slow" is a verdict that every judging repeats: a right form that takes more than the first limit (a tenth
    // of a second, the key taking far less) and some third of the second runs again within the second, and is
    // right at each of three judgings, each by a runner of its own that keeps nothing of the others.
    void slowFormsKeepTheirVerdict()
    {
        const PaperSet set = fixtureSet();
        const QString slow = Sum + QStringLiteral(" for(i=0;i<2000000;i++);");
        for (int judging = 1; judging <= 3; ++judging) {
            ProgramRunner runner(ProgramRunner::installedPath());
            QCOMPARE(judgeAll(runner, set, {slow}).value({51, slow}), Outcome::SameAsKey);
        }
    }

    // A runner that never answers and uses no processor time (blocked for good): the forms are not run once it has
    // been still for the backstop's while, and nothing it started is left running; a form that was not run is run
    // afresh next time, its key's runs not kept as failed. One whose child computes is never still.
    void stillRunner()
    {
        ScriptRunner script(QStringLiteral("if [ -e ready ]; then ") + printing(replyOf("12\n")) +
                            QStringLiteral("; else sleep 300 & echo $! >>pids; wait; fi"));
        ProgramRunner runner(script.path(), 500);
        const PaperSet set = fixtureSet();
        const blank_run::Judgements judged = judgeAll(runner, set, {QStringLiteral("s=12;"), Sum});
        QCOMPARE(judged.value({51, QStringLiteral("s=12;")}), Outcome::NotRun);
        QCOMPARE(judged.value({51, Sum}), Outcome::NotRun);
        QTRY_VERIFY(!script.anyAlive());
        for (const QString& scratch : script.scratches())
            QTRY_VERIFY2(!QFileInfo::exists(scratch), qPrintable(scratch));

        QFile(script.file(QStringLiteral("ready"))).open(QIODevice::WriteOnly);
        QCOMPARE(runner.judge(set, 51, QStringLiteral("s=12;")), Outcome::SameAsKey);

        // A runner that waits for a child of its own that computes for far longer than the backstop is not still.
        ScriptRunner computing(QStringLiteral("(i=0; while [ $i -lt 3000000 ]; do i=$((i+1)); done); ") +
                               printing(replyOf("12\n")));
        ProgramRunner patient(computing.path(), 300);
        QCOMPARE(patient.judge(set, 51, QStringLiteral("s=12;")), Outcome::SameAsKey);
    }

    // The data sets' programs of a form run side by side, once the key's have: each of the form's two starts, a
    // second long, finds the other started beside it.
    void runsSideBySide()
    {
        ScriptRunner script(formOrOther(QStringLiteral("touch form.$$; sleep 1; ls form.* | wc -l >>beside; ") +
                                            printing(replyOf("12\n")),
                                        printing(replyOf("12\n"))));
        ProgramRunner runner(script.path());
        QCOMPARE(judgeAll(runner, fixtureSet(), {QStringLiteral("s=12;")}).value({51, QStringLiteral("s=12;")}),
                 Outcome::SameAsKey);
        QCOMPARE(script.requests().size(), 6);
        QFile beside(script.file(QStringLiteral("beside")));
        QVERIFY(beside.open(QIODevice::ReadOnly));
        QCOMPARE(beside.readAll().simplified(), QByteArray("2 2"));
    }

    // Once one data set's program differs from the key's, the form is judged and the other runs are killed: the
    // answer does not wait for them.
    void stopsAtTheFirstDifference()
    {
        ScriptRunner script(QStringLiteral("if grep -q 7,0,3,9 $r; then sleep 300 & echo $! >>pids; wait; else ") +
                            formOrOther(printing(replyOf("13\n")), printing(replyOf("12\n"))) + QStringLiteral("; fi"));
        ProgramRunner runner(script.path());
        QCOMPARE(judgeAll(runner, fixtureSet(), {QStringLiteral("s=12;")}).value({51, QStringLiteral("s=12;")}),
                 Outcome::Differs);
        QTRY_VERIFY(!script.anyAlive());
    }

    // The runner sees nothing of the program's environment: only TMPDIR, the scratch folder that the program made
    // for it.
    void runnerEnvironment()
    {
        qputenv("EXAM_TEST_CANARY", "secret");
        ScriptRunner script(QStringLiteral("env >env; ") + printing(replyOf("12\n")));
        ProgramRunner runner(script.path());
        judgeAll(runner, fixtureSet(), {QStringLiteral("s=12;")});
        qunsetenv("EXAM_TEST_CANARY");
        QFile file(script.file(QStringLiteral("env")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray environment = file.readAll();
        QVERIFY2(!environment.contains("secret") && !environment.contains("HOME="), environment.constData());
        const qsizetype at = environment.indexOf("TMPDIR=");
        QVERIFY2(at >= 0, environment.constData());
        const QByteArray folder = environment.mid(at + 7, environment.indexOf('\n', at) - at - 7);
        QVERIFY2(script.scratches().contains(QString::fromUtf8(folder)), folder.constData());
    }

    // Where TMPDIR names no usable folder, the scratch folders go to another temporary place, and the forms run.
    void unusableTemporaryFolder()
    {
        const QByteArray kept = qgetenv("TMPDIR");
        qputenv("TMPDIR", "/nonexistent/exam-tmp");
        ProgramRunner runner(ProgramRunner::installedPath());
        const Outcome outcome = runner.judge(fixtureSet(), 51, QStringLiteral("for(s=i=0;i!=4;i++) s+=a[i];"));
        if (kept.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", kept);
        QCOMPARE(outcome, Outcome::SameAsKey);
    }

    // A long reply is read within its limit and let go: six replies of some 2 MB leave the program's memory as it
    // was, and raise its peak by a few times one reply at most.
    void longReplies()
    {
#ifdef __SANITIZE_ADDRESS__
        QSKIP("AddressSanitizer keeps freed memory in quarantine");
#endif
        // The program's resident size and its peak, in kB.
        const auto memoryKb = [](const char* field) {
            QFile status(QStringLiteral("/proc/self/status"));
            status.open(QIODevice::ReadOnly);
            const QByteArray text = status.readAll();
            const qsizetype at = text.indexOf(field) + qsizetype(qstrlen(field));
            return text.mid(at, text.indexOf('\n', at) - at).trimmed().split(' ').first().toLongLong();
        };
        ScriptRunner script(QStringLiteral(
            "printf '{\"programs\":[{\"compiled\":true,\"warnings\":[],\"runs\":[{\"end\":\"exit\",\"output\":\"'\n"
            "head -c 1500000 /dev/zero | base64 -w0\nprintf '\"}]}]}'"));
        ProgramRunner runner(script.path());
        const PaperSet set = fixtureSet();
        const qint64 peak = memoryKb("VmHWM:");
        judgeAll(runner, set, {QStringLiteral("s=1;")});
        const qint64 resident = memoryKb("VmRSS:");
        for (int i = 2; i < 8; ++i) {
            const QString form = QStringLiteral("s=%1;").arg(i);
            QCOMPARE(judgeAll(runner, set, {form}).value({51, form}), Outcome::NotRun);
        }
        const qint64 grown = memoryKb("VmRSS:") - resident;
        QVERIFY2(grown < 8 * 1024, qPrintable(QStringLiteral("%1 kB more").arg(grown)));
        const qint64 peakGrown = memoryKb("VmHWM:") - peak;
        QVERIFY2(peakGrown < 32 * 1024, qPrintable(QStringLiteral("a peak of %1 kB more").arg(peakGrown)));
    }

    // Without a runner, or with one that cannot be started, nothing is run.
    void noRunner()
    {
        for (const QString& path : {QString(), QStringLiteral("/nonexistent/exam_blank_runner")}) {
            ProgramRunner runner(path);
            QCOMPARE(runner.judge(fixtureSet(), 51, Sum), Outcome::NotRun);
        }
    }

private:
    ContentLibrary m_library;
    std::optional<ProgramRunner> m_runner;  // one runner for the forms of a table, as one hand-in has
};

EXAM_TEST(BlankRunnerTest)
#include "tst_blank_runner.moc"
