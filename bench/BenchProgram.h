// What every benchmark runs on: the program's windows offscreen on the desktop platform, with the banks
// that are compiled in, the processor time a run takes and the median of its figures.
#pragma once

#include "content/ContentLibrary.h"
#include "content/PaperSetNames.h"
#include "forms/FormRegistry.h"
#include "forms/Toolkit.h"
#include "platform/DesktopPlatform.h"
#include "rules/ExamWindows.h"
#include "session/MockExamSession.h"
#include "shell/AllForms.h"
#include "written_exam/WrittenExamWindow.h"

#include <QApplication>
#include <QPushButton>

#include <algorithm>
#include <ctime>
#include <vector>

namespace bench {

// The exit status of a benchmark. A build under the sanitizers measures them more than the program, and the
// programs it runs grow slower than the baselines do: there a benchmark walks its roads and prints its figures,
// and holds no budget.
inline int verdict(bool withinBudget)
{
#ifdef EXAM_BENCH_FIGURES_ONLY
    static_cast<void>(withinBudget);
    return 0;
#else
    return withinBudget ? 0 : 1;
#endif
}

class Program {
public:
    Program(int& argc, char** argv) : m_argc(argc), m_argv(argv), application(argc, argv), registry(desktop, content)
    {
        forms::initialiseToolkit(application);
        registerAllForms(registry);
    }

    // How many runs the command line asks for (its first argument, at least one), or the default.
    int count(int byDefault) const
    {
        return m_argc > 1 ? qMax(1, QString::fromLocal8Bit(m_argv[1]).toInt()) : byDefault;
    }

    // Puts paper set `set` into the session as the chosen set; the exam window that holds it.
    WindowId chooseSet(int set)
    {
        const QString name = paper_sets::name(set);
        mock_exam_session::setPaperSetName(registry, name);
        const std::optional<WindowId> window = exam_windows::examWindowForSet(name);
        if (!window)
            qFatal("no exam window holds %s", qPrintable(name));
        return *window;
    }

    // The exam window of paper set `set`, shown as the chosen set's, and its hand-in button "交卷".
    struct Exam {
        WindowId form;
        WrittenExamWindow& window;
        QPushButton& handIn;
    };
    Exam showExam(int set)
    {
        const WindowId form = chooseSet(set);
        auto window = registry.show<WrittenExamWindow>(form);
        if (!window)
            qFatal("the exam window did not open");
        auto handIn = window->findChild<QPushButton*>(QStringLiteral("Command2"));
        if (!handIn)
            qFatal("no hand-in button");
        return {form, *window, *handIn};
    }

private:
    // The offscreen platform, chosen before the application starts.
    struct Offscreen {
        Offscreen() { qputenv("QT_QPA_PLATFORM", "offscreen"); }
    } m_offscreen;
    int& m_argc;
    char** m_argv;

public:
    QApplication application;
    platform::DesktopPlatform desktop;
    ContentLibrary content;
    FormRegistry registry;
};

// The processor time that the program takes from the clock's start, in milliseconds: a busy machine, which makes a run
// wait for its turn, adds none.
class Clock {
public:
    Clock() : m_start(std::clock()) {}
    double elapsedMs() const { return double(std::clock() - m_start) * 1000.0 / CLOCKS_PER_SEC; }

private:
    std::clock_t m_start;
};

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace bench
