// The countdown of both timed exams: the minute step from the exam's starting minutes, the alarm at 4,
// the time-up at 0 and nothing after it, and the seconds figure that cycles on its own.
#include "CoreTestSupport.h"

#include "rules/ExamCountdown.h"

using Event = ExamCountdown::MinuteEvent;

namespace {

void addStartingMinutes()
{
    QTest::addColumn<int>("start");
    QTest::newRow("written paper") << 119;
    QTest::newRow("machine exam") << 59;
}

}  // namespace

class CountdownTest : public QObject {
    Q_OBJECT
private slots:
    void minutesRunDownFromTheStart_data() { addStartingMinutes(); }

    void minutesRunDownFromTheStart()
    {
        QFETCH(int, start);
        ExamCountdown countdown(start);
        QCOMPARE(countdown.minutesLeft(), start);
        QCOMPARE(countdown.secondsLeft(), 60);

        // One minute a tick: the alarm once, when 4 are left, and the time-up when none are.
        for (int left = start - 1; left >= 0; --left) {
            const Event expected = left == 4 ? Event::Alarm : left == 0 ? Event::TimeUp : Event::Minute;
            QCOMPARE(countdown.tickMinute(), expected);
            QCOMPARE(countdown.minutesLeft(), left);
        }
        // A counter that has run out stays at 0 and says nothing more.
        QCOMPARE(countdown.tickMinute(), Event::Stopped);
        QCOMPARE(countdown.tickMinute(), Event::Stopped);
        QCOMPARE(countdown.minutesLeft(), 0);
    }

    void secondsCycleFrom59To0ApartFromTheMinutes()
    {
        ExamCountdown countdown(119);
        countdown.tickSecond();
        QCOMPARE(countdown.secondsLeft(), 59);
        for (int second = 1; second <= 59; ++second)
            countdown.tickSecond();
        QCOMPARE(countdown.secondsLeft(), 0);
        countdown.tickSecond();
        QCOMPARE(countdown.secondsLeft(), 59);
        QCOMPARE(countdown.minutesLeft(), 119);

        // 63 seconds to a minute: the seconds wrap once while the minutes change once, and neither figure
        // moves the other.
        countdown.tickSecond();
        countdown.tickSecond();
        countdown.tickMinute();
        QCOMPARE(countdown.minutesLeft(), 118);
        QCOMPARE(countdown.secondsLeft(), 57);
        for (int second = 1; second <= 50; ++second)
            countdown.tickSecond();
        QCOMPARE(countdown.secondsLeft(), 7);
    }
};

EXAM_TEST(CountdownTest)
#include "tst_countdown.moc"
