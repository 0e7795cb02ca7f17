// The two layouts of the answer card, as tables: CardLayout68 (18 fill-in questions, the last two owning
// two blanks each) and CardLayout67 (17 fill-in questions, the last three owning two blanks each).
//
// Two numberings are kept apart. A CardNumber numbers the questions on the card: 1-50 the choice
// questions, 50 + k fill-in question (k). An ItemNumber numbers the marked items: 1-50 the choice
// questions, 50 + j blank [j]. They agree up to the first fill-in question that owns two blanks.
//
// The control names follow fixed rules in both layouts (choice cells, bubble rows, blank boxes and tags);
// what differs is which blanks a fill-in question owns and where the fill-in part stands.
#pragma once

#include "content/PaperSet.h"
#include "forms/Controls.h"

#include <QList>
#include <QString>

struct FillInCellDesign {
    int question;       // k
    QString cell;       // its number cell
    forms::Box box;     // place of the cell in the fill-in frame
    QList<int> blanks;  // the paper-wide numbers of its blanks, rising
};

struct BlankDesign {
    int blank;  // j
    int top;    // the line of the card it stands on
    int tagLeft;
    int boxLeft;
    int boxWidth;
    int boxHeight;
    QString line;  // the answer line under the box, 360 below the top
    int lineFrom;
    int lineTo;
};

class CardLayout {
public:
    CardLayout(QString name, int fillInFrameHeight, QList<int> shortChoiceCells, QList<FillInCellDesign> fillIns,
               QList<BlankDesign> blanks);

    const QString& name() const { return m_name; }
    int fillInCount() const { return int(m_fillIns.size()); }
    // The last CardNumber: 68 or 67.
    int cardCount() const { return PaperSet::ChoiceCount + fillInCount(); }
    int fillInFrameHeight() const { return m_fillInFrameHeight; }

    // Controls by number; every name follows the card's naming rules.
    static QString choiceCellName(int q);
    static QString bubbleRowName(int q);
    static QString blankBoxName(int j);
    static QString blankTagName(int j);
    // The number cell of any CardNumber; empty outside 1..cardCount().
    QString cellName(int card) const;

    // The blanks of fill-in question k (empty outside 1..fillInCount()) and its first blank.
    QList<int> blanksOf(int k) const;
    int firstBlankOf(int k) const;
    // The items a CardNumber is marked by: the choice question itself, or the blanks of a fill-in question.
    QList<int> itemsOf(int card) const;

    const QList<FillInCellDesign>& fillIns() const { return m_fillIns; }
    const QList<BlankDesign>& blanks() const { return m_blanks; }

    // The place of the number cell of choice question q in the choice frame; its bubbles stand under it.
    forms::Box choiceCellBox(int q) const;
    // The place of bubble index (1-4) of the row of q.
    forms::Box bubbleBox(int q, int index) const;
    // The place of the tag of blank j.
    static forms::Box blankTagBox(const BlankDesign& blank);

private:
    QString m_name;
    int m_fillInFrameHeight;
    QList<int> m_shortChoiceCells;
    QList<FillInCellDesign> m_fillIns;
    QList<BlankDesign> m_blanks;
};

const CardLayout& cardLayout68();
const CardLayout& cardLayout67();
