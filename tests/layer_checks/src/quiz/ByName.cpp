// A break: another window driven by its members' names through the meta-object system, and found through the
// application and the accessibility tree.
#include <QtWidgets/qwidget.h>

void reviewAgain(QObject* window)
{
    window->setProperty("section", 2);
    QMetaObject::invokeMethod(window, "onBackClicked");
    QObject::connect(window, "2clicked()", window, "1onBackClicked()");
    QAccessible::queryAccessibleInterface(QCoreApplication::instance());
}
