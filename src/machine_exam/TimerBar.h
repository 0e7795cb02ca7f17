// Form32, the timer bar: a narrow frameless bar kept on top of every window while a machine exam or
// machine training runs. It hides and shows the exam window, shows the candidate number and the exam
// clock (the countdown from 59 minutes), and hands the exam in, or, once it leads out, leaves the
// machine exam.
#pragma once

#include "forms/FormWindow.h"

class ExamClock;
class QLabel;

class TimerBar : public FormWindow {
    Q_OBJECT
public:
    explicit TimerBar(FormRegistry& registry);

    void onLoad() override;

    // Machine training: the clock stopped, with no time limit on it, and the hand-in label leading out.
    void enterTrainingMode();
    // The review after a hand-in: the clock stopped and the hand-in label leading out.
    void beginReview();
    // Whether the hand-in label leads out (training, or the review has begun).
    bool leadsOut() const { return m_leadsOut; }
    // The caption of 隐藏窗口 / 显示窗口 says what a click does: it follows whether the exam window is on screen.
    void followExamWindow();

private:
    void onWindowToggleClicked();  // 隐藏窗口 / 显示窗口
    void onHandInClicked();        // 交卷 / 退出

    // The end of the exam time: the exam window goes and the start screen comes back.
    void endExamTime();
    // The hand-in label leads out from now on: "退出".
    void leadOut();
    void confirmHandIn();
    void returnFromMachineExam();

    QLabel* m_toggle;
    QLabel* m_handIn;
    ExamClock* m_clock;
    // What a click on each label does, which its caption shows: 隐藏窗口 or 显示窗口; 交卷 or 退出.
    bool m_clickHides = true;
    bool m_leadsOut = false;
};
