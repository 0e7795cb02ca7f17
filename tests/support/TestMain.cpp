// The main of every test executable: one application, the program's toolkit set-up, then each test class.
#include "forms/Toolkit.h"

#include <QApplication>
#include <QTest>

#include <functional>
#include <memory>

namespace test_support {
QList<QPair<QString, std::function<std::unique_ptr<QObject>()>>> testClasses();
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    forms::initialiseToolkit(application);

    QStringList arguments = application.arguments();
    QString only;
    if (arguments.size() > 1 && !arguments.at(1).startsWith(QLatin1Char('-'))) {
        for (const auto& entry : test_support::testClasses()) {
            if (entry.first == arguments.at(1))
                only = arguments.takeAt(1);
        }
    }
    int failed = 0;
    for (const auto& entry : test_support::testClasses()) {
        if (!only.isEmpty() && entry.first != only)
            continue;
        std::unique_ptr<QObject> test = entry.second();
        failed += QTest::qExec(test.get(), arguments) != 0 ? 1 : 0;
    }
    return failed == 0 ? 0 : 1;
}
