// The platform asks for the window with the keyboard and reads the environment.
#include <QtWidgets/qwidget.h>

QWidget* windowWithKeyboard()
{
    return QApplication::activeWindow();
}

QByteArray home()
{
    return qgetenv("HOME");
}
