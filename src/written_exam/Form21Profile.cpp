#include "rules/WindowNames.h"
#include "written_exam/WrittenExamProfile.h"

// The sets 3-4 window is the sets 1-2 window (the 68-question card, one choice header and one fill-in
// header on every number cell) on its own two sets, in its own client area, with the set-name caption
// where the design has it and the design's focus order.
const WrittenExamProfile& form21Profile()
{
    static const WrittenExamProfile profile = [] {
        WrittenExamProfile p = form20Profile();
        p.formName = window_names::WrittenExamWindow2;
        p.clientWidth = 10575;
        p.clientHeight = 9870;
        p.places.clear();
        p.tabOrder = designTabOrder();
        return p;
    }();
    return profile;
}
