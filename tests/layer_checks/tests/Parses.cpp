// A break: a test reaches toml++ but through a reader header.
#include <toml++/toml.h>
