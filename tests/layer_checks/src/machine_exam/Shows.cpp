// A window shown by its id from another area, and a string that is no window name.
#include "forms/FormRegistry.h"

QString showReview(FormRegistry& registry)
{
    registry.show(WindowId::QuizReview);
    return QStringLiteral("FormWindow");
}
