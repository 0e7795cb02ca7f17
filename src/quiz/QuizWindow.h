// The chapter quiz window: one design built as two windows, Form4 for the chapters of host group A
// (0-7) and Form29 for those of group B (8-19). Both list all twenty chapters; a chapter that the other
// window holds moves the learner to that twin. The learner steps through the chapter's questions and
// marks one letter per question on the 40-cell answer sheet; "评析" marks the quiz into the review
// window Form3 and unloads this window, "返回" unloads both twins and the review and shows the main menu.
#pragma once

#include "content/ChapterTable.h"
#include "forms/Controls.h"
#include "forms/FormWindow.h"

#include <QColor>

#include <array>

class QComboBox;
class QRadioButton;
class QTextEdit;

// What differs between the twins.
struct QuizWindowProfile {
    QString name;
    QString twin;
    HostGroup host = HostGroup::A;
    forms::Box place;  // the window on the screen
    bool sizable = false;
    int label2Left = 0;
    int combo1Left = 0;
    forms::Box stepFrame;  // Frame4 around "上一题" and "下一题"
    std::array<int, 2> cmdLefts{};
    QColor optionBack;
    // "评析" without a chapter: Form4 tells it in the prompt window, Form29 in the notice window.
    QString noReviewChapterMessage;
    bool noReviewChapterAsPrompt = false;

    static QuizWindowProfile form4();
    static QuizWindowProfile form29();
};

class QuizWindow : public FormWindow {
    Q_OBJECT
public:
    QuizWindow(FormRegistry& registry, const QuizWindowProfile& profile);

    // Fills the chapter list; no chapter chosen, an empty sheet.
    void onLoad() override;

    // The reset after a chapter choice: start prompt, lettered placeholders, empty sheet.
    void resetQuizWindow();
    // A chapter chosen in the twin: its text in the chapter field, then the reset.
    void takeChapter(const QString& chapter);

public slots:
    void onCombo1Click();        // a chapter picked from the list
    void onCmdClick(int index);  // 0 上一题, 1 下一题
    void onOptbuttonClick(int index);
    void onCommand1Click();  // 评析
    void onCommand2Click();  // 返回

private:
    void buildAnswerSheet(QWidget* frame);
    void clearAnswerSheet();
    QString chapterText() const;

    QuizWindowProfile m_profile;
    QComboBox* m_chapterBox = nullptr;
    QTextEdit* m_questionBox = nullptr;
    QList<QRadioButton*> m_options;
};
