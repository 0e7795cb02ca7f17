// The main of every test executable of the windows: one application, the program's toolkit set-up, then each
// test class.
#include "CoreTestSupport.h"

#include "forms/Toolkit.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    forms::initialiseToolkit(application);
    return test_support::runTestClasses(application.arguments());
}
