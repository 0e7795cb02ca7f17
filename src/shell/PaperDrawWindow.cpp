/*
 * Draws a written paper after a wait and leads on to the exam notes. The draw button only changes
 * the title and starts the timer; the tick handler does the work, choosing the set, writing the
 * session, hiding the paper-set window and opening the notes in place of this window. Quitting
 * closes the window and goes back to the mock-exam menu.
 */
#include "shell/PaperDrawWindow.h"

#include "forms/Controls.h"
#include "forms/Design.h"
#include "forms/FormRegistry.h"
#include "rules/ExamWindows.h"
#include "rules/WindowIds.h"
#include "session/MockExamSession.h"

#include <QPushButton>
#include <QTimer>

using namespace forms;
namespace session = mock_exam_session;

PaperDrawWindow::PaperDrawWindow(FormRegistry& registry) : FormWindow(registry)
{
    setDesign(QStringLiteral("笔试考试"), 3060, 3345, 6165, 3615);
    QWidget* area = client();

    QLabel* title = addLabel(area, QStringLiteral("Label1"),
                             QStringLiteral(" 全国计算机等级考试二级C语言程序设计笔试模拟考试"), {120, 240, 5895, 975});
    setAlignment(title, AlignCenter);
    setForeColor(title, bgr(0x0000FF));
    setDesignFont(title, face::Song, 21.75, true);

    QLabel* note = addLabel(area, QStringLiteral("Label2"),
                            QStringLiteral("（说明：所有试题均根据考试大纲要求进行设计，并参考历年考试真题。）"),
                            {360, 1440, 5415, 615});
    setForeColor(note, bgr(0xFF0000));
    setDesignFont(note, face::Kai, 14.25);

    QPushButton* draw =
        addButton(area, QStringLiteral("Command1"), QStringLiteral("抽取试题"), {1560, 2760, 1455, 495});
    setDesignFont(draw, face::Song, 12);
    connect(draw, &QPushButton::clicked, this, &PaperDrawWindow::onDrawClicked);
    QPushButton* quit =
        addButton(area, QStringLiteral("Command3"), QStringLiteral("退出考试"), {3480, 2760, 1335, 495});
    setDesignFont(quit, face::Song, 12);
    connect(quit, &QPushButton::clicked, this, &PaperDrawWindow::onQuitExamClicked);

    m_drawTimer = addTimer(this, QStringLiteral("Timer1"), 8000, false);
    connect(m_drawTimer, &QTimer::timeout, this, &PaperDrawWindow::onDrawTick);
}

void PaperDrawWindow::onDrawClicked()
{
    // The title turns into the waiting message at once, since the draw itself comes only with the
    // timer.
    setTextOf(control(QStringLiteral("Label1")), QStringLiteral("正在抽取笔试试题，请稍等……"));
    startDelayedStep(m_drawTimer);
}

void PaperDrawWindow::onQuitExamClicked()
{
    // Unloading stops the pending draw with the window.
    closeSelf();
    registry().show(WindowId::MockExamMenu);
}

void PaperDrawWindow::onDrawTick()
{
    // A tick that arrives while the step is not yet due ends here, before the set or the session
    // is touched.
    if (!delayedStepIsDue(m_drawTimer))
        return;
    session::drawPaperSet(registry(), exam_windows::writtenSetCount());
    // The paper-set window holds the session; it stays loaded and out of sight during the exam.
    session::setSessionMode(registry(), session::ExamType::Written, session::StudyMode::Exam);
    registry().hide(WindowId::PaperSets);
    // This window closes only once the notes are up; if they cannot be shown it stays, with its
    // two buttons.
    if (registry().show(WindowId::ExamNotes))
        closeSelf();
}
