#include "written_exam/HandIn.h"

#include "content/PaperSet.h"
#include "forms/Design.h"
#include "forms/FormRegistry.h"
#include "forms/FormWindow.h"
#include "session/SharedWindows.h"
#include "session/WindowNames.h"
#include "written_exam/AnswerCard.h"

#include <QLineEdit>

namespace hand_in {

namespace {

void writeFigures(FormRegistry& registry, const QString& form, const QList<QPair<QString, QString>>& figures)
{
    FormWindow* window = registry.get(form);
    if (!window)
        return;
    for (const auto& [control, text] : figures)
        forms::setTextOf(window->control(control), text);
}

}  // namespace

paper_scoring::Tally markPaper(AnswerCard& card, const PaperSet& set)
{
    using namespace paper_scoring;
    Tally tally;
    for (int q = 1; q <= ChoiceCount; ++q) {
        const Verdict verdict = judgeChoice(card.chosenCaption(q), set.answerKey(q));
        card.markItem(q, verdict);
        tally.add(q, verdict);
    }
    for (int j = 1; j <= BlankCount; ++j) {
        const int item = ChoiceCount + j;
        const Verdict verdict = judgeBlank(card.blankBox(j)->text(), set.answerKey(item), set.acceptedAnswers(item));
        card.markItem(item, verdict);
        tally.add(item, verdict);
    }
    return tally;
}

void showExamResult(FormRegistry& registry, const paper_scoring::Tally& tally)
{
    const QString result = window_names::ExamResult;
    registry.show(result);
    writeFigures(registry, result,
                 {{QStringLiteral("Label2"), QString::number(tally.right)},
                  {QStringLiteral("Label4"), QString::number(tally.wrong)},
                  {QStringLiteral("Label8"), QString::number(tally.score)},
                  {QStringLiteral("Label6"), QString::number(tally.unanswered)}});
}

void showTrainingResult(FormRegistry& registry, const paper_scoring::Tally& tally)
{
    const QString result = window_names::TrainingResult;
    writeFigures(registry, result,
                 {{QStringLiteral("Label7"), QString::number(tally.right)},
                  {QStringLiteral("Label8"), QString::number(tally.wrong)},
                  {QStringLiteral("Label9"), QString::number(tally.unanswered)},
                  {QStringLiteral("Label10"), QString::number(tally.total())},
                  {QStringLiteral("Label11"), paper_scoring::accuracyText(tally.accuracyPercent())}});
    registry.show(result);
    shared_windows::closeAnalysis(registry);
}

}  // namespace hand_in
