#include "session/MockExamSession.h"

#include "content/PaperSetNames.h"
#include "forms/Design.h"
#include "forms/FormRegistry.h"
#include "forms/FormWindow.h"
#include "platform/Platform.h"
#include "session/WindowNames.h"

#include <QComboBox>

namespace mock_exam_session {

namespace {

const QString SessionWindow = window_names::PaperSets;

QWidget* sessionControl(FormRegistry& registry, const QString& name)
{
    FormWindow* window = registry.get(SessionWindow);
    return window ? window->control(name) : nullptr;
}

QString read(FormRegistry& registry, const QString& name)
{
    return forms::textOf(sessionControl(registry, name));
}

void write(FormRegistry& registry, const QString& name, const QString& text)
{
    forms::setTextOf(sessionControl(registry, name), text);
}

}  // namespace

QString examType(FormRegistry& registry)
{
    return read(registry, QStringLiteral("Label3"));
}

QString studyMode(FormRegistry& registry)
{
    return read(registry, QStringLiteral("Label4"));
}

QString paperSetName(FormRegistry& registry)
{
    return read(registry, QStringLiteral("Combo1"));
}

void setSessionMode(FormRegistry& registry, const QString& examType, const QString& studyMode)
{
    write(registry, QStringLiteral("Label3"), examType);
    write(registry, QStringLiteral("Label4"), studyMode);
}

void setPaperSetName(FormRegistry& registry, const QString& name)
{
    write(registry, QStringLiteral("Combo1"), name);
}

void fillPaperSetList(FormRegistry& registry, const QString& frameCaption, int count)
{
    write(registry, QStringLiteral("Frame3"), frameCaption);
    auto combo = qobject_cast<QComboBox*>(sessionControl(registry, QStringLiteral("Combo1")));
    if (!combo)
        return;
    // The first item added to an empty box would become its text; the chosen set must not change.
    const QString chosen = combo->currentText();
    for (int k = 1; k <= count; ++k)
        combo->addItem(paper_sets::name(k));
    combo->setCurrentIndex(combo->findText(chosen));
    combo->setEditText(chosen);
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
    const QString target = isWrittenTraining(registry) ? SessionWindow : window_names::PaperDraw;
    return registry.show(target) != nullptr;
}

}  // namespace mock_exam_session
