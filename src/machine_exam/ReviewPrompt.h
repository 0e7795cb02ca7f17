// Form39, the review prompt after the hand-in: "是" opens the answers and analyses of the set, "否"
// leaves the machine exam for the splash.
#pragma once

#include "forms/FormWindow.h"

class ReviewPrompt : public FormWindow {
    Q_OBJECT
public:
    explicit ReviewPrompt(FormRegistry& registry);

private:
    void onReviewClicked();     // 是
    void onLeaveExamClicked();  // 否
};
