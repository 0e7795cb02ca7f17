// The written-paper draw and the exam notes: one draw per press, eight seconds on, from the platform's
// random source; the notes open the drawn set's exam window with its countdown running.
#include "TestSupport.h"

#include "forms/Controls.h"
#include "session/MockExamSession.h"
#include "session/SharedWindows.h"

#include <QRadioButton>
#include <QTimer>

#include <cmath>

namespace session = mock_exam_session;

namespace {

// Follows a written exam from the draw window Form34 to the notes window Form35 and on to the exam
// window of the drawn set. A press starts a timer, its tick takes one random fraction, writes the
// set name and the written-exam session into Form10 and replaces the draw window with the notes.
// Tests queue the fractions in run.platform and fire the timer by hand, so no test waits eight
// seconds. The fraction must be queued before the tick that consumes it.
const QString Draw = QStringLiteral("Form34");
const QString Notes = QStringLiteral("Form35");

// Presses "抽取试题" and lets the draw timer fire.
void drawWith(Harness& run, double fraction)
{
    run.platform.randomFractions.enqueue(fraction);
    run.show(Draw);
    run.click(Draw, QStringLiteral("Command1"));
    run.fireTimer(Draw, QStringLiteral("Timer1"));
}

}  // namespace

// Covers the draw itself, its repetition and cancellation, the step from the notes to the exam,
// and the complete road from the main menu and back.
class PaperDrawTest : public QObject {
    Q_OBJECT
private slots:
    void drawWindowStartsWithItsTitleAndNoPendingDraw()
    {
        Harness run;
        run.show(Draw);
        QCOMPARE(run.text(Draw, QStringLiteral("Label1")),
                 QStringLiteral(" 全国计算机等级考试二级C语言程序设计笔试模拟考试"));
        // Cast to int because QCOMPARE wants both sides of the same type.
        QCOMPARE(forms::alignment(run.control(Draw, QStringLiteral("Label1"))), int(forms::AlignCenter));
        QVERIFY(!run.timerRuns(Draw, QStringLiteral("Timer1")));
    }

    void drawPicksTheSetOfTheRandomFraction_data()
    {
        // The rows follow int(fraction * 10) + 1: 0.1 gives 1 + 1 = 2 and 0.95 gives 9 + 1 = 10.
        // The nextafter values sit directly on the edges, so rounding instead of truncating, or an
        // eleventh set, would show up.
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("set");
        QTest::newRow("0") << 0.0 << "第1套";
        QTest::newRow("just below 0.1") << std::nextafter(0.1, 0.0) << "第1套";
        QTest::newRow("0.1") << 0.1 << "第2套";
        QTest::newRow("0.95") << 0.95 << "第10套";
        QTest::newRow("just below 1") << std::nextafter(1.0, 0.0) << "第10套";
    }

    void drawPicksTheSetOfTheRandomFraction()
    {
        QFETCH(double, fraction);
        QFETCH(QString, set);
        Harness run;
        // An earlier machine training left its session and list behind.
        session::setSessionMode(run.registry, session::ExamType::Machine, session::StudyMode::Training);
        session::fillPaperSetList(run.registry, QStringLiteral("请选择训练题(共40套上机题)"), 40);

        run.platform.randomFractions.enqueue(fraction);
        run.show(Draw);
        run.click(Draw, QStringLiteral("Command1"));
        QCOMPARE(run.text(Draw, QStringLiteral("Label1")), QStringLiteral("正在抽取笔试试题，请稍等……"));
        QTimer* timer = run.form(Draw)->findChild<QTimer*>(QStringLiteral("Timer1"));
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 8000);
        // Nothing is drawn at the press; the random source is first asked when the timer fires.
        QCOMPARE(run.platform.randomCalls, 0);

        run.fireTimer(Draw, QStringLiteral("Timer1"));
        QCOMPARE(run.platform.randomizeCalls, 1);
        QCOMPARE(run.platform.randomCalls, 1);
        QCOMPARE(session::paperSetName(run.registry), set);
        QCOMPARE(run.sessionMode(), (QStringList{"笔试", "考试"}));
        QCOMPARE(run.visibleForms(), QStringList{Notes});
        // The draw window is gone from the loaded list, while Form10 stays loaded to carry the set
        // name and the session.
        QCOMPARE(run.loadedForms(), (QStringList{QStringLiteral("Form10"), Notes}));
        // The draw changes the set name and the session only; the caption left by the earlier
        // training remains.
        QCOMPARE(run.text(QStringLiteral("Form10"), QStringLiteral("Frame3")),
                 QStringLiteral("请选择训练题(共40套上机题)"));
    }

    void onePressSequenceGivesOneDraw()
    {
        Harness run;
        // Two fractions are queued so that a second draw would be visible: 0.35 gives "第4套",
        // whereas 0.75 would replace it with "第8套".
        run.platform.randomFractions << 0.35 << 0.75;
        run.show(Draw);
        // The pointer is taken while the draw window is loaded, since the first tick unloads that
        // window and the stray tick below still needs the timer.
        QTimer* timer = run.form(Draw)->findChild<QTimer*>(QStringLiteral("Timer1"));
        run.click(Draw, QStringLiteral("Command1"));
        run.click(Draw, QStringLiteral("Command1"));
        run.click(Draw, QStringLiteral("Command1"));
        QVERIFY(timer->isActive());
        run.fireTimer(Draw, QStringLiteral("Timer1"));
        emitTimeout(timer);  // a second tick already on its way
        QCOMPARE(run.platform.randomCalls, 1);
        QCOMPARE(session::paperSetName(run.registry), QStringLiteral("第4套"));
        QCOMPARE(run.windowsAlive().count(Notes), 1);
    }

    void closingBeforeTheDrawDrawsNothing_data()
    {
        QTest::addColumn<bool>("titleBar");
        QTest::newRow("退出考试") << false;
        QTest::newRow("title bar") << true;
    }

    void closingBeforeTheDrawDrawsNothing()
    {
        QFETCH(bool, titleBar);
        Harness run;
        // Keeps another window in sight, so that closing the draw window does not leave the
        // program without one.
        run.show(QStringLiteral("Form59"));
        run.show(Draw);
        FormWindow* draw = run.form(Draw);
        QTimer* timer = draw->findChild<QTimer*>(QStringLiteral("Timer1"));
        run.click(Draw, QStringLiteral("Command1"));
        if (titleBar)
            draw->close();
        else
            run.click(Draw, QStringLiteral("Command3"));
        QVERIFY(!run.isLoaded(Draw));
        // Unloading must stop the timer, and the tick sent next must do nothing even so.
        QVERIFY(!timer->isActive());
        emitTimeout(timer);  // a tick already on its way
        QCOMPARE(run.platform.randomCalls, 0);
        QVERIFY(!run.isLoaded(Notes));
        // Form10 never being loaded shows that no session or set name was written.
        QVERIFY(!run.isLoaded(QStringLiteral("Form10")));
        // The button leads back to the mock-exam menu; the title bar merely closes the window and
        // leaves Form59 as the only one in sight.
        QCOMPARE(run.visibleForms(), titleBar ? QStringList{"Form59"} : (QStringList{"Form33", "Form59"}));
    }

    void notesOpenTheDrawnSetForATimedExam_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("window");
        // The fractions stand for sets 1, 6 and 10: 0.55 gives int(5.5) + 1 = 6. With set 3 in the
        // road test below, four sets are tied to their windows.
        QTest::newRow("第1套") << 0.0 << "Form20";
        QTest::newRow("第6套") << 0.55 << "Form22";
        QTest::newRow("第10套") << 0.99 << "Form24";
    }

    void notesOpenTheDrawnSetForATimedExam()
    {
        QFETCH(double, fraction);
        QFETCH(QString, window);
        Harness run;
        // An analysis left open elsewhere must not stay in sight during the exam.
        shared_windows::showAnalysis(run.registry, QStringLiteral("答案：B"));
        drawWith(run, fraction);
        run.click(Notes, QStringLiteral("Command1"));

        QCOMPARE(run.visibleForms(), QStringList{window});
        QVERIFY(!run.isLoaded(Notes));
        // Form9 is still loaded although the visible list holds only the exam window, so the
        // analysis was hidden and not unloaded.
        QVERIFY(run.isLoaded(QStringLiteral("Form9")));
        QCOMPARE(run.text(window, QStringLiteral("Label7")), QStringLiteral("笔试考试"));
        QCOMPARE(run.text(window, QStringLiteral("Label133")), QStringLiteral("模拟考场"));
        // Exam mode as loaded: the countdown runs, the hand-in button and the clock label keep their design.
        QVERIFY(run.timerRuns(window, QStringLiteral("Timer1")));
        QVERIFY(run.timerRuns(window, QStringLiteral("Timer2")));
        QCOMPARE(run.text(window, QStringLiteral("Command2")), QStringLiteral("交卷"));
        QCOMPARE(run.text(window, QStringLiteral("Label132")), QStringLiteral("考试剩余时间"));
    }

    // The road of a timed written exam through the shell, from the main menu back to it: the hand-in is the
    // exam result shown in its place.
    void timedExamRoadFromTheMainMenuAndBack()
    {
        Harness run;
        run.show(QStringLiteral("Form59"));
        run.click(QStringLiteral("Form59"), QStringLiteral("Command4"));
        run.click(QStringLiteral("Form33"), QStringLiteral("Option2_0"));
        run.click(QStringLiteral("Form33"), QStringLiteral("Option1_1"));
        run.click(QStringLiteral("Form33"), QStringLiteral("Command4"));
        QCOMPARE(run.visibleForms(), QStringList{Draw});

        // The fraction 0.25 gives int(2.5) + 1 = 3, the set whose window is Form21.
        drawWith(run, 0.25);  // "第3套"
        QCOMPARE(run.visibleForms(), QStringList{Notes});
        run.click(Notes, QStringLiteral("Command1"));
        QCOMPARE(run.visibleForms(), QStringList{"Form21"});
        QCOMPARE(run.text(QStringLiteral("Form21"), QStringLiteral("Label133")), QStringLiteral("模拟考场"));
        QVERIFY(run.timerRuns(QStringLiteral("Form21"), QStringLiteral("Timer1")));

        // A question number other than zero is needed here, or the reset checked after leaving the
        // exam would prove nothing.
        run.registry.setCurrentQuestionNo(12);
        run.show(QStringLiteral("Form13"));
        run.click(QStringLiteral("Form13"), QStringLiteral("Command1"));  // 退出笔试考试
        QCOMPARE(run.visibleForms(), QStringList{Draw});
        QVERIFY(!run.isLoaded(QStringLiteral("Form21")));
        QCOMPARE(run.registry.currentQuestionNo(), qint16(0));
        // The press had changed this label to the waiting text, so the title shows that the draw
        // window is ready for another draw.
        QCOMPARE(run.text(Draw, QStringLiteral("Label1")),
                 QStringLiteral(" 全国计算机等级考试二级C语言程序设计笔试模拟考试"));

        // "退出考试" finds the mock-exam menu as it was left, and its "返回" the main menu; the session
        // stays with the paper-set window, loaded and out of sight.
        run.click(Draw, QStringLiteral("Command3"));
        QCOMPARE(run.visibleForms(), QStringList{"Form33"});
        QVERIFY(run.control<QRadioButton>(QStringLiteral("Form33"), QStringLiteral("Option2_0"))->isChecked());
        QVERIFY(run.control<QRadioButton>(QStringLiteral("Form33"), QStringLiteral("Option1_1"))->isChecked());
        run.click(QStringLiteral("Form33"), QStringLiteral("Command3"));
        QCOMPARE(run.visibleForms(), QStringList{"Form59"});
        // Form33 is unloaded by its "返回", but Form10 survives and with it the last drawn set.
        QCOMPARE(run.loadedForms(), (QStringList{"Form10", "Form59"}));
        QCOMPARE(run.sessionMode(), (QStringList{"笔试", "考试"}));
        QCOMPARE(session::paperSetName(run.registry), QStringLiteral("第3套"));
    }

    void notesWithNoExamWindowStayInSight()
    {
        Harness run;
        drawWith(run, 0.2);
        // The draw yields sets 1 to 10 only, so a set name with no exam window has to be written
        // by hand after it.
        session::setPaperSetName(run.registry, QStringLiteral("第11套"));
        run.click(Notes, QStringLiteral("Command1"));
        // The notes are the only window in sight; closing them would leave the user with nothing,
        // so they stay and the process is not ended.
        QCOMPARE(run.visibleForms(), QStringList{Notes});
        QCOMPARE(run.platform.endProcessCalls, 0);

        // With another window in sight they close as usual.
        run.show(QStringLiteral("Form59"));
        run.click(Notes, QStringLiteral("Command1"));
        QCOMPARE(run.visibleForms(), QStringList{"Form59"});
        QVERIFY(!run.isLoaded(Notes));
    }
};

EXAM_TEST(PaperDrawTest)
#include "tst_paper_draw.moc"
