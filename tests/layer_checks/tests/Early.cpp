// A break: a test reaches toml++ before it includes a reader header.
#include <toml++/toml.h>

#include "content/TomlReader.h"
