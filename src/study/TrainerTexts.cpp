#include "study/TrainerTexts.h"

#include <QListWidget>

namespace trainer_texts {

void writeSingleSet(QListWidget* list)
{
    if (!list)
        return;
    list->clear();
    list->addItem(SingleSetItem);
    list->setCurrentRow(0);
}

}  // namespace trainer_texts
