// Form12, the splash of the machine exam: "退出系统" back to the mock-exam menu, "开始登录" to the login.
#pragma once

#include "forms/FormWindow.h"

class SplashWindow : public FormWindow {
    Q_OBJECT
public:
    explicit SplashWindow(FormRegistry& registry);

private:
    void onQuitClicked();   // 退出系统
    void onLoginClicked();  // 开始登录
};
