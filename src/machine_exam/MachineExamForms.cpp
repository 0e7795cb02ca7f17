#include "forms/FormRegistry.h"
#include "machine_exam/HandInScreen.h"
#include "machine_exam/LoginWindow.h"
#include "machine_exam/MachineExamWindow.h"
#include "machine_exam/ReviewPrompt.h"
#include "machine_exam/SplashWindow.h"
#include "machine_exam/StartScreen.h"
#include "machine_exam/TimerBar.h"
#include "shell/FormCatalog.h"

template <class Window> static void add(FormRegistry& registry, const char* name)
{
    registry.registerForm(QString::fromLatin1(name), [](FormRegistry& r) { return new Window(r); });
}

void registerMachineExamForms(FormRegistry& registry)
{
    add<SplashWindow>(registry, "Form12");
    add<LoginWindow>(registry, "Form14");
    add<StartScreen>(registry, "Form15");
    add<MachineExamWindow>(registry, "Form16");
    add<TimerBar>(registry, "Form32");
    add<HandInScreen>(registry, "Form38");
    add<ReviewPrompt>(registry, "Form39");
}
