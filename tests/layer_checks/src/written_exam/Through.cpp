// A break: into a link of the include root and out by "..", up to the shell.
#include "session/../shell/PaperSetWindow.h"
