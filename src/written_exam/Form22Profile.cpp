#include "rules/WindowNames.h"
#include "written_exam/WrittenExamProfile.h"

// The sets 5-6 window is the sets 7-8 window (the 67-question card, the wider exam line, the headers each
// number cell writes) on its own two sets, in its own client area.
const WrittenExamProfile& form22Profile()
{
    static const WrittenExamProfile profile = [] {
        WrittenExamProfile p = form23Profile();
        p.formName = window_names::WrittenExamWindow3;
        p.clientWidth = 10545;
        p.clientHeight = 9930;
        return p;
    }();
    return profile;
}
