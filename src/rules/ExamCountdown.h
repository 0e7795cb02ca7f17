// The countdown of a timed exam, the written paper's and the machine exam's alike: a minutes counter that a
// 63-second timer counts down from the exam's starting minutes, with the alarm at 4 minutes left and the
// time-up at 0, and beside it a seconds figure that a one-second timer cycles from 59 to 0 on its own.
// The two figures are not kept in step. ExamClock (session/ExamClock.h) runs it on a window.
#pragma once

namespace exam_countdown {

constexpr int MinuteIntervalMs = 63000;
constexpr int SecondIntervalMs = 1000;
// The starting minutes of the written paper and of the machine exam.
constexpr int WrittenExamMinutes = 119;
constexpr int MachineExamMinutes = 59;
constexpr int StartSeconds = 60;
// The alarm comes when the minutes label turns to 4, and the alarm window says "最后5分钟" all the same: the
// minutes count whole minutes beside the seconds figure (the clock starts at "119:60"), so a label that
// reads 4 means four minutes and up to sixty seconds left, the last five minutes of the exam.
constexpr int AlarmMinutes = 4;

}  // namespace exam_countdown

class ExamCountdown {
public:
    // Stopped: the minutes had run out already, and nothing changed. Minute: one minute less, nothing more.
    enum class MinuteEvent { Stopped, Minute, Alarm, TimeUp };

    explicit ExamCountdown(int startMinutes) : m_minutes(startMinutes) {}

    int minutesLeft() const { return m_minutes; }
    int secondsLeft() const { return m_seconds; }

    // One minute less; the alarm comes when 4 minutes are left, the time-up when none are. The minutes
    // never go below 0.
    MinuteEvent tickMinute();
    // The seconds figure: 59 after 60 or 0, otherwise one less.
    void tickSecond();

private:
    int m_minutes;
    int m_seconds = exam_countdown::StartSeconds;
};
