// A reader header of the paper sets.
#pragma once

#include "content/TomlReader.h"
