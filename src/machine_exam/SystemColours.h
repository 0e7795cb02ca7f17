// The desktop's own colours that the machine exam windows paint with, each the colour of a role of the
// application palette when a control is given it. On a desktop where two of those roles look alike, the
// controls given them look alike too.
#pragma once

class QWidget;

namespace system_colours {

enum class SystemColour {
    Highlight3D,          // 3-D highlights: the selected question type
    InactiveCaptionText,  // inactive caption text: the other question types
    ActiveBorder,         // active window borders: the exam window
    WindowBackground,     // window backgrounds: the clock of the timer bar
};

void setBackColour(QWidget* widget, SystemColour colour);

}  // namespace system_colours
