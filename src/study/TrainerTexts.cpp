/*
 * Brings a trainer's set list and type box into the state an opening needs.
 */
#include "study/TrainerTexts.h"

#include "forms/Controls.h"
#include "forms/Design.h"

#include <QComboBox>
#include <QListWidget>

namespace trainer_texts {

void writeSingleSet(QListWidget* list)
{
    if (!list)
        return;
    list->clear();
    list->addItem(SingleSetItem);
    // Must follow addItem(), as an empty list has no row 0 to select.
    list->setCurrentRow(0);
}

void writeType(QComboBox* box, const QString& type, Opening opening)
{
    if (opening == Opening::TypeSwitch)
        forms::takePickedText(box, type);
    else
        forms::setTextOf(box, type);
}

}  // namespace trainer_texts
