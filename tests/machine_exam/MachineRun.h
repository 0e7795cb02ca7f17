// A run of the program on the fixture machine banks. Until the paper-set window and the mock-exam menu
// are there, small stand-ins take their names: the paper-set window holds the session in Label3, Label4
// and Combo1 ("模拟", "考试", "第1套" when it loads).
#pragma once

#include "TestSupport.h"

class MachineRun : public Harness {
public:
    MachineRun();

    // The session, written and read as the windows do.
    void setSession(const QString& examType, const QString& studyMode, const QString& paperSetName);
    QString paperSetName() { return text(QStringLiteral("Form10"), QStringLiteral("Combo1")); }
    // Whether a timer of a window is running.
    bool timerRuns(const QString& form, const QString& timer);
    // The candidate folder of the run's candidate number under the fake root.
    QString candidateFolder() const;
};
