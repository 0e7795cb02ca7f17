#include "StandIns.h"

StandInWindow::StandInWindow(FormRegistry& registry, const QString& name) : FormWindow(registry)
{
    setDesign(name, 0, 0, 3000, 3000);
}

void addPlainStandIn(Harness& run, const QString& name)
{
    run.registry.registerForm(name, [name](FormRegistry& registry) { return new StandInWindow(registry, name); });
}
