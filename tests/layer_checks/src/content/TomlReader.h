// A reader header: it alone reaches toml++.
#pragma once

#include <toml++/toml.h>
