#include "session/SessionForms.h"

#include "forms/FormRegistry.h"
#include "rules/WindowNames.h"
#include "session/AnswerWindow.h"
#include "session/MessageWindows.h"

void registerSessionForms(FormRegistry& registry)
{
    registry.add<AnalysisWindow>(window_names::Analysis);
    registry.add<PromptWindow>(window_names::Prompt);
    registry.add<NoticeWindow>(window_names::Notice);
    registry.add<AlarmWindow>(window_names::TimeAlarm);
    registry.add<TimeUpWindow>(window_names::TimeUp);
    registry.add<AnswerWindow>(window_names::Answer);
}
