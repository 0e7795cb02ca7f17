// A break: toml++ reached through a header that includes another that reaches it.
#pragma once

#include "content/Syllabus.h"
