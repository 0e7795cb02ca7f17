/*
 * Builds the answer card of a written paper and keeps its colours in step with the answers. Cards
 * are numbered from 1, the choice questions first and the fill-in questions after them, and the
 * lists of cells, bubbles, tags and boxes are indexed by number minus one. A click only emits a
 * signal; the receiver decides what it means and calls back into chooseBubble(), markCurrent() or
 * the recolour methods. Backgrounds show progress, while markItem() shows the verdict in the text
 * colour, so the two do not overwrite each other.
 */
#include "written_exam/AnswerCard.h"

#include "content/PaperSet.h"
#include "forms/Controls.h"
#include "forms/Design.h"
#include "forms/FormWindow.h"
#include "written_exam/CardLayout.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

using namespace forms;

namespace {

QLabel* cardLabel(QWidget* parent, const QString& name, const QString& caption, Box box, const QColor& back)
{
    QLabel* label = addLabel(parent, name, caption, box);
    label->setWordWrap(false);
    setBackColor(label, back);
    return label;
}

ClickableLabel* clickableCardLabel(QWidget* parent, const QString& name, const QString& caption, Box box)
{
    ClickableLabel* label = addClickableLabel(parent, name, caption, box);
    label->setWordWrap(false);
    setBackColor(label, card_colours::Unanswered);
    return label;
}

// The box has no frame of its own; callers draw a line beneath it with addLine().
QLineEdit* underlinedBox(QWidget* parent, const QString& name, Box box)
{
    QLineEdit* edit = addTextBox(parent, name, QString(), box);
    edit->setFrame(false);
    setBackColor(edit, card_colours::Unanswered);
    return edit;
}

QGroupBox* pinkFrame(QWidget* parent, const QString& name, const QString& caption, Box box)
{
    QGroupBox* frame = addFrame(parent, name, caption, box);
    setBackColor(frame, card_colours::Unanswered);
    return frame;
}

}  // namespace

// The choices must be built before the fill-ins, because both append to m_cells and cell() finds a
// card by its position there.
AnswerCard::AnswerCard(QWidget* client, const CardLayout& layout) : QObject(client), m_layout(layout)
{
    QGroupBox* card = pinkFrame(client, QStringLiteral("Frame2"), QString(), {120, 3360, 10335, 6495});
    buildHead(card);
    buildChoices(pinkFrame(card, QStringLiteral("Frame3"), QStringLiteral("选择题"), {240, 720, 9855, 2775}));
    buildFillIns(pinkFrame(card, QStringLiteral("Frame4"), QStringLiteral("填空题"),
                           {240, 3600, 9855, layout.fillInFrameHeight()}));
    // Taken while no verdict has been shown yet, so that markItem() can restore it later. At least
    // one cell must exist by now.
    m_cellText = foreColor(m_cells.first());
    giveNumbersOneFont();
}

void AnswerCard::giveNumbersOneFont()
{
    // Each kind of number and tag reads as one row: one size and weight for all, whole inside every cell a pixel
    // clear of its edges, at the size of the design's 黑体 and smaller only as far as the small cells ask.
    const QFont numbers = designFont(face::Hei, 9);
    // The split relies on the choice cells standing first in m_cells; mid() without a length takes
    // all the rest.
    QList<QLabel*> choiceCells = m_cells.mid(0, PaperSet::ChoiceCount);
    QList<QLabel*> fillInCells = m_cells.mid(PaperSet::ChoiceCount);
    // The rows are flattened so that the letters of all questions share one size, not one size per
    // question.
    QList<QLabel*> bubbles;
    for (const QList<QLabel*>& row : std::as_const(m_bubbles))
        bubbles << row;
    for (const QList<QLabel*>& row : {choiceCells, fillInCells, bubbles, m_tags})
        giveRowOneFont(row, numbers, 1);
}

// Only the hand-in button is kept in a member, and no click handler is attached to it here.
void AnswerCard::buildHead(QWidget* card)
{
    cardLabel(card, QStringLiteral("Label5"), QStringLiteral("姓名："), {960, 240, 615, 255}, card_colours::Unanswered);
    underlinedBox(card, QStringLiteral("Text1"), {1680, 240, 1215, 255});
    addLine(card, QStringLiteral("Line1"), 1560, 600, 2880, 600);
    cardLabel(card, QStringLiteral("Label6"), QStringLiteral("准考证号："), {4920, 240, 975, 375},
              card_colours::Unanswered);
    underlinedBox(card, QStringLiteral("Text2"), {6000, 240, 1335, 255});
    addLine(card, QStringLiteral("Line2"), 5880, 600, 7920, 600);
    m_handInButton = addColourButton(card, QStringLiteral("Command2"), QStringLiteral("交卷"), {8760, 240, 855, 375},
                                     card_colours::HandInButton);
    setDesignFont(m_handInButton, face::Song, 12, true);
}

void AnswerCard::buildChoices(QWidget* frame)
{
    static const QString letters[] = {QStringLiteral("[A]"), QStringLiteral("[B]"), QStringLiteral("[C]"),
                                      QStringLiteral("[D]")};
    for (int q = 1; q <= PaperSet::ChoiceCount; ++q) {
        ClickableLabel* cell = clickableCardLabel(frame, CardLayout::choiceCellName(q), QStringLiteral("(%1)").arg(q),
                                                  m_layout.choiceCellBox(q));
        // Questions 5 to 9 keep the alignment the label was created with.
        if (q < 5 || q > 9)
            setAlignment(cell, AlignRight);
        // The number is captured by value, since the loop variable is long gone when the click
        // comes.
        connect(cell, &ClickableLabel::clicked, this, [this, q] { emit cellClicked(q); });
        m_cells << cell;

        QList<QLabel*> row;
        // Bubbles count from 1 and the letters from 0, so bubble 3 carries letters[2], "[C]".
        for (int index = 1; index <= 4; ++index) {
            ClickableLabel* bubble = clickableCardLabel(frame, arrayName(CardLayout::bubbleRowName(q), index),
                                                        letters[index - 1], m_layout.bubbleBox(q, index));
            connect(bubble, &ClickableLabel::clicked, this, [this, q, index] { emit bubbleClicked(q, index); });
            row << bubble;
        }
        m_bubbles << row;
        // 0 means no bubble chosen. One entry is added per question, which keeps m_chosen and
        // m_bubbles the same length.
        m_chosen << 0;
    }
}

void AnswerCard::buildFillIns(QWidget* frame)
{
    for (const FillInCellDesign& fillIn : m_layout.fillIns()) {
        ClickableLabel* cell =
            clickableCardLabel(frame, fillIn.cell, QStringLiteral("(%1)").arg(fillIn.question), fillIn.box);
        // Fill-in question 3 is card ChoiceCount + 3. The layout has to list the questions in
        // ascending order without gaps, as cell() looks only at the position.
        const int card = PaperSet::ChoiceCount + fillIn.question;
        connect(cell, &ClickableLabel::clicked, this, [this, card] { emit cellClicked(card); });
        m_cells << cell;
    }
    // Names and captions use the blank's own number, but blankTag() and blankBox() go by list
    // position, so the layout must list the blanks as 1, 2, 3 and so on.
    for (const BlankDesign& blank : m_layout.blanks()) {
        m_tags << cardLabel(frame, CardLayout::blankTagName(blank.blank), QStringLiteral("[%1]").arg(blank.blank),
                            CardLayout::blankTagBox(blank), card_colours::BlankTag);
        m_boxes << underlinedBox(frame, CardLayout::blankBoxName(blank.blank),
                                 {blank.boxLeft, blank.top, blank.boxWidth, blank.boxHeight});
        addLine(frame, blank.line, blank.lineFrom, blank.top + 360, blank.lineTo, blank.top + 360);
    }
}

// Null for a number outside the card, which lets callers pass the neighbour of a first or last
// card without a range check.
QLabel* AnswerCard::cell(int card) const
{
    return card >= 1 && card <= m_cells.size() ? m_cells[card - 1] : nullptr;
}

QLabel* AnswerCard::bubble(int q, int index) const
{
    if (q < 1 || q > m_bubbles.size() || index < 1 || index > 4)
        return nullptr;
    return m_bubbles[q - 1][index - 1];
}

QLineEdit* AnswerCard::blankBox(int j) const
{
    return j >= 1 && j <= m_boxes.size() ? m_boxes[j - 1] : nullptr;
}

QLabel* AnswerCard::blankTag(int j) const
{
    return j >= 1 && j <= m_tags.size() ? m_tags[j - 1] : nullptr;
}

// A choice counts as answered once a bubble is chosen, a fill-in question as soon as one of its
// blanks holds text. The text is not trimmed, so a single space counts.
bool AnswerCard::isAnswered(int card) const
{
    if (card >= 1 && card <= PaperSet::ChoiceCount)
        return chosenBubble(card) != 0;
    for (int j : m_layout.blanksOf(card - PaperSet::ChoiceCount)) {
        if (!blankBox(j)->text().isEmpty())
            return true;
    }
    return false;
}

// The current card is not remembered here: the caller has to recolour the card it leaves.
void AnswerCard::markCurrent(int card)
{
    if (QLabel* label = cell(card))
        setBackColor(label, card_colours::Current);
}

void AnswerCard::recolour(int card)
{
    if (QLabel* label = cell(card))
        setBackColor(label, isAnswered(card) ? card_colours::Answered : card_colours::Unanswered);
}

// Skips the current card, whose highlight recolour() would replace with its answered or unanswered
// colour.
void AnswerCard::recolourCard(int current)
{
    for (int card = 1; card <= m_layout.cardCount(); ++card) {
        if (card != current)
            recolour(card);
    }
}

// For n = 1 the lower neighbour is card 0, which has no cell and is passed over.
void AnswerCard::recolourNeighbours(int n)
{
    recolour(n - 1);
    recolour(n + 1);
}

// An index outside 1 to 4 clears the choice: chooseBubble(7, 0) stores 0 and gives all four
// bubbles the unanswered colour. The question's cell keeps its colour until recolour() is called.
void AnswerCard::chooseBubble(int q, int index)
{
    if (q < 1 || q > m_chosen.size())
        return;
    m_chosen[q - 1] = index >= 1 && index <= 4 ? index : 0;
    for (int i = 1; i <= 4; ++i)
        setBackColor(bubble(q, i), i == index ? card_colours::Chosen : card_colours::Unanswered);
}

int AnswerCard::chosenBubble(int q) const
{
    return q >= 1 && q <= m_chosen.size() ? m_chosen[q - 1] : 0;
}

// Items count differently from cards: past the choices they stand for single blanks, not for
// fill-in questions. Item ChoiceCount + 3 marks the tag of blank 3, whichever question that blank
// belongs to.
void AnswerCard::markItem(int item, paper_scoring::Verdict verdict)
{
    QLabel* label = item <= PaperSet::ChoiceCount ? cell(item) : blankTag(item - PaperSet::ChoiceCount);
    if (!label)
        return;
    switch (verdict) {
    case paper_scoring::Verdict::Right:
        setForeColor(label, card_colours::Right);
        break;
    case paper_scoring::Verdict::Wrong:
        setForeColor(label, card_colours::Wrong);
        break;
    case paper_scoring::Verdict::Unanswered:
        // Gives back the text colour saved at construction, so an earlier right or wrong mark
        // disappears.
        setForeColor(label, m_cellText);
        break;
    }
}
