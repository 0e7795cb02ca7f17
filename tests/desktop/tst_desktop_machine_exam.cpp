// The machine exam on a real desktop, the window manager doing what it does: minimizing the exam window and
// bringing it back, close requests beneath a message box, and the roads of the hand-in and of the way out,
// walked with the pointer and the keyboard. Boxes are real and answered with keys.
#include "MachineRun.h"
#include "ShippedSettings.h"
#include "WindowManager.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>

namespace wm = window_manager;

namespace {

const QString Bar = QStringLiteral("Form32");
const QString Window = QStringLiteral("Form16");
const QString HandIn = QStringLiteral("Form38");
const QString Review = QStringLiteral("Form39");
const QString Splash = QStringLiteral("Form12");

// How long the window manager and the X server may take for a step.
constexpr int Wait = 5000;

// Waits until the window manager has put the window on screen.
void waitOnScreen(MachineRun& run, const QString& form)
{
    QVERIFY2(QTest::qWaitForWindowExposed(run.form(form), Wait), qPrintable(form));
}

void clickOn(MachineRun& run, const QString& form, const QString& control)
{
    waitOnScreen(run, form);
    wm::click(run.control(form, control));
}

// Answers a box with Enter, once the box has the keyboard.
void answerWithEnter(QMessageBox& box)
{
    QTRY_VERIFY_WITH_TIMEOUT(wm::isActive(&box), Wait);
    wm::pressKeys(QStringLiteral("Return"));
}

// The bar's 交卷 clicked and its question answered with Enter: the hand-in screen comes up, processing.
void confirmHandIn(MachineRun& run)
{
    clickOn(run, Bar, QStringLiteral("Label6"));
    QTRY_VERIFY_WITH_TIMEOUT(run.isLoaded(HandIn), Wait);
    waitOnScreen(run, HandIn);
    QCOMPARE(run.text(HandIn, QStringLiteral("Label1")), QStringLiteral("系统正在进行交卷处理，请稍候！"));
}

// The processing over, the password clicked into, typed and sent with Enter: the review prompt comes up beside
// the bar.
void enterPassword(MachineRun& run)
{
    run.fireTimer(HandIn, QStringLiteral("Timer2"));
    clickOn(run, HandIn, QStringLiteral("Text1"));
    QTRY_VERIFY_WITH_TIMEOUT(run.control(HandIn, QStringLiteral("Text1"))->hasFocus(), Wait);
    wm::typeText(shipped::InvigilatorPassword);
    wm::pressKeys(QStringLiteral("Return"));
    QTRY_VERIFY_WITH_TIMEOUT(run.isLoaded(Review), Wait);
    waitOnScreen(run, Review);
    waitOnScreen(run, Bar);
}

// A timed exam on 第14套 with the exam window and the bar on screen; boxes are answered with Enter.
void startExam(MachineRun& run)
{
    run.platform.meetRealBox = answerWithEnter;
    // The steps of the manager beneath a box may take a few of their waits on a busy machine.
    run.platform.realBoxTimeLimit = 4 * Wait;
    run.startExam(QStringLiteral("第14套"));
    waitOnScreen(run, Window);
    waitOnScreen(run, Bar);
}

// Machine training from the paper-set window's 确定, the exam window and the bar on screen.
void startTraining(MachineRun& run)
{
    run.chooseMachineRoad(true);
    clickOn(run, QStringLiteral("Form10"), QStringLiteral("Command2"));
    QTRY_VERIFY_WITH_TIMEOUT(run.isLoaded(Window), Wait);
    waitOnScreen(run, Window);
    waitOnScreen(run, Bar);
}

// Once every request made so far has reached the program (a window that the manager can move is moved): the
// program goes on without ending.
void expectNoEnd(MachineRun& run, QWidget* onScreen)
{
    wm::settle(onScreen);
    Harness::flushDeletes();
    QCOMPARE(run.platform.endProcessCalls, 0);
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
            QTRY_VERIFY_WITH_TIMEOUT(window->isMaximized(), Wait);
        }
        QCOMPARE(run.text(Bar, QStringLiteral("Label1")), QStringLiteral("隐藏窗口"));

        wm::minimize(window);
        QTRY_VERIFY_WITH_TIMEOUT(wm::shownMinimized(window), Wait);
        QTRY_COMPARE_WITH_TIMEOUT(run.text(Bar, QStringLiteral("Label1")), QStringLiteral("显示窗口"), Wait);
        if (byTheBar)
            clickOn(run, Bar, QStringLiteral("Label1"));
        else
            wm::activate(window);
        QTRY_VERIFY_WITH_TIMEOUT(!wm::shownMinimized(window), Wait);
        QTRY_COMPARE_WITH_TIMEOUT(run.text(Bar, QStringLiteral("Label1")), QStringLiteral("隐藏窗口"), Wait);
        QTRY_VERIFY_WITH_TIMEOUT(wm::isActive(window), Wait);
        QVERIFY(!window->isMinimized());
        QTRY_COMPARE_WITH_TIMEOUT(wm::shownMaximized(window), maximized, Wait);

        clickOn(run, Bar, QStringLiteral("Label1"));
        QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), Wait);
        QCOMPARE(run.text(Bar, QStringLiteral("Label1")), QStringLiteral("显示窗口"));
        clickOn(run, Bar, QStringLiteral("Label1"));
        QTRY_VERIFY_WITH_TIMEOUT(wm::isActive(window), Wait);
        QCOMPARE(run.text(Bar, QStringLiteral("Label1")), QStringLiteral("隐藏窗口"));
        expectNoEnd(run, run.form(Bar));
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
                QTRY_VERIFY_WITH_TIMEOUT((wm::activate(window), wm::isActive(window)), Wait);
                wm::pressKeys(QStringLiteral("alt+F4"));
            } else {
                wm::requestClose(window);
            }
        };
        if (box.isEmpty()) {
            // Another window of the program may take the focus between the manager's activation and the keys (the
            // bar, which came on screen last): the keys then reach that window. A window that refuses the close
            // stays loaded however often it is asked.
            for (int attempt = 0; attempt < 3 && run.isLoaded(Window); ++attempt) {
                wm::settle(window);
                requestClose();
                if (QTest::qWaitFor([&] { return !run.isLoaded(Window); }, Wait))
                    break;
            }
            QVERIFY(!run.isLoaded(Window));
            QCOMPARE(run.visibleForms(), visible);
            expectNoEnd(run, run.form(Bar));
            return;
        }

        bool met = false;
        run.platform.meetRealBox = [&](QMessageBox& realBox) {
            met = true;
            QTRY_VERIFY_WITH_TIMEOUT(wm::isActive(&realBox), Wait);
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
        QTRY_VERIFY_WITH_TIMEOUT(met, Wait);
        QTRY_COMPARE_WITH_TIMEOUT(run.visibleForms(), visible, Wait);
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
        QTRY_COMPARE_WITH_TIMEOUT(run.visibleForms(), QStringList{Splash}, Wait);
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
            QTRY_VERIFY_WITH_TIMEOUT(wm::isActive(&box), Wait);
            wm::pressKeys(QStringLiteral("Escape"));
        };
        clickOn(run, Bar, QStringLiteral("Label6"));
        QTRY_COMPARE_WITH_TIMEOUT(run.visibleForms(), (QStringList{Window, Bar}), Wait);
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
        QTRY_COMPARE_WITH_TIMEOUT(run.text(Bar, QStringLiteral("Label6")), QStringLiteral("退出"), Wait);
        QTRY_COMPARE_WITH_TIMEOUT(run.visibleForms().contains(Window), true, Wait);

        clickOn(run, Bar, QStringLiteral("Label6"));
        QTRY_COMPARE_WITH_TIMEOUT(run.visibleForms(), QStringList{shown}, Wait);
        for (const QString& form : {Window, Bar, HandIn, Review})
            QVERIFY2(!run.isLoaded(form), qPrintable(form));
        expectNoEnd(run, run.form(shown));
        QCOMPARE(run.visibleForms(), QStringList{shown});
    }

    // The exam time runs out during the hand-in, so the start screen stays behind the splash after 否; the learner
    // turns to written training, closes the paper-set window and takes the start screen back into an exam. After
    // its review, the bar's 退出 leaves a session that leads to no window: nothing is left on screen, and the
    // program ends.
    void exitWhereTheSessionLeadsNowhere()
    {
        MachineRun run;
        startExam(run);
        run.fireTimer(Bar, QStringLiteral("Timer1"), 55);
        clickOn(run, QStringLiteral("Form17"), QStringLiteral("Command1"));
        confirmHandIn(run);
        run.fireTimer(Bar, QStringLiteral("Timer1"), 4);
        QCOMPARE(run.platform.messages.last().text, QStringLiteral("时间已到，考试结束！"));
        enterPassword(run);
        clickOn(run, Review, QStringLiteral("Command2"));
        QTRY_COMPARE_WITH_TIMEOUT(run.visibleForms(), (QStringList{Splash, QStringLiteral("Form15")}), Wait);

        clickOn(run, Splash, QStringLiteral("Label1"));
        QTRY_VERIFY_WITH_TIMEOUT(run.isLoaded(QStringLiteral("Form33")), Wait);
        for (const char* control : {"Option2_0", "Option1_0", "Command4"})
            clickOn(run, QStringLiteral("Form33"), QString::fromLatin1(control));
        QTRY_COMPARE_WITH_TIMEOUT(run.visibleForms(), (QStringList{QStringLiteral("Form10"), QStringLiteral("Form15")}),
                                  Wait);
        waitOnScreen(run, QStringLiteral("Form10"));
        wm::requestClose(run.form(QStringLiteral("Form10")));
        QTRY_COMPARE_WITH_TIMEOUT(run.visibleForms(), QStringList{QStringLiteral("Form15")}, Wait);

        clickOn(run, QStringLiteral("Form15"), QStringLiteral("Label1"));
        QTRY_COMPARE_WITH_TIMEOUT(run.visibleForms(), (QStringList{Window, Bar}), Wait);
        confirmHandIn(run);
        enterPassword(run);
        clickOn(run, Review, QStringLiteral("Command1"));
        QTRY_COMPARE_WITH_TIMEOUT(run.text(Bar, QStringLiteral("Label6")), QStringLiteral("退出"), Wait);

        clickOn(run, Bar, QStringLiteral("Label6"));
        QTRY_COMPARE_WITH_TIMEOUT(run.platform.endProcessCalls, 1, Wait);
        QCOMPARE(run.visibleForms(), QStringList());
    }
};

EXAM_TEST(DesktopMachineExamTest)
#include "tst_desktop_machine_exam.moc"
