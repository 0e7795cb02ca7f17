/*
 * Reads and changes the mock exam's type, mode and paper set through the window that holds them,
 * and performs the steps that depend on them. No copy is kept here: each call finds the holder
 * through the registry again, so a reloaded holder is picked up by itself. When no holder can be
 * had, reads give fixed fallback values and writes do nothing.
 */
#include "session/MockExamSession.h"

#include "content/PaperSetNames.h"
#include "forms/FormRegistry.h"
#include "forms/FormWindow.h"
#include "platform/Platform.h"
#include "rules/WindowIds.h"
#include "session/SharedWindows.h"

namespace mock_exam_session {

namespace {

Holder* holder(FormRegistry& registry)
{
    // A cross-cast, because Holder is a plain interface beside the window class. It gives null
    // both for a missing window and for one that does not implement Holder.
    return dynamic_cast<Holder*>(registry.get(WindowId::PaperSets));
}

// One value the holder keeps; the load value when the session window cannot be loaded.
template <class Value> Value read(FormRegistry& registry, Value (Holder::*value)() const, Value unloaded)
{
    // The lookup may load the session window, so even a read can have that side effect.
    const Holder* session = holder(registry);
    return session ? (session->*value)() : unloaded;
}

}  // namespace

QString caption(ExamType type)
{
    switch (type) {
    case ExamType::Written:
        return QStringLiteral("笔试");
    case ExamType::Machine:
        return QStringLiteral("上机");
    case ExamType::Unchosen:
        break;
    }
    // Reached for Unchosen; the switch has no default, which lets the compiler warn when a new
    // exam type is left out.
    return QStringLiteral("模拟");
}

QString caption(StudyMode mode)
{
    return mode == StudyMode::Training ? QStringLiteral("训练") : QStringLiteral("考试");
}

ExamType examType(FormRegistry& registry)
{
    return read(registry, &Holder::examType, ExamType::Unchosen);
}

StudyMode studyMode(FormRegistry& registry)
{
    // Falling back to Exam means that a session that cannot be read never counts as training.
    return read(registry, &Holder::studyMode, StudyMode::Exam);
}

QString paperSetName(FormRegistry& registry)
{
    return read(registry, &Holder::paperSetName, QString());
}

void setSessionMode(FormRegistry& registry, ExamType examType, StudyMode studyMode)
{
    if (Holder* session = holder(registry))
        session->setSessionMode(examType, studyMode);
}

void setPaperSetName(FormRegistry& registry, const QString& name)
{
    if (Holder* session = holder(registry))
        session->setPaperSetName(name);
}

void fillPaperSetList(FormRegistry& registry, const QString& frameCaption, int count)
{
    if (Holder* session = holder(registry))
        session->fillPaperSetList(frameCaption, count);
}

void drawPaperSet(FormRegistry& registry, int count)
{
    platform::Platform& platform = registry.platform();
    // Seeding must come before the fraction is taken, or the draw would not depend on the new
    // seed.
    platform.randomize();
    const int number = paper_sets::drawnNumber(platform.randomFraction(), count);
    setPaperSetName(registry, paper_sets::name(number));
}

bool isWrittenTraining(FormRegistry& registry)
{
    return studyMode(registry) == StudyMode::Training && examType(registry) == ExamType::Written;
}

bool isMachineTraining(FormRegistry& registry)
{
    return examType(registry) == ExamType::Machine && studyMode(registry) == StudyMode::Training;
}

void closeWrittenResults(FormRegistry& registry)
{
    // Asks only for a loaded window, so that closing the results does not load one merely to hide
    // it.
    if (FormWindow* training = registry.loaded(WindowId::TrainingResult))
        training->hide();
    registry.unload(WindowId::ExamResult);
}

void closePaperBefore(FormRegistry& registry)
{
    closeWrittenResults(registry);
    shared_windows::closePaperAnalysis(registry);
}

bool returnFromWrittenPaper(FormRegistry& registry)
{
    // Cleared before the next window is shown, so that window does not open with the old paper's
    // question number in the registry.
    registry.setCurrentQuestionNo(0);
    // Only written training leads back to the paper sets. An exam, or a session that cannot be
    // read, goes to the paper draw.
    const WindowId target = isWrittenTraining(registry) ? WindowId::PaperSets : WindowId::PaperDraw;
    return registry.show(target) != nullptr;
}

}  // namespace mock_exam_session
