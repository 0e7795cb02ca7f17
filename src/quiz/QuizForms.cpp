#include "forms/FormRegistry.h"
#include "quiz/QuizWindow.h"
#include "quiz/ReviewWindow.h"
#include "shell/FormCatalog.h"

void registerQuizForms(FormRegistry& registry)
{
    registry.registerForm(QStringLiteral("Form4"),
                          [](FormRegistry& r) { return new QuizWindow(r, QuizWindowProfile::form4()); });
    registry.registerForm(QStringLiteral("Form29"),
                          [](FormRegistry& r) { return new QuizWindow(r, QuizWindowProfile::form29()); });
    registry.registerForm(QStringLiteral("Form3"), [](FormRegistry& r) { return new ReviewWindow(r); });
}
