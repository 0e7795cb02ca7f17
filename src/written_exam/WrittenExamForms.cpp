#include "written_exam/WrittenExamForms.h"

#include "forms/FormRegistry.h"
#include "rules/WindowNames.h"
#include "written_exam/ExamResultWindow.h"
#include "written_exam/TrainingResultWindow.h"
#include "written_exam/WrittenExamWindow.h"

#include <functional>

const QList<const WrittenExamProfile*>& writtenExamProfiles()
{
    static const QList<const WrittenExamProfile*> profiles{
        &form20Profile(), &form21Profile(), &form22Profile(), &form23Profile(), &form24Profile(),
    };
    return profiles;
}

void registerWrittenExamForms(FormRegistry& registry)
{
    for (const WrittenExamProfile* profile : writtenExamProfiles())
        registry.add<WrittenExamWindow>(profile->formName, std::cref(*profile));
    registry.add<ExamResultWindow>(window_names::ExamResult);
    registry.add<TrainingResultWindow>(window_names::TrainingResult);
}
