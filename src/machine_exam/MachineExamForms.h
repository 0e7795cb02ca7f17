// Registers the windows of the machine exam.
#pragma once

class FormRegistrations;

void registerMachineExamForms(FormRegistrations& forms);
