/*
 * Steps the minutes and the seconds separately; neither method reads the other's figure.
 */
#include "rules/ExamCountdown.h"

ExamCountdown::MinuteEvent ExamCountdown::tickMinute()
{
    // Returning here lets TimeUp come only once: later ticks give Stopped.
    if (m_minutes <= 0)
        return MinuteEvent::Stopped;
    --m_minutes;
    if (m_minutes == exam_countdown::AlarmMinutes)
        return MinuteEvent::Alarm;
    if (m_minutes == 0)
        return MinuteEvent::TimeUp;
    return MinuteEvent::Minute;
}

void ExamCountdown::tickSecond()
{
    if (m_seconds == 0)
        m_seconds = 60;
    --m_seconds;
}
