#include "rules/ExamWindows.h"

#include "content/PaperSetNames.h"

namespace exam_windows {

namespace {

// The table: row n is paper set n, and names the window that holds it. Two sets to a window.
const QList<WindowId>& windowOfSet()
{
    static const QList<WindowId> rows{
        WindowId::WrittenExamWindow1,  // 第1套
        WindowId::WrittenExamWindow1,  // 第2套
        WindowId::WrittenExamWindow2,  // 第3套
        WindowId::WrittenExamWindow2,  // 第4套
        WindowId::WrittenExamWindow3,  // 第5套
        WindowId::WrittenExamWindow3,  // 第6套
        WindowId::WrittenExamWindow4,  // 第7套
        WindowId::WrittenExamWindow4,  // 第8套
        WindowId::WrittenExamWindow5,  // 第9套
        WindowId::WrittenExamWindow5,  // 第10套
    };
    return rows;
}

}  // namespace

int writtenSetCount()
{
    return int(windowOfSet().size());
}

const QList<WindowId>& writtenExamWindows()
{
    static const QList<WindowId> once = [] {
        QList<WindowId> windows;
        for (const WindowId window : windowOfSet()) {
            if (!windows.contains(window))
                windows << window;
        }
        return windows;
    }();
    return once;
}

int setNumber(const QString& paperSetName)
{
    return paper_sets::number(paperSetName, writtenSetCount());
}

std::optional<WindowId> examWindowForSet(const QString& paperSetName)
{
    const int number = setNumber(paperSetName);
    // setNumber gives a row of the table or 0.
    if (number == 0)
        return {};
    return windowOfSet().at(number - 1);
}

}  // namespace exam_windows
