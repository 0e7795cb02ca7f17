// Registers the written exam windows and their result windows.
#pragma once

class FormRegistry;

void registerWrittenExamForms(FormRegistry& registry);
