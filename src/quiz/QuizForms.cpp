/*
 * Registers one quiz window per profile, under that profile's own window id, and a single review
 * window.
 */
#include "quiz/QuizForms.h"

#include "forms/FormRegistry.h"
#include "quiz/QuizWindow.h"
#include "quiz/ReviewWindow.h"
#include "rules/WindowIds.h"

#include <functional>

void registerQuizForms(FormRegistrations& forms)
{
    // std::cref passes each profile on by reference, uncopied.
    for (const QuizWindowProfile* profile : {&QuizWindowProfile::groupA(), &QuizWindowProfile::groupB()})
        forms.add<QuizWindow>(profile->window, std::cref(*profile));
    forms.add<ReviewWindow>(WindowId::QuizReview);
}
