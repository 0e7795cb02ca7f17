// Form13 "笔试考试结果": the figures of a timed written exam's hand-in (in Label2, Label4, Label6 and
// Label8, given by the hand-in), the way into the review and the way out of the written exam.
#pragma once

#include "rules/PaperScoring.h"
#include "written_exam/ResultWindows.h"

class ExamResultWindow : public ResultWindow {
    Q_OBJECT
public:
    explicit ExamResultWindow(FormRegistry& registry);

    // Right, wrong, score and unanswered of a hand-in.
    void showFigures(const paper_scoring::Tally& tally);

private:
    // "退出笔试考试": back to where the written exam was entered, every written exam window closed.
    void onLeaveExamClicked();
    // "查看试题分析": the analysis pop-up with the hint on how to step through the analyses.
    void onAnalysisClicked();
};
