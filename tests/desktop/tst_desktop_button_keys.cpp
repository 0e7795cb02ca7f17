// Return and the keypad's Enter on a focused button, on a real desktop: the learner moves the focus to the button with
// Tab and presses the key; the button is pressed, as with Space, in every window.
#include "DesktopSteps.h"
#include "WindowManager.h"

#include <QPushButton>

namespace wm = window_manager;
using namespace desktop_steps;

class DesktopButtonKeysTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("visible");  // the windows on screen once it is pressed
        QTest::newRow("the review prompt's 否, Return") << Review << "Command2"
                                                        << "Return" << QStringList{Splash};
        QTest::newRow("the review prompt's 是, the keypad's Enter") << Review << "Command1"
                                                                    << "KP_Enter" << QStringList{Window, Bar};
        QTest::newRow("the main menu's 模拟考试 after Tab, Return")
            << "Form59"
            << "Command4"
            << "Return" << QStringList{QStringLiteral("Form33")};
        QTest::newRow("the exam window's 程序设计题 after Tab, the keypad's Enter")
            << Window << "Command5"
            << "KP_Enter" << QStringList{Window, Bar};
    }

    void enterPressesTheFocusedButton()
    {
        QFETCH(QString, form);
        QFETCH(QString, button);
        QFETCH(QString, key);
        QFETCH(QStringList, visible);
        MachineRun run;
        if (form == QLatin1String("Form59")) {
            run.show(form);
        } else {
            startExam(run);
            if (form == Review) {
                confirmHandIn(run);
                enterPassword(run);
            }
        }
        waitOnScreen(run, form);
        FormWindow* window = run.form(form);
        WM_TRY_VERIFY((wm::activate(window), wm::isActive(window)));
        auto* target = qobject_cast<QPushButton*>(run.control(form, button));
        QVERIFY(target);
        // Tab goes round the window's controls, as the learner presses it until the button has the focus.
        for (int presses = 0; presses < 40 && !target->hasFocus(); ++presses) {
            wm::pressKeys(QStringLiteral("Tab"));
            wm::settle(window);
        }
        QVERIFY2(target->hasFocus(), qPrintable(button + QStringLiteral(" never had the focus")));
        int presses = 0;
        connect(target, &QPushButton::clicked, this, [&] { ++presses; });
        wm::pressKeys(key);
        WM_TRY_COMPARE(presses, 1);
        WM_TRY_COMPARE(run.visibleForms(), visible);
    }
};

EXAM_TEST(DesktopButtonKeysTest)
#include "tst_desktop_button_keys.moc"
