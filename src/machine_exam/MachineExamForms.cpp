/*
 * Ties each window class of the machine exam to its WindowId, so that the windows can open one
 * another through the registry without including each other's headers.
 */
#include "machine_exam/MachineExamForms.h"

#include "forms/FormRegistry.h"
#include "machine_exam/HandInScreen.h"
#include "machine_exam/LoginWindow.h"
#include "machine_exam/MachineExamWindow.h"
#include "machine_exam/ReviewPrompt.h"
#include "machine_exam/SplashWindow.h"
#include "machine_exam/StartScreen.h"
#include "machine_exam/TimerBar.h"
#include "rules/WindowIds.h"

void registerMachineExamForms(FormRegistrations& forms)
{
    // HandInScreen, for one, shows the timer bar and the review prompt by these ids.
    forms.add<SplashWindow>(WindowId::MachineSplash);
    forms.add<LoginWindow>(WindowId::MachineLogin);
    forms.add<StartScreen>(WindowId::MachineStart);
    forms.add<MachineExamWindow>(WindowId::MachineExam);
    forms.add<TimerBar>(WindowId::TimerBar);
    forms.add<HandInScreen>(WindowId::MachineHandIn);
    forms.add<ReviewPrompt>(WindowId::ReviewPrompt);
}
