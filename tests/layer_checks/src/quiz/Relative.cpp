// Includes within the area (relative to the file) and down a layer.
#include "QuizGrids.h"
#include "session/ExamClock.h"
