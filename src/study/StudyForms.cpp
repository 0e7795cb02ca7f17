#include "forms/FormRegistry.h"
#include "session/AnswerWindow.h"
#include "shell/FormCatalog.h"
#include "study/ChapterBrowser.h"
#include "study/ChoiceTrainer.h"
#include "study/FillTrainer.h"
#include "study/FixTrainer.h"
#include "study/ProgramTrainer.h"
#include "study/TrainerHint.h"

void registerStudyForms(FormRegistry& registry)
{
    registry.registerForm(QStringLiteral("Form47"), [](FormRegistry& r) { return new AnswerWindow(r); });
    registry.registerForm(QStringLiteral("Form2"), [](FormRegistry& r) { return new ChapterBrowser(r); });
    registry.registerForm(QStringLiteral("Form58"), [](FormRegistry& r) { return new TrainerHint(r); });
    registry.registerForm(QStringLiteral("Form7"), [](FormRegistry& r) { return new FixTrainer(r); });
    registry.registerForm(QStringLiteral("Form8"), [](FormRegistry& r) { return new ProgramTrainer(r); });
    registry.registerForm(QStringLiteral("Form5"), [](FormRegistry& r) { return new FillTrainer(r); });
    registry.registerForm(QStringLiteral("Form6"),
                          [](FormRegistry& r) { return new ChoiceTrainer(r, ChoiceTrainerProfile::form6()); });
    registry.registerForm(QStringLiteral("Form31"),
                          [](FormRegistry& r) { return new ChoiceTrainer(r, ChoiceTrainerProfile::form31()); });
}
