// How long the program takes to start: from a fresh process to its main menu shown and painted, as main() makes it
// (bench_start_program). The baseline, measured in the same run, is a fresh process that shows and paints a bare
// window with a few Chinese labels (bench_start_bare): both pay the platform's start, fontconfig and the loading of a
// Chinese face, which a process that had started once would no longer pay, so every sample is a process of its own.
// Launches the two in turn, after one of each that warms the disk's caches, and prints the medians of their
// processor times; fails when the program's median is not below Budget times the bare window's: a slower machine
// slows both, a slower start only the one.
//
//     build/bench/bench_start [starts of each]
#include "BenchProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTextStream>

#include <vector>

namespace {

constexpr double Budget = 2.0;

// Starts the executable `name` beside this one; the processor time it printed, in milliseconds.
double startOnce(const QString& name)
{
    QProcess process;
    process.start(QDir(QCoreApplication::applicationDirPath()).filePath(name), {});
    const bool finished = process.waitForFinished(60000);
    bool ok = false;
    const double ms = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed().toDouble(&ok);
    // What a start says on its error channel (the platform's notices) is shown only when it failed.
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || !ok)
        qFatal("%s did not start and paint: %s", qPrintable(name), process.readAllStandardError().constData());
    return ms;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const int starts = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 61;
    const QString program = QStringLiteral("bench_start_program");
    const QString bare = QStringLiteral("bench_start_bare");

    const double firstProgram = startOnce(program);
    const double firstBare = startOnce(bare);
    std::vector<double> programTimes;
    std::vector<double> bareTimes;
    for (int i = 0; i < starts; ++i) {
        programTimes.push_back(startOnce(program));
        bareTimes.push_back(startOnce(bare));
    }
    const double ratio = bench::median(programTimes) / bench::median(bareTimes);

    QTextStream out(stdout);
    out << Qt::fixed << qSetRealNumberPrecision(1);
    out << "Start to a painted window, " << starts << " fresh processes of each after the first:\n";
    out << "  the program to its main menu: first " << firstProgram << " ms, median " << bench::median(programTimes)
        << " ms\n";
    out << "  a bare window with Chinese labels: first " << firstBare << " ms, median " << bench::median(bareTimes)
        << " ms\n";
    out << qSetRealNumberPrecision(2) << "  the program takes " << ratio << " times the bare window (budget " << Budget
        << ")\n";
    return bench::verdict(ratio < Budget);
}
