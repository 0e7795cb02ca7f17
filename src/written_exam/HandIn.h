// The end of a written paper: the marking of its card and the result window that shows the figures.
#pragma once

#include "rules/PaperScoring.h"

class AnswerCard;
class FormRegistry;
class PaperSet;

namespace hand_in {

// Marks the 70 items of the card against the keys of the set and the table of worded answers, the code forms
// that the reader of C proves neither way run by `runner` in the set's program: every right or wrong item gets
// its colour, an unanswered one its design colour.
paper_scoring::Tally markPaper(AnswerCard& card, const PaperSet& set, const paper_scoring::WordedTable& worded,
                               blank_run::Runner& runner);
// The exam result Form13: shown, then right, wrong, score and unanswered written into it.
void showExamResult(FormRegistry& registry, const paper_scoring::Tally& tally);
// The training result Form49: right, wrong, unanswered, total and accuracy written, the window shown,
// and the analysis pop-up closed.
void showTrainingResult(FormRegistry& registry, const paper_scoring::Tally& tally);
// The paper has gone from the screen (its window closed by the title bar, by "返回" or by the exam result's way
// out): the result windows go with it, so that no button of theirs leads into the paper. The training result is
// hidden, keeping its figures; the exam result is unloaded.
void closeResults(FormRegistry& registry);

}  // namespace hand_in
