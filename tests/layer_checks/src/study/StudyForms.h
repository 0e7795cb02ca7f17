// The registrations of the area, which the shell calls.
#pragma once

void registerStudyForms();
