// Reaching the controls of another window by its form name, as the study windows do with each other
// and with the choice trainers: touching a window that is not loaded loads it first.
#pragma once

#include <QString>

class FormRegistry;
struct Chapter;
class QListWidget;
class QWidget;

namespace study_windows {

// The choice trainer of a chapter's group: Form6 for host group A, Form31 for the others (and for no
// chapter).
QString choiceTrainerOf(const Chapter* chapter);

// The control of the window, loading the window when needed; nullptr when either does not exist.
QWidget* controlOf(FormRegistry& registry, const QString& form, const QString& control);
// Caption or text of a control of the window.
QString textOf(FormRegistry& registry, const QString& form, const QString& control);
void setTextOf(FormRegistry& registry, const QString& form, const QString& control, const QString& text);
// Selects a list item by code; the list's click handler runs when the selection changes.
void setListIndex(QWidget* list, int index);

}  // namespace study_windows
