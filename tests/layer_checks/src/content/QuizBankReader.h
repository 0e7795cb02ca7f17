// A reader header of the quiz bank.
#pragma once

#include "content/TomlReader.h"
