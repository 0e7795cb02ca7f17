// Form59, the main menu: the way into study, quizzes and the mock exam, the links, and "退出".
#pragma once

#include "forms/FormWindow.h"

class MainMenu : public FormWindow {
    Q_OBJECT
public:
    explicit MainMenu(FormRegistry& registry);

public slots:
    void onCommand1Click();  // 同步训练
    void onCommand2Click();  // 测验评析
    void onCommand4Click();  // 模拟考试
    void onCommand3Click();  // 退出
    void onLabel2Click();    // the web site
    void onLabel5Click();    // the contact mail
};
