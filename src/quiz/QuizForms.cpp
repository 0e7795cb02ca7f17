#include "quiz/QuizForms.h"

#include "forms/FormRegistry.h"
#include "quiz/QuizWindow.h"
#include "quiz/ReviewWindow.h"
#include "rules/WindowNames.h"

void registerQuizForms(FormRegistry& registry)
{
    for (const QuizWindowProfile& profile : {QuizWindowProfile::form4(), QuizWindowProfile::form29()})
        registry.add<QuizWindow>(profile.name, profile);
    registry.add<ReviewWindow>(window_names::QuizReview);
}
