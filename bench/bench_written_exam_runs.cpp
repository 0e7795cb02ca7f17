// How long a hand-in of a written paper takes when every code blank holds a right form that the reader of C proves
// neither the same as its key nor different, so that the platform's runner runs each in the paper's program: the set
// is 第3套, whose nine code blanks are typed so and whose other blanks hold their keys. The baseline, measured in the
// same run, is the same paper with every key typed, which the reader marks alone. Each hand-in types its forms anew,
// with as many blanks inside them as its round, so that no form is one already judged. Runs offscreen on the desktop
// platform; prints the time of the first hand-in with runs and the medians of those after it and of the baseline, in
// processor time of the program and of the runs it waited for, and fails when the median with runs is not below Budget
// times the baseline's. Where the platform runs nothing, the two are about the same and it passes.
//
//     build/bench/bench_written_exam_runs [hand-ins]
#include "BenchProgram.h"

#include "content/PaperSet.h"
#include "content/PaperSetNames.h"
#include "forms/FormRegistry.h"
#include "written_exam/CardLayout.h"
#include "written_exam/WrittenExamWindow.h"

#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>

#include <sys/resource.h>

#include <optional>
#include <vector>

namespace {

// A hand-in with keys typed takes a few milliseconds of processor time here (some 5 ms on the machine this was
// written on, as the reading of each blank in words is made once). Each form with runs costs a runner start for each
// of its programs (its data sets and the drawn cases that change its source), each a clean process that compiles and
// runs it on every case twice: some 330 ms of processor time a form here, spread over the machine's cores, so that a
// learner waits about a second for nine. A slower machine slows both alike; a runner that costs more than about 550 ms
// a form fails.
constexpr double Budget = 1000.0;
constexpr int Set = 3;

// The keys of the set as a learner types them: one form of an answer that joins several with 或.
const QStringList Keys{
    "空间",
    "内模式",
    "白盒",
    "数据独立性",
    "选择",
    "8，10",
    "585858",
    "p=(struct aa *)malloc(sizeof(struct aa));",
    "6.6",
    "b=i+1",
    "a b c d e f g l k j i h",
    "48",
    "a[i][j]+b[i][j]",
    "strlen(str)-1",
    "8",
    "->",
    "'\\0'",
    "s",
    "\"a1.dat\",\"w+\"",
    "n++;",
};

// Right forms of the code blanks that only a run takes; "%1" stands where a round puts its blanks.
const QHash<int, QString> RunForms{
    {8, "p=%1(struct aa *)malloc(1*sizeof(struct aa));"},
    {9, "+%16.6f"},
    {10, "b=%1i+1.0"},
    {13, "a[i][j]%1+b[i][j]*1"},
    {14, "(int)%1strlen(str)-1"},
    {17, "(char)%10"},
    {18, "s%1+0"},
    {19, "\"a1.dat\",%1\"wb\""},
    {20, "n-=%1-1;"},
};

// The processor time of the program and of the processes it started and waited for, in milliseconds.
double processorMs()
{
    double ms = 0;
    for (const int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage usage{};
        getrusage(who, &usage);
        ms += (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
              (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
    }
    return ms;
}

// Puts every blank's text into its box, found by its name as the learner finds it on screen: the key, or in round
// `round` the form that needs a run with that many blanks inside it.
void fillBlanks(WrittenExamWindow& window, std::optional<int> round)
{
    if (Keys.size() != PaperSet::BlankCount)
        qFatal("the keys are not one a blank");
    for (int j = 1; j <= PaperSet::BlankCount; ++j) {
        auto box = window.findChild<QLineEdit*>(CardLayout::blankBoxName(j));
        if (!box)
            qFatal("no box of blank %d", j);
        const QString text =
            round && RunForms.contains(j) ? RunForms.value(j).arg(QString(*round, QLatin1Char(' '))) : Keys.at(j - 1);
        box->setText(text);
    }
}

// "交卷", and the marking waited for: the runs answer from the event loop.
double handInOnce(WrittenExamWindow& window, QPushButton& handIn)
{
    const double start = processorMs();
    handIn.click();
    while (window.isMarking())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return processorMs() - start;
}

}  // namespace

int main(int argc, char* argv[])
{
    bench::Program program(argc, argv);
    const int handIns = program.count(10);

    auto [form, window, handIn] = program.showExam(Set);

    fillBlanks(window, 0);
    const double first = handInOnce(window, handIn);
    std::vector<double> runTimes;
    std::vector<double> keyTimes;
    for (int round = 1; round <= handIns; ++round) {
        fillBlanks(window, round);
        runTimes.push_back(handInOnce(window, handIn));
        fillBlanks(window, std::nullopt);
        keyTimes.push_back(handInOnce(window, handIn));
    }
    const double ratio = bench::median(runTimes) / bench::median(keyTimes);

    QTextStream out(stdout);
    out << Qt::fixed << qSetRealNumberPrecision(1);
    out << form.name() << " on " << paper_sets::name(Set) << ", " << RunForms.size() << " code blanks that need a run, "
        << handIns << " hand-ins after the first, and as many with the keys:\n";
    out << "  marked with runs: first " << first << " ms, median " << bench::median(runTimes)
        << " ms; with the keys: median " << bench::median(keyTimes) << " ms\n";
    out << "  the runs take " << ratio << " times the keys (budget " << Budget << ")\n";
    return bench::verdict(ratio < Budget);
}
