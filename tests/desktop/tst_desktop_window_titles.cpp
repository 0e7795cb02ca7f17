// The titles under which the window manager lists the machine exam's windows, as its switcher lists them: a window's
// caption, or the application's title for a window without a title bar whose design gives none; never the name that
// the program knows the window by. And where the manager places a window that the desktop places: whole on the screen.
#include "DesktopSteps.h"
#include "ShippedSettings.h"
#include "WindowManager.h"

#include <QScreen>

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

    // A window that the desktop places comes up whole on the screen, its frame too, however full the screen is of
    // the windows shown before it.
    void aWindowTheDesktopPlacesIsWholeOnTheScreen()
    {
        MachineRun run;
        for (const QString& form : {QStringLiteral("Form15"), QStringLiteral("Form16"), QStringLiteral("Form20")}) {
            run.show(form);
            waitOnScreen(run, form);
        }
        for (const QString& form : {QStringLiteral("Form49"), QStringLiteral("Form35"), Review}) {
            run.show(form);
            waitOnScreen(run, form);
            FormWindow* window = run.form(form);
            const QRect free = window->screen()->availableGeometry();
            WM_TRY_VERIFY2(free.contains(window->frameGeometry()),
                           qPrintable(QStringLiteral("%1 at (%2, %3) to (%4, %5) on a screen of %6 x %7")
                                          .arg(form)
                                          .arg(window->frameGeometry().left())
                                          .arg(window->frameGeometry().top())
                                          .arg(window->frameGeometry().right())
                                          .arg(window->frameGeometry().bottom())
                                          .arg(free.width())
                                          .arg(free.height())));
        }
    }
};

EXAM_TEST(DesktopWindowTitleTest)
#include "tst_desktop_window_titles.moc"
