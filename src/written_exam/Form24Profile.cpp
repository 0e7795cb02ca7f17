#include "rules/WindowNames.h"
#include "written_exam/WrittenExamProfile.h"

// The sets 9-10 window is the sets 7-8 window on its own two sets, a little taller.
const WrittenExamProfile& form24Profile()
{
    static const WrittenExamProfile profile = [] {
        WrittenExamProfile p = form23Profile();
        p.formName = window_names::WrittenExamWindow5;
        p.clientHeight = 9810;
        return p;
    }();
    return profile;
}
