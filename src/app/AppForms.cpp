/*
 * Pairs the form numbers of the application's windows with functions that build them; no window is
 * made while registering.
 */
#include "app/ExamNotesWindow.h"
#include "app/ExamResultWindow.h"
#include "app/FormCatalog.h"
#include "app/MainMenu.h"
#include "app/MessageWindows.h"
#include "app/MockExamMenu.h"
#include "app/PaperDrawWindow.h"
#include "app/PaperSetWindow.h"
#include "app/TrainingResultWindow.h"
#include "forms/FormRegistry.h"

template <class Window> static void add(FormRegistry& registry, const char* name)
{
    // The lambda captures nothing, since the window's class is fixed by the template:
    // add<MainMenu> gives a function that makes a new MainMenu each time it is called. So Window
    // must have a constructor that takes a FormRegistry&.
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
