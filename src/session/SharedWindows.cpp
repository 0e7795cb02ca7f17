#include "session/SharedWindows.h"

#include "forms/Controls.h"
#include "forms/Design.h"
#include "forms/FormRegistry.h"
#include "rules/WindowNames.h"

namespace shared_windows {

namespace {

// The text into a control of a small window, which the write loads hidden when it is not loaded.
void write(FormRegistry& registry, const QString& window, const QString& control, const QString& text)
{
    forms::setTextOf(registry.control(window, control), text);
}

const QString Caption = QStringLiteral("Label1");
const QString TextBox = QStringLiteral("Text1");

}  // namespace

void showPrompt(FormRegistry& registry, const QString& text)
{
    write(registry, window_names::Prompt, Caption, text);
    forms::setAlignment(registry.control(window_names::Prompt, Caption), forms::AlignCenter);
    registry.show(window_names::Prompt);
}

void showPromptUnaligned(FormRegistry& registry, const QString& text)
{
    write(registry, window_names::Prompt, Caption, text);
    registry.show(window_names::Prompt);
}

void showNotice(FormRegistry& registry, const QString& text)
{
    write(registry, window_names::Notice, Caption, text);
    registry.show(window_names::Notice);
}

void showAnalysis(FormRegistry& registry, const QString& text)
{
    setAnalysisText(registry, text);
    registry.show(window_names::Analysis);
}

void setAnalysisText(FormRegistry& registry, const QString& text)
{
    write(registry, window_names::Analysis, TextBox, text);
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
    write(registry, window_names::Answer, TextBox, text);
    registry.show(window_names::Answer);
}

}  // namespace shared_windows
