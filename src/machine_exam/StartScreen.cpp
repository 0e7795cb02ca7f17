#include "machine_exam/StartScreen.h"

#include "forms/Controls.h"
#include "forms/Design.h"
#include "forms/FormRegistry.h"
#include "machine_exam/MachineExamWindow.h"
#include "rules/WindowIds.h"

using namespace forms;

StartScreen::StartScreen(FormRegistry& registry) : FormWindow(registry)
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
    connect(start, &ClickableLabel::clicked, this, &StartScreen::onStartClicked);
}

void StartScreen::leadBackInto(FormWindow* bar)
{
    m_ledBack = true;
    m_bar = bar;
}

void StartScreen::onStartClicked()
{
    FormRegistry& forms = registry();
    if (m_ledBack && (!m_bar || m_bar->isUnloaded())) {
        if (forms.anyWindowVisibleBesides(this))
            closeSelf();
        return;
    }
    forms.show(WindowId::TimerBar);
    auto examWindow = forms.show<MachineExamWindow>(WindowId::MachineExam);
    // The exam time may run out beneath a message box of the exam window's load: the time-up takes the
    // window away and brings this screen back, which then stays.
    if (!examWindow)
        return;
    // Answers and analyses stay closed until the review; a review already begun keeps them open.
    examWindow->setAnswersOpen(MachineExamWindow::answersOpen(forms));
    // The fill-in question is the selected type: an exam window that was still loaded may have been
    // left on another type, which must not stay marked beside it.
    examWindow->selectFillIn();
    closeSelf();
}
