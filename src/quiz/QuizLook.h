// The colours that the quiz marking writes and the review window's legend names.
#pragma once

#include "forms/Design.h"

namespace quiz_look {

// 红色: right
inline QColor rightColour()
{
    return forms::rgb(255, 0, 0);
}

// 黄色: wrong
inline QColor wrongColour()
{
    return forms::rgb(255, 255, 0);
}

// 粉色: unanswered or no question
inline QColor unansweredColour()
{
    return forms::rgb(255, 128, 255);
}

}  // namespace quiz_look
