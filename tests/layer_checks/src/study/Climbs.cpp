// A break: a window found up the tree from a control that another window handed over, and known by its name.
#include <QtWidgets/qwidget.h>

bool inWindow(QLabel* handedOver, const QString& name)
{
    return handedOver->parentWidget()->window()->objectName() == name;
}
