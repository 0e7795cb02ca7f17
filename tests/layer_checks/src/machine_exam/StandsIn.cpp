// A break: a call across areas, to chapter study, through a weak stand-in of its function, which the link replaces by
// the study area's own.
#include "rules/WindowIds.h"

struct Chapter;

namespace study_windows {
WindowId choiceTrainerOf(const Chapter* chapter);
}

__attribute__((weak)) WindowId study_windows::choiceTrainerOf(const Chapter*)
{
    return WindowId::MainMenu;
}

WindowId hostTrainerOf(const Chapter* chapter)
{
    return study_windows::choiceTrainerOf(chapter);
}
