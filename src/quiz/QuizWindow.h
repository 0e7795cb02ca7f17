// The chapter quiz window: one design built as two windows, Form4 for the chapters of host group A
// (0-7) and Form29 for those of group B (8-19). Both list all twenty chapters; a chapter that the other
// window holds moves the learner to that twin. The learner steps through the chapter's questions and
// marks one letter per question on the 40-cell answer sheet; "评析" marks the quiz into the review
// window Form3 and unloads this window, "返回" unloads both twins and the review and shows the main menu.
#pragma once

#include "content/ChapterTable.h"
#include "forms/Controls.h"
#include "forms/FormWindow.h"
#include "rules/WindowIds.h"

#include <QColor>
#include <QStringList>

#include <optional>

class QComboBox;
class QRadioButton;
class QTextEdit;

// What differs between the twins.
struct QuizWindowProfile {
    QuizWindowProfile(WindowId window, WindowId twin) : window(window), twin(twin) {}

    WindowId window;
    WindowId twin;
    HostGroup host = HostGroup::A;
    forms::Box place;  // the window on the screen
    bool sizable = false;
    // The left edges of "请选择测验章节：" and of the chapter box in Frame1.
    int chapterLabelLeft = 0;
    int chapterBoxLeft = 0;
    forms::Box stepFrame;  // Frame4 around "上一题" and "下一题"
    int previousButtonLeft = 0;
    int nextButtonLeft = 0;
    // The options' back colour; none for the button face of the application's palette.
    std::optional<QColor> optionBack;
    // "评析" without a chapter: Form4 tells it in the prompt window, Form29 in the notice window.
    QString noReviewChapterMessage;
    bool noReviewChapterAsPrompt = false;

    // Form4, the quiz window of host group A, and Form29, that of group B.
    static const QuizWindowProfile& groupA();
    static const QuizWindowProfile& groupB();
};

class QuizWindow : public FormWindow {
    Q_OBJECT
public:
    QuizWindow(FormRegistry& registry, const QuizWindowProfile& profile);

    // Fills the chapter list; no chapter chosen, an empty sheet.
    void onLoad() override;

    // The reset after a chapter choice: start prompt, lettered placeholders, empty sheet.
    void resetQuizWindow();
    // A chapter picked in the twin: the reset, then its text in the chapter field as a pick leaves it.
    void takeChapter(const QString& chapter);

private:
    void onChapterPicked();
    void onStepClicked(int index);  // 上一题 (0), 下一题 (1)
    void onOptionClicked(int index);
    void onReviewClicked();  // 评析: the quiz marked in the review window
    void onBackClicked();

    void buildAnswerSheet(QWidget* frame);
    // Question q's answer (a letter, or empty for none) into the answers and on the sheet.
    void recordAnswer(int q, const QString& letter);
    void clearAnswerSheet();
    QString chapterText() const;

    const QuizWindowProfile& m_profile;
    QComboBox* m_chapterBox = nullptr;
    QTextEdit* m_questionBox = nullptr;
    QList<QRadioButton*> m_options;
    // The letter chosen for each question of the sheet, question q at q - 1, empty for none: what the
    // marking reads. The sheet's answer cells show it.
    QStringList m_answers;
};
