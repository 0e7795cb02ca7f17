// The hand-in screen with the invigilator password, and the review prompt after it.
#include "MachineRun.h"
#include "ShippedSettings.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace mb = platform::mb;

namespace {

const QString HandIn = QStringLiteral("Form38");
const QString Review = QStringLiteral("Form39");
const QString Bar = QStringLiteral("Form32");
const QString Window = QStringLiteral("Form16");

// A timed exam handed in: the bar hidden with its clock running, the hand-in screen up.
void handIn(MachineRun& run)
{
    run.startExam(QStringLiteral("第14套"));
    run.platform.messageAnswers.enqueue(mb::Ok);
    run.click(Bar, QStringLiteral("Label6"));
    run.platform.messages.clear();
}

// The processing timer runs out: the password line shows.
void reveal(MachineRun& run)
{
    run.fireTimer(HandIn, QStringLiteral("Timer2"));
}

void enterPassword(MachineRun& run, const QString& password)
{
    run.type(HandIn, QStringLiteral("Text1"), password);
    run.control(HandIn, QStringLiteral("Command1"))->setFocus();
    run.click(HandIn, QStringLiteral("Command1"));
}

}  // namespace

class HandInTest : public QObject {
    Q_OBJECT
private slots:
    void processingThenThePasswordLine()
    {
        MachineRun run;
        handIn(run);
        QCOMPARE(run.visibleForms(), (QStringList{Window, HandIn}));
        QVERIFY(run.form(HandIn)->windowState() & Qt::WindowMaximized);
        QCOMPARE(run.text(HandIn, QStringLiteral("Label1")), QStringLiteral("系统正在进行交卷处理，请稍候！"));
        for (const char* name : {"Text1", "Command1", "Label4"})
            QVERIFY(!run.control(HandIn, QString::fromLatin1(name))->isVisible());
        QVERIFY(run.timerRuns(HandIn, QStringLiteral("Timer2")));
        QCOMPARE(run.form(HandIn)->findChild<QTimer*>(QStringLiteral("Timer2"))->interval(), 5000);

        reveal(run);
        QCOMPARE(run.text(HandIn, QStringLiteral("Label1")), QStringLiteral("交卷正常，请监考老师输入结束密码："));
        for (const char* name : {"Text1", "Command1", "Label4"})
            QVERIFY(run.control(HandIn, QString::fromLatin1(name))->isVisible());
        QCOMPARE(run.text(HandIn, QStringLiteral("Label4")),
                 QStringLiteral("提示：密码为：") + shipped::InvigilatorPassword + QString(14, QLatin1Char(' ')) +
                     QStringLiteral("真正考试时，由监考老师输入密码！"));
        // One "*" for each character typed.
        run.type(HandIn, QStringLiteral("Text1"), QStringLiteral("806"));
        QCOMPARE(run.control<QLineEdit>(HandIn, QStringLiteral("Text1"))->displayText(), QStringLiteral("***"));
        // The bar is out of sight, its clock still running.
        QVERIFY(run.timerRuns(Bar, QStringLiteral("Timer1")));
    }

    void wrongPasswordsAreRefusedAsOftenAsTyped_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("wrong") << "12345";
        QTest::newRow("empty") << "";
        QTest::newRow("with a blank") << shipped::InvigilatorPassword + QLatin1Char(' ');
        QTest::newRow("leading blank") << QLatin1Char(' ') + shipped::InvigilatorPassword;
    }

    void wrongPasswordsAreRefusedAsOftenAsTyped()
    {
        QFETCH(QString, password);
        MachineRun run;
        handIn(run);
        reveal(run);
        for (int attempt = 1; attempt <= 3; ++attempt) {
            enterPassword(run, password);
            QCOMPARE(run.platform.messages.size(), attempt);
            QCOMPARE(run.platform.messages.last().text, QStringLiteral("输入的密码不正确！"));
            QCOMPARE(run.platform.messages.last().flags, 0);
            QCOMPARE(run.platform.messages.last().title, shipped::ApplicationTitle);
            QCOMPARE(run.text(HandIn, QStringLiteral("Text1")), QString());
            QCOMPARE(run.form(HandIn)->focusWidget(), run.control(HandIn, QStringLiteral("Text1")));
            QVERIFY(run.form(HandIn)->isVisible());
        }
        enterPassword(run, shipped::InvigilatorPassword);
        QCOMPARE(run.platform.messages.size(), 3);
        QVERIFY(!run.isLoaded(HandIn));
        QCOMPARE(run.visibleForms(), (QStringList{Window, Bar, Review}));
    }

    void reviewOpensTheAnswers()
    {
        MachineRun run;
        handIn(run);
        run.fireTimer(Bar, QStringLiteral("Timer1"));
        reveal(run);
        enterPassword(run, shipped::InvigilatorPassword);
        run.click(Review, QStringLiteral("Command1"));

        QVERIFY(!run.isLoaded(Review));
        QCOMPARE(run.text(Window, QStringLiteral("Label5")),
                 QStringLiteral("单击“评析”按钮可查看试题答案和试题评析！"));
        QVERIFY(run.control(Window, QStringLiteral("Command1"))->isEnabled());
        QCOMPARE(run.text(Bar, QStringLiteral("Label6")), QStringLiteral("退出"));
        QVERIFY(!run.timerRuns(Bar, QStringLiteral("Timer1")) && !run.timerRuns(Bar, QStringLiteral("Timer2")));
        QCOMPARE(run.text(Bar, QStringLiteral("Label5")), QStringLiteral("58"));
        run.click(Window, QStringLiteral("Command1"));
        QVERIFY(run.text(QStringLiteral("Form47"), QStringLiteral("Text1"))
                    .startsWith(QStringLiteral("第1处填空：(*a)++")));
    }

    void reviewAfterTheEndOfTheExamTime()
    {
        MachineRun run;
        handIn(run);
        run.fireTimer(Bar, QStringLiteral("Timer1"), 59);
        QVERIFY(!run.isLoaded(Window));
        reveal(run);
        enterPassword(run, shipped::InvigilatorPassword);
        run.click(Review, QStringLiteral("Command1"));
        // The exam window is loaded again, hidden, with its answers open; the start screen stays, and so
        // does the alarm that came during the hand-in.
        QVERIFY(run.isLoaded(Window) && !run.form(Window)->isVisible());
        QVERIFY(run.control(Window, QStringLiteral("Command1"))->isEnabled());
        QCOMPARE(run.visibleForms(), (QStringList{QStringLiteral("Form15"), QStringLiteral("Form17"), Bar}));
        // The bar offers to show it, and does.
        QCOMPARE(run.text(Bar, QStringLiteral("Label1")), QStringLiteral("显示窗口"));
        run.click(Bar, QStringLiteral("Label1"));
        QVERIFY(run.form(Window)->isVisible());
    }

    void reviewDeclinedLeavesForTheSplash()
    {
        MachineRun run;
        handIn(run);
        reveal(run);
        enterPassword(run, shipped::InvigilatorPassword);
        // The review prompt comes up where the desktop puts new windows: the program never places it.
        QVERIFY(!run.form(Review)->testAttribute(Qt::WA_Moved));
        QCOMPARE(run.form(Review)->centralWidget()->size(), forms::twipsRect(0, 0, 5835, 2100).size());
        run.click(Review, QStringLiteral("Command2"));
        for (const QString& form : {Window, Bar, Review})
            QVERIFY(!run.isLoaded(form));
        QCOMPARE(run.visibleForms(), QStringList{QStringLiteral("Form12")});
    }

    void closedReviewPromptLeavesTheExamAsItWas()
    {
        MachineRun run;
        handIn(run);
        reveal(run);
        enterPassword(run, shipped::InvigilatorPassword);
        run.form(Review)->close();
        QVERIFY(!run.isLoaded(Review));
        QCOMPARE(run.text(Bar, QStringLiteral("Label6")), QStringLiteral("交卷"));
        QVERIFY(run.timerRuns(Bar, QStringLiteral("Timer1")));
        QVERIFY(!run.control(Window, QStringLiteral("Command1"))->isEnabled());
        // A second hand-in runs the same steps again, on a fresh hand-in screen.
        run.platform.messageAnswers.enqueue(mb::Ok);
        run.click(Bar, QStringLiteral("Label6"));
        QCOMPARE(run.text(HandIn, QStringLiteral("Label1")), QStringLiteral("系统正在进行交卷处理，请稍候！"));
        QVERIFY(!run.control(HandIn, QStringLiteral("Text1"))->isVisible());
    }

    // 交卷 on the bar while the review prompt is open: the prompt closes first, as its title bar closes it (neither
    // of its answers), and the hand-in is asked and runs as the first time. One hand-in at a time: no hand-in screen
    // beside the prompt, and no second prompt or fresh clock after it.
    void secondHandInWhileTheReviewPromptIsOpen_data()
    {
        QTest::addColumn<QString>("confirmKey");
        QTest::addColumn<QString>("reviewButton");  // on the prompt after the second hand-in
        QTest::addColumn<QStringList>("visible");
        QTest::newRow("取消: the exam goes on") << "Escape"
                                                << "" << QStringList{Window, Bar};
        QTest::newRow("确定, then 是") << "Return"
                                       << "Command1" << QStringList{Window, Bar};
        QTest::newRow("确定, then 否") << "Return"
                                       << "Command2" << QStringList{QStringLiteral("Form12")};
    }

    void secondHandInWhileTheReviewPromptIsOpen()
    {
        QFETCH(QString, confirmKey);
        QFETCH(QString, reviewButton);
        QFETCH(QStringList, visible);
        MachineRun run;
        handIn(run);
        reveal(run);
        enterPassword(run, shipped::InvigilatorPassword);
        run.fireTimer(Bar, QStringLiteral("Timer1"));
        QCOMPARE(run.visibleForms(), (QStringList{Window, Bar, Review}));

        QStringList atTheBox;
        run.platform.meetRealBox = [&](QMessageBox& box) {
            atTheBox = run.visibleForms();
            atTheBox << box.text();
            QTest::keyClick(&box, confirmKey == QLatin1String("Return") ? Qt::Key_Return : Qt::Key_Escape);
        };
        run.click(Bar, QStringLiteral("Label6"));
        QCOMPARE(atTheBox, (QStringList{Window, Bar, QStringLiteral("确认要交卷吗？若要交卷，则考生不能再次进入！")}));
        QVERIFY(!run.isLoaded(Review));
        if (reviewButton.isEmpty()) {
            // As before the hand-in: 交卷, the clock running on, the answers closed.
            QCOMPARE(run.visibleForms(), visible);
            QVERIFY(!run.isLoaded(HandIn));
            QCOMPARE(run.text(Bar, QStringLiteral("Label6")), QStringLiteral("交卷"));
            QVERIFY(run.timerRuns(Bar, QStringLiteral("Timer1")));
            QVERIFY(!run.control(Window, QStringLiteral("Command1"))->isEnabled());
            return;
        }
        // A fresh hand-in screen alone, the bar hidden with its clock running on.
        QCOMPARE(run.visibleForms(), (QStringList{Window, HandIn}));
        QCOMPARE(run.text(HandIn, QStringLiteral("Label1")), QStringLiteral("系统正在进行交卷处理，请稍候！"));
        QVERIFY(!run.control(HandIn, QStringLiteral("Text1"))->isVisible());
        QVERIFY(run.timerRuns(Bar, QStringLiteral("Timer1")));
        reveal(run);
        enterPassword(run, shipped::InvigilatorPassword);
        QCOMPARE(run.visibleForms(), (QStringList{Window, Bar, Review}));
        // The clock kept its figures through both hand-ins.
        QCOMPARE(run.text(Bar, QStringLiteral("Label5")), QStringLiteral("58"));

        run.click(Review, reviewButton);
        QCOMPARE(run.visibleForms(), visible);
        QVERIFY(!run.isLoaded(HandIn) && !run.isLoaded(Review));
        if (reviewButton == QLatin1String("Command1")) {
            QCOMPARE(run.text(Bar, QStringLiteral("Label6")), QStringLiteral("退出"));
            QVERIFY(run.control(Window, QStringLiteral("Command1"))->isEnabled());
        } else {
            QVERIFY(!run.isLoaded(Bar) && !run.isLoaded(Window));
        }
        Harness::flushDeletes();
        QCOMPARE(run.platform.endProcessCalls, 0);
    }

    // The borderless windows of the exam stay through a close request (Alt+F4): without the bar the exam could
    // not be handed in, past the hand-in screen only the password leads. Their own controls lead on as ever.
    void closeRequestsAreIgnored_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("timer bar during the exam") << Bar;
        QTest::newRow("hand-in screen") << HandIn;
    }

    void closeRequestsAreIgnored()
    {
        QFETCH(QString, window);
        MachineRun run;
        run.startExam(QStringLiteral("第14套"));
        if (window == HandIn) {
            run.platform.messageAnswers.enqueue(mb::Ok);
            run.click(Bar, QStringLiteral("Label6"));
        }
        const QStringList visible = run.visibleForms();
        QVERIFY(!requestClose(run.form(window)));
        Harness::flushDeletes();
        QCOMPARE(run.visibleForms(), visible);
        QVERIFY(run.timerRuns(Bar, QStringLiteral("Timer1")));

        if (window == Bar) {
            run.platform.messageAnswers.enqueue(mb::Ok);
            run.click(Bar, QStringLiteral("Label6"));
        }
        reveal(run);
        run.typeKeys(HandIn, QStringLiteral("Text1"), shipped::InvigilatorPassword);
        run.click(HandIn, QStringLiteral("Command1"));
        QCOMPARE(run.visibleForms(), (QStringList{Window, Bar, Review}));
        run.click(Review, QStringLiteral("Command1"));
        QCOMPARE(run.visibleForms(), (QStringList{Window, Bar}));
        QCOMPARE(run.text(Bar, QStringLiteral("Label6")), QStringLiteral("退出"));
        Harness::flushDeletes();
        QCOMPARE(run.platform.endProcessCalls, 0);
    }
};

EXAM_TEST(HandInTest)
#include "tst_hand_in.moc"
