#include "content/ContentLibrary.h"
#include "forms/FormRegistry.h"
#include "forms/Toolkit.h"
#include "platform/DesktopPlatform.h"
#include "rules/WindowIds.h"
#include "shell/AllForms.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    forms::initialiseToolkit(application);

    platform::DesktopPlatform desktop;
    ContentLibrary content;
    FormRegistry registry(desktop, content);
    registerAllForms(registry);

    // The first window comes up from the event loop, as every later step does. The registry's checks at the end of
    // a step ride on deferred deletions, which Qt never carries out when they are asked for inside an event handler
    // before the loop has begun: shown from here, the main menu would leave the program running on once the last
    // window is closed, and a minimized window without a task bar entry stranded.
    QTimer::singleShot(0, &registry, [&registry] { registry.show(WindowId::MainMenu); });
    return application.exec();
}
