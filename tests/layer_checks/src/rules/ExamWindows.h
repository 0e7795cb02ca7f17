// The set table: which written exam window holds which paper set.
#pragma once

#include "rules/WindowIds.h"

namespace exam_windows {

const QList<WindowId>& writtenExamWindows();
WindowId windowOfSet(int set);

}  // namespace exam_windows
