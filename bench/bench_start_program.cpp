// The measured of bench_start: the program's start as its main() makes it, up to the main menu shown and painted, in
// a process of its own. Prints its processor time from the process's beginning to that paint (StartChild.h).
#include "StartChild.h"

#include "content/ContentLibrary.h"
#include "forms/FormRegistry.h"
#include "forms/Toolkit.h"
#include "platform/DesktopPlatform.h"
#include "rules/WindowIds.h"
#include "shell/AllForms.h"

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    bench::PrintAtFirstPaint print(application);
    forms::initialiseToolkit(application);

    platform::DesktopPlatform desktop;
    ContentLibrary content;
    FormRegistry registry(desktop, content);
    registerAllForms(registry);

    QTimer::singleShot(0, &registry, [&registry] {
        if (!registry.show(WindowId::MainMenu))
            qFatal("the main menu did not open");
    });
    return application.exec();
}
