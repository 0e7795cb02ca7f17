// What makes one written exam window differ from the other four: its id, which gives its paper sets in
// the table of exam_windows (src/rules/ExamWindows.h), its client area, its card layout, the section
// header each number cell writes, the controls that stand apart from the shared design, and the focus
// order. The window class reads nothing else of its instance.
#pragma once

#include "forms/Controls.h"
#include "rules/WindowIds.h"

#include <QList>
#include <QString>
#include <QStringList>

class CardLayout;

// The fixed texts of the written exam windows.
namespace written_texts {

// The section header until the first question is shown.
extern const QString ChoiceHeaderDesign;
// The header of the choice part that the previous/next buttons write.
extern const QString ChoiceHeader10;
// Headers of the choice part that number cells of the 17-question card write: 1 point for (1)-(40) and
// 2 for (41)-(50), or 2 points a question and 70 in all.
extern const QString ChoiceHeader40;
extern const QString ChoiceHeader70;
// The header of the fill-in part.
extern const QString FillInHeader;
// The header of the fill-in part that the cell of fill-in (8) of the 17-question card writes.
extern const QString FillInHeader30;
// The question display before the first question.
extern const QString StartPrompt;
// The prompts of "上一题" before the first question and of "下一题" past the last.
extern const QString PaperStartPrompt;
extern const QString PaperEndPrompt;

}  // namespace written_texts

struct HeaderRange {
    int first;  // CardNumbers first..last
    int last;
    QString text;
};

struct ControlPlace {
    QString control;
    forms::Box box;
};

struct WrittenExamProfile {
    explicit WrittenExamProfile(WindowId window) : window(window) {}

    WindowId window;
    int clientWidth;
    int clientHeight;
    const CardLayout* layout;
    // The section header that the number cells of these CardNumbers write.
    QList<HeaderRange> cellHeaders;
    // Controls of the question area placed apart from the shared design.
    QList<ControlPlace> places;
    // The controls that take the focus, in tab order; the first has it when the window opens.
    QStringList tabOrder;

    // The five windows, in the order of the set table. Windows 1 and 2 have the 68-question card with one
    // choice header and one fill-in header; window 1 runs its focus order backwards. Windows 3 to 5 have the
    // 67-question card, whose number cells write headers of their own.
    static const WrittenExamProfile& window1();
    static const WrittenExamProfile& window2();
    static const WrittenExamProfile& window3();
    static const WrittenExamProfile& window4();
    static const WrittenExamProfile& window5();
    // Every written exam window, as registered.
    static const QList<const WrittenExamProfile*>& all();
};

// One number cell of the card and what a click on it shows.
struct CardCell {
    int card;                // CardNumber
    QString cell;            // its control
    QString header;          // the section header it writes
    bool choice;             // a choice question (else a fill-in question)
    int question;            // q or k
    QString focusBox;        // the box that takes the focus; empty for a choice question
    QList<int> answerItems;  // the ItemNumbers whose expected answers the analysis shows, one a line
};

// The focus order of the exam window's design: the step buttons, "返回", the question display, the name
// and number boxes, the blanks from [1] to [20], and "交卷" last.
QStringList designTabOrder();

// The cells of a window, index CardNumber - 1.
QList<CardCell> cellTable(const WrittenExamProfile& profile);
