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
    // The mock-exam menu's syllabus item: the window on screen with the title "考试大纲". Unless a quiz was
    // marked in it since it loaded, its review box holds the syllabus from its design.
    void showSyllabus();

private:
    void onQuestionNumberClicked(int n);  // n = 1..40: the question in the review box
    void onBackClicked();

    void buildGrid(QWidget* frame);
    void buildSectionTable(QWidget* frame);

    // The chapter text of the quiz marked last, empty before any: what the question numbers and "返回"
    // read. Label2 shows it.
    QString m_chapter;
    QLabel* m_chapterLabel = nullptr;
    QTextEdit* m_reviewBox = nullptr;
    QTextEdit* m_conclusion = nullptr;
};
