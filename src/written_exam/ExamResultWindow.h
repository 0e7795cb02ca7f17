// Form13 "笔试考试结果": the figures of a timed written exam's hand-in (in Label2, Label4, Label6 and
// Label8, given by the hand-in), the way into the review and the way out of the written exam.
#pragma once

#include "forms/FormWindow.h"
#include "rules/PaperScoring.h"

class ExamResultWindow : public FormWindow {
    Q_OBJECT
public:
    explicit ExamResultWindow(FormRegistry& registry);

    // Right, wrong, score and unanswered of a hand-in.
    void showFigures(const paper_scoring::Tally& tally);

public slots:
    void onCommand1Click();  // 退出笔试考试
    void onCommand2Click();  // 查看试题分析
};
