// Form38, the hand-in screen: it covers the screen, says for five seconds that the hand-in is being
// processed, then waits for the invigilator's end-of-exam password.
#pragma once

#include "forms/FormWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class HandInScreen : public FormWindow {
    Q_OBJECT
public:
    explicit HandInScreen(FormRegistry& registry);

    void onLoad() override;

private:
    void onEndClicked();  // 结束
    void onRevealTick();  // the end of the processing: the password box comes up

    QLabel* m_status;
    QLineEdit* m_password;
    QPushButton* m_end;
    QLabel* m_hint;
};
