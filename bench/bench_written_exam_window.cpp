// How long it takes to open a written exam window: building its ~330 controls, loading its paper set and showing it,
// as the paper-set window's "确定" does. The baseline, measured in the same run, is a plain window of the same size
// with as many plain labels, built and shown the same way. Runs offscreen; prints the processor time of the first
// opening (which also parses the set's bank and warms the fonts) and the medians of the openings after it, the exam
// window and the baseline in turn, and fails when the exam window's median is not below Budget times the baseline's:
// a slower machine slows both, a slower exam window only the one.
//
//     build/bench/bench_written_exam_window [openings]
#include "BenchProgram.h"

#include "content/PaperSet.h"
#include "content/PaperSetNames.h"
#include "forms/FormWindow.h"

#include <QLabel>
#include <QTextStream>

#include <memory>
#include <vector>

namespace {

constexpr double Budget = 8.0;
constexpr int Set = 1;

struct Opening {
    double loaded;  // controls built and the load handler run
    double shown;   // and the window shown, up to its first paint
    int controls;
    QSize size;
};

Opening openOnce(FormRegistry& registry, WindowId form)
{
    const bench::Clock clock;
    FormWindow* window = registry.get(form);
    const double loaded = clock.elapsedMs();
    registry.show(form);
    QCoreApplication::processEvents();
    const double shown = clock.elapsedMs();
    const int controls = window ? int(window->findChildren<QWidget*>().size()) : 0;
    if (controls < 330)
        qFatal("the exam window did not open with its controls");
    const QSize size = window->size();
    registry.unload(form);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return {loaded, shown, controls, size};
}

// A plain window of that size with that many labels, in rows across it, built, shown and painted.
double openPlainOnce(int controls, QSize size)
{
    const bench::Clock clock;
    auto window = std::make_unique<QWidget>();
    window->resize(size);
    const int columns = 20;
    const int width = size.width() / columns;
    const int height = qMax(1, size.height() * columns / controls);
    for (int i = 0; i < controls; ++i) {
        auto label = new QLabel(QString::number(i), window.get());
        label->setGeometry((i % columns) * width, (i / columns) * height, width, height);
    }
    window->show();
    QCoreApplication::processEvents();
    const double shown = clock.elapsedMs();
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return shown;
}

}  // namespace

int main(int argc, char* argv[])
{
    bench::Program program(argc, argv);
    const int openings = program.count(50);
    FormRegistry& registry = program.registry;

    const WindowId form = program.chooseSet(Set);

    const Opening first = openOnce(registry, form);
    openPlainOnce(first.controls, first.size);
    std::vector<double> loaded;
    std::vector<double> shown;
    std::vector<double> plain;
    for (int i = 0; i < openings; ++i) {
        const Opening opening = openOnce(registry, form);
        loaded.push_back(opening.loaded);
        shown.push_back(opening.shown);
        plain.push_back(openPlainOnce(first.controls, first.size));
    }
    const double ratio = bench::median(shown) / bench::median(plain);

    QTextStream out(stdout);
    out << Qt::fixed << qSetRealNumberPrecision(1);
    out << form.name() << " on " << paper_sets::name(Set) << " ("
        << (PaperSet::of(program.content, Set).isEmpty() ? "no set" : "set loaded") << "), " << openings
        << " openings after the first:\n";
    out << "  built and loaded: first " << first.loaded << " ms, median " << bench::median(loaded) << " ms\n";
    out << "  shown and painted: first " << first.shown << " ms, median " << bench::median(shown) << " ms\n";
    out << "  a plain window of " << first.controls << " labels: median " << bench::median(plain) << " ms\n";
    out << "  the exam window takes " << ratio << " times the plain one (budget " << Budget << ")\n";
    return bench::verdict(ratio < Budget);
}
