// 进入考生文件夹 on a real desktop, where the program can see the windows that the window manager lists: a terminal
// gives either its window or the box of no command window, never neither and never both; the box comes where the
// learner is. The terminals are scripts of the test, which record their process so that the test ends them.
#include "DesktopSteps.h"
#include "WindowManager.h"

#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include <csignal>

namespace wm = window_manager;
using namespace desktop_steps;

namespace {

const QString NoTerminal = QStringLiteral("无法打开命令窗口，请在文件管理器中进入考生文件夹 ");
// A window that a terminal shows, from a toolkit that names no process for it.
const QByteArray ShowsAWindow = "/usr/bin/env LC_ALL=C /usr/bin/xmessage -timeout 60 terminal";

// The terminal that TERMINAL names for as long as it lives: a script that records its process, then runs `runs`.
// Whatever the terminal started is ended with it.
class FakeTerminal {
public:
    explicit FakeTerminal(const QByteArray& runs)
    {
        QFile script(m_folder.filePath(QStringLiteral("terminal")));
        if (!script.open(QIODevice::WriteOnly))
            return;
        script.write("#!/bin/sh\necho $$ > \"$0.pid.new\"\n/bin/mv \"$0.pid.new\" \"$0.pid\"\n" + runs + "\n");
        script.close();
        script.setPermissions(script.permissions() | QFile::ExeOwner);
        m_savedTerminal = qgetenv("TERMINAL");
        qputenv("TERMINAL", QFile::encodeName(script.fileName()));
    }
    ~FakeTerminal()
    {
        qputenv("TERMINAL", m_savedTerminal);
        // The terminal leads a process group of its own.
        if (m_process == 0)
            readProcess();
        if (m_process > 0)
            ::kill(pid_t(-m_process), SIGKILL);
    }
    FakeTerminal(const FakeTerminal&) = delete;
    FakeTerminal& operator=(const FakeTerminal&) = delete;

    // The terminal's process once it runs: waits for it, 0 when it does not come.
    qint64 process()
    {
        const QString pidFile = m_folder.filePath(QStringLiteral("terminal.pid"));
        if (window_manager::waitFor([&] { return QFile::exists(pidFile); }))
            readProcess();
        return m_process;
    }

private:
    void readProcess()
    {
        QFile pid(m_folder.filePath(QStringLiteral("terminal.pid")));
        if (pid.open(QIODevice::ReadOnly))
            m_process = pid.readAll().trimmed().toLongLong();
    }

    QTemporaryDir m_folder;
    QByteArray m_savedTerminal;
    qint64 m_process = 0;
};

// A terminal that runs for longer than a failure at once, and less than its time to show a window, then ends with a
// failure.
const QByteArray FailsLate = "/bin/sleep 3\nexit 1";

}  // namespace

class DesktopTerminalTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    // A terminal that shows its window, also one handed to another process by a launcher that ends well, has
    // started. One that shows none in its time, whether it runs on, ends well or would show one later, gets the box,
    // and is ended with what it started: no window comes after the box.
    void windowOrBox_data()
    {
        QTest::addColumn<QByteArray>("runs");  // what the terminal runs once it has written its process
        QTest::addColumn<bool>("started");
        QTest::newRow("a terminal that shows a window") << QByteArray("exec " + ShowsAWindow) << true;
        QTest::newRow("a launcher that hands the window over and ends well")
            << QByteArray("(" + ShowsAWindow + " &)\nexit 0") << true;
        QTest::newRow("a terminal that runs on and shows none") << QByteArray("exec /bin/sleep 60") << false;
        QTest::newRow("a terminal that ends well with no window") << QByteArray("exit 0") << false;
        QTest::newRow("a terminal whose window would come after 12 s")
            << QByteArray("/bin/sleep 12\nexec " + ShowsAWindow) << false;
    }

    void windowOrBox()
    {
        QFETCH(QByteArray, runs);
        QFETCH(bool, started);
        FakeTerminal terminal(runs);
        MachineRun run;
        run.platform.realShell = true;
        run.setSession(QStringLiteral("上机"), QStringLiteral("训练"), QStringLiteral("第1套"));
        run.show(Window);
        waitOnScreen(run, Window);
        run.trigger(Window, QStringLiteral("QDML"));
        const qint64 process = terminal.process();
        QVERIFY(process > 0);
        // The answer comes once the window shows, or after the terminal's time for it.
        QTRY_COMPARE_WITH_TIMEOUT(run.platform.shellAnswers.size(), 1, 30000);
        QCOMPARE(run.platform.shellAnswers, QList<bool>{started});
        QCOMPARE(run.platform.messages.size(), started ? 0 : 1);
        if (started)
            return;
        QVERIFY(run.platform.messages[0].text.startsWith(NoTerminal));
        // The terminal is gone before it could show a window.
        WM_TRY_VERIFY(::kill(pid_t(process), 0) != 0);
    }

    // A terminal fails late, while the hand-in screen covers the desktop: the box comes over the hand-in screen, and
    // the exam window stays beneath it, also once the box is answered. (The terminal is started beneath the hand-in
    // screen, as one started before it that fails then.)
    void lateFailureBeneathTheHandInScreen()
    {
        FakeTerminal terminal(FailsLate);
        MachineRun run;
        run.platform.realShell = true;
        startExam(run);
        confirmHandIn(run);
        FormWindow* handIn = run.form(HandIn);
        FormWindow* window = run.form(Window);
        WM_TRY_VERIFY2(wm::shownAbove(handIn, window), wm::stateOf(window));

        bool met = false;
        run.platform.meetRealBox = [&](QMessageBox& box) {
            met = true;
            QVERIFY(box.text().startsWith(NoTerminal));
            WM_TRY_VERIFY(wm::isActive(&box));
            // Whatever the manager was asked to do with the box has been done.
            QVERIFY(wm::answers());
            QVERIFY2(wm::shownAbove(handIn, window), qPrintable(wm::stateOf(window)));
            QVERIFY(wm::shownAbove(&box, handIn));
            answerWithEnter(box);
        };
        run.trigger(Window, QStringLiteral("QDML"));
        QVERIFY(terminal.process() > 0);
        WM_TRY_VERIFY(met);
        QCOMPARE(run.platform.shellAnswers, QList<bool>{false});
        WM_TRY_VERIFY(wm::isActive(handIn));
        QVERIFY(wm::answers());
        QVERIFY2(wm::shownAbove(handIn, window), qPrintable(wm::stateOf(window)));
        QCOMPARE(run.visibleForms(), (QStringList{Window, HandIn}));
    }

    // A terminal fails late, while the learner has the exam window hidden by the bar's 隐藏窗口: the box comes at
    // once, on screen with the keyboard, and the exam window stays hidden until the learner brings it back.
    void lateFailureWhileTheWindowIsHidden()
    {
        FakeTerminal terminal(FailsLate);
        MachineRun run;
        run.platform.realShell = true;
        startTraining(run);
        FormWindow* window = run.form(Window);
        bool met = false;
        run.platform.realBoxTimeLimit = 4 * wm::StepLimit;
        run.platform.meetRealBox = [&](QMessageBox& box) {
            met = true;
            QVERIFY(box.text().startsWith(NoTerminal));
            WM_TRY_VERIFY(wm::shownOnScreen(&box));
            WM_TRY_VERIFY(wm::isActive(&box));
            QVERIFY(!window->isVisible());
            answerWithEnter(box);
        };
        run.trigger(Window, QStringLiteral("QDML"));
        // Hidden at once, well before the terminal fails.
        run.click(Bar, QStringLiteral("Label1"));
        QVERIFY(!window->isVisible());
        QVERIFY(terminal.process() > 0);
        WM_TRY_VERIFY(met);
        QCOMPARE(run.platform.shellAnswers, QList<bool>{false});
        expectNoEnd(run, run.form(Bar));
        QVERIFY(!window->isVisible());
        QCOMPARE(run.text(Bar, QStringLiteral("Label1")), QStringLiteral("显示窗口"));
        clickOn(run, Bar, QStringLiteral("Label1"));
        WM_TRY_VERIFY(wm::isActive(window));
    }
};

EXAM_TEST(DesktopTerminalTest)
#include "tst_desktop_terminal.moc"
