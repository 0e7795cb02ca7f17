// Registers the windows of the chapter quizzes.
#pragma once

class FormRegistrations;

void registerQuizForms(FormRegistrations& forms);
