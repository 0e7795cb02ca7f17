// Includes a header of the window framework that includes one up a layer.
#include "forms/Up.h"
