// The window framework looks up a window's controls.
#include "forms/FormWindow.h"

QObject* FormWindow::controlOfClass(const QString& name, const QMetaObject& type) const
{
    return qt_qFindChild_helper(this, name, type, 1);
}
