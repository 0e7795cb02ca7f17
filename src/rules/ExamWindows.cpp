#include "rules/ExamWindows.h"

#include "content/PaperSetNames.h"
#include "rules/WindowNames.h"

namespace exam_windows {

namespace {

// The table: row n is paper set n, and names the window that holds it. Two sets to a window.
const QStringList& windowOfSet()
{
    static const QStringList rows{
        window_names::WrittenExamWindow1,  // 第1套
        window_names::WrittenExamWindow1,  // 第2套
        window_names::WrittenExamWindow2,  // 第3套
        window_names::WrittenExamWindow2,  // 第4套
        window_names::WrittenExamWindow3,  // 第5套
        window_names::WrittenExamWindow3,  // 第6套
        window_names::WrittenExamWindow4,  // 第7套
        window_names::WrittenExamWindow4,  // 第8套
        window_names::WrittenExamWindow5,  // 第9套
        window_names::WrittenExamWindow5,  // 第10套
    };
    return rows;
}

}  // namespace

int writtenSetCount()
{
    return int(windowOfSet().size());
}

const QStringList& writtenExamWindows()
{
    static const QStringList names = [] {
        QStringList windows;
        for (const QString& window : windowOfSet()) {
            if (!windows.contains(window))
                windows << window;
        }
        return windows;
    }();
    return names;
}

int setNumber(const QString& paperSetName)
{
    return paper_sets::number(paperSetName, writtenSetCount());
}

QString examWindowForSet(const QString& paperSetName)
{
    const int number = setNumber(paperSetName);
    // setNumber gives a row of the table or 0.
    if (number == 0)
        return {};
    return windowOfSet().at(number - 1);
}

}  // namespace exam_windows
