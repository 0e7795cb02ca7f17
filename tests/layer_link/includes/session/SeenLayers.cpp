// What the session may include, however spelt: its own folder and the layers below it, Qt and the system. Nothing
// here is a break.
#include "@PROJECT_SOURCE_DIR@/src/content/PaperSet.h"
#include "forms/../session/MockExamSession.h"
#include "session/../forms/FormWindow.h"

#include <QWidget>

#include <vector>
