// Breaks: controls and windows looked up in the application's windows, by name, through the inline children(), by
// place, by the focus chain, through the helper of findChild and by the focus.
#include "forms/FormWindow.h"

QObject* peek(FormWindow* window)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        widget->findChildren<QLabel*>().value(2)->setText(QStringLiteral("a"));
    QObject* first = window->children().value(0);
    QWidget* spot = window->childAt(10, 10);
    QWidget* next = spot->nextInFocusChain();
    QObject* label = qt_qFindChild_helper(next, QStringLiteral("Label2"), QLabel::staticMetaObject, 1);
    return first == label ? QApplication::focusWidget() : first;
}
