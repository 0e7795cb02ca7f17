// A break: up a layer, by an absolute path.
#include "@PLANTED@/src/forms/FormWindow.h"
