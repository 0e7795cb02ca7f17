/*
 * Registers one exam window for each profile in WrittenExamProfile::all() and then the two result
 * windows, so a profile added to that list needs no change here.
 */
#include "written_exam/WrittenExamForms.h"

#include "forms/FormRegistry.h"
#include "rules/WindowIds.h"
#include "written_exam/ExamResultWindow.h"
#include "written_exam/TrainingResultWindow.h"
#include "written_exam/WrittenExamWindow.h"

#include <functional>

void registerWrittenExamForms(FormRegistrations& forms)
{
    // The profile is handed over by reference, which stays valid because each profile is a static
    // object.
    for (const WrittenExamProfile* profile : WrittenExamProfile::all())
        forms.add<WrittenExamWindow>(profile->window, std::cref(*profile));
    forms.add<ExamResultWindow>(WindowId::ExamResult);
    forms.add<TrainingResultWindow>(WindowId::TrainingResult);
}
