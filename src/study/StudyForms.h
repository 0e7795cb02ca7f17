// Registers the windows of chapter study.
#pragma once

class FormRegistry;

void registerStudyForms(FormRegistry& registry);
