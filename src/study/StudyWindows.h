// What the study windows know of each other without their classes: which window of two twins holds a
// chapter's choice questions, and the chapter chosen in the browser.
#pragma once

#include "rules/WindowIds.h"

struct Chapter;

namespace study_windows {

// The choice trainer of a chapter's group: Form6 for host group A, Form31 for the others (and for no
// chapter).
WindowId choiceTrainerOf(const Chapter* chapter);

// The chapter chosen in the chapter browser, which implements this; the exercise trainers read it when
// they load.
class ChapterChoice {
public:
    // The index of the chapter whose option is set, the first in index order; -1 for none.
    virtual int selectedChapter() const = 0;

protected:
    ~ChapterChoice() = default;
};

}  // namespace study_windows
