// A function of the area, which another area calls.
#include "rules/WindowIds.h"

struct Chapter;

namespace study_windows {

WindowId choiceTrainerOf(const Chapter* chapter)
{
    return chapter ? WindowId::Prompt : WindowId::MainMenu;
}

}  // namespace study_windows
