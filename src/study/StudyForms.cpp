#include "app/FormCatalog.h"
#include "forms/FormRegistry.h"
#include "study/AnswerWindow.h"

void registerStudyForms(FormRegistry& registry)
{
    registry.registerForm(QStringLiteral("Form47"), [](FormRegistry& r) { return new AnswerWindow(r); });
}
