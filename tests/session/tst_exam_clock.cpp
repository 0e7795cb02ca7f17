// The clock that runs the countdown of both timed exams (rules/ExamCountdown.h) on a window's timers and
// labels.
#include "TestSupport.h"

#include "session/ExamClock.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTimer>

namespace {

// Each row runs the countdown once from its own start. The seconds label begins at 60, so a start
// of 119 first reads 119:60 and turns to 119:59 with the first second.
void addStartingMinutes()
{
    QTest::addColumn<int>("start");
    QTest::newRow("written paper") << 119;
    QTest::newRow("machine exam") << 59;
}

// A window with the three labels of a clock, showing the start as the exam windows do, and its clock.
struct ClockWindow {
    // The labels hold the start before the clock gets them; the figures change only with the ticks
    // a test sends.
    explicit ClockWindow(int start)
        : minutes(QString::number(start), &window), colon(QStringLiteral(":"), &window),
          seconds(QStringLiteral("60"), &window), clock(&window, start, {&minutes, &colon, &seconds})
    {
    }

    // Finds a timer by its object name among the window's children, and gives null when there is
    // none.
    QTimer* timer(const QString& name) const { return window.findChild<QTimer*>(name); }
    QStringList shown() const { return {minutes.text(), colon.text(), seconds.text()}; }

    // The order of these members matters. The labels are children of the window and the clock
    // points to them, so the window is built first and goes last; each label then leaves its
    // parent before the window deletes what children it still has.
    QWidget window;
    QLabel minutes;
    QLabel colon;
    QLabel seconds;
    ExamClock clock;
};

}  // namespace

// The tests send the timers' ticks by hand, so a countdown of two hours runs through at once. What
// the clock does is read from its labels, its timers' state and the signals that the spies count.
class ExamClockTest : public QObject {
    Q_OBJECT
private slots:
    void runsTheCountdownOnTheWindowsTimersAndLabels_data() { addStartingMinutes(); }

    void runsTheCountdownOnTheWindowsTimersAndLabels()
    {
        QFETCH(int, start);
        ClockWindow face(start);
        QTimer* minuteTimer = face.timer(QStringLiteral("Timer1"));
        QTimer* secondTimer = face.timer(QStringLiteral("Timer2"));
        QVERIFY(minuteTimer && secondTimer);
        // The two timers run apart: a minute's tick comes every 63 seconds, not after sixty ticks
        // of the second timer.
        QCOMPARE(minuteTimer->interval(), 63000);
        QCOMPARE(secondTimer->interval(), 1000);
        const auto running = [&] { return minuteTimer->isActive() && secondTimer->isActive(); };
        QVERIFY(running());
        QSignalSpy alarms(&face.clock, &ExamClock::alarm);
        QSignalSpy timeUps(&face.clock, &ExamClock::timeUp);

        emitTimeout(secondTimer);
        QCOMPARE(face.shown(), (QStringList{QString::number(start), ":", "59"}));
        // From 59 this sends 58 ticks, down to 1. The alarm comes once, at the step from 5 to 4,
        // and the count stays at 1 for 3, 2 and 1.
        for (int left = start - 1; left >= 1; --left) {
            emitTimeout(minuteTimer);
            QCOMPARE(face.minutes.text(), QString::number(left));
            QCOMPARE(alarms.count(), left <= 4 ? 1 : 0);
        }
        QVERIFY(running());
        QCOMPARE(timeUps.count(), 0);

        // At the time-up the clock has stopped before the window hears of it.
        bool stoppedFirst = false;
        // Reads the timer while the signal is being sent; a look after the tick could not tell
        // which came first.
        QObject::connect(&face.clock, &ExamClock::timeUp, [&] { stoppedFirst = !minuteTimer->isActive(); });
        emitTimeout(minuteTimer);
        QCOMPARE(face.minutes.text(), QStringLiteral("0"));
        QCOMPARE(timeUps.count(), 1);
        QVERIFY(stoppedFirst && !secondTimer->isActive());
        // A clock that has run out says nothing more, also to a tick already on its way.
        emitTimeout(minuteTimer);
        QCOMPARE(face.shown(), (QStringList{"0", ":", "59"}));
        QCOMPARE(alarms.count(), 1);
        QCOMPARE(timeUps.count(), 1);
    }

    void untimedClockShowsNoFigures_data()
    {
        // The enum travels through the table as an int and is cast back in the test.
        QTest::addColumn<int>("untimed");
        QTest::addColumn<double>("points");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("unlimited over the minutes")
            << int(ExamClock::Untimed::UnlimitedOverMinutes) << 10.0 << QStringList{"不限", "", "时间"};
        QTest::newRow("unlimited over the seconds")
            << int(ExamClock::Untimed::UnlimitedOverSeconds) << 8.0 << QStringList{"时间", "", "不限"};
    }

    void untimedClockShowsNoFigures()
    {
        QFETCH(int, untimed);
        QFETCH(double, points);
        QFETCH(QStringList, shown);
        // The clock runs from its construction, so showUntimed has two running timers to stop and
        // figures to replace.
        ClockWindow face(59);
        face.clock.showUntimed(points, ExamClock::Untimed(untimed));
        QVERIFY(!face.timer(QStringLiteral("Timer1"))->isActive() && !face.timer(QStringLiteral("Timer2"))->isActive());
        QCOMPARE(face.shown(), shown);
        for (const QLabel* label : {&face.minutes, &face.colon, &face.seconds})
            QCOMPARE(label->font().pointSizeF(), points);
    }
};

EXAM_TEST(ExamClockTest)
#include "tst_exam_clock.moc"
