// A break: a control found by the focus.
#include <QtWidgets/qwidget.h>

QObject* focusedControl()
{
    return QGuiApplication::focusObject();
}
