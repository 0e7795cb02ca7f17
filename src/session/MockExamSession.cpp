#include "session/MockExamSession.h"

#include "content/PaperSetNames.h"
#include "forms/FormRegistry.h"
#include "forms/FormWindow.h"
#include "platform/Platform.h"
#include "rules/WindowNames.h"

namespace mock_exam_session {

namespace {

Holder* holder(FormRegistry& registry)
{
    return dynamic_cast<Holder*>(registry.get(window_names::PaperSets));
}

// One value the holder keeps; empty when the session window cannot be loaded.
QString read(FormRegistry& registry, QString (Holder::*value)() const)
{
    const Holder* session = holder(registry);
    return session ? (session->*value)() : QString();
}

}  // namespace

QString examType(FormRegistry& registry)
{
    return read(registry, &Holder::examType);
}

QString studyMode(FormRegistry& registry)
{
    return read(registry, &Holder::studyMode);
}

QString paperSetName(FormRegistry& registry)
{
    return read(registry, &Holder::paperSetName);
}

void setSessionMode(FormRegistry& registry, const QString& examType, const QString& studyMode)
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
    platform.randomize();
    const int number = paper_sets::drawnNumber(platform.randomFraction(), count);
    setPaperSetName(registry, paper_sets::name(number));
}

bool isWrittenTraining(FormRegistry& registry)
{
    return studyMode(registry) == Training && examType(registry) == Written;
}

bool isMachineTraining(FormRegistry& registry)
{
    return examType(registry) == Machine && studyMode(registry) == Training;
}

bool returnFromWrittenPaper(FormRegistry& registry)
{
    registry.setCurrentQuestionNo(0);
    const QString& target = isWrittenTraining(registry) ? window_names::PaperSets : window_names::PaperDraw;
    return registry.show(target) != nullptr;
}

}  // namespace mock_exam_session
