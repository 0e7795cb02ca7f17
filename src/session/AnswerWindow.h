// Form47 "答案提示": the one window that shows an answer text, read-only, for the machine exam and the
// error-correction and programming trainers. Callers write the text and show it (shared_windows::showAnswer).
#pragma once

#include "forms/FormWindow.h"

class AnswerWindow : public FormWindow {
    Q_OBJECT
public:
    explicit AnswerWindow(FormRegistry& registry);
    // The answer in its text box.
    void setAnswer(const QString& text);
};
