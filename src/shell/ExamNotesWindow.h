// Form35 "考试注意事项": the rules of the examination room, and "开始考试并计时", which opens the exam
// window of the drawn set with its countdown running.
#pragma once

#include "forms/FormWindow.h"

class ExamNotesWindow : public FormWindow {
    Q_OBJECT
public:
    explicit ExamNotesWindow(FormRegistry& registry);

private:
    void onStartExamClicked();  // 开始考试并计时
};
