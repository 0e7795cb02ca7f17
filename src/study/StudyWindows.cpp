#include "study/StudyWindows.h"

#include "content/ChapterTable.h"

#include "forms/Design.h"
#include "forms/FormRegistry.h"
#include "forms/FormWindow.h"
#include "session/WindowNames.h"

#include <QListWidget>

namespace study_windows {

QString choiceTrainerOf(const Chapter* chapter)
{
    return chapter && chapter->host == HostGroup::A ? window_names::ChoiceTrainerA : window_names::ChoiceTrainerB;
}

QWidget* controlOf(FormRegistry& registry, const QString& form, const QString& control)
{
    FormWindow* window = registry.get(form);
    return window ? window->control(control) : nullptr;
}

QString textOf(FormRegistry& registry, const QString& form, const QString& control)
{
    return forms::textOf(controlOf(registry, form, control));
}

void setTextOf(FormRegistry& registry, const QString& form, const QString& control, const QString& text)
{
    forms::setTextOf(controlOf(registry, form, control), text);
}

void setListIndex(QWidget* list, int index)
{
    if (auto box = qobject_cast<QListWidget*>(list))
        box->setCurrentRow(index);
}

}  // namespace study_windows
