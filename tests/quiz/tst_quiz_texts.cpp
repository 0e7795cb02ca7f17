// Every text that the quiz windows and the review window show, written out, in their design state and along the
// road of a quiz: a chapter picked, questions stepped and answered, the quiz marked and reviewed. A text that
// changes, and a text that no table names, fail.
#include "QuizCells.h"
#include "ShownTexts.h"
#include "TestSupport.h"

#include "forms/Controls.h"
#include "quiz/QuizForms.h"

using shown_texts::Scene;
using shown_texts::Texts;

namespace {

const QString QuizA = QStringLiteral("Form4");
const QString QuizB = QStringLiteral("Form29");
const QString Review = QStringLiteral("Form3");

// The chapters in the order both quiz windows list them: the four of "公共基础知识" first.
const QStringList QuizChapterList{"数据结构与算法",
                                  "程序设计基础",
                                  "软件工程基础",
                                  "数据库设计基础",
                                  "程序设计基本概念",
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
                                  "文件"};

QStringList options()
{
    QStringList names;
    for (int k = 0; k < 4; ++k)
        names << forms::arrayName(QStringLiteral("Optbutton"), k);
    return names;
}

// A quiz window as it loads: the banner, the chapter list, the introduction, the placeholders, the answer sheet
// with its forty numbers.
Texts quizWindow()
{
    Texts window = Texts()
                       .text(shown_texts::Caption, QStringLiteral("测验"))
                       .text(QStringLiteral("Label85"), QStringLiteral("   测验评析：对你的学习训练效果进行全面测试，"
                                                                       "并给出细致反馈意见，以便加强自己的薄弱环节。"))
                       .text(QStringLiteral("Label2"), QStringLiteral("请选择测验章节："))
                       .none(QStringLiteral("Combo1"))
                       .text(QStringLiteral("Text2"), QStringLiteral("  注意：开始测验前，必须先选择测验项目，"
                                                                     "单击上面列表框右侧的下拉箭头即可选择测验项目。"))
                       .texts(options(), {"第一个答案", "第二个答案", "第三个答案", "第四个答案"})
                       .text(QStringLiteral("cmd_0"), QStringLiteral("上一题"))
                       .text(QStringLiteral("cmd_1"), QStringLiteral("下一题"))
                       .text(QStringLiteral("Label8"), QStringLiteral("题号"))
                       .text(QStringLiteral("Label10"), QStringLiteral("答案"))
                       .text(QStringLiteral("Command1"), QStringLiteral("评析"))
                       .text(QStringLiteral("Command2"), QStringLiteral("返回"))
                       .items(QStringLiteral("Combo1"), QuizChapterList)
                       .readOnlyMenu();
    for (int q = 1; q <= quiz_cells::Count; ++q)
        window.text(quiz_cells::sheetNumberLabel(q), QString::number(q)).none(quiz_cells::sheetAnswerCell(q));
    return window;
}

// ... with a chapter picked: the start prompt and the lettered placeholders.
Texts quizOn(const QString& chapter)
{
    return quizWindow()
        .text(QStringLiteral("Combo1"), chapter)
        .text(QStringLiteral("Text2"), QStringLiteral("提示：请单击“下一题”按钮开始测验"))
        .texts(options(), {"（A）第一个答案", "（B）第二个答案", "（C）第三个答案", "（D）第四个答案"});
}

// ... on a question: its stem and options, which the tests of the quiz bank compare.
Texts onAQuestion(Texts window)
{
    window.varies(QStringLiteral("Text2"));
    for (const QString& option : options())
        window.varies(option);
    return window;
}

// The review window as it loads. Its review box opens on the syllabus, the program's own content, which the
// tests of the quiz's content compare.
Texts reviewWindow()
{
    Texts window =
        Texts()
            .text(shown_texts::Caption, QStringLiteral(" 评析"))
            .text(QStringLiteral("Label1"), QStringLiteral("本次测验评析项目："))
            .none(QStringLiteral("Label2"))
            .texts({"Label8", "Label10", "Label104"}, {"题号", "你选择的答案", "本题正确答案"})
            .text(QStringLiteral("Label105"), QStringLiteral("说明：题号底纹为红色----表示做对的题；"
                                                             "黄色----表示做错的题；粉色----表示未做的题或无题"))
            .text(QStringLiteral("Label150"), QStringLiteral("测验结果"))
            .texts({"Label151", "Label181"}, {"章节", "章节"})
            .texts({"Label152", "Label182"}, {"正确率（%）", "正确率（%）"})
            .text(QStringLiteral("Label139"), QStringLiteral("结论"))
            .none(QStringLiteral("Text1"))
            .text(QStringLiteral("Label140"), QStringLiteral("评析"))
            .varies(QStringLiteral("Text2"))
            .text(QStringLiteral("Command5"), QStringLiteral("返回"))
            .readOnlyMenu();
    for (int n = 1; n <= quiz_cells::Count; ++n) {
        window.text(quiz_cells::reviewNumberCell(n), QString::number(n))
            .none(quiz_cells::reviewAnswerCell(n))
            .none(quiz_cells::reviewKeyCell(n));
    }
    for (int k = 1; k <= 4; ++k)
        window.none(quiz_cells::sectionNameCell(k)).none(quiz_cells::sectionRateCell(k));
    return window;
}

QMap<QString, Texts> quizWindows()
{
    return {{QuizA, quizWindow()}, {QuizB, quizWindow()}, {Review, reviewWindow()}};
}

// A chapter picked in the first quiz window, as a click in its drop-down list picks it.
void pick(Harness& run, const QString& chapter)
{
    run.show(QuizA);
    run.choose(QuizA, QStringLiteral("Combo1"), chapter);
}

// A quiz of a chapter of the window named, answered with a letter a question, marked by "评析".
std::function<void(Harness&)> mark(const QString& window, const QString& chapter, const QString& answers)
{
    return [window, chapter, answers](Harness& run) {
        pick(run, chapter);
        for (const QChar letter : answers) {
            run.click(window, QStringLiteral("cmd_1"));
            run.click(window,
                      forms::arrayName(QStringLiteral("Optbutton"), int(QStringLiteral("ABCD").indexOf(letter))));
        }
        run.click(window, QStringLiteral("Command1"));
    };
}

// The review of a marked quiz: the chapter, the answers given, the keys, the sections with their rates, the
// conclusion and the instruction.
Texts reviewOf(const QString& chapter, const QString& answers, const QString& keys, const QStringList& sections,
               const QStringList& rates, const QString& conclusion)
{
    Texts window = reviewWindow()
                       .text(QStringLiteral("Label2"), chapter)
                       .text(QStringLiteral("Text1"), conclusion)
                       .text(QStringLiteral("Text2"),
                             QString(22, QChar(0x3000)) + QStringLiteral("说明：单击题号可查看该题的试题评析！"));
    for (int n = 1; n <= answers.size(); ++n) {
        window.text(quiz_cells::reviewAnswerCell(n), answers.mid(n - 1, 1))
            .text(quiz_cells::reviewKeyCell(n), keys.mid(n - 1, 1));
    }
    for (int k = 1; k <= sections.size(); ++k)
        window.text(quiz_cells::sectionNameCell(k), sections[k - 1]).text(quiz_cells::sectionRateCell(k), rates[k - 1]);
    return window;
}

}  // namespace

class QuizTextsTest : public QObject {
    Q_OBJECT
private slots:
    void everyWindowOfTheQuizHasItsTexts()
    {
        FormRegistrations forms;
        registerQuizForms(forms);
        QCOMPARE(quizWindows().keys(), shown_texts::namesOf(forms));
    }

    void designTexts_data() { shown_texts::addWindowRows(quizWindows()); }

    void designTexts() { shown_texts::verifyDesign(quizWindows()); }

    void textsAfterSteps_data()
    {
        QTest::addColumn<Scene>("scene");
        const QString pointers = QStringLiteral("指针");
        const QString arrays = QStringLiteral("数组");

        QTest::newRow("a chapter of the first window picked")
            << Scene{[pointers](Harness& run) { pick(run, pointers); }, {{QuizA, quizOn(pointers)}}, {}};
        QTest::newRow("a chapter of the second window picked")
            << Scene{[arrays](Harness& run) { pick(run, arrays); }, {{QuizB, quizOn(arrays)}}, {}};
        QTest::newRow("下一题") << Scene{[pointers](Harness& run) {
                                             pick(run, pointers);
                                             run.click(QuizA, QStringLiteral("cmd_1"));
                                         },
                                         {{QuizA, onAQuestion(quizOn(pointers))}},
                                         {}};
        QTest::newRow("an answer given") << Scene{
            [pointers](Harness& run) {
                pick(run, pointers);
                run.click(QuizA, QStringLiteral("cmd_1"));
                run.click(QuizA, QStringLiteral("Optbutton_2"));
            },
            {{QuizA, onAQuestion(quizOn(pointers)).text(quiz_cells::sheetAnswerCell(1), QStringLiteral("C"))}},
            {}};
        // The prompts and notices, which the tests of the quiz windows compare.
        QTest::newRow("上一题 before the first question") << Scene{[pointers](Harness& run) {
                                                                       pick(run, pointers);
                                                                       run.click(QuizA, QStringLiteral("cmd_0"));
                                                                   },
                                                                   {{QuizA, quizOn(pointers)}},
                                                                   {}};

        // The review: every section weak, and every answer right.
        QTest::newRow("a quiz marked") << Scene{
            mark(QuizA, QStringLiteral("程序设计基本概念"), QStringLiteral("AAAAAA")),
            {{Review,
              reviewOf(QStringLiteral("程序设计基本概念"), QStringLiteral("AAAAAA"), QStringLiteral("ABBDDC"),
                       {"程序和程序设计", "算法", "结构化程序设计和模块化结构"}, {"33", "0", "0"},
                       QStringLiteral("   你应该加强[程序和程序设计][算法][结构化程序设计和模块化结构]的学习和训练"))}},
            {}};
        QTest::newRow("a quiz marked right")
            << Scene{mark(QuizA, QStringLiteral("函数"), QStringLiteral("CBCAA")),
                     {{Review, reviewOf(QStringLiteral("函数"), QStringLiteral("CBCAA"), QStringLiteral("CBCAA"),
                                        {"函数的定义和调用", "函数之间数据的传递"}, {"100", "100"},
                                        QStringLiteral("   你本章的学习已达到优秀水平，向你表示祝贺！"))}},
                     {}};
        QTest::newRow("a question reviewed")
            << Scene{[](Harness& run) {
                         mark(QuizA, QStringLiteral("函数"), QStringLiteral("CBCAA"))(run);
                         run.click(Review, quiz_cells::reviewNumberCell(2));
                     },
                     // The review text of the question, which the tests of the review texts compare.
                     {{Review, reviewOf(QStringLiteral("函数"), QStringLiteral("CBCAA"), QStringLiteral("CBCAA"),
                                        {"函数的定义和调用", "函数之间数据的传递"}, {"100", "100"},
                                        QStringLiteral("   你本章的学习已达到优秀水平，向你表示祝贺！"))
                                   .varies(QStringLiteral("Text2"))}},
                     {}};
        QTest::newRow("返回 from the review")
            << Scene{[](Harness& run) {
                         mark(QuizA, QStringLiteral("函数"), QStringLiteral("CBCAA"))(run);
                         run.click(Review, QStringLiteral("Command5"));
                     },
                     {{QuizA, quizWindow()}},
                     {}};
    }

    void textsAfterSteps() { shown_texts::verifyScene(quizWindows()); }
};

EXAM_TEST(QuizTextsTest)
#include "tst_quiz_texts.moc"
