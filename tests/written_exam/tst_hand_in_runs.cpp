// A hand-in whose code blanks are run: the window keeps working while the runs answer, the paper is marked once
// whatever the learner does meanwhile, and what the runner did not judge is marked by reading alone, the result
// saying so.
#include "ExamWindowRun.h"
#include "PaperFixture.h"
#include "PaperLook.h"

#include "ScriptRunner.h"
#include "content/PaperSet.h"
#include "platform/ProgramRunner.h"
#include "written_exam/WrittenExamWindow.h"

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpression>

#include <csignal>
#include <optional>

#include <sys/types.h>

namespace {

// Blank [10] of 第3套, and a right form of it that only a run of the paper's program takes.
constexpr int Set = 3;
constexpr int Blank = 10;
const QString RightByRun = QStringLiteral("b=a-i+i+1-a+i");
const QString ReadOnlyLine = QStringLiteral("填空[10]未经运行，仅按阅读评分。");
// What the window shows while the one blank to run is marked.
const QString MarkingProgress = QStringLiteral("正在评分：第1空，共1空");

// 第3套 in its exam window on the built-in banks, marked by the runner given.
class RunPaper {
public:
    RunPaper(platform::ProgramRunner& runner, bool training)
        : exam(paper_fixture::windowOfSet(Set), ExamWindowRun::BuiltInBanks{}), m_training(training)
    {
        exam.run.platform.runner = &runner;
        m_window = training ? exam.openForTraining(paper_fixture::setName(Set))
                            : exam.openForExam(paper_fixture::setName(Set));
    }
    WrittenExamWindow* window() const { return m_window; }
    QString result() const { return m_training ? QStringLiteral("Form49") : QStringLiteral("Form13"); }
    // Right, wrong and unanswered, as the result shows them.
    QStringList figures()
    {
        return m_training ? exam.run.texts(result(), {"Label7", "Label8", "Label9"})
                          : exam.run.texts(result(), {"Label2", "Label4", "Label6"});
    }
    // The line of the blanks marked by reading alone, empty when it is hidden.
    QString readOnlyLine()
    {
        QWidget* line = exam.run.control(result(), QStringLiteral("Label130"));
        return line->isVisible() ? forms::textOf(line) : QString();
    }
    void clickHandIn() { exam.run.click(exam.window()->objectName(), QStringLiteral("Command2")); }

    ExamWindowRun exam;

private:
    bool m_training;
    WrittenExamWindow* m_window;
};

// A runner that answers when the test says: it keeps what it was asked and the answer's road.
class HeldRunner : public blank_run::Runner {
public:
    blank_run::Outcome judge(const PaperSet&, int, const QString&) override { return blank_run::Outcome::NotRun; }
    void judgeAll(const PaperSet&, const QList<blank_run::Ask>& asks, QObject*,
                  std::function<void(const blank_run::Judgements&)> done, blank_run::Progress) override
    {
        asked = asks;
        m_done = std::move(done);
    }
    bool wasAsked() const { return bool(m_done); }
    void answer(const blank_run::Judgements& judgements) { std::exchange(m_done, nullptr)(judgements); }

    QList<blank_run::Ask> asked;

private:
    std::function<void(const blank_run::Judgements&)> m_done;
};

}  // namespace

class HandInRunsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(!platform::ProgramRunner::installedPath().isEmpty(), "the build made no blank runner");
    }

    // No marking warns of a process it handles, whatever its runner does.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^(QIODevice|QProcess)\\b"))); }

    // While the runs answer, the window takes every click and key, and shows after half a second that it is
    // marking, with the blank it marks and a bar of the blanks marked by running; a second hand-in, 返回, Alt+F4 and
    // what the learner changes on the card meanwhile change nothing of the marking, which comes once, of the answers
    // handed in. The countdown ended with the hand-in.
    void markingWhileTheWindowWorks()
    {
        ScriptRunner script = ScriptRunner::held();
        platform::ProgramRunner runner(script.path());
        RunPaper paper(runner, false);
        QVERIFY(paper.window());
        ExamWindowRun& exam = paper.exam;
        const QString hint = exam.text(QStringLiteral("Label128"));
        exam.run.fireTimer(exam.window()->objectName(), QStringLiteral("Timer1"), 118);
        exam.typeBlankKeys(Blank, RightByRun);

        QElapsedTimer clock;
        clock.start();
        paper.clickHandIn();
        QVERIFY(exam.window()->isMarking());
        QCOMPARE(exam.text(QStringLiteral("Label128")), hint);
        QVERIFY(!exam.run.timerRuns(exam.window()->objectName(), QStringLiteral("Timer1")));
        QTRY_COMPARE(exam.text(QStringLiteral("Label128")), MarkingProgress);
        QVERIFY(clock.elapsed() >= 450);
        QCOMPARE(exam.window()->cursor().shape(), Qt::BusyCursor);
        auto* bar = exam.window()->findChild<QProgressBar*>(QStringLiteral("MarkingBar"));
        QVERIFY(bar);
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->maximum(), 1);
        QCOMPARE(bar->value(), 0);

        // The window works: a number cell shows its question, a box takes keys, a bubble its choice.
        exam.clickCell(1);
        QCOMPARE(exam.currentQuestionNo(), qint16(1));
        exam.choose(1, u'A');
        exam.typeBlankKeys(Blank, QStringLiteral("13"));
        QCOMPARE(exam.blankBox(Blank)->text(), QStringLiteral("13"));
        // A second hand-in, 返回 and Alt+F4 are refused while it marks.
        paper.clickHandIn();
        exam.run.click(exam.window()->objectName(), QStringLiteral("Command3"));
        QVERIFY(!requestClose(exam.window()));
        QVERIFY(exam.window()->isVisible());
        QVERIFY(!exam.run.isLoaded(QStringLiteral("Form13")));

        script.release();
        QTRY_VERIFY_WITH_TIMEOUT(!exam.window()->isMarking(), 120000);
        QCOMPARE(paper.figures(), (QStringList{"1", "0", "69"}));
        QCOMPARE(exam.markOf(50 + Blank), card_look::Right);
        QCOMPARE(exam.text(QStringLiteral("Label128")), hint);
        QVERIFY(!bar->isVisible());
        QCOMPARE(exam.window()->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(paper.readOnlyLine(), QString());
        // Once: the result closed, nothing marks the paper again.
        QVERIFY(requestClose(exam.run.loaded(QStringLiteral("Form13"))));
        QTest::qWait(300);
        QVERIFY(!exam.run.isLoaded(QStringLiteral("Form13")));
        QVERIFY(!exam.run.isLoaded(QStringLiteral("Form18")));
        QVERIFY(exam.window()->isVisible());
    }

    // The reading of the forms and the marking of the paper leave the window's thread free: an event that comes
    // with the click is handled while the forms are read, before any run is asked, and one that comes with the
    // runs' answer is handled before the paper is marked.
    void readingAndMarkingLeaveTheWindowFree()
    {
        HeldRunner runner;
        ExamWindowRun exam(paper_fixture::windowOfSet(Set), ExamWindowRun::BuiltInBanks{});
        exam.run.platform.runner = &runner;
        QVERIFY(exam.openForExam(paper_fixture::setName(Set)));
        exam.typeBlankKeys(Blank, RightByRun);
        WrittenExamWindow* window = exam.window();
        auto* handIn = window->findChild<QAbstractButton*>(QStringLiteral("Command2"));
        QVERIFY(handIn);

        std::optional<bool> askedWhenHandled;
        QObject::connect(handIn, &QAbstractButton::pressed, window, [&] {
            QMetaObject::invokeMethod(
                window, [&] { askedWhenHandled = window->isMarking() && runner.wasAsked(); }, Qt::QueuedConnection);
        });
        exam.run.click(window->objectName(), QStringLiteral("Command2"));
        QVERIFY(askedWhenHandled.has_value());
        QCOMPARE(*askedWhenHandled, false);
        QVERIFY(runner.wasAsked());
        QCOMPARE(runner.asked.size(), 1);
        QCOMPARE(runner.asked.first().item, PaperSet::ChoiceCount + Blank);
        QCOMPARE(runner.asked.first().form, RightByRun);

        std::optional<bool> markedWhenHandled;
        QMetaObject::invokeMethod(
            window, [&] { markedWhenHandled = !window->isMarking() || exam.run.isLoaded(QStringLiteral("Form13")); },
            Qt::QueuedConnection);
        runner.answer({{runner.asked.first(), blank_run::Outcome::SameAsKey}});
        QVERIFY(markedWhenHandled.has_value());
        QCOMPARE(*markedWhenHandled, false);
        QVERIFY(!window->isMarking());
        QCOMPARE(exam.markOf(50 + Blank), card_look::Right);
    }

    // A runner killed or stopped during the first judgement of a blank leaves nothing behind: no process, no scratch
    // folder, and no judgement kept, so the next hand-in judges the blank afresh and a right form of it is right.
    void aKilledRunnerPoisonsNothing_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("killed") << int(SIGKILL);
        QTest::newRow("stopped") << int(SIGSTOP);
    }

    void aKilledRunnerPoisonsNothing()
    {
        QFETCH(int, signal);
        ScriptRunner script = ScriptRunner::held();
        platform::ProgramRunner runner(script.path(), 2000);
        RunPaper paper(runner, true);
        QVERIFY(paper.window());
        paper.exam.typeBlankKeys(Blank, RightByRun);
        paper.clickHandIn();
        QVERIFY(paper.exam.window()->isMarking());
        QTRY_VERIFY(!script.pids().isEmpty());
        for (const pid_t pid : script.pids())
            ::kill(pid, signal);
        QTRY_VERIFY_WITH_TIMEOUT(!paper.exam.window()->isMarking(), 120000);
        QCOMPARE(paper.readOnlyLine(), ReadOnlyLine);
        QVERIFY(paper.exam.markOf(50 + Blank) != card_look::Right);
        QTRY_VERIFY(!script.anyAlive());
        QVERIFY(!script.scratches().isEmpty());
        // A stopped start lets go at once; its folder goes as soon as the killed runner has ended.
        for (const QString& scratch : script.scratches())
            QTRY_VERIFY2(!QFileInfo::exists(scratch), qPrintable(scratch));

        script.release();
        paper.exam.handIn();
        QCOMPARE(paper.exam.markOf(50 + Blank), card_look::Right);
        QCOMPARE(paper.readOnlyLine(), QString());
    }

    // A paper none of whose nine code blanks could be run names them all in the one line of its result, which
    // shows whole on one line.
    void theLineNamesEveryBlankNotRun()
    {
        platform::ProgramRunner runner{QString()};
        RunPaper paper(runner, false);
        QVERIFY(paper.window());
        const QList<QPair<int, QString>> forms{
            {8, "p=(struct aa *)malloc(1*sizeof(struct aa));"},
            {9, "+6.6f"},
            {10, "b=i+1.0"},
            {13, "a[i][j]+b[i][j]*1"},
            {14, "(int)strlen(str)-1"},
            {17, "(char)0"},
            {18, "s+1-1"},
            {19, "\"a1.dat\",\"wb\""},
            {20, "n-=-1;"},
        };
        for (const auto& [j, form] : forms)
            paper.exam.typeBlank(j, form);
        paper.exam.handIn();
        const QString text = QStringLiteral("填空[8]～[10]、[13]、[14]、[17]～[20]未经运行，仅按阅读评分。");
        QCOMPARE(paper.readOnlyLine(), text);
        QWidget* line = paper.exam.run.control(paper.result(), QStringLiteral("Label130"));
        QFont smallest = line->font();
        smallest.setPixelSize(10);
        QVERIFY(QFontMetrics(smallest).horizontalAdvance(text) <= line->contentsRect().width());
        QVERIFY(line->parentWidget()->rect().contains(line->geometry()));
    }

    // Where nothing can be run, or the runner stalls (no processor time for the backstop's while), the blank is marked
    // by reading alone and the result says so in one line; where TMPDIR is unusable the runs go elsewhere, and the form
    // is run.
    void marksByReadingWhereNothingRuns_data()
    {
        QTest::addColumn<QString>("runner");  // "installed", "missing", "not executable", or a script's body
        QTest::addColumn<QByteArray>("tmpdir");
        QTest::addColumn<bool>("right");
        QTest::newRow("no runner") << "missing" << QByteArray() << false;
        QTest::newRow("not executable") << "not executable" << QByteArray() << false;
        QTest::newRow("unfenced") << "printf '%s' '{\"unsandboxed\":true,\"programs\":[]}'" << QByteArray() << false;
        QTest::newRow("a runner that stalls") << "sleep 30" << QByteArray() << false;
        QTest::newRow("TMPDIR unusable") << "installed" << QByteArray("/nonexistent/exam-tmp") << true;
        QTest::newRow("installed") << "installed" << QByteArray() << true;
    }

    void marksByReadingWhereNothingRuns()
    {
        QFETCH(QString, runner);
        QFETCH(QByteArray, tmpdir);
        QFETCH(bool, right);
        ScriptRunner script(runner);
        QString path = script.path();
        if (runner == QLatin1String("installed"))
            path = platform::ProgramRunner::installedPath();
        else if (runner == QLatin1String("missing"))
            path = script.folder.filePath(QStringLiteral("none"));
        else if (runner == QLatin1String("not executable"))
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const QByteArray kept = qgetenv("TMPDIR");
        if (!tmpdir.isEmpty())
            qputenv("TMPDIR", tmpdir);
        platform::ProgramRunner blankRunner(path, 2000);
        RunPaper paper(blankRunner, false);
        QVERIFY(paper.window());
        paper.exam.typeBlankKeys(Blank, RightByRun);
        paper.exam.handIn();
        if (!tmpdir.isEmpty() && kept.isNull())
            qunsetenv("TMPDIR");
        else if (!tmpdir.isEmpty())
            qputenv("TMPDIR", kept);
        QCOMPARE(paper.exam.markOf(50 + Blank) == card_look::Right, right);
        QCOMPARE(paper.readOnlyLine(), right ? QString() : ReadOnlyLine);
        QTRY_VERIFY(!script.anyAlive());
    }
};

EXAM_TEST(HandInRunsTest)
#include "tst_hand_in_runs.moc"
