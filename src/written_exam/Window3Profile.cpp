#include "rules/WindowIds.h"
#include "written_exam/WrittenExamProfile.h"

// Window 3 is window 4 (the 67-question card, the wider line of the exam's time and marks, the headers each
// number cell writes) on its own two sets, in its own client area.
const WrittenExamProfile& WrittenExamProfile::window3()
{
    static const WrittenExamProfile profile = [] {
        WrittenExamProfile p = window4();
        p.window = WindowId::WrittenExamWindow3;
        p.clientWidth = 10545;
        p.clientHeight = 9930;
        return p;
    }();
    return profile;
}
