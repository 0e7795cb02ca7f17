// The program as the learner starts it from its file, on a real desktop: its first window comes up, and the program
// ends once the window manager has closed its last window.
#include "TestSupport.h"
#include "WindowManager.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace wm = window_manager;

namespace {

// The processor time that a process has used, in clock ticks, as Linux counts it; -1 once it is gone.
qint64 processorTime(qint64 process)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(process));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // "pid (name) state ppid ...": the user and system times are the 14th and 15th fields, counted past the name.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
}

// Waits until the program has ended. On its way out it works (the sanitizers check its memory then), or waits for
// the X server: a program that uses no processor time for a second while the desktop answers runs on for nothing.
bool ends(QProcess& program, QString* why)
{
    QElapsedTimer waited;
    waited.start();
    qint64 used = processorTime(program.processId());
    while (!program.waitForFinished(1000)) {
        const qint64 now = processorTime(program.processId());
        if (now == used && wm::answers()) {
            *why = QStringLiteral("the program runs on without a window, idle (%1 s)").arg(waited.elapsed() / 1000);
            return false;
        }
        if (waited.elapsed() > wm::BusyLimit) {
            *why = QStringLiteral("the program is still at work after %1 s").arg(waited.elapsed() / 1000);
            return false;
        }
        used = now;
    }
    return true;
}

}  // namespace

class DesktopProgramTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    // The main menu closed through the window manager, as its title-bar button or Alt+F4 asks: the program ends, and
    // ends well.
    void closingTheMainMenuEndsTheProgram()
    {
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
        wm::requestClose(menu);
        WM_TRY_VERIFY(wm::windowOnScreen(program.processId(), title).isEmpty());
        QString why;
        QVERIFY2(ends(program, &why), qPrintable(why));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
};

EXAM_TEST(DesktopProgramTest)
#include "tst_desktop_program.moc"
