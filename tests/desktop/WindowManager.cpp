#include "WindowManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStyleHints>
#include <QTest>

#include <optional>

namespace window_manager {

namespace {

// Runs a tool of the desktop and returns what it wrote, or nothing when it ended with a failure (a window that is gone
// by then); fails the test when it does not end within a step.
std::optional<QString> attempt(const QString& tool, const QStringList& arguments, QString* failure = nullptr)
{
    QProcess process;
    process.start(tool, arguments);
    const bool ended = process.waitForFinished(StepLimit);
    if (!ended)
        process.kill();
    const QString what = QStringLiteral("%1 %2").arg(tool, arguments.join(QLatin1Char(' ')));
    if (!ended) {
        QTest::qFail(qPrintable(what + QStringLiteral(" did not end")), __FILE__, __LINE__);
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        if (failure)
            *failure = what + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Runs a tool of the desktop and returns what it wrote; fails the test when it fails or does not end within a step.
QString run(const QString& tool, const QStringList& arguments)
{
    QString failure;
    const std::optional<QString> output = attempt(tool, arguments, &failure);
    if (!output && !failure.isEmpty())
        QTest::qFail(qPrintable(failure), __FILE__, __LINE__);
    return output.value_or(QString());
}

QString idOf(QWidget* window)
{
    return QStringLiteral("0x%1").arg(quintptr(window->winId()), 0, 16);
}

// The atoms of the window's _NET_WM_STATE, which the manager keeps.
QStringList netState(QWidget* window)
{
    const QString shown =
        run(QStringLiteral("xprop"), {QStringLiteral("-id"), idOf(window), QStringLiteral("_NET_WM_STATE")});
    const qsizetype equals = shown.indexOf(QLatin1Char('='));
    if (equals < 0)
        return {};
    QStringList atoms;
    for (const QString& atom : shown.mid(equals + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        atoms << atom.trimmed();
    return atoms;
}

// What xwininfo says of the window.
QString windowInfo(QWidget* window)
{
    return run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), idOf(window)});
}

// One line of what xwininfo said, after its name ("Map State:").
QString field(const QString& info, const QString& name)
{
    const qsizetype at = info.indexOf(name);
    return at < 0 ? QString() : info.mid(at + name.size()).section(QLatin1Char('\n'), 0, 0).trimmed();
}

// Where the X server has the window's client area, on the screen.
QPoint placeOnScreen(QWidget* window)
{
    const QString info = windowInfo(window);
    return {field(info, QStringLiteral("Absolute upper-left X:")).toInt(),
            field(info, QStringLiteral("Absolute upper-left Y:")).toInt()};
}

// The desktops' names, as the manager keeps them on the root window.
QStringList desktopNames()
{
    const QString shown = run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_DESKTOP_NAMES")});
    const qsizetype equals = shown.indexOf(QLatin1Char('='));
    if (equals < 0)
        return {};
    QStringList names;
    for (const QString& name : shown.mid(equals + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        names << name.trimmed().remove(QLatin1Char('"'));
    return names;
}

}  // namespace

bool answers()
{
    // A pager that names fewer desktops than there are has the manager name the rest: the first desktop is named
    // afresh, and the manager answers by writing the names of all.
    static int trips = 0;
    const QString name = QStringLiteral("desktop-test-%1").arg(++trips);
    run(QStringLiteral("xprop"),
        {QStringLiteral("-root"), QStringLiteral("-f"), QStringLiteral("_NET_DESKTOP_NAMES"), QStringLiteral("8u"),
         QStringLiteral("-set"), QStringLiteral("_NET_DESKTOP_NAMES"), name});
    QElapsedTimer waited;
    waited.start();
    do {
        const QStringList names = desktopNames();
        if (names.size() > 1 && names.first() == name)
            return true;
        QTest::qSleep(10);
    } while (waited.elapsed() < StepLimit);
    return false;
}

bool waitFor(const std::function<bool()>& condition, QString* why)
{
    QElapsedTimer waited;
    waited.start();
    while (!QTest::qWaitFor(condition, StepLimit)) {
        QElapsedTimer trip;
        trip.start();
        const bool answered = answers();
        // Whatever the manager did before it answered has reached the program once it handles its events.
        QCoreApplication::processEvents();
        if (condition())
            return true;
        if (answered || waited.elapsed() >= BusyLimit) {
            if (why) {
                *why = answered ? QStringLiteral("(not in %1 s, though the window manager answers in %2 ms)")
                                      .arg(waited.elapsed() / 1000)
                                      .arg(trip.elapsed())
                                : QStringLiteral("(not in %1 s; the window manager does not answer: the machine is "
                                                 "too busy)")
                                      .arg(waited.elapsed() / 1000);
            }
            return false;
        }
    }
    return true;
}

void minimize(QWidget* window)
{
    minimize(idOf(window));
}

void minimize(const QString& window)
{
    run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QStringLiteral("--sync"), window});
}

void clickAt(const QString& window, const QPoint& at)
{
    run(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(at.x()),
         QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")});
}

void maximize(QWidget* window)
{
    run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-r"), idOf(window), QStringLiteral("-b"),
                                   QStringLiteral("add,maximized_vert,maximized_horz")});
}

void activate(QWidget* window)
{
    run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-a"), idOf(window)});
}

void requestClose(QWidget* window)
{
    requestClose(idOf(window));
}

void requestClose(const QString& window)
{
    run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), window});
}

void showDesktop(bool on)
{
    run(QStringLiteral("wmctrl"), {QStringLiteral("-k"), on ? QStringLiteral("on") : QStringLiteral("off")});
}

void settle(QWidget* window)
{
    const QPoint before = window->pos();
    const QPoint place = placeOnScreen(window);
    const QPoint target = place + QPoint(place.x() > 40 ? -20 : 20, place.y() > 40 ? -20 : 20);
    run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-r"), idOf(window), QStringLiteral("-e"),
                                   QStringLiteral("0,%1,%2,-1,-1").arg(target.x()).arg(target.y())});
    WM_TRY_VERIFY2(window->pos() != before, stateOf(window));
}

void click(QWidget* control)
{
    // Two clicks on one spot in a row would make a double click: the next one goes a little aside, as far as the
    // control allows.
    // Where the window is, as the X server has it: the program's own idea of it may stay behind where the manager
    // first put it.
    static QPoint last;
    QWidget* window = control->window();
    QPoint at = placeOnScreen(window) + control->mapTo(window, control->rect().center());
    if ((at - last).manhattanLength() <= QGuiApplication::styleHints()->mouseDoubleClickDistance())
        at.rx() += qMin(QGuiApplication::styleHints()->mouseDoubleClickDistance() + 2, control->width() / 2 - 1);
    last = at;
    // The X server carries out the move before the click. (Told to wait for the move, xdotool would wait for ever
    // when the pointer is there already.)
    run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                                    QStringLiteral("click"), QStringLiteral("1")});
}

void turnWheel(QWidget* control, bool down, int turns)
{
    QWidget* window = control->window();
    const QPoint at = placeOnScreen(window) + control->mapTo(window, control->rect().center());
    // The X server's buttons 4 and 5 are the wheel's turns up and down.
    run(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
         QStringLiteral("--repeat"), QString::number(turns), down ? QStringLiteral("5") : QStringLiteral("4")});
}

void pressKeys(const QString& keys)
{
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
}

void typeText(const QString& text)
{
    run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

bool shownMinimized(QWidget* window)
{
    return netState(window).contains(QStringLiteral("_NET_WM_STATE_HIDDEN"));
}

bool shownOnScreen(QWidget* window)
{
    return field(windowInfo(window), QStringLiteral("Map State:")) == QLatin1String("IsViewable") &&
           !shownMinimized(window);
}

namespace {

// The lines of wmctrl's list of windows. A window that goes while wmctrl reads it (its properties: BadWindow; its
// place: BadDrawable) fails the listing; the next one lists the windows left.
QStringList listedWindows(const QStringList& arguments)
{
    std::optional<QString> listing;
    QString failure;
    for (int tries = 0; !listing && tries < 10; ++tries) {
        listing = attempt(QStringLiteral("wmctrl"), arguments, &failure);
        if (!listing && !failure.contains(QLatin1String("BadWindow")) &&
            !failure.contains(QLatin1String("BadDrawable")))
            break;
    }
    if (!listing) {
        QTest::qFail(qPrintable(failure), __FILE__, __LINE__);
        return {};
    }
    return listing->split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

QString windowOnScreen(qint64 process, const QString& title)
{
    // "0x00400006  0 4711 host title" a window, with the process that owns it; -u writes the titles in UTF-8.
    const QRegularExpression line(QStringLiteral("^(0x[0-9a-f]+) +-?[0-9]+ +([0-9]+) +\\S+ (.*)$"));
    const QStringList listed = listedWindows({QStringLiteral("-l"), QStringLiteral("-p"), QStringLiteral("-u")});
    for (const QString& entry : listed) {
        const QRegularExpressionMatch match = line.match(entry);
        if (!match.hasMatch() || match.captured(2).toLongLong() != process || match.captured(3) != title)
            continue;
        // The window may be gone by now: then it is not on screen.
        const QString window = match.captured(1);
        const std::optional<QString> info = attempt(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
        const std::optional<QString> state =
            attempt(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_STATE")});
        if (info && state && field(*info, QStringLiteral("Map State:")) == QLatin1String("IsViewable") &&
            !state->contains(QStringLiteral("_NET_WM_STATE_HIDDEN")))
            return window;
    }
    return {};
}

QString listedTitle(QWidget* window)
{
    // "0x00400006  0 host title" a window; -u writes the titles in UTF-8 whatever the locale.
    const QRegularExpression line(QStringLiteral("^(0x[0-9a-f]+) +-?[0-9]+ +\\S+ (.*)$"));
    const QStringList listed = listedWindows({QStringLiteral("-l"), QStringLiteral("-u")});
    for (const QString& entry : listed) {
        const QRegularExpressionMatch match = line.match(entry);
        if (match.hasMatch() && match.captured(1).toULongLong(nullptr, 16) == quint64(window->winId()))
            return match.captured(2);
    }
    return QStringLiteral("(not listed)");
}

bool shownMaximized(QWidget* window)
{
    const QStringList state = netState(window);
    return state.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT")) &&
           state.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ"));
}

bool isActive(QWidget* window)
{
    // "_NET_ACTIVE_WINDOW(WINDOW): window id # 0x400016", "0x0" while no window has the focus.
    const QString shown = run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
    const QString id = shown.section(QLatin1Char('#'), 1).trimmed();
    bool read = false;
    const quint64 active = id.toULongLong(&read, 0);
    return read && active == quint64(window->winId());
}

bool keepsKeyboard(QWidget* window)
{
    const auto hasIt = [window] {
        return QGuiApplication::focusWindow() == window->windowHandle() && isActive(window);
    };
    if (!hasIt())
        return false;
    // The program has taken in every event that came before the focus, and sent what it asked for then; the round
    // trip lets the manager carry that out, and whatever it did has reached the program once it handles its events.
    if (!answers())
        return false;
    QCoreApplication::processEvents();
    return hasIt();
}

bool shownAbove(QWidget* upper, QWidget* lower)
{
    // "_NET_CLIENT_LIST_STACKING(WINDOW): window id # 0x400016, 0x600006", from the bottom to the top.
    const QString shown =
        run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    QList<quint64> stacking;
    for (const QString& id : shown.section(QLatin1Char('#'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        stacking << id.trimmed().toULongLong(nullptr, 0);
    const qsizetype above = stacking.indexOf(quint64(upper->winId()));
    const qsizetype below = stacking.indexOf(quint64(lower->winId()));
    return above >= 0 && below >= 0 && above > below;
}

QString stateOf(QWidget* window)
{
    if (!window->windowHandle())
        return QStringLiteral("%1 has no window on the X server").arg(window->objectName());
    const QString info = windowInfo(window);
    return QStringLiteral("%1: %2 at %3, %4, %5 x %6; _NET_WM_STATE %7")
        .arg(window->objectName(), field(info, QStringLiteral("Map State:")),
             field(info, QStringLiteral("Absolute upper-left X:")),
             field(info, QStringLiteral("Absolute upper-left Y:")), field(info, QStringLiteral("Width:")),
             field(info, QStringLiteral("Height:")), netState(window).join(QLatin1Char(' ')));
}

}  // namespace window_manager
