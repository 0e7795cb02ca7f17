// A break: a window registered outside the one registration, with a key of a class derived from the key.
#include "forms/FormRegistry.h"

namespace {

struct OwnKey : FormRegistrationKey {};

}  // namespace

void registerPromptAgain(FormRegistry& registry)
{
    registry.registerForm(OwnKey(), WindowId::Prompt);
}
