// The answer card of a written exam window, built from its layout: the name and number boxes, the
// hand-in button, 50 choice number cells each over its row of four bubbles, the fill-in number cells,
// and for each of the 20 blanks its tag and its box. The answers live only here: the chosen bubble of each
// row, kept by its place in the row and shown by its back colour (the bubbles' captions only show the
// letters), and a blank's answer as the text that the learner typed into its box.
#pragma once

#include "rules/PaperScoring.h"

#include <QColor>
#include <QList>
#include <QObject>

class CardLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace card_colours {

inline const QColor Current(0, 255, 0);
inline const QColor Answered(255, 255, 255);
inline const QColor Unanswered(255, 128, 255);
inline const QColor Chosen(0, 0, 0);
inline const QColor Right(255, 0, 0);
inline const QColor Wrong(0, 0, 255);
inline const QColor BlankTag(255, 192, 128);
inline const QColor HandInButton(255, 255, 128);

}  // namespace card_colours

class AnswerCard : public QObject {
    Q_OBJECT
public:
    // Builds the card frame Frame2 with everything on it inside the window's client area.
    AnswerCard(QWidget* client, const CardLayout& layout);

    QPushButton* handInButton() const { return m_handInButton; }
    QLineEdit* blankBox(int j) const;

    void markCurrent(int card);
    // Every cell but the current one, white or pink by whether it is answered.
    void recolourCard(int current);
    // The cells of the questions just before and after n, where they exist.
    void recolourNeighbours(int n);

    // Makes bubble index (1-4) the chosen one of the row of q.
    void chooseBubble(int q, int index);
    // The chosen bubble of the row of q: 1 to 4 for A to D, 0 when none is chosen.
    int chosenBubble(int q) const;
    // The text colour of an item after a hand-in: red right, blue wrong, the design colour unanswered.
    void markItem(int item, paper_scoring::Verdict verdict);

signals:
    void cellClicked(int card);
    void bubbleClicked(int q, int index);

private:
    QLabel* cell(int card) const;
    QLabel* bubble(int q, int index) const;
    QLabel* blankTag(int j) const;
    // A choice question is answered when one of its bubbles is chosen, a fill-in question when one of
    // its boxes holds any text at all.
    bool isAnswered(int card) const;

    void buildHead(QWidget* card);
    void buildChoices(QWidget* frame);
    void buildFillIns(QWidget* frame);
    void recolour(int card);
    void giveNumbersOneFont();

    const CardLayout& m_layout;
    QPushButton* m_handInButton = nullptr;
    QList<QLabel*> m_cells;           // index CardNumber - 1
    QList<QList<QLabel*>> m_bubbles;  // [q - 1][index - 1]
    QList<QLineEdit*> m_boxes;        // index j - 1
    QList<QLabel*> m_tags;            // index j - 1
    QList<int> m_chosen;              // [q - 1]: the chosen bubble 1-4, 0 for none
    QColor m_cellText;                // the design text colour of cells and tags
};
