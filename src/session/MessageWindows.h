// The small windows every part of the program writes into and shows: the analysis pop-up Form9, the
// prompt Form19, the notice Form46, the five-minute alarm Form17 and the time-up notice Form18.
#pragma once

#include "forms/FormWindow.h"

// Form9 "评析": kept above the other windows while it is loaded; its text follows the question on screen.
class AnalysisWindow : public FormWindow {
    Q_OBJECT
public:
    explicit AnalysisWindow(FormRegistry& registry);
    void onLoad() override;
    // The analysis in its text box, and whether it explains a written paper (else a trainer's question).
    void setAnalysis(const QString& text, bool ofPaper);
    bool explainsPaper() const { return m_ofPaper; }

private:
    bool m_ofPaper = false;
};

// Form19 "提示".
class PromptWindow : public FormWindow {
    Q_OBJECT
public:
    explicit PromptWindow(FormRegistry& registry);
    // The message in its caption, with whatever alignment the caption has.
    void setMessage(const QString& text);
    // The caption's text centred.
    void centreMessage();
};

// Form46 "提示".
class NoticeWindow : public FormWindow {
    Q_OBJECT
public:
    explicit NoticeWindow(FormRegistry& registry);
    // The message in its caption.
    void setMessage(const QString& text);
};

// Form17 "报警".
class AlarmWindow : public FormWindow {
    Q_OBJECT
public:
    explicit AlarmWindow(FormRegistry& registry);
};

// Form18 "考试结束".
class TimeUpWindow : public FormWindow {
    Q_OBJECT
public:
    explicit TimeUpWindow(FormRegistry& registry);
};
