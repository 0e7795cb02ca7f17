#include "study/StudyForms.h"

#include "forms/FormRegistry.h"
#include "rules/WindowNames.h"
#include "study/ChapterBrowser.h"
#include "study/ChoiceTrainer.h"
#include "study/FillTrainer.h"
#include "study/FixTrainer.h"
#include "study/ProgramTrainer.h"
#include "study/TrainerHint.h"

#include <functional>

void registerStudyForms(FormRegistry& registry)
{
    registry.add<ChapterBrowser>(window_names::ChapterBrowser);
    registry.add<TrainerHint>(window_names::TrainerHint);
    registry.add<FixTrainer>(window_names::FixTrainer);
    registry.add<ProgramTrainer>(window_names::ProgramTrainer);
    registry.add<FillTrainer>(window_names::FillTrainer);
    for (const ChoiceTrainerProfile* profile : {&ChoiceTrainerProfile::groupA(), &ChoiceTrainerProfile::groupB()})
        registry.add<ChoiceTrainer>(profile->formName, std::cref(*profile));
}
