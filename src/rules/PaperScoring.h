// Marking a written paper: the verdict of each of the 70 items, the points of a right item and the
// figures a hand-in reports. Pure rules, no widgets: the exam window reads the answers off its card and
// hands them in here.
//
// A typed blank is marked in steps, each in a file of its own, one after the other:
//   1. its characters folded (MarkedText.h);
//   2. read as C in its place, where its place is C (CodeBlank.h: the tokens, CTokens.h; the expressions,
//      statements and declarations, CSyntax.h; their types, CTypes.h, by what the listing declares,
//      CListing.h; the canonical form, CRewrites.h; the reads of what nothing has set, CUnsetReads.h), and read
//      as words, where it is a blank in words (WordedMarking.h, with the table of worded answers);
//   3. its verdict (BlankVerdict.h);
//   4. where the reader of C proved a code form neither the same as a right form nor different from every one,
//      a run of the form in its paper's program (BlankRun.h): right when it does what the key does.
// docs/MARKING.md describes the marking.
#pragma once

#include "c_reader/BlankRun.h"
#include "c_reader/CodeBlank.h"
#include "content/BlankMarking.h"
#include "rules/BlankVerdict.h"
#include "rules/WordedMarking.h"

#include <QString>

#include <functional>

class PaperSet;

namespace paper_scoring {

// The points of a right item, on the paper's scale of 100: choice questions (1)-(40) one point,
// (41)-(50) two points, every blank two points.
int pointsOf(int item);

// A choice question: the chosen bubble, 1 to 4 for A to D and 0 when none is chosen, against the key letter.
Verdict judgeChoice(int chosenBubble, const QString& key);

// The run of a code form in the program of its blank: the text that the reader of C read, in, and what the
// program did with it beside the program with `against` (a right form as the reader read it; empty for the key),
// out (blank_run::Runner::judge, judgeAgainst).
using FormRun = std::function<blank_run::Outcome(const QString& form, const QString& against)>;

// A blank: an empty box is unanswered, and so is one that holds nothing to read (blanks alone: holdsNothing).
// Otherwise the typed text is right when it matches one of the blank's right forms (RightForms), by the steps
// above: `place` is where it stands in its question (placeOf), and a blank in words is read with its question's
// words and the table of worded answers that `wording` gives. A reading that the reader of C proves neither the
// same nor different (Proof::Unknown) is right when `run` finds that it does what the key does
// (Outcome::SameAsKey), or what a further right form of the bank does that the reader does not prove the same as
// the key; without a run, or when nothing was run, it is wrong. The run is asked only when the rest does not make
// the answer right, for the whole text first, and for the text before a full stop only where that text could make
// it right.
//
// Without a run, the time it takes grows in proportion to the length of the typed text (a box takes 32,767
// characters).
Verdict judgeBlank(const QString& typed, const QString& expected, const BlankMarking& marking = {},
                   const canonical_c::Slot& place = {}, const Wording& wording = {}, const FormRun& run = {});
// A blank (item 51..70) of a paper set, read with all that the set and the table say of it, its forms that the
// reader of C proves neither way run by `runner` in the set's program.
Verdict judgeBlank(const QString& typed, const PaperSet& set, int item, const WordedTable& table,
                   blank_run::Runner& runner);
// What blank `item` of a paper set is read with besides its answer.
Wording wordingOf(const PaperSet& set, int item, const WordedTable& table);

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
