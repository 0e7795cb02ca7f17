// Form34 "笔试考试": the written-paper draw. "抽取试题" starts one draw that happens eight seconds later:
// a random one of the written sets becomes the session's paper set, the session becomes a written exam,
// and the exam notes open.
#pragma once

#include "forms/FormWindow.h"

class QTimer;

class PaperDrawWindow : public FormWindow {
    Q_OBJECT
public:
    explicit PaperDrawWindow(FormRegistry& registry);

private:
    void onDrawClicked();      // 抽取试题
    void onQuitExamClicked();  // 退出考试
    void onDrawTick();         // the draw, eight seconds after "抽取试题"

    QTimer* m_drawTimer;
};
