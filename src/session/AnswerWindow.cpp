/*
 * Builds the pop-up that displays an answer, a bordered window holding one text box that setAnswer
 * later finds again by its control name.
 */
#include "session/AnswerWindow.h"

#include "forms/Controls.h"
#include "forms/Design.h"

#include <QGroupBox>
#include <QTextEdit>

using namespace forms;

AnswerWindow::AnswerWindow(FormRegistry& registry) : FormWindow(registry)
{
    setDesign(QStringLiteral("答案提示"), 2040, 2325, 9645, 2910, Border::FixedSingle, false, false);
    setBackgroundPicture(QStringLiteral(":/pictures/answer_window.svg"));
    // The frame starts above the client area and reaches below the window's 2910 height, so its
    // title and bottom edge stay out of sight.
    QGroupBox* frame = addFrame(client(), QStringLiteral("Frame1"), QStringLiteral("Frame1"), {0, -240, 9615, 4815});
    QTextEdit* text =
        addMultiLineBox(frame, QStringLiteral("Text1"), QStringLiteral("Text1"), {120, 360, 9375, 2655}, true);
    setCodeFace(text);
    guardDisplayBox(text);
}

void AnswerWindow::setAnswer(const QString& text)
{
    setTextOf(control(QStringLiteral("Text1")), text);
}
