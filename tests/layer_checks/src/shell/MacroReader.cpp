// A break: a reader header reached through a macro.
#define READER "content/PaperSetReader.h"
#include READER
