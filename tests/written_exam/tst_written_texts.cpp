// Every text that the written exam's windows show, written out: the five exam windows with their answer cards,
// the exam result and the training result, in their design state, in training and in a timed exam, stepping
// through the paper, after a hand-in and in the review; the prompts and hints they write into the small windows.
// A text that changes, and a text that no table names, fail.
#include "PaperFixture.h"
#include "PaperLook.h"
#include "ShownTexts.h"
#include "TestSupport.h"

#include "forms/Controls.h"
#include "written_exam/WrittenExamForms.h"

using shown_texts::Scene;
using shown_texts::Texts;

namespace {

// The two result windows have full tables in writtenExamWindows(). Form9 and Form19 have none
// there and appear only in the scenes of textsAfterSteps_data(), each with the one text that the
// step writes into it.
const QString ExamResult = QStringLiteral("Form13");
const QString TrainingResult = QStringLiteral("Form49");
const QString Analysis = QStringLiteral("Form9");
const QString Prompt = QStringLiteral("Form19");

// Expected in Text1 of Form9 after either result window's way into the review. The quotation marks
// belong to the text: this hint puts “ ” around the question number, while the next one also uses
// ‘ ’, so they must not be unified.
const QString ReviewHint = QStringLiteral("单击“上一题”、“下一题”按钮，或单击答题卡上的题号可迅速查看试题分析！");
const QString RedoHint = QStringLiteral("用鼠标单击“题号”可迅速转到‘未做题’或‘做错题’处，以便做题！");
// The two literals join into one string, and the run of spaces at the end of the first is part of
// the expected text. Both result windows show the same legend.
const QString ResultLegend =
    QStringLiteral("说明：答题卡中题号底纹为白色的表示已做题，其中题号字体为红色---表示做对的题；              "
                   "题号字体为蓝色---表示做错的题；");

// Builds a control name from its number, 8 giving "Label8". The card's labels are numbered in
// several separate runs, so the loops below compute the number and leave the name to this
// function.
QString label(int number)
{
    return QStringLiteral("Label%1").arg(number);
}

// The answer card: the choice cells "(1)" to "(50)" with their bubbles "[A]" to "[D]", the fill-in cells "(1)"
// to "(18)" or "(17)", the blank tags "[1]" to "[20]", the name and number fields and the hand-in button.
Texts withCard(Texts window, int fillInCount)
{
    // The labels of the choice cells run in two blocks: questions 1 to 30 are Label8 to Label37,
    // questions 31 to 50 are Label42 to Label61. The gap from 38 to 41 is taken by the bubble rows
    // of the first four questions.
    for (int q = 1; q <= 50; ++q) {
        window.text(label(q <= 30 ? q + 7 : q + 11), QStringLiteral("(%1)").arg(q));
        // Each question's four bubbles share one base name and differ by an index from 1 to 4.
        // Questions 1 to 4 use Label38 to Label41, and question 5 jumps to Label77, from where the
        // rows run on to Label122 for question 50.
        const QString row = label(q <= 4 ? q + 37 : q + 72);
        window.texts(
            {forms::arrayName(row, 1), forms::arrayName(row, 2), forms::arrayName(row, 3), forms::arrayName(row, 4)},
            {QStringLiteral("[A]"), QStringLiteral("[B]"), QStringLiteral("[C]"), QStringLiteral("[D]")});
    }
    // Three runs of labels: cells 1 to 10 are Label67 to Label76, cells 11 to 15 step back to
    // Label62 to Label66, and cells 16 to 18 are Label148 to Label150. With 17 questions the loop
    // ends at Label149, so no text is expected for a Label150.
    for (int k = 1; k <= fillInCount; ++k)
        window.text(label(k <= 10 ? k + 66 : k <= 15 ? k + 51 : k + 132), QStringLiteral("(%1)").arg(k));
    // Blank 1 stands apart on Label4, blanks 2 to 6 are Label123 to Label127, and blanks 7 to 20
    // are Label134 to Label147. The numbers skipped between the last two runs, 128 to 133, belong
    // to the hint and the clock that examWindow() names.
    for (int j = 1; j <= 20; ++j)
        window.text(j == 1 ? label(4) : label(j <= 6 ? j + 121 : j + 127), QStringLiteral("[%1]").arg(j));
    // With these two, the card and the head from examWindow() name Label1 to Label150 exactly once
    // for 18 fill-in questions. A change to one of the offsets above would leave one label without
    // a text and give another a second one.
    return window.text(QStringLiteral("Label5"), QStringLiteral("姓名："))
        .text(QStringLiteral("Label6"), QStringLiteral("准考证号："))
        .text(QStringLiteral("Command2"), QStringLiteral("交卷"))
        .text(QStringLiteral("Frame3"), QStringLiteral("选择题"))
        .text(QStringLiteral("Frame4"), QStringLiteral("填空题"));
}

// A written exam window as it opens: the paper's head, the clock at 119:60, the start prompt, the card.
Texts examWindow(int fillInCount)
{
    // The head is built first and passed by value into withCard(), which adds the card to it. The
    // result is the base for the training and timed tables, which replace single entries by naming
    // the same control again.
    return withCard(Texts()
                        .text(shown_texts::Caption, QStringLiteral("笔试模拟"))
                        .text(QStringLiteral("Label7"), QStringLiteral("笔试题目套数："))
                        .varies(QStringLiteral("Label133"))  // the set name of the session
                        .text(QStringLiteral("Label1"), QStringLiteral("全国计算机等级考试二级C语言笔试模拟试题"))
                        .text(QStringLiteral("Label2"), QStringLiteral("（考试时间120分钟、满分100分）"))
                        .text(QStringLiteral("Label132"), QStringLiteral("考试剩余时间"))
                        .text(QStringLiteral("Label129"), QStringLiteral("119"))
                        .text(QStringLiteral("Label130"), QStringLiteral(":"))
                        .text(QStringLiteral("Label131"), QStringLiteral("60"))
                        .text(QStringLiteral("Label3"), paper_texts::ChoiceHeaderDesign)
                        .text(QStringLiteral("Text18"), paper_texts::StartPrompt)
                        .text(QStringLiteral("Label128"),
                              QStringLiteral("提示：单击答题卡上的题号可迅速转至该题，并在上面显示该题的内容"))
                        .text(QStringLiteral("Command1_0"), QStringLiteral("上一题"))
                        .text(QStringLiteral("Command1_1"), QStringLiteral("下一题"))
                        .text(QStringLiteral("Command3"), QStringLiteral("返回"))
                        .readOnlyMenu(),
                    fillInCount);
}

// Label2, Label4, Label6 and Label8 hold the figures. In the design state each still shows its own
// name, so that name is the expected text here; a scene that hands a paper in replaces these
// entries with varies().
Texts examResult()
{
    return Texts()
        .text(shown_texts::Caption, QStringLiteral("笔试考试结果"))
        .text(QStringLiteral("Frame1"), QStringLiteral("考试结果统计"))
        .texts({"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8"},
               {"做对题数：", "Label2", "做错题数：", "Label4", "未做题数：", "Label6", "考试得分：", "Label8"})
        .text(QStringLiteral("Label129"), ResultLegend)
        .text(QStringLiteral("Command2"), QStringLiteral("查看试题分析"))
        .text(QStringLiteral("Command1"), QStringLiteral("退出笔试考试"));
}

// The captions and their figures are listed in pairs, and the numbers do not follow the order of
// the pairs: Label6 goes with Label10 and Label5 with Label11. The button roles also differ from
// the exam result: here Command2 opens the review and Command1 starts the redo.
Texts trainingResult()
{
    return Texts()
        .text(shown_texts::Caption, QStringLiteral("笔试训练结果"))
        .text(QStringLiteral("Frame1"), QStringLiteral("训练结果统计"))
        .texts({"Label2", "Label7", "Label3", "Label8", "Label4", "Label9", "Label6", "Label10", "Label5", "Label11"},
               {"做对题数：", "Label7", "做错题数：", "Label8", "未做题数：", "Label9", "总题数：", "Label10",
                "正确率：", "Label11"})
        .text(QStringLiteral("Label129"), ResultLegend)
        .text(QStringLiteral("Command1"), QStringLiteral("重做错题"))
        .text(QStringLiteral("Command2"), QStringLiteral("试题分析"));
}

// The windows of the paper sets: two sets each, the first two with 18 fill-in questions, the others with 17.
const QStringList ExamWindows{"Form20", "Form21", "Form22", "Form23", "Form24"};

// The count decides how many fill-in cells withCard() expects and, in the scenes, how many clicks
// lead past the last question.
int fillInCountOf(const QString& window)
{
    return window == QLatin1String("Form20") || window == QLatin1String("Form21") ? 18 : 17;
}

// The map keeps its keys sorted, from Form13 over Form20 to Form24 up to Form49. The first test
// compares this key list directly with the registered names, so both the set of names and their
// order matter.
QMap<QString, Texts> writtenExamWindows()
{
    QMap<QString, Texts> windows{{ExamResult, examResult()}, {TrainingResult, trainingResult()}};
    for (const QString& window : ExamWindows)
        windows.insert(window, examWindow(fillInCountOf(window)));
    return windows;
}

// The window in training on a set, as the paper-set window's "确定" opens it: no clock, "评析" to hand in.
Texts inTraining(Texts window, int set)
{
    // Replaces entries of the opening table. The colon of the clock must now show no text, since
    // the minutes and seconds labels carry the words "不限" and "时间" instead of numbers.
    return window.text(QStringLiteral("Label133"), paper_fixture::setName(set))
        .text(QStringLiteral("Label132"), QStringLiteral("笔试训练模式"))
        .text(QStringLiteral("Label129"), QStringLiteral("不限"))
        .none(QStringLiteral("Label130"))
        .text(QStringLiteral("Label131"), QStringLiteral("时间"))
        .text(QStringLiteral("Command2"), QStringLiteral("评析"));
}

// ... and in a timed exam, as the exam notes open it: the set is not named.
Texts inTimedExam(Texts window)
{
    // Everything else stays as examWindow() has it, including the clock at 119 and 60 and the
    // button "交卷". A scene that uses this table without clockRunning() therefore expects a clock
    // that has not moved yet.
    return window.text(QStringLiteral("Label7"), QStringLiteral("笔试考试"))
        .text(QStringLiteral("Label133"), QStringLiteral("模拟考场"));
}

// A question on screen: its section header, which the tests of the exam window compare for every cell, and the
// question itself.
Texts onAQuestion(Texts window, const QString& header = QString())
{
    // Without a header the section header is left open as well, which suits a scene that only has
    // to show that the other texts survive the step.
    if (header.isEmpty())
        window.varies(QStringLiteral("Label3"));
    else
        window.text(QStringLiteral("Label3"), header);
    return window.varies(QStringLiteral("Text18"));
}

// The clock as it runs.
Texts clockRunning(Texts window)
{
    // Only the two numbers are left open; the colon between them and the caption of the clock are
    // still compared.
    return window.varies(QStringLiteral("Label129")).varies(QStringLiteral("Label131"));
}

// Clicks a button of a window n times.
void clickTimes(Harness& run, const QString& window, const QString& button, int times)
{
    for (int i = 0; i < times; ++i)
        run.click(window, button);
}

}  // namespace

// The class is declared in a .cpp file with Q_OBJECT, so the generated .moc file has to be
// included at the end, after the class. Each test with a _data function runs once for every row
// that function adds.
class WrittenTextsTest : public QObject {
    Q_OBJECT
private slots:
    // Registers the forms afresh and compares their names with the keys of the tables, so a window
    // registered without a table fails here, as does a table whose window is no longer registered.
    void everyWindowOfTheWrittenExamHasItsTexts()
    {
        FormRegistrations forms;
        registerWrittenExamForms(forms);
        QCOMPARE(writtenExamWindows().keys(), shown_texts::namesOf(forms));
    }

    void designTexts_data() { shown_texts::addWindowRows(writtenExamWindows()); }

    void designTexts() { shown_texts::verifyDesign(writtenExamWindows()); }

    void textsAfterSteps_data()
    {
        QTest::addColumn<Scene>("scene");
        for (const QString& window : ExamWindows) {
            // Only the first set of each window is opened. The same number goes into the expected
            // table and into the steps, so the set name in Label133 matches the paper that was
            // opened.
            const int set = paper_fixture::setsOfWindow(window).value(0);
            // addRow() formats in the manner of printf and needs plain char data, so the UTF-8
            // bytes are held here for all rows of this window.
            const QByteArray name = window.toUtf8();
            const Texts training = inTraining(examWindow(fillInCountOf(window)), set);
            const Texts timed = inTimedExam(examWindow(fillInCountOf(window)));
            // The steps run only in textsAfterSteps(), after this function has returned. Every
            // lambda stored in a scene therefore has to capture by value; a captured reference to
            // a local would dangle.
            const auto trainOn = [set](Harness& run) { run.openWrittenPaper(paper_fixture::setName(set), true); };
            const auto sitOn = [set](Harness& run) { run.openWrittenPaper(paper_fixture::setName(set), false); };

            QTest::addRow("%s in training", name.constData()) << Scene{trainOn, {{window, training}}, {}};
            QTest::addRow("%s in a timed exam", name.constData()) << Scene{sitOn, {{window, timed}}, {}};
            // The window opens on the start prompt, not on a question, so the first click on "下一题"
            // leads to question 1 and brings its section header.
            QTest::addRow("%s, 下一题", name.constData())
                << Scene{[trainOn, window](Harness& run) {
                             trainOn(run);
                             run.click(window, QStringLiteral("Command1_1"));
                         },
                         {{window, onAQuestion(training, paper_texts::ChoiceHeader10)}},
                         {}};
            // The step back is refused with a prompt, but the section header has changed from the
            // design text while Text18 keeps the start prompt. The table is copied before the
            // change because later rows use training as well.
            QTest::addRow("%s, 上一题 before the first question", name.constData())
                << Scene{[trainOn, window](Harness& run) {
                             trainOn(run);
                             run.click(window, QStringLiteral("Command1_0"));
                         },
                         {{window, Texts(training).text(QStringLiteral("Label3"), paper_texts::ChoiceHeader10)},
                          {Prompt, Texts::only().text(QStringLiteral("Label1"), paper_texts::PaperStartPrompt)}},
                         {}};
            // Click 1 shows choice question 1 and click 50 shows question 50, so click 51 is the
            // first on a fill-in question.
            QTest::addRow("%s, 下一题 to the fill-in questions", name.constData())
                << Scene{[trainOn, window](Harness& run) {
                             trainOn(run);
                             clickTimes(run, window, QStringLiteral("Command1_1"), 51);
                         },
                         {{window, onAQuestion(training, paper_texts::FillInHeader)}},
                         {}};
            // One click more than there are questions: with 18 fill-in questions click 68 reaches
            // the last one and click 69 goes past it; with 17 these are clicks 67 and 68. The
            // fill-in header stays and the prompt appears.
            QTest::addRow("%s, 下一题 past the last question", name.constData())
                << Scene{[trainOn, window](Harness& run) {
                             trainOn(run);
                             clickTimes(run, window, QStringLiteral("Command1_1"), 51 + fillInCountOf(window));
                         },
                         {{window, onAQuestion(training, paper_texts::FillInHeader)},
                          {Prompt, Texts::only().text(QStringLiteral("Label1"), paper_texts::PaperEndPrompt)}},
                         {}};
            QTest::addRow("%s, a choice cell and a fill-in cell", name.constData())
                << Scene{[trainOn, window](Harness& run) {
                             trainOn(run);
                             // Label8 is the cell of choice question 1 and Label67 that of fill-in
                             // question 1, so the jump crosses from one section into the other.
                             // The texts are compared once, after both clicks.
                             run.click(window, label(8));
                             run.click(window, label(67));
                         },
                         {{window, onAQuestion(training)}},
                         {}};

            // Handed in straight from the start prompt, without opening a question, so the exam
            // window is still expected with its opening texts beside the result.
            QTest::addRow("%s, handed in from training", name.constData())
                << Scene{[trainOn, window](Harness& run) {
                             trainOn(run);
                             run.click(window, QStringLiteral("Command2"));
                         },
                         {{window, training},
                          // The figures, which the tests of the hand-in compare.
                          {TrainingResult, trainingResult()
                                               .varies(QStringLiteral("Label7"))
                                               .varies(QStringLiteral("Label8"))
                                               .varies(QStringLiteral("Label9"))
                                               .varies(QStringLiteral("Label10"))
                                               .varies(QStringLiteral("Label11"))}},
                         {}};
            QTest::addRow("%s, handed in from a timed exam", name.constData())
                << Scene{[sitOn, window](Harness& run) {
                             sitOn(run);
                             run.click(window, QStringLiteral("Command2"));
                         },
                         {{window, timed},
                          {ExamResult, examResult()
                                           .varies(QStringLiteral("Label2"))
                                           .varies(QStringLiteral("Label4"))
                                           .varies(QStringLiteral("Label6"))
                                           .varies(QStringLiteral("Label8"))}},
                         {}};
        }

        // The result windows' ways into the review and to the redo.
        const QString window = QStringLiteral("Form20");
        const Texts training = inTraining(examWindow(18), 1);
        // Returns the steps rather than running them: handIn(true) gives a function that opens set
        // 1 in training and hands it in, handIn(false) one for the timed exam. The rows below call
        // it with run and then click on in the result window.
        const auto handIn = [window](bool train) {
            return [window, train](Harness& run) {
                run.openWrittenPaper(paper_fixture::setName(1), train);
                run.click(window, QStringLiteral("Command2"));
            };
        };
        QTest::newRow("查看试题分析") << Scene{[handIn](Harness& run) {
                                                   handIn(false)(run);
                                                   run.click(ExamResult, QStringLiteral("Command2"));
                                               },
                                               {{window, inTimedExam(examWindow(18))},
                                                {Analysis, Texts::only().text(QStringLiteral("Text1"), ReviewHint)}},
                                               {}};
        // The redo is reached from the training result only. The paper is expected with its
        // opening training texts again, together with the hint in the small window.
        QTest::newRow("重做错题") << Scene{
            [handIn](Harness& run) {
                handIn(true)(run);
                run.click(TrainingResult, QStringLiteral("Command1"));
            },
            {{window, training}, {Prompt, Texts::only().text(QStringLiteral("Label1"), RedoHint)}},
            {}};
        QTest::newRow("试题分析") << Scene{
            [handIn](Harness& run) {
                handIn(true)(run);
                run.click(TrainingResult, QStringLiteral("Command2"));
            },
            {{window, training}, {Analysis, Texts::only().text(QStringLiteral("Text1"), ReviewHint)}},
            {}};

        // The countdown: the alarm at 4 minutes, the notice at 0.
        const auto minutes = [window](int ticks) {
            // The clock starts at 119, so 115 ticks of Timer1 leave 4 minutes and 119 leave 0. The
            // scenes leave the clock's numbers open and check which small window appears and what
            // it says.
            return [window, ticks](Harness& run) {
                run.openWrittenPaper(paper_fixture::setName(1), false);
                run.fireTimer(window, QStringLiteral("Timer2"), 3);
                run.fireTimer(window, QStringLiteral("Timer1"), ticks);
            };
        };
        QTest::newRow("the alarm") << Scene{
            minutes(115),
            {{window, clockRunning(inTimedExam(examWindow(18)))},
             {QStringLiteral("Form17"),
              Texts::only().text(QStringLiteral("Label1"), QStringLiteral("  考试时间还有最后5分钟！"))}},
            {}};
        QTest::newRow("the time is up") << Scene{
            minutes(119),
            {{window, clockRunning(inTimedExam(examWindow(18)))},
             {QStringLiteral("Form18"),
              Texts::only().text(QStringLiteral("Label1"), QStringLiteral("考试时间已到，请交卷！"))}},
            {}};
    }

    // Runs once per row: nine scenes for each of the five exam windows and five single ones, 50 in
    // all. The tables are built anew for each run, so no scene sees the changes of another.
    void textsAfterSteps() { shown_texts::verifyScene(writtenExamWindows()); }
};

EXAM_TEST(WrittenTextsTest)
#include "tst_written_texts.moc"
