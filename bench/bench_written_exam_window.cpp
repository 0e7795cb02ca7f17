// How long it takes to open a written exam window: building its ~330 controls, loading its paper set
// and showing it, as the paper-set window's "确定" does. Runs offscreen; prints the first opening (which
// also parses the set's bank and warms the fonts) and the median of the openings after it, and fails
// when that median is not below the budget.
//
//     build/bench/bench_written_exam_window [openings]
#include "BenchProgram.h"

#include "content/PaperSet.h"
#include "content/PaperSetNames.h"
#include "forms/FormWindow.h"

#include <QElapsedTimer>
#include <QTextStream>

#include <vector>

namespace {

constexpr double BudgetMs = 100.0;
constexpr int Set = 1;

struct Opening {
    double loaded;  // controls built and the load handler run
    double shown;   // and the window shown, up to its first paint
};

Opening openOnce(FormRegistry& registry, WindowId form)
{
    QElapsedTimer clock;
    clock.start();
    FormWindow* window = registry.get(form);
    const double loaded = double(clock.nsecsElapsed()) / 1e6;
    registry.show(form);
    QCoreApplication::processEvents();
    const double shown = double(clock.nsecsElapsed()) / 1e6;
    if (!window || window->findChildren<QWidget*>().size() < 330)
        qFatal("the exam window did not open with its controls");
    registry.unload(form);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return {loaded, shown};
}

}  // namespace

int main(int argc, char* argv[])
{
    bench::Program program(argc, argv);
    const int openings = program.count(50);
    FormRegistry& registry = program.registry;

    const WindowId form = program.chooseSet(Set);

    const Opening first = openOnce(registry, form);
    std::vector<double> loaded;
    std::vector<double> shown;
    for (int i = 0; i < openings; ++i) {
        const Opening opening = openOnce(registry, form);
        loaded.push_back(opening.loaded);
        shown.push_back(opening.shown);
    }

    QTextStream out(stdout);
    out << Qt::fixed << qSetRealNumberPrecision(1);
    out << form.name() << " on " << paper_sets::name(Set) << " ("
        << (PaperSet::of(program.content, Set).isEmpty() ? "no set" : "set loaded") << "), " << openings
        << " openings after the first:\n";
    out << "  built and loaded: first " << first.loaded << " ms, median " << bench::median(loaded) << " ms\n";
    out << "  shown and painted: first " << first.shown << " ms, median " << bench::median(shown) << " ms (budget "
        << BudgetMs << " ms)\n";
    return bench::median(shown) < BudgetMs ? 0 : 1;
}
