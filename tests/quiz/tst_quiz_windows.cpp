// The quiz windows Form4 and Form29, their answer sheet and marking, and the review window Form3, driven
// as the learner does on a content root with small quiz banks of chapters 0, 10 and 16.
#include "FixtureReviewTexts.h"
#include "QuizCells.h"
#include "QuizFixture.h"
#include "TestSupport.h"

#include "content/ChapterTable.h"
#include "content/QuizBank.h"
#include "content/QuizKeyTable.h"
#include "forms/Controls.h"
#include "quiz/QuizGrids.h"
#include "rules/QuizReviewText.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QMenu>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

using forms::backColor;
using forms::rgb;

namespace {

const QString Form4 = QStringLiteral("Form4");
const QString Form29 = QStringLiteral("Form29");
const QString Form3 = QStringLiteral("Form3");
// StartPrompt stands in the text box once a chapter is picked and the question number is 0;
// IntroText stands there while no chapter has been picked. The tests tell the two states apart by
// these texts.
const QString StartPrompt = QStringLiteral("提示：请单击“下一题”按钮开始测验");
const QString IntroText =
    QStringLiteral("  注意：开始测验前，必须先选择测验项目，单击上面列表框右侧的下拉箭头即可选择测验项目。");
// The option captions after a chapter is picked but before its first question. A window with no
// pick yet shows the same captions without the letters, so comparing with one list or the other
// also shows whether a pick took effect.
const QStringList LetteredPlaceholders{QStringLiteral("（A）第一个答案"), QStringLiteral("（B）第二个答案"),
                                       QStringLiteral("（C）第三个答案"), QStringLiteral("（D）第四个答案")};
const QStringList Placeholders{QStringLiteral("第一个答案"), QStringLiteral("第二个答案"), QStringLiteral("第三个答案"),
                               QStringLiteral("第四个答案")};
// Background colours of the review's number cells. Red marks a right answer, yellow a wrong one
// and pink an unanswered one; magenta is the colour a number has before a quiz has been marked or
// left.
const QColor Magenta = rgb(255, 0, 255);
const QColor Pink = rgb(255, 128, 255);
const QColor Red = rgb(255, 0, 0);
const QColor Yellow = rgb(255, 255, 0);

// The number of characters on each laid-out line of the first paragraph of a text box.
QList<int> lineLengths(QTextEdit* box)
{
    // The size is thrown away: asking for it makes Qt finish the layout, which it otherwise does
    // lazily. Without this call the first block could still report no lines, or too few.
    box->document()->documentLayout()->documentSize();
    const QTextLayout* layout = box->document()->begin().layout();
    QList<int> lengths;
    for (int i = 0; i < layout->lineCount(); ++i)
        lengths << layout->lineAt(i).textLength();
    return lengths;
}

// A run on the fixture content.
class QuizRun : public Harness {
public:
    // The harness works on the root that the fixture provides, so the tests declare the fixture
    // before the run; C++ then destroys the run first.
    explicit QuizRun(const QuizFixture& fixture) : Harness(fixture.root()) {}
    explicit QuizRun(const QString& contentRoot) : Harness(contentRoot) {}

    // Picks a chapter from the list of a quiz window, as a click in the drop-down list does.
    void pick(const QString& form, const QString& caption) { Harness::choose(form, QStringLiteral("Combo1"), caption); }
    // The step raises the question number held in the registry and shows that question. The number
    // and the text can part: with no usable chapter the number moves and the text stays.
    void next(const QString& form) { click(form, QStringLiteral("cmd_1")); }
    void previous(const QString& form) { click(form, QStringLiteral("cmd_0")); }
    // Options count from 0, so 0 to 3 stand for A to D. The letter goes to the sheet cell of the
    // current question number, so a step has to come first.
    void choose(const QString& form, int option) { click(form, forms::arrayName(QStringLiteral("Optbutton"), option)); }
    // Steps through the questions from the chosen chapter's start, giving answer q (a letter, or a blank
    // for none) to question q.
    void answer(const QString& form, const QString& answers)
    {
        // The step comes before the choice because a choice is recorded under the current number.
        // From number 0, "CA B" gives C to question 1, A to question 2, nothing to question 3 and
        // B to question 4. A second call goes on from where the first stopped. Letters other than
        // A to D would give option -1, so they must not be passed.
        for (QChar letter : answers) {
            next(form);
            if (letter != QLatin1Char(' '))
                choose(form, int(QStringLiteral("ABCD").indexOf(letter)));
        }
    }
    // Reads the whole answer sheet as a list that counts from 0: the letter of question q is at
    // index q - 1, and an unanswered question gives an empty string.
    QStringList sheet(const QString& form)
    {
        QStringList cells;
        for (int q = 1; q <= quiz_cells::Count; ++q)
            cells << text(form, quiz_cells::sheetAnswerCell(q));
        return cells;
    }
    QStringList options(const QString& form)
    {
        QStringList captions;
        for (int i = 0; i < 4; ++i)
            captions << text(form, forms::arrayName(QStringLiteral("Optbutton"), i));
        return captions;
    }
    // Steps clear the option buttons while the sheet keeps its letters, so this answers a
    // different question from sheet().
    bool anyOptionSelected(const QString& form)
    {
        for (int i = 0; i < 4; ++i) {
            if (control<QRadioButton>(form, forms::arrayName(QStringLiteral("Optbutton"), i))->isChecked())
                return true;
        }
        return false;
    }
    QColor numberColour(int n) { return backColor(control(Form3, quiz_cells::reviewNumberCell(n))); }
    // The message windows, Form19 and Form46, carry their text in Label1; the form passed here is
    // the message window, not the quiz window that raised it.
    QString lastMessage(const QString& form) { return text(form, QStringLiteral("Label1")); }
    // One number in the registry serves both quiz windows. It outlives them, so a test that does
    // not pick a chapter has to set it before stepping. Its type is qint16, hence the casts in the
    // comparisons.
    qint16 current() const { return registry.currentQuestionNo(); }
    QTextEdit* reviewBox() { return control<QTextEdit>(Form3, QStringLiteral("Text2")); }
};

// A bank's text as a text box gives it back: LF between the lines.
QString withLf(QString text)
{
    // The parameter is a copy, so the replacement does not touch the bank's own text.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Pads the leading letters to a full sheet, so that a comparison also catches a letter in a wrong
// cell. withEmpty({"A", "B"}) is A, B and then empty strings up to Count; withEmpty({}) is an
// untouched sheet.
QStringList withEmpty(QStringList cells)
{
    while (cells.size() < quiz_cells::Count)
        cells << QString();
    return cells;
}

}  // namespace

// Drives the two quiz windows up to the point of marking. Qt Test runs the private slots, and one
// with a _data partner runs once per row. The slots build their own content and run, so no window,
// sheet or question number carries over from one row to the next.
class QuizWindowTest : public QObject {
    Q_OBJECT
private slots:
    void freshWindow_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("Form4") << Form4;
        QTest::newRow("Form29") << Form29;
    }

    void freshWindow()
    {
        QFETCH(QString, form);
        QuizFixture fixture;
        QuizRun run(fixture);
        run.show(form);
        auto box = run.control<QComboBox>(form, QStringLiteral("Combo1"));
        QStringList listed;
        for (int i = 0; i < box->count(); ++i)
            listed << box->itemText(i);
        QCOMPARE(listed.size(), 20);
        QCOMPARE(listed.first(), QStringLiteral("数据结构与算法"));
        QCOMPARE(listed[4], QStringLiteral("程序设计基本概念"));
        QCOMPARE(listed.last(), QStringLiteral("文件"));
        // The list is filled, yet the field is empty: no chapter counts as chosen until the
        // learner picks one. The tests of marking without a chapter rely on this state.
        QCOMPARE(run.text(form, QStringLiteral("Combo1")), QString());
        QCOMPARE(run.text(form, QStringLiteral("Text2")), IntroText);
        QCOMPARE(run.options(form), Placeholders);
        QVERIFY(!run.anyOptionSelected(form));
        QCOMPARE(run.sheet(form), withEmpty({}));
        // Question 34 is checked by itself because its number stands in Label72 while its answer
        // cell is Label71, so a plain count through the labels could easily swap the two.
        QCOMPARE(run.text(form, quiz_cells::sheetNumberLabel(34)), QStringLiteral("34"));
    }

    // A chapter of the twin moves the learner there; the window left behind keeps what it showed.
    void twinRouting_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("twin");
        // Qt Test turns the plain literals into QString for columns of that type, reading them as
        // UTF-8. Here own stays in the starting window and other belongs to the twin.
        QTest::newRow("Form4 to Form29") << Form4 << "程序设计基本概念"
                                         << "数组" << Form29;
        QTest::newRow("Form29 to Form4") << Form29 << "对函数的进一步讨论"
                                         << "指针" << Form4;
    }

    void twinRouting()
    {
        QFETCH(QString, from);
        QFETCH(QString, own);
        QFETCH(QString, other);
        QFETCH(QString, twin);
        QuizFixture fixture;
        QuizRun run(fixture);
        run.show(from);
        run.pick(from, own);
        // A chapter that the window holds itself must not open the twin; only the text, the
        // options and the number are reset.
        QCOMPARE(run.visibleForms(), QStringList{from});
        QCOMPARE(run.text(from, QStringLiteral("Text2")), StartPrompt);
        QCOMPARE(run.options(from), LetteredPlaceholders);
        run.answer(from, QStringLiteral("AB"));
        // Two answers leave the window at question 2. The text is kept to show later that routing
        // to the twin did not reset the window left behind.
        const QString shownQuestion = run.text(from, QStringLiteral("Text2"));
        QVERIFY(shownQuestion.startsWith(QStringLiteral("2.")));

        run.pick(from, other);
        QCOMPARE(run.visibleForms(), QStringList{twin});
        // The number is shared by both windows, so it has to go back to 0 for the twin. Left at 2,
        // the twin's first step would show question 3.
        QCOMPARE(run.current(), qint16(0));
        QCOMPARE(run.text(twin, QStringLiteral("Combo1")), other);
        QCOMPARE(run.text(twin, QStringLiteral("Text2")), StartPrompt);
        QCOMPARE(run.options(twin), LetteredPlaceholders);
        QCOMPARE(run.sheet(twin), withEmpty({}));
        // Hidden, the first window keeps the picked caption, its question and its sheet.
        QVERIFY(run.isLoaded(from));
        QCOMPARE(run.text(from, QStringLiteral("Combo1")), other);
        QCOMPARE(run.text(from, QStringLiteral("Text2")), shownQuestion);
        QCOMPARE(run.sheet(from), withEmpty({QStringLiteral("A"), QStringLiteral("B")}));

        // An answer in the twin, then a chapter of the twin's own: it resets itself, the other stays hidden.
        run.answer(twin, QStringLiteral("C"));
        // The caption is the one the twin already shows. Picking it again still counts as a pick
        // and clears the C from the sheet.
        run.pick(twin, other);
        QCOMPARE(run.visibleForms(), QStringList{twin});
        QCOMPARE(run.sheet(twin), withEmpty({}));
        QCOMPARE(run.sheet(from), withEmpty({QStringLiteral("A"), QStringLiteral("B")}));
    }

    void stepping()
    {
        QuizFixture fixture;
        QuizRun run(fixture);
        run.show(Form4);
        run.pick(Form4, QStringLiteral("程序设计基本概念"));
        // Before the first question "上一题" only prompts.
        run.previous(Form4);
        // The prompt comes in Form19, whereas the notice after the last question comes in Form46;
        // the window tells which end of the quiz was met.
        QCOMPARE(run.lastMessage(QStringLiteral("Form19")), QStringLiteral("请单击“下一题”按钮"));
        QCOMPARE(run.current(), qint16(0));
        QCOMPARE(run.text(Form4, QStringLiteral("Text2")), StartPrompt);

        run.next(Form4);
        QCOMPARE(run.text(Form4, QStringLiteral("Text2")),
                 QStringLiteral("1.程序设计基本概念／程序和程序设计 第1题（）"));
        run.next(Form4);
        QCOMPARE(run.text(Form4, QStringLiteral("Text2")), QStringLiteral("2.C目标文件的扩展名是（）。"));
        QCOMPARE(run.options(Form4), (QStringList{QStringLiteral("(A).C"), QStringLiteral("(B).OBJ"),
                                                  QStringLiteral("(C).EXE"), QStringLiteral("(D).PRG")}));
        // Option 1 is B, given to question 2. It is chosen so that the later check for a cleared
        // option has something to clear.
        run.choose(Form4, 1);
        run.previous(Form4);
        run.previous(Form4);
        // Two steps back from question 2 end at 1, not 0: the first goes to question 1 and the
        // second stays there. Once the quiz has begun, stepping back does not return to the start
        // prompt.
        QCOMPARE(run.current(), qint16(1));
        QVERIFY(run.text(Form4, QStringLiteral("Text2")).startsWith(QStringLiteral("1.")));
        QVERIFY(!run.anyOptionSelected(Form4));

        // Past the last question: the notice, and question 6 stays with its answer.
        run.answer(Form4, QStringLiteral("     D"));
        // The steps began at question 1, so the five blanks already lead to question 6. The step
        // before D meets the end of the chapter and leaves the number at 6, which is why D is
        // recorded for question 6.
        QCOMPARE(run.current(), qint16(6));
        run.next(Form4);
        QCOMPARE(run.lastMessage(QStringLiteral("Form46")),
                 QStringLiteral("本章测验完毕！，如果想重做，请单击“上一题”按钮。单击“评析”按钮可查看测验结果。"));
        QCOMPARE(run.current(), qint16(6));
        QVERIFY(run.text(Form4, QStringLiteral("Text2")).startsWith(QStringLiteral("6.")));
        // The step past the end clears the option button although the question stays the same,
        // while the letter in the sheet remains. The sheet and not the buttons tells what was
        // answered.
        QVERIFY(!run.anyOptionSelected(Form4));
        QCOMPARE(run.sheet(Form4)[5], QStringLiteral("D"));
        // One step back must show question 5. Had the step past the end moved the number to 7,
        // this would show question 6 again.
        run.previous(Form4);
        QVERIFY(run.text(Form4, QStringLiteral("Text2")).startsWith(QStringLiteral("5.")));
    }

    // The built-in quizzes: a chapter picked in the first quiz window shows its questions in the window
    // that holds it, each as the quiz bank has it, and the notice after the last.
    void builtInQuizzes_data()
    {
        QTest::addColumn<QString>("caption");
        // The rows are made before any window exists, so the table is read through a library of
        // its own. A chapter added to the built-in table gets its row without a change here.
        ContentLibrary library;
        for (const Chapter& chapter : ChapterTable::of(library).chapters())
            QTest::newRow(qPrintable(chapter.caption)) << chapter.caption;
    }

    void builtInQuizzes()
    {
        QFETCH(QString, caption);
        QuizRun run(ContentLibrary::builtInRoot());
        // The expected texts come from the bank of the run's own content, so this checks that the
        // windows show what the bank holds, not that the bank's wording is right.
        const QuizBank& bank = QuizBank::of(run.content);
        const int count = bank.count(caption);
        // Needed before the rest: with a count of 0 the loop would check nothing, and the last
        // line would ask the bank for question 0 and use the result unchecked.
        QVERIFY(count > 0);
        const Chapter* chapter = ChapterTable::of(run.content).byCaption(caption);
        // Host group A belongs to Form4 and the other group to Form29. The pick is made in Form4
        // in both cases, so the chapters of the second group also go through the routing.
        const QString form = chapter->host == HostGroup::A ? Form4 : Form29;
        run.show(Form4);
        run.pick(Form4, caption);
        QCOMPARE(run.visibleForms(), QStringList{form});
        for (int k = 1; k <= count; ++k) {
            run.next(form);
            // Questions count from 1 in the bank, as they do on the sheet. The pointer is used
            // directly, which the loop's bound at count allows.
            const QuizQuestion* question = bank.question(caption, k);
            QCOMPARE(run.text(form, QStringLiteral("Text2")), withLf(question->questionText));
            QCOMPARE(run.options(form), QStringList(question->options.begin(), question->options.end()));
        }
        run.next(form);
        QCOMPARE(run.lastMessage(QStringLiteral("Form46")),
                 QStringLiteral("本章测验完毕！，如果想重做，请单击“上一题”按钮。单击“评析”按钮可查看测验结果。"));
        QCOMPARE(run.current(), qint16(count));
        QCOMPARE(run.text(form, QStringLiteral("Text2")), withLf(bank.question(caption, count)->questionText));
    }

    void typedChapterTexts()
    {
        QuizFixture fixture;
        QuizRun run(fixture);
        run.show(Form29);
        // Typing is no pick, not even a whole caption confirmed with Return.
        run.type(Form29, QStringLiteral("Combo1"), QStringLiteral("对函数的进一步讨论"));
        // Return is sent to the field itself, because a combo box could take it as the choice of
        // the matching entry; the intro text below shows that it did not.
        QTest::keyClick(run.control(Form29, QStringLiteral("Combo1")), Qt::Key_Return);
        QCOMPARE(run.text(Form29, QStringLiteral("Text2")), IntroText);
        QCOMPARE(run.text(Form29, QStringLiteral("Combo1")), QStringLiteral("对函数的进一步讨论"));
        // The steps use the typed chapter.
        run.registry.setCurrentQuestionNo(1);
        // Typing does not reset the number, so the step goes from the 1 set above to question 2 of
        // the typed chapter.
        run.next(Form29);
        QVERIFY(run.text(Form29, QStringLiteral("Text2")).startsWith(QStringLiteral("2.以下程序的输出结果是")));
        // A text that is no chapter of this window moves the number and shows nothing.
        run.type(Form29, QStringLiteral("Combo1"), QStringLiteral("指针"));
        run.next(Form29);
        // The number goes from 2 to 3 although 指针 belongs to the other window, and the box keeps
        // question 2. From here on the number and the shown text no longer agree.
        QCOMPARE(run.current(), qint16(3));
        QVERIFY(run.text(Form29, QStringLiteral("Text2")).startsWith(QStringLiteral("2.")));
        // The number stops at the end of its range instead of wrapping round.
        run.registry.setCurrentQuestionNo(32767);
        // 32767 is the largest qint16. One more would not fit, and a wrapped number would be
        // negative.
        run.next(Form29);
        QCOMPARE(run.current(), qint16(32767));
    }

    void emptyChapterField()
    {
        QuizFixture fixture;
        QuizRun run(fixture);
        for (const QString& form : {Form4, Form29}) {
            run.show(form);
            // The first window leaves the shared number at 1. Without this line the second window
            // would step to 2 and the check below would fail.
            run.registry.setCurrentQuestionNo(0);
            run.next(form);
            QCOMPARE(run.lastMessage(QStringLiteral("Form19")), QStringLiteral("请先选择测验章节！"));
            // The prompt does not hold the number back: it moves from 0 to 1 even though no
            // question is shown.
            QCOMPARE(run.current(), qint16(1));
            QCOMPARE(run.text(form, QStringLiteral("Text2")), IntroText);
        }
    }

    void answerSheetRecordsTheCurrentNumber_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("cell");
        // The cell names are written out so that the numbering of the labels is pinned down by
        // hand. An empty cell name in the last rows means that the click must leave the sheet as
        // it was.
        QTest::newRow("question 3, third option") << 3 << 2 << "Label6";
        QTest::newRow("question 6") << 6 << 1 << "Label16";
        QTest::newRow("question 33") << 33 << 0 << "Label70";
        QTest::newRow("question 34 under Label72") << 34 << 0 << "Label71";
        QTest::newRow("question 40") << 40 << 3 << "Label83";
        QTest::newRow("no question yet") << 0 << 0 << "";
        QTest::newRow("beyond the sheet") << 41 << 0 << "";
        QTest::newRow("below the sheet") << -1 << 0 << "";
    }

    void answerSheetRecordsTheCurrentNumber()
    {
        QFETCH(int, number);
        QFETCH(int, option);
        QFETCH(QString, cell);
        QuizFixture fixture;
        QuizRun run(fixture);
        run.show(Form29);
        // The number is set directly and no chapter is picked, so the test shows that recording
        // depends on the number alone. It also reaches numbers that no chapter of the fixture has.
        run.registry.setCurrentQuestionNo(qint16(number));
        run.choose(Form29, option);
        QStringList expected = withEmpty({});
        if (!cell.isEmpty()) {
            // Checks the cell name that quiz_grids gives against the row's literal, while sheet()
            // finds its cells through quiz_cells. The two mappings have to agree for the final
            // comparison to mean anything.
            QCOMPARE(quiz_grids::sheetAnswerCell(number), cell);
            // Option 2 for question 3 gives 'A' + 2, that is C, at index 2.
            expected[number - 1] = QString(QLatin1Char('A' + option));
            // A second click replaces the letter.
            run.choose(Form29, 3);
            expected[number - 1] = QStringLiteral("D");
        }
        // The whole sheet is compared, not just one cell, so a letter written beside its place
        // fails too, as does a letter written for 0, 41 or -1.
        QCOMPARE(run.sheet(Form29), expected);
    }

    void displayBoxesAreGuarded()
    {
        QuizFixture fixture;
        QuizRun run(fixture);
        for (const QString& form : {Form4, Form29, Form3}) {
            run.show(form);
            auto box = run.control<QTextEdit>(form, QStringLiteral("Text2"));
            QVERIFY(box->isReadOnly());
            // A QTextEdit receives its mouse events through its viewport, so the press has to go
            // there; sent to the box itself it would not take the learner's path.
            QTest::mousePress(box->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
            auto menu = run.form(form)->findChild<QMenu*>(QStringLiteral("popmenu"));
            QVERIFY2(menu && menu->isVisible(), qPrintable(form));
            // The menu is closed before the next form is shown, since an open popup would take
            // that form's mouse input.
            menu->hide();
        }
    }
};

// Covers the way from a quiz window to the review: what the button for marking does without a
// chapter, which windows it closes, and how choices, keys, colours and section rates reach Form3.
class QuizMarkingTest : public QObject {
    Q_OBJECT
private slots:
    void emptyChapterMarksNothing_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("messageWindow");
        QTest::addColumn<QString>("message");
        // The two windows differ both in the wording and in the message window they use, so each
        // row carries its own pair.
        QTest::newRow("Form4") << Form4 << "Form19"
                               << "你必须先选择测验章节！";
        QTest::newRow("Form29") << Form29 << "Form46"
                                << "你必须先选择测验评析项目！";
    }

    void emptyChapterMarksNothing()
    {
        QFETCH(QString, form);
        QFETCH(QString, messageWindow);
        QFETCH(QString, message);
        QuizFixture fixture;
        QuizRun run(fixture);
        run.show(form);
        run.click(form, QStringLiteral("Command1"));
        QStringList expected{form, messageWindow};
        // The list is sorted as text to match the order of visibleForms(): "Form19" comes before
        // "Form4" because 1 sorts before 4.
        expected.sort();
        QCOMPARE(run.visibleForms(), expected);
        QCOMPARE(run.lastMessage(messageWindow), message);
        QVERIFY(!run.isLoaded(Form3));
    }

    // "评析" leaves the quiz for its review, and what the quiz's steps said goes with it: neither the notice after its
    // last question nor the prompt before its first stays open behind the review.
    void messagesGoWithTheQuiz_data()
    {
        // The chapter used has six questions, so the seventh click is the first that raises the
        // notice.
        QTest::addColumn<int>("steps");  // clicks of "下一题" from the start; 0: "上一题" before the first question
        QTest::addColumn<QString>("message");
        QTest::newRow("the notice after the last question") << 7 << "Form46";
        QTest::newRow("the prompt before the first question") << 0 << "Form19";
    }

    void messagesGoWithTheQuiz()
    {
        QFETCH(int, steps);
        QFETCH(QString, message);
        QuizFixture fixture;
        QuizRun run(fixture);
        run.show(Form4);
        run.pick(Form4, QStringLiteral("程序设计基本概念"));
        if (steps == 0)
            run.previous(Form4);
        for (int step = 0; step < steps; ++step)
            run.next(Form4);
        QStringList open{Form4, message};
        open.sort();
        QCOMPARE(run.visibleForms(), open);
        run.click(Form4, QStringLiteral("Command1"));
        Harness::flushDeletes();
        QCOMPARE(run.visibleForms(), QStringList{Form3});
    }

    void markingFillsTheReview()
    {
        QuizFixture fixture;
        QuizRun run(fixture);
        run.show(Form29);
        run.pick(Form29, QStringLiteral("数据结构与算法"));
        // Keys CCBBCCBACDDDCDBADB: question 2 wrong, 3 unanswered, 10 wrong, the rest right.
        const QString answers = QStringLiteral("CA BCCBACADDCDBADB");
        run.answer(Form29, answers);
        run.click(Form29, QStringLiteral("Command1"));

        QCOMPARE(run.visibleForms(), QStringList{Form3});
        QVERIFY(!run.isLoaded(Form29));
        // Marking leaves the number where the quiz ended. A quiz begun afterwards without a pick
        // would go on from 18.
        QCOMPARE(run.current(), qint16(18));
        QCOMPARE(run.text(Form3, QStringLiteral("Label2")), QStringLiteral("数据结构与算法"));
        QCOMPARE(forms::alignment(run.reviewBox()), int(forms::AlignCenter));
        QCOMPARE(run.reviewBox()->font().pointSizeF(), 20.0);
        // U+3000 is the full-width blank, as wide as a Chinese character. The 22 of them are there
        // to push the sentence onto the next line at 20 pt, so the line lengths have to be 22 and
        // 18.
        const QString blanks(22, QChar(0x3000));
        const QString sentence = QStringLiteral("说明：单击题号可查看该题的试题评析！");
        QCOMPARE(run.text(Form3, QStringLiteral("Text2")), blanks + sentence);
        // The blanks fill the first line; the sentence stands whole on the second, inside the box.
        QCOMPARE(lineLengths(run.reviewBox()), (QList<int>{int(blanks.size()), int(sentence.size())}));
        const QString keys = QStringLiteral("CCBBCCBACDDDCDBADB");
        for (int n = 1; n <= quiz_cells::Count; ++n) {
            // The blank given for question 3 is trimmed to an empty string, which is what the
            // review shows for no answer. Beyond question 18 both the answer and the key are
            // empty; for the keys mid() gives that by itself past the end.
            const QString answer = n <= answers.size() ? answers.mid(n - 1, 1).trimmed() : QString();
            QCOMPARE(run.text(Form3, quiz_cells::reviewAnswerCell(n)), answer);
            QCOMPARE(run.text(Form3, quiz_cells::reviewKeyCell(n)), keys.mid(n - 1, 1));
        }
        QCOMPARE(run.numberColour(1), Red);
        QCOMPARE(run.numberColour(2), Yellow);
        QCOMPARE(run.numberColour(3), Pink);
        QCOMPARE(run.numberColour(10), Yellow);
        QCOMPARE(run.numberColour(18), Red);
        // Numbers above N keep the design colour of a newly loaded review window.
        QCOMPARE(run.numberColour(19), Magenta);
        QCOMPARE(run.numberColour(40), Magenta);
        // 2 of 4 is weak for the basics; 6 of 7 (85) is not.
        const QStringList names{QStringLiteral("算法与数据结构基本概念"), QStringLiteral("线性表、栈和队列"),
                                QStringLiteral("树与二叉树"), QStringLiteral("查找与排序")};
        // The rates are whole percentages with the fraction cut off, not rounded: 6 of 7 is 85.7
        // and shows 85. An unanswered question counts against its section like a wrong one, so
        // questions 2 and 3 together bring the first section to 50.
        const QStringList rates{QStringLiteral("50"), QStringLiteral("85"), QStringLiteral("100"),
                                QStringLiteral("100")};
        for (int k = 1; k <= 4; ++k) {
            QCOMPARE(run.text(Form3, quiz_cells::sectionNameCell(k)), names[k - 1]);
            QCOMPARE(run.text(Form3, quiz_cells::sectionRateCell(k)), rates[k - 1]);
        }
        // The advice names the weak section only; the one at 85 is left out.
        QCOMPARE(run.text(Form3, QStringLiteral("Text1")),
                 QStringLiteral("   你应该加强[算法与数据结构基本概念]的学习和训练"));
        // A number above N leaves the instruction in 10 pt, where it takes one line.
        run.click(Form3, quiz_cells::reviewNumberCell(40));
        // The text is the same 40 characters as before, but the click has set the smaller font, so
        // the 22 blanks no longer fill a line of their own.
        QCOMPARE(lineLengths(run.reviewBox()), QList<int>{int((blanks + sentence).size())});

        // Back in the quiz: a two-section chapter blanks places 3 and 4; every number above N is pink now.
        run.click(Form3, QStringLiteral("Command5"));
        QCOMPARE(run.visibleForms(), QStringList{Form29});
        // Marking unloaded Form29, so the return loads it anew and the field is empty; the earlier
        // chapter is not restored.
        QCOMPARE(run.text(Form29, QStringLiteral("Combo1")), QString());
        run.pick(Form29, QStringLiteral("函数"));
        // 函数 belongs to Form4, so the pick in Form29 has moved the learner there and the answers
        // have to go to that window.
        run.answer(Form4, QStringLiteral("CBCAA"));
        run.click(Form4, QStringLiteral("Command1"));
        QCOMPARE(run.text(Form3, quiz_cells::sectionNameCell(2)), QStringLiteral("函数之间数据的传递"));
        for (int k = 3; k <= 4; ++k) {
            QCOMPARE(run.text(Form3, quiz_cells::sectionNameCell(k)), QString());
            QCOMPARE(run.text(Form3, quiz_cells::sectionRateCell(k)), QString());
        }
        QCOMPARE(run.text(Form3, QStringLiteral("Text1")),
                 QStringLiteral("   你本章的学习已达到优秀水平，向你表示祝贺！"));
        // Form3 stays loaded between the two quizzes and the return paints its numbers pink, so
        // the magenta of the first review does not come back for numbers beyond the five
        // questions.
        QCOMPARE(run.numberColour(6), Pink);
        QCOMPARE(run.text(Form3, quiz_cells::reviewKeyCell(6)), QString());
        // The window that was hidden by the routing comes back as it was left.
        QVERIFY(run.isLoaded(Form29));
        QCOMPARE(run.text(Form29, QStringLiteral("Combo1")), QStringLiteral("函数"));
    }

    // The sheet only shows the letters chosen: the marking and the review go by the choices, whatever
    // the sheet's cells and the review's chapter label come to read.
    void markingGoesByTheChoicesNotTheirCaptions()
    {
        QuizFixture fixture;
        QuizRun run(fixture);
        run.show(Form4);
        run.pick(Form4, QStringLiteral("程序设计基本概念"));
        run.answer(Form4, QStringLiteral("AB"));
        // The cells are overwritten behind the window's back: question 1 was answered A and now
        // reads C, and question 3 was not answered and now reads D. If marking read the captions,
        // both colours checked below would change.
        forms::setTextOf(run.control(Form4, quiz_cells::sheetAnswerCell(1)), QStringLiteral("C"));
        forms::setTextOf(run.control(Form4, quiz_cells::sheetAnswerCell(3)), QStringLiteral("D"));
        run.click(Form4, QStringLiteral("Command1"));
        QCOMPARE(run.text(Form3, quiz_cells::reviewAnswerCell(1)), QStringLiteral("A"));
        QCOMPARE(run.text(Form3, quiz_cells::reviewAnswerCell(3)), QString());
        QCOMPARE(run.numberColour(1), Red);
        QCOMPARE(run.numberColour(3), Pink);

        // 数组 is a chapter of Form29. If the review went by its label, the click on number 1 would
        // not find the marked quiz and the return would lead to Form29 instead of Form4.
        forms::setTextOf(run.control(Form3, QStringLiteral("Label2")), QStringLiteral("数组"));
        run.click(Form3, quiz_cells::reviewNumberCell(1));
        QVERIFY(run.text(Form3, QStringLiteral("Text2")).startsWith(QStringLiteral("1.程序设计基本概念")));
        run.click(Form3, QStringLiteral("Command5"));
        QCOMPARE(run.visibleForms(), QStringList{Form4});
    }

    // A caption with no entry marks nothing and shows nothing of the quiz reviewed before.
    void textWithoutEntryShowsNoEarlierResult_data()
    {
        QTest::addColumn<QString>("typed");
        // The blank at the end is enough to miss the entry: captions are matched exactly and not
        // trimmed.
        QTest::newRow("an added blank") << "程序设计基本概念 ";
        QTest::newRow("a chapter of the other window") << "数组";
    }

    void textWithoutEntryShowsNoEarlierResult()
    {
        QFETCH(QString, typed);
        QuizFixture fixture;
        QuizRun run(fixture);
        run.show(Form4);
        run.pick(Form4, QStringLiteral("程序设计基本概念"));
        // A full, good result comes first, so that keys, colours, section rates and advice are all
        // filled in and anything left over from it would show in the second review.
        run.answer(Form4, QStringLiteral("ABBDDC"));
        run.click(Form4, QStringLiteral("Command1"));
        QCOMPARE(run.text(Form3, QStringLiteral("Text1")),
                 QStringLiteral("   你本章的学习已达到优秀水平，向你表示祝贺！"));
        run.click(Form3, QStringLiteral("Command5"));

        run.type(Form4, QStringLiteral("Combo1"), typed);
        // Typing does not reset the number as a pick would, and marking left it at 6. Without this
        // line A and B would be recorded for questions 7 and 8.
        run.registry.setCurrentQuestionNo(0);
        run.answer(Form4, QStringLiteral("AB"));
        run.click(Form4, QStringLiteral("Command1"));
        QCOMPARE(run.visibleForms(), QStringList{Form3});
        QVERIFY(!run.isLoaded(Form4));
        QCOMPARE(run.text(Form3, QStringLiteral("Label2")), typed);
        // The choices are recorded and shown even though the text has no entry; what is missing is
        // the keys, so nothing can be judged.
        QCOMPARE(run.text(Form3, quiz_cells::reviewAnswerCell(2)), QStringLiteral("B"));
        for (int n = 1; n <= quiz_cells::Count; ++n) {
            QCOMPARE(run.text(Form3, quiz_cells::reviewKeyCell(n)), QString());
            // Pink also for questions 1 and 2, which were answered: without a key an answer is
            // neither right nor wrong.
            QCOMPARE(run.numberColour(n), Pink);
        }
        for (int k = 1; k <= 4; ++k) {
            QCOMPARE(run.text(Form3, quiz_cells::sectionNameCell(k)), QString());
            QCOMPARE(run.text(Form3, quiz_cells::sectionRateCell(k)), QString());
        }
        QCOMPARE(run.text(Form3, QStringLiteral("Text1")), QString());
    }
};

// Covers Form3 itself: the text behind each number, where the return leads, and its use without a
// quiz. The last test takes the whole way from the main menu and back.
class ReviewWindowTest : public QObject {
    Q_OBJECT
private slots:
    void numbersShowTheirQuestions_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("chapter");
        QTest::newRow("程序设计基本概念") << Form4 << "程序设计基本概念";
        QTest::newRow("对函数的进一步讨论") << Form29 << "对函数的进一步讨论";
        QTest::newRow("数据结构与算法") << Form29 << "数据结构与算法";
    }

    void numbersShowTheirQuestions()
    {
        QFETCH(QString, form);
        QFETCH(QString, chapter);
        QuizFixture fixture;
        QuizRun run(fixture);
        run.show(form);
        run.pick(form, chapter);
        // Marked without a single answer: the review texts depend on the chapter, not on what was
        // chosen.
        run.click(form, QStringLiteral("Command1"));
        const QList<QStringList> texts = fixtureReviewTexts().value(chapter);
        const int count = int(texts.size());
        // Has to hold before the loop, which uses count both as the number of questions with a key
        // and as the bound for indexing the expected texts.
        QCOMPARE(QuizKeyTable::of(run.content).byCaption(chapter)->count(), count);
        QString previous = run.text(Form3, QStringLiteral("Text2"));
        for (int n = 1; n <= quiz_cells::Count; ++n) {
            run.click(Form3, quiz_cells::reviewNumberCell(n));
            // Checked before the branch below because a number beyond the chapter changes the
            // alignment and the font as well, although the text stays.
            QCOMPARE(forms::alignment(run.reviewBox()), int(forms::AlignLeft));
            QCOMPARE(run.reviewBox()->font().pointSizeF(), 10.0);
            // The box's own face, after the monospaced face that draws the Latin of its code.
            const QStringList faces = run.reviewBox()->font().families();
            QVERIFY(faces.contains(QStringLiteral("宋体")));
            // If 宋体 stood first, the index would be -1 and value() would give an empty string, so
            // the comparison fails without reading outside the list.
            QCOMPARE(faces.value(faces.indexOf(QStringLiteral("宋体")) - 1), QStringLiteral("DejaVu Sans Mono"));
            const QString shown = run.text(Form3, QStringLiteral("Text2"));
            if (n > count) {
                // With six questions, clicks on 7 to 40 must keep the text of question 6, the last
                // one shown.
                QCOMPARE(shown, previous);
                continue;
            }
            QCOMPARE(shown, texts[n - 1].join(QLatin1Char('\n')));
            // The same expected lines are joined with CRLF here and with LF above: the text box
            // gives back LF, while the review text itself separates its lines with CRLF.
            const QString fault = reviewTextFault(run.content, chapter, n, texts[n - 1].join(QStringLiteral("\r\n")));
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(n).arg(fault)));
            // Ties the letter in the text to the key cell of the same number, so the two cannot
            // show different answers.
            QVERIFY(shown.endsWith(QStringLiteral("正确答案：") + run.text(Form3, quiz_cells::reviewKeyCell(n))));
            previous = shown;
        }
    }

    void reviewTextsOfTheBasicsChapter()
    {
        QuizFixture fixture;
        ContentLibrary library(fixture.root());
        const QString chapter = QStringLiteral("数据结构与算法");
        // Reads the review text without any window. A question without a text gives a list with
        // one empty line, so first() and last() can still be called and the comparison fails
        // cleanly.
        const auto lines = [&](int n) {
            return quiz_review::reviewText(library, chapter, n).value_or(QString()).split(QStringLiteral("\r\n"));
        };
        // The review closes question 2 with a full stop and shows option (B) of question 6 as "(B)n=i".
        QCOMPARE(lines(2).first(), QStringLiteral("2.数据结构与算法／算法 第3题（）。"));
        QVERIFY(lines(6)[1].endsWith(QStringLiteral("(B)n=i")));
        // The letter is the key's, B, wherever the question came from.
        QCOMPARE(lines(3).last(), QStringLiteral("正确答案：B"));
        QCOMPARE(lines(3).size(), 6);
        QCOMPARE(lines(10), (QStringList{QStringLiteral("10.下列关于栈的叙述正确的是（   ） "),
                                         QStringLiteral("(A) 栈是非线性结构") + QString(9, QLatin1Char(' ')) +
                                             QStringLiteral("(B) 栈是一种树状结构"),
                                         QStringLiteral("(C) 栈具有先进先出的特征   (D) 栈具有后进先出的特征"),
                                         QStringLiteral("正确答案：D")}));
    }

    void returnShowsTheQuizWindowOfTheChapter_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("target");
        QTest::newRow("指针") << "指针" << Form4;
        QTest::newRow("程序设计基本概念") << "程序设计基本概念" << Form4;
        QTest::newRow("数组") << "数组" << Form29;
        QTest::newRow("程序设计基础") << "程序设计基础" << Form29;
        // Form4 is the target only when the text is exactly one of its chapters. Anything else
        // leads to Form29, also 指针 with a blank added, although that was typed and marked in
        // Form4.
        QTest::newRow("empty") << "" << Form29;
        QTest::newRow("an added blank") << "指针 " << Form29;
    }

    // The chapter is the text that the quiz was marked with, typed into the first quiz window; empty, the
    // review is shown with no quiz marked.
    void returnShowsTheQuizWindowOfTheChapter()
    {
        QFETCH(QString, caption);
        QFETCH(QString, target);
        QuizFixture fixture;
        QuizRun run(fixture);
        if (caption.isEmpty()) {
            run.show(Form3);
        } else {
            run.show(Form4);
            // Typed rather than picked, because picking 数组 in Form4 would move the learner to
            // Form29 before the marking.
            run.type(Form4, QStringLiteral("Combo1"), caption);
            run.click(Form4, QStringLiteral("Command1"));
            QCOMPARE(run.text(Form3, QStringLiteral("Label2")), caption);
        }
        QCOMPARE(run.visibleForms(), QStringList{Form3});
        run.click(Form3, QStringLiteral("Command5"));
        QCOMPARE(run.visibleForms(), QStringList{target});
        // The review is hidden, not unloaded, so its numbers can still be read: the return has
        // painted them pink, in the row without a quiz too.
        QVERIFY(run.isLoaded(Form3));
        for (int n : {1, 22, 40})
            QCOMPARE(run.numberColour(n), Pink);
    }

    // Opened without a quiz by the syllabus item of the mock-exam menu, the window shows the syllabus;
    // a number click finds no chapter and leaves it.
    void syllabusWithoutAQuiz()
    {
        QuizFixture fixture;
        QuizRun run(fixture);
        run.show(QStringLiteral("Form33"));
        run.trigger(QStringLiteral("Form33"), QStringLiteral("KSDG"));
        QCOMPARE(run.form(Form3)->windowTitle(), QStringLiteral("考试大纲"));
        const QString syllabus = run.text(Form3, QStringLiteral("Text2"));
        QVERIFY(syllabus.startsWith(QStringLiteral("二级C语言程序设计考试大纲")));
        QVERIFY(syllabus.contains(QStringLiteral("\n考试内容\n")));
        // Tabs and empty lines are looked for in the text as displayed, so none may be left over
        // from the content.
        QVERIFY(!syllabus.contains(QLatin1Char('\t')) && !syllabus.contains(QStringLiteral("\n\n")));
        QCOMPARE(run.text(Form3, QStringLiteral("Label2")), QString());
        QCOMPARE(run.numberColour(1), Magenta);
        run.click(Form3, quiz_cells::reviewNumberCell(2));
        // The click finds no chapter and so no question, but it still sets the 10 pt font, as it
        // does for a number beyond a chapter's end.
        QCOMPARE(run.text(Form3, QStringLiteral("Text2")), syllabus);
        QCOMPARE(run.reviewBox()->font().pointSizeF(), 10.0);
    }

    // Main menu, quiz, answers, "评析", review, "返回", "返回".
    void wholeQuizRoad()
    {
        QuizFixture fixture;
        QuizRun run(fixture);
        run.show(QStringLiteral("Form59"));
        run.click(QStringLiteral("Form59"), QStringLiteral("Command2"));
        QCOMPARE(run.visibleForms(), QStringList{Form4});
        // A chapter of the twin is chosen on purpose, so that the road includes a hidden Form4,
        // which has to be gone at the end as well.
        run.pick(Form4, QStringLiteral("对函数的进一步讨论"));
        QCOMPARE(run.visibleForms(), QStringList{Form29});
        run.answer(Form29, QStringLiteral("DBCC"));
        run.click(Form29, QStringLiteral("Command1"));
        QCOMPARE(run.visibleForms(), QStringList{Form3});
        QCOMPARE(run.text(Form3, QStringLiteral("Text1")), QStringLiteral("   你应该加强[函数的递归调用]的学习和训练"));
        run.click(Form3, quiz_cells::reviewNumberCell(2));
        QVERIFY(run.text(Form3, QStringLiteral("Text2"))
                    .startsWith(QStringLiteral("2.以下程序的输出结果是（）\nmain()\n")));
        run.click(Form3, QStringLiteral("Command5"));
        QCOMPARE(run.visibleForms(), QStringList{Form29});
        // Form29 was unloaded by the marking, so the learner returns to a fresh window that asks
        // for a chapter, not to the finished quiz.
        QCOMPARE(run.text(Form29, QStringLiteral("Text2")), IntroText);
        run.click(Form29, QStringLiteral("Command2"));
        QCOMPARE(run.visibleForms(), QStringList{QStringLiteral("Form59")});
        // Leaving for the main menu unloads all three windows, including the hidden Form4 and the
        // review.
        for (const QString& form : {Form3, Form4, Form29})
            QVERIFY(!run.isLoaded(form));
        // The number is not reset on the way out: it still reads 4, from the four answers. The
        // next quiz relies on its pick to set it back to 0.
        QCOMPARE(run.current(), qint16(4));
    }
};

// The classes with Q_OBJECT are defined in this .cpp, so its moc file has to be included here,
// after their definitions.
EXAM_TEST(QuizWindowTest)
EXAM_TEST(QuizMarkingTest)
EXAM_TEST(ReviewWindowTest)
#include "tst_quiz_windows.moc"
