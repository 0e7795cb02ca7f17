// Every window of the program, registered by name with the registry of a run.
#pragma once

class FormRegistry;

void registerAllForms(FormRegistry& registry);

// Each area registers its own windows.
void registerAppForms(FormRegistry& registry);
void registerWrittenExamForms(FormRegistry& registry);
void registerMachineExamForms(FormRegistry& registry);
void registerStudyForms(FormRegistry& registry);
void registerQuizForms(FormRegistry& registry);
