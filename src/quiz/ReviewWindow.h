// Form3, the review of a marked quiz: the chapter, the 40 question numbers coloured by result with the
// chosen answers and the keys under them, the rate of each section, the conclusion, and a box in which
// a click on a question number shows that question with its options and its key. The marking writes
// everything but the question texts; "返回" hides the window and shows the quiz window of the chapter.
//
// Shown without a quiz (by the mock-exam menu's syllabus item), the window shows its design state,
// whose review box holds the syllabus of the exam.
#pragma once

#include "forms/FormWindow.h"

class QTextEdit;

class ReviewWindow : public FormWindow {
    Q_OBJECT
public:
    explicit ReviewWindow(FormRegistry& registry);

public slots:
    // The click on question number n (1..40).
    void onNumberCellClick(int n);
    void onCommand5Click();  // 返回

private:
    void buildGrid(QWidget* frame);
    void buildSectionTable(QWidget* frame);

    QTextEdit* m_reviewBox = nullptr;
};
