#include "machine_exam/StartScreen.h"

#include "forms/Controls.h"
#include "forms/Design.h"
#include "forms/FormRegistry.h"
#include "machine_exam/WindowControls.h"
#include "machine_exam/SystemColours.h"

using namespace forms;

StartScreen::StartScreen(FormRegistry& registry) : FormWindow(registry, QStringLiteral("Form15"))
{
    setDesign(QStringLiteral("全国计算机等级考试"), 1500, 1500, 9165, 6495, Border::None);
    setShowInTaskbar(false);
    setBackgroundPicture(QStringLiteral(":/pictures/machine_start.svg"));
    ClickableLabel* start = addClickableLabel(client(), QStringLiteral("Label1"), QStringLiteral("开始答题并计时"),
                                              {3240, 6000, 2655, 255});
    setDesignFont(start, face::Song, 12);
    setBackColor(start, rgb(0, 192, 192));
    setForeColor(start, rgb(255, 255, 255));
    setAlignment(start, AlignCenter);
    start->setCursor(Qt::PointingHandCursor);
    connect(start, &ClickableLabel::clicked, this, &StartScreen::onLabel1Click);
}

void StartScreen::onLabel1Click()
{
    registry().show(QStringLiteral("Form32"));
    registry().show(QStringLiteral("Form16"));
    // Answers and analyses stay closed until the review.
    if (QWidget* answers = window_controls::controlOf(registry(), QStringLiteral("Form16"), QStringLiteral("Command1")))
        answers->setEnabled(false);
    if (QWidget* fillIn = window_controls::controlOf(registry(), QStringLiteral("Form16"), QStringLiteral("Command3")))
        system_colours::setBackColour(fillIn, system_colours::SystemColour::Highlight3D);
    closeSelf();
}
