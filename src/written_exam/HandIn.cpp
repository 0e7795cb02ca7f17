/*
 * Carries a written paper from its card to its marks and its result window. The answers are first
 * copied out of the widgets; formsToRun then does a trial marking to collect the code forms to
 * run, and markPaper marks again with the judgements found for them. Both passes use FoundRuns,
 * which runs nothing itself: it records each question and answers from the judgements it was
 * given. Both need the same answers, set and worded table, or the forms asked in the second pass
 * may have no judgement.
 */
#include "written_exam/HandIn.h"

#include "content/PaperSet.h"
#include "forms/FormRegistry.h"
#include "rules/WindowIds.h"
#include "session/SharedWindows.h"
#include "written_exam/AnswerCard.h"
#include "written_exam/ExamResultWindow.h"
#include "written_exam/TrainingResultWindow.h"

#include <QLineEdit>
#include <QMap>
#include <QSet>

namespace hand_in {

namespace {

// Answers the marking from what the runs found, and notes the blanks whose forms were asked and not run.
class FoundRuns final : public blank_run::Runner {
public:
    // Without judgements each form counts as not run, which is what the collecting pass wants.
    explicit FoundRuns(const blank_run::Judgements* found = nullptr) : m_found(found) {}

    blank_run::Outcome judge(const PaperSet&, int item, const QString& form) override
    {
        // The ask must be appended before found() is called, because found() looks up the last
        // entry of the list.
        asked << blank_run::Ask{item, form};
        return found(item);
    }

    blank_run::Outcome judgeAgainst(const PaperSet&, int item, const QString& form, const QString& against) override
    {
        asked << blank_run::Ask{item, form, against};
        return found(item);
    }

    QList<blank_run::Ask> asked;
    QList<int> notRun;

private:
    // What the runs found of the last form asked; a form not run notes its blank.
    blank_run::Outcome found(int item)
    {
        const blank_run::Outcome outcome =
            m_found ? m_found->value(asked.last(), blank_run::Outcome::NotRun) : blank_run::Outcome::NotRun;
        // Several forms of one blank may be asked, so the blank is noted only once. Items are
        // turned back into blank numbers here: item 53 is blank 3.
        if (outcome == blank_run::Outcome::NotRun && !notRun.contains(item - PaperSet::ChoiceCount))
            notRun << item - PaperSet::ChoiceCount;
        return outcome;
    }

    const blank_run::Judgements* m_found;
};

}  // namespace

// Reads the widgets, so it belongs on the window's thread, unlike the marking that works on the
// copy.
Answers answersOf(const AnswerCard& card)
{
    Answers answers;
    for (int q = 1; q <= PaperSet::ChoiceCount; ++q)
        answers.bubbles << card.chosenBubble(q);
    for (int j = 1; j <= PaperSet::BlankCount; ++j)
        answers.blanks << card.blankBox(j)->text();
    return answers;
}

QList<blank_run::Ask> formsToRun(const Answers& answers, const PaperSet& set, const paper_scoring::WordedTable& worded)
{
    // Nothing run, every form that the marking could ask is asked.
    FoundRuns none;
    // The verdicts are thrown away; the call matters only for the asks it leaves in the runner.
    for (int j = 1; j <= PaperSet::BlankCount; ++j)
        paper_scoring::judgeBlank(answers.blanks[j - 1], set, PaperSet::ChoiceCount + j, worded, none);
    QList<blank_run::Ask> asks;
    QSet<blank_run::Ask> seen;
    // The set drops repeated asks while the list keeps the order in which they were first asked.
    for (const blank_run::Ask& ask : std::as_const(none.asked)) {
        if (!seen.contains(ask)) {
            seen.insert(ask);
            asks << ask;
        }
    }
    return asks;
}

Marking markPaper(const Answers& answers, const PaperSet& set, const paper_scoring::WordedTable& worded,
                  const blank_run::Judgements& runs)
{
    using namespace paper_scoring;
    // Every item is marked first, then counted, then painted: the marking runs through once, one way.
    FoundRuns found(&runs);
    Marking marking;
    QVector<Verdict>& verdicts = marking.verdicts;
    verdicts.reserve(PaperSet::ChoiceCount + PaperSet::BlankCount);
    for (int q = 1; q <= PaperSet::ChoiceCount; ++q)
        verdicts.append(judgeChoice(answers.bubbles[q - 1], set.answerKey(q)));
    for (int j = 1; j <= PaperSet::BlankCount; ++j)
        verdicts.append(judgeBlank(answers.blanks[j - 1], set, PaperSet::ChoiceCount + j, worded, found));
    // Complete only after the loop over the blanks, since judgeBlank fills the list through the
    // runner as it goes.
    marking.readOnly = found.notRun;
    std::sort(marking.readOnly.begin(), marking.readOnly.end());
    for (int item = 1; item <= verdicts.size(); ++item)
        marking.tally.add(item, verdicts[item - 1]);
    // Runs from the last blank down so that the lowest one is written last: with blanks 4 and 9
    // wrong it is set to 9, then to 4. If all are right it stays 1.
    for (int j = PaperSet::BlankCount; j >= 1; --j) {
        if (verdicts[PaperSet::ChoiceCount + j - 1] != Verdict::Right)
            marking.firstRedoBlank = j;
    }
    return marking;
}

void paintMarking(AnswerCard& card, const Marking& marking)
{
    for (int item = 1; item <= marking.verdicts.size(); ++item)
        card.markItem(item, marking.verdicts[item - 1]);
}

Progress progressOf(const QList<blank_run::Ask>& asks, const blank_run::Judgements& sofar)
{
    // One entry for each blank, true while all its forms seen so far have a judgement. A blank
    // with three forms, two of them judged, is not yet decided.
    QMap<int, bool> whole;
    for (const blank_run::Ask& ask : asks) {
        const bool decided = sofar.contains(ask);
        const auto known = whole.find(ask.item);
        if (known == whole.end())
            whole.insert(ask.item, decided);
        else
            *known = *known && decided;
    }
    Progress progress;
    progress.blanks = int(whole.size());
    for (const bool decided : std::as_const(whole))
        progress.decided += decided ? 1 : 0;
    return progress;
}

void showExamResult(FormRegistry& registry, const Marking& marking, const Paper& paper)
{
    if (auto result = registry.show<ExamResultWindow>(WindowId::ExamResult)) {
        result->showFigures(marking.tally);
        result->showReadOnly(marking.readOnly);
        result->setPaper(paper);
    }
}

void showTrainingResult(FormRegistry& registry, const Marking& marking, const Paper& paper)
{
    // The figures are written before the window is shown. Showing it and closing the analysis
    // happen even when no window was returned to write into.
    if (auto result = registry.get<TrainingResultWindow>(WindowId::TrainingResult)) {
        result->showFigures(marking.tally);
        result->showReadOnly(marking.readOnly);
        result->setPaper(paper);
    }
    registry.show(WindowId::TrainingResult);
    shared_windows::closeAnalysis(registry);
}

}  // namespace hand_in
