// Form14, the login of the machine exam: the candidate number is checked against the simulated one, the
// candidate confirms name and identity card number, and "抽取试题" draws one of the forty machine sets
// eight seconds later. Its state lives in the captions of its two label buttons.
#pragma once

#include "forms/FormWindow.h"

class QLabel;
class QLineEdit;
class QTimer;

class LoginWindow : public FormWindow {
    Q_OBJECT
public:
    explicit LoginWindow(FormRegistry& registry);

private:
    void onCheckOrDrawClicked();     // 考号验证 / 抽取试题
    void onLeaveOrReenterClicked();  // 退出登录 / 重输考号
    void onDrawTick();               // the draw, eight seconds after "抽取试题"
    void checkCandidateNumber();
    void startDraw();
    void resetLogin();
    void focusNumber();

    QLineEdit* m_number;
    QLabel* m_check;
    QLabel* m_leave;
    QLabel* m_name;
    QLabel* m_idCard;
    QLabel* m_hint;
    QTimer* m_drawTimer;
};
