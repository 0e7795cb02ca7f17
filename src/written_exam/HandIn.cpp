#include "written_exam/HandIn.h"

#include "content/PaperSet.h"
#include "forms/FormRegistry.h"
#include "rules/WindowIds.h"
#include "session/SharedWindows.h"
#include "written_exam/AnswerCard.h"
#include "written_exam/ExamResultWindow.h"
#include "written_exam/TrainingResultWindow.h"

#include <QLineEdit>
#include <QVector>

namespace hand_in {

paper_scoring::Tally markPaper(AnswerCard& card, const PaperSet& set, const paper_scoring::WordedTable& worded,
                               blank_run::Runner& runner)
{
    using namespace paper_scoring;
    // Every item is marked first, then counted, then painted: the marking runs through once, one way.
    QVector<Verdict> verdicts;
    verdicts.reserve(PaperSet::ChoiceCount + PaperSet::BlankCount);
    for (int q = 1; q <= PaperSet::ChoiceCount; ++q)
        verdicts.append(judgeChoice(card.chosenBubble(q), set.answerKey(q)));
    for (int j = 1; j <= PaperSet::BlankCount; ++j)
        verdicts.append(judgeBlank(card.blankBox(j)->text(), set, PaperSet::ChoiceCount + j, worded, runner));
    Tally tally;
    for (int item = 1; item <= verdicts.size(); ++item)
        tally.add(item, verdicts[item - 1]);
    for (int item = 1; item <= verdicts.size(); ++item)
        card.markItem(item, verdicts[item - 1]);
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

void closeResults(FormRegistry& registry)
{
    if (FormWindow* training = registry.loaded(WindowId::TrainingResult))
        training->hide();
    registry.unload(WindowId::ExamResult);
}

}  // namespace hand_in
