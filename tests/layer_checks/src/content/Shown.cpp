// A break: the core reaches Qt Gui, in a source.
#include "content/Syllabus.h"
#include <QtGui/QFont>
