#include "session/SharedWindows.h"

#include "forms/Controls.h"
#include "forms/Design.h"
#include "forms/FormRegistry.h"
#include "session/WindowNames.h"

namespace shared_windows {

void showPrompt(FormRegistry& registry, const QString& text)
{
    QWidget* label = registry.control(window_names::Prompt, QStringLiteral("Label1"));
    forms::setTextOf(label, text);
    forms::setAlignment(label, forms::AlignCenter);
    registry.show(window_names::Prompt);
}

void showPromptUnaligned(FormRegistry& registry, const QString& text)
{
    forms::setTextOf(registry.control(window_names::Prompt, QStringLiteral("Label1")), text);
    registry.show(window_names::Prompt);
}

void showNotice(FormRegistry& registry, const QString& text)
{
    forms::setTextOf(registry.control(window_names::Notice, QStringLiteral("Label1")), text);
    registry.show(window_names::Notice);
}

void showAnalysis(FormRegistry& registry, const QString& text)
{
    setAnalysisText(registry, text);
    registry.show(window_names::Analysis);
}

void setAnalysisText(FormRegistry& registry, const QString& text)
{
    forms::setTextOf(registry.control(window_names::Analysis, QStringLiteral("Text1")), text);
}

void closeAnalysis(FormRegistry& registry)
{
    registry.unload(window_names::Analysis);
}

void showTimeAlarm(FormRegistry& registry)
{
    registry.show(window_names::TimeAlarm);
}

void showTimeUp(FormRegistry& registry)
{
    registry.show(window_names::TimeUp);
}

void showAnswer(FormRegistry& registry, const QString& text)
{
    forms::setTextOf(registry.control(window_names::Answer, QStringLiteral("Text1")), text);
    registry.show(window_names::Answer);
}

}  // namespace shared_windows
