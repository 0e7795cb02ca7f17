// The tests walk the list of windows and look up controls.
#include "forms/FormRegistry.h"

void walk(FormRegistry& registry)
{
    for (const WindowId window : WindowId::all())
        registry.get(window)->findChild<QLabel*>(QStringLiteral("Label1"));
}
