#include "app/FormCatalog.h"
#include "app/MainMenu.h"
#include "app/MessageWindows.h"
#include "forms/FormRegistry.h"

template <class Window>
static void add(FormRegistry& registry, const char* name)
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
}
