/*
 * Ties form names to window classes in the registry. Each entry is a factory that builds its
 * window only when it is called, so registering needs no window to exist yet.
 */
#include "forms/FormRegistry.h"
#include "session/MessageWindows.h"
#include "shell/ExamNotesWindow.h"
#include "shell/FormCatalog.h"
#include "shell/MainMenu.h"
#include "shell/MockExamMenu.h"
#include "shell/PaperDrawWindow.h"
#include "shell/PaperSetWindow.h"
#include "written_exam/ExamResultWindow.h"
#include "written_exam/TrainingResultWindow.h"

// The window class is fixed at compile time, so the lambda captures nothing. Window needs a
// constructor that takes FormRegistry&, and name must be Latin-1 text.
template <class Window> static void add(FormRegistry& registry, const char* name)
{
    registry.registerForm(QString::fromLatin1(name), [](FormRegistry& r) { return new Window(r); });
}

void registerAppForms(FormRegistry& registry)
{
    add<MainMenu>(registry, "Form59");
    add<AnalysisWindow>(registry, "Form9");
    add<PromptWindow>(registry, "Form19");
    add<NoticeWindow>(registry, "Form46");
    add<AlarmWindow>(registry, "Form17");
    add<TimeUpWindow>(registry, "Form18");
    add<MockExamMenu>(registry, "Form33");
    add<PaperSetWindow>(registry, "Form10");
    add<PaperDrawWindow>(registry, "Form34");
    add<ExamNotesWindow>(registry, "Form35");
    add<ExamResultWindow>(registry, "Form13");
    add<TrainingResultWindow>(registry, "Form49");
}
