/*
 * Chooses between the two choice trainers by host group, testing for null before reading the
 * group.
 */
#include "study/StudyWindows.h"

#include "content/ChapterTable.h"
#include "rules/WindowIds.h"

namespace study_windows {

WindowId choiceTrainerOf(const Chapter* chapter)
{
    return chapter && chapter->host == HostGroup::A ? WindowId::ChoiceTrainerA : WindowId::ChoiceTrainerB;
}

}  // namespace study_windows
