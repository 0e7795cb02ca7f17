// A break: the environment read in the exam clock, as a test hook.
#include <QtCore/qobject.h>

int startSeconds()
{
    const int seconds = qEnvironmentVariableIntValue("EXAM_CLOCK_SECONDS");
    return seconds > 0 ? seconds : 59 * 60;
}
