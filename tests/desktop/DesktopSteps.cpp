/*
 * Strings single waits, clicks and key presses into longer walks through the exam program. Input
 * goes out through the X server and returns as events, so each walk polls for the form it expects
 * before acting on it. The walks build on one another: a start, then confirmHandIn, then
 * enterPassword.
 */
#include "DesktopSteps.h"

#include "ShippedSettings.h"
#include "WindowManager.h"

#include <QLineEdit>
#include <QMessageBox>

namespace wm = window_manager;

namespace desktop_steps {

void waitOnScreen(Harness& run, const QString& form)
{
    // The handle is tested first because it is null until the window has a native counterpart.
    FormWindow* window = run.form(form);
    WM_TRY_VERIFY2(window->windowHandle() && window->windowHandle()->isExposed(), wm::stateOf(window));
}

void clickOn(MachineRun& run, const QString& form, const QString& control)
{
    waitOnScreen(run, form);
    wm::click(run.control(form, control));
}

void answerWith(QMessageBox& box, const QString& key)
{
    // Keys go to whichever window has the focus, so a failed wait returns before pressing.
    WM_TRY_VERIFY2(wm::keepsKeyboard(&box), "the box does not have the keyboard");
    wm::pressKeys(key);
}

void answerWithEnter(QMessageBox& box)
{
    answerWith(box, QStringLiteral("Return"));
}

void startExam(MachineRun& run)
{
    // Set before the start, so a box met on the way finds its answer; the limit is 4 * 20000 =
    // 80000.
    run.platform.meetRealBox = answerWithEnter;
    // The steps of the manager beneath a box may take a few of their waits on a busy machine.
    run.platform.realBoxTimeLimit = 4 * wm::StepLimit;
    run.startExam(QStringLiteral("第14套"));
    waitOnScreen(run, Window);
    waitOnScreen(run, Bar);
}

void startTraining(MachineRun& run)
{
    run.chooseMachineRoad(true);
    clickOn(run, QStringLiteral("Form10"), QStringLiteral("Command2"));
    WM_TRY_VERIFY(run.isLoaded(Window));
    waitOnScreen(run, Window);
    waitOnScreen(run, Bar);
}

void confirmHandIn(MachineRun& run)
{
    // The question is left to meetRealBox, which startExam sets and startTraining does not.
    clickOn(run, Bar, QStringLiteral("Label6"));
    WM_TRY_VERIFY(run.isLoaded(HandIn));
    waitOnScreen(run, HandIn);
    QCOMPARE(run.text(HandIn, QStringLiteral("Label1")), QStringLiteral("系统正在进行交卷处理，请稍候！"));
}

void enterPassword(MachineRun& run)
{
    // Fires the timer by hand instead of waiting for it.
    run.fireTimer(HandIn, QStringLiteral("Timer2"));
    clickOn(run, HandIn, QStringLiteral("Text1"));
    WM_TRY_VERIFY(run.control(HandIn, QStringLiteral("Text1"))->hasFocus());
    wm::typeText(shipped::InvigilatorPassword);
    wm::pressKeys(QStringLiteral("Return"));
    WM_TRY_VERIFY(run.isLoaded(Review));
    waitOnScreen(run, Review);
    waitOnScreen(run, Bar);
}

void expectNoEnd(MachineRun& run, QWidget* onScreen)
{
    wm::settle(onScreen);
    Harness::flushDeletes();
    QCOMPARE(run.platform.endProcessCalls, 0);
}

}  // namespace desktop_steps
