// The profiles of the written exam windows, each made on its window's id.
#pragma once

#include "rules/WindowIds.h"

struct WrittenExamProfile {
    WindowId window;
};

WrittenExamProfile window1();
WrittenExamProfile window2();
