// A break: a file outside src/.
#include "../../tests/Helper.h"
