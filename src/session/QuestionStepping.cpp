/*
 * Applies the stepping rule to the registry's current question and shows whichever notices it asks
 * for. The rule only computes; the registry is changed here, and the caller gets the result to
 * display the question.
 */
#include "session/QuestionStepping.h"

#include "forms/FormRegistry.h"
#include "session/SharedWindows.h"

namespace question_stepping {

namespace {

void show(FormRegistry& registry, const Notice& notice)
{
    if (notice.window == Notice::InPrompt)
        shared_windows::showPrompt(registry, notice.text);
    else
        shared_windows::showNotice(registry, notice.text);
}

}  // namespace

stepping_rule::Step stepAndNotify(FormRegistry& registry, int index, int count, const Notice& start, const Notice& done)
{
    const stepping_rule::Step result = stepping_rule::step(registry.currentQuestionNo(), index, count);
    if (result.startNotice)
        show(registry, start);
    if (result.doneNotice)
        show(registry, done);
    // Stored after the notices, so the registry still holds the old number while they are being
    // shown.
    registry.setCurrentQuestionNo(result.number);
    return result;
}

}  // namespace question_stepping
