// The one rule of "上一题" and "下一题" that the trainers, the quiz windows and the written exam window
// share: where CurrentQuestionNo goes, when the start and the done notices come, and what is shown.
#include "CoreTestSupport.h"

#include "rules/SteppingRule.h"

#include <limits>

using stepping_rule::Next;
using stepping_rule::Previous;

class SteppingRuleTest : public QObject {
    Q_OBJECT
private slots:
    void step_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");  // N, or -1 for no questions to step through
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("startNotice");
        QTest::addColumn<bool>("doneNotice");
        QTest::addColumn<bool>("show");
        const int largest = std::numeric_limits<qint16>::max();
        const int smallest = std::numeric_limits<qint16>::min();
        QTest::newRow("next before the first") << 0 << int(Next) << 5 << 1 << false << false << true;
        QTest::newRow("next in between") << 3 << int(Next) << 5 << 4 << false << false << true;
        QTest::newRow("next at N") << 5 << int(Next) << 5 << 5 << false << true << false;
        QTest::newRow("previous before the first") << 0 << int(Previous) << 5 << 0 << true << false << false;
        QTest::newRow("previous at 1") << 1 << int(Previous) << 5 << 1 << true << false << true;
        QTest::newRow("previous at 2") << 2 << int(Previous) << 5 << 1 << false << false << true;
        QTest::newRow("previous past N") << 9 << int(Previous) << 5 << 5 << false << true << false;
        QTest::newRow("previous just past N") << 6 << int(Previous) << 5 << 5 << false << false << true;
        // The number stays in the 16-bit range: at the largest it does not move, and is then past N.
        QTest::newRow("next at the largest") << largest << int(Next) << 5 << 5 << false << true << false;
        QTest::newRow("previous at the largest") << largest << int(Previous) << 5 << 5 << false << true << false;
        QTest::newRow("next below zero") << -5 << int(Next) << 5 << -4 << false << false << false;
        QTest::newRow("previous at the smallest")
            << smallest << int(Previous) << 5 << smallest << true << false << false;
        // With nothing to step through the number moves and nothing is shown, not even the done notice.
        QTest::newRow("no questions, next") << 7 << int(Next) << -1 << 8 << false << false << false;
        QTest::newRow("no questions, next at the largest")
            << largest << int(Next) << -1 << largest << false << false << false;
        QTest::newRow("no questions, previous at 1") << 1 << int(Previous) << -1 << 1 << true << false << false;
        // N = 0: every step is past the end.
        QTest::newRow("none in the set, next") << 0 << int(Next) << 0 << 0 << false << true << false;
        QTest::newRow("none in the set, previous at 1") << 1 << int(Previous) << 0 << 0 << true << true << false;
    }

    void step()
    {
        QFETCH(int, number);
        QFETCH(int, index);
        QFETCH(int, count);
        QFETCH(int, after);
        QFETCH(bool, startNotice);
        QFETCH(bool, doneNotice);
        QFETCH(bool, show);
        const stepping_rule::Step step = stepping_rule::step(qint16(number), index, count);
        QCOMPARE(int(step.number), after);
        QCOMPARE(step.startNotice, startNotice);
        QCOMPARE(step.doneNotice, doneNotice);
        QCOMPARE(step.show, show);
    }
};

EXAM_TEST(SteppingRuleTest)
#include "tst_stepping_rule.moc"
