// The registration of every window of the program: the shell's own windows and those of every area below it,
// each window of the list of windows (rules/WindowIds.h) once.
#pragma once

class FormRegistrations;
class FormRegistry;

// Every window with what builds it, in the order the areas add them.
FormRegistrations allForms();
// Makes every window of allForms() known to the registry of a run: the program's one registration of its windows
// (FormRegistrationKey).
void registerAllForms(FormRegistry& registry);
