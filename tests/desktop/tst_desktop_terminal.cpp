// 进入考生文件夹 on a real desktop, where the program can see the windows that the window manager lists: a terminal
// that starts and shows its window has started; one that runs on and shows none in reasonable time gets the box of
// no command window, as one that fails does. The terminals are scripts of the test, which record their process so
// that the test ends them.
#include "DesktopSteps.h"
#include "WindowManager.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <csignal>

namespace wm = window_manager;
using namespace desktop_steps;

class DesktopTerminalTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    void terminalWithoutWindowGetsTheBox_data()
    {
        QTest::addColumn<QByteArray>("runs");  // what the terminal runs once it has written its process
        QTest::addColumn<bool>("started");
        QTest::newRow("a terminal that shows a window")
            << QByteArray("/usr/bin/env LC_ALL=C /usr/bin/xmessage -timeout 60 terminal") << true;
        QTest::newRow("a terminal that runs on and shows none") << QByteArray("/bin/sleep 60") << false;
    }

    void terminalWithoutWindowGetsTheBox()
    {
        QFETCH(QByteArray, runs);
        QFETCH(bool, started);
        QTemporaryDir terminals;
        const QString pidFile = terminals.filePath(QStringLiteral("pid"));
        QFile script(terminals.filePath(QStringLiteral("terminal")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho $$ > \"$0.pid.new\"\n/bin/mv \"$0.pid.new\" \"" + QFile::encodeName(pidFile) +
                     "\"\nexec " + runs + "\n");
        script.close();
        QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));
        const QByteArray savedTerminal = qgetenv("TERMINAL");
        qputenv("TERMINAL", QFile::encodeName(script.fileName()));
        qint64 terminal = 0;
        const auto cleanUp = qScopeGuard([&] {
            qputenv("TERMINAL", savedTerminal);
            if (terminal > 0)
                ::kill(pid_t(terminal), SIGKILL);
        });

        MachineRun run;
        run.platform.realShell = true;
        run.setSession(QStringLiteral("上机"), QStringLiteral("训练"), QStringLiteral("第1套"));
        run.show(Window);
        waitOnScreen(run, Window);
        run.trigger(Window, QStringLiteral("QDML"));
        WM_TRY_VERIFY(QFile::exists(pidFile));
        QFile pid(pidFile);
        QVERIFY(pid.open(QIODevice::ReadOnly));
        terminal = pid.readAll().trimmed().toLongLong();
        QVERIFY(terminal > 0);
        // The answer comes once the window shows, or after the terminal's time for it.
        QTRY_COMPARE_WITH_TIMEOUT(run.platform.shellAnswers.size(), 1, 30000);
        QCOMPARE(run.platform.shellAnswers, QList<bool>{started});
        QCOMPARE(run.platform.messages.size(), started ? 0 : 1);
        if (!started)
            QVERIFY(run.platform.messages[0].text.startsWith(QStringLiteral("无法打开命令窗口")));
    }
};

EXAM_TEST(DesktopTerminalTest)
#include "tst_desktop_terminal.moc"
