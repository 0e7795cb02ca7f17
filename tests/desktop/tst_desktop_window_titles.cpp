// The titles under which the window manager lists the machine exam's windows, as its switcher lists them: a window's
// caption, or the application's title for a window without a title bar whose design gives none; never the name that
// the program knows the window by.
#include "DesktopSteps.h"
#include "ShippedSettings.h"
#include "WindowManager.h"

namespace wm = window_manager;
using namespace desktop_steps;

class DesktopWindowTitleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    void listedTitle_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("title");
        QTest::newRow("the splash") << Splash << ApplicationTitle;
        QTest::newRow("the login") << "Form14"
                                   << "全国计算机等级考试";
        QTest::newRow("the start screen") << "Form15"
                                          << "全国计算机等级考试";
        QTest::newRow("the exam window") << Window
                                         << QStringLiteral("全国计算机等级考试_二级 C--姓名：模拟者，准考证号：") +
                                                shipped::CandidateNumber;
        QTest::newRow("the timer bar") << Bar << ApplicationTitle;
        QTest::newRow("the hand-in screen") << HandIn << ApplicationTitle;
        QTest::newRow("the review prompt") << Review << "试题分析";
    }

    void listedTitle()
    {
        QFETCH(QString, form);
        QFETCH(QString, title);
        MachineRun run;
        run.show(form);
        waitOnScreen(run, form);
        QCOMPARE(wm::listedTitle(run.form(form)), title);
    }
};

EXAM_TEST(DesktopWindowTitleTest)
#include "tst_desktop_window_titles.moc"
