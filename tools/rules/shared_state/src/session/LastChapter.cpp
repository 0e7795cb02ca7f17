// What shared_state refuses in a layer that areas share: state that passes from one area to another.
#include <QString>
#include <functional>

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

// Constants, and a stand-in without state, pass.
const int chapters = 12;
constexpr const char* first = "C";
const char* const names[] = {"a", "b"};
void (*const report)(int) = quizzed;
struct Nothing {
    int answer() { return 42; }
};

int fine()
{
    static const QString title = QStringLiteral("x");
    static Nothing nothing;
    return chapters + title.size() + nothing.answer() + names[0][0] + first[0];
}

}  // namespace session_state
