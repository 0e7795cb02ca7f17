// The window manager of the test's desktop, driven as the user drives it and asked what it shows: requests go
// to it through xdotool and wmctrl, keys and clicks come from the X server as from the keyboard and the mouse,
// and a window's state is read back from the properties the manager keeps (xprop). A tool that fails or hangs
// fails the test.
#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

#include <functional>

namespace window_manager {

// How long the window manager, the X server or one of their tools may take for a step on a machine kept busy:
// every wait for what they do is a poll that ends as soon as it is done (waitFor).
constexpr int StepLimit = 20000;
// How long a wait goes on in all while the manager is too busy to answer.
constexpr int BusyLimit = 3 * StepLimit;

// Whether the manager answers a round trip through its event loop within StepLimit: a request that it carries
// out after every request made before it.
bool answers();
// Waits until the condition holds, the program handling its events meanwhile. When StepLimit runs out, a round
// trip to the manager tells a fault from a busy machine: if the manager answers (and the condition still fails
// once its answer is in), what the test waits for is not coming, and the wait fails; if it does not, the wait goes
// on, up to BusyLimit. Returns whether the condition held; `why` says why not.
bool waitFor(const std::function<bool()>& condition, QString* why = nullptr);

// The manager minimizes the window, as its title-bar button or a task bar does.
void minimize(QWidget* window);
// The manager maximizes the window, as its title-bar button does.
void maximize(QWidget* window);
// The manager activates the window, as a task bar does: a minimized window comes back.
void activate(QWidget* window);
// A close request through the manager, as its title-bar button sends it.
void requestClose(QWidget* window);
// A window of another process, by its X id ("0x400006"), as windowOnScreen finds it: a close request, the manager's
// minimize, a left click at a point of its client area.
void requestClose(const QString& window);
void minimize(const QString& window);
void clickAt(const QString& window, const QPoint& at);
// The X id of a window on screen that the process owns and the manager lists under the title; empty when none.
QString windowOnScreen(qint64 process, const QString& title);
// The manager's "show desktop": every window out of the way (on), or back (off).
void showDesktop(bool on);
// The manager moves the window; returns once the program has seen it move. Requests are carried out in order, so
// every request made before has reached the program by then, whether or not it took it.
void settle(QWidget* window);

// A left click in the middle of a control, with the pointer.
void click(QWidget* control);
// Turns of the mouse wheel over the middle of a control, away from the user (down) or towards them (up).
void turnWheel(QWidget* control, bool down, int turns = 1);
// Keys pressed on the keyboard (xdotool's names: "Return", "alt+F4"); they go where the focus is.
void pressKeys(const QString& keys);
// Text typed on the keyboard where the focus is.
void typeText(const QString& text);

// Whether the manager shows the window minimized (off the screen, kept in the task bar).
bool shownMinimized(QWidget* window);
// Whether the window is on the screen: mapped, and not minimized by the manager's account.
bool shownOnScreen(QWidget* window);
// The title under which the manager lists the window among the windows it manages, as its switcher lists them.
QString listedTitle(QWidget* window);
// Whether the manager shows the window maximized.
bool shownMaximized(QWidget* window);
// Whether the window has the focus, by the manager's account.
bool isActive(QWidget* window);
// Whether keys pressed now go to the window: it has the focus by the manager's account and the program's, and keeps
// it once the manager has carried out every request made so far. A window that asked for the focus before (the
// program asks for a window shown when the window is mapped) may take it over after the manager first gave it to
// this one, and a key pressed meanwhile would go there.
bool keepsKeyboard(QWidget* window);
// Whether the manager stacks the upper window above the lower one.
bool shownAbove(QWidget* upper, QWidget* lower);
// What the X server and the manager have of the window, in words, for a test that fails: whether it is mapped,
// where and how large, and the state that the manager keeps.
QString stateOf(QWidget* window);

}  // namespace window_manager

// QTRY_VERIFY2, QTRY_VERIFY and QTRY_COMPARE for what the window manager and the program do on the desktop, waiting as
// waitFor waits.
#define WM_TRY_VERIFY2(condition, message)                                                                             \
    do {                                                                                                               \
        QString wmWhy;                                                                                                 \
        if (!window_manager::waitFor([&] { return bool(condition); }, &wmWhy))                                         \
            QVERIFY2(condition, qPrintable(QString(message) + QLatin1Char(' ') + wmWhy));                              \
    } while (false)
#define WM_TRY_VERIFY(condition) WM_TRY_VERIFY2(condition, QString())
#define WM_TRY_COMPARE(actual, expected)                                                                               \
    do {                                                                                                               \
        QString wmWhy;                                                                                                 \
        if (!window_manager::waitFor([&] { return (actual) == (expected); }, &wmWhy))                                  \
            qWarning("%s", qPrintable(wmWhy));                                                                         \
        QCOMPARE(actual, expected);                                                                                    \
    } while (false)
