#include "content/ContentLibrary.h"
#include "forms/FormRegistry.h"
#include "forms/Toolkit.h"
#include "platform/DesktopPlatform.h"
#include "rules/WindowNames.h"
#include "shell/FormCatalog.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    forms::initialiseToolkit(application);

    platform::DesktopPlatform desktop;
    ContentLibrary content;
    FormRegistry registry(desktop, content);
    registerAllForms(registry);

    registry.show(window_names::MainMenu);
    return application.exec();
}
