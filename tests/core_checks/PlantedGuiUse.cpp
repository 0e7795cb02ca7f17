// A planted break: a header of Qt Gui through an include spelt by a macro, and a use of it in code.
#define GUI_HEADER <QtGui/QColor>
#include GUI_HEADER

QString plantedColourName()
{
    return QColor(Qt::red).name();
}
