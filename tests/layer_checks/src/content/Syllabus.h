// A break: toml++ reached through a header of src/content that is no reader header.
#pragma once

#include "content/TomlReader.h"
#include <QtCore/qtcore-config.h>
