// A break: a window found as the active window, its name built from two pieces.
#include <QtWidgets/qwidget.h>

bool quizInFront()
{
    QWidget* window = QApplication::activeWindow();
    return window && window->objectName() == QStringLiteral("Fo") + QStringLiteral("rm4");
}
