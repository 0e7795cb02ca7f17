// toml++ included in a window through a macro, which no reading of the text sees.
#define TOML_HEADER <toml++/toml.h>
#include TOML_HEADER  // break: includes
