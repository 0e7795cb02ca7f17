// The written exam windows: opening, the number cells, previous and next, the bubbles, the countdown and
// the way back. The window of paper sets 1 and 2 carries the cases of the shared design; the tables name
// every window where the windows differ.
#include "ExamWindowRun.h"
#include "PaperFixture.h"
#include "PaperLook.h"

#include "forms/Controls.h"
#include "forms/Design.h"
#include "rules/ExamWindows.h"
#include "written_exam/WrittenExamWindow.h"

#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>
#include <QTimer>

#include <functional>

namespace {

// The fill-in questions of a window's card: 18 on the cards of Form20 and Form21, 17 on the others.
int fillInsOf(const QString& form)
{
    // Any name other than these two gets 17, so a window with an 18-question card has to be added
    // here by hand.
    return form == QLatin1String("Form20") || form == QLatin1String("Form21") ? 18 : 17;
}

// The blanks of fill-in question k of a fixture set: the last two (of 18) or three (of 17) questions own
// two blanks each.
QList<int> fixtureBlanks(int fillIns, int k)
{
    // Both splits come to 20 blanks: 16 questions with one blank and 2 with two make 16 + 4, and
    // 14 with one and 3 with two make 14 + 6.
    const int firstTwoBlank = fillIns == 18 ? 17 : 15;
    // Before the first two-blank question the question number and the blank number are the same,
    // so (6) owns [6] on either card.
    if (k < firstTwoBlank)
        return {k};
    // From here each question moves the blank number on by two. With 17 questions, k = 17 gives 15
    // + 2 * 2 = 19 and so [19] and [20]; with 18 questions, k = 18 gives 17 + 2 * 1 = 19, the same
    // pair.
    const int first = firstTwoBlank + 2 * (k - firstTwoBlank);
    return {first, first + 1};
}

// What the question display shows for a question of a fixture set.
QString display(int setNumber, int card, int fillIns = 18)
{
    using namespace paper_fixture;
    // Cards run on through both parts of the paper: 1 to 50 are the choice questions, and 50 + k
    // is fill-in question k. The fillIns argument matters only for the second kind, where it
    // decides which blanks are printed.
    if (card <= 50) {
        QStringList lines{questionText(setNumber, card)};
        // The brackets depend on the question. Up to (10) an option has ASCII brackets and a space
        // after them, as in "(A) 选项3A"; from (11) on it has full-width brackets and no space, as
        // in "（A）选项11A". The comparison is of the whole text, so the space counts.
        for (int letter = 0; letter < 4; ++letter) {
            const QChar name(u'A' + letter);
            lines << (card > 10 ? QStringLiteral("（%1）").arg(name) : QStringLiteral("(%1) ").arg(name)) +
                         QStringLiteral("选项%1%2").arg(card).arg(name);
        }
        return lines.join(QLatin1Char('\n'));
    }
    // Card 51 is fill-in (1), card 65 is fill-in (15).
    const int k = card - 50;
    QString text = blankQuestionText(setNumber, k);
    // The placeholders follow the question text on the same line, with nothing between two of
    // them. Card 65 with 17 fill-ins ends in "____【15】________【16】____", while with 18 fill-ins it
    // ends in "____【15】____" alone.
    for (int j : fixtureBlanks(fillIns, k))
        text += QStringLiteral("____【%1】____").arg(j);
    return text;
}

// The rows of the cell table for one window: its 50 choice cells, then its fill-in cells (named in
// order), each with the header the window's cell writes, the box that takes the focus and the expected
// answers the analysis shows.
void addCellRows(const char* form, const QStringList& fillInCells, const std::function<QString(int)>& header)
{
    // The label numbers leave a gap after the thirtieth cell: (30) is Label37 and (31) is Label42.
    // The empty focus column of these rows means that the jump must leave the focus where it was.
    for (int q = 1; q <= 50; ++q) {
        QTest::addRow("%s choice (%d)", form, q)
            << QString::fromLatin1(form) << q << QStringLiteral("Label%1").arg(q <= 30 ? q + 7 : q + 11) << header(q)
            << QString() << QStringList{paper_fixture::choiceKey(q)};
    }
    // The length of the name list also selects the split of the blanks in fixtureBlanks(), so the
    // list has to hold one name for every fill-in question of the card, in question order.
    const int fillIns = int(fillInCells.size());
    for (int k = 1; k <= fillIns; ++k) {
        const QList<int> blanks = fixtureBlanks(fillIns, k);
        // A question with two blanks sends the focus to the box of its first one. Box names run
        // two ahead of the blank up to [15], which is Text17, and three ahead from [16], which is
        // Text19, because Text18 is the question display. For k = 16 of 17 the first blank is [17]
        // and the box is Text20.
        const int first = blanks.first();
        // The answers stay in blank order, since the test joins them with line breaks and compares
        // the result with the analysis text as a whole.
        QStringList answers;
        for (int j : blanks)
            answers << paper_fixture::blankAnswer(j);
        QTest::addRow("%s fill-in (%d)", form, k)
            << QString::fromLatin1(form) << 50 + k << fillInCells[k - 1] << header(50 + k)
            << QStringLiteral("Text%1").arg(first <= 15 ? first + 2 : first + 3) << answers;
    }
}

QString designText(QWidget* widget)
{
    return forms::textOf(widget);
}

}  // namespace

// Qt Test runs a slot once for each row of the slot with the same name and "_data" at its end. The
// cases that open a window do so through a local ExamWindowRun, which ends with the row, then act
// by clicks, typing or timer firings and read the controls back. Cells, steps and expected colours
// use card numbers, 1 to 50 for choices and 50 + k for fill-in k, but typeBlank() and blankBox()
// take the blank number, which differs from k once questions own two blanks.
class ExamWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The expected focus is the first control of the window's tab order as tabOrder_data() lists
    // it: Form20 runs backwards and starts at "交卷", the others start at the first step button. A
    // change to one table usually needs the other changed too.
    void opensOnAFreshCard_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("cards");
        QTest::addColumn<QString>("focus");
        QTest::newRow("Form20") << "Form20" << 68 << "Command2";
        QTest::newRow("Form21") << "Form21" << 68 << "Command1_0";
        QTest::newRow("Form22") << "Form22" << 67 << "Command1_0";
        QTest::newRow("Form23") << "Form23" << 67 << "Command1_0";
        QTest::newRow("Form24") << "Form24" << 67 << "Command1_0";
    }

    void opensOnAFreshCard()
    {
        QFETCH(QString, form);
        QFETCH(int, cards);
        QFETCH(QString, focus);
        ExamWindowRun exam(form);
        // A number other than 0 is planted before the window opens; without it the check for 0
        // below would pass even if opening reset nothing.
        exam.run.registry.setCurrentQuestionNo(7);  // left by a trainer
        WrittenExamWindow* window = exam.openForExam();
        QCOMPARE(window->windowTitle(), QStringLiteral("笔试模拟"));
        QCOMPARE(exam.currentQuestionNo(), qint16(0));
        QCOMPARE(exam.text(QStringLiteral("Text18")), paper_texts::StartPrompt);
        auto display = window->findChild<QTextEdit*>(QStringLiteral("Text18"));
        QCOMPARE(forms::alignment(display), int(forms::AlignCenter));
        QCOMPARE(display->font().pointSizeF(), 12.0);
        QVERIFY(display->isReadOnly());
        QCOMPARE(exam.text(QStringLiteral("Label3")), paper_texts::ChoiceHeaderDesign);
        QCOMPARE(exam.text(QStringLiteral("Label129")), QStringLiteral("119"));
        QCOMPARE(exam.text(QStringLiteral("Label131")), QStringLiteral("60"));
        QCOMPARE(exam.text(QStringLiteral("Command2")), QStringLiteral("交卷"));
        // QWidget::focusWidget() gives the child that last took the focus inside the window, so
        // the check does not need the window to be the active one on the desktop.
        QCOMPARE(window->focusWidget(), window->findChild<QWidget*>(focus));
        QVERIFY(exam.greenCells().isEmpty());

        // Every cell, 200 bubbles, 20 boxes and tags, all in the card's base colours.
        for (int card = 1; card <= cards; ++card) {
            // Card numbers run on, but the captions start again in the fill-in part: card 50 reads
            // "(50)", card 51 reads "(1)" and card 68 reads "(18)".
            QCOMPARE(exam.cellColour(card), card_look::Unanswered);
            QCOMPARE(designText(exam.cell(card)), QStringLiteral("(%1)").arg(card <= 50 ? card : card - 50));
        }
        for (int q = 1; q <= 50; ++q) {
            // Bubble indexes start at 1, so index 1 is "[A]" and index 4 is "[D]".
            for (int index = 1; index <= 4; ++index) {
                QCOMPARE(exam.bubbleColour(q, index), card_look::Unanswered);
                QCOMPARE(designText(exam.bubble(q, index)), QStringLiteral("[%1]").arg(QChar(u'A' + index - 1)));
            }
        }
        for (int j = 1; j <= 20; ++j) {
            // The tags of the blanks have a base colour of their own and are not compared with the
            // colour of unanswered cells.
            QCOMPARE(forms::backColor(exam.blankTag(j)), card_look::BlankTag);
            QCOMPARE(designText(exam.blankTag(j)), QStringLiteral("[%1]").arg(j));
            QVERIFY(exam.blankBox(j)->text().isEmpty());
        }
        // The 67-question card has no cell of an eighteenth fill-in question.
        QCOMPARE(window->findChild<QWidget*>(QStringLiteral("Label150")) != nullptr, cards == 68);
        QVERIFY(!window->findChild<QWidget*>(QStringLiteral("Label151")));
        // This is a lower bound and no exact count. On the smaller card 67 cells, 200 bubbles, 20
        // boxes and 20 tags already make 307 widgets, and the other controls of the window have to
        // bring the number above 330.
        QCOMPARE(window->findChildren<QWidget*>().size() > 330, true);
    }

    // The places where a window's design differs from the others'.
    void designDiffersByWindow_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place");  // twips: left, top, width, height
        // The QRect here is just a carrier for four twip values and is not a pixel rectangle; the
        // test takes it apart again and converts it. Form20 has this label at top 120, and the
        // rows of Form21, Form22 and Form24 have it at 240 with the same size.
        QTest::newRow("Form20 Label7") << "Form20"
                                       << "Label7" << QRect(240, 120, 1575, 255);
        QTest::newRow("Form21 Label7") << "Form21"
                                       << "Label7" << QRect(240, 240, 1575, 255);
        QTest::newRow("Form21 Label2") << "Form21"
                                       << "Label2" << QRect(3720, 600, 2895, 375);
        QTest::newRow("Form21 Label11") << "Form21"
                                        << "Label11" << QRect(960, 240, 240, 190);
        QTest::newRow("Form21 Frame4") << "Form21"
                                       << "Frame4" << QRect(240, 3600, 9855, 2775);
        // One name can stand for different content on the two cards. Label148 is fill-in (16) on
        // both, but on Form21 it owns [16] and stands at left 120, while on Form22 it owns [17]
        // and [18] and stands at left 1680.
        QTest::newRow("Form21 Label148") << "Form21"
                                         << "Label148" << QRect(120, 2040, 375, 255);
        // This cell and Label149 of Form22 share the place 5160, 2040: each is the last question
        // of its card and owns [19] and [20].
        QTest::newRow("Form21 Label150") << "Form21"
                                         << "Label150" << QRect(5160, 2040, 375, 255);
        // Text19 is the box of [16]. Here it spans 840 to 1575, on Form22 it spans 960 to 1575, so
        // the right edge is the same and only the left one moves.
        QTest::newRow("Form21 Text19") << "Form21"
                                       << "Text19" << QRect(840, 2040, 735, 255);
        QTest::newRow("Form21 Text22") << "Form21"
                                       << "Text22" << QRect(6000, 2040, 975, 270);
        QTest::newRow("Form22 Label7") << "Form22"
                                       << "Label7" << QRect(240, 240, 1575, 255);
        QTest::newRow("Form22 Label2") << "Form22"
                                       << "Label2" << QRect(3720, 600, 3015, 375);
        QTest::newRow("Form22 Label11") << "Form22"
                                        << "Label11" << QRect(960, 240, 240, 195);
        QTest::newRow("Form22 Label14") << "Form22"
                                        << "Label14" << QRect(1680, 240, 240, 195);
        QTest::newRow("Form22 Frame4") << "Form22"
                                       << "Frame4" << QRect(240, 3600, 9855, 2655);
        QTest::newRow("Form22 Label148") << "Form22"
                                         << "Label148" << QRect(1680, 2040, 375, 255);
        QTest::newRow("Form22 Label149") << "Form22"
                                         << "Label149" << QRect(5160, 2040, 375, 255);
        QTest::newRow("Form22 Label143") << "Form22"
                                         << "Label143" << QRect(480, 2040, 375, 255);
        QTest::newRow("Form22 Text19") << "Form22"
                                       << "Text19" << QRect(960, 2040, 615, 255);
        QTest::newRow("Form22 Text11") << "Form22"
                                       << "Text11" << QRect(5880, 840, 855, 270);
        QTest::newRow("Form22 Text22") << "Form22"
                                       << "Text22" << QRect(5880, 2040, 975, 270);
        QTest::newRow("Form23 Label2") << "Form23"
                                       << "Label2" << QRect(3720, 600, 3015, 375);
        QTest::newRow("Form23 Frame4") << "Form23"
                                       << "Frame4" << QRect(240, 3600, 9855, 2655);
        QTest::newRow("Form24 Label7") << "Form24"
                                       << "Label7" << QRect(240, 240, 1575, 255);
        QTest::newRow("Form24 Label2") << "Form24"
                                       << "Label2" << QRect(3720, 600, 3015, 375);
    }

    void designDiffersByWindow()
    {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(QRect, place);
        ExamWindowRun exam(form);
        WrittenExamWindow* window = exam.openForTraining();
        QWidget* widget = window->findChild<QWidget*>(control);
        // Stops the row with a clear failure when the control does not exist, before the pointer
        // is used on the next line.
        QVERIFY(widget);
        // geometry() is measured from the parent widget, so the place of a control inside a frame
        // counts from that frame and not from the window. The expected values go through
        // twipsRect() to be compared in pixels.
        QCOMPARE(widget->geometry(), forms::twipsRect(place.left(), place.top(), place.width(), place.height()));
    }

    void clientAreaByWindow_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QSize>("client");  // twips
        QTest::newRow("Form20") << "Form20" << QSize(10590, 9900);
        QTest::newRow("Form21") << "Form21" << QSize(10575, 9870);
        QTest::newRow("Form22") << "Form22" << QSize(10545, 9930);
        QTest::newRow("Form23") << "Form23" << QSize(10590, 9780);
        QTest::newRow("Form24") << "Form24" << QSize(10590, 9810);
    }

    void clientAreaByWindow()
    {
        QFETCH(QString, form);
        QFETCH(QSize, client);
        ExamWindowRun exam(form);
        WrittenExamWindow* window = exam.openForTraining();
        // The central widget is measured because the size of the window itself would include
        // anything around the client area. Only the size of the converted rectangle is used; its
        // origin is a filler.
        QCOMPARE(window->centralWidget()->size(), forms::twipsRect(0, 0, client.width(), client.height()).size());
    }

    void tabOrder_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("order");
        // The design's order: the step buttons, "返回", the display, the name boxes, [1]-[20], "交卷".
        QStringList design{"Command1_0", "Command1_1", "Command3", "Text18", "Text1", "Text2"};
        // Text3 to Text17 and Text19 to Text23 are the 20 answer boxes. Text18 is left out because
        // the display already has its place earlier in the list.
        for (int box = 3; box <= 23; ++box) {
            if (box != 18)
                design << QStringLiteral("Text%1").arg(box);
        }
        design << "Command2";
        QTest::newRow("Form20 runs backwards") << "Form20" << QStringList(design.rbegin(), design.rend());
        QTest::newRow("Form21") << "Form21" << design;
        QTest::newRow("Form22") << "Form22" << design;
        QTest::newRow("Form23") << "Form23" << design;
        QTest::newRow("Form24") << "Form24" << design;
    }

    void tabOrder()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, order);
        ExamWindowRun exam(form);
        WrittenExamWindow* window = exam.openForTraining();
        QStringList seen;
        // The walk begins at the first expected control, because the focus chain is a ring without
        // a start of its own.
        QWidget* widget = window->findChild<QWidget*>(order.first());
        // The chain also passes through widgets that are not in the list, and these are skipped.
        // The loop ends when every expected name has been met, so each name in the order must
        // belong to a widget of the window. A control that comes too early or too late shows as a
        // difference between the two lists.
        while (seen.size() < order.size()) {
            if (order.contains(widget->objectName()) && !seen.contains(widget->objectName()))
                seen << widget->objectName();
            widget = widget->nextInFocusChain();
        }
        QCOMPARE(seen, order);
    }

    // The windows of the table from paper set to window are the written exam windows, each registered by
    // its profile.
    void everyWindowOfTheSetTableHasAProfile()
    {
        // The lists are compared position by position, so the profiles and the set table must
        // agree in their order as well as in their content. A new window has to be entered in both
        // and in this list.
        const QStringList windows{"Form20", "Form21", "Form22", "Form23", "Form24"};
        QStringList profiles;
        for (const WrittenExamProfile* profile : WrittenExamProfile::all())
            profiles << profile->window.name();
        QStringList tableWindows;
        for (const WindowId window : exam_windows::writtenExamWindows())
            tableWindows << window.name();
        QCOMPARE(profiles, windows);
        QCOMPARE(tableWindows, windows);
    }

    // Each window takes exactly its own two paper sets; the fixture of the set of another window exists
    // too, so that only the window's own test can keep it out.
    void loadsOnlyItsOwnSets_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("loaded");  // the set number whose question (1) shows, 0 for none
        // "first" is the lower of the window's two sets, the second being first + 1; "other" is a
        // set that belongs to a different window. Form21, for example, takes sets 3 and 4 and must
        // refuse 5.
        const struct {
            const char* form;
            int first;
            int other;
        } windows[] = {{"Form20", 1, 3}, {"Form21", 3, 5}, {"Form22", 5, 3}, {"Form23", 7, 9}, {"Form24", 9, 7}};
        for (const auto& window : windows) {
            const QString form = QString::fromLatin1(window.form);
            // The lambda holds a reference to the form name of the current pass, so it must not be
            // kept beyond the loop body.
            auto row = [&form](const QString& name, int loaded) {
                QTest::addRow("%s %s", qPrintable(form), qPrintable(name)) << form << name << loaded;
            };
            row(paper_fixture::setName(window.first), window.first);
            row(paper_fixture::setName(window.first + 1), window.first + 1);
            row(paper_fixture::setName(window.other), 0);
            // The name has to match exactly: a trailing space here, or a leading zero in the row
            // below, must keep the set from loading.
            row(paper_fixture::setName(window.first) + QLatin1Char(' '), 0);
            row(QStringLiteral("第0%1套").arg(window.first), 0);
            row(QStringLiteral(""), 0);
        }
    }

    void loadsOnlyItsOwnSets()
    {
        QFETCH(QString, form);
        QFETCH(QString, name);
        QFETCH(int, loaded);
        ExamWindowRun exam(form);
        // The shape of each fixture follows the card of the window that owns the set: set 3 gets
        // 18 fill-in questions, and sets 5, 7 and 9 get 17.
        for (int other : {3, 5, 7, 9})
            paper_fixture::writePaperSet(exam.folder.path(), other, other < 5 ? 18 : 17);
        exam.openWithSetName(name);
        // The label repeats the chosen name as it was given, whether or not a set was loaded for
        // it.
        QCOMPARE(exam.text(QStringLiteral("Label133")), name);
        exam.clickCell(1);
        // With no set, the display holds only the four line breaks and the pop-up the two labels.
        if (loaded) {
            // section() with 0, 0 cuts out the first line, which is the question; the options in
            // the lines after it are covered by cellJumpsToItsQuestion().
            QCOMPARE(exam.text(QStringLiteral("Text18")).section(QLatin1Char('\n'), 0, 0),
                     paper_fixture::questionText(loaded, 1));
        } else {
            QCOMPARE(exam.text(QStringLiteral("Text18")), QStringLiteral("\n\n\n\n"));
            QCOMPARE(exam.analysisText(), QStringLiteral("答案：\n分析："));
        }
    }

    // Every number cell of every window: the question, header, CurrentQuestionNo, focus and analysis, one
    // green cell and every other cell by its own answers.
    void cellJumpsToItsQuestion_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("card");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QStringList>("answers");
        using namespace paper_texts;
        // The names are in question order, which is not the order of their numbers: (1) to (10)
        // are Label67 to Label76, (11) to (15) go back to Label62 to Label66, and (16) to (18) are
        // Label148 to Label150. Sorting the list would tie cells to the wrong questions.
        const QStringList fillIns68{"Label67", "Label68", "Label69", "Label70",  "Label71",  "Label72",
                                    "Label73", "Label74", "Label75", "Label76",  "Label62",  "Label63",
                                    "Label64", "Label65", "Label66", "Label148", "Label149", "Label150"};
        // Dropping the last name, Label150, is enough: the first 17 fill-in cells have the same
        // names on both cards.
        const QStringList fillIns67 = fillIns68.mid(0, 17);
        addCellRows("Form20", fillIns68, [](int card) { return card <= 50 ? ChoiceHeader10 : FillInHeader; });
        addCellRows("Form21", fillIns68, [](int card) { return card <= 50 ? ChoiceHeader10 : FillInHeader; });
        // Cells (6)-(12) write the header of 70 points, the other choice cells that of (1)-(40) at 1
        // point; fill-in (8) writes the header of 30 points.
        const auto headers67 = [](int card) {
            if (card <= 50)
                return card >= 6 && card <= 12 ? ChoiceHeader70 : ChoiceHeader40;
            return card == 58 ? FillInHeader30 : FillInHeader;
        };
        // The header function receives the card number, so fill-in (8) reaches it as 58. The five
        // calls together add 68 + 68 + 3 * 67 = 337 rows.
        addCellRows("Form22", fillIns67, headers67);
        addCellRows("Form23", fillIns67, headers67);
        addCellRows("Form24", fillIns67, headers67);
    }

    void cellJumpsToItsQuestion()
    {
        QFETCH(QString, form);
        QFETCH(int, card);
        QFETCH(QString, cell);
        QFETCH(QString, header);
        QFETCH(QString, focus);
        QFETCH(QStringList, answers);
        ExamWindowRun exam(form);
        WrittenExamWindow* window = exam.openForExam();
        const int fillIns = fillInsOf(form);
        // Answered before the jump: choices (3) and (50), the box of fill-in (6) with a blank alone, and
        // blanks [16], [18] and [20]: on the 68-question card the box of (16) and the second boxes of (17)
        // and (18), on the 67-question card the second boxes of (15), (16) and (17).
        exam.clickCell(3);
        // A bubble answers only for the question on screen, so the cell has to be clicked before
        // its choice can be made.
        exam.choose(3, u'B');
        exam.clickCell(50);
        exam.choose(50, u'D');
        exam.typeBlank(6, QStringLiteral(" "));
        exam.typeBlank(16, QStringLiteral("z"));
        exam.typeBlank(18, QStringLiteral("x"));
        exam.typeBlank(20, QStringLiteral("y"));
        // Blanks [16], [18] and [20] lead to different cards. With 18 fill-ins they belong to
        // (16), (17) and (18), which are cards 66, 67 and 68; with 17 they belong to (15), (16)
        // and (17), cards 65, 66 and 67. Card 56 is there because a single space in its box
        // already counts as an answer.
        const QList<int> answered =
            fillIns == 18 ? QList<int>{3, 50, 56, 66, 67, 68} : QList<int>{3, 50, 56, 65, 66, 67};
        // The focus is parked on a control that no jump is expected to choose. A fill-in cell must
        // then move it to its box, and a choice cell must leave it here.
        window->findChild<QWidget*>(QStringLiteral("Command1_1"))->setFocus();

        // The cell is clicked by the control name from the table and not through clickCell(), so
        // the row ties that name to its question number.
        exam.run.click(form, cell);
        QCOMPARE(exam.currentQuestionNo(), qint16(card));
        QCOMPARE(exam.text(QStringLiteral("Label3")), header);
        QCOMPARE(exam.text(QStringLiteral("Text18")), display(exam.firstSet(), card, fillIns));
        // A question is shown left-aligned at 10 points, in contrast to the start prompt, which
        // opensOnAFreshCard() expects centred at 12 points.
        auto displayBox = window->findChild<QTextEdit*>(QStringLiteral("Text18"));
        QCOMPARE(forms::alignment(displayBox), int(forms::AlignLeft));
        QCOMPARE(displayBox->font().pointSizeF(), 10.0);
        QCOMPARE(window->focusWidget()->objectName(), focus.isEmpty() ? QStringLiteral("Command1_1") : focus);
        QCOMPARE(exam.analysisText(), QStringLiteral("答案：") + answers.join(QLatin1Char('\n')) +
                                          QStringLiteral("\n分析：") + paper_fixture::analysis(exam.firstSet(), card));
        // Form9 must be loaded by now, since the pointer is used without a check, but the jump
        // must not bring it up on the screen.
        QVERIFY(!exam.run.loaded(QStringLiteral("Form9"))->isVisible());
        // The current cell is green even when its question has been answered, as in the rows for
        // cards 3 and 50. That is why the loop below leaves this card out.
        QCOMPARE(exam.greenCells(), QList<int>{card});
        for (int other = 1; other <= 50 + fillIns; ++other) {
            if (other != card)
                QCOMPARE(exam.cellColour(other),
                         answered.contains(other) ? card_look::Answered : card_look::Unanswered);
        }
    }

    // On the 67-question card (15), (16) and (17) own two blanks each; text in either box alone answers the
    // question, and in no other.
    void twoBlankQuestionIsAnsweredByEitherBox_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("blank");
        QTest::addColumn<int>("card");
        // Integer division puts two blanks on one card: [15] and [16] give 65, [17] and [18] give
        // 66, [19] and [20] give 67.
        for (int j = 15; j <= 20; ++j)
            QTest::addRow("Form23 [%d]", j) << "Form23" << j << 65 + (j - 15) / 2;
        QTest::newRow("Form24 [19]") << "Form24" << 19 << 67;
    }

    void twoBlankQuestionIsAnsweredByEitherBox()
    {
        QFETCH(QString, form);
        QFETCH(int, blank);
        QFETCH(int, card);
        ExamWindowRun exam(form);
        exam.openForTraining();
        exam.typeBlank(blank, QStringLiteral("x"));
        // Typing does not recolour a cell. The jump to another question causes the repaint, and
        // going to (1) keeps the cells under test from being the green one.
        exam.clickCell(1);
        // Card 64, the last question with one blank, is included to show that the answer does not
        // spill over to the question before the pairs.
        for (int other = 64; other <= 67; ++other)
            QCOMPARE(exam.cellColour(other), other == card ? card_look::Answered : card_look::Unanswered);
    }

    // A click on a number cell works out the colours from the bubbles and boxes as they are at
    // that moment. The case changes them between clicks, in both directions, and checks the cells
    // before and after.
    void jumpRepaintsWhatChangedSinceTheLastJump()
    {
        ExamWindowRun exam;
        exam.openForTraining();
        exam.clickCell(31);
        exam.choose(31, u'C');
        QCOMPARE(exam.cellColour(31), card_look::Current);  // the current cell stays green
        // Blank [9] belongs to fill-in (9), which is card 59.
        exam.typeBlank(9, QStringLiteral("a"));
        QCOMPARE(exam.cellColour(59), card_look::Unanswered);  // typing recolours nothing by itself
        exam.clickCell(33);
        QCOMPARE(exam.cellColour(31), card_look::Answered);
        QCOMPARE(exam.cellColour(59), card_look::Answered);
        exam.typeBlank(9, QString());
        exam.clickCell(33);  // the same cell again: everything repainted, nothing toggles
        QCOMPARE(exam.cellColour(59), card_look::Unanswered);
        QCOMPARE(exam.greenCells(), QList<int>{33});
    }

    void stepping_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("from");  // a cell clicked first, or 0 for a fresh window
        // Button 0 is previous and button 1 is next.
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("header");
        QTest::addColumn<int>("shown");  // the question on screen afterwards, 0 for the start prompt
        const QString start = paper_texts::PaperStartPrompt;
        const QString end = paper_texts::PaperEndPrompt;
        const QString choice = paper_texts::ChoiceHeader10;
        const QString fillIn = paper_texts::FillInHeader;
        // At either end the step is refused with a prompt and the number stays as it was. The
        // header is still written, and the test expects the display left-aligned here too,
        // although the start prompt remains in it.
        QTest::newRow("previous on a fresh window") << "Form20" << 0 << 0 << 0 << start << choice << 0;
        QTest::newRow("next on a fresh window") << "Form20" << 0 << 1 << 1 << "" << choice << 1;
        QTest::newRow("previous at (1)") << "Form20" << 1 << 0 << 1 << start << choice << 1;
        QTest::newRow("next at choice (4)") << "Form20" << 4 << 1 << 5 << "" << choice << 5;
        // The step crosses from the choice part to the fill-in part with a plain 50 + 1, and the
        // row after it comes back the same way.
        QTest::newRow("next at choice (50)") << "Form20" << 50 << 1 << 51 << "" << fillIn << 51;
        QTest::newRow("previous at fill-in (1)") << "Form20" << 51 << 0 << 50 << "" << choice << 50;
        QTest::newRow("previous at fill-in (18)") << "Form20" << 68 << 0 << 67 << "" << fillIn << 67;
        QTest::newRow("next at fill-in (18)") << "Form20" << 68 << 1 << 68 << end << fillIn << 68;
        // The 67-question card ends at fill-in (17); the step writes its own two headers, whatever
        // header the cell clicked first wrote.
        QTest::newRow("Form22 next at choice (7)") << "Form22" << 7 << 1 << 8 << "" << choice << 8;
        // This target tells a step from a click: clicking the cell of card 58 on this window
        // writes the header of 30 points, but stepping to it must write the general fill-in
        // header.
        QTest::newRow("Form22 next at fill-in (7)") << "Form22" << 57 << 1 << 58 << "" << fillIn << 58;
        // Card 65 is the first question with two blanks on this card, so the focus check expects
        // the box of [15], Text17.
        QTest::newRow("Form22 next at fill-in (14)") << "Form22" << 64 << 1 << 65 << "" << fillIn << 65;
        QTest::newRow("Form22 next at fill-in (16)") << "Form22" << 66 << 1 << 67 << "" << fillIn << 67;
        QTest::newRow("Form22 previous at fill-in (17)") << "Form22" << 67 << 0 << 66 << "" << fillIn << 66;
        QTest::newRow("Form22 next at fill-in (17)") << "Form22" << 67 << 1 << 67 << end << fillIn << 67;
        QTest::newRow("Form23 next at fill-in (16)") << "Form23" << 66 << 1 << 67 << "" << fillIn << 67;
        QTest::newRow("Form23 next at fill-in (17)") << "Form23" << 67 << 1 << 67 << end << fillIn << 67;
        QTest::newRow("Form24 next at choice (12)") << "Form24" << 12 << 1 << 13 << "" << choice << 13;
        QTest::newRow("Form24 previous at fill-in (9)") << "Form24" << 59 << 0 << 58 << "" << fillIn << 58;
        QTest::newRow("Form24 next at fill-in (17)") << "Form24" << 67 << 1 << 67 << end << fillIn << 67;
    }

    void stepping()
    {
        QFETCH(QString, form);
        QFETCH(int, from);
        QFETCH(int, button);
        QFETCH(int, number);
        QFETCH(QString, prompt);
        QFETCH(QString, header);
        QFETCH(int, shown);
        ExamWindowRun exam(form);
        WrittenExamWindow* window = exam.openForTraining();
        const int fillIns = fillInsOf(form);
        // With 0 no cell is clicked, and the step starts from the number 0 that opening leaves.
        if (from > 0)
            exam.clickCell(from);
        exam.step(button);
        QCOMPARE(exam.currentQuestionNo(), qint16(number));
        QCOMPARE(exam.promptText(), prompt);
        QCOMPARE(exam.text(QStringLiteral("Label3")), header);
        QCOMPARE(exam.text(QStringLiteral("Text18")),
                 shown ? display(exam.firstSet(), shown, fillIns) : paper_texts::StartPrompt);
        QCOMPARE(forms::alignment(window->findChild<QWidget*>(QStringLiteral("Text18"))), int(forms::AlignLeft));
        QCOMPARE(exam.greenCells(), shown ? QList<int>{shown} : QList<int>{});
        // The focus is checked for fill-in questions alone, where the step has to reach the box of
        // the first blank. Card 51 gives Text3, and card 67 on Form22 starts at [19] and gives
        // Text22.
        if (shown > 50) {
            const int first = fixtureBlanks(fillIns, shown - 50).first();
            QCOMPARE(window->focusWidget()->objectName(),
                     QStringLiteral("Text%1").arg(first <= 15 ? first + 2 : first + 3));
        }
    }

    // A step repaints the cell it reaches and the cells on either side, while a click on a number
    // cell repaints the whole card. Colours further away may therefore be out of date after a
    // step, and this case expects exactly that.
    void stepRecoloursOnlyTheNeighbours()
    {
        ExamWindowRun exam;
        exam.openForTraining();
        exam.clickCell(49);
        exam.choose(49, u'A');
        exam.typeBlank(1, QStringLiteral("x"));
        exam.typeBlank(3, QStringLiteral("y"));  // fill-in (3): no neighbour of the steps below
        exam.clickCell(10);
        exam.choose(10, u'B');
        exam.clickCell(50);
        exam.step(1);  // to fill-in (1): (50) and (2) recoloured
        QCOMPARE(exam.cellColour(50), card_look::Unanswered);
        QCOMPARE(exam.cellColour(51), card_look::Current);
        exam.step(0);  // back to (50): (49) by its bubbles, fill-in (1) by Text3
        QCOMPARE(exam.cellColour(49), card_look::Answered);
        QCOMPARE(exam.cellColour(51), card_look::Answered);
        QCOMPARE(exam.cellColour(53), card_look::Answered);  // repainted by the jump to (50) only
        // Emptying the box makes the colour of card 53 out of date. If the next step repainted the
        // whole card, the cell would turn unanswered and the check after it would fail.
        exam.typeBlank(3, QString());
        exam.step(0);
        QCOMPARE(exam.cellColour(53), card_look::Answered);  // not a neighbour: keeps its colour
        QCOMPARE(exam.greenCells(), QList<int>{49});
    }

    void walkingThePaperKeepsOneGreenCell_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("cards");
        // One window for each size of card: the walk has to stop at 68 on one and at 67 on the
        // other.
        QTest::newRow("Form20") << "Form20" << 68;
        QTest::newRow("Form22") << "Form22" << 67;
    }

    void walkingThePaperKeepsOneGreenCell()
    {
        QFETCH(QString, form);
        QFETCH(int, cards);
        ExamWindowRun exam(form);
        exam.openForTraining();
        for (int number = 1; number <= cards; ++number) {
            exam.step(1);
            // Comparing the whole list also proves that the cell left behind has lost its green.
            QCOMPARE(exam.greenCells(), QList<int>{number});
        }
        exam.step(1);  // past the end: nothing moves
        QCOMPARE(exam.greenCells(), QList<int>{cards});
        for (int number = cards - 1; number >= 1; --number) {
            exam.step(0);
            QCOMPARE(exam.greenCells(), QList<int>{number});
        }
    }

    void stepNeverOverflowsTheQuestionNumber_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("number");
        // The question number is a qint16, so 32767 + 1 would not fit. The step has to end on the
        // last card, 68, instead of wrapping round to a negative number.
        QTest::newRow("next at the largest number") << "Form20" << 32767 << 1 << 68;
        // 32766 would fit the type but lies beyond the card, so going back is limited to the last
        // card as well.
        QTest::newRow("previous at the largest number") << "Form20" << 32767 << 0 << 68;
        QTest::newRow("previous at 69") << "Form20" << 69 << 0 << 68;
        // Below zero there is no pull towards the card: -5 simply becomes -4.
        QTest::newRow("next below zero") << "Form20" << -5 << 1 << -4;
        // The smallest qint16 has no predecessor, so the number must stay where it is.
        QTest::newRow("previous below zero") << "Form20" << -32768 << 0 << -32768;
        QTest::newRow("Form22 next at the largest number") << "Form22" << 32767 << 1 << 67;
        // 69 - 1 = 68 would be a question on the larger card, but this one ends at 67. The row
        // shows that the limit comes from the window's own card.
        QTest::newRow("Form22 previous at 69") << "Form22" << 69 << 0 << 67;
        QTest::newRow("Form22 previous at 68") << "Form22" << 68 << 0 << 67;
    }

    void stepNeverOverflowsTheQuestionNumber()
    {
        QFETCH(QString, form);
        QFETCH(int, left);
        QFETCH(int, button);
        QFETCH(int, number);
        ExamWindowRun exam(form);
        exam.openForTraining();
        // The number is written straight into the registry, because clicks on the cells cannot
        // produce values outside the card.
        exam.run.registry.setCurrentQuestionNo(qint16(left));
        exam.step(button);
        QCOMPARE(int(exam.currentQuestionNo()), number);
    }

    void bubblesAnswerOnlyInTheCurrentRow()
    {
        ExamWindowRun exam;
        exam.openForTraining();
        exam.choose(1, u'A');  // no question on screen yet
        QCOMPARE(exam.bubbleColour(1, 1), card_look::Unanswered);

        exam.clickCell(7);
        // Row (8) is clicked while (7) is on screen, so the click must have no effect on any of
        // its four bubbles.
        exam.choose(8, u'B');
        for (int index = 1; index <= 4; ++index)
            QCOMPARE(exam.bubbleColour(8, index), card_look::Unanswered);
        exam.choose(7, u'B');
        QCOMPARE(exam.bubbleColour(7, 2), card_look::Chosen);
        exam.choose(7, u'C');  // the choice moves ...
        exam.choose(7, u'C');  // ... and a second click does not take it back
        for (int index = 1; index <= 4; ++index)
            QCOMPARE(exam.bubbleColour(7, index), index == 3 ? card_look::Chosen : card_look::Unanswered);
        // Choosing does not take the green away; the answered colour appears after moving to
        // another question.
        QCOMPARE(exam.cellColour(7), card_look::Current);

        // The rows of (4) and (5) stand on different control ranges; each answers to its own number.
        exam.clickCell(4);
        // The wrong row is clicked first, while (4) is the current question, and then the right
        // one. If rows were matched to the wrong question, one of the two checks below would fail.
        exam.choose(5, u'A');
        exam.choose(4, u'D');
        QCOMPARE(exam.bubbleColour(5, 1), card_look::Unanswered);
        QCOMPARE(exam.bubbleColour(4, 4), card_look::Chosen);

        exam.clickCell(51);  // a fill-in question: no row answers
        exam.choose(7, u'A');
        // The earlier choice C, index 3, has to survive the ignored click on A.
        QCOMPARE(exam.bubbleColour(7, 3), card_look::Chosen);
        QCOMPARE(exam.bubbleColour(7, 1), card_look::Unanswered);
    }

    // A timed paper runs its clock (whose counting tst_countdown covers) from the load on; the clock's alarm
    // shows the alarm window and its time-up the time-up notice.
    void countdown()
    {
        ExamWindowRun exam;
        QVERIFY(exam.openForExam());
        QVERIFY(exam.run.timerRuns(QStringLiteral("Form20"), QStringLiteral("Timer1")));
        QVERIFY(exam.run.timerRuns(QStringLiteral("Form20"), QStringLiteral("Timer2")));
        // One firing of Timer2 takes Label131 from its opening value of 60 to 59.
        exam.run.fireTimer(QStringLiteral("Form20"), QStringLiteral("Timer2"));
        QCOMPARE(exam.text(QStringLiteral("Label131")), QStringLiteral("59"));

        // A form that has not been loaded counts as not shown, so the checks can name a window
        // before it exists.
        auto shown = [&exam](const char* form) {
            FormWindow* w = exam.run.loaded(QString::fromLatin1(form));
            return w && w->isVisible();
        };
        // 115 firings take Label129 from 119 down to 4, the value at which the alarm window is
        // expected.
        exam.run.fireTimer(QStringLiteral("Form20"), QStringLiteral("Timer1"), 119 - 4);
        QCOMPARE(exam.text(QStringLiteral("Label129")), QStringLiteral("4"));
        QVERIFY(shown("Form17") && !shown("Form18"));
        // The alarm window is closed before the clock goes on, so the check after time-up can tell
        // whether it has come up a second time.
        exam.run.form(QStringLiteral("Form17"))->closeSelf();
        exam.run.fireTimer(QStringLiteral("Form20"), QStringLiteral("Timer1"), 4);
        QCOMPARE(exam.text(QStringLiteral("Label129")), QStringLiteral("0"));
        QVERIFY(shown("Form18") && !shown("Form17"));
        // At 0 the timer must have stopped, so the count cannot run below zero.
        QVERIFY(!exam.run.timerRuns(QStringLiteral("Form20"), QStringLiteral("Timer1")));
    }

    void trainingHasNoClockAndAHandInFreezesIt()
    {
        ExamWindowRun exam;
        WrittenExamWindow* training = exam.openForTraining();
        QVERIFY(!training->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
        QVERIFY(!training->findChild<QTimer*>(QStringLiteral("Timer2"))->isActive());
        QCOMPARE(exam.text(QStringLiteral("Label129")), QStringLiteral("不限"));

        exam.run.click(QStringLiteral("Form20"), QStringLiteral("Command3"));
        // Leaving the paper may put off the deletion of its window. Flushing completes it before
        // the next window opens, and the training pointer must not be used after this line.
        Harness::flushDeletes();
        WrittenExamWindow* timed = exam.openForExam();
        // One firing moves the value off its starting 60. The 59 expected after the hand-in then
        // shows that the clock was stopped where it stood and not reset.
        exam.run.fireTimer(QStringLiteral("Form20"), QStringLiteral("Timer2"));
        exam.handIn();
        QVERIFY(!timed->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
        QVERIFY(!timed->findChild<QTimer*>(QStringLiteral("Timer2"))->isActive());
        QCOMPARE(exam.text(QStringLiteral("Label131")), QStringLiteral("59"));
    }

    // The rows come from a shared helper, which has to supply the columns examType, studyMode and
    // shown that the test fetches.
    void backLeavesThePaper_data() { addWrittenPaperReturnRows(); }

    void backLeavesThePaper()
    {
        QFETCH(QString, examType);
        QFETCH(QString, studyMode);
        QFETCH(QString, shown);
        ExamWindowRun exam;
        exam.openForTraining();
        exam.clickCell(5);
        exam.choose(5, u'A');
        // Form9 is brought up first, so the return has an open window to unload and not just a
        // hidden one.
        exam.run.show(QStringLiteral("Form9"));
        // The session is changed after the paper was opened, so the window to return to must
        // follow the values in force when "返回" is clicked.
        exam.setSession(examType, studyMode, QStringLiteral("第1套"));
        exam.run.click(QStringLiteral("Form20"), QStringLiteral("Command3"));
        QCOMPARE(exam.currentQuestionNo(), qint16(0));
        // The list holds one name, so neither the paper nor Form9 may remain visible beside the
        // window returned to.
        QCOMPARE(exam.run.visibleForms(), QStringList{shown});
        QVERIFY(!exam.run.isLoaded(QStringLiteral("Form20")));
        QVERIFY(!exam.run.isLoaded(QStringLiteral("Form9")));

        // Opened again, the window starts afresh.
        Harness::flushDeletes();
        // Question (5) was answered with A before leaving; neither its bubble nor its cell may
        // show that in the new window.
        exam.openForExam();
        QCOMPARE(exam.bubbleColour(5, 1), card_look::Unanswered);
        QCOMPARE(exam.cellColour(5), card_look::Unanswered);
        QCOMPARE(exam.text(QStringLiteral("Label3")), paper_texts::ChoiceHeaderDesign);
    }

    void questionDisplayIsGuarded()
    {
        ExamWindowRun exam;
        WrittenExamWindow* window = exam.openForTraining();
        auto display = window->findChild<QTextEdit*>(QStringLiteral("Text18"));
        auto menu = window->findChild<QMenu*>(QStringLiteral("popmenu"));
        QVERIFY(menu);
        // The press goes to the viewport because a QTextEdit receives its mouse events there and
        // not on its outer frame.
        QTest::mousePress(display->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(menu->isVisible());
        // A popup stays open until it is closed, so it is hidden before the text is checked.
        menu->hide();
        QCOMPARE(exam.text(QStringLiteral("Text18")), paper_texts::StartPrompt);
    }
};

// The class has Q_OBJECT inside a .cpp file, so its meta-object code comes from the .moc include
// below, which must stay after the class definition.
EXAM_TEST(ExamWindowTest)
#include "tst_exam_window.moc"
