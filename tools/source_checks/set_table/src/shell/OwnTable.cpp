// What set_table refuses outside the table and the written exam area: a second table of paper sets to windows.
#include "../set_table.h"

const WindowId& windowOfSet(int set)
{
    if (set == 1)
        return WindowId::WrittenExamWindow1;            // break: set_table
    if (exam_windows::writtenExamWindows().size() > 1)  // break: set_table
        return WindowId::WrittenExamWindow2;            // break: set_table
    return WindowId::MainMenu;
}
