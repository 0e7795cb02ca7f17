// toml++ included in a window.
#include <toml++/toml.h>  // break: includes
