#include "machine_exam/ReviewPrompt.h"

#include "forms/Controls.h"
#include "forms/Design.h"
#include "forms/FormRegistry.h"
#include "machine_exam/WindowControls.h"
#include "session/MockExamSession.h"
#include "session/WindowNames.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTimer>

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
    connect(yes, &QPushButton::clicked, this, &ReviewPrompt::onCommand1Click);
    connect(no, &QPushButton::clicked, this, &ReviewPrompt::onCommand2Click);
}

void ReviewPrompt::onCommand1Click()
{
    FormRegistry& forms = registry();
    window_controls::setTextOf(forms, window_names::MachineExam, QStringLiteral("Label5"),
                               QStringLiteral("单击“评析”按钮可查看试题答案和试题评析！"));
    window_controls::setTextOf(forms, window_names::TimerBar, QStringLiteral("Label6"), mock_exam_session::ExitMark);
    if (FormWindow* bar = forms.get(window_names::TimerBar)) {
        for (const char* name : {"Timer1", "Timer2"}) {
            if (auto timer = bar->findChild<QTimer*>(QString::fromLatin1(name)))
                timer->stop();
        }
    }
    if (QWidget* answers = window_controls::controlOf(forms, window_names::MachineExam, QStringLiteral("Command1")))
        answers->setEnabled(true);
    closeSelf();
}

void ReviewPrompt::onCommand2Click()
{
    FormRegistry& forms = registry();
    forms.unload(window_names::MachineExam);
    forms.hide(window_names::TimerBar);
    hide();
    forms.unload(window_names::TimerBar);
    forms.unload(objectName());
    forms.show(window_names::MachineSplash);
}
