// The machine exam on a real desktop, the window manager doing what it does: minimizing the exam window and
// bringing it back, close requests beneath a message box, and the roads of the hand-in and of the way out,
// walked with the pointer and the keyboard. Boxes are real and answered with keys.
#include "DesktopSteps.h"
#include "ShippedSettings.h"
#include "WindowManager.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>

namespace wm = window_manager;
using namespace desktop_steps;

namespace {

// Whether the window manager has minimized a window since the watch began, as the program saw it.
class MinimizeWatch : public QObject {
public:
    explicit MinimizeWatch(QWidget* window) : m_window(window) { window->installEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::WindowStateChange && m_window->isMinimized())
            seen = true;
        return false;
    }

private:
    QWidget* m_window;
};

// Minimizes a window with the manager, then waits until the program has seen it minimized.
void minimizeBy(QWidget* window)
{
    MinimizeWatch watch(window);
    wm::minimize(window);
    WM_TRY_VERIFY2(watch.seen, wm::stateOf(window));
}

}  // namespace

class DesktopMachineExamTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    // Machine training: the window manager minimizes the exam window. It is off the screen, so the bar offers to
    // show it, and one click brings it back as it was, in front and with the focus; so does the manager. The
    // caption goes on following the window.
    void minimizedExamWindow_data()
    {
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<bool>("byTheBar");
        QTest::newRow("restored by 显示窗口") << false << true;
        QTest::newRow("restored by the window manager") << false << false;
        QTest::newRow("maximized, restored by 显示窗口") << true << true;
    }

    void minimizedExamWindow()
    {
        QFETCH(bool, maximized);
        QFETCH(bool, byTheBar);
        MachineRun run;
        startTraining(run);
        FormWindow* window = run.form(Window);
        if (maximized) {
            wm::maximize(window);
            WM_TRY_VERIFY(window->isMaximized());
        }
        QCOMPARE(run.text(Bar, QStringLiteral("Label1")), QStringLiteral("隐藏窗口"));

        wm::minimize(window);
        WM_TRY_VERIFY(wm::shownMinimized(window));
        WM_TRY_COMPARE(run.text(Bar, QStringLiteral("Label1")), QStringLiteral("显示窗口"));
        if (byTheBar)
            clickOn(run, Bar, QStringLiteral("Label1"));
        else
            wm::activate(window);
        WM_TRY_VERIFY(!wm::shownMinimized(window));
        WM_TRY_COMPARE(run.text(Bar, QStringLiteral("Label1")), QStringLiteral("隐藏窗口"));
        WM_TRY_VERIFY(wm::isActive(window));
        QVERIFY(!window->isMinimized());
        WM_TRY_COMPARE(wm::shownMaximized(window), maximized);

        clickOn(run, Bar, QStringLiteral("Label1"));
        WM_TRY_VERIFY(!window->isVisible());
        QCOMPARE(run.text(Bar, QStringLiteral("Label1")), QStringLiteral("显示窗口"));
        clickOn(run, Bar, QStringLiteral("Label1"));
        WM_TRY_VERIFY(wm::isActive(window));
        QCOMPARE(run.text(Bar, QStringLiteral("Label1")), QStringLiteral("隐藏窗口"));
        expectNoEnd(run, run.form(Bar));
    }

    // A window without a task bar entry that the window manager minimizes has no way back of its own: beside a window
    // of the program on screen it comes back at once, and the window that has the keyboard keeps it. Minimized with
    // a window that has an entry, it comes back with that window. Also when "show desktop" ends with a window brought
    // back, for which the manager minimizes the others.
    void minimizedWindowWithoutTaskbarEntry_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("how");
        QTest::newRow("the bar, minimized") << Bar << "minimized";
        QTest::newRow("the bar, show desktop, the exam window activated") << Bar << "show desktop, activated";
        QTest::newRow("the bar, show desktop and back") << Bar << "show desktop and back";
        QTest::newRow("the bar with the exam window, the exam window activated") << Bar << "with the exam window";
        QTest::newRow("the splash alone, minimized") << Splash << "minimized";
    }

    void minimizedWindowWithoutTaskbarEntry()
    {
        QFETCH(QString, form);
        QFETCH(QString, how);
        MachineRun run;
        if (form == Splash) {
            run.show(Splash);
        } else {
            startExam(run);
        }
        waitOnScreen(run, form);
        FormWindow* window = run.form(form);
        FormWindow* examWindow = form == Splash ? window : run.form(Window);
        WM_TRY_VERIFY((wm::activate(examWindow), wm::isActive(examWindow)));
        MinimizeWatch watch(window);

        if (how == QLatin1String("minimized")) {
            minimizeBy(window);
        } else if (how == QLatin1String("show desktop and back")) {
            wm::showDesktop(true);
            WM_TRY_VERIFY(!wm::shownOnScreen(window));
            wm::showDesktop(false);
        } else if (how == QLatin1String("show desktop, activated")) {
            wm::showDesktop(true);
            WM_TRY_VERIFY(!wm::shownOnScreen(window));
            wm::activate(examWindow);
            WM_TRY_VERIFY(watch.seen);
        } else {
            minimizeBy(examWindow);
            minimizeBy(window);
            // Nothing of the program is on screen: once the step is over, the bar waits for the exam window, which
            // the learner brings back.
            Harness::flushDeletes();
            QVERIFY2(window->isMinimized(), qPrintable(wm::stateOf(window)));
            wm::activate(examWindow);
        }
        WM_TRY_VERIFY2(wm::shownOnScreen(window), wm::stateOf(window));
        WM_TRY_VERIFY2(wm::shownOnScreen(examWindow), wm::stateOf(examWindow));
        WM_TRY_VERIFY(wm::isActive(examWindow));
        expectNoEnd(run, examWindow);
        QVERIFY(window->isVisible() && !window->isMinimized());
    }

    // While the hand-in screen waits for the password, the learner turns to the exam window by the window manager:
    // Alt+Tab, the manager minimizing the screen, or showing the desktop, then the exam window brought forward. The
    // hand-in screen is back above the exam window with the keyboard, and the password typed goes into it.
    void handInScreenStaysAbove_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Alt+Tab") << "alt+Tab";
        QTest::newRow("minimized") << "minimized";
        QTest::newRow("show desktop") << "show desktop";
    }

    void handInScreenStaysAbove()
    {
        QFETCH(QString, how);
        MachineRun run;
        startExam(run);
        confirmHandIn(run);
        run.fireTimer(HandIn, QStringLiteral("Timer2"));
        FormWindow* handIn = run.form(HandIn);
        FormWindow* window = run.form(Window);
        WM_TRY_VERIFY(wm::isActive(handIn));
        if (how == QLatin1String("alt+Tab")) {
            wm::pressKeys(how);
        } else if (how == QLatin1String("minimized")) {
            wm::minimize(handIn);
        } else {
            wm::showDesktop(true);
            WM_TRY_VERIFY(!wm::shownOnScreen(window));
        }
        wm::activate(window);
        WM_TRY_VERIFY2(wm::shownOnScreen(handIn), wm::stateOf(handIn));
        WM_TRY_VERIFY2(wm::shownAbove(handIn, window), wm::stateOf(handIn));
        WM_TRY_VERIFY(wm::isActive(handIn));
        wm::typeText(shipped::InvigilatorPassword);
        wm::pressKeys(QStringLiteral("Return"));
        WM_TRY_VERIFY(run.isLoaded(Review));
        QVERIFY(!run.isLoaded(HandIn));
    }

    // The window manager minimizes the bar (alone, or with the exam window), then the time runs out; the start screen
    // and the alarm are closed with Alt+F4. The bar is on screen, with its clock and 交卷: the program never runs on
    // with no window that the learner can reach.
    void timeUpWithTheBarMinimized_data()
    {
        QTest::addColumn<bool>("withTheExamWindow");
        QTest::newRow("the bar minimized") << false;
        QTest::newRow("the exam window and the bar minimized") << true;
    }

    void timeUpWithTheBarMinimized()
    {
        QFETCH(bool, withTheExamWindow);
        MachineRun run;
        startExam(run);
        FormWindow* bar = run.form(Bar);
        if (withTheExamWindow)
            minimizeBy(run.form(Window));
        minimizeBy(bar);
        run.fireTimer(Bar, QStringLiteral("Timer1"), 55);
        // The alarm comes four minutes before the time's end: it is up, with the keyboard, when the time runs out.
        // (A window asks the manager for the keyboard once it is mapped: fired at once, the time's end would open its
        // box before that, and the alarm would take the keyboard from the box while the test's Enter is on its way.)
        waitOnScreen(run, QStringLiteral("Form17"));
        WM_TRY_VERIFY(wm::isActive(run.form(QStringLiteral("Form17"))));
        run.fireTimer(Bar, QStringLiteral("Timer1"), 4);
        QCOMPARE(run.platform.messages.last().text, QStringLiteral("时间已到，考试结束！"));
        WM_TRY_COMPARE(run.visibleForms(), (QStringList{QStringLiteral("Form15"), QStringLiteral("Form17"), Bar}));
        for (const QString& form : {QStringLiteral("Form15"), QStringLiteral("Form17")}) {
            FormWindow* window = run.form(form);
            waitOnScreen(run, form);
            // Closed, the window is deleted at the end of the step; another window may have taken the keys.
            for (int attempt = 0; attempt < 3 && run.loaded(form) == window; ++attempt) {
                WM_TRY_VERIFY((wm::activate(window), wm::isActive(window)));
                wm::pressKeys(QStringLiteral("alt+F4"));
                wm::settle(bar);
            }
            QVERIFY2(!run.isLoaded(form), qPrintable(form));
        }
        QCOMPARE(run.visibleForms(), QStringList{Bar});
        WM_TRY_VERIFY2(wm::shownOnScreen(bar), wm::stateOf(bar));
        expectNoEnd(run, bar);
        QCOMPARE(run.text(Bar, QStringLiteral("Label6")), QStringLiteral("交卷"));
        confirmHandIn(run);
    }

    // A close request to the exam window through the window manager: it closes the window, but beneath an open
    // box it is refused, and nothing of it is carried out once the box is answered.
    void closeRequestBeneathABox_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("altF4");  // the window given the focus and Alt+F4 pressed, else the manager's close
        QTest::addColumn<QStringList>("visible");
        const QStringList handedIn{Window, HandIn};
        const QStringList examGoesOn{Window, Bar};
        QTest::newRow("no box, close") << "" << false << QStringList{Bar};
        QTest::newRow("no box, Alt+F4") << "" << true << QStringList{Bar};
        QTest::newRow("the hand-in question, close") << "hand-in" << false << handedIn;
        QTest::newRow("the hand-in question, Alt+F4") << "hand-in" << true << handedIn;
        QTest::newRow("the exam window's own box, close") << "no command window" << false << examGoesOn;
    }

    void closeRequestBeneathABox()
    {
        QFETCH(QString, box);
        QFETCH(bool, altF4);
        QFETCH(QStringList, visible);
        MachineRun run;
        startExam(run);
        FormWindow* window = run.form(Window);
        const auto requestClose = [&] {
            if (altF4) {
                // Behind an open box the program hands the focus back to the box, sooner or later: the window is
                // brought forward again until the manager has it active.
                WM_TRY_VERIFY((wm::activate(window), wm::isActive(window)));
                wm::pressKeys(QStringLiteral("alt+F4"));
            } else {
                wm::requestClose(window);
            }
        };
        if (box.isEmpty()) {
            // Another window of the program may take the focus between the manager's activation and the keys (the
            // bar, which came on screen last): the keys then reach that window. Once the manager has moved the bar,
            // whatever came of the request has reached the program. A window that refuses the close stays loaded
            // however often it is asked.
            for (int attempt = 0; attempt < 3 && run.isLoaded(Window); ++attempt) {
                wm::settle(window);
                requestClose();
                wm::settle(run.form(Bar));
            }
            QVERIFY(!run.isLoaded(Window));
            QCOMPARE(run.visibleForms(), visible);
            expectNoEnd(run, run.form(Bar));
            return;
        }

        bool met = false;
        run.platform.meetRealBox = [&](QMessageBox& realBox) {
            met = true;
            WM_TRY_VERIFY(wm::isActive(&realBox));
            requestClose();
            wm::settle(&realBox);
            QVERIFY(window->isVisible());
            QCOMPARE(run.loaded(Window), window);
            wm::activate(&realBox);
            answerWithEnter(realBox);
        };
        if (box == QLatin1String("hand-in")) {
            clickOn(run, Bar, QStringLiteral("Label6"));
        } else {
            run.platform.shellStarts = false;
            run.trigger(Window, QStringLiteral("QDML"));
        }
        WM_TRY_VERIFY(met);
        WM_TRY_COMPARE(run.visibleForms(), visible);
        expectNoEnd(run, window);
        QCOMPARE(run.visibleForms(), visible);
        QCOMPARE(run.loaded(Window), window);
    }

    // 交卷 while the review prompt is open closes the prompt first, then asks and hands in as the first time; the
    // prompt's 否 then leaves for the splash with nothing of the exam left.
    void secondHandInThenNo()
    {
        MachineRun run;
        startExam(run);
        confirmHandIn(run);
        enterPassword(run);
        QCOMPARE(run.visibleForms(), (QStringList{Window, Bar, Review}));

        QStringList atTheBox;
        run.platform.meetRealBox = [&](QMessageBox& box) {
            atTheBox = run.loadedForms();
            answerWithEnter(box);
        };
        confirmHandIn(run);
        QVERIFY(!atTheBox.contains(Review));
        QVERIFY(!atTheBox.contains(HandIn));
        QCOMPARE(run.visibleForms(), (QStringList{Window, HandIn}));
        QVERIFY(!run.isLoaded(Review));

        run.platform.meetRealBox = answerWithEnter;
        enterPassword(run);
        QCOMPARE(run.visibleForms(), (QStringList{Window, Bar, Review}));
        clickOn(run, Review, QStringLiteral("Command2"));
        WM_TRY_COMPARE(run.visibleForms(), QStringList{Splash});
        for (const QString& form : {Window, Bar, HandIn, Review})
            QVERIFY2(!run.isLoaded(form), qPrintable(form));
        expectNoEnd(run, run.form(Splash));
        QCOMPARE(run.visibleForms(), QStringList{Splash});
    }

    // 交卷 while the review prompt is open, the question then cancelled with Escape: the prompt is gone, as its title
    // bar takes it away, and the exam goes on as before the hand-in, to be handed in again.
    void secondHandInCancelled()
    {
        MachineRun run;
        startExam(run);
        confirmHandIn(run);
        enterPassword(run);
        QCOMPARE(run.visibleForms(), (QStringList{Window, Bar, Review}));

        run.platform.meetRealBox = [](QMessageBox& box) {
            WM_TRY_VERIFY(wm::isActive(&box));
            wm::pressKeys(QStringLiteral("Escape"));
        };
        clickOn(run, Bar, QStringLiteral("Label6"));
        WM_TRY_COMPARE(run.visibleForms(), (QStringList{Window, Bar}));
        QVERIFY(!run.isLoaded(Review));
        QVERIFY(!run.isLoaded(HandIn));
        QCOMPARE(run.text(Bar, QStringLiteral("Label6")), QStringLiteral("交卷"));
        expectNoEnd(run, run.form(Bar));

        run.platform.meetRealBox = answerWithEnter;
        confirmHandIn(run);
        QCOMPARE(run.visibleForms(), (QStringList{Window, HandIn}));
    }

    // The bar's 退出 leaves the exam window and the bar behind on every road: machine training returns to the
    // paper-set window, the exam road after the review prompt's 是 to the splash.
    void exitLeaves_data()
    {
        QTest::addColumn<bool>("training");
        QTest::addColumn<QString>("shown");
        QTest::newRow("machine training") << true << "Form10";
        QTest::newRow("the exam, after its review") << false << "Form12";
    }

    void exitLeaves()
    {
        QFETCH(bool, training);
        QFETCH(QString, shown);
        MachineRun run;
        if (training) {
            startTraining(run);
        } else {
            startExam(run);
            confirmHandIn(run);
            enterPassword(run);
            clickOn(run, Review, QStringLiteral("Command1"));
        }
        WM_TRY_COMPARE(run.text(Bar, QStringLiteral("Label6")), QStringLiteral("退出"));
        WM_TRY_COMPARE(run.visibleForms().contains(Window), true);

        clickOn(run, Bar, QStringLiteral("Label6"));
        WM_TRY_COMPARE(run.visibleForms(), QStringList{shown});
        for (const QString& form : {Window, Bar, HandIn, Review})
            QVERIFY2(!run.isLoaded(form), qPrintable(form));
        expectNoEnd(run, run.form(shown));
        QCOMPARE(run.visibleForms(), QStringList{shown});
    }

    // The exam time runs out while the hand-in's question is open: the question goes, the time-up box takes its
    // place and nothing is handed in; the start screen comes back beside the bar. The learner hands in after all;
    // the review's 是, the bar's 退出 and the splash's 退出系统 leave the start screen up, but its 开始答题并计时 no
    // longer leads into the exam that was handed in: it goes, and the mock-exam menu stays.
    void timeUpDuringTheHandInQuestion()
    {
        MachineRun run;
        startExam(run);
        run.fireTimer(Bar, QStringLiteral("Timer1"), 55);
        clickOn(run, QStringLiteral("Form17"), QStringLiteral("Command1"));
        WM_TRY_VERIFY(!run.isLoaded(QStringLiteral("Form17")));

        const QString start = QStringLiteral("Form15");
        bool question = false;
        run.platform.meetRealBox = [&](QMessageBox& box) {
            if (question || !box.text().startsWith(QStringLiteral("确认要交卷吗"))) {
                answerWithEnter(box);
                return;
            }
            question = true;
            run.fireTimer(Bar, QStringLiteral("Timer1"), 4);
            QVERIFY(!box.isVisible());
        };
        clickOn(run, Bar, QStringLiteral("Label6"));
        WM_TRY_VERIFY(question);
        QCOMPARE(run.platform.messages.last().text, QStringLiteral("时间已到，考试结束！"));
        WM_TRY_COMPARE(run.visibleForms(), (QStringList{start, Bar}));
        QVERIFY(!run.isLoaded(HandIn));
        QVERIFY(!run.isLoaded(Window));
        waitOnScreen(run, start);

        confirmHandIn(run);
        enterPassword(run);
        clickOn(run, Review, QStringLiteral("Command1"));
        WM_TRY_COMPARE(run.text(Bar, QStringLiteral("Label6")), QStringLiteral("退出"));
        clickOn(run, Bar, QStringLiteral("Label6"));
        WM_TRY_COMPARE(run.visibleForms(), (QStringList{Splash, start}));
        clickOn(run, Splash, QStringLiteral("Label1"));
        WM_TRY_COMPARE(run.visibleForms(), (QStringList{start, QStringLiteral("Form33")}));

        FormWindow* screen = run.form(start);
        WM_TRY_VERIFY((wm::activate(screen), wm::isActive(screen)));
        clickOn(run, start, QStringLiteral("Label1"));
        WM_TRY_COMPARE(run.visibleForms(), QStringList{QStringLiteral("Form33")});
        QVERIFY(!run.isLoaded(Bar));
        QVERIFY(!run.isLoaded(Window));
        expectNoEnd(run, run.form(QStringLiteral("Form33")));
        QCOMPARE(run.visibleForms(), QStringList{QStringLiteral("Form33")});
    }
};

EXAM_TEST(DesktopMachineExamTest)
#include "tst_desktop_machine_exam.moc"
