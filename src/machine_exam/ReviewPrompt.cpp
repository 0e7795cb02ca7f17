/*
 * Asks a question with two buttons and carries out the answer on the exam window and the timer
 * bar, both reached through the registry. One answer keeps these two windows and opens the answers
 * in them; the other unloads them with the prompt and shows the splash.
 */
#include "machine_exam/ReviewPrompt.h"

#include "forms/Controls.h"
#include "forms/Design.h"
#include "forms/FormRegistry.h"
#include "machine_exam/MachineExamWindow.h"
#include "machine_exam/TimerBar.h"
#include "rules/WindowIds.h"

#include <QGroupBox>
#include <QPushButton>

using namespace forms;

ReviewPrompt::ReviewPrompt(FormRegistry& registry) : FormWindow(registry)
{
    setDesign(QStringLiteral("试题分析"), 0, 0, 5835, 2100, Border::Sizable);
    setPlacedByDesktop();
    QGroupBox* frame = addFrame(client(), QStringLiteral("Frame1"), QString(), {0, 0, 5775, 2055});
    QLabel* question = addLabel(
        frame, QStringLiteral("Label1"),
        QStringLiteral(" 现在查看试题答案和试题评析吗？单击“是”按钮可以查看，单击“否”将退出考试。(真实考试没有此项)"),
        {360, 360, 5055, 855});
    setDesignFont(question, face::Kai, 12);
    setBackColor(question, rgb(255, 224, 192));
    setLabelBorder(question);
    QPushButton* yes = addButton(frame, QStringLiteral("Command1"), QStringLiteral("是"), {1920, 1440, 855, 375});
    QPushButton* no = addButton(frame, QStringLiteral("Command2"), QStringLiteral("否"), {3120, 1440, 855, 375});
    connect(yes, &QPushButton::clicked, this, &ReviewPrompt::onReviewClicked);
    connect(no, &QPushButton::clicked, this, &ReviewPrompt::onLeaveExamClicked);
}

void ReviewPrompt::onReviewClicked()
{
    FormRegistry& forms = registry();
    auto examWindow = forms.get<MachineExamWindow>(WindowId::MachineExam);
    if (examWindow)
        examWindow->showReviewHint();
    // From here on MachineExamWindow::answersOpen finds a bar that leads out, so a start screen
    // that brings the exam window back keeps the answers enabled.
    if (auto bar = forms.get<TimerBar>(WindowId::TimerBar))
        bar->beginReview();
    if (examWindow)
        examWindow->setAnswersOpen(true);
    closeSelf();
}

void ReviewPrompt::onLeaveExamClicked()
{
    FormRegistry& forms = registry();
    forms.unload(WindowId::MachineExam);
    forms.hide(WindowId::TimerBar);
    hide();
    forms.unload(WindowId::TimerBar);
    // The prompt unloads itself here, so the last step uses the registry reference taken at the
    // top and no longer asks the prompt for it.
    forms.unload(id());
    forms.show(WindowId::MachineSplash);
}
