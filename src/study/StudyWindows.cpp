#include "study/StudyWindows.h"

#include "content/ChapterTable.h"
#include "rules/WindowNames.h"

namespace study_windows {

const QString& choiceTrainerOf(const Chapter* chapter)
{
    return chapter && chapter->host == HostGroup::A ? window_names::ChoiceTrainerA : window_names::ChoiceTrainerB;
}

}  // namespace study_windows
