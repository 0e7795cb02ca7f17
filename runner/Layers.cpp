/*
 * Takes comma-separated names from the environment when read() is called; until then failing() and
 * off() find none.
 */
#include "Layers.h"

#include <QByteArray>
#include <QList>

namespace layers {

namespace {

QList<QByteArray> failingFences;
QList<QByteArray> offLayers;

}  // namespace

void read()
{
    // The split keeps spaces: "a, b" gives "a" and " b", so "b" would not match.
    failingFences = qgetenv("EXAM_RUNNER_TEST_FAIL").split(',');
#ifdef EXAM_RUNNER_TEST_LAYERS
    offLayers = qgetenv("EXAM_RUNNER_TEST_LAYERS_OFF").split(',');
#endif
}

bool failing(const char* fence)
{
    return failingFences.contains(QByteArray(fence));
}

#ifdef EXAM_RUNNER_TEST_LAYERS
bool off(const char* layer)
{
    return offLayers.contains(QByteArray(layer));
}
#endif

}  // namespace layers
