// Registers the small windows that every area writes into.
#pragma once

class FormRegistry;

void registerSessionForms(FormRegistry& registry);
