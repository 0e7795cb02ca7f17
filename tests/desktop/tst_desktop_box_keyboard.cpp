// The keyboard after a message box, on a real desktop: once a box is answered with a key, the keys typed next
// reach the control that the program gives the focus, or else the one that had it before the box, in the window
// that the window manager has active. The keys are typed as the user types them, without a click in between.
#include "DesktopSteps.h"
#include "ShippedSettings.h"
#include "WindowManager.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>

namespace wm = window_manager;
using namespace desktop_steps;

namespace {

const QString Login = QStringLiteral("Form14");
const QString Start = QStringLiteral("Form15");
const QString Menu = QStringLiteral("Form59");
const QString Password = QStringLiteral("Text1");
const QString Enter = QStringLiteral("Return");
const QString Escape = QStringLiteral("Escape");

// The widget that a press of the Ctrl key reaches first: where the keyboard is.
class KeyWatch : public QObject {
public:
    KeyWatch() { qApp->installEventFilter(this); }
    ~KeyWatch() override { qApp->removeEventFilter(this); }
    QPointer<QWidget> reached;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Control && !reached &&
            watched->isWidgetType())
            reached = static_cast<QWidget*>(watched);
        return false;
    }
};

// Where a key pressed now goes: the Ctrl key, which changes nothing wherever it lands.
QWidget* keyboardTarget()
{
    KeyWatch watch;
    wm::pressKeys(QStringLiteral("ctrl"));
    if (!wm::waitFor([&] { return !watch.reached.isNull(); }))
        return nullptr;
    return watch.reached;
}

QString nameOf(QWidget* widget)
{
    if (!widget)
        return QStringLiteral("nowhere");
    if (widget->isWindow())
        return widget->objectName();
    return widget->window()->objectName() + QLatin1Char('.') + widget->objectName();
}

// The keyboard is on the control (or, for an empty name, on the window itself) in the window that the manager has
// active: the keys typed next reach it.
void expectKeyboardOn(MachineRun& run, const QString& form, const QString& control)
{
    FormWindow* window = run.form(form);
    WM_TRY_VERIFY2(wm::isActive(window), form + QStringLiteral(" is not active"));
    QWidget* expected = control.isEmpty() ? static_cast<QWidget*>(window) : run.control(form, control);
    QCOMPARE(nameOf(keyboardTarget()), nameOf(expected));
    // A text box takes what is typed, where its caret stands: after what it holds.
    if (auto box = qobject_cast<QLineEdit*>(expected); box && box->echoMode() == QLineEdit::Normal) {
        const QString held = box->text();
        wm::typeText(QStringLiteral("7"));
        WM_TRY_COMPARE(box->text(), held + QLatin1Char('7'));
    }
}

// The login on screen with the keyboard in its number box, the number typed with the keys.
void typeAtTheLogin(MachineRun& run, const QString& number)
{
    run.show(Login);
    clickOn(run, Login, QStringLiteral("Text1"));
    WM_TRY_VERIFY(run.control(Login, QStringLiteral("Text1"))->hasFocus());
    if (!number.isEmpty())
        wm::typeText(number);
    WM_TRY_COMPARE(run.text(Login, QStringLiteral("Text1")), number);
}

}  // namespace

class DesktopBoxKeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    // A wrong password at the hand-in: the box answered with Enter, the password box is empty and has the
    // keyboard, so the invigilator types the right one and Enter at once, however the wrong one was sent.
    void wrongPasswordThenTheRightOne_data()
    {
        QTest::addColumn<bool>("byEnter");  // else by a click on 结束
        QTest::addColumn<QStringList>("wrong");
        QTest::newRow("sent with Enter") << true << QStringList{QStringLiteral("123")};
        QTest::newRow("sent with 结束") << false << QStringList{QStringLiteral("123")};
        QTest::newRow("twice, then empty") << true << QStringList{QStringLiteral("8069"), QString()};
    }

    void wrongPasswordThenTheRightOne()
    {
        QFETCH(bool, byEnter);
        QFETCH(QStringList, wrong);
        MachineRun run;
        startExam(run);
        confirmHandIn(run);
        run.fireTimer(HandIn, QStringLiteral("Timer2"));
        clickOn(run, HandIn, Password);
        int boxes = 0;
        run.platform.meetRealBox = [&](QMessageBox& box) {
            ++boxes;
            QCOMPARE(box.text(), QStringLiteral("输入的密码不正确！"));
            answerWithEnter(box);
        };
        for (const QString& attempt : wrong) {
            expectKeyboardOn(run, HandIn, Password);
            if (QTest::currentTestFailed())
                return;
            if (!attempt.isEmpty())
                wm::typeText(attempt);
            WM_TRY_COMPARE(run.text(HandIn, Password), attempt);
            const int before = boxes;
            if (byEnter)
                wm::pressKeys(QStringLiteral("Return"));
            else
                clickOn(run, HandIn, QStringLiteral("Command1"));
            WM_TRY_COMPARE(boxes, before + 1);
            WM_TRY_COMPARE(run.text(HandIn, Password), QString());
        }

        expectKeyboardOn(run, HandIn, Password);
        if (QTest::currentTestFailed())
            return;
        wm::typeText(shipped::InvigilatorPassword);
        wm::pressKeys(QStringLiteral("Return"));
        WM_TRY_VERIFY(run.isLoaded(Review));
        QCOMPARE(boxes, wrong.size());
        waitOnScreen(run, Review);
    }

    // After the other boxes of the program, answered with a key: the keyboard is where the program puts it, or
    // else where it was before the box, in the active window, and the keys typed next go there.
    void keyboardAfterABox_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("answer");  // the key that answers it
        QTest::addColumn<QString>("form");    // where the keyboard is then
        QTest::addColumn<QString>("control");
        QTest::newRow("login, empty number") << "empty number" << Enter << Login << "Text1";
        QTest::newRow("login, number not found, 否") << "not found" << Enter << Login << "Text1";
        QTest::newRow("login, confirmation, 否") << "confirmation" << Escape << Login << "Text1";
        QTest::newRow("login, confirmation, 是") << "confirmation" << Enter << Login << "Text1";
        QTest::newRow("login, number not found, 是")
            << "not found" << QStringLiteral("y") << QStringLiteral("Form33") << "Option2_0";
        QTest::newRow("hand-in question, 取消") << "hand-in" << Escape << Bar << "";
        QTest::newRow("hand-in question, 确定") << "hand-in" << Enter << HandIn << "";
        QTest::newRow("no command window") << "no command window" << Enter << Window << "Command4";
        QTest::newRow("no candidate folder at the start") << "no folder" << Enter << Window << "Command3";
        QTest::newRow("time up") << "time up" << Enter << Start << "";
        QTest::newRow("a link that leads nowhere") << "link" << Enter << Menu << "Command1";
    }

    void keyboardAfterABox()
    {
        QFETCH(QString, box);
        QFETCH(QString, answer);
        QFETCH(QString, form);
        QFETCH(QString, control);
        MachineRun run;
        run.platform.realBoxTimeLimit = 4 * wm::StepLimit;
        bool met = false;
        const auto answerIt = [&](QMessageBox& realBox) {
            met = true;
            answerWith(realBox, answer);
        };
        if (box == QLatin1String("empty number") || box == QLatin1String("not found") ||
            box == QLatin1String("confirmation")) {
            const QString number = box == QLatin1String("empty number") ? QString()
                                   : box == QLatin1String("not found")  ? QStringLiteral("123")
                                                                        : shipped::CandidateNumber;
            typeAtTheLogin(run, number);
            run.platform.meetRealBox = answerIt;
            clickOn(run, Login, QStringLiteral("Label1"));
        } else if (box == QLatin1String("hand-in")) {
            startExam(run);
            run.platform.meetRealBox = answerIt;
            clickOn(run, Bar, QStringLiteral("Label6"));
        } else if (box == QLatin1String("no command window")) {
            startExam(run);
            clickOn(run, Window, QStringLiteral("Command4"));
            expectKeyboardOn(run, Window, QStringLiteral("Command4"));
            run.platform.shellStarts = false;
            run.platform.meetRealBox = answerIt;
            run.trigger(Window, QStringLiteral("QDML"));
        } else if (box == QLatin1String("no folder")) {
            run.platform.candidateRootProblem = {platform::FolderFault::Missing, QStringLiteral("/nowhere"), true};
            run.platform.meetRealBox = answerIt;
            startTraining(run);
        } else if (box == QLatin1String("time up")) {
            startExam(run);
            clickOn(run, Window, QStringLiteral("Command4"));
            run.fireTimer(Bar, QStringLiteral("Timer1"), 55);
            clickOn(run, QStringLiteral("Form17"), QStringLiteral("Command1"));
            run.platform.meetRealBox = answerIt;
            run.fireTimer(Bar, QStringLiteral("Timer1"), 4);
        } else if (box == QLatin1String("link")) {
            run.platform.openSucceeds = false;
            run.show(Menu);
            waitOnScreen(run, Menu);
            expectKeyboardOn(run, Menu, QStringLiteral("Command1"));
            run.platform.meetRealBox = answerIt;
            clickOn(run, Menu, QStringLiteral("Label2"));
        }
        if (QTest::currentTestFailed())
            return;
        WM_TRY_VERIFY(met);
        waitOnScreen(run, form);
        expectKeyboardOn(run, form, control);
    }
};

EXAM_TEST(DesktopBoxKeyboardTest)
#include "tst_desktop_box_keyboard.moc"
