// What set_table allows: the written exam area names its windows.
#include "../set_table.h"

const WindowId& profileWindow()
{
    return exam_windows::writtenExamWindows().isEmpty() ? WindowId::MainMenu : WindowId::WrittenExamWindow1;
}
