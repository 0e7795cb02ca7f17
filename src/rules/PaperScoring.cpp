#include "rules/PaperScoring.h"

#include "content/PaperSet.h"

namespace paper_scoring {

int pointsOf(int item)
{
    if (item >= 1 && item <= 40)
        return 1;
    if (item >= 41 && item <= PaperSet::ItemCount)
        return 2;
    return 0;
}

Verdict judgeChoice(int chosenBubble, const QString& key)
{
    if (chosenBubble < 1 || chosenBubble > 4)
        return Verdict::Unanswered;
    return key == QString(QChar(u'A' + chosenBubble - 1)) ? Verdict::Right : Verdict::Wrong;
}

Verdict judgeBlank(const QString& typed, const QString& expected, const BlankMarking& marking,
                   const canonical_c::Slot& place, const Wording& wording, const FormRun& run)
{
    if (typed.isEmpty())
        return Verdict::Unanswered;
    const RightForms forms = rightFormsOf(expected, marking);
    const MarkedAnswer answer = markedAnswer(typed, marking.exact, marking.semicolonAfter);
    const CodeReading code{place, forms.forms, marking.exact};
    const ProvedAnswer proved = code.proofs(answer);
    const WordedBlank words{expected, forms.forms, marking, place.grammar != canonical_c::Grammar::None, wording};
    const Taken worded = words.takes(answer);
    const auto verdict = [&](Taken taken) { return verdictOf(answer, forms, taken, worded, words.takesFullStop()); };
    Taken taken{proved.whole.proof == Proof::Same, proved.unstopped.proof == Proof::Same};
    const Verdict read = verdict(taken);
    if (read != Verdict::Wrong || !run)
        return read;
    const auto ranSame = [&](const Proved& reading) {
        return reading.proof == Proof::Unknown && run(reading.text) == blank_run::Outcome::SameAsKey;
    };
    taken.whole = ranSame(proved.whole);
    if (!taken.whole && proved.unstopped.proof == Proof::Unknown && verdict({false, true}) == Verdict::Right)
        taken.unstopped = ranSame(proved.unstopped);
    return verdict(taken);
}

Wording wordingOf(const PaperSet& set, int item, const WordedTable& table)
{
    const int blank = item - PaperSet::ChoiceCount;
    return {set.blankQuestionText(set.questionOf(blank)), blank, &table};
}

Verdict judgeBlank(const QString& typed, const PaperSet& set, int item, const WordedTable& table,
                   blank_run::Runner& runner)
{
    return judgeBlank(typed, set.answerKey(item), set.blankMarking(item), placeOf(set, item),
                      wordingOf(set, item, table), [&](const QString& form) { return runner.judge(set, item, form); });
}

void Tally::add(int item, Verdict verdict)
{
    switch (verdict) {
    case Verdict::Right:
        ++right;
        score += pointsOf(item);
        break;
    case Verdict::Wrong:
        ++wrong;
        break;
    case Verdict::Unanswered:
        ++unanswered;
        break;
    }
}

int Tally::accuracyPercent() const
{
    return total() > 0 ? right * 100 / total() : 0;
}

QString accuracyText(int percent)
{
    return QLatin1Char(' ') + QString::number(percent) + QLatin1Char('%');
}

}  // namespace paper_scoring
