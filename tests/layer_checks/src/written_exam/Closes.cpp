// The written exam windows listed where their area closes them.
#include "forms/FormRegistry.h"
#include "rules/ExamWindows.h"

void closeExamWindows(FormRegistry& registry)
{
    for (const WindowId window : exam_windows::writtenExamWindows())
        registry.hide(window);
}
