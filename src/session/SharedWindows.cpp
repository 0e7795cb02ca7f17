#include "session/SharedWindows.h"

#include "forms/Controls.h"
#include "forms/Design.h"
#include "forms/FormRegistry.h"
#include "forms/FormWindow.h"

namespace shared_windows {

namespace {

void writeText(FormRegistry& registry, const QString& form, const QString& control, const QString& text)
{
    if (FormWindow* window = registry.get(form))
        forms::setTextOf(window->control(control), text);
}

}  // namespace

void showPrompt(FormRegistry& registry, const QString& text)
{
    writeText(registry, QStringLiteral("Form19"), QStringLiteral("Label1"), text);
    if (FormWindow* window = registry.get(QStringLiteral("Form19")))
        forms::setAlignment(window->control(QStringLiteral("Label1")), forms::AlignCenter);
    registry.show(QStringLiteral("Form19"));
}

void showPromptUnaligned(FormRegistry& registry, const QString& text)
{
    writeText(registry, QStringLiteral("Form19"), QStringLiteral("Label1"), text);
    registry.show(QStringLiteral("Form19"));
}

void showNotice(FormRegistry& registry, const QString& text)
{
    writeText(registry, QStringLiteral("Form46"), QStringLiteral("Label1"), text);
    registry.show(QStringLiteral("Form46"));
}

void showAnalysis(FormRegistry& registry, const QString& text)
{
    setAnalysisText(registry, text);
    registry.show(QStringLiteral("Form9"));
}

void setAnalysisText(FormRegistry& registry, const QString& text)
{
    writeText(registry, QStringLiteral("Form9"), QStringLiteral("Text1"), text);
}

void closeAnalysis(FormRegistry& registry)
{
    registry.unload(QStringLiteral("Form9"));
}

void showTimeAlarm(FormRegistry& registry)
{
    registry.show(QStringLiteral("Form17"));
}

void showTimeUp(FormRegistry& registry)
{
    registry.show(QStringLiteral("Form18"));
}

void showAnswer(FormRegistry& registry, const QString& text)
{
    writeText(registry, QStringLiteral("Form47"), QStringLiteral("Text1"), text);
    registry.show(QStringLiteral("Form47"));
}

}  // namespace shared_windows
