#include "machine_exam/MachineExamForms.h"

#include "forms/FormRegistry.h"
#include "machine_exam/HandInScreen.h"
#include "machine_exam/LoginWindow.h"
#include "machine_exam/MachineExamWindow.h"
#include "machine_exam/ReviewPrompt.h"
#include "machine_exam/SplashWindow.h"
#include "machine_exam/StartScreen.h"
#include "machine_exam/TimerBar.h"
#include "rules/WindowNames.h"

void registerMachineExamForms(FormRegistry& registry)
{
    registry.add<SplashWindow>(window_names::MachineSplash);
    registry.add<LoginWindow>(window_names::MachineLogin);
    registry.add<StartScreen>(window_names::MachineStart);
    registry.add<MachineExamWindow>(window_names::MachineExam);
    registry.add<TimerBar>(window_names::TimerBar);
    registry.add<HandInScreen>(window_names::MachineHandIn);
    registry.add<ReviewPrompt>(window_names::ReviewPrompt);
}
