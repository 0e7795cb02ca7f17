// A break: a hook that the product calls when the tests define it, and a run of the tests told by their name.
#include <QtCore/qobject.h>

__attribute__((weak)) void examTestHook();

void startClock()
{
    if (examTestHook)
        examTestHook();
}

bool underTest(const QString& program)
{
    return program == QStringLiteral("planted_tests");
}
