/*
 * Maps a paper set's name to the written exam window that holds it, two consecutive sets to a
 * window, so the order of the list is what the lookup relies on.
 */
#include "session/ExamWindows.h"

#include "content/PaperSetNames.h"
#include "session/WindowNames.h"

namespace exam_windows {

const QStringList& writtenExamWindows()
{
    static const QStringList names{window_names::WrittenExamSets1And2, window_names::WrittenExamSets3And4,
                                   window_names::WrittenExamSets5And6, window_names::WrittenExamSets7And8,
                                   window_names::WrittenExamSets9And10};
    return names;
}

QString examWindowForSet(const QString& paperSetName)
{
    // Zero must leave early: (0 - 1) / 2 truncates to 0 and would pick the first window. Set 7
    // gives (7 - 1) / 2 = 3, the window of sets 7 and 8.
    const int number = paper_sets::number(paperSetName, paper_sets::WrittenSetCount);
    if (number == 0)
        return {};
    // Two sets to a window.
    return writtenExamWindows().at((number - 1) / 2);
}

}  // namespace exam_windows
