#include "rules/WindowIds.h"
#include "written_exam/WrittenExamProfile.h"

// Window 5 is window 4 on its own two sets, a little taller.
const WrittenExamProfile& WrittenExamProfile::window5()
{
    static const WrittenExamProfile profile = [] {
        WrittenExamProfile p = window4();
        p.window = WindowId::WrittenExamWindow5;
        p.clientHeight = 9810;
        return p;
    }();
    return profile;
}
