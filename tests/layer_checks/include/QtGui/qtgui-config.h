// A header of Qt Gui.
#pragma once
