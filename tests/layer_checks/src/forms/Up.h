// A break: a header up a layer, which only a layer above includes.
#pragma once

#include "../shell/MainMenu.h"
