// Small windows that stand in for the windows of other areas under their form names, with just the
// controls that the shell reads and writes, so that the shell's windows are tested on their own.
#pragma once

#include "TestSupport.h"

#include <QStringList>

class StandInWindow : public FormWindow {
    Q_OBJECT
public:
    StandInWindow(FormRegistry& registry, const QString& name);
    void onLoad() override;
};

// A window with no controls.
void addPlainStandIn(Harness& run, const QString& name);
// Form20-Form24: the clock labels, the mode mark, the hand-in button, the two running countdown
// timers, and a load handler that writes the session's set name into Label133.
void addWrittenExamStandIns(Harness& run);
// Form32 (timer bar with its two running timers and its labels), Form16 (Label5) and Form12.
void addMachineExamStandIns(Harness& run);
