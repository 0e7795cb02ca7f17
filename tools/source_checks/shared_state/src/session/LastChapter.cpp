// What shared_state refuses in a layer that areas share: state that passes from one area to another.
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace session_state {

int& lastChapter()
{
    static int chapter = 0;  // break: shared_state
    return chapter;
}

// The quiz writes it, the chapter browser reads it.
void quizzed(int chapter)
{
    lastChapter() = chapter;
}

std::function<void(int)> openTrainer;     // break: shared_state
QString lastAnswer;                       // break: shared_state
thread_local int steps = 0;               // break: shared_state
QString* const shownTitle = new QString;  // break: shared_state

struct Counter {
    static int made;  // break: shared_state
};

// Constants that hand out what changes.
const std::unique_ptr<Counter> counter = std::make_unique<Counter>();     // break: shared_state
const std::shared_ptr<QString> heading = std::make_shared<QString>();     // break: shared_state
const std::reference_wrapper<QString> answer = lastAnswer;                // break: shared_state
const std::function<int()> nextStep = [n = 0]() mutable { return ++n; };  // break: shared_state
QString* const titles[] = {new QString};                                  // break: shared_state
const std::unique_ptr<QString> answers[2];                                // break: shared_state

// Constants, and a stand-in without state, pass.
const int chapters = 12;
constexpr const char* first = "C";
const char* const names[] = {"a", "b"};
void (*const report)(int) = quizzed;
struct Nothing {
    int answer() { return 42; }
};

const std::unique_ptr<const QString> fixedTitle = std::make_unique<const QString>();
const std::vector<int> sizes{1, 2};
const std::map<int, QString> captions;

int fine()
{
    static const QString title = QStringLiteral("x");
    static Nothing nothing;
    return chapters + title.size() + nothing.answer() + names[0][0] + first[0];
}

}  // namespace session_state
