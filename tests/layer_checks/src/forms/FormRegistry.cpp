// The window framework defines the key's constructor and walks a window's timers.
#include "forms/FormRegistry.h"

FormRegistrationKey::FormRegistrationKey() = default;

void stopTimers(FormWindow* window)
{
    for (QTimer* timer : window->findChildren<QTimer*>())
        timer->stop();
}
