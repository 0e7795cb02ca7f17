// Form49 "笔试训练结果": the figures of a training hand-in (in Label7 to Label11, given by the hand-in),
// with "重做错题" and "试题分析". The window is only ever hidden by its buttons, so it keeps its
// figures until the next hand-in writes them again.
#pragma once

#include "rules/PaperScoring.h"
#include "written_exam/ResultWindows.h"

class TrainingResultWindow : public ResultWindow {
    Q_OBJECT
public:
    explicit TrainingResultWindow(FormRegistry& registry);

    // Right, wrong, unanswered, total and accuracy of a hand-in.
    void showFigures(const paper_scoring::Tally& tally);

private:
    // "重做错题": hidden, with the hint on how to reach the questions left or done wrong.
    void onRedoClicked();
    // "试题分析": hidden, with the analysis pop-up and its hint.
    void onAnalysisClicked();
};
