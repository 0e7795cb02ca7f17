#include "machine_exam/WindowControls.h"

#include "forms/Design.h"
#include "forms/FormRegistry.h"
#include "forms/FormWindow.h"

namespace window_controls {

QWidget* controlOf(FormRegistry& registry, const QString& form, const QString& control)
{
    FormWindow* window = registry.get(form);
    return window ? window->control(control) : nullptr;
}

void setTextOf(FormRegistry& registry, const QString& form, const QString& control, const QString& text)
{
    forms::setTextOf(controlOf(registry, form, control), text);
}

}  // namespace window_controls
