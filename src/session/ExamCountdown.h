// The clock of a timed written paper: a minutes counter that a 63-second timer counts down from 119,
// with the alarm at 4 minutes left and the time-up at 0, and beside it a seconds figure that a
// one-second timer cycles from 59 to 0 on its own. The two figures are not kept in step.
#pragma once

#include <QString>
#include <QStringList>

namespace exam_countdown {

constexpr int MinuteIntervalMs = 63000;
constexpr int SecondIntervalMs = 1000;
constexpr int StartMinutes = 119;
constexpr int StartSeconds = 60;
constexpr int AlarmMinutes = 4;

// The three labels of a clock in training, which has no time limit: the written exam window writes them
// over its minutes, colon and seconds, the timer bar over its seconds, colon and minutes.
inline const QStringList UntimedCaptions{QStringLiteral("不限"), QString(), QStringLiteral("时间")};

}  // namespace exam_countdown

class ExamCountdown {
public:
    enum class MinuteEvent { None, Alarm, TimeUp };

    int minutesLeft() const { return m_minutes; }
    int secondsLeft() const { return m_seconds; }

    // One minute less; the alarm comes when 4 minutes are left, the time-up when none are. The minutes
    // never go below 0.
    MinuteEvent tickMinute();
    // The seconds figure: 59 after 60 or 0, otherwise one less.
    void tickSecond();

private:
    int m_minutes = exam_countdown::StartMinutes;
    int m_seconds = exam_countdown::StartSeconds;
};
