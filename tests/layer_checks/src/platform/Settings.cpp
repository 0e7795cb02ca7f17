// A layer includes its own generated header.
#include "exam_settings.h"
