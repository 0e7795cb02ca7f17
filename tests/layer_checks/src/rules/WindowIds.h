// The list of windows, which alone holds their names.
#pragma once

#include <QtCore/qobject.h>

// Applies WINDOW to each id and name in turn, so the ids declared below and the rows, definitions
// and names that WindowIds.cpp expands from it keep one order.
#define EXAM_WINDOWS(WINDOW)                                                                                           \
    WINDOW(MainMenu, "Form59")                                                                                         \
    WINDOW(QuizReview, "Form3")                                                                                        \
    WINDOW(Prompt, "Form19")                                                                                           \
    WINDOW(WrittenExamWindow1, "Form20")                                                                               \
    WINDOW(WrittenExamWindow2, "Form21")

class WindowId {
public:
// The class is still incomplete here, so its ids can only be declared; WindowIds.cpp defines them.
#define EXAM_WINDOW_ID(id, name) static const WindowId id;
    EXAM_WINDOWS(EXAM_WINDOW_ID)
#undef EXAM_WINDOW_ID
    static const QList<WindowId>& all();
    QString name() const;
    constexpr explicit WindowId(int row) : m_row(row) {}

private:
    // Place in EXAM_WINDOWS, from 0, which name() uses as an unchecked index: QuizReview is 1 and
    // gives "Form3".
    int m_row;
};
