/*
 * Turns set numbers into names and finds them again by rebuilding each candidate, so both
 * directions share one format.
 */
#include "content/PaperSetNames.h"

#include <cmath>

namespace paper_sets {

QString name(int number)
{
    return QStringLiteral("第%1套").arg(number);
}

int number(const QString& text, int count)
{
    for (int n = 1; n <= count; ++n) {
        if (text == name(n))
            return n;
    }
    return 0;
}

int drawnNumber(double fraction, int count)
{
    // Negated because NaN fails every >= test and must not reach the int conversion.
    if (!(fraction >= 0.0))  // also NaN
        return 1;
    if (fraction >= 1.0)
        return count;
    // For example, 0.5 of 40 gives 20 + 1 = 21.
    const int n = int(std::floor(fraction * count)) + 1;
    return n > count ? count : n;
}

}  // namespace paper_sets
