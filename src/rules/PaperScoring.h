// Marking a written paper: the verdict of each of the 70 items, the points of a right item and the
// figures a hand-in reports. Pure rules, no widgets: the exam window reads the answers off its card and
// hands them in here.
#pragma once

#include "content/BlankMarking.h"
#include "rules/CanonicalC.h"
#include "rules/WordedMarking.h"

#include <QString>
#include <QStringList>

class PaperSet;

namespace paper_scoring {

enum class Verdict { Unanswered, Right, Wrong };

// The points of a right item, on the paper's scale of 100: choice questions (1)-(40) one point,
// (41)-(50) two points, every blank two points.
int pointsOf(int item);

// A choice question: the chosen bubble, 1 to 4 for A to D and 0 when none is chosen, against the key letter.
Verdict judgeChoice(int chosenBubble, const QString& key);

// A blank: an empty box is unanswered. Otherwise the typed text is right when it matches one of the blank's
// right forms: the expected answer, each alternative that it joins with "或" or gives as "（或…）"
// (alternativesOf), and each further accepted answer of its bank, and wrong otherwise. Each rule of the match is
// stated once, in PaperScoring.cpp, at the routine that keeps it: how a text is folded before it is compared
// (foldedForMarking, and exactForMarking for an exact blank), the ";" that the listing writes after a blank
// (readingsOf), a blank of conditions (holdsConditions), a code blank read as C in its place (sameCode, with
// the rewrites of CanonicalC.h) and the full stop after a worded answer (withoutFullStop); a blank in words
// is read by the rules of WordedMarking.h too, with its question's words and the table of worded answers that
// `wording` gives. README.md describes the marking for the learner.
//
// The time it takes grows in proportion to the length of the typed text (a box takes 32,767 characters).
Verdict judgeBlank(const QString& typed, const QString& expected, const BlankMarking& marking = {},
                   const canonical_c::Slot& place = {}, const Wording& wording = {});
// A blank (item 51..70) of a paper set, read with all that the set and the table say of it.
Verdict judgeBlank(const QString& typed, const PaperSet& set, int item, const WordedTable& table);
// What blank `item` of a paper set is read with besides its answer.
Wording wordingOf(const PaperSet& set, int item, const WordedTable& table);

// The text as the marking compares it (see PaperScoring.cpp): every character in its marked form, blanks only
// where they part what they stand between.
QString foldedForMarking(const QString& text);

// The place of blank `blank` (its paper-wide number) in the text of its question: the C around its marker
// on its line (canonical_c::slotAround), or, for a blank in words whose answer is a whole statement (it ends
// with ";" or "}", or the listing writes the ";" after it), the statement alone, and for one in words that
// the bank marks as an expression, the expression alone. No place (no C) for the rest, and when the text has
// no marker of the blank. A place holds what the question's listing tells of its names (the types that it
// declares, the names that the code after the blank sets first), and a blank whose expected answer is a
// declaration there is read as one.
canonical_c::Slot placeOf(const QString& questionText, int blank, const QString& expected, const BlankMarking& marking);
// The place of a blank (item 51..70) of a paper set.
canonical_c::Slot placeOf(const PaperSet& set, int item);

// The figures of one hand-in.
struct Tally {
    int right = 0;
    int wrong = 0;
    int unanswered = 0;
    int score = 0;

    void add(int item, Verdict verdict);
    int total() const { return right + wrong + unanswered; }
    // The whole part of right x 100 / total, never rounded up; 0 for an empty tally.
    int accuracyPercent() const;
};

// The accuracy as the training result shows it: one blank, the digits, "%".
QString accuracyText(int percent);

}  // namespace paper_scoring
