// A function of the core, which the layers above it call.
#pragma once

#include <QtCore/qobject.h>

QString chapterTitle(int chapter);
