// The main of the tests of the core: an application of Qt Core alone, then each test class.
#include "CoreTestSupport.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    return test_support::runTestClasses(application.arguments());
}
