// Controls of other windows, found through the registry by form and control name. Touching a window
// that is not loaded loads it.
#pragma once

#include <QString>

class FormRegistry;
class QWidget;

namespace window_controls {

// The control of a window, loading the window when needed; nullptr when either is unknown.
QWidget* controlOf(FormRegistry& registry, const QString& form, const QString& control);
void setTextOf(FormRegistry& registry, const QString& form, const QString& control, const QString& text);

// Whether the answers of the machine exam window may be seen: always in machine training, and on the
// exam road once the review has begun, which the timer bar shows by reading "退出". A bar that is not
// loaded is not loaded for this.
bool machineAnswersOpen(FormRegistry& registry);

}  // namespace window_controls
