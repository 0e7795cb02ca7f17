// What every run sets up once before the first window: the widget style that honours the design colours,
// the substitutes of the design fonts, the application icon and name, Qt's Chinese texts and the closing policy.
#pragma once

class QApplication;

namespace forms {

void initialiseToolkit(QApplication& application);

}  // namespace forms
