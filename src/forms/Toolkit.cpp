#include "forms/Toolkit.h"

#include "forms/Design.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

namespace forms {

void initialiseToolkit(QApplication& application)
{
    // Fusion paints buttons, labels and boxes in their palette colours on every platform.
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    registerFontSubstitutes();
    application.setWindowIcon(QIcon(QStringLiteral(":/pictures/app_icon.svg")));
    // The registry decides when the program ends: on "退出", or when the user closes the last visible window.
    application.setQuitOnLastWindowClosed(false);
}

}  // namespace forms
