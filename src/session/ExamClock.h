// The clock of a timed exam as its window shows it: the window's two timers, Timer1 for the 63-second
// minute step and Timer2 for the one-second step of the seconds figure, running an ExamCountdown from the
// exam's starting minutes, and the three labels of minutes, colon and seconds that show it. The timers run
// from the window's load. The clock tells its window when the alarm and the time-up come, having stopped
// itself at the time-up; how the exam ends is the window's own.
#pragma once

#include "rules/ExamCountdown.h"

#include <QObject>

class QLabel;
class QTimer;

class ExamClock : public QObject {
    Q_OBJECT
public:
    struct Labels {
        QLabel* minutes;
        QLabel* colon;
        QLabel* seconds;
    };
    // An untimed clock reads "不限" and "时间" over its figures, the colon empty: "不限" over the minutes
    // (the written exam window), or over the seconds (the timer bar, whose minutes stand first).
    enum class Untimed { UnlimitedOverMinutes, UnlimitedOverSeconds };

    // The timers are made on the window, running, with their control names.
    ExamClock(QObject* window, int startMinutes, Labels labels);

    // Both timers stopped; the labels keep what they show.
    void stop();
    // No time limit: stopped, and the untimed captions at that size in place of the figures.
    void showUntimed(double points, Untimed untimed);

signals:
    // 4 minutes are left.
    void alarm();
    // No minutes are left; the clock has stopped.
    void timeUp();

private:
    // What the timers run, and nothing else: the minute step, one minute less on the minutes label, then
    // the alarm or the time-up (a countdown that has run out stays as it is and says nothing more); the
    // seconds step.
    void tickMinute();
    void tickSecond();

    ExamCountdown m_countdown;
    Labels m_labels;
    QTimer* m_minuteTimer;
    QTimer* m_secondTimer;
};
