// Form14, the login of the machine exam: the candidate number is checked against the simulated one, the
// candidate confirms name and identity card number, and "抽取试题" draws one of the forty machine sets
// eight seconds later. What its two label buttons do changes on the way, and their captions say it.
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
    // The two label buttons' steps, each shown by its button's caption.
    void setNumberConfirmed(bool confirmed);
    void setLeaveReenters(bool reenters);

    QLineEdit* m_number;
    QLabel* m_check;
    QLabel* m_leave;
    QLabel* m_name;
    QLabel* m_idCard;
    QLabel* m_hint;
    QTimer* m_drawTimer;
    // Label1: the number is confirmed, a click draws ("抽取试题"), or it checks the number ("考号验证").
    bool m_numberConfirmed = false;
    // Label2: a click begins the login again ("重输考号"), or leaves it ("退出登录").
    bool m_leaveReenters = false;
};
