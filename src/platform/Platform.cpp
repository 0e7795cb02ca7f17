#include "platform/Platform.h"

namespace platform::mb {

int defaultAnswer(int flags)
{
    static const int answers[6][3] = {
        {Ok, Ok, Ok},      {Ok, Cancel, Cancel}, {Abort, Retry, Ignore},
        {Yes, No, Cancel}, {Yes, No, No},        {Retry, Cancel, Cancel},
    };
    const int buttons = buttonsOf(flags) <= RetryCancel ? buttonsOf(flags) : OkOnly;
    const int index = defaultOf(flags) == DefaultButton3 ? 2 : defaultOf(flags) == DefaultButton2 ? 1 : 0;
    return answers[buttons][index];
}

}  // namespace platform::mb
