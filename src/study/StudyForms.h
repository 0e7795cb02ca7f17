// Registers the windows of chapter study.
#pragma once

class FormRegistrations;

void registerStudyForms(FormRegistrations& forms);
