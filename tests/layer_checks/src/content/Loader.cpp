// A loader includes a reader header, and the core Qt Core.
#include "content/TomlReader.h"
#include <QtCore/qtcore-config.h>
