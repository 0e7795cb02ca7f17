// Form59, the main menu: the way into study, quizzes and the mock exam, the links, and "退出".
#pragma once

#include "forms/FormWindow.h"

class MainMenu : public FormWindow {
    Q_OBJECT
public:
    explicit MainMenu(FormRegistry& registry);

private:
    void onStudyClicked();        // 同步训练
    void onQuizzesClicked();      // 测验评析
    void onMockExamClicked();     // 模拟考试
    void onQuitClicked();         // 退出
    void onWebSiteClicked();      // the site's address
    void onContactMailClicked();  // the contact address
};
