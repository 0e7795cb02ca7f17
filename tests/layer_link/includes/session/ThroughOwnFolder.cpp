// An include found through the session's own include root that climbs out of it to the shell.
#include "session/../shell/PaperSetWindow.h"  // break: includes
