// A window looks up its own control, connects to it by pointers, and calls the core.
#include "content/Chapters.h"
#include "quiz/QuizWindow.h"

void QuizWindow::fill(const QString& text)
{
    QLabel* label = control<QLabel>(QStringLiteral("Text1"));
    label->setText(chapterTitle(1) + text);
    QObject::connect(label, &QLabel::setText, [] {});
}
