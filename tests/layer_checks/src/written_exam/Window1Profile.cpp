// A window of the set table named where its area makes its profile.
#include "written_exam/Profiles.h"

WrittenExamProfile window1()
{
    return WrittenExamProfile{WindowId::WrittenExamWindow1};
}
