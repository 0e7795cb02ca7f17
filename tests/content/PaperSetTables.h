// What each written paper set must hold, written down here from the paper's own tables and never read
// back from the bank: the keys and their tallies, the expected answers, the texts with several lines and
// the texts that are fixed word for word. The content test compares every bank with its table.
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace paper_tables {

// A text that is fixed word for word.
struct FixedText {
    enum Element { QuestionText, OptionA, OptionB, OptionC, OptionD, BlankQuestionText, Analysis };
    // Whole: the element is these lines. First, Last: its first or last lines are these. Among: these
    // lines stand one after another somewhere in it (a listing line inside a question, say). Ending: its
    // text ends with these lines, the first of them perhaps the end of a longer line (an analysis's
    // closing sentence). Within: this text stands in it, also as part of a line (a marker with the sign
    // after it, say).
    enum Extent { Whole, First, Last, Among, Ending, Within };
    Element element;
    int index;  // q for a choice question or an option, k for a fill-in text, CardNumber for an analysis
    QStringList lines;
    Extent extent = Whole;
};

struct SetTable {
    int number = 0;
    int fillInCount = 18;  // 18 (sets 1-4) or 17 (sets 5-10)
    QString keys;          // the 50 key letters in question order
    QMap<QChar, int> tally;
    QStringList answers;  // the expected answers of blanks 1..20
    // Line counts of the texts with more than one line; every other text is one line.
    QMap<int, int> questionLines;           // choice question q
    QMap<int, int> fillInLines;             // fill-in question k
    QMap<int, int> optionLines;             // choice question q: each of its four options
    QMap<int, QList<int>> optionLinesEach;  // choice question q whose options differ: (A) to (D) in turn
    QMap<int, int> analysisLines;           // CardNumber
    // Choice questions among (1)-(10) whose option prefixes have no blank after them: "(A)text".
    QList<int> unspacedPrefixes;
    // Choice questions whose answer placeholder stands on neither the first nor the last line: that line.
    QMap<int, int> placeholderLines;
    // Choice questions whose stem has no answer placeholder at all.
    QList<int> withoutPlaceholder;
    QList<FixedText> fixedTexts;
    // A blank marker "__【j】__" has two to four underscores after it and this many to four before it.
    int fewestUnderscoresBeforeMarker = 2;
    // Blank j: its marker exactly as written, with a blank before the underscores where it has one.
    QMap<int, QString> blankMarkers;
    // Options of choice questions 1..this begin "(A) " (or "(A)", above), the later ones "（A）".
    int halfWidthOptionsUpTo = 10;
    // Choice q whose answer gap is not a parenthesised placeholder: the run of underscores that stands
    // in its listing instead.
    QMap<int, QString> listingGaps;
    // CardNumber: the lead-in ("评析：") its analysis begins with; when the map is not empty, no other
    // analysis of the set begins with a lead-in.
    QMap<int, QString> analysisLeadIns;
};

// The table of set n, or nullptr while it has none.
const SetTable* table(int setNumber);

// The column setNumber of a data table, with a row for each of the ten written paper sets.
void addSetRows();

}  // namespace paper_tables
