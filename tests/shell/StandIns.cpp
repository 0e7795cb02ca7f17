#include "StandIns.h"

#include "forms/Controls.h"
#include "session/ExamWindows.h"
#include "session/MockExamSession.h"

namespace {

void addLabels(FormWindow* window, const QList<QPair<QString, QString>>& labels, double points)
{
    int top = 0;
    for (const auto& [name, caption] : labels) {
        QLabel* label = forms::addLabel(window->client(), name, caption, {0, top, 1500, 300});
        forms::setDesignFont(label, forms::face::Song, points, true);
        top += 300;
    }
}

template <class Build> void registerStandIn(Harness& run, const QString& name, Build build)
{
    run.registry.registerForm(name, [name, build](FormRegistry& registry) {
        auto window = new StandInWindow(registry, name);
        build(window);
        return window;
    });
}

}  // namespace

StandInWindow::StandInWindow(FormRegistry& registry, const QString& name) : FormWindow(registry)
{
    setDesign(name, 0, 0, 3000, 3000);
}

void StandInWindow::onLoad()
{
    if (exam_windows::writtenExamWindows().contains(objectName()))
        forms::setTextOf(control(QStringLiteral("Label133")), mock_exam_session::paperSetName(registry()));
}

void addPlainStandIn(Harness& run, const QString& name)
{
    registerStandIn(run, name, [](StandInWindow*) {});
}

void addWrittenExamStandIns(Harness& run)
{
    for (const QString& name : exam_windows::writtenExamWindows()) {
        registerStandIn(run, name, [](StandInWindow* window) {
            addLabels(window,
                      {{"Label7", "笔试题目套数："},
                       {"Label133", ""},
                       {"Label132", "考试剩余时间"},
                       {"Label129", "119"},
                       {"Label130", ":"},
                       {"Label131", "60"}},
                      12);
            forms::addButton(window->client(), QStringLiteral("Command2"), QStringLiteral("交卷"), {0, 2000, 900, 375});
            forms::addTimer(window, QStringLiteral("Timer1"), 63000, true);
            forms::addTimer(window, QStringLiteral("Timer2"), 1000, true);
        });
    }
}

void addMachineExamStandIns(Harness& run)
{
    registerStandIn(run, QStringLiteral("Form32"), [](StandInWindow* window) {
        addLabels(window, {{"Label3", "60"}, {"Label4", ":"}, {"Label5", "59"}, {"Label6", "交卷"}}, 12);
        forms::addTimer(window, QStringLiteral("Timer1"), 63000, true);
        forms::addTimer(window, QStringLiteral("Timer2"), 1000, true);
    });
    registerStandIn(run, QStringLiteral("Form16"), [](StandInWindow* window) {
        addLabels(window, {{"Label5", "考试平台：Windows2000操作系统"}}, 9);
    });
    addPlainStandIn(run, QStringLiteral("Form12"));
}
