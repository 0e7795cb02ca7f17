#include "written_exam/WrittenExamForms.h"

#include "forms/FormRegistry.h"
#include "rules/WindowNames.h"
#include "written_exam/ExamResultWindow.h"
#include "written_exam/TrainingResultWindow.h"
#include "written_exam/WrittenExamWindow.h"

#include <functional>

void registerWrittenExamForms(FormRegistry& registry)
{
    for (const WrittenExamProfile* profile : WrittenExamProfile::all())
        registry.add<WrittenExamWindow>(profile->formName, std::cref(*profile));
    registry.add<ExamResultWindow>(window_names::ExamResult);
    registry.add<TrainingResultWindow>(window_names::TrainingResult);
}
