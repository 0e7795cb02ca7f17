/*
 * Gives the judging of forms its fallback: single judgements that answer NotRun, and a batch that
 * asks them in turn.
 */
#include "c_reader/BlankRun.h"

namespace blank_run {

namespace {

class NoRuns final : public Runner {
public:
    Outcome judge(const PaperSet&, int, const QString&) override { return Outcome::NotRun; }
};

}  // namespace

Outcome Runner::judgeAgainst(const PaperSet&, int, const QString&, const QString&)
{
    return Outcome::NotRun;
}

// An empty list still calls `done`, with no judgements. `done` is called untested, so it must hold
// a function; `progress` may be empty. An Ask listed twice is judged twice but keeps one entry.
void Runner::judgeAll(const PaperSet& set, const QList<Ask>& asks, QObject*,
                      std::function<void(const Judgements&)> done, Progress progress)
{
    Judgements judgements;
    for (const Ask& ask : asks) {
        judgements.insert(ask, ask.against.isEmpty() ? judge(set, ask.item, ask.form)
                                                     : judgeAgainst(set, ask.item, ask.form, ask.against));
        if (progress)
            progress(judgements);
    }
    done(judgements);
}

Runner& noRuns()
{
    static NoRuns none;
    return none;
}

}  // namespace blank_run
