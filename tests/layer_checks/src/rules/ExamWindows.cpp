// The set table, which names its windows.
#include "rules/ExamWindows.h"

WindowId exam_windows::windowOfSet(int set)
{
    return set <= 2 ? WindowId::WrittenExamWindow1 : WindowId::WrittenExamWindow2;
}

const QList<WindowId>& exam_windows::writtenExamWindows()
{
    static const QList<WindowId> windows;
    return windows;
}
