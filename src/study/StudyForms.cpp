/*
 * Tells the form registrations which class serves each window id of chapter study.
 */
#include "study/StudyForms.h"

#include "forms/FormRegistry.h"
#include "rules/WindowIds.h"
#include "study/ChapterBrowser.h"
#include "study/ChoiceTrainer.h"
#include "study/FillTrainer.h"
#include "study/FixTrainer.h"
#include "study/ProgramTrainer.h"
#include "study/TrainerHint.h"

#include <functional>

void registerStudyForms(FormRegistrations& forms)
{
    forms.add<ChapterBrowser>(WindowId::ChapterBrowser);
    forms.add<TrainerHint>(WindowId::TrainerHint);
    forms.add<FixTrainer>(WindowId::FixTrainer);
    forms.add<ProgramTrainer>(WindowId::ProgramTrainer);
    forms.add<FillTrainer>(WindowId::FillTrainer);
    // One class serves both choice trainers, told apart by profile. std::cref hands on a
    // reference, not a copy, so both profiles must outlive the registrations.
    for (const ChoiceTrainerProfile* profile : {&ChoiceTrainerProfile::groupA(), &ChoiceTrainerProfile::groupB()})
        forms.add<ChoiceTrainer>(profile->window, std::cref(*profile));
}
