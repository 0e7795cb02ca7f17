#include "forms/Toolkit.h"

#include "exam_settings.h"
#include "forms/Design.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>

namespace forms {

void initialiseToolkit(QApplication& application)
{
    // Fusion paints buttons, labels and boxes in their palette colours on every platform.
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    registerFontSubstitutes();
    application.setWindowIcon(QIcon(QStringLiteral(":/pictures/app_icon.svg")));
    // The desktop titles a window whose title is empty (a message box that has none) with the application's
    // name, which would otherwise be the program file's. No display name: Qt would add it to every other title.
    application.setApplicationName(settings::applicationTitle());
    // Qt's own Chinese texts, whatever the desktop's language: the message boxes' 确定, 取消, 是(Y) and 否(N).
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(translator);
    else
        qWarning("Qt's Chinese translation (qtbase_zh_CN.qm) is missing: standard buttons show in English.");
    // The registry decides when the program ends: on "退出", or when the user closes the last visible window.
    application.setQuitOnLastWindowClosed(false);
}

}  // namespace forms
