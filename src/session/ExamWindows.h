// Which written exam window holds which paper set. Pure: usable anywhere without a window header.
#pragma once

#include <QString>
#include <QStringList>

namespace exam_windows {

// The five written exam windows, in the order they are closed when a written exam ends.
const QStringList& writtenExamWindows();

// The written exam window of a paper set: "第1套" and "第2套" give the window of sets 1 and 2, ... "第9套"
// and "第10套" that of sets 9 and 10. The name is compared whole and exactly; any other text gives an
// empty name (no window).
QString examWindowForSet(const QString& paperSetName);

}  // namespace exam_windows
