/*
 * Hands the harness a factory that builds a blank window under a form's name.
 */
#include "StandIns.h"

StandInWindow::StandInWindow(FormRegistry& registry, const QString& name) : FormWindow(registry)
{
    setDesign(name, 0, 0, 3000, 3000);
}

void addPlainStandIn(Harness& run, const QString& name)
{
    // A name that has no window id is passed over silently, and no factory is handed over.
    if (const std::optional<WindowId> window = windowId(name))
        Harness::standIn(run.registry, *window,
                         [name](FormRegistry& registry) { return new StandInWindow(registry, name); });
}
