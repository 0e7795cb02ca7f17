// A break: up a layer with "..".
#include "../shell/MainMenu.h"
