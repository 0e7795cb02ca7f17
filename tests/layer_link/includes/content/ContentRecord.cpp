// A source compiled as the content compiles that reads no bank: it may include the content's records.
#include "content/ChapterTable.h"
