/*
 * Offers one shared Runner that runs nothing and answers NotRun to every judge call.
 */
#include "rules/BlankRun.h"

namespace blank_run {

namespace {

class NoRuns final : public Runner {
public:
    Outcome judge(const PaperSet&, int, const QString&) override { return Outcome::NotRun; }
};

}  // namespace

Runner& noRuns()
{
    static NoRuns none;
    return none;
}

}  // namespace blank_run
