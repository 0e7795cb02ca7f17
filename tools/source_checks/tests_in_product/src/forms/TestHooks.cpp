// What tests_in_product refuses in the product: hooks, names and Qt Test of the tests.
#include <QObject>
#include <QSignalSpy>
#include <QTest>

__attribute__((weak)) void afterEveryStep();  // break: tests_in_product
__attribute__((weak)) int stepLimit()         // break: tests_in_product
{
    return 10;
}
void pickedChapter();  // break: tests_in_product
#pragma weak pickedChapter

class QuizWindowTest;  // break: tests_in_product
class FakeClock {};    // break: tests_in_product

class Window : public QObject {
    friend class ReviewWindowTest;  // break: tests_in_product
    friend class Registry;

public:
    void stepMinuteForTesting();  // break: tests_in_product
    void testHook();              // break: tests_in_product
    bool m_testing = false;       // break: tests_in_product
    // Names that only hold the letters pass.
    int latestAnswer = 0;
    void attestTime();
    bool isTestable() const;
};

namespace for_tests {  // break: tests_in_product
const int steps = 0;   // break: tests_in_product
}  // namespace for_tests

void waitABit(Window* window)
{
    QTest::qWait(10);                             // break: tests_in_product
    QSignalSpy spy(window, &QObject::destroyed);  // break: tests_in_product
    if (afterEveryStep)
        afterEveryStep();
}
