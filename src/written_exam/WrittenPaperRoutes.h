// How a written exam window meets the rest of the program: the mock-exam session it reads from the
// paper-set window, the result windows a hand-in fills, and the way back when the paper is left.
#pragma once

#include "written_exam/PaperScoring.h"

#include <QString>

class AnswerCard;
class FormRegistry;
class PaperSet;

namespace written_paper {

// The session held in the paper-set window Form10: PaperSetName (Combo1), ExamType (Label3) and
// StudyMode (Label4). Reading them loads Form10 when it is not loaded.
QString paperSetName(FormRegistry& registry);
QString examType(FormRegistry& registry);
QString studyMode(FormRegistry& registry);

// Leaves a written paper: CurrentQuestionNo becomes 0, and written training ("笔试" + "训练") goes back
// to the paper-set window Form10, everything else to the written-paper draw Form34.
void returnFromWrittenPaper(FormRegistry& registry);

// Marks the 70 items of the card against the keys of the set: every right or wrong item gets its
// colour, an unanswered one its design colour.
paper_scoring::Tally markPaper(AnswerCard& card, const PaperSet& set);
// The exam result Form13: shown, then right, wrong, score and unanswered written into it.
void showExamResult(FormRegistry& registry, const paper_scoring::Tally& tally);
// The training result Form49: right, wrong, unanswered, total and accuracy written, the window shown,
// and the analysis pop-up closed.
void showTrainingResult(FormRegistry& registry, const paper_scoring::Tally& tally);

}  // namespace written_paper
