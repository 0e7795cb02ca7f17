// A header of the shell: the main menu.
#pragma once
