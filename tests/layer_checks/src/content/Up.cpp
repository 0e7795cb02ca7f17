// Breaks: up a layer with "..", and to a generated header of a layer above by a macro.
#include "../platform/Platform.h"
#include EXAM_GENERATED
