// A break: across areas with "..".
#include "../quiz/QuizWindow.h"
