// A break: the core reaches Qt Gui and Qt Widgets (the latter by a macro), in a header; Qt Core passes.
#pragma once

#include <QtCore/qtcore-config.h>
#include <QtGui/qtgui-config.h>
#define WIDGETS <QtWidgets/qwidget.h>
#include WIDGETS
