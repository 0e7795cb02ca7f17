/*
 * Fills the registry with the windows that are later opened by name. The shell's own five are tied
 * to their window_names entries here, and the other areas add theirs through one register function
 * each, so a new shell window gets its line in this list.
 */
#include "shell/FormCatalog.h"

#include "forms/FormRegistry.h"
#include "machine_exam/MachineExamForms.h"
#include "quiz/QuizForms.h"
#include "rules/WindowNames.h"
#include "session/SessionForms.h"
#include "shell/ExamNotesWindow.h"
#include "shell/MainMenu.h"
#include "shell/MockExamMenu.h"
#include "shell/PaperDrawWindow.h"
#include "shell/PaperSetWindow.h"
#include "study/StudyForms.h"
#include "written_exam/WrittenExamForms.h"

void registerAllForms(FormRegistry& registry)
{
    registry.add<MainMenu>(window_names::MainMenu);
    registry.add<MockExamMenu>(window_names::MockExamMenu);
    registry.add<PaperSetWindow>(window_names::PaperSets);
    registry.add<PaperDrawWindow>(window_names::PaperDraw);
    registry.add<ExamNotesWindow>(window_names::ExamNotes);
    registerSessionForms(registry);
    registerWrittenExamForms(registry);
    registerMachineExamForms(registry);
    registerStudyForms(registry);
    registerQuizForms(registry);
}
