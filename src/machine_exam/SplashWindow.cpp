/*
 * Builds a frameless picture window whose two labels serve as buttons. The constructor sets up the
 * look and connects each label to its handler; a handler does nothing but switch to the next
 * window, so no state is kept here.
 */
#include "machine_exam/SplashWindow.h"

#include "forms/Controls.h"
#include "forms/Design.h"
#include "rules/WindowIds.h"

using namespace forms;

SplashWindow::SplashWindow(FormRegistry& registry) : FormWindow(registry)
{
    // No title bar shows a caption: the desktop lists the window under the application's title.
    setDesign(QString(), 1500, 1500, 9240, 6705, Border::None);
    setShowInTaskbar(false);
    setBackgroundPicture(QStringLiteral(":/pictures/machine_splash.svg"));

    ClickableLabel* quit =
        addClickableLabel(client(), QStringLiteral("Label1"), QStringLiteral("退出系统"), {2280, 5880, 1095, 255});
    setForeColor(quit, rgb(0, 0, 0));
    ClickableLabel* login =
        addClickableLabel(client(), QStringLiteral("Label2"), QStringLiteral("开始登录"), {6240, 5895, 1095, 255});
    // Only the shared look is set here. The black text above is given to quit alone; login keeps
    // the text colour it was created with.
    for (ClickableLabel* label : {quit, login}) {
        setBackColor(label, rgb(0, 255, 255));
        setDesignFont(label, face::Song, 12, true);
        setAlignment(label, AlignCenter);
        label->setCursor(Qt::PointingHandCursor);
    }
    connect(quit, &ClickableLabel::clicked, this, &SplashWindow::onQuitClicked);
    connect(login, &ClickableLabel::clicked, this, &SplashWindow::onLoginClicked);
}

void SplashWindow::onQuitClicked()
{
    // Whatever the caption says, this ends no process: it only changes windows.
    switchTo(WindowId::MockExamMenu);
}

void SplashWindow::onLoginClicked()
{
    switchTo(WindowId::MachineLogin);
}
