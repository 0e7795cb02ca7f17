#include "app/FormCatalog.h"
#include "forms/FormRegistry.h"
#include "written_exam/WrittenExamWindow.h"

void registerWrittenExamForms(FormRegistry& registry)
{
    for (const WrittenExamProfile* profile : {&form20Profile()}) {
        registry.registerForm(profile->formName,
                              [profile](FormRegistry& r) { return new WrittenExamWindow(r, *profile); });
    }
}
