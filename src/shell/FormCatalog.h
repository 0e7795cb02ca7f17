// Every window of the program, registered by name with the registry of a run: the shell's own windows and
// those of every area below it.
#pragma once

class FormRegistry;

void registerAllForms(FormRegistry& registry);
