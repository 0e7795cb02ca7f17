// A window looks up its own control, and calls the core.
#include "content/Chapters.h"
#include "quiz/QuizWindow.h"

void QuizWindow::fill(const QString& text)
{
    control<QLabel>(QStringLiteral("Text1"))->setText(chapterTitle(1) + text);
}
