// A header of the content that is no loader and includes the reader: every window that includes it would reach
// toml++.
#pragma once
#include "content/TomlReader.h"  // break: includes
