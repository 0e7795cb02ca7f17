#include "written_exam/HandIn.h"

#include "content/PaperSet.h"
#include "forms/FormRegistry.h"
#include "rules/WindowIds.h"
#include "session/SharedWindows.h"
#include "written_exam/AnswerCard.h"
#include "written_exam/ExamResultWindow.h"
#include "written_exam/TrainingResultWindow.h"

#include <QLineEdit>

namespace hand_in {

paper_scoring::Tally markPaper(AnswerCard& card, const PaperSet& set, const paper_scoring::WordedTable& worded)
{
    using namespace paper_scoring;
    Tally tally;
    for (int q = 1; q <= PaperSet::ChoiceCount; ++q) {
        const Verdict verdict = judgeChoice(card.chosenBubble(q), set.answerKey(q));
        card.markItem(q, verdict);
        tally.add(q, verdict);
    }
    for (int j = 1; j <= PaperSet::BlankCount; ++j) {
        const int item = PaperSet::ChoiceCount + j;
        const Verdict verdict = judgeBlank(card.blankBox(j)->text(), set, item, worded);
        card.markItem(item, verdict);
        tally.add(item, verdict);
    }
    return tally;
}

void showExamResult(FormRegistry& registry, const paper_scoring::Tally& tally)
{
    if (auto result = registry.show<ExamResultWindow>(WindowId::ExamResult))
        result->showFigures(tally);
}

void showTrainingResult(FormRegistry& registry, const paper_scoring::Tally& tally)
{
    if (auto result = registry.get<TrainingResultWindow>(WindowId::TrainingResult))
        result->showFigures(tally);
    registry.show(WindowId::TrainingResult);
    shared_windows::closeAnalysis(registry);
}

}  // namespace hand_in
