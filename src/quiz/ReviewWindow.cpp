/*
 * Shows how a quiz went and lets the learner look up single questions afterwards. The constructor
 * makes the cells under the names that quiz_grids gives, and showMarking finds them by the same
 * names to fill them. It also stores the chapter text, which the question numbers and the way back
 * read later. The way back only hides the window, so whatever a new marking does not overwrite has
 * to be cleared by code.
 */
#include "quiz/ReviewWindow.h"

#include "content/ChapterTable.h"
#include "content/ContentLibrary.h"
#include "content/QuizKeyTable.h"
#include "content/Syllabus.h"
#include "forms/Controls.h"
#include "forms/Design.h"
#include "forms/FormRegistry.h"
#include "quiz/QuizGrids.h"
#include "quiz/QuizLook.h"
#include "rules/QuizReviewText.h"
#include "rules/QuizScoring.h"
#include "rules/WindowIds.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTextEdit>

using namespace forms;

namespace {

const QString SyllabusTitle = QStringLiteral("考试大纲");
const QString ReviewInstruction = QString(22, QChar(0x3000)) + QStringLiteral("说明：单击题号可查看该题的试题评析！");

QLabel* addBorderedLabel(QWidget* parent, const QString& name, const QString& caption, Box box)
{
    QLabel* label = addLabel(parent, name, caption, box);
    setLabelBorder(label);
    setAlignment(label, AlignCenter);
    return label;
}

}  // namespace

ReviewWindow::ReviewWindow(FormRegistry& registry) : FormWindow(registry)
{
    setDesign(QStringLiteral(" 评析"), 1545, 1830, 11565, 7305, Border::FixedSingle, false, false);
    QWidget* area = client();

    QWidget* heading = addFrame(area, QStringLiteral("Frame1"), QString(), {240, 0, 11175, 735});
    QLabel* title =
        addLabel(heading, QStringLiteral("Label1"), QStringLiteral("本次测验评析项目："), {2520, 240, 2775, 375});
    setAlignment(title, AlignRight);
    setDesignFont(title, face::Hei, 14.25);
    setBackColor(title, rgb(255, 255, 255));
    m_chapterLabel = addLabel(heading, QStringLiteral("Label2"), QString(), {5280, 240, 2895, 375});
    setLabelBorder(m_chapterLabel);
    setBackColor(m_chapterLabel, palette().color(QPalette::Base));
    setDesignFont(m_chapterLabel, face::Kai, 14.25, true);

    QWidget* results = addFrame(area, QStringLiteral("Frame3"), QString(), {240, 720, 11175, 4215});
    buildGrid(results);
    buildSectionTable(results);

    QWidget* reviewBand = addFrame(area, QStringLiteral("Frame2"), QString(), {240, 4920, 11175, 1815});
    QLabel* reviewCaption =
        addLabel(reviewBand, QStringLiteral("Label140"), QStringLiteral("评析"), {600, 720, 735, 375});
    setLabelBorder(reviewCaption);
    setDesignFont(reviewCaption, face::Kai, 14.25);
    m_reviewBox = addMultiLineBox(reviewBand, QStringLiteral("Text2"), Syllabus::of(registry.content()).text(),
                                  {1560, 240, 9375, 1455}, true);
    setCodeFace(m_reviewBox);
    guardDisplayBox(m_reviewBox);

    QPushButton* back = addButton(area, QStringLiteral("Command5"), QStringLiteral("返回"), {10680, 6840, 615, 375});
    setDesignFont(back, face::Kai, 10.5);
    connect(back, &QPushButton::clicked, this, &ReviewWindow::onBackClicked);
}

void ReviewWindow::buildGrid(QWidget* frame)
{
    const QString rowCaptions[] = {QStringLiteral("题号"), QStringLiteral("你选择的答案"),
                                   QStringLiteral("本题正确答案")};
    const QString rowNames[] = {QStringLiteral("Label8"), QStringLiteral("Label10"), QStringLiteral("Label104")};
    // The tops come to 360, 600 and 840, the same as those of the number, answer and key cells
    // below, so each caption stands beside its row.
    for (int row = 0; row < 3; ++row)
        setAlignment(addLabel(frame, rowNames[row], rowCaptions[row], {240, 360 + 240 * row, 1095, 255}), AlignRight);

    QList<QLabel*> numbers;
    for (int n = 1; n <= quiz_grids::Cells; ++n) {
        // Cell 40 starts at 1440 + 240 * 39 = 10800 and ends at 11055, inside the frame's 11175.
        const int left = 1440 + 240 * (n - 1);
        ClickableLabel* number =
            addClickableLabel(frame, quiz_grids::reviewNumberCell(n), QString::number(n), {left, 360, 255, 255});
        setAlignment(number, AlignCenter);
        numbers << number;
        setBackColor(number, bgr(0x00FF00FF));
        number->setCursor(Qt::PointingHandCursor);
        connect(number, &ClickableLabel::clicked, this, [this, n] { onQuestionNumberClicked(n); });
        for (const auto& [name, top] :
             {std::pair{quiz_grids::reviewAnswerCell(n), 600}, std::pair{quiz_grids::reviewKeyCell(n), 840}}) {
            QLabel* cell = addBorderedLabel(frame, name, QString(), {left, top, 255, 255});
            setBackColor(cell, bgr(0x00C0E0FF));
        }
    }

    // One size and weight for the row, each number two pixels from each edge of its cell, so that neighbouring
    // numbers stand apart in any face; in the code face, whose digits keep their strokes at the 10 pixels that two
    // digits in a cell come to, where some Chinese faces' digits grey.
    for (QLabel* number : std::as_const(numbers))
        setCodeFace(number);
    giveRowOneFont(numbers, numbers.first()->font(), 2);

    QLabel* legend = addLabel(
        frame, QStringLiteral("Label105"),
        QStringLiteral("说明：题号底纹为红色----表示做对的题；黄色----表示做错的题；粉色----表示未做的题或无题"),
        {360, 1200, 7935, 255});
    setBackColor(legend, bgr(0x00FFFF00));
    setForeColor(legend, bgr(0x000000C0));
}

void ReviewWindow::buildSectionTable(QWidget* frame)
{
    addLine(frame, QStringLiteral("Line1"), 120, 1560, 11040, 1560, bgr(0x0000FF00), 2);
    addLine(frame, QStringLiteral("Line2"), 120, 3000, 11040, 3000, bgr(0x0000FF00), 2);
    setDesignFont(
        addBorderedLabel(frame, QStringLiteral("Label150"), QStringLiteral("测验结果"), {480, 2040, 855, 735}),
        face::Kai, 14.25);

    // Two column pairs: sections 1 and 2 on the left, 3 and 4 on the right.
    const int nameLefts[] = {2280, 6360};
    const int rateLefts[] = {4680, 8760};
    const QString nameHeads[] = {QStringLiteral("Label151"), QStringLiteral("Label181")};
    const QString rateHeads[] = {QStringLiteral("Label152"), QStringLiteral("Label182")};
    for (int column = 0; column < 2; ++column) {
        setAlignment(addLabel(frame, nameHeads[column], QStringLiteral("章节"), {nameLefts[column], 1680, 2295, 255}),
                     AlignCenter);
        setAlignment(
            addLabel(frame, rateHeads[column], QStringLiteral("正确率（%）"), {rateLefts[column], 1680, 1095, 255}),
            AlignCenter);
    }
    for (int k = 1; k <= 4; ++k) {
        // Integer division picks the column pair and the remainder picks the row. For k = 3, (3 -
        // 1) / 2 is 1 and the remainder is 0, so section 3 stands at top 1920 on the right, with
        // its name at 6360 and its rate at 8760.
        const int column = (k - 1) / 2;
        const int top = (k - 1) % 2 == 0 ? 1920 : 2400;
        addBorderedLabel(frame, quiz_grids::sectionNameCell(k), QString(), {nameLefts[column], top, 2295, 375});
        QLabel* rate =
            addBorderedLabel(frame, quiz_grids::sectionRateCell(k), QString(), {rateLefts[column], top, 1095, 375});
        setForeColor(rate, bgr(0x000000FF));
        setDesignFont(rate, face::Kai, 12, true);
    }

    setDesignFont(addBorderedLabel(frame, QStringLiteral("Label139"), QStringLiteral("结论"), {480, 3480, 855, 375}),
                  face::Kai, 14.25);
    m_conclusion = addMultiLineBox(frame, QStringLiteral("Text1"), QString(), {2040, 3240, 7935, 855}, false);
    setDesignFont(m_conclusion, face::Kai, 14.25, true);
}

void ReviewWindow::showMarking(const QString& chapter, HostGroup host, const QStringList& answers)
{
    // Set at each marking because a click on a question number leaves the box left-aligned at size
    // 10.
    setAlignment(m_reviewBox, AlignCenter);
    setFontSize(m_reviewBox, 20);
    setTextOf(m_reviewBox, ReviewInstruction);
    // Stored before the early return below, so the question numbers and "返回" also have the current
    // chapter when it has no key entry.
    m_chapter = chapter;
    setTextOf(m_chapterLabel, m_chapter);
    // All 40 keys are blanked because the loop further down fills only as many as the chapter has:
    // after a quiz of 40 questions, one of 30 would otherwise still show keys 31 to 40.
    // answers.value() gives an empty text where the list is shorter.
    for (int q = 1; q <= quiz_grids::Cells; ++q) {
        setTextOf(control(quiz_grids::reviewAnswerCell(q)), answers.value(q - 1));
        setTextOf(control(quiz_grids::reviewKeyCell(q)), QString());
    }

    ContentLibrary& content = registry().content();
    const ChapterTable& chapters = ChapterTable::of(content);
    const QuizKeyEntry* entry = QuizKeyTable::of(content).find(chapters, host, chapter);
    // Nothing can be scored without an entry, so the section cells, the conclusion and the number
    // colours of an earlier quiz are cleared here.
    if (!entry) {
        // MaxSections must not exceed the four places that buildSectionTable makes, since the
        // cells are looked up by name.
        for (int k = 1; k <= QuizKeyTable::MaxSections; ++k) {
            setTextOf(control(quiz_grids::sectionNameCell(k)), QString());
            setTextOf(control(quiz_grids::sectionRateCell(k)), QString());
        }
        setTextOf(m_conclusion, QString());
        for (int q = 1; q <= quiz_grids::Cells; ++q)
            setBackColor(control(quiz_grids::reviewNumberCell(q)), quiz_look::unansweredColour());
        return;
    }
    // A found entry is taken to mean that the chapter table knows the caption, so the result of
    // byCaption is dereferenced without a test.
    const quiz_scoring::QuizResult result = quiz_scoring::score(*entry, chapters.byCaption(chapter)->group, answers);
    // count() must be at most 40, the number of cells in the grid. Marks count from 0, so question
    // q has its mark at q - 1. Numbers after the last question keep the colour they had.
    for (int q = 1; q <= entry->count(); ++q) {
        setTextOf(control(quiz_grids::reviewKeyCell(q)), entry->key(q));
        const quiz_scoring::Mark mark = result.marks[q - 1];
        setBackColor(control(quiz_grids::reviewNumberCell(q)),
                     mark == quiz_scoring::Mark::Right   ? quiz_look::rightColour()
                     : mark == quiz_scoring::Mark::Wrong ? quiz_look::wrongColour()
                                                         : quiz_look::unansweredColour());
    }
    for (int k = 1; k <= QuizKeyTable::MaxSections; ++k) {
        // With two sections, places 3 and 4 are not used, and their cells are emptied instead of
        // keeping an earlier quiz's values. The test also guards the index k - 1.
        const bool used = k <= result.sections.size();
        setTextOf(control(quiz_grids::sectionNameCell(k)), used ? result.sections[k - 1].name : QString());
        setTextOf(control(quiz_grids::sectionRateCell(k)),
                  used ? QString::number(result.sections[k - 1].rate) : QString());
    }
    setTextOf(m_conclusion, result.conclusion);
}

void ReviewWindow::showSyllabus()
{
    if (registry().show(id()))
        setTextOf(this, SyllabusTitle);
}

void ReviewWindow::onQuestionNumberClicked(int n)
{
    // Undoes the centred type at size 20 that showMarking sets for its instruction.
    setAlignment(m_reviewBox, AlignLeft);
    setFontSize(m_reviewBox, 10);
    setFontName(m_reviewBox, face::Song);
    // With no text for n, the box keeps what it showed, in the new format.
    if (const std::optional<QString> text = quiz_review::reviewText(registry().content(), m_chapter, n))
        setTextOf(m_reviewBox, *text);
}

void ReviewWindow::onBackClicked()
{
    hide();
    // showMarking colours only as many numbers as the chapter has questions. Without this reset, a
    // quiz of 30 questions after one of 40 would show the old colours on 31 to 40.
    for (int n = 1; n <= quiz_grids::Cells; ++n)
        setBackColor(control(quiz_grids::reviewNumberCell(n)), quiz_look::unansweredColour());
    const Chapter* chapter = ChapterTable::of(registry().content()).byCaption(m_chapter);
    // An empty or unknown chapter text also leads to the window of group B.
    registry().show(chapter && chapter->host == HostGroup::A ? WindowId::QuizWindowA : WindowId::QuizWindowB);
}
