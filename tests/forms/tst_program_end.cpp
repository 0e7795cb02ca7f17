// The end of the program: it ends when the last window of it on screen goes, by whatever way, and no other
// window comes up in its place in the same step; it runs on while a window shows the next one or waits for
// a timer to bring it.
#include "ShippedSettings.h"
#include "TestSupport.h"

#include "session/MockExamSession.h"

#include <functional>

namespace mb = platform::mb;

namespace {

using Road = std::function<void(Harness&)>;

void closeByTitleBar(Harness& run, const QString& form)
{
    QVERIFY(requestClose(run.form(form)));
}

// The main menu's "测验评析" and the quiz window's "上一题" before any question: the prompt Form19.
void quizPrompt(Harness& run)
{
    run.show(QStringLiteral("Form59"));
    run.click(QStringLiteral("Form59"), QStringLiteral("Command2"));
    run.click(QStringLiteral("Form4"), QStringLiteral("cmd_0"));
}

// The roads.

void mainMenuClosed(Harness& run)
{
    run.show(QStringLiteral("Form59"));
    closeByTitleBar(run, QStringLiteral("Form59"));
}

void trainerClosedThenHint(Harness& run)
{
    run.openBrowserOn(18, 4);
    run.click(QStringLiteral("Form2"), QStringLiteral("Command1"));
    closeByTitleBar(run, QStringLiteral("Form31"));
    run.click(QStringLiteral("Form58"), QStringLiteral("Command1"));
}

void quizClosed(Harness& run)
{
    quizPrompt(run);
    closeByTitleBar(run, QStringLiteral("Form4"));
}

void quizClosedThenPrompt(Harness& run)
{
    quizClosed(run);
    run.click(QStringLiteral("Form19"), QStringLiteral("Command1"));
}

void trainerClosedThenNotice(Harness& run)
{
    run.openBrowserOn(0, 0);
    run.click(QStringLiteral("Form2"), QStringLiteral("Command1"));
    run.click(QStringLiteral("Form58"), QStringLiteral("Command1"));
    run.click(QStringLiteral("Form6"), QStringLiteral("cmd_0"));
    closeByTitleBar(run, QStringLiteral("Form6"));
    run.click(QStringLiteral("Form46"), QStringLiteral("Command1"));
}

void paperClosedThenAlarm(Harness& run)
{
    run.openWrittenPaper(QStringLiteral("第1套"), false);
    for (int minute = 0; minute < 119 && !run.form(QStringLiteral("Form17"))->isVisible(); ++minute)
        run.fireTimer(QStringLiteral("Form20"), QStringLiteral("Timer1"));
    closeByTitleBar(run, QStringLiteral("Form20"));
    run.click(QStringLiteral("Form17"), QStringLiteral("Command1"));
}

void mainMenuToBrowser(Harness& run)
{
    run.show(QStringLiteral("Form59"));
    run.click(QStringLiteral("Form59"), QStringLiteral("Command1"));
}

void loginDraw(Harness& run)
{
    run.chooseMockExam(QStringLiteral("Option2_1"), QStringLiteral("Option1_1"));
    run.click(QStringLiteral("Form12"), QStringLiteral("Label2"));
    run.typeKeys(QStringLiteral("Form14"), QStringLiteral("Text1"), shipped::CandidateNumber);
    run.platform.messageAnswers.enqueue(mb::Yes);
    run.click(QStringLiteral("Form14"), QStringLiteral("Label1"));
    run.click(QStringLiteral("Form14"), QStringLiteral("Label1"));
}

void paperDraw(Harness& run)
{
    run.chooseMockExam(QStringLiteral("Option2_0"), QStringLiteral("Option1_1"));
    run.click(QStringLiteral("Form34"), QStringLiteral("Command1"));
}

void machineExam(Harness& run)
{
    mock_exam_session::setSessionMode(run.registry, mock_exam_session::ExamType::Machine,
                                      mock_exam_session::StudyMode::Exam);
    mock_exam_session::setPaperSetName(run.registry, QStringLiteral("第14套"));
    run.show(QStringLiteral("Form15"));
    run.click(QStringLiteral("Form15"), QStringLiteral("Label1"));
}

void machineHandIn(Harness& run)
{
    run.platform.messageAnswers.enqueue(mb::Ok);
    run.click(QStringLiteral("Form32"), QStringLiteral("Label6"));
}

void machineExamHandedIn(Harness& run)
{
    machineExam(run);
    machineHandIn(run);
}

// The exam window hidden by the bar, the hand-in up to the review prompt, a close request on the bar (which it
// ignores), then the review prompt's "是".
void barCloseRequestThenReview(Harness& run)
{
    machineExam(run);
    run.click(QStringLiteral("Form32"), QStringLiteral("Label1"));
    machineHandIn(run);
    run.fireTimer(QStringLiteral("Form38"), QStringLiteral("Timer2"));
    run.typeKeys(QStringLiteral("Form38"), QStringLiteral("Text1"), shipped::InvigilatorPassword);
    run.click(QStringLiteral("Form38"), QStringLiteral("Command1"));
    requestClose(run.form(QStringLiteral("Form32")));
    run.click(QStringLiteral("Form39"), QStringLiteral("Command1"));
}

// A row: the road, the windows on screen at the end of its last step (none: the program ends), and for a
// road that waits for a timer, the timer that brings the next window and the windows on screen after it.
void addRoad(const char* name, Road road, const QStringList& visible, const QString& timerForm = QString(),
             const QString& timer = QString(), const QStringList& next = QStringList())
{
    QTest::newRow(name) << road << visible << timerForm << timer << next;
}

}  // namespace

Q_DECLARE_METATYPE(Road)

class ProgramEndTest : public QObject {
    Q_OBJECT
private slots:
    void endsWithItsLastWindow_data()
    {
        QTest::addColumn<Road>("road");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QString>("timerForm");
        QTest::addColumn<QString>("timer");
        QTest::addColumn<QStringList>("next");

        const QStringList ends;
        addRoad("main menu closed by its title bar", mainMenuClosed, ends);
        addRoad("Form31 closed by its title bar, then the hint's 关闭提示", trainerClosedThenHint, ends);
        addRoad("Form4 closed by its title bar, then the prompt's 关闭", quizClosedThenPrompt, ends);
        addRoad("Form6 closed by its title bar, then the notice's 确定", trainerClosedThenNotice, ends);
        addRoad("Form20 closed by its title bar, then the alarm's 关闭窗口", paperClosedThenAlarm, ends);

        addRoad("closed by its title bar beside another window", quizClosed, {"Form19"});
        addRoad("a window that shows the next and hides itself", mainMenuToBrowser, {"Form2"});
        addRoad("the login's draw", loginDraw, {"Form14"}, "Form14", "Timer1", {"Form15"});
        addRoad("the written paper's draw", paperDraw, {"Form34"}, "Form34", "Timer1", {"Form35"});
        addRoad("a close request on the timer bar, then the review prompt's 是", barCloseRequestThenReview, {"Form32"});
        addRoad("the hand-in screen before the password", machineExamHandedIn, {"Form16", "Form38"}, "Form38", "Timer2",
                {"Form16", "Form38"});
    }

    void endsWithItsLastWindow()
    {
        QFETCH(Road, road);
        QFETCH(QStringList, visible);
        QFETCH(QString, timerForm);
        QFETCH(QString, timer);
        QFETCH(QStringList, next);
        Harness run;
        road(run);
        if (QTest::currentTestFailed())
            return;
        // The end of the step.
        Harness::flushDeletes();
        QCOMPARE(run.platform.endProcessCalls, visible.isEmpty() ? 1 : 0);
        QCOMPARE(run.visibleForms(), visible);
        if (visible.isEmpty())
            QCOMPARE(run.loadedForms(), QStringList());
        if (timerForm.isEmpty())
            return;
        run.fireTimer(timerForm, timer);
        Harness::flushDeletes();
        QCOMPARE(run.platform.endProcessCalls, 0);
        QCOMPARE(run.visibleForms(), next);
    }
};

EXAM_TEST(ProgramEndTest)
#include "tst_program_end.moc"
