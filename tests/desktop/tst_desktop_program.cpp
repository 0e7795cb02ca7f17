// The program as the learner starts it from its file, on a real desktop: it ends once the window manager has closed its
// last window, a window closed so goes alone, and a minimized window without a task bar entry comes back. Controls are
// clicked at the middle of their design boxes (15 twips a pixel) in their window's client area.
#include "ShippedSettings.h"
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
// It may have ended already, while the test waited for its window to go.
bool ends(QProcess& program, QString* why)
{
    QElapsedTimer waited;
    waited.start();
    qint64 used = processorTime(program.processId());
    while (program.state() != QProcess::NotRunning && !program.waitForFinished(1000)) {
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

const QString MainMenuTitle = QStringLiteral("霁川信息技术教育软件系列");

// The program started from its file in a home folder of its own, its main menu on screen.
class Program {
public:
    Program()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), m_home.path());
        m_process.setProcessEnvironment(environment);
        // What the program writes (a sanitizer's report) goes with the test's output.
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_process.start(QStringLiteral(EXAM_PROGRAM), QStringList());
    }
    QProcess& process() { return m_process; }
    // The window on screen under the title, once the manager shows it; empty when it does not come.
    QString window(const QString& title)
    {
        QString found;
        if (!wm::waitFor([&] { return !(found = wm::windowOnScreen(m_process.processId(), title)).isEmpty(); }))
            QTest::qFail(qPrintable(title + QStringLiteral(" is not on screen")), __FILE__, __LINE__);
        return found;
    }

private:
    QTemporaryDir m_home;
    QProcess m_process;
};

}  // namespace

class DesktopProgramTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    // The main menu closed through the window manager, as its title-bar button or Alt+F4 asks: the program ends, and
    // ends well.
    void closingTheMainMenuEndsTheProgram()
    {
        Program run;
        QProcess& program = run.process();
        QVERIFY2(program.waitForStarted(wm::StepLimit), qPrintable(program.errorString()));
        const QString menu = run.window(MainMenuTitle);
        QVERIFY(!menu.isEmpty());
        wm::requestClose(menu);
        WM_TRY_VERIFY(wm::windowOnScreen(program.processId(), MainMenuTitle).isEmpty());
        QString why;
        QVERIFY2(ends(program, &why), qPrintable(why));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    // Machine training, reached with the pointer and the menu's keys: the window manager minimizes the timer bar,
    // which has no task bar entry; it is back on screen beside the exam window at once.
    void minimizedTimerBarComesBack()
    {
        Program run;
        QVERIFY2(run.process().waitForStarted(wm::StepLimit), qPrintable(run.process().errorString()));
        const QString menu = run.window(MainMenuTitle);
        QVERIFY(!menu.isEmpty());
        // 模拟考试, then the menu 学习模式 > 上机 > 训练 of the mock-exam menu, then the paper-set window's 确定.
        wm::clickAt(menu, {(4560 + 1335 / 2) / 15, (4200 + 495 / 2) / 15});
        const QString mockExams = run.window(QStringLiteral("模拟考试"));
        QVERIFY(!mockExams.isEmpty());
        wm::clickAt(mockExams, {30, 10});
        for (const char* key : {"Down", "Down", "Right", "Return"})
            wm::pressKeys(QString::fromLatin1(key));
        const QString paperSets = run.window(QStringLiteral("全国计算机等级考试全真模拟"));
        QVERIFY(!paperSets.isEmpty());
        wm::clickAt(paperSets, {(2160 + 5400 + 855 / 2) / 15, (5760 + 720 + 375 / 2) / 15});
        const QString examWindow = run.window(QStringLiteral("全国计算机等级考试_二级 C--姓名：模拟者，准考证号：") +
                                              shipped::CandidateNumber);
        const QString bar = run.window(shipped::ApplicationTitle);
        QVERIFY(!examWindow.isEmpty() && !bar.isEmpty());

        wm::minimize(bar);
        QString back;
        WM_TRY_VERIFY(!(back = wm::windowOnScreen(run.process().processId(), shipped::ApplicationTitle)).isEmpty());
        QCOMPARE(back, bar);
    }

    // Written training handed in, then its paper closed through the window manager: the paper goes alone. The
    // training result stays on screen, the program runs on, and the result's 试题分析 opens the analysis pop-up.
    void closingAHandedInPaperLeavesItsResult()
    {
        Program run;
        QProcess& program = run.process();
        QVERIFY2(program.waitForStarted(wm::StepLimit), qPrintable(program.errorString()));
        const QString menu = run.window(MainMenuTitle);
        QVERIFY(!menu.isEmpty());
        // 模拟考试, then the menu 学习模式 > 笔试 > 训练 of the mock-exam menu, then the paper-set window's 确定 on the
        // first set.
        wm::clickAt(menu, {(4560 + 1335 / 2) / 15, (4200 + 495 / 2) / 15});
        const QString mockExams = run.window(QStringLiteral("模拟考试"));
        QVERIFY(!mockExams.isEmpty());
        wm::clickAt(mockExams, {30, 10});
        for (const char* key : {"Down", "Right", "Return"})
            wm::pressKeys(QString::fromLatin1(key));
        const QString paperSets = run.window(QStringLiteral("全国计算机等级考试全真模拟"));
        QVERIFY(!paperSets.isEmpty());
        wm::clickAt(paperSets, {(2160 + 5400 + 855 / 2) / 15, (5760 + 720 + 375 / 2) / 15});
        const QString paper = run.window(QStringLiteral("笔试模拟"));
        QVERIFY(!paper.isEmpty());
        // 评析 on the answer card (its frame at 120, 3360).
        wm::clickAt(paper, {(120 + 8760 + 855 / 2) / 15, (3360 + 240 + 375 / 2) / 15});
        const QString result = run.window(QStringLiteral("笔试训练结果"));
        QVERIFY(!result.isEmpty());

        wm::requestClose(paper);
        WM_TRY_VERIFY(wm::windowOnScreen(program.processId(), QStringLiteral("笔试模拟")).isEmpty());
        // 试题分析 answers: the result and the program are still there.
        wm::clickAt(result, {(2880 + 1095 / 2) / 15, (3600 + 375 / 2) / 15});
        QVERIFY(!run.window(QStringLiteral("评析")).isEmpty());
        QCOMPARE(program.state(), QProcess::Running);
    }
};

EXAM_TEST(DesktopProgramTest)
#include "tst_desktop_program.moc"
