/*
 * Judges single answers and adds them up into a score. A choice is compared with its key letter; a
 * blank goes through its right forms, the reading as C and the worded forms, and only when these
 * leave it wrong is it run, if a runner is given. The overload that takes a paper set gathers the
 * key, marking, place and wording and passes them to the other. Tally then turns each verdict into
 * counts and points.
 */
#include "rules/PaperScoring.h"

#include "content/PaperSet.h"

#include <QSet>

#include <algorithm>
#include <functional>
#include <optional>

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
    // Bubble 3 gives "C"; the key must be exactly that one letter, so an empty or longer key makes
    // every choice wrong.
    return key == QString(QChar(u'A' + chosenBubble - 1)) ? Verdict::Right : Verdict::Wrong;
}

Verdict judgeBlank(const QString& typed, const QString& expected, const BlankMarking& marking,
                   const canonical_c::Slot& place, const Wording& wording, const FormRun& run)
{
    if (holdsNothing(typed))
        return Verdict::Unanswered;
    const RightForms forms = rightFormsOf(expected, marking);
    const CodeReading code{place, forms.forms, marking.exact};
    const std::shared_ptr<const WordedBlank> words =
        WordedBlank::of(expected, forms.forms, marking, place.grammar != canonical_c::Grammar::None, wording);
    // The bank's further right forms that the reader does not prove the same as the key, as it reads them: a form
    // is run against each of them too, as it may do what one of them does and the key does not.
    std::optional<QStringList> others;
    // Worked out at the first call and kept, so an answer settled without a run never pays for it,
    // and several alternatives share one list.
    const auto othersOf = [&]() -> const QStringList& {
        if (others)
            return *others;
        others.emplace();
        const QStringList alternatives = alternativesOf(expected);
        const CodeReading key{place, alternatives.isEmpty() ? QStringList{expected} : alternatives, marking.exact};
        for (const QString& form : marking.accepted) {
            const Proved reading = key.proofs(markedAnswer(form, marking.exact, marking.semicolonAfter)).whole;
            // A form proved the same as the key is left out, since the run against the key already
            // covers it.
            if (reading.proof != Proof::Same && !reading.text.isEmpty() && !others->contains(reading.text))
                *others << reading.text;
        }
        return *others;
    };
    const auto judge = [&](const QString& text) {
        const MarkedAnswer answer = markedAnswer(text, marking.exact, marking.semicolonAfter);
        const ProvedAnswer proved = code.proofs(answer);
        const Taken worded = words->takes(answer);
        const auto verdict = [&](Taken taken) {
            return verdictOf(answer, forms, taken, worded, words->takesFullStop(answer));
        };
        Taken taken{proved.whole.proof == Proof::Same, proved.unstopped.proof == Proof::Same};
        const Verdict read = verdict(taken);
        // A run can only lift a wrong verdict, so a settled one returns before any program is run.
        if (read != Verdict::Wrong || !run)
            return read;
        const auto ranSame = [&](const Proved& reading) {
            // Only an undecided reading is run; one that the reader has settled either way keeps
            // its result.
            if (reading.proof != Proof::Unknown)
                return false;
            // The empty second argument stands for the key itself; the further forms are tried
            // only after it fails.
            if (run(reading.text, {}) == blank_run::Outcome::SameAsKey)
                return true;
            const QStringList& further = othersOf();
            return std::any_of(further.begin(), further.end(), [&](const QString& other) {
                return run(reading.text, other) == blank_run::Outcome::SameAsKey;
            });
        };
        taken.whole = ranSame(proved.whole);
        // The verdict is first asked as if this reading had matched: where even that would not
        // make the answer right, the run is spared.
        if (!taken.whole && proved.unstopped.proof == Proof::Unknown && verdict({false, true}) == Verdict::Right)
            taken.unstopped = ranSame(proved.unstopped);
        return verdict(taken);
    };
    // Right alternatives joined by 或, as the key itself may join them ("t[3]或*(t+3)"), are right; a joining that
    // holds one wrong alternative (a hedge) is wrong. Each alternative is judged once, the first wrong one ends it.
    QSet<QString> right;
    // The text is judged whole before it is split, so a right form that itself holds the joining
    // word is not broken up. Only right texts are remembered, because the first wrong one stops
    // all_of and settles the answer.
    const std::function<bool(const QString&)> isRight = [&](const QString& text) {
        if (right.contains(text))
            return true;
        bool taken = judge(text) == Verdict::Right;
        if (!taken) {
            const QStringList alternatives = alternativesOf(text);
            taken = !alternatives.isEmpty() && std::all_of(alternatives.begin(), alternatives.end(), isRight);
        }
        if (taken)
            right.insert(text);
        return taken;
    };
    return isRight(typed) ? Verdict::Right : Verdict::Wrong;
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
                      wordingOf(set, item, table), [&](const QString& form, const QString& against) {
                          // Sends the empty text that judgeBlank passes for the key to judge, and
                          // a further form to judgeAgainst.
                          return against.isEmpty() ? runner.judge(set, item, form)
                                                   : runner.judgeAgainst(set, item, form, against);
                      });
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
    // Whole-number division cuts the fraction off: 2 right of 3 gives 66. With nothing counted the
    // result is 0, not a division by zero.
    return total() > 0 ? right * 100 / total() : 0;
}

QString accuracyText(int percent)
{
    return QLatin1Char(' ') + QString::number(percent) + QLatin1Char('%');
}

}  // namespace paper_scoring
