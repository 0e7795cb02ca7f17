// Form3, the review of a marked quiz: the chapter, the 40 question numbers coloured by result with the
// chosen answers and the keys under them, the rate of each section, the conclusion, and a box in which
// a click on a question number shows that question with its options and its key. The marking writes
// everything but the question texts; "返回" hides the window and shows the quiz window of the chapter.
//
// Shown without a quiz (by the mock-exam menu's syllabus item), the window shows its design state,
// whose review box holds the syllabus of the exam.
#pragma once

#include "content/ChapterTable.h"
#include "forms/FormWindow.h"

#include <QStringList>

class QLabel;
class QTextEdit;

class ReviewWindow : public FormWindow {
    Q_OBJECT
public:
    explicit ReviewWindow(FormRegistry& registry);

    // A quiz marked: the instruction in the review box, the chapter, the 40 chosen answers and, when the
    // chapter has an entry in the key table of the quiz window's group, the keys, the number colours, the
    // section rates and the conclusion. A chapter without an entry marks nothing and shows nothing of an
    // earlier quiz.
    void showMarking(const QString& chapter, HostGroup host, const QStringList& answers);

public slots:
    // The click on question number n (1..40).
    void onNumberCellClick(int n);
    void onCommand5Click();  // 返回

private:
    void buildGrid(QWidget* frame);
    void buildSectionTable(QWidget* frame);

    QLabel* m_chapter = nullptr;
    QTextEdit* m_reviewBox = nullptr;
    QTextEdit* m_conclusion = nullptr;
};
