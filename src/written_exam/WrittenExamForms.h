// Registers the written exam windows and their result windows.
#pragma once

class FormRegistrations;

void registerWrittenExamForms(FormRegistrations& forms);
