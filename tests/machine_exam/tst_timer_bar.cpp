// The timer bar: its clock with its timers fired, the alarm and the end of the exam time,
// hiding and showing the exam window, the hand-in confirmation and the way out by the session.
#include "DistinctSystemColours.h"
#include "MachineRun.h"
#include "ShippedSettings.h"

#include "forms/Design.h"
#include "machine_exam/TimerBar.h"

namespace mb = platform::mb;

namespace {

const QString Bar = QStringLiteral("Form32");
const QString Window = QStringLiteral("Form16");

// The window minimized as the desktop minimizes it (its title-bar button, a task bar): its state changes, it stays
// shown.
void minimizeAsTheDesktopDoes(QWidget* window)
{
    window->setWindowState(window->windowState() | Qt::WindowMinimized);
}

}  // namespace

class TimerBarTest : public QObject {
    Q_OBJECT
private slots:
    void startScreenOpensBarAndWindowWithAnswersClosed()
    {
        MachineRun run;
        run.startExam(QStringLiteral("第14套"));
        QCOMPARE(run.visibleForms(), (QStringList{Window, Bar}));
        QVERIFY(!run.isLoaded(QStringLiteral("Form15")));
        QCOMPARE(run.platform.keptOnTop.size(), 1);
        QCOMPARE(run.platform.keptOnTop[0].data(), run.form(Bar));
        QVERIFY(run.form(Bar)->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(run.text(Bar, QStringLiteral("Label2")), shipped::CandidateNumber + QStringLiteral("|模拟"));
        QCOMPARE(run.text(Bar, QStringLiteral("Label5")), QStringLiteral("59"));
        QCOMPARE(run.text(Bar, QStringLiteral("Label3")), QStringLiteral("60"));
        QVERIFY(run.timerRuns(Bar, QStringLiteral("Timer1")) && run.timerRuns(Bar, QStringLiteral("Timer2")));
        QVERIFY(!run.control(Window, QStringLiteral("Command1"))->isEnabled());
        QCOMPARE(run.text(Window, QStringLiteral("Label5")), QStringLiteral("考试平台：Windows2000操作系统"));
    }

    // The bar's clock (whose counting tst_countdown covers) shows the alarm window, and its time-up ends the
    // exam: a message, the exam window unloaded, the start screen back beside the stopped clock.
    void alarmThenTheEndOfTheExamTime()
    {
        MachineRun run;
        run.startExam(QStringLiteral("第14套"));
        run.fireTimer(Bar, QStringLiteral("Timer1"), 55);
        QCOMPARE(run.text(Bar, QStringLiteral("Label5")), QStringLiteral("4"));
        QVERIFY(run.form(QStringLiteral("Form17"))->isVisible());
        run.click(QStringLiteral("Form17"), QStringLiteral("Command1"));
        run.fireTimer(Bar, QStringLiteral("Timer1"), 3);
        QVERIFY(run.platform.messages.isEmpty());

        run.fireTimer(Bar, QStringLiteral("Timer1"));
        QCOMPARE(run.text(Bar, QStringLiteral("Label5")), QStringLiteral("0"));
        QCOMPARE(run.platform.messages.size(), 1);
        QCOMPARE(run.platform.messages[0].text, QStringLiteral("时间已到，考试结束！"));
        QCOMPARE(run.platform.messages[0].flags, 0);
        QCOMPARE(run.platform.messages[0].title, shipped::ApplicationTitle);
        QVERIFY(!run.timerRuns(Bar, QStringLiteral("Timer1")) && !run.timerRuns(Bar, QStringLiteral("Timer2")));
        QVERIFY(!run.isLoaded(Window));
        QCOMPARE(run.visibleForms(), (QStringList{QStringLiteral("Form15"), Bar}));
        QCOMPARE(run.text(Bar, QStringLiteral("Label6")), QStringLiteral("交卷"));

        // The start screen brings the exam window back on the same set, beside the stopped clock.
        run.click(QStringLiteral("Form15"), QStringLiteral("Label1"));
        QCOMPARE(run.visibleForms(), (QStringList{Window, Bar}));
        QVERIFY(run.text(Window, QStringLiteral("Text1")).contains(QStringLiteral("BLANK14.C")));
        QVERIFY(!run.control(Window, QStringLiteral("Command1"))->isEnabled());
        QCOMPARE(run.text(Bar, QStringLiteral("Label5")), QStringLiteral("0"));
    }

    // Back from the end of the exam time, the start screen marks the fill-in question again, whatever
    // type the exam window was left on; once the review has begun the answers stay open.
    void startScreenAgainSelectsTheFillInQuestion_data()
    {
        QTest::addColumn<bool>("reviewed");
        QTest::newRow("window brought back by the bar") << false;
        QTest::newRow("after the review's 是") << true;
    }

    void startScreenAgainSelectsTheFillInQuestion()
    {
        QFETCH(bool, reviewed);
        const DistinctSystemColours colours;
        MachineRun run;
        run.startExam(QStringLiteral("第14套"));
        run.fireTimer(Bar, QStringLiteral("Timer1"), 59);
        QCOMPARE(run.visibleForms(), (QStringList{QStringLiteral("Form15"), QStringLiteral("Form17"), Bar}));
        if (reviewed) {
            run.platform.messageAnswers.enqueue(mb::Ok);
            run.click(Bar, QStringLiteral("Label6"));
            run.fireTimer(QStringLiteral("Form38"), QStringLiteral("Timer2"));
            run.type(QStringLiteral("Form38"), QStringLiteral("Text1"), shipped::InvigilatorPassword);
            run.click(QStringLiteral("Form38"), QStringLiteral("Command1"));
            run.click(QStringLiteral("Form39"), QStringLiteral("Command1"));
        }
        // The bar shows the exam window again; the candidate turns to the design question.
        QCOMPARE(run.text(Bar, QStringLiteral("Label1")), QStringLiteral("显示窗口"));
        run.click(Bar, QStringLiteral("Label1"));
        run.click(Window, QStringLiteral("Command5"));
        run.click(QStringLiteral("Form15"), QStringLiteral("Label1"));

        QCOMPARE(run.visibleForms(), (QStringList{Window, QStringLiteral("Form17"), Bar}));
        const QStringList buttons{QStringLiteral("Command3"), QStringLiteral("Command4"), QStringLiteral("Command5")};
        for (const QString& button : buttons) {
            const QColor expected =
                button == buttons[0] ? DistinctSystemColours::Highlight3D : DistinctSystemColours::InactiveCaptionText;
            QCOMPARE(forms::backColor(run.control(Window, button)), expected);
        }
        QVERIFY(run.text(Window, QStringLiteral("Text1")).startsWith(QStringLiteral("一、程序填空题")));
        QCOMPARE(run.control(Window, QStringLiteral("Command1"))->isEnabled(), reviewed);
        if (reviewed) {
            run.click(Window, QStringLiteral("Command1"));
            QVERIFY(run.text(QStringLiteral("Form47"), QStringLiteral("Text1"))
                        .startsWith(QStringLiteral("第1处填空：(*a)++")));
        }
    }

    // The first button's caption tells what a click on it does, whatever took the exam window away or brought it
    // back: 隐藏窗口 while the window is on screen, 显示窗口 while it is not (a window that went is loaded afresh,
    // its answers closed).
    void firstButtonSaysWhatItDoes_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("shown");  // the exam window on screen at the end of the steps
        QTest::newRow("the exam begun") << QStringList() << true;
        QTest::newRow("hidden by the bar") << QStringList{"hide"} << false;
        QTest::newRow("closed by its title bar") << QStringList{"close"} << false;
        QTest::newRow("the time-up") << QStringList{"time-up"} << false;
        QTest::newRow("hidden by the bar, the time-up, then 开始答题并计时")
            << QStringList{"hide", "time-up", "start"} << true;
        // What the desktop does to the window: a minimized window is not on screen.
        QTest::newRow("minimized by the desktop") << QStringList{"minimize"} << false;
        QTest::newRow("minimized and restored by the desktop") << QStringList{"minimize", "restore"} << true;
        QTest::newRow("hidden by the bar, shown, then minimized") << QStringList{"hide", "show", "minimize"} << false;
    }

    void firstButtonSaysWhatItDoes()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, shown);
        MachineRun run;
        run.startExam(QStringLiteral("第14套"));
        for (const QString& step : steps) {
            if (step == QLatin1String("hide"))
                run.click(Bar, QStringLiteral("Label1"));
            else if (step == QLatin1String("close"))
                run.form(Window)->close();
            else if (step == QLatin1String("time-up"))
                run.fireTimer(Bar, QStringLiteral("Timer1"), 59);
            else if (step == QLatin1String("start"))
                run.click(QStringLiteral("Form15"), QStringLiteral("Label1"));
            else if (step == QLatin1String("show"))
                run.click(Bar, QStringLiteral("Label1"));
            else if (step == QLatin1String("minimize"))
                minimizeAsTheDesktopDoes(run.form(Window));
            else if (step == QLatin1String("restore"))
                run.form(Window)->setWindowState(run.form(Window)->windowState() & ~Qt::WindowMinimized);
        }
        for (int click = 0; click < 3; ++click) {
            const FormWindow* window = run.loaded(Window);
            QCOMPARE(window && window->isVisible() && !window->isMinimized(), shown);
            QCOMPARE(run.text(Bar, QStringLiteral("Label1")),
                     shown ? QStringLiteral("隐藏窗口") : QStringLiteral("显示窗口"));
            run.click(Bar, QStringLiteral("Label1"));
            shown = !shown;
        }
        QVERIFY(!run.control(Window, QStringLiteral("Command1"))->isEnabled());
    }

    // 显示窗口 brings a minimized exam window back as it was before (normal or maximized), in front and active.
    void minimizedWindowComesBack_data()
    {
        QTest::addColumn<bool>("maximized");
        QTest::newRow("normal") << false;
        QTest::newRow("maximized") << true;
    }

    void minimizedWindowComesBack()
    {
        QFETCH(bool, maximized);
        MachineRun run;
        run.setSession(QStringLiteral("上机"), QStringLiteral("训练"), QStringLiteral("第14套"));
        run.show(QStringLiteral("Form10"));
        run.click(QStringLiteral("Form10"), QStringLiteral("Command2"));
        FormWindow* window = run.form(Window);
        if (maximized)
            window->setWindowState(Qt::WindowMaximized);
        minimizeAsTheDesktopDoes(window);
        QCOMPARE(run.text(Bar, QStringLiteral("Label1")), QStringLiteral("显示窗口"));
        // Another window has the focus meanwhile.
        run.form(Bar)->activateWindow();
        QTRY_VERIFY(run.form(Bar)->isActiveWindow());

        run.click(Bar, QStringLiteral("Label1"));
        QVERIFY(window->isVisible());
        QVERIFY(!window->isMinimized());
        QCOMPARE(window->isMaximized(), maximized);
        QTRY_VERIFY(window->isActiveWindow());
        QCOMPARE(run.text(Bar, QStringLiteral("Label1")), QStringLiteral("隐藏窗口"));
        QCOMPARE(run.visibleForms(), (QStringList{Window, Bar}));
    }

    void handInAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("cancel") << int(mb::Cancel);
        QTest::newRow("ok") << int(mb::Ok);
    }

    void handInAsksFirst()
    {
        QFETCH(int, answer);
        MachineRun run;
        run.startExam(QStringLiteral("第14套"));
        run.fireTimer(Bar, QStringLiteral("Timer2"), 3);
        run.platform.messageAnswers.enqueue(answer);
        run.click(Bar, QStringLiteral("Label6"));
        QCOMPARE(run.platform.messages.size(), 1);
        QCOMPARE(run.platform.messages[0].text, QStringLiteral("确认要交卷吗？若要交卷，则考生不能再次进入！"));
        QCOMPARE(run.platform.messages[0].flags, 33);
        QCOMPARE(run.platform.messages[0].title, QStringLiteral("全国计算机等级考试_信息提示"));
        const QStringList expected =
            answer == mb::Ok ? QStringList{Window, QStringLiteral("Form38")} : QStringList{Window, Bar};
        QCOMPARE(run.visibleForms(), expected);
        // Either way the clock runs on.
        QVERIFY(run.timerRuns(Bar, QStringLiteral("Timer1")) && run.timerRuns(Bar, QStringLiteral("Timer2")));
        QCOMPARE(run.text(Bar, QStringLiteral("Label3")), QStringLiteral("57"));
    }

    // 退出 always leaves: the exam window and the bar go, and the session decides what comes next. A session that
    // leads to no window shows none; with nothing else on screen the program ends.
    void exitFollowsTheSession_data()
    {
        QTest::addColumn<QString>("examType");
        QTest::addColumn<QString>("studyMode");
        QTest::addColumn<bool>("answerOpen");  // the answer window is on screen
        QTest::addColumn<QStringList>("visible");
        QTest::newRow("machine training") << "上机"
                                          << "训练" << false << QStringList{QStringLiteral("Form10")};
        QTest::newRow("machine exam") << "上机"
                                      << "考试" << false << QStringList{QStringLiteral("Form12")};
        QTest::newRow("no machine session") << "笔试"
                                            << "训练" << false << QStringList();
        QTest::newRow("the session's first values") << "模拟"
                                                    << "考试" << false << QStringList();
        QTest::newRow("no machine session, the answer window open")
            << "笔试"
            << "考试" << true << QStringList{QStringLiteral("Form47")};
    }

    void exitFollowsTheSession()
    {
        QFETCH(QString, examType);
        QFETCH(QString, studyMode);
        QFETCH(bool, answerOpen);
        QFETCH(QStringList, visible);
        MachineRun run;
        run.setSession(examType, studyMode, QStringLiteral("第1套"));
        run.hide(QStringLiteral("Form10"));
        run.show(Bar);
        run.form<TimerBar>(Bar)->beginReview();
        run.show(Window);
        if (answerOpen)
            run.click(Window, QStringLiteral("Command1"));
        QCOMPARE(run.text(Bar, QStringLiteral("Label6")), QStringLiteral("退出"));
        run.click(Bar, QStringLiteral("Label6"));
        QVERIFY(run.platform.messages.isEmpty());
        QVERIFY(!run.isLoaded(Window));
        QVERIFY(!run.isLoaded(Bar));
        QCOMPARE(run.visibleForms(), visible);
        Harness::flushDeletes();
        QCOMPARE(run.platform.endProcessCalls, visible.isEmpty() ? 1 : 0);
    }
};

EXAM_TEST(TimerBarTest)
#include "tst_timer_bar.moc"
