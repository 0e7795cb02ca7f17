// The tests register stand-ins with a key of their own.
#include "forms/FormRegistry.h"

namespace {

struct StandInKey : FormRegistrationKey {};

}  // namespace

void standIn(FormRegistry& registry)
{
    registry.registerForm(StandInKey(), WindowId::Prompt);
}
