// A break: another window's control looked up by name.
#include "forms/FormRegistry.h"

QLabel* reviewText(FormRegistry& registry)
{
    return registry.get(WindowId::QuizReview)->findChild<QLabel*>(QStringLiteral("Text1"));
}
