// The ids and the list that the planted breaks of set_table name.
#pragma once

#include <QList>

class WindowId {
public:
    static const WindowId WrittenExamWindow1;
    static const WindowId WrittenExamWindow2;
    static const WindowId MainMenu;
};

namespace exam_windows {
const QList<WindowId>& writtenExamWindows();
}
