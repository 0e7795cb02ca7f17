#include "rules/WindowIds.h"
#include "written_exam/WrittenExamProfile.h"

// Window 2 is window 1 (the 68-question card, one choice header and one fill-in header on every number
// cell) on its own two sets, in its own client area, with the set-name caption where the design has it and
// the design's focus order.
const WrittenExamProfile& WrittenExamProfile::window2()
{
    static const WrittenExamProfile profile = [] {
        WrittenExamProfile p = window1();
        p.window = WindowId::WrittenExamWindow2;
        p.clientWidth = 10575;
        p.clientHeight = 9870;
        p.places.clear();
        p.tabOrder = designTabOrder();
        return p;
    }();
    return profile;
}
