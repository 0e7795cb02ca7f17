/*
 * Splits comma-separated environment variables into name lists that later lookups search by exact
 * match; until read() fills them, every lookup answers false.
 */
#include "Defences.h"

#include <QByteArray>
#include <QList>

namespace defences {

namespace {

QList<QByteArray> failingFences;
QList<QByteArray> offDefences;

}  // namespace

void read()
{
    // Spaces are kept: "fence, filter" gives "fence" and " filter", so "filter" is not found.
    failingFences = qgetenv("EXAM_RUNNER_TEST_FAIL").split(',');
#ifdef EXAM_RUNNER_TEST_DEFENCES
    offDefences = qgetenv("EXAM_RUNNER_TEST_DEFENCES_OFF").split(',');
#endif
}

bool failing(const char* fence)
{
    return failingFences.contains(QByteArray(fence));
}

#ifdef EXAM_RUNNER_TEST_DEFENCES
bool off(const char* defence)
{
    return offDefences.contains(QByteArray(defence));
}
#endif

}  // namespace defences
