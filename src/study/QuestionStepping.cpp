/*
 * Applies one step click to the registry's question number, showing any notice before the new
 * number is stored.
 */
#include "study/QuestionStepping.h"

#include "forms/FormRegistry.h"
#include "session/SharedWindows.h"

namespace question_stepping {

Step stepAndNotify(FormRegistry& registry, int index, int count, const QString& startMessage,
                   const QString& doneMessage)
{
    const Step result = step(registry.currentQuestionNo(), index, count);
    if (result.startNotice)
        shared_windows::showNotice(registry, startMessage);
    if (result.doneNotice)
        shared_windows::showNotice(registry, doneMessage);
    // At question 10 of 10, "下一题" gives 11 and step() returns 10 again.
    registry.setCurrentQuestionNo(result.number);
    return result;
}

}  // namespace question_stepping
