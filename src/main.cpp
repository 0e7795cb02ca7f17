#include "content/ContentLibrary.h"
#include "forms/FormRegistry.h"
#include "forms/Toolkit.h"
#include "platform/DesktopPlatform.h"
#include "rules/WindowIds.h"
#include "shell/AllForms.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    forms::initialiseToolkit(application);

    platform::DesktopPlatform desktop;
    ContentLibrary content;
    FormRegistry registry(desktop, content);
    registerAllForms(registry);

    registry.show(WindowId::MainMenu);
    return application.exec();
}
