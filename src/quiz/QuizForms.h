// Registers the windows of the chapter quizzes.
#pragma once

class FormRegistry;

void registerQuizForms(FormRegistry& registry);
