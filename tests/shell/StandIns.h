// Windows that stand in for the windows of other areas under their form names, so that the shell's
// windows that only lead to them are tested on their own.
#pragma once

#include "TestSupport.h"

class StandInWindow : public FormWindow {
    Q_OBJECT
public:
    StandInWindow(FormRegistry& registry, const QString& name);
};

// A window with no controls.
void addPlainStandIn(Harness& run, const QString& name);
