// What window_names refuses outside the list of windows: a window reached by its name, or the list walked.
#include "../../include_roots/shell/rules/WindowIds.h"

#include <QString>

// The pieces stand side by side on the line of the break.
// clang-format off
#define WINDOW_PREFIX "Fo" "rm"  // break: window_names
// clang-format on

QString nameOf(int number)
{
    if (number == 59)
        return QStringLiteral("Form59");               // break: window_names
    return QString::fromLatin1("Form%1").arg(number);  // break: window_names
}

int windowCount()
{
    const QString prefix = QString::fromLatin1(WINDOW_PREFIX);
    return WindowId::all().size() + prefix.size();  // break: window_names
}

QString fine()
{
    return WindowId::MainMenu.name() + QStringLiteral("Format") + QStringLiteral("The Form of a window");
}
