// A break: toml++ reached through a reader header, outside the loaders.
#include "content/QuizBankReader.h"
