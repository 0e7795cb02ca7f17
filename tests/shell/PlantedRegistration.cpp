// A window registered a second time, outside the program's one registration and the harness, as main.cpp could:
// each way (EXAM_PLANT) must not compile. Built by the tests registration_outside_* alone.
#include "forms/FormRegistry.h"
#include "rules/WindowIds.h"
#include "shell/MainMenu.h"

void registerMainMenuAgain(FormRegistry& registry)
{
    FormRegistrations forms;
    forms.add<MainMenu>(WindowId::MainMenu);
    for (const FormRegistration& registration : forms.list()) {
#if EXAM_PLANT == 1
        registry.registerForm(registration);
#elif EXAM_PLANT == 2
        registry.registerForm(FormRegistrationKey(), registration);
#else
        registry.registerForm({}, registration);
#endif
    }
}
