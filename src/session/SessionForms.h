// Registers the small windows that every area writes into.
#pragma once

class FormRegistrations;

void registerSessionForms(FormRegistrations& forms);
