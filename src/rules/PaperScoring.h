// Marking a written paper: the verdict of each of the 70 items, the points of a right item and the
// figures a hand-in reports. Pure rules, no widgets: the exam window reads the answers off its card and
// hands them in here.
#pragma once

#include "content/BlankMarking.h"
#include "rules/CanonicalC.h"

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

// A blank: an empty box is unanswered. Otherwise the typed text is right when it matches the expected
// answer, one of the alternatives that the expected answer joins with "或" (a 或 with nothing on one side
// belongs to a word, as in "按位或", and joins nothing) or gives in brackets as "（或…）", or one of the
// further accepted answers of the blank (each a whole answer, never split).
//
// Texts match when they are equal after folding what does not change an answer: the full-width forms of
// ASCII characters read as ASCII, typographic quotes as ASCII quotes, and a blank of any kind (a tab, a
// line break, CR LF as one, the no-break space, the ideographic space and the other spaces of Unicode) as
// one ASCII blank, and the characters that nobody sees (U+200B-U+200D, U+2060, U+FEFF) are not there; all
// this outside string and character literals, where every character counts as typed save the quotes that
// open and close the literal ("＼n" is no "\n", “\n” is "\n"). Then every blank is dropped, except that a
// run of blanks stays as one blank where dropping it would join what stands on its two sides: two letters
// or digits (they part two words or numbers: "int z", the output "1 1"), a number and its decimal point
// ("6. 6" and "6 .6" are not "6.6"; "p . next" is "p.next") or two signs into one operator of C ("i< =9"
// and "p- >next" are not "i<=9" and "p->next"; "i <= 9" is), and that blanks inside a string literal, a
// character literal or a header name in <...> (after #include, or an answer that is only a header name)
// count as typed. A literal left open runs to the end of the text. Case and everything else count, and a
// box of blanks alone is answered and wrong.
//
// The marking of the blank may say more: an exact blank keeps all its blanks as typed, a blank of any kind
// as one (only those after the whole answer are dropped; widths and quotes still fold); a blank that the
// listing ends with its own ";" also takes each right form followed by one ";"; a blank of conditions takes
// them joined by "&&" in any order, each with or without brackets around it and in one of its forms.
//
// A code blank (one whose place is C, see placeOf) that is no exact blank is also right when, put into its
// place, it reads as the same C as one of the right forms there: their canonical forms (CanonicalC.h) are
// equal. A text that does not read as C there is marked by the folding alone. A worded answer (one whose
// right forms hold Chinese) that ends with the full stop "。" is right when it is right without it.
//
// The time it takes grows in proportion to the length of the typed text (a box takes 32,767 characters).
Verdict judgeBlank(const QString& typed, const QString& expected, const BlankMarking& marking = {},
                   const canonical_c::Slot& place = {});

// The place of blank `blank` (its paper-wide number) in the text of its question: the C around its marker
// on its line (canonical_c::slotAround), or, for a blank in words whose answer is a whole statement (it ends
// with ";" or "}", or the listing writes the ";" after it), the statement alone, and for one in words that
// the bank marks as an expression, the expression alone. No place (no C) for the rest, and when the text has
// no marker of the blank.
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
