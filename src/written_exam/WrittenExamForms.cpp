#include "forms/FormRegistry.h"
#include "shell/FormCatalog.h"
#include "written_exam/WrittenExamWindow.h"

const QList<const WrittenExamProfile*>& writtenExamProfiles()
{
    static const QList<const WrittenExamProfile*> profiles{
        &form20Profile(), &form21Profile(), &form22Profile(), &form23Profile(), &form24Profile(),
    };
    return profiles;
}

void registerWrittenExamForms(FormRegistry& registry)
{
    for (const WrittenExamProfile* profile : writtenExamProfiles()) {
        registry.registerForm(profile->formName,
                              [profile](FormRegistry& r) { return new WrittenExamWindow(r, *profile); });
    }
}
