// Includes down the layers: the core, the platform, its generated header, Qt Widgets and Qt Gui.
#include "content/ChapterTable.h"
#include "exam_settings.h"
#include "platform/Platform.h"
#include <QtGui/qtgui-config.h>
#include <QtWidgets/qwidget.h>
