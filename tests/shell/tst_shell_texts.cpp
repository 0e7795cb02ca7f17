// Every text that the shell's windows show, written out: the main menu, the mock-exam menu with its menu bar,
// the paper-set window, the written-paper draw and the exam notes, in their design state and after the steps
// that write their captions and lists; the boxes of the links that lead nowhere. A text that changes, and a text
// that no table names, fail.
#include "ExamInformation.h"
#include "ShippedSettings.h"
#include "ShownTexts.h"
#include "TestSupport.h"

#include "machine_exam/MachineExamForms.h"
#include "quiz/QuizForms.h"
#include "session/SessionForms.h"
#include "shell/AllForms.h"
#include "study/StudyForms.h"
#include "written_exam/WrittenExamForms.h"

using shown_texts::Scene;
using shown_texts::Texts;

namespace {

// The names by which the registry knows the five windows. They are also the keys of
// shellWindows(), which one test compares with the registered forms.
const QString MainMenu = QStringLiteral("Form59");
const QString Menu = QStringLiteral("Form33");
const QString PaperSets = QStringLiteral("Form10");
const QString Draw = QStringLiteral("Form34");
const QString Notes = QStringLiteral("Form35");

// The four descriptions of the mock-exam menu's choice.
const QString WrittenTraining =
    QStringLiteral("直接进入做题界面，不作时间限制，可随时进行试题评析，并可进行错题重做。");
// The two 考试 descriptions and the two 训练 ones differ in small pieces. The written training text,
// for one, is the machine training text with a clause on redoing questions added.
const QString WrittenExam = QStringLiteral("模拟笔试考场，有时间限制，交卷后方可查看试题评析，并可评分。");
const QString MachineTraining = QStringLiteral("直接进入做题界面，不作时间限制，可随时进行试题评析。");
const QString MachineExam = QStringLiteral("全真模拟上机考试形式，有时间限制，交卷后方可查看试题评析。");

// Builds a new table on each call, as do the four functions after it, so a row can change its copy
// without touching that of another row. The two addresses come from the shipped constants and
// follow them when they change; the words in front of them are pinned here.
Texts mainMenu()
{
    return Texts()
        .text(shown_texts::Caption, QStringLiteral("霁川信息技术教育软件系列"))
        .text(QStringLiteral("Command1"), QStringLiteral("同步训练"))
        .text(QStringLiteral("Command2"), QStringLiteral("测验评析"))
        .text(QStringLiteral("Command4"), QStringLiteral("模拟考试"))
        .text(QStringLiteral("Command3"), QStringLiteral("退出"))
        .text(QStringLiteral("Label2"), QStringLiteral("霁川网址：") + shipped::SiteAddress)
        .text(QStringLiteral("Label5"), QStringLiteral("联系邮箱：") + shipped::ContactAddress);
}

// The menu as it comes up: 笔试 and 训练 are chosen, so Label2 holds the description of written
// training. The entries of the menu bar are listed with the controls, each under its own name.
// Rows for other choices start from this table and name Label2 again with the new text.
Texts mockExamMenu()
{
    return Texts()
        .text(shown_texts::Caption, QStringLiteral("模拟考试"))
        .text(QStringLiteral("Frame4"), QStringLiteral("考试类型"))
        .text(QStringLiteral("Option2_0"), QStringLiteral("笔试"))
        .text(QStringLiteral("Option2_1"), QStringLiteral("上机"))
        .text(QStringLiteral("Frame1"), QStringLiteral("学习模式"))
        .text(QStringLiteral("Option1_0"), QStringLiteral("训练"))
        .text(QStringLiteral("Option1_1"), QStringLiteral("考试"))
        .text(QStringLiteral("Label2"), WrittenTraining)
        .text(QStringLiteral("Command4"), QStringLiteral("确定"))
        .text(QStringLiteral("Command3"), QStringLiteral("返回"))
        .text(QStringLiteral("XXMS"), QStringLiteral("学习模式"))
        .text(QStringLiteral("BS"), QStringLiteral("笔试"))
        .text(QStringLiteral("BSXL"), QStringLiteral("训练"))
        .text(QStringLiteral("BSKS"), QStringLiteral("考试"))
        .text(QStringLiteral("SJ"), QStringLiteral("上机"))
        .text(QStringLiteral("SJXL"), QStringLiteral("训练"))
        .text(QStringLiteral("SJKS"), QStringLiteral("考试"))
        .text(QStringLiteral("BZ"), QStringLiteral("帮助"))
        .text(QStringLiteral("KSDG"), QStringLiteral("二级C语言考试大纲"))
        .text(QStringLiteral("JCWZ"), QStringLiteral("霁川网址"))
        .text(QStringLiteral("LXYS"), QStringLiteral("联系邮箱"));
}

// The state of a new session: 模拟 and 考试 in the two labels, and "第1套" in a box whose list is still
// empty. That is why Combo1 has a text here but no items; setList() adds those for the roads that
// fill the list.
Texts paperSetWindow()
{
    return Texts()
        .text(shown_texts::Caption, QStringLiteral("全国计算机等级考试全真模拟"))
        .text(QStringLiteral("Label5"),
              QStringLiteral("   模拟考试：完全按照等级考试的考试模式进行全真模拟，包括笔试和上机，"
                             "目的使你熟悉考试环境、顺利过关、获得等级证书。"))
        .text(QStringLiteral("Label1"), QStringLiteral("全国计算机等级考试说明"))
        .text(QStringLiteral("Text1"), ExamInformation.join(QLatin1Char('\n')))
        .text(QStringLiteral("Frame3"), QStringLiteral("请选择习题套数"))
        .text(QStringLiteral("Combo1"), QStringLiteral("第1套"))
        .text(QStringLiteral("Command2"), QStringLiteral("确定"))
        .text(QStringLiteral("Command1"), QStringLiteral("返回"))
        .text(QStringLiteral("Label3"), QStringLiteral("模拟"))
        .text(QStringLiteral("Label4"), QStringLiteral("考试"));
}

// The state before "抽取试题" is clicked. The click replaces Label1 and nothing else, so the row for
// the running draw reuses this table with that one text changed.
Texts paperDraw()
{
    return Texts()
        .text(shown_texts::Caption, QStringLiteral("笔试考试"))
        .text(QStringLiteral("Label1"), QStringLiteral(" 全国计算机等级考试二级C语言程序设计笔试模拟考试"))
        .text(QStringLiteral("Label2"),
              QStringLiteral("（说明：所有试题均根据考试大纲要求进行设计，并参考历年考试真题。）"))
        .text(QStringLiteral("Command1"), QStringLiteral("抽取试题"))
        .text(QStringLiteral("Command3"), QStringLiteral("退出考试"));
}

// The runs of blanks in the middle of Label3, Label4 and Label6 are part of the texts on the
// window. They look like slips but are compared exactly, so tidying them here breaks the test.
Texts examNotes()
{
    return Texts()
        .text(shown_texts::Caption, QStringLiteral("考试注意事项"))
        .text(QStringLiteral("Label1"), QStringLiteral("注意事项"))
        .text(QStringLiteral("Label2"), QStringLiteral("一、考生应严格遵守考场规则，得到监考人员指令后方可作答。"))
        .text(QStringLiteral("Label3"),
              QStringLiteral("二、考生拿到试卷后应首先将自己的姓名，准考证号等内容涂      写在答题卡的相应位置上。"))
        .text(QStringLiteral("Label4"),
              QStringLiteral("三、选择题答案必须用铅笔填涂在答题卡的相应位置上，填空题     的答案必须用蓝、黑色钢笔或"
                             "圆珠笔写在答题卡的相应位置     上，答案写在试卷上无效。"))
        .text(QStringLiteral("Label5"), QStringLiteral("四、注意字迹清楚，保持卷面整洁。"))
        .text(QStringLiteral("Label6"), QStringLiteral("五、考试结束将试卷和答题卡放在桌上，不得带走。待监考人员     "
                                                       "收毕清点后，方可离场。"))
        .text(QStringLiteral("Command1"), QStringLiteral("开始考试并计时"));
}

// The shell's windows by name, each as it comes up alone.
QMap<QString, Texts> shellWindows()
{
    // The one list that all three tests draw on. A window added to the shell needs an entry here
    // before the completeness test passes again.
    return {{MainMenu, mainMenu()},
            {Menu, mockExamMenu()},
            {PaperSets, paperSetWindow()},
            {Draw, paperDraw()},
            {Notes, examNotes()}};
}

// The paper-set list that a road of the mock-exam menu fills: its caption and the items "第1套" to "第N套".
Texts setList(Texts window, const QString& caption, int count)
{
    // The table is taken by value, so the caller's own is left as it was. With a count of 10 the
    // items run from "第1套" to "第10套"; the text of the box stays the "第1套" that the table had
    // before.
    QStringList sets;
    for (int k = 1; k <= count; ++k)
        sets << QStringLiteral("第%1套").arg(k);
    return window.text(QStringLiteral("Frame3"), caption).items(QStringLiteral("Combo1"), sets);
}

// A road from the mock-exam menu on screen.
Scene fromTheMenu(const std::function<void(Harness&)>& steps, const QMap<QString, Texts>& windows,
                  const QList<FakePlatform::MessageCall>& boxes = {})
{
    // The returned scene runs later, when the test fetches its row, so the lambda keeps its own
    // copy of steps. A reference would point to an argument that is gone by then. The menu is
    // shown first, so the steps can click on it at once.
    return {[steps](Harness& run) {
                run.show(Menu);
                steps(run);
            },
            windows, boxes};
}

// The box of a link that cannot be opened.
QList<FakePlatform::MessageCall> linkBoxes(bool web, bool mail)
{
    QList<FakePlatform::MessageCall> boxes;
    if (web)
        boxes.append({QStringLiteral("无法打开网址 http://%1\n请在浏览器中输入这个网址。").arg(shipped::SiteAddress),
                      48, shipped::ApplicationTitle});
    if (mail)
        boxes.append({QStringLiteral("无法打开邮件程序，请把邮件发送到 %1。").arg(shipped::ContactAddress), 48,
                      shipped::ApplicationTitle});
    return boxes;
}

}  // namespace

// The first test makes sure that the tables cover the whole shell, the second compares each window
// as it comes up, and the third plays steps and compares what is then on screen. The last two take
// their expected texts from the same table functions.
class ShellTextsTest : public QObject {
    Q_OBJECT
private slots:
    // Finds the shell's windows by subtraction: the names of all forms, less those that the other
    // five areas register. What remains must be the keys of the tables, so a new window without a
    // table fails here.
    void everyWindowOfTheShellHasItsTexts()
    {
        // A registration list of its own, filled by the areas and used for nothing but their
        // names.
        FormRegistrations areas;
        registerSessionForms(areas);
        registerWrittenExamForms(areas);
        registerMachineExamForms(areas);
        registerStudyForms(areas);
        registerQuizForms(areas);
        QStringList shell = shown_texts::namesOf(allForms());
        for (const QString& name : shown_texts::namesOf(areas))
            shell.removeOne(name);
        // The comparison includes the order. QMap gives its keys sorted as strings, from "Form10"
        // to "Form59", so the remaining names must come in that order as well.
        QCOMPARE(shellWindows().keys(), shell);
    }

    void designTexts_data() { shown_texts::addWindowRows(shellWindows()); }

    void designTexts() { shown_texts::verifyDesign(shellWindows()); }

    void textsAfterSteps_data()
    {
        QTest::addColumn<Scene>("scene");
        // 笔试 with 训练 is not among the choices, because the menu comes up with it and the design
        // table already holds its description.
        const struct {
            const char* name;
            const char* type;
            const char* mode;
            QString description;
        } choices[] = {{"笔试 考试", "Option2_0", "Option1_1", WrittenExam},
                       {"上机 训练", "Option2_1", "Option1_0", MachineTraining},
                       {"上机 考试", "Option2_1", "Option1_1", MachineExam}};
        for (const auto& choice : choices) {
            // Control names are plain ASCII, so Latin-1 is enough for them. The Chinese name of
            // the choice goes into the row title as it is.
            const QString type = QString::fromLatin1(choice.type);
            const QString mode = QString::fromLatin1(choice.mode);
            // Captures type and mode by value: both are locals of this turn of the loop, while the
            // row is played after the loop has ended.
            QTest::addRow("mock-exam menu, %s", choice.name) << fromTheMenu(
                [type, mode](Harness& run) {
                    // Both options are clicked in each row, even when one is already chosen, as 笔试
                    // is in the first. A click on a chosen option must leave it chosen.
                    run.click(Menu, type);
                    run.click(Menu, mode);
                },
                {{Menu, mockExamMenu().text(QStringLiteral("Label2"), choice.description)}});
        }

        // No option is clicked, so "确定" works on the choice that the menu starts with. The
        // expected windows no longer include the menu, as the paper-set window has taken its
        // place.
        QTest::newRow("确定 of 笔试 训练")
            << fromTheMenu([](Harness& run) { run.click(Menu, QStringLiteral("Command4")); },
                           {{PaperSets, setList(paperSetWindow(), QStringLiteral("请选择训练题(共10套笔试题)"), 10)
                                            .text(QStringLiteral("Label3"), QStringLiteral("笔试"))
                                            .text(QStringLiteral("Label4"), QStringLiteral("训练"))}});
        QTest::newRow("确定 of 上机 训练") << fromTheMenu(
            [](Harness& run) {
                // The type has to be chosen before "确定"; 训练 is already set, so this one click is
                // enough to change the road from 10 written sets to 40 machine sets.
                run.click(Menu, QStringLiteral("Option2_1"));
                run.click(Menu, QStringLiteral("Command4"));
            },
            {{PaperSets, setList(paperSetWindow(), QStringLiteral("请选择训练题(共40套上机题)"), 40)
                             .text(QStringLiteral("Label3"), QStringLiteral("上机"))
                             .text(QStringLiteral("Label4"), QStringLiteral("训练"))}});
        // The menu bar is a second road to the same window with other results: 30 sets where the
        // button gives 10, and a short number in Text1 in place of the exam information.
        QTest::newRow("笔试 训练 of the menu bar")
            << fromTheMenu([](Harness& run) { run.trigger(Menu, QStringLiteral("BSXL")); },
                           {{PaperSets, setList(paperSetWindow(), QStringLiteral("请选择训练题(共30套笔试题)"), 30)
                                            .text(QStringLiteral("Text1"), QStringLiteral("1233"))
                                            .text(QStringLiteral("Label3"), QStringLiteral("笔试"))
                                            .text(QStringLiteral("Label4"), QStringLiteral("训练"))}});
        // Here too the menu bar differs from the button, with 60 machine sets against 40. The rows
        // for the two roads must not be merged.
        QTest::newRow("上机 训练 of the menu bar")
            << fromTheMenu([](Harness& run) { run.trigger(Menu, QStringLiteral("SJXL")); },
                           {{PaperSets, setList(paperSetWindow(), QStringLiteral("请选择训练题(共60套上机题)"), 60)
                                            .text(QStringLiteral("Text1"), QStringLiteral("78888985"))
                                            .text(QStringLiteral("Label3"), QStringLiteral("上机"))
                                            .text(QStringLiteral("Label4"), QStringLiteral("训练"))}});
        // The syllabus in the review window, whose own tests walk it whole.
        QTest::newRow("二级C语言考试大纲") << fromTheMenu(
            [](Harness& run) { run.trigger(Menu, QStringLiteral("KSDG")); },
            {{Menu, mockExamMenu()},
             {QStringLiteral("Form3"), Texts::only().text(shown_texts::Caption, QStringLiteral("考试大纲"))}});

        // Stops between the click and the timer: the draw window is still on screen, and just its
        // title has changed to the notice that the draw is running.
        QTest::newRow("抽取试题") << Scene{
            [](Harness& run) {
                run.show(Draw);
                run.click(Draw, QStringLiteral("Command1"));
            },
            {{Draw, paperDraw().text(QStringLiteral("Label1"), QStringLiteral("正在抽取笔试试题，请稍等……"))}},
            {}};
        // The timer is fired by hand, so the test does not wait for the interval. With the draw
        // done, the notes are the only window expected.
        QTest::newRow("the draw done") << Scene{[](Harness& run) {
                                                    run.show(Draw);
                                                    run.click(Draw, QStringLiteral("Command1"));
                                                    run.fireTimer(Draw, QStringLiteral("Timer1"));
                                                },
                                                {{Notes, examNotes()}},
                                                {}};

        // A link that leads nowhere says so, from the main menu and from the mock-exam menu.
        const auto failingLinks = [](const QString& window, const QString& web, const QString& mail) {
            // Copies the three names into the scene, because the arguments of this helper are gone
            // when the scene is played.
            return [window, web, mail](Harness& run) {
                // Has to be set before the clicks, since each click tries to open its link at
                // once.
                run.platform.openSucceeds = false;
                run.show(window);
                // The links of the main menu are labels and get a click. Those of the mock-exam
                // menu are entries of its menu bar and have to be triggered.
                if (window == MainMenu) {
                    run.click(window, web);
                    run.click(window, mail);
                } else {
                    run.trigger(window, web);
                    run.trigger(window, mail);
                }
            };
        };
        // The window keeps its design texts: a link that fails shows a box and changes nothing on
        // the window itself. Both boxes are expected, web first.
        QTest::newRow("links of the main menu that lead nowhere")
            << Scene{failingLinks(MainMenu, QStringLiteral("Label2"), QStringLiteral("Label5")),
                     {{MainMenu, mainMenu()}},
                     linkBoxes(true, true)};
        QTest::newRow("links of the mock-exam menu that lead nowhere")
            << Scene{failingLinks(Menu, QStringLiteral("JCWZ"), QStringLiteral("LXYS")),
                     {{Menu, mockExamMenu()}},
                     linkBoxes(true, true)};
    }

    // The scene comes from the row; the tables of the whole shell are passed along with it.
    void textsAfterSteps() { shown_texts::verifyScene(shellWindows()); }
};

// As in the other test files, the moc include has to follow the class, since a Q_OBJECT class
// defined in a .cpp file gets its meta-object code from there.
EXAM_TEST(ShellTextsTest)
#include "tst_shell_texts.moc"
