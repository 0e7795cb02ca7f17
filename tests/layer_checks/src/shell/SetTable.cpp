// Breaks: a second statement of which set a window holds, outside the written exam area, with the list of its windows.
#include "rules/ExamWindows.h"

WindowId windowFor(int set)
{
    return set <= 2 ? WindowId::WrittenExamWindow1 : WindowId::WrittenExamWindow2;
}

WindowId thirdWindow(int set)
{
    return exam_windows::writtenExamWindows().value((set - 1) / 2);
}
