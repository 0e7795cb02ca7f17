// Paper set names: "第" + n + "套", n in decimal digits without blanks, always compared exactly.
#pragma once

#include <QString>

namespace paper_sets {

// The machine sets. How many written sets there are is the table of exam_windows (src/rules/ExamWindows.h).
constexpr int MachineSetCount = 40;

QString name(int number);
// The number of a set name among 1..count, or 0 when the text names none of them exactly.
int number(const QString& name, int count);
// The draw of a set from a random fraction r (0 <= r < 1): int(r * count) + 1, kept within 1..count.
int drawnNumber(double fraction, int count);

}  // namespace paper_sets
