// Which window of two twins holds a chapter's choice questions.
#pragma once

#include <QString>

struct Chapter;

namespace study_windows {

// The choice trainer of a chapter's group: Form6 for host group A, Form31 for the others (and for no
// chapter).
const QString& choiceTrainerOf(const Chapter* chapter);

}  // namespace study_windows
