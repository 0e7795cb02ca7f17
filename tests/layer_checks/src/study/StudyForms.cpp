// The registrations of the area.
#include "study/StudyForms.h"

void registerStudyForms() {}
