// A break: a call across areas, to chapter study, through a declaration of its own and no include.
#include "rules/WindowIds.h"

struct Chapter;

namespace study_windows {
WindowId choiceTrainerOf(const Chapter* chapter);
}

WindowId hostTrainer(const Chapter* chapter)
{
    return study_windows::choiceTrainerOf(chapter);
}
