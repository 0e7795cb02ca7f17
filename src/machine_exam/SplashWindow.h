// Form12, the splash of the machine exam: "退出系统" back to the mock-exam menu, "开始登录" to the login.
#pragma once

#include "forms/FormWindow.h"

class SplashWindow : public FormWindow {
    Q_OBJECT
public:
    explicit SplashWindow(FormRegistry& registry);

public slots:
    void onLabel1Click();  // 退出系统
    void onLabel2Click();  // 开始登录
};
