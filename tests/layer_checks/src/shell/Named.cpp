// Breaks: window names held, spelt and with a number put in at run time.
#include <QtCore/qobject.h>

void show(const QString& name);

void showByName(int number)
{
    show("Form59");
    show(number ? QStringLiteral("Form%1") : QStringLiteral("x"));
}
