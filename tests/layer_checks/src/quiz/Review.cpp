// A break: toml++ reached through a header of src/content that is no reader header.
#include "content/Record.h"
#include "quiz/QuizGrids.h"
