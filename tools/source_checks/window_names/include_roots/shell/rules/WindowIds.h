// The list of windows that the planted breaks of window_names walk and name: here a window name may stand.
#pragma once

#include <QList>
#include <QString>

class WindowId {
public:
    static const WindowId MainMenu;
    static const WindowId PaperSets;
    static const QList<WindowId>& all();
    QString name() const { return QStringLiteral("Form59"); }
};
