// Form39, the review prompt after the hand-in: "是" opens the answers and analyses of the set, "否"
// leaves the machine exam for the splash.
#pragma once

#include "forms/FormWindow.h"

class ReviewPrompt : public FormWindow {
    Q_OBJECT
public:
    explicit ReviewPrompt(FormRegistry& registry);

public slots:
    void onCommand1Click();  // 是
    void onCommand2Click();  // 否
};
