/*
 * Turns question, blank and card numbers into control names, boxes and item numbers, from two
 * fixed tables and a few formulas. The choice part is computed from the question number. The
 * fill-in part is looked up in the tables of the layout by number minus one, so both tables must
 * stay complete and in rising order. cardLayout68 spells its tables out, and cardLayout67 copies
 * them and changes the rows that differ.
 */
#include "written_exam/CardLayout.h"

#include "content/PaperSet.h"

namespace {

QString label(int number)
{
    return QStringLiteral("Label%1").arg(number);
}

// Cells of the choice frame: (1)-(29) on the first line, (30)-(50) on the second; the bubbles of a
// question stand under its number, 240 apart, on the number's left edge.
constexpr int FirstLineTop = 240;
constexpr int SecondLineTop = 1440;
// Four bubbles must fit between the two lines: the fourth starts at 240 + 4 * 240 = 1200 and, 195
// high, ends at 1395, just above the second line at 1440. A larger step would push it into the
// second line.
constexpr int BubbleStep = 240;

}  // namespace

// The tables are taken as given, without a check: fillIns[0] must be question (1) and blanks[0]
// blank 1, since the look-ups go by position and not by the number stored in the row.
CardLayout::CardLayout(QString name, int fillInFrameHeight, QList<int> shortChoiceCells,
                       QList<FillInCellDesign> fillIns, QList<BlankDesign> blanks)
    : m_name(std::move(name)), m_fillInFrameHeight(fillInFrameHeight), m_shortChoiceCells(std::move(shortChoiceCells)),
      m_fillIns(std::move(fillIns)), m_blanks(std::move(blanks))
{
}

QString CardLayout::choiceCellName(int q)
{
    // Questions 1-30 give Label8 to Label37 and 31-50 give Label42 to Label61. The jump leaves out
    // Label38 to Label41, which are the bubble rows of questions 1-4.
    return label(q <= 30 ? q + 7 : q + 11);
}

QString CardLayout::bubbleRowName(int q)
{
    // Rows 1-4 give Label38 to Label41, rows 5-50 give Label77 to Label122. The range between
    // holds the later choice cells and the cells of fill-in questions (1)-(15).
    return label(q <= 4 ? q + 37 : q + 72);
}

QString CardLayout::blankBoxName(int j)
{
    // Blanks 1-15 give Text3 to Text17 and 16-20 give Text19 to Text23; Text18 is skipped.
    return QStringLiteral("Text%1").arg(j <= 15 ? j + 2 : j + 3);
}

QString CardLayout::blankTagName(int j)
{
    if (j == 1)
        return label(4);
    // Blanks 2-6 give Label123 to Label127 and 7-20 give Label134 to Label147. Blank 1 fits
    // neither run and is handled above.
    return label(j <= 6 ? j + 121 : j + 127);
}

QString CardLayout::cellName(int card) const
{
    if (card >= 1 && card <= PaperSet::ChoiceCount)
        return choiceCellName(card);
    // Card 51 becomes k = 1. Card 68 becomes k = 18, which is Label150 in the 68-question layout
    // but lies past the 17 questions of the other, so there the name is empty.
    const int k = card - PaperSet::ChoiceCount;
    if (k >= 1 && k <= fillInCount())
        return m_fillIns[k - 1].cell;
    return {};
}

QList<int> CardLayout::blanksOf(int k) const
{
    return k >= 1 && k <= fillInCount() ? m_fillIns[k - 1].blanks : QList<int>();
}

int CardLayout::firstBlankOf(int k) const
{
    const QList<int> blanks = blanksOf(k);
    // Blanks count from 1, so 0 can stand for "no such question". The first entry is the lowest
    // only because each list in the tables rises.
    return blanks.isEmpty() ? 0 : blanks.first();
}

QList<int> CardLayout::itemsOf(int card) const
{
    if (card >= 1 && card <= PaperSet::ChoiceCount)
        return {card};
    QList<int> items;
    // In the 68-question layout card 67 is k = 17 with blanks 17 and 18, so its items are 67 and
    // 68, and card 68 gives 69 and 70. A card outside the layout has no blanks and gives an empty
    // list.
    for (int j : blanksOf(card - PaperSet::ChoiceCount))
        items << PaperSet::ChoiceCount + j;
    return items;
}

forms::Box CardLayout::choiceCellBox(int q) const
{
    // The list of short cells is the one part of the choice geometry that differs between the
    // layouts.
    const int height = m_shortChoiceCells.contains(q) ? 190 : 195;
    if (q <= 9)
        return {240 * q, FirstLineTop, 240, height};
    // Two-digit numbers need wider cells, so from 10 on the step is 360 instead of 240: question 9
    // stands at 2160, 10 at 2520 and 29 at 9360. The second line starts again at 360 and ends with
    // question 50 at 7560.
    if (q <= 29)
        return {2520 + 360 * (q - 10), FirstLineTop, q == 14 ? 310 : 315, height};
    return {360 + 360 * (q - 30), SecondLineTop, 315, height};
}

forms::Box CardLayout::bubbleBox(int q, int index) const
{
    const forms::Box cell = choiceCellBox(q);
    // These bubbles are 255 high while the step is 240, so each reaches 15 past the top of the
    // next place in its column.
    const bool large = (q == 10 && index >= 2) || (q == 42 && index >= 3);
    return {cell.left, cell.top + BubbleStep * index, large ? 255 : 240, large ? 255 : 195};
}

forms::Box CardLayout::blankTagBox(const BlankDesign& blank)
{
    // Tags of blanks 10-20 are wider to hold two digits.
    return {blank.tagLeft, blank.top, blank.blank <= 9 ? 255 : 375, 255};
}

const CardLayout& cardLayout68()
{
    // Built on the first call and kept until the program ends, so references to the layout, such
    // as the one an AnswerCard holds, stay valid.
    static const CardLayout layout(QStringLiteral("CardLayout68"), 2775, {3, 4, 5, 6, 7, 8, 9},
                                   {
                                       {1, label(67), {120, 240, 255, 195}, {1}},
                                       {2, label(68), {1680, 240, 255, 195}, {2}},
                                       {3, label(69), {3480, 240, 255, 195}, {3}},
                                       {4, label(70), {5280, 240, 255, 195}, {4}},
                                       {5, label(71), {6960, 240, 255, 195}, {5}},
                                       {6, label(72), {120, 840, 255, 195}, {6}},
                                       {7, label(73), {1680, 840, 255, 195}, {7}},
                                       {8, label(74), {3480, 840, 255, 195}, {8}},
                                       {9, label(75), {5280, 840, 255, 195}, {9}},
                                       {10, label(76), {6840, 840, 375, 195}, {10}},
                                       {11, label(62), {120, 1440, 375, 255}, {11}},
                                       {12, label(63), {1680, 1440, 375, 255}, {12}},
                                       {13, label(64), {3480, 1440, 375, 255}, {13}},
                                       {14, label(65), {5160, 1440, 375, 255}, {14}},
                                       {15, label(66), {6960, 1440, 375, 255}, {15}},
                                       {16, label(148), {120, 2040, 375, 255}, {16}},
                                       {17, label(149), {1680, 2040, 375, 255}, {17, 18}},
                                       {18, label(150), {5160, 2040, 375, 255}, {19, 20}},
                                   },
                                   {
                                       {1, 240, 360, 720, 975, 300, QStringLiteral("Line3"), 480, 1680},
                                       {2, 240, 1920, 2280, 975, 270, QStringLiteral("Line5"), 2040, 3360},
                                       {3, 240, 3720, 4080, 1215, 300, QStringLiteral("Line7"), 3840, 5160},
                                       {4, 240, 5520, 5880, 975, 270, QStringLiteral("Line9"), 5520, 6840},
                                       {5, 240, 7200, 7560, 975, 300, QStringLiteral("Line11"), 7320, 8640},
                                       {6, 840, 360, 720, 855, 270, QStringLiteral("Line4"), 600, 1800},
                                       {7, 840, 1920, 2280, 975, 270, QStringLiteral("Line6"), 2160, 3480},
                                       {8, 840, 3720, 4080, 1095, 270, QStringLiteral("Line8"), 3960, 5280},
                                       {9, 840, 5520, 5760, 975, 270, QStringLiteral("Line10"), 5520, 6840},
                                       {10, 840, 7200, 7680, 975, 270, QStringLiteral("Line12"), 7320, 8640},
                                       {11, 1440, 480, 840, 735, 255, QStringLiteral("Line17"), 600, 1800},
                                       {12, 1440, 2040, 2400, 975, 255, QStringLiteral("Line18"), 2160, 3480},
                                       {13, 1440, 3840, 4200, 855, 255, QStringLiteral("Line19"), 3960, 5280},
                                       {14, 1440, 5520, 6000, 855, 255, QStringLiteral("Line20"), 5640, 6960},
                                       {15, 1440, 7320, 7680, 975, 255, QStringLiteral("Line21"), 7320, 8640},
                                       {16, 2040, 480, 840, 735, 255, QStringLiteral("Line22"), 600, 1800},
                                       {17, 2040, 2040, 2520, 855, 255, QStringLiteral("Line23"), 2280, 3600},
                                       {18, 2040, 3720, 4200, 975, 255, QStringLiteral("Line24"), 3960, 5280},
                                       {19, 2040, 5520, 6000, 975, 270, QStringLiteral("Line25"), 5640, 6960},
                                       {20, 2040, 7200, 7560, 975, 255, QStringLiteral("Line26"), 7320, 8640},
                                   });
    return layout;
}

const CardLayout& cardLayout67()
{
    // This card is the 68-question card with these differences: the last line has no cell at its left but opens
    // with the second blank of (15); (16) and (17) own the last four blanks; several boxes and answer lines stand
    // elsewhere, and the fill-in frame is lower.
    static const CardLayout layout = [] {
        const CardLayout& base = cardLayout68();
        // Only (1)-(15) carry over. (16)-(18) are dropped because their blanks are shared out
        // differently, and (16) and (17) are appended anew below.
        QList<FillInCellDesign> fillIns = base.fillIns().mid(0, 15);
        // Index 14 is question (15). It keeps its cell Label66 and gains blank 16, so from here on
        // blank numbers run one ahead of question numbers.
        fillIns[14].blanks = {15, 16};
        fillIns.append({16, label(148), {1680, 2040, 375, 255}, {17, 18}});
        fillIns.append({17, label(149), {5160, 2040, 375, 255}, {19, 20}});

        QList<BlankDesign> blanks = base.blanks();
        // Takes the blank's own number and returns a reference into the local copy, so the
        // assignments below change this layout and leave the 68-question one as it is.
        auto blank = [&blanks](int j) -> BlankDesign& { return blanks[j - 1]; };
        // The box moves 120 right and loses 120 in width, so its right edge stays at 6735. Blank
        // 16 is changed the same way and keeps its edge at 1575.
        blank(9).boxLeft = 5880;
        blank(9).boxWidth = 855;
        blank(12).boxWidth = 855;
        blank(13).boxLeft = 4320;
        blank(14).boxLeft = 5880;
        blank(16).boxLeft = 960;
        blank(16).boxWidth = 615;
        blank(17).boxLeft = 2400;
        blank(18).boxLeft = 4080;
        blank(19).boxLeft = 5880;
        for (int j : {6, 7, 8, 11, 12, 14, 17, 18}) {
            // Both ends move together, so the line keeps its length: that of blank 6 goes from
            // 600-1800 to 480-1680.
            blank(j).lineFrom -= 120;
            blank(j).lineTo -= 120;
        }
        return CardLayout(QStringLiteral("CardLayout67"), 2655, {3, 5, 6, 8, 9}, fillIns, blanks);
    }();
    return layout;
}
