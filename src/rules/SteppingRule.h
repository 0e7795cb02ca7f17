// One click of "上一题" or "下一题": the one rule by which the trainers, the quiz windows and the written
// exam window move CurrentQuestionNo through the questions 1..N on screen. What a window shows of the
// question, and the texts and windows of its notices, are its own (session/QuestionStepping.h performs the
// click on the windows).
#pragma once

#include <QtGlobal>

#include <limits>

namespace stepping_rule {

enum Index { Previous = 0, Next = 1 };

struct Step {
    qint16 number = 0;         // CurrentQuestionNo after the click
    bool startNotice = false;  // "上一题" with no question before: the start notice
    bool doneNotice = false;   // a step past the last question: the done notice, and back to N
    bool show = false;         // `number` is a question on screen: show it
};

// `count` is N, or -1 when the window has no questions to step through (its captions name no section or
// chapter): the number still moves then, but nothing is shown. The number never leaves the 16-bit range,
// however often "下一题" is pressed.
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

}  // namespace stepping_rule
