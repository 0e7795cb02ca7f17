// An include that climbs out of the session's folder to the shell above it.
#include "../shell/MainMenu.h"  // break: includes
