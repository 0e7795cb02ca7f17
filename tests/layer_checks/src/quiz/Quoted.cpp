// A break: toml++ included directly.
#include "toml++/toml.h"
