#include "session/ExamWindows.h"

#include "content/PaperSetNames.h"

namespace exam_windows {

const QStringList& writtenExamWindows()
{
    static const QStringList names{QStringLiteral("Form20"), QStringLiteral("Form21"), QStringLiteral("Form22"),
                                   QStringLiteral("Form23"), QStringLiteral("Form24")};
    return names;
}

QString examWindowForSet(const QString& paperSetName)
{
    const int number = paper_sets::number(paperSetName, paper_sets::WrittenSetCount);
    if (number == 0)
        return {};
    // Two sets to a window.
    return writtenExamWindows().at((number - 1) / 2);
}

}  // namespace exam_windows
