/*
 * Finds controls of other windows by name, sets their text, and works out from the session and the
 * timer bar whether answers may be seen.
 */
#include "machine_exam/WindowControls.h"

#include "forms/Design.h"
#include "forms/FormRegistry.h"
#include "forms/FormWindow.h"
#include "session/MockExamSession.h"
#include "session/WindowNames.h"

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

bool machineAnswersOpen(FormRegistry& registry)
{
    if (mock_exam_session::isMachineTraining(registry))
        return true;
    FormWindow* bar = registry.loaded(window_names::TimerBar);
    // The caption itself is the state: TimerBar writes Label6 from its own ExitCaption, so that
    // text and ExitMark must stay equal.
    return bar && forms::textOf(bar->control(QStringLiteral("Label6"))) == mock_exam_session::ExitMark;
}

}  // namespace window_controls
