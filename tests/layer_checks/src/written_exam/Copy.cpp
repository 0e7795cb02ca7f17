// A break: a second statement of which set a window holds, in the area, beside the windows' profiles.
#include "rules/WindowIds.h"

WindowId windowOfSet(int set)
{
    if (set <= 2)
        return WindowId::WrittenExamWindow1;
    return WindowId::WrittenExamWindow2;
}
