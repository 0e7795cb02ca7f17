// The window manager of the test's desktop, driven as the user drives it and asked what it shows: requests go
// to it through xdotool and wmctrl, keys and clicks come from the X server as from the keyboard and the mouse,
// and a window's state is read back from the properties the manager keeps (xprop). A tool that fails or hangs
// fails the test.
#pragma once

#include <QString>
#include <QWidget>

namespace window_manager {

// How long the window manager, the X server or one of their tools may take for a step on a machine kept busy:
// every wait for what they do is a poll that ends as soon as it is done, bounded by this.
constexpr int StepLimit = 20000;

// The manager minimizes the window, as its title-bar button or a task bar does.
void minimize(QWidget* window);
// The manager maximizes the window, as its title-bar button does.
void maximize(QWidget* window);
// The manager activates the window, as a task bar does: a minimized window comes back.
void activate(QWidget* window);
// A close request through the manager, as its title-bar button sends it.
void requestClose(QWidget* window);
// The manager's "show desktop": every window out of the way (on), or back (off).
void showDesktop(bool on);
// The manager moves the window; returns once the program has seen it move. Requests are carried out in order, so
// every request made before has reached the program by then, whether or not it took it.
void settle(QWidget* window);

// A left click in the middle of a control, with the pointer.
void click(QWidget* control);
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
// What the X server and the manager have of the window, in words, for a test that fails: whether it is mapped,
// where and how large, and the state that the manager keeps.
QString stateOf(QWidget* window);

}  // namespace window_manager
