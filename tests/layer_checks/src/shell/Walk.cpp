// Breaks: the list of windows walked, and expanded by its macro (which names the set table's windows too).
#include "rules/WindowIds.h"

int windowCount()
{
    int count = 0;
    for (const WindowId window : WindowId::all()) {
        (void)window;
        ++count;
    }
    return count;
}

#define EXAM_WINDOW_ITEM(id, name) WindowId::id,

const WindowId* everyWindow()
{
    static const WindowId windows[] = {EXAM_WINDOWS(EXAM_WINDOW_ITEM)};
    return windows;
}
