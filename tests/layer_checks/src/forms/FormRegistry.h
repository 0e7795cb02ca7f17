// The registry, which reaches a window by its id, and the key of a registration, which the one registration of every
// window makes.
#pragma once

#include "forms/FormWindow.h"
#include "rules/WindowIds.h"

class FormRegistry;

class FormRegistrationKey {
protected:
    FormRegistrationKey();

private:
    friend void registerAllForms(FormRegistry& registry);
};

class FormRegistry {
public:
    void registerForm(const FormRegistrationKey& key, WindowId window);
    FormWindow* get(WindowId window);
    void show(WindowId window);
    void hide(WindowId window);
};
