#include "quiz/QuizForms.h"

#include "forms/FormRegistry.h"
#include "quiz/QuizWindow.h"
#include "quiz/ReviewWindow.h"
#include "rules/WindowNames.h"

#include <functional>

void registerQuizForms(FormRegistry& registry)
{
    for (const QuizWindowProfile* profile : {&QuizWindowProfile::groupA(), &QuizWindowProfile::groupB()})
        registry.add<QuizWindow>(profile->formName, std::cref(*profile));
    registry.add<ReviewWindow>(window_names::QuizReview);
}
