// Form33 "模拟考试": the mock-exam menu. Two option groups choose the exam type (笔试 / 上机) and the
// study mode (训练 / 考试), Label2 describes the choice, and "确定" sets up the session and opens the
// first window of that road. The menu bar offers the same roads as shortcuts, the syllabus and the links.
#pragma once

#include "forms/FormWindow.h"
#include "session/MockExamSession.h"

class QRadioButton;

class MockExamMenu : public FormWindow {
    Q_OBJECT
public:
    explicit MockExamMenu(FormRegistry& registry);
    void onLoad() override;

private:
    void onConfirmClicked();            // 确定
    void onBackClicked();               // 返回
    void onWrittenTrainingTriggered();  // 笔试 > 训练
    void onWrittenExamTriggered();      // 笔试 > 考试
    void onMachineTrainingTriggered();  // 上机 > 训练
    void onMachineExamTriggered();      // 上机 > 考试
    void onSyllabusTriggered();         // 帮助 > 二级C语言考试大纲
    void onWebSiteTriggered();          // 帮助 > 霁川网址
    void onContactMailTriggered();      // 帮助 > 联系邮箱

    // Label2's text for the chosen exam type and mode; left as it is while a group has no choice.
    void showModeDescription();
    // Shows the paper-set window for training with its list of `sets` sets of the exam type under the
    // caption "请选择训练题(共n套笔试题)" or "...上机题)"; the information text is replaced when one is given.
    bool openTrainingList(mock_exam_session::ExamType examType, const QString& information, int sets);

    QRadioButton* m_written;   // Option2_0
    QRadioButton* m_machine;   // Option2_1
    QRadioButton* m_training;  // Option1_0
    QRadioButton* m_exam;      // Option1_1
};
