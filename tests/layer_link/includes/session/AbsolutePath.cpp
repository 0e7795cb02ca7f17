// An include of the shell by an absolute path, which no include root stops.
#include "@PROJECT_SOURCE_DIR@/src/shell/MainMenu.h"  // break: includes
