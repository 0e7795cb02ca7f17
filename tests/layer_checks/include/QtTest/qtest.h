// A stand-in of Qt Test, which only the tests include.
#pragma once

#include <QtWidgets/qwidget.h>
