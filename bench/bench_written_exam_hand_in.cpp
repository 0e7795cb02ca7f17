// How long a hand-in of a written paper takes when every blank holds the longest text its box takes: 20
// blanks of 32,767 characters, each a letter inside 16,383 pairs of nested brackets (as a learner might
// paste), marked by the exam window's own "交卷". The set is 第6套, whose blanks take further right forms
// of every kind: accepted answers, one ";" more, conditions in any order. A text this long is past what
// the reader of C reads (canonical_c::MaxLength), so the code blanks are marked by the folding alone here.
// The marking of one blank must take time in proportion to its text. Runs offscreen; prints the first
// hand-in and the median of the hand-ins after it, and fails when that median is not below the budget.
//
//     build/bench/bench_written_exam_hand_in [hand-ins]
#include "BenchProgram.h"

#include "content/PaperSet.h"
#include "content/PaperSetNames.h"
#include "forms/FormRegistry.h"
#include "written_exam/CardLayout.h"
#include "written_exam/WrittenExamWindow.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>

#include <vector>

namespace {

constexpr double BudgetMs = 100.0;
constexpr int Set = 6;
constexpr int Layers = 16383;

// The box's whole length: a letter inside brackets nested as deep as the box allows.
QString nestedBrackets()
{
    return QString(Layers, QLatin1Char('(')) + QLatin1Char('a') + QString(Layers, QLatin1Char(')'));
}

double handInOnce(QPushButton& handIn)
{
    QElapsedTimer clock;
    clock.start();
    handIn.click();
    return double(clock.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char* argv[])
{
    bench::Program program(argc, argv);
    const int handIns = program.count(20);
    FormRegistry& registry = program.registry;

    const WindowId form = program.chooseSet(Set);
    auto window = registry.show<WrittenExamWindow>(form);
    if (!window)
        qFatal("the exam window did not open");
    const QString text = nestedBrackets();
    for (int j = 1; j <= PaperSet::BlankCount; ++j) {
        // The card's controls by their names, as the learner finds them on screen.
        auto box = window->findChild<QLineEdit*>(CardLayout::blankBoxName(j));
        if (!box)
            qFatal("no box of blank %d", j);
        box->setText(text);
        if (box->text().size() != 32767)
            qFatal("blank %d does not hold the whole text", j);
    }

    auto handInButton = window->findChild<QPushButton*>(QStringLiteral("Command2"));
    if (!handInButton)
        qFatal("no hand-in button");
    QPushButton& handIn = *handInButton;
    const double first = handInOnce(handIn);
    std::vector<double> times;
    for (int i = 0; i < handIns; ++i)
        times.push_back(handInOnce(handIn));

    QTextStream out(stdout);
    out << Qt::fixed << qSetRealNumberPrecision(1);
    out << form.name() << " on " << paper_sets::name(Set) << ", 20 blanks of " << text.size() << " characters each, "
        << handIns << " hand-ins after the first:\n";
    out << "  marked: first " << first << " ms, median " << bench::median(times) << " ms (budget " << BudgetMs
        << " ms)\n";
    return bench::median(times) < BudgetMs ? 0 : 1;
}
