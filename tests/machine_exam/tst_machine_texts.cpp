// Every text that the machine exam's windows show, written out: the splash, the login, the start screen, the
// exam window with its menus, the timer bar, the hand-in screen and the review prompt, in their design state and
// along the roads of the exam and of training, with every message box the roads open (text, flags and title).
// A text that changes, and a text that no table names, fail.
#include "ShippedSettings.h"
#include "ShownTexts.h"
#include "TestSupport.h"

#include "machine_exam/MachineExamForms.h"
#include "platform/Platform.h"
#include "session/MockExamSession.h"

#include <QDir>
#include <QTemporaryDir>

namespace mb = platform::mb;
using shown_texts::Scene;
using shown_texts::Texts;

namespace {

// Holds the expected texts of seven windows as tables and compares them with the windows in two
// ways: as designed, and after the steps of a scene. The small functions at the top build a fresh
// design table per call; a scene starts from one of them and overrides the few texts its steps
// change. A scene joins three things: the steps to run on a Harness, the tables of the windows to
// compare, and the message boxes expected in order. The step helpers build on one another, from
// startExam through handIn to givePassword, so a scene calls just the last one it needs.
const QString Splash = QStringLiteral("Form12");
const QString Login = QStringLiteral("Form14");
const QString Start = QStringLiteral("Form15");
const QString Window = QStringLiteral("Form16");
const QString Bar = QStringLiteral("Form32");
const QString HandIn = QStringLiteral("Form38");
const QString Review = QStringLiteral("Form39");

// Takes the place of the platform line in Label5 of the exam window wherever answers may be seen:
// in the review after the exam and in training.
const QString ReviewHint = QStringLiteral("单击“评析”按钮可查看试题答案和试题评析！");

Texts splash()
{
    // The three windows without a title bar are listed by the desktop under the application's title.
    return Texts()
        .text(shown_texts::Caption, shipped::ApplicationTitle)
        .text(QStringLiteral("Label1"), QStringLiteral("退出系统"))
        .text(QStringLiteral("Label2"), QStringLiteral("开始登录"));
}

Texts login()
{
    // The state before any check. The two buttons carry other captions later on, which confirmed()
    // lays over this table.
    return Texts()
        .text(shown_texts::Caption, QStringLiteral("全国计算机等级考试"))
        .none(QStringLiteral("Text1"))
        .none(QStringLiteral("Label3"))
        .none(QStringLiteral("Label4"))
        .text(QStringLiteral("Label5"), QStringLiteral("提示：模拟准考证号为") + shipped::CandidateNumber +
                                            QStringLiteral("，请输入之。正式考试时，请输入你的真实考号。"))
        .text(QStringLiteral("Label1"), QStringLiteral("考号验证"))
        .text(QStringLiteral("Label2"), QStringLiteral("退出登录"));
}

Texts startScreen()
{
    return Texts()
        .text(shown_texts::Caption, QStringLiteral("全国计算机等级考试"))
        .text(QStringLiteral("Label1"), QStringLiteral("开始答题并计时"));
}

Texts examWindow()
{
    // This table also serves the scenes in which another question type is chosen, because the
    // question text is marked as varying. Label5 is the one entry that the scenes replace.
    return Texts()
        .text(shown_texts::Caption,
              QStringLiteral("全国计算机等级考试_二级 C--姓名：模拟者，准考证号：") + shipped::CandidateNumber)
        .text(QStringLiteral("Label1"), QStringLiteral("考生文件夹"))
        // The candidate folder of the run, whole in the tool tip; the tests of the exam window compare it.
        .varies(QStringLiteral("Label6"))
        .varies(QStringLiteral("Label6.toolTip"))
        .text(QStringLiteral("Command3"), QStringLiteral("程序填空题"))
        .text(QStringLiteral("Command4"), QStringLiteral("程序修改题"))
        .text(QStringLiteral("Command5"), QStringLiteral("程序设计题"))
        // The question of the type chosen, with its heading, which the tests of the exam window compare.
        .varies(QStringLiteral("Text1"))
        .text(QStringLiteral("Label5"), QStringLiteral("考试平台：Windows2000操作系统"))
        .text(QStringLiteral("Command1"), QStringLiteral("试题分析"))
        .text(QStringLiteral("KSXM"), QStringLiteral("答题"))
        .text(QStringLiteral("QDML"), QStringLiteral("进入考生文件夹"))
        .text(QStringLiteral("BZ"), QStringLiteral("帮助"))
        .text(QStringLiteral("GY"), QStringLiteral("关于"))
        .readOnlyMenu();
}

Texts timerBar()
{
    // The clock of a fresh exam, 59 and 60, is the starting point for the numbers in the scenes
    // below. They fire the timers by hand, so the expected values are these less the number of
    // ticks.
    return Texts()
        .text(shown_texts::Caption, shipped::ApplicationTitle)
        .text(QStringLiteral("Label1"), QStringLiteral("隐藏窗口"))
        .text(QStringLiteral("Label2"), shipped::CandidateNumber + QStringLiteral("|模拟"))
        .text(QStringLiteral("Label5"), QStringLiteral("59"))
        .text(QStringLiteral("Label4"), QStringLiteral(":"))
        .text(QStringLiteral("Label3"), QStringLiteral("60"))
        .text(QStringLiteral("Label6"), QStringLiteral("交卷"));
}

Texts handInScreen()
{
    // Describes the screen while the hand-in is still being processed; Label1 changes once Timer2
    // has fired. The run of blanks in Label4 is written as a count, since exactly 14 of them are
    // compared.
    return Texts()
        .text(shown_texts::Caption, shipped::ApplicationTitle)
        .text(QStringLiteral("Label1"), QStringLiteral("系统正在进行交卷处理，请稍候！"))
        .none(QStringLiteral("Text1"))
        .text(QStringLiteral("Command1"), QStringLiteral("结束"))
        .text(QStringLiteral("Label4"), QStringLiteral("提示：密码为：") + shipped::InvigilatorPassword +
                                            QString(14, QLatin1Char(' ')) +
                                            QStringLiteral("真正考试时，由监考老师输入密码！"));
}

Texts reviewPrompt()
{
    // The blank at the start of Label1 is part of the text and is compared too. The two literals
    // are joined without anything between them.
    return Texts()
        .text(shown_texts::Caption, QStringLiteral("试题分析"))
        .text(QStringLiteral("Label1"), QStringLiteral(" 现在查看试题答案和试题评析吗？单击“是”按钮可以查看，"
                                                       "单击“否”将退出考试。(真实考试没有此项)"))
        .text(QStringLiteral("Command1"), QStringLiteral("是"))
        .text(QStringLiteral("Command2"), QStringLiteral("否"));
}

QMap<QString, Texts> machineWindows()
{
    // The keys have to match the registered forms, which the first test checks. The tables are
    // rebuilt on every call, so no test can change what another one compares.
    return {{Splash, splash()}, {Login, login()},         {Start, startScreen()},  {Window, examWindow()},
            {Bar, timerBar()},  {HandIn, handInScreen()}, {Review, reviewPrompt()}};
}

// The boxes of the roads. A typed text stands in a box between the marks of a first-strong isolate and its end,
// U+2068 and U+2069, so that the box's words around it read as written whatever was typed.
QString echoed(const QString& typed)
{
    // Adds the marks but does not shorten. That fits the texts passed here, the candidate number
    // and "123"; a text of more than 40 characters would also need the cut and the ellipsis that
    // the login makes.
    return QChar(0x2068) + typed + QChar(0x2069);
}
FakePlatform::MessageCall confirmation()
{
    // The fields are text, flags and title. 52 is 4 for Yes and No plus 48 for the exclamation
    // icon. The candidate number is set apart by marks because it was typed; the ID number was not
    // typed and stands bare.
    return {QStringLiteral("您输入的准考证号是：") + echoed(shipped::CandidateNumber) +
                QStringLiteral("\n您的姓名是：模拟者\n您的身份证号是：") + shipped::IdCardNumber +
                QStringLiteral("\n请问是否正确？"),
            52, QStringLiteral("全国计算机等级考试")};
}
// With 48 alone the box has the exclamation icon and a single OK button, so there is nothing to
// decide. The title is expected to be empty.
const FakePlatform::MessageCall NoNumber{QStringLiteral("准考证号不能为空，请重新登录！"), 48, QString()};
FakePlatform::MessageCall notFound(const QString& typed)
{
    // 308 is the 52 of the confirmation plus 256, which makes the second button, No, the default:
    // pressing Enter by mistake does not leave the login.
    return {QStringLiteral("准考证号：") + echoed(typed) + QStringLiteral("不存在，退出登录系统吗？"), 308, QString()};
}
// 33 is 1 for OK and Cancel plus 32 for the question icon, so the scenes answer this box with
// mb::Ok or mb::Cancel, not with Yes or No.
const FakePlatform::MessageCall HandInQuestion{QStringLiteral("确认要交卷吗？若要交卷，则考生不能再次进入！"), 33,
                                               QStringLiteral("全国计算机等级考试_信息提示")};
// Flags of 0 mean a plain box with OK and no icon, here and for the end of the exam time. No
// answer is queued for either in the scenes below.
const FakePlatform::MessageCall WrongPassword{QStringLiteral("输入的密码不正确！"), 0, shipped::ApplicationTitle};
const FakePlatform::MessageCall TimeUp{QStringLiteral("时间已到，考试结束！"), 0, shipped::ApplicationTitle};

// The login with a number typed and checked, the box answered.
void checkNumber(Harness& run, const QString& typed, int answer)
{
    // Goes through the splash and does not open the login directly, so the scenes also cover the
    // way in. The answer is queued before the click because the box is answered within it.
    run.show(Splash);
    run.click(Splash, QStringLiteral("Label2"));
    run.type(Login, QStringLiteral("Text1"), typed);
    run.platform.messageAnswers.enqueue(answer);
    run.click(Login, QStringLiteral("Label1"));
}

// The login confirmed and the text of its two buttons.
Texts confirmed(Texts window)
{
    // The table comes in by value, so the caller's copy stays as it was. A later text() for the
    // same control replaces the earlier one, which is why these captions win over those of login()
    // and why a scene may override them once more.
    return window.text(QStringLiteral("Text1"), shipped::CandidateNumber)
        .text(QStringLiteral("Label3"), QStringLiteral("模拟者"))
        .text(QStringLiteral("Label4"), shipped::IdCardNumber)
        .text(QStringLiteral("Label1"), QStringLiteral("抽取试题"))
        .text(QStringLiteral("Label2"), QStringLiteral("重输考号"));
}

// A timed exam begun from the start screen on a set.
void startExam(Harness& run)
{
    // The mode and the set must stand in the registry before the start screen's button is clicked,
    // since the exam window and the bar open from that click. Writing the set directly skips the
    // login and the draw, so no random number is involved and no box opens.
    mock_exam_session::setSessionMode(run.registry, mock_exam_session::ExamType::Machine,
                                      mock_exam_session::StudyMode::Exam);
    mock_exam_session::setPaperSetName(run.registry, QStringLiteral("第14套"));
    run.show(Start);
    run.click(Start, QStringLiteral("Label1"));
}

// The exam handed in: the bar's "交卷" answered with OK.
void handIn(Harness& run)
{
    // Starts the exam itself, so a scene must not call startExam before it. It ends with the
    // hand-in screen still processing and HandInQuestion as the one box so far.
    startExam(run);
    run.platform.messageAnswers.enqueue(mb::Ok);
    run.click(Bar, QStringLiteral("Label6"));
}

// The hand-in screen past its processing, a password typed and "结束" clicked.
void givePassword(Harness& run, const QString& password)
{
    handIn(run);
    // The tick ends the processing and changes the prompt in Label1 to the request for the
    // password. It comes before the typing, as it would for the user. The password is a parameter
    // so that the same steps serve the wrong one and the right one.
    run.fireTimer(HandIn, QStringLiteral("Timer2"));
    run.type(HandIn, QStringLiteral("Text1"), password);
    run.click(HandIn, QStringLiteral("Command1"));
}

// Machine training, as the paper-set window's "确定" opens it.
void train(Harness& run)
{
    // Differs from startExam in the study mode and in the way in: the paper-set window's button
    // opens the exam window and the bar, without the start screen. Form10 has no table here, so
    // its own texts are not compared.
    mock_exam_session::setSessionMode(run.registry, mock_exam_session::ExamType::Machine,
                                      mock_exam_session::StudyMode::Training);
    mock_exam_session::setPaperSetName(run.registry, QStringLiteral("第14套"));
    run.show(QStringLiteral("Form10"));
    run.click(QStringLiteral("Form10"), QStringLiteral("Command2"));
}

// The bar with its clock stopped for answers that may be seen.
Texts leaving(Texts bar)
{
    // Changes the caption of the last button and leaves the clock as it came in, so the same
    // helper serves the review, where 59 and 60 stay, and training, where the clock is replaced as
    // well.
    return bar.text(QStringLiteral("Label6"), QStringLiteral("退出"));
}

}  // namespace

class MachineWindowTextsTest : public QObject {
    Q_OBJECT
private slots:
    void everyWindowOfTheMachineExamHasItsTexts()
    {
        FormRegistrations forms;
        registerMachineExamForms(forms);
        // QMap returns its keys in ascending order, so both lists can be compared directly. A
        // window added to the machine exam without a table fails here, and so does a table whose
        // window is no longer registered.
        QCOMPARE(machineWindows().keys(), shown_texts::namesOf(forms));
    }

    // Builds the rows from the same tables that designTexts() compares with, so a window added to
    // machineWindows() is covered without a change here.
    void designTexts_data() { shown_texts::addWindowRows(machineWindows()); }

    void designTexts() { shown_texts::verifyDesign(machineWindows()); }

    // The steps are stored as functions in the test table and run later, after this slot has
    // returned. They may therefore use helpers and constants at namespace scope, but anything
    // local has to be captured by value.
    void textsAfterSteps_data()
    {
        QTest::addColumn<Scene>("scene");

        // The login.
        QTest::newRow("the number confirmed")
            << Scene{[](Harness& run) { checkNumber(run, shipped::CandidateNumber, mb::Yes); },
                     {{Login, confirmed(login())}},
                     {confirmation()}};
        // The data of the candidate stays on screen while both captions fall back to those of the
        // design, so the two overrides have to come after confirmed().
        QTest::newRow("the number not confirmed")
            << Scene{[](Harness& run) { checkNumber(run, shipped::CandidateNumber, mb::No); },
                     {{Login, confirmed(login())
                                  .text(QStringLiteral("Label1"), QStringLiteral("考号验证"))
                                  .text(QStringLiteral("Label2"), QStringLiteral("退出登录"))}},
                     {confirmation()}};
        // Starts from login() and not from confirmed(), because the name and the ID number are
        // empty again. The typed number remains, and the second button keeps its caption from the
        // confirmed state.
        QTest::newRow("重输考号") << Scene{[](Harness& run) {
                                               checkNumber(run, shipped::CandidateNumber, mb::Yes);
                                               run.click(Login, QStringLiteral("Label2"));
                                           },
                                           {{Login, login()
                                                        .text(QStringLiteral("Text1"), shipped::CandidateNumber)
                                                        .text(QStringLiteral("Label2"), QStringLiteral("重输考号"))}},
                                           {confirmation()}};
        // Nothing was typed, so the window must look exactly as designed after the box.
        QTest::newRow("no number") << Scene{
            [](Harness& run) { checkNumber(run, QString(), mb::Ok); }, {{Login, login()}}, {NoNumber}};
        QTest::newRow("a number that is not there")
            << Scene{[](Harness& run) { checkNumber(run, QStringLiteral("123"), mb::No); },
                     {{Login, login().text(QStringLiteral("Text1"), QStringLiteral("123"))}},
                     {notFound(QStringLiteral("123"))}};
        // The second click on Label1 starts the draw. The two buttons are hidden by then but keep
        // their captions, so confirmed() still holds and the banner in Label5 alone differs.
        QTest::newRow("抽取试题") << Scene{
            [](Harness& run) {
                checkNumber(run, shipped::CandidateNumber, mb::Yes);
                run.click(Login, QStringLiteral("Label1"));
            },
            {{Login, confirmed(login()).text(QStringLiteral("Label5"), QStringLiteral("正在抽取试题，请等待……"))}},
            {confirmation()}};
        // No random fraction is queued: the start screen does not name the drawn set, so its texts
        // are the same whichever it is.
        QTest::newRow("the draw done") << Scene{[](Harness& run) {
                                                    checkNumber(run, shipped::CandidateNumber, mb::Yes);
                                                    run.click(Login, QStringLiteral("Label1"));
                                                    run.fireTimer(Login, QStringLiteral("Timer1"));
                                                },
                                                {{Start, startScreen()}},
                                                {confirmation()}};

        // The exam.
        QTest::newRow("开始答题并计时") << Scene{startExam, {{Window, examWindow()}, {Bar, timerBar()}}, {}};
        QTest::newRow("程序设计题") << Scene{[](Harness& run) {
                                                 startExam(run);
                                                 run.click(Window, QStringLiteral("Command5"));
                                             },
                                             {{Window, examWindow()}},
                                             {}};
        // The hidden exam window is compared as well: hiding it must not change its texts. The
        // bar's button names what the next click does, so a second click, in the scene below,
        // brings the old caption back.
        QTest::newRow("隐藏窗口") << Scene{
            [](Harness& run) {
                startExam(run);
                run.click(Bar, QStringLiteral("Label1"));
            },
            {{Bar, timerBar().text(QStringLiteral("Label1"), QStringLiteral("显示窗口"))}, {Window, examWindow()}},
            {}};
        QTest::newRow("显示窗口") << Scene{[](Harness& run) {
                                               startExam(run);
                                               run.click(Bar, QStringLiteral("Label1"));
                                               run.click(Bar, QStringLiteral("Label1"));
                                           },
                                           {{Bar, timerBar()}},
                                           {}};
        // The two timers count separately. Three ticks of Timer2 take Label3 from 60 to 57, and 55
        // ticks of Timer1 take Label5 from 59 to 4. The reminder for the last five minutes has
        // opened on the way, without counting as a message box.
        QTest::newRow("the clock running")
            << Scene{[](Harness& run) {
                         startExam(run);
                         run.fireTimer(Bar, QStringLiteral("Timer2"), 3);
                         run.fireTimer(Bar, QStringLiteral("Timer1"), 55);
                     },
                     {{Bar, timerBar()
                                .text(QStringLiteral("Label5"), QStringLiteral("4"))
                                .text(QStringLiteral("Label3"), QStringLiteral("57"))},
                      {QStringLiteral("Form17"),
                       Texts::only().text(QStringLiteral("Label1"), QStringLiteral("  考试时间还有最后5分钟！"))}},
                     {}};
        // 59 ticks of Timer1 bring Label5 from 59 to 0, which ends the exam and opens the one box.
        // Timer2 is not fired, so Label3 keeps its 60.
        QTest::newRow("the exam time over")
            << Scene{[](Harness& run) {
                         startExam(run);
                         run.fireTimer(Bar, QStringLiteral("Timer1"), 59);
                     },
                     // The exam window is gone: the bar's first button brings it back.
                     {{Bar, timerBar()
                                .text(QStringLiteral("Label1"), QStringLiteral("显示窗口"))
                                .text(QStringLiteral("Label5"), QStringLiteral("0"))},
                      {Start, startScreen()}},
                     {TimeUp}};

        // The hand-in and the review.
        QTest::newRow("交卷 cancelled") << Scene{[](Harness& run) {
                                                     startExam(run);
                                                     run.platform.messageAnswers.enqueue(mb::Cancel);
                                                     run.click(Bar, QStringLiteral("Label6"));
                                                 },
                                                 {{Bar, timerBar()}, {Window, examWindow()}},
                                                 {HandInQuestion}};
        QTest::newRow("交卷") << Scene{handIn, {{HandIn, handInScreen()}}, {HandInQuestion}};
        QTest::newRow("the hand-in processed")
            << Scene{[](Harness& run) {
                         handIn(run);
                         run.fireTimer(HandIn, QStringLiteral("Timer2"));
                     },
                     {{HandIn, handInScreen().text(QStringLiteral("Label1"),
                                                   QStringLiteral("交卷正常，请监考老师输入结束密码："))}},
                     {HandInQuestion}};
        // The wrong password opens a box, but the prompt in Label1 stays, so the password can be
        // typed again. The boxes are listed in the order in which they open.
        QTest::newRow("a wrong password")
            << Scene{[](Harness& run) { givePassword(run, QStringLiteral("12345")); },
                     {{HandIn, handInScreen().text(QStringLiteral("Label1"),
                                                   QStringLiteral("交卷正常，请监考老师输入结束密码："))}},
                     {HandInQuestion, WrongPassword}};
        // The right password opens no further box. The bar still reads "交卷" at this point, because
        // the caption "退出" comes with the answer "是" to the review prompt.
        QTest::newRow("the password") << Scene{[](Harness& run) { givePassword(run, shipped::InvigilatorPassword); },
                                               {{Review, reviewPrompt()}, {Bar, timerBar()}, {Window, examWindow()}},
                                               {HandInQuestion}};
        // Choosing the review changes two texts: the hint in the exam window and the last button
        // of the bar. The clock still shows 59 and 60, as no tick has been fired.
        QTest::newRow("是") << Scene{
            [](Harness& run) {
                givePassword(run, shipped::InvigilatorPassword);
                run.click(Review, QStringLiteral("Command1"));
            },
            {{Window, examWindow().text(QStringLiteral("Label5"), ReviewHint)}, {Bar, leaving(timerBar())}},
            {HandInQuestion}};
        QTest::newRow("否") << Scene{[](Harness& run) {
                                         givePassword(run, shipped::InvigilatorPassword);
                                         run.click(Review, QStringLiteral("Command2"));
                                     },
                                     {{Splash, splash()}},
                                     {HandInQuestion}};

        // Training: the clock reads 时间 不限, the bar's last button leaves.
        const Texts untimed = leaving(timerBar())
                                  .text(QStringLiteral("Label3"), QStringLiteral("不限"))
                                  .none(QStringLiteral("Label4"))
                                  .text(QStringLiteral("Label5"), QStringLiteral("时间"));
        // From left to right the bar's clock is Label5, Label4 and Label3, so "时间", nothing and
        // "不限" read as one phrase. The colon in the middle has to be empty for that.
        QTest::newRow("machine training")
            << Scene{train, {{Window, examWindow().text(QStringLiteral("Label5"), ReviewHint)}, {Bar, untimed}}, {}};
        QTest::newRow("试题分析 in training")
            << Scene{[](Harness& run) {
                         train(run);
                         run.click(Window, QStringLiteral("Command1"));
                     },
                     {{Window, examWindow().text(QStringLiteral("Label5"), ReviewHint)},
                      {Bar, untimed},
                      // The answer of the set, which the tests of the answer bank compare.
                      {QStringLiteral("Form47"), Texts::only().varies(QStringLiteral("Text1"))}},
                     {}};

        // The candidate folder that cannot be made, and the command window that cannot be started.
        const QString root = m_folders.filePath(QStringLiteral("wexam"));
        // The root lies in a temporary folder, so the full path in the expected box is known
        // beforehand and the candidate folders of these two scenes stay out of the user's home.
        const QString folder = QDir(root).filePath(shipped::CandidateFolderName);
        // The fault is handed to the fake platform ready-made, so the scene needs no home folder
        // that is really missing.
        const platform::FolderProblem noHome{platform::FolderFault::Missing, QStringLiteral("/nowhere"), true};
        // Root and problem are set before startExam(), because the folder is made while the exam
        // opens. The failure must cost one box and nothing else: both windows still open with
        // their usual texts.
        QTest::newRow("no candidate folder")
            << Scene{[root, noHome](Harness& run) {
                         run.platform.candidateRootPath = root;
                         run.platform.candidateRootProblem = noHome;
                         startExam(run);
                     },
                     {{Window, examWindow()}, {Bar, timerBar()}},
                     {{QStringLiteral("无法建立考生文件夹 ") + mb::pathText(folder) + QStringLiteral("\n主文件夹 “") +
                           mb::pathText(QStringLiteral("/nowhere")) +
                           QStringLiteral("”（环境变量 HOME）不存在。\n试题照常显示，但不能进入考生文件夹。"),
                       48, shipped::ApplicationTitle}}};
        // The exam starts without a box here, since the folder can be made. The failure shows when
        // the menu item asks for the command window, and the box then names the folder so that the
        // user can go there by other means.
        QTest::newRow("no command window")
            << Scene{[root](Harness& run) {
                         run.platform.candidateRootPath = root;
                         run.platform.shellStarts = false;
                         startExam(run);
                         run.trigger(Window, QStringLiteral("QDML"));
                     },
                     {{Window, examWindow()}, {Bar, timerBar()}},
                     {{QStringLiteral("无法打开命令窗口，请在文件管理器中进入考生文件夹 ") + mb::pathText(folder) +
                           QStringLiteral("。"),
                       48, shipped::ApplicationTitle}}};
    }

    // The design tables are the same for all rows; what differs is the scene of the row, filled in
    // by the slot above.
    void textsAfterSteps() { shown_texts::verifyScene(machineWindows()); }

private:
    // The root of the candidate folders of the roads whose boxes name the folder.
    QTemporaryDir m_folders;
};

// QTemporaryDir deletes its folder when it is destroyed. As a member of the test class it lives
// until the last scene has run, whereas a local in textsAfterSteps_data() would be gone before the
// first one starts.
EXAM_TEST(MachineWindowTextsTest)
#include "tst_machine_texts.moc"
