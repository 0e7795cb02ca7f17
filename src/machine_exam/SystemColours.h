// The desktop's own colours that the machine exam windows paint with. A control remembers which
// system colour it was given, not only the colour it resolved to, so that the question-type buttons
// can be told apart even on a desktop where two system colours look alike.
#pragma once

#include <optional>

class QWidget;

namespace system_colours {

enum class SystemColour {
    Highlight3D,          // 3-D highlights: the selected question type
    InactiveCaptionText,  // inactive caption text: the other question types
    ActiveBorder,         // active window borders: the exam window
    WindowBackground,     // window backgrounds: the clock of the timer bar
};

void setBackColour(QWidget* widget, SystemColour colour);
// The system colour last given to the widget's back, if it was given one.
std::optional<SystemColour> backColour(const QWidget* widget);

}  // namespace system_colours
