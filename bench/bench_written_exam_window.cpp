// How long it takes to open a written exam window: building its ~330 controls, loading its paper set
// and showing it, as the paper-set window's "确定" does. Runs offscreen; prints the first opening (which
// also parses the set's bank and warms the fonts) and the median of the openings after it, and fails
// when that median is not below the budget.
//
//     build/bench/bench_written_exam_window [openings]
#include "content/ContentLibrary.h"
#include "content/PaperSet.h"
#include "forms/FormRegistry.h"
#include "forms/FormWindow.h"
#include "forms/Toolkit.h"
#include "platform/DesktopPlatform.h"
#include "session/MockExamSession.h"
#include "shell/FormCatalog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

constexpr double BudgetMs = 100.0;
const QString ExamWindow = QStringLiteral("Form20");

struct Opening {
    double loaded;  // controls built and the load handler run
    double shown;   // and the window shown, up to its first paint
};

Opening openOnce(FormRegistry& registry)
{
    QElapsedTimer clock;
    clock.start();
    FormWindow* window = registry.get(ExamWindow);
    const double loaded = double(clock.nsecsElapsed()) / 1e6;
    registry.show(ExamWindow);
    QCoreApplication::processEvents();
    const double shown = double(clock.nsecsElapsed()) / 1e6;
    if (!window || window->findChildren<QWidget*>().size() < 330)
        qFatal("the exam window did not open with its controls");
    registry.unload(ExamWindow);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return {loaded, shown};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    forms::initialiseToolkit(application);
    const int openings = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 50;

    platform::DesktopPlatform desktop;
    ContentLibrary content;
    FormRegistry registry(desktop, content);
    registerAllForms(registry);

    // The built-in set of the window that is there (the banks are compiled in).
    const int set = content.exists(PaperSet::relativePath(1)) ? 1 : 2;
    mock_exam_session::setPaperSetName(registry, QStringLiteral("第%1套").arg(set));

    const Opening first = openOnce(registry);
    std::vector<double> loaded;
    std::vector<double> shown;
    for (int i = 0; i < openings; ++i) {
        const Opening opening = openOnce(registry);
        loaded.push_back(opening.loaded);
        shown.push_back(opening.shown);
    }

    QTextStream out(stdout);
    out << Qt::fixed << qSetRealNumberPrecision(1);
    out << "Form20 on 第" << set << "套 (" << (PaperSet::of(content, set).isEmpty() ? "no set" : "set loaded") << "), "
        << openings << " openings after the first:\n";
    out << "  built and loaded: first " << first.loaded << " ms, median " << median(loaded) << " ms\n";
    out << "  shown and painted: first " << first.shown << " ms, median " << median(shown) << " ms (budget " << BudgetMs
        << " ms)\n";
    return median(shown) < BudgetMs ? 0 : 1;
}
