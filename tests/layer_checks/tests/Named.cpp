// The tests name windows.
#include <QtCore/qobject.h>

void show(const QString& name);

void showMainMenu()
{
    show("Form59");
}
