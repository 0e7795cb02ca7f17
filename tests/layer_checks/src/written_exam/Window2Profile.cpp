// A window of the set table named where its area makes its profile, by setting its id field.
#include "written_exam/Profiles.h"

WrittenExamProfile window2()
{
    WrittenExamProfile profile = window1();
    profile.window = WindowId::WrittenExamWindow2;
    return profile;
}
