/*
 * Collects every area's window registrations into one list and hands them to a registry. The shell
 * adds its own windows first, then each area appends to the same list through its register
 * function. A new area has to be called in allForms() to become known to the registry.
 */
#include "shell/AllForms.h"

#include "forms/FormRegistry.h"
#include "machine_exam/MachineExamForms.h"
#include "quiz/QuizForms.h"
#include "rules/WindowIds.h"
#include "session/SessionForms.h"
#include "shell/ExamNotesWindow.h"
#include "shell/MainMenu.h"
#include "shell/MockExamMenu.h"
#include "shell/PaperDrawWindow.h"
#include "shell/PaperSetWindow.h"
#include "study/StudyForms.h"
#include "written_exam/WrittenExamForms.h"

FormRegistrations allForms()
{
    FormRegistrations forms;
    forms.add<MainMenu>(WindowId::MainMenu);
    forms.add<MockExamMenu>(WindowId::MockExamMenu);
    forms.add<PaperSetWindow>(WindowId::PaperSets);
    forms.add<PaperDrawWindow>(WindowId::PaperDraw);
    forms.add<ExamNotesWindow>(WindowId::ExamNotes);
    registerSessionForms(forms);
    registerWrittenExamForms(forms);
    registerMachineExamForms(forms);
    registerStudyForms(forms);
    registerQuizForms(forms);
    return forms;
}

void registerAllForms(FormRegistry& registry)
{
    // Kept in a local so that the list being walked stays alive until the loop has registered its
    // last entry.
    const FormRegistrations forms = allForms();
    for (const FormRegistration& registration : forms.list())
        registry.registerForm(FormRegistrationKey(), registration);
}
