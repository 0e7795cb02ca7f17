// A loader's reading header included in a window through a macro (the study sees the content).
#define BANK_READER "content/StudyBank.h"
#include BANK_READER  // break: includes
