// The last step of the marking of a typed blank: its verdict, from the answer with its characters folded
// (MarkedText.h) and what the reading of C (CodeBlank.h) and the reading of words (WordedMarking.h) took of
// it. Pure rules, no widgets. docs/MARKING.md describes the marking.
#pragma once

#include "c_reader/MarkedText.h"
#include "content/BlankMarking.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace paper_scoring {

enum class Verdict { Unanswered, Right, Wrong };

// The right forms of a blank: each alternative that the expected answer joins with "或" or gives as "（或…）"
// (the expected answer itself when it has none), and each further accepted answer of its bank. An expected
// answer with alternatives is no right form itself: "n/base或n/16" typed whole is neither of them.
struct RightForms {
    QStringList forms;              // each as written
    QStringList folded;             // each form folded as the blank folds an answer
    QList<QStringList> conditions;  // the right forms of each condition, when the blank is a list of them
};

RightForms rightFormsOf(const QString& expected, const BlankMarking& marking);

// The forms an expected answer accepts besides its whole text, each without the blanks around it:
// "n/base或n/16" and "1对多 或 1：N" join their forms with 或; "一对多（或1:N）" gives the second form in
// brackets after the first. A 或 with nothing on one side is part of a word ("按位或", "或运算") and joins
// no forms.
QStringList alternativesOf(const QString& whole);

// The verdict of an answer that is not empty. A reading of it (the whole text, and the text before a final
// full stop) is right when its folded text is not empty and is one of the folded right forms, or holds the
// blank's conditions joined by "&&" in any order, each in one of its forms, or when the reading of C took it;
// the whole text is right too when the reading of words took it. The text before a full stop is read only
// where the blank's own forms are worded (they hold a Chinese character outside quotes) or the reading of words
// takes a full stop after the answer (`wordsTakeFullStop`): a worded answer may end with the full stop of a
// sentence, and so may an answer that stands in the sentence of its question, but for one that ends with a full
// stop of its own.
Verdict verdictOf(const MarkedAnswer& answer, const RightForms& forms, Taken code, Taken words, bool wordsTakeFullStop);

}  // namespace paper_scoring
