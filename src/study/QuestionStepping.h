// One click of a trainer's "上一题" or "下一题": the rule that the choice and the fill-in trainers share
// for moving CurrentQuestionNo through the questions 1..N of a section.
#pragma once

#include <QString>
#include <QtGlobal>

#include <limits>

class FormRegistry;

namespace question_stepping {

enum Index { Previous = 0, Next = 1 };

struct Step {
    qint16 number = 0;         // CurrentQuestionNo after the click
    bool startNotice = false;  // "上一题" with no question before: the start-of-set notice
    bool doneNotice = false;   // a step past the last question: the done notice, and back to N
    bool show = false;         // `number` is a question of the section: show it
};

// `count` is N of the section, or -1 when the window's captions name no section: the number still moves
// then, but nothing is shown. The number never leaves the 16-bit range, however often "下一题" is pressed.
inline Step step(qint16 number, int index, int count)
{
    Step result;
    result.number = number;
    if (index == Previous) {
        if (number > 1)
            result.number = qint16(number - 1);
        else
            result.startNotice = true;
    } else if (index == Next) {
        if (number < std::numeric_limits<qint16>::max())
            result.number = qint16(number + 1);
    }
    if (count < 0)
        return result;
    if (result.number > count) {
        result.doneNotice = true;
        result.number = qint16(count);
        return result;
    }
    result.show = result.number >= 1;
    return result;
}

// The click as a trainer performs it: CurrentQuestionNo stepped in the registry, the start or done notice
// shown. The caller shows question `number` when `show` is set.
Step stepAndNotify(FormRegistry& registry, int index, int count, const QString& startMessage,
                   const QString& doneMessage);

}  // namespace question_stepping
