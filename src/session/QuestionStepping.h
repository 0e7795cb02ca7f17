// The click of "上一题" or "下一题" as the windows perform it: the rule of rules/SteppingRule.h applied to
// CurrentQuestionNo in the registry, and the start or the done notice shown in the window its caller names.
#pragma once

#include "rules/SteppingRule.h"

#include <QString>

class FormRegistry;

namespace question_stepping {

// A notice of the start or of the end: its text, in the notice window Form46 or in the prompt Form19.
struct Notice {
    enum Window { InNoticeWindow, InPrompt };
    QString text;
    Window window = InNoticeWindow;
};

// The click as the windows perform it: CurrentQuestionNo stepped in the registry, the start or the done
// notice shown. The caller shows question `number` when `show` is set.
stepping_rule::Step stepAndNotify(FormRegistry& registry, int index, int count, const Notice& start,
                                  const Notice& done);

}  // namespace question_stepping
