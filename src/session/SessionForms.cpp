/*
 * Pairs each small window class with its window id; the shared_windows steps fetch them by the
 * same pairs, so both sides must change together.
 */
#include "session/SessionForms.h"

#include "forms/FormRegistry.h"
#include "rules/WindowIds.h"
#include "session/AnswerWindow.h"
#include "session/MessageWindows.h"

void registerSessionForms(FormRegistrations& forms)
{
    forms.add<AnalysisWindow>(WindowId::Analysis);
    forms.add<PromptWindow>(WindowId::Prompt);
    forms.add<NoticeWindow>(WindowId::Notice);
    forms.add<AlarmWindow>(WindowId::TimeAlarm);
    forms.add<TimeUpWindow>(WindowId::TimeUp);
    forms.add<AnswerWindow>(WindowId::Answer);
}
