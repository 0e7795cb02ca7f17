/*
 * Drives an exam window's minute and second figures from two independent timers and reports the
 * alarm and the end of time as signals. Each tick first advances the countdown and then writes its
 * figure to the label, so the labels never hold state of their own. The labels are borrowed from
 * the window and must outlive the clock's use of them. Once stop() has run, nothing here starts
 * the timers again.
 */
#include "session/ExamClock.h"

#include "forms/Controls.h"
#include "forms/Design.h"

#include <QLabel>
#include <QTimer>

using namespace forms;

namespace {

// The captions of an untimed clock, from "不限" to "时间".
const QString UntimedCaptions[] = {QStringLiteral("不限"), QString(), QStringLiteral("时间")};

}  // namespace

ExamClock::ExamClock(QObject* window, int startMinutes, Labels labels)
    : QObject(window), m_countdown(startMinutes), m_labels(labels)
{
    m_minuteTimer = addTimer(window, QStringLiteral("Timer1"), exam_countdown::MinuteIntervalMs, true);
    m_secondTimer = addTimer(window, QStringLiteral("Timer2"), exam_countdown::SecondIntervalMs, true);
    connect(m_minuteTimer, &QTimer::timeout, this, &ExamClock::tickMinute);
    connect(m_secondTimer, &QTimer::timeout, this, &ExamClock::tickSecond);
}

void ExamClock::stop()
{
    m_minuteTimer->stop();
    m_secondTimer->stop();
}

void ExamClock::showUntimed(double points, Untimed untimed)
{
    stop();
    const bool overMinutes = untimed == Untimed::UnlimitedOverMinutes;
    // Lists the labels in the order of UntimedCaptions. For UnlimitedOverSeconds that is seconds,
    // colon, minutes, so a bar with its minutes first reads "时间" and then "不限".
    QLabel* const figures[] = {overMinutes ? m_labels.minutes : m_labels.seconds, m_labels.colon,
                               overMinutes ? m_labels.seconds : m_labels.minutes};
    for (int i = 0; i < 3; ++i) {
        setFontSize(figures[i], points);
        setTextOf(figures[i], UntimedCaptions[i]);
    }
}

void ExamClock::tickMinute()
{
    const ExamCountdown::MinuteEvent event = m_countdown.tickMinute();
    // A countdown that has already run out leaves the label alone and sends no second signal.
    if (event == ExamCountdown::MinuteEvent::Stopped)
        return;
    setTextOf(m_labels.minutes, QString::number(m_countdown.minutesLeft()));
    if (event == ExamCountdown::MinuteEvent::Alarm) {
        emit alarm();
    } else if (event == ExamCountdown::MinuteEvent::TimeUp) {
        // Stopped before the signal, so no further tick can arrive while the window ends the exam.
        stop();
        // The window's ending may unload it, and this clock with it: nothing follows the signal.
        emit timeUp();
    }
}

void ExamClock::tickSecond()
{
    m_countdown.tickSecond();
    setTextOf(m_labels.seconds, QString::number(m_countdown.secondsLeft()));
}
