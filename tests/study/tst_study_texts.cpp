// Every text that the windows of chapter study show, written out: the chapter browser, the choice trainers, the
// fill-in trainer, the error-correction and programming trainers and the hint, in their design state and along
// the roads from the browser into each trainer and between them. A text that changes, and a text that no table
// names, fail.
#include "ShownTexts.h"
#include "TestSupport.h"

#include "forms/Controls.h"
#include "study/StudyForms.h"

using shown_texts::Scene;
using shown_texts::Texts;

namespace {

// These strings serve twice: as keys of the expected tables and as the names the harness uses to
// click, type and choose. A misspelt one would break a road and its expectation together, so both
// sides take the name from here.
const QString Browser = QStringLiteral("Form2");
const QString Fill = QStringLiteral("Form5");
const QString ChoiceA = QStringLiteral("Form6");
const QString ChoiceB = QStringLiteral("Form31");
const QString Fix = QStringLiteral("Form7");
const QString Program = QStringLiteral("Form8");
const QString Hint = QStringLiteral("Form58");

// The chapters of the browser's options, Optton_0 to Optton_19.
const QStringList Chapters{"程序设计基本概念",
                           "C程序设计的初步知识",
                           "顺序结构",
                           "选择结构",
                           "循环结构",
                           "字符型数据",
                           "函数",
                           "指针",
                           "数组",
                           "字符串",
                           "对函数的进一步讨论",
                           "C语言中用户标识符的作用域和存储类",
                           "编译预处理和动态存储分配",
                           "结构体、共用体和用户定义类型",
                           "位运算",
                           "文件",
                           "数据结构与算法",
                           "程序设计基础",
                           "软件工程基础",
                           "数据库设计基础"};

// These captions stand in the four options until a question is shown. Once a question is on
// screen, onAChoiceQuestion stops comparing them literally, because the stored options take their
// place.
const QStringList OptionPlaceholders{"第一个答案", "第二个答案", "第三个答案", "第四个答案"};
// The choice and the fill-in trainer greet the learner with different prompts, and both appear in
// a control called Text2. The right one therefore depends on the window and not on the control's
// name.
const QString StartPromptChoice = QStringLiteral("请单击“下一题”按钮开始做第一套题");
const QString StartPromptFill = QStringLiteral("请单击“下一题”按钮开始做填空题");
// The browser opens this text together with a choice trainer. It stays as it is when the learner
// moves on to the fill-in trainer, so the scenes reached that way still expect the choice wording.
const QString ChoiceTrainerHint = QStringLiteral("您现在看到的是“选择题”训练界面，单击习题类型旁的下拉三角按钮，"
                                                 "可选择“填空题”切换到“填空题”训练界面。");
const QString FixTrainerHint = QStringLiteral("您现在看到的是“改错题”训练界面，单击习题类型旁的下拉三角按钮，"
                                              "可选择“编程题”切换到“编程题”训练界面。");

// Builds the names of a control array's members from index 0 upwards: "Optbutton" with a count of
// 4 gives Optbutton_0 to Optbutton_3. The order matters, since texts() pairs these names with a
// list of captions by position. A count of 0 gives an empty list.
QStringList arrayNames(const QString& name, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << forms::arrayName(name, i);
    return names;
}

// The browser on a chapter: its sections in the list, the overview of the one chosen.
Texts browser(const QStringList& sections)
{
    // The expectation is built as a chain, one entry per control. The texts() entry needs as many
    // names as captions: 20 names from Optton_0 to Optton_19 against the 20 chapters, so a chapter
    // added to the list needs the count raised with it.
    return Texts()
        .text(shown_texts::Caption, QStringLiteral("学习科目"))
        .text(QStringLiteral("Label1"),
              QStringLiteral("   强化训练：按照考试大纲要求，将考试内容按章节进行习题强化训练，"
                             "目的使学习者牢固掌握考试要求的知识和技能。"))
        .text(QStringLiteral("Label3"), QStringLiteral("请选择学习章节"))
        .text(QStringLiteral("Label2"), QStringLiteral("本节内容概述"))
        .text(QStringLiteral("Label4"), QStringLiteral("公共基础知识"))
        .text(QStringLiteral("Label5"), QStringLiteral("C语言程序设计"))
        .texts(arrayNames(QStringLiteral("Optton"), 20), Chapters)
        // The overview of the section, which the tests of the overviews compare.
        .varies(QStringLiteral("Text1"))
        .text(QStringLiteral("Command1"), QStringLiteral("本章节同步习题训练"))
        .text(QStringLiteral("Command3"), QStringLiteral("返回"))
        .items(QStringLiteral("List1"), sections);
}

// The choice trainer as it loads: the design's captions, the placeholders, the two exercise types.
Texts choiceTrainer(bool groupB)
{
    // Combo3 has two entries on purpose: its box shows no text yet, while its drop-down list
    // already offers both exercise types. Dropping either entry would leave half of the control
    // unchecked. The same pairing recurs in the other three trainer tables.
    Texts window = Texts()
                       .text(shown_texts::Caption, QStringLiteral("选择题"))
                       .text(QStringLiteral("Label3"), QStringLiteral("Label3"))
                       .text(QStringLiteral("Label4"), QStringLiteral("Label4"))
                       .texts(arrayNames(QStringLiteral("Optbutton"), 4), OptionPlaceholders)
                       .none(QStringLiteral("Text1"))
                       .text(QStringLiteral("Command1"), QStringLiteral("分析"))
                       .text(QStringLiteral("cmd_0"), QStringLiteral("上一题"))
                       .text(QStringLiteral("cmd_1"), QStringLiteral("下一题"))
                       .text(QStringLiteral("Label2"), QStringLiteral("习题类型"))
                       .none(QStringLiteral("Combo3"))
                       .text(QStringLiteral("Command5"), QStringLiteral("返回"))
                       .readOnlyMenu()
                       .items(QStringLiteral("Combo3"), {QStringLiteral("选择题"), QStringLiteral("填空题")});
    // Group B's window has a frame around everything whose caption lies above it, and its design text; group A's
    // list holds its one set from the load.
    if (groupB)
        return window.text(QStringLiteral("Frame1"), QStringLiteral("Frame1"))
            .text(QStringLiteral("Text2"), QStringLiteral("Text2"));
    // The name with an index in brackets addresses one row of a list, here the first row of List1.
    // Group B gets no such entry in its design state, because its list stays empty until the
    // browser opens the trainer on a section.
    return window.none(QStringLiteral("Text2")).text(QStringLiteral("List1[0]"), QStringLiteral("共一套"));
}

// ... opened on a chapter and a section: the start prompt, the one set chosen.
Texts choiceTrainerOn(bool groupB, const QString& chapter, const QString& section)
{
    // A later entry for a control replaces the earlier one, so the design table is the base and
    // just the differences are restated. Label3 goes from "Label3" to the chapter and Label4 to
    // the section. The row of List1 repeats what group A has already and is new for group B.
    return choiceTrainer(groupB)
        .text(QStringLiteral("Label3"), chapter)
        .text(QStringLiteral("Label4"), section)
        .text(QStringLiteral("Text2"), StartPromptChoice)
        .text(QStringLiteral("Combo3"), QStringLiteral("选择题"))
        .text(QStringLiteral("List1[0]"), QStringLiteral("共一套"));
}

// ... on a question: its stem and options, which the tests of the choice bank compare.
Texts onAChoiceQuestion(Texts window)
{
    // The table arrives by value, so the caller's copy keeps its literal texts and can be used for
    // other scenes. The call changes the table in place, which is why its result can be ignored
    // here.
    window.varies(QStringLiteral("Text2"));
    // The four options are exempted together with the stem, because a question replaces all five
    // texts at once. The remaining controls, such as the captions, buttons and verdict box, are
    // still compared word for word.
    for (const QString& option : arrayNames(QStringLiteral("Optbutton"), 4))
        window.varies(option);
    return window;
}

// The fill-in trainer in its design state. Its labels do not line up with those of the choice
// trainer: here Label6 takes the chapter and Label3 the section, where the choice trainer uses
// Label3 and Label4. Copying entries from one table to the other would swap them.
Texts fillTrainer()
{
    return Texts()
        .text(shown_texts::Caption, QStringLiteral("填空题"))
        .text(QStringLiteral("Label6"), QStringLiteral("Label6"))
        .text(QStringLiteral("Label3"), QStringLiteral("Label3"))
        .text(QStringLiteral("Label1"), QStringLiteral("习题类型"))
        .none(QStringLiteral("Combo3"))
        .text(QStringLiteral("Label4"), QStringLiteral("  请仔细阅读填空题题目，然后将答案写在题后的答案处："))
        .none(QStringLiteral("Text2"))
        .text(QStringLiteral("Label5"), QStringLiteral("答案"))
        .none(QStringLiteral("Text1"))
        .text(QStringLiteral("Command2"), QStringLiteral("评析"))
        .text(QStringLiteral("Command1_0"), QStringLiteral("上一题"))
        .text(QStringLiteral("Command1_1"), QStringLiteral("下一题"))
        .text(QStringLiteral("Command3"), QStringLiteral("返回"))
        .readOnlyMenu()
        .items(QStringLiteral("Combo3"), {QStringLiteral("选择题"), QStringLiteral("填空题")});
}

// The error-correction trainer before it is opened on a chapter. Its Label4 reads "程序实例" from the
// design on, so opening it replaces the chapter label alone. Text1 and Text3 take the learner's
// notes and start without text, as does Text2, which later holds the exercise.
Texts fixTrainer()
{
    return Texts()
        .text(shown_texts::Caption, QStringLiteral("改错题"))
        .text(QStringLiteral("Label3"), QStringLiteral("Label3"))
        .text(QStringLiteral("Label4"), QStringLiteral("程序实例"))
        .text(QStringLiteral("Label2"), QStringLiteral("习题类型"))
        .none(QStringLiteral("Combo3"))
        .none(QStringLiteral("Text2"))
        .text(QStringLiteral("Label6"), QStringLiteral("错误语句："))
        .none(QStringLiteral("Text1"))
        .text(QStringLiteral("Label7"), QStringLiteral("改正语句："))
        .none(QStringLiteral("Text3"))
        .text(QStringLiteral("Command1"), QStringLiteral("评析"))
        .text(QStringLiteral("Command8"), QStringLiteral("返回"))
        .readOnlyMenu()
        .items(QStringLiteral("Combo3"), {QStringLiteral("改错题"), QStringLiteral("编程题")});
}

// The programming trainer in its design state. The window's caption is "应用题" although the type
// list calls the same kind of exercise "编程题"; the two are separate texts and have to be kept
// apart. Label4 is a placeholder here, unlike in the error-correction trainer.
Texts programTrainer()
{
    return Texts()
        .text(shown_texts::Caption, QStringLiteral("应用题"))
        .text(QStringLiteral("Label3"), QStringLiteral("Label3"))
        .text(QStringLiteral("Label4"), QStringLiteral("Label4"))
        .text(QStringLiteral("Label2"), QStringLiteral("习题类型"))
        .none(QStringLiteral("Combo3"))
        .none(QStringLiteral("Text1"))
        .text(QStringLiteral("Label1"), QStringLiteral("　　从“开始”菜单进入命令窗口，然后调入C程序，并在其内编程调试。"
                                                       "（注意C源程序必须在C盘根目录下，否则程序调试可能出错），"
                                                       "最后再打开“提示”查看正确答案并与你编写的程序进行对照。"))
        .text(QStringLiteral("Command1"), QStringLiteral("提示"))
        .text(QStringLiteral("Command5"), QStringLiteral("返回"))
        .readOnlyMenu()
        .items(QStringLiteral("Combo3"), {QStringLiteral("改错题"), QStringLiteral("编程题")});
}

// Only Label1 differs between the uses of this window. The design state passes the literal
// "Label1", while the roads pass the hint that belongs to the trainer the browser opened first.
Texts trainerHint(const QString& hint)
{
    return Texts()
        .text(shown_texts::Caption, QStringLiteral("提示"))
        .text(QStringLiteral("Label1"), hint)
        .text(QStringLiteral("Command1"), QStringLiteral("关闭提示"));
}

// The sections of the chapters that the roads below open.
const QStringList Sections16{
    "算法",    "数据结构的基本概念", "线性表及其顺序存储结构", "栈和队列", "线性链表", "树与二叉树", "查找技术",
    "排序技术"};
const QStringList Sections0{"程序和程序设计", "算法", "结构化程序设计和模块化结构"};
// The position in this list is the row that a road passes to the browser. "程序实例" stands last, at
// row 7, and that row is what leads to the error-correction trainer instead of a choice trainer.
const QStringList Sections1{"简单C语言程序的构成和格式",
                            "常量、变量和标识符",
                            "整型数据",
                            "实型数据",
                            "算术表达式",
                            "赋值表达式",
                            "自加、自减运算符和逗号运算符",
                            "程序实例"};

// One table per window, in the design state. The whole set is built afresh at each call, so the
// three tests that use it cannot disturb one another's copy. A window added to chapter study needs
// its entry here, or the comparison of names fails.
QMap<QString, Texts> studyWindows()
{
    // The browser's list is expected to hold the sections of chapter 16 before any chapter has
    // been picked by a road, so its design state differs from the scenes that open it on chapter 0
    // or 1.
    return {{Browser, browser(Sections16)},
            {Fill, fillTrainer()},
            {ChoiceA, choiceTrainer(false)},
            {ChoiceB, choiceTrainer(true)},
            {Fix, fixTrainer()},
            {Program, programTrainer()},
            {Hint, trainerHint(QStringLiteral("Label1"))}};
}

// The browser's "本章节同步习题训练" on a chapter and a row of its section list.
std::function<void(Harness&)> train(int chapter, int section)
{
    // The two numbers are captured by value. The road is stored in a test row and runs long after
    // this function has returned, so a reference to the parameters would dangle by then.
    return [chapter, section](Harness& run) {
        run.openBrowserOn(chapter, section);
        run.click(Browser, QStringLiteral("Command1"));
    };
}

// A road that goes on from another.
std::function<void(Harness&)> then(const std::function<void(Harness&)>& first,
                                   const std::function<void(Harness&)>& next)
{
    // Both roads are copied into the new one, for the same reason of lifetime, and this lets one
    // road be the start of several rows. The order is fixed: the second road relies on the window
    // that the first has opened.
    return [first, next](Harness& run) {
        first(run);
        next(run);
    };
}

// The fill-in trainer on the section of chapter 0 that the choice trainer holds.
Texts fillTrainerOn(const QString& chapter, const QString& section)
{
    // The base is the design table, and the entries below replace its placeholders. The answer box
    // Text1 is not mentioned, so it keeps the expectation of no text, which fits a trainer that
    // was just entered.
    return fillTrainer()
        .text(QStringLiteral("Label6"), chapter)
        .text(QStringLiteral("Label3"), section)
        .text(QStringLiteral("Text2"), StartPromptFill)
        .text(QStringLiteral("Combo3"), QStringLiteral("填空题"))
        .text(QStringLiteral("List1[0]"), QStringLiteral("共一套"));
}

// The hint that the browser leaves open beside the trainer it opened.
Scene withHint(const QString& hint, Scene scene)
{
    // The scene is taken by value, so the entry is added to a private copy and the result handed
    // back. Rows that close the hint must not go through here, as they would then expect a window
    // that is gone.
    scene.windows.insert(Hint, trainerHint(hint));
    return scene;
}

}  // namespace

// Three checks that build on each other: the tables cover the registered windows, each window
// shows its table in the design state, and after a road the windows on screen show the tables of
// the row's scene.
class StudyTextsTest : public QObject {
    Q_OBJECT
private slots:
    void everyWindowOfChapterStudyHasItsTexts()
    {
        FormRegistrations forms;
        registerStudyForms(forms);
        // The keys of a QMap come sorted as strings, so "Form31" stands before "Form5". The
        // comparison is of whole lists, which means a missing window, a surplus one and a
        // different order all fail.
        QCOMPARE(studyWindows().keys(), shown_texts::namesOf(forms));
    }

    void designTexts_data() { shown_texts::addWindowRows(studyWindows()); }

    void designTexts() { shown_texts::verifyDesign(studyWindows()); }

    void textsAfterSteps_data()
    {
        QTest::addColumn<Scene>("scene");
        const QString chapter0 = Chapters[0];
        const QString chapter1 = Chapters[1];
        // The table of the choice trainer on chapter 0, section 0, shared by many rows. It is
        // constant; the rows that need a variation pass it by value or copy it first.
        const Texts choiceOn0 = choiceTrainerOn(false, chapter0, Sections0[0]);

        QTest::newRow("the browser on 程序设计基本概念")
            << Scene{[](Harness& run) { run.openBrowserOn(0, 0); }, {{Browser, browser(Sections0)}}, {}};
        QTest::newRow("the browser on C程序设计的初步知识")
            << Scene{[](Harness& run) { run.openBrowserOn(1, 0); }, {{Browser, browser(Sections1)}}, {}};

        // The choice trainers.
        QTest::newRow("训练 on 程序和程序设计")
            << Scene{train(0, 0), {{ChoiceA, choiceOn0}, {Hint, trainerHint(ChoiceTrainerHint)}}, {}};
        // Chapter 16 belongs to the other choice trainer, so the same button on the browser opens
        // ChoiceB here, with the same hint beside it. Row 0 of its list is "算法".
        QTest::newRow("训练 on 数据结构与算法") << Scene{
            train(16, 0),
            {{ChoiceB, choiceTrainerOn(true, Chapters[16], Sections16[0])}, {Hint, trainerHint(ChoiceTrainerHint)}},
            {}};
        // The hint closes alone and leaves the trainer untouched. This scene is written without
        // withHint because the hint must be absent from the windows on screen.
        QTest::newRow("关闭提示") << Scene{
            then(train(0, 0), [](Harness& run) { run.click(Hint, QStringLiteral("Command1")); }),
            {{ChoiceA, choiceOn0}},
            {}};
        // The first step forward replaces the start prompt by a stem and the placeholders by
        // options. No verdict is expected yet, since the table still says that Text1 is without
        // text.
        QTest::newRow("下一题 in the choice trainer")
            << withHint(ChoiceTrainerHint,
                        Scene{then(train(0, 0), [](Harness& run) { run.click(ChoiceA, QStringLiteral("cmd_1")); }),
                              {{ChoiceA, onAChoiceQuestion(choiceOn0)}},
                              {}});
        // The key of the first question of 程序和程序设计 is A.
        QTest::newRow("the right option") << withHint(
            ChoiceTrainerHint,
            Scene{then(train(0, 0),
                       [](Harness& run) {
                           run.click(ChoiceA, QStringLiteral("cmd_1"));
                           run.click(ChoiceA, QStringLiteral("Optbutton_0"));
                       }),
                  {{ChoiceA, onAChoiceQuestion(choiceOn0).text(QStringLiteral("Text1"), QStringLiteral("正确"))}},
                  {}});
        // Option index 1 is B, so with A as the key the verdict is "错误". The text entry for Text1
        // replaces the "none" that the design table gave it; without this, the verdict would count
        // as a text too many.
        QTest::newRow("a wrong option") << withHint(
            ChoiceTrainerHint,
            Scene{then(train(0, 0),
                       [](Harness& run) {
                           run.click(ChoiceA, QStringLiteral("cmd_1"));
                           run.click(ChoiceA, QStringLiteral("Optbutton_1"));
                       }),
                  {{ChoiceA, onAChoiceQuestion(choiceOn0).text(QStringLiteral("Text1"), QStringLiteral("错误"))}},
                  {}});
        // The notices, which the tests of the trainers compare.
        QTest::newRow("上一题 before the first question")
            << withHint(ChoiceTrainerHint,
                        Scene{then(train(0, 0), [](Harness& run) { run.click(ChoiceA, QStringLiteral("cmd_0")); }),
                              {{ChoiceA, choiceOn0}},
                              {}});

        // The fill-in trainer and the way back.
        const auto toFill = then(
            train(0, 0), [](Harness& run) { run.choose(ChoiceA, QStringLiteral("Combo3"), QStringLiteral("填空题")); });
        // Chapter and section are the ones the choice trainer was opened on, although the road
        // never returns to the browser. The switch of type has to carry them over.
        const Texts fillOn0 = fillTrainerOn(chapter0, Sections0[0]);
        QTest::newRow("填空题") << withHint(ChoiceTrainerHint, Scene{toFill, {{Fill, fillOn0}}, {}});
        // fillOn0 is constant and varies() changes its object, so the row works on a copy. Without
        // the copy, the exemption of the stem could not be kept out of the rows that expect the
        // start prompt.
        QTest::newRow("下一题 in the fill-in trainer") << withHint(
            ChoiceTrainerHint, Scene{then(toFill, [](Harness& run) { run.click(Fill, QStringLiteral("Command1_1")); }),
                                     {{Fill, Texts(fillOn0).varies(QStringLiteral("Text2"))}},
                                     {}});
        // The answer has to be typed after the step, because a step clears the box. Asking for the
        // report afterwards must leave "abc" standing, which is why Text1 is expected with that
        // exact text.
        QTest::newRow("an answer typed") << withHint(
            ChoiceTrainerHint,
            Scene{
                then(toFill,
                     [](Harness& run) {
                         run.click(Fill, QStringLiteral("Command1_1"));
                         run.type(Fill, QStringLiteral("Text1"), QStringLiteral("abc"));
                         run.click(Fill, QStringLiteral("Command2"));
                     }),
                {{Fill,
                  Texts(fillOn0).varies(QStringLiteral("Text2")).text(QStringLiteral("Text1"), QStringLiteral("abc"))}},
                {}});
        // The way back ends in the same table as the first entry: start prompt, placeholders and
        // no verdict. Using choiceOn0 again makes any leftover of the detour show up as a
        // difference.
        QTest::newRow("选择题 from the fill-in trainer") << withHint(
            ChoiceTrainerHint,
            Scene{then(toFill,
                       [](Harness& run) { run.choose(Fill, QStringLiteral("Combo3"), QStringLiteral("选择题")); }),
                  {{ChoiceA, choiceOn0}},
                  {}});

        // The error-correction and programming trainers of a "程序实例".
        const Texts fixOn1 = fixTrainer()
                                 .items(QStringLiteral("List1"), {"第一套", "第二套"})
                                 .text(QStringLiteral("Label3"), chapter1)
                                 .text(QStringLiteral("Combo3"), QStringLiteral("改错题"))
                                 // The exercise, which the tests of the exercise bank compare.
                                 .varies(QStringLiteral("Text2"));
        // Unlike the error-correction trainer this one offers a single set for the section, and
        // its Label4 has to be filled in with "程序实例". The two type lists are alike, but the box
        // shows "编程题" here.
        const Texts programOn1 = programTrainer()
                                     .items(QStringLiteral("List1"), {"第一套"})
                                     .text(QStringLiteral("Label3"), chapter1)
                                     .text(QStringLiteral("Label4"), QStringLiteral("程序实例"))
                                     .text(QStringLiteral("Combo3"), QStringLiteral("编程题"))
                                     // The task, which the tests of the task bank compare.
                                     .varies(QStringLiteral("Text1"));
        // Chapter 1, row 7 is "程序实例". The programming trainer has no road of its own from the
        // browser here; it is reached by a choice in the error-correction trainer's type box.
        const auto toFix = train(1, 7);
        const auto toProgram =
            then(toFix, [](Harness& run) { run.choose(Fix, QStringLiteral("Combo3"), QStringLiteral("编程题")); });
        QTest::newRow("训练 on 程序实例") << Scene{toFix, {{Fix, fixOn1}, {Hint, trainerHint(FixTrainerHint)}}, {}};
        // Both notes must survive the click on "评析". They are compared literally, whereas the
        // exercise in Text2 remains exempt through the copied table.
        QTest::newRow("notes typed") << withHint(
            FixTrainerHint, Scene{then(toFix,
                                       [](Harness& run) {
                                           run.type(Fix, QStringLiteral("Text1"), QStringLiteral("int a"));
                                           run.type(Fix, QStringLiteral("Text3"), QStringLiteral("int b"));
                                           run.click(Fix, QStringLiteral("Command1"));
                                       }),
                                  {{Fix, Texts(fixOn1)
                                             .text(QStringLiteral("Text1"), QStringLiteral("int a"))
                                             .text(QStringLiteral("Text3"), QStringLiteral("int b"))}},
                                  {}});
        QTest::newRow("编程题") << withHint(FixTrainerHint, Scene{toProgram, {{Program, programOn1}}, {}});
        // Asking for the answer leaves the programming trainer's own texts unchanged, so the
        // expected table is the one of the row before.
        QTest::newRow("提示") << withHint(
            FixTrainerHint, Scene{then(toProgram, [](Harness& run) { run.click(Program, QStringLiteral("Command1")); }),
                                  {{Program, programOn1}},
                                  {}});
        // Going back restores the state of a freshly opened error-correction trainer: both sets in
        // the list, the type box on "改错题" and no notes. The hint keeps the wording it was opened
        // with.
        QTest::newRow("改错题 from the programming trainer") << withHint(
            FixTrainerHint,
            Scene{then(toProgram,
                       [](Harness& run) { run.choose(Program, QStringLiteral("Combo3"), QStringLiteral("改错题")); }),
                  {{Fix, fixOn1}},
                  {}});
    }

    void textsAfterSteps() { shown_texts::verifyScene(studyWindows()); }
};

EXAM_TEST(StudyTextsTest)
#include "tst_study_texts.moc"
