// A break: toml++ reached through a macro.
#define TOML_HEADER <toml++/toml.h>
#include TOML_HEADER
