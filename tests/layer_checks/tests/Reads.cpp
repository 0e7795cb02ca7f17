// A test reaches toml++ through a reader header.
#include "content/QuizBankReader.h"

#include <toml++/toml.h>
