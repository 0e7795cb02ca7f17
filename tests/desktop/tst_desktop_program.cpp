// The program as the learner starts it from its file, on a real desktop: its first window comes up, and the program
// ends once the window manager has closed its last window.
#include "TestSupport.h"
#include "WindowManager.h"

#include <QProcess>
#include <QTemporaryDir>

namespace wm = window_manager;

class DesktopProgramTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    void closingTheMainMenuEndsTheProgram_data()
    {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("the manager's close request") << false;
        QTest::newRow("Alt+F4") << true;
    }

    void closingTheMainMenuEndsTheProgram()
    {
        QFETCH(bool, byKeys);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        program.setProcessEnvironment(environment);
        // What the program writes (a sanitizer's report) goes with the test's output.
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(EXAM_PROGRAM), QStringList());
        QVERIFY2(program.waitForStarted(wm::StepLimit), qPrintable(program.errorString()));

        const QString title = QStringLiteral("霁川信息技术教育软件系列");
        QString menu;
        WM_TRY_VERIFY(!(menu = wm::windowOnScreen(program.processId(), title)).isEmpty());
        if (byKeys) {
            WM_TRY_VERIFY((wm::activate(menu), wm::isActive(menu)));
            wm::pressKeys(QStringLiteral("alt+F4"));
        } else {
            wm::requestClose(menu);
        }
        WM_TRY_VERIFY2(program.state() == QProcess::NotRunning, "the program runs on without a window");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
};

EXAM_TEST(DesktopProgramTest)
#include "tst_desktop_program.moc"
