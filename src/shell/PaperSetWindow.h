// Form10 "全国计算机等级考试全真模拟": the paper-set window. It holds the mock-exam session in its
// controls (see MockExamSession.h) for as long as it is loaded, shows the exam information, and opens the
// exam window of the chosen set for written or machine training.
#pragma once

#include "forms/FormWindow.h"

class PaperSetWindow : public FormWindow {
    Q_OBJECT
public:
    explicit PaperSetWindow(FormRegistry& registry);
    void onLoad() override;

    // The five paragraphs on the national exam shown in Text1.
    static QString examInformation();

    // Opens the written exam window of that name for training: no countdown, "评析" on its hand-in
    // button, the training mark over its clock. Returns whether the window could be shown.
    bool enterTrainingMode(const QString& examWindow);
    // Opens the machine exam window with its timer bar stopped and its hand-in label turned into "退出".
    bool enterMachineTrainingMode();

public slots:
    void onCommand2Click();  // 确定
    void onCommand1Click();  // 返回
};
