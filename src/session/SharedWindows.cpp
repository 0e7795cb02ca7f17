/*
 * Writes texts into the shared pop-ups and shows them by window id. Steps with a text first get
 * the window, which loads it if need be, then set the text and show it last, so the old text does
 * not appear first. If the typed lookup gives null, the text is skipped but show is still called.
 */
#include "session/SharedWindows.h"

#include "forms/FormRegistry.h"
#include "rules/WindowIds.h"
#include "session/AnswerWindow.h"
#include "session/MessageWindows.h"

namespace shared_windows {

void showPrompt(FormRegistry& registry, const QString& text)
{
    if (auto prompt = registry.get<PromptWindow>(WindowId::Prompt)) {
        prompt->setMessage(text);
        // Repeated on every call, because a prompt loaded afresh starts with its default
        // alignment.
        prompt->centreMessage();
    }
    registry.show(WindowId::Prompt);
}

void showPromptUnaligned(FormRegistry& registry, const QString& text)
{
    if (auto prompt = registry.get<PromptWindow>(WindowId::Prompt))
        prompt->setMessage(text);
    registry.show(WindowId::Prompt);
}

void showNotice(FormRegistry& registry, const QString& text)
{
    if (auto notice = registry.get<NoticeWindow>(WindowId::Notice))
        notice->setMessage(text);
    registry.show(WindowId::Notice);
}

void showAnalysis(FormRegistry& registry, const QString& text)
{
    // Goes through the trainer's setter, so the pop-up is marked as not explaining a paper and
    // closePaperAnalysis will leave it open.
    setAnalysisText(registry, text);
    registry.show(WindowId::Analysis);
}

void setAnalysisText(FormRegistry& registry, const QString& text)
{
    if (auto analysis = registry.get<AnalysisWindow>(WindowId::Analysis))
        analysis->setAnalysis(text, false);
}

void setPaperAnalysisText(FormRegistry& registry, const QString& text)
{
    if (auto analysis = registry.get<AnalysisWindow>(WindowId::Analysis))
        analysis->setAnalysis(text, true);
}

void closeAnalysis(FormRegistry& registry)
{
    registry.unload(WindowId::Analysis);
}

void closePaperAnalysis(FormRegistry& registry)
{
    // Uses loaded() so that checking does not create the pop-up; qobject_cast passes a null on,
    // which the next test catches.
    const auto analysis = qobject_cast<const AnalysisWindow*>(registry.loaded(WindowId::Analysis));
    if (analysis && analysis->explainsPaper())
        closeAnalysis(registry);
}

void showTimeAlarm(FormRegistry& registry)
{
    registry.show(WindowId::TimeAlarm);
}

void showTimeUp(FormRegistry& registry)
{
    registry.show(WindowId::TimeUp);
}

void showAnswer(FormRegistry& registry, const QString& text)
{
    if (auto answer = registry.get<AnswerWindow>(WindowId::Answer))
        answer->setAnswer(text);
    registry.show(WindowId::Answer);
}

}  // namespace shared_windows
