// Form15, the start screen: "开始答题并计时" starts the timed machine exam, with the timer bar and the
// machine exam window.
#pragma once

#include "forms/FormWindow.h"

#include <QPointer>

class StartScreen : public FormWindow {
    Q_OBJECT
public:
    explicit StartScreen(FormRegistry& registry);

    // The end of the exam time brought the screen back: it leads into the exam of that bar alone, the exam
    // window again beside the bar where its clock stopped, also in the review. Once that exam was left (its bar
    // gone), the screen starts nothing: a click takes it away, unless it is the last window in sight. A draw
    // loads a screen of its own.
    void leadBackInto(FormWindow* bar);

private:
    void onStartClicked();  // 开始答题并计时

    bool m_ledBack = false;
    QPointer<FormWindow> m_bar;
};
