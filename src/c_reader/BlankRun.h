// Running a code blank's form in its paper's program: the last judge of a typed form that the reader of C can
// neither prove the same as a right form nor prove different from every one. A teacher decides such a form by
// running the program: the form is right when the paper's program, with the form in the blank and every other
// blank filled with its key, prints what it prints with the key, on every data set of the question (PaperSet.h),
// run twice with different contents of fresh memory, with bounds checked. Pure interface, no process: the runner
// that compiles and runs the programs apart from the program is given from above (the platform).
#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <utility>

class PaperSet;
class QObject;

namespace blank_run {

enum class Outcome {
    // On every data set the program with the form prints what it prints with the key.
    SameAsKey,
    // It prints something else on a data set, or does not compile, or draws a warning that the key does not,
    // crashes, runs too long, reads memory it did not set or past a block, or writes outside its folder.
    Differs,
    // Nothing was run: no program holds the blank, or no runner could be started. The form stays as the
    // reader of C read it.
    NotRun,
};

// One form of a blank to judge: `item` is the blank's item, 51..70; `form` the text put into the blank, as the
// marking reads it (its characters folded); `against` the right form of the blank whose program the form's is
// compared with, as the marking reads it, empty for the key (a further right form of the bank may print what the
// key does not: a line's end).
struct Ask {
    Ask() = default;
    Ask(int item, QString form, QString against = {}) : item(item), form(std::move(form)), against(std::move(against))
    {
    }

    int item = 0;
    QString form;
    QString against;
    bool operator==(const Ask& other) const
    {
        return item == other.item && form == other.form && against == other.against;
    }
};
inline size_t qHash(const Ask& ask, size_t seed = 0)
{
    return ::qHash(ask.form, seed) ^ ::qHash(ask.against, seed + 1) ^ size_t(ask.item);
}
// What was found of each form; a form that is not there was not run.
using Judgements = QHash<Ask, Outcome>;
// Told what has been found so far, each time a form is decided.
using Progress = std::function<void(const Judgements& sofar)>;

class Runner {
public:
    virtual ~Runner() = default;
    // Judges one form, waiting for it.
    virtual Outcome judge(const PaperSet& set, int item, const QString& form) = 0;
    // Judges one form against a further right form of the blank in place of the key (Ask::against), waiting for
    // it: SameAsKey when the program prints with the form what it prints with that one. This runner runs nothing.
    virtual Outcome judgeAgainst(const PaperSet& set, int item, const QString& form, const QString& against);
    // Judges the forms of one hand-in together and answers `done` once, within this call or later from the event
    // loop, telling `progress` (where given) as forms are decided; never once `context` is gone (the runs still
    // under way are then stopped). The runner given here judges each form in turn by judge() or judgeAgainst(),
    // within the call.
    virtual void judgeAll(const PaperSet& set, const QList<Ask>& asks, QObject* context,
                          std::function<void(const Judgements&)> done, Progress progress);
};

// The runner that runs nothing: every form stays as the reader of C read it.
Runner& noRuns();

}  // namespace blank_run
