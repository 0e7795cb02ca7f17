// The fixed steps with which any window writes into the shared small windows and shows them.
#pragma once

#include <QString>

class FormRegistry;

namespace shared_windows {

// Form19: caption, centred, shown.
void showPrompt(FormRegistry& registry, const QString& text);
// Form19: caption and show only. The caption keeps the alignment it has: left in a freshly loaded prompt,
// centred when showPrompt has centred it since.
void showPromptUnaligned(FormRegistry& registry, const QString& text);
// Form46: caption, shown.
void showNotice(FormRegistry& registry, const QString& text);
// Form9: text, then shown: a trainer's analysis.
void showAnalysis(FormRegistry& registry, const QString& text);
// Form9: text only; a hidden pop-up stays hidden (the first write loads it). A trainer's analysis, or one that
// explains a written paper (setPaperAnalysisText).
void setAnalysisText(FormRegistry& registry, const QString& text);
void setPaperAnalysisText(FormRegistry& registry, const QString& text);
// Form9 hidden and unloaded if it is loaded; the next analysis loads it afresh.
void closeAnalysis(FormRegistry& registry);
// Form9 closed so when what it shows explains a written paper.
void closePaperAnalysis(FormRegistry& registry);
// Form17 shown.
void showTimeAlarm(FormRegistry& registry);
// Form18 shown.
void showTimeUp(FormRegistry& registry);
// Form47: text, then shown.
void showAnswer(FormRegistry& registry, const QString& text);

}  // namespace shared_windows
