// Which written exam window holds which paper set. Pure: usable anywhere without a window header.
//
// One table says it: the number of written paper sets, the windows and the window of each set are all read
// from it. A further paper set is a bank (content/written_exam/setNN.toml) and a row of the table. The ids of
// the table's windows in the list of windows say nothing of their sets, and stand nowhere else but where the
// written exam area registers its windows (tools/source_checks/set_table.query keeps that); an id is no number, so no
// arithmetic on ids makes a second table.
#pragma once

#include "rules/WindowIds.h"

#include <QList>
#include <QString>

#include <optional>

namespace exam_windows {

// The number of written paper sets, "第1套" .. "第n套".
int writtenSetCount();

// The written exam windows, each once, in the order of their first set: the order they are closed when
// a written exam ends.
const QList<WindowId>& writtenExamWindows();

// The number of a written paper set's name, compared whole and exactly: "第1套" gives 1. Any other text
// gives 0, and so does a number outside the table.
int setNumber(const QString& paperSetName);

// The written exam window of a paper set, as the table gives it. Any text that names no set of the table
// gives no window.
std::optional<WindowId> examWindowForSet(const QString& paperSetName);

}  // namespace exam_windows
