// A window shown by its id from another area; "Form59" in a comment is no use of the name, nor findChild here.
#include "forms/FormRegistry.h"

void showMainMenu(FormRegistry& registry)
{
    registry.show(WindowId::MainMenu);
}
