// Registers the windows of the machine exam.
#pragma once

class FormRegistry;

void registerMachineExamForms(FormRegistry& registry);
