// Form15, the start screen: "开始答题并计时" starts the timed machine exam, with the timer bar and the
// machine exam window.
#pragma once

#include "forms/FormWindow.h"

class StartScreen : public FormWindow {
    Q_OBJECT
public:
    explicit StartScreen(FormRegistry& registry);

private:
    void onStartClicked();  // 开始答题并计时
};
