// A header of the shell: the paper-set window.
#pragma once
