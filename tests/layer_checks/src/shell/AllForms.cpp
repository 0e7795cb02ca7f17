// The one registration of every window makes a key; the shell calls an area below it.
#include "forms/FormRegistry.h"
#include "study/StudyForms.h"

void registerAllForms(FormRegistry& registry)
{
    registerStudyForms();
    registry.registerForm(FormRegistrationKey(), WindowId::MainMenu);
}
