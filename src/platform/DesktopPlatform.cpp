#include "platform/DesktopPlatform.h"

#include "exam_settings.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QTime>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>

#include <unistd.h>
#endif
#if !defined(Q_OS_WIN) && QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace platform {

namespace {

// The width a window needs for the window manager to show its whole title, the application's name when it has
// none of its own. The manager draws the title in a font of its own beside the window's icon and buttons, none of
// which the program can read: the title is measured in the bold form of the larger of the desktop's title font and
// the program's own, with room for an icon and three buttons, each as wide as two of the font's lines are high.
int widthForTitle(const QString& title)
{
    const QString shown = title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    if (QFontInfo(QApplication::font()).pixelSize() > QFontInfo(font).pixelSize())
        font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(shown) + 4 * 2 * metrics.height();
}

// Makes the box at least as wide as its title needs, but no wider than its screen leaves room for. The box works
// out its own size as it shows, from what its layout needs at least: an empty row of its layout asks for the width.
void widenForTitle(QMessageBox* box)
{
    auto grid = qobject_cast<QGridLayout*>(box->layout());
    if (!grid)
        return;
    const QScreen* screen = box->parentWidget() ? box->parentWidget()->screen() : box->screen();
    const int room = screen ? screen->availableGeometry().width() - 4 * QFontMetrics(box->font()).height() : 0;
    const QMargins margins = grid->contentsMargins();
    const int width = qMin(widthForTitle(box->windowTitle()), room) - margins.left() - margins.right();
    if (width > 0)
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

// Once a box has gone, the keyboard goes back to the window that had it when the box opened, as a desktop gives it
// back to the window that a box came over; the window manager would hand it to a window of its own choice, and
// passes over a window kept out of the task bar. That window comes to the front, active, on the control of it that
// has the focus: the one that had it before the box, unless something moved it meanwhile. The handler that opened
// the box may then move the focus within the window, or show another window, which comes up active.
void giveKeyboardBack(QWidget* window)
{
    if (window && window->isVisible() && !window->isMinimized())
        window->activateWindow();
}

// The modal window of the program, other than the box's own window, that the box comes up over; none when there
// is none. The window manager raises a box's window together with the box: a box of the exam window while the
// hand-in screen covers it comes over the hand-in screen, and the exam window stays beneath. The box still belongs
// to its own window.
QWidget* modalToComeOver(QWidget* parent)
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != (parent ? parent->window() : nullptr) ? modal : nullptr;
}

#ifndef Q_OS_WIN
// How long a terminal may run and still have failed at once: one that ends with a failure this soon after it
// started could not open its window (no display, a broken installation), and the next candidate is tried.
constexpr int FailsAtOnceMs = 2000;
// How long a terminal has to show its window where the windows on the desktop can be known. One that ends with a
// failure before has not started. One that ends well, as a launcher that hands the window to a server of its own
// does, has started once a new window comes in that time. One that shows no window in that time has not started
// either, and is ended with whatever it started, so that no window comes after the learner was told there is none.
// Where the windows cannot be known, one that ends well or still runs then has started, and what it ends with
// later is the learner's work in it.
constexpr int ShowsItsWindowMs = 10000;
// How often the desktop's windows are looked at meanwhile.
constexpr int WindowLookMs = 200;
// How long a terminal that is ended may take to go before it is killed.
constexpr int EndsWithinMs = 2000;

// The terminals that run. Each keeps the process that runs it, which would end the terminal if it were deleted,
// until the terminal ends by itself; when the program ends first, the terminals run on.
QSet<QProcess*>& runningTerminals()
{
    static auto* const running = new QSet<QProcess*>;
    return *running;
}

#if QT_CONFIG(xcb)
xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, quint16(qstrlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit values of a window's property, nullopt when the window has no such property.
std::optional<QList<quint32>> propertyOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                         xcb_atom_t type)
{
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, property, type, 0, 65536);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply || reply->type == XCB_ATOM_NONE || reply->format != 32)
        return std::nullopt;
    const auto* values = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    return QList<quint32>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}
#endif

// The windows that the window manager lists, each with the process that it says owns it (0 when it does not say);
// nullopt when they cannot be known: no X display, or a window manager that keeps no list of its windows.
std::optional<QHash<quint32, qint64>> desktopWindows()
{
#if QT_CONFIG(xcb)
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::optional<QList<quint32>> listed =
        propertyOf(connection, root, atomNamed(connection, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    if (!listed)
        return std::nullopt;
    const xcb_atom_t pidAtom = atomNamed(connection, "_NET_WM_PID");
    QHash<quint32, qint64> windows;
    for (const quint32 window : *listed) {
        const std::optional<QList<quint32>> pid = propertyOf(connection, window, pidAtom, XCB_ATOM_CARDINAL);
        windows.insert(window, pid && !pid->isEmpty() ? qint64(pid->first()) : 0);
    }
    return windows;
#else
    return std::nullopt;
#endif
}

// Whether a process is `ancestor` or was started by it, or by a process that it started.
bool descendsFrom(qint64 process, qint64 ancestor)
{
    for (int depth = 0; process > 1 && depth < 32; ++depth) {
        if (process == ancestor)
            return true;
        // "4711 (name) S 4700 ...": the parent follows the state, after the name's closing parenthesis.
        QFile status(QStringLiteral("/proc/%1/stat").arg(process));
        if (!status.open(QIODevice::ReadOnly))
            return false;
        const QByteArray line = status.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 1).simplified().split(' ');
        process = fields.value(1).toLongLong();
    }
    return false;
}

// Whether a window that the desktop did not list when the terminal started is the terminal's. While the terminal
// runs: one that says it is of the terminal's process or of a process that it started, or says of no process (the
// toolkits that do not say). Once it has ended well, having handed its window to another process: any but the
// program's own.
bool anyWindowOf(const QHash<quint32, qint64>& windows, const QHash<quint32, qint64>& before, qint64 terminal,
                 bool handedOver)
{
    const qint64 own = QCoreApplication::applicationPid();
    for (auto window = windows.cbegin(); window != windows.cend(); ++window) {
        if (before.contains(window.key()))
            continue;
        const qint64 owner = window.value();
        if (owner == 0 || (handedOver ? owner != own : descendsFrom(owner, terminal)))
            return true;
    }
    return false;
}

// Ends a terminal that leads a process group of its own, and whatever it started: asked first, killed when it is
// still there a moment later.
void endTerminal(qint64 terminal)
{
    if (terminal <= 0 || ::kill(pid_t(-terminal), SIGTERM) != 0)
        return;
    QTimer::singleShot(EndsWithinMs, [terminal] {
        if (::kill(pid_t(-terminal), 0) == 0)
            ::kill(pid_t(-terminal), SIGKILL);
    });
}

// What is known of a terminal while it is awaited: when it started, the windows listed then (none when they cannot
// be known), whether it has ended well, and whether the answer is given.
struct TerminalWatch {
    QElapsedTimer startedAt;
    std::optional<QHash<quint32, qint64>> before;
    qint64 process = 0;
    bool endedWell = false;
    bool decided = false;
    // Looks at the windows until the answer is given, then goes; it outlives the process when that ends well.
    QTimer* const look = new QTimer;
};

// Starts the first of the candidate terminals that is there, in the folder, with no arguments and no shell in
// between; when it cannot start or fails at once, the next one. `answered` learns whether one started.
void startTerminal(QStringList candidates, const QString& folder, const QPointer<QObject>& context,
                   std::function<void(bool started)> answered)
{
    QString program;
    while (program.isEmpty() && !candidates.isEmpty())
        program = QStandardPaths::findExecutable(candidates.takeFirst());
    if (program.isEmpty()) {
        if (context)
            answered(false);
        return;
    }
    auto* process = new QProcess;
    process->setProgram(program);
    process->setWorkingDirectory(folder);
    // As a program started from the desktop: the terminal gets the program's own input and output, no pipes that
    // would close when the program ends.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setInputChannelMode(QProcess::ForwardedInputChannel);
    // In a session of its own, the terminal leads a process group that holds whatever it starts.
    process->setChildProcessModifier([] { ::setsid(); });
    runningTerminals().insert(process);
    const auto watch = std::make_shared<TerminalWatch>();
    const QPointer<QProcess> running = process;
    // The answer is given once; once the window that asked is gone, nothing more is started or told.
    const auto close = [=] {
        if (std::exchange(watch->decided, true))
            return false;
        watch->look->stop();
        watch->look->deleteLater();
        return true;
    };
    const auto decide = [=](bool started) {
        if (close() && context)
            answered(started);
    };
    const auto tryNext = [=] {
        if (close() && context)
            startTerminal(candidates, folder, context, answered);
    };
    const auto ended = [process] {
        runningTerminals().remove(process);
        process->deleteLater();
    };
    QObject::connect(process, &QProcess::errorOccurred, process, [=](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        ended();
        tryNext();
    });
    QObject::connect(process, &QProcess::finished, process, [=](int exitCode, QProcess::ExitStatus status) {
        ended();
        const bool well = status == QProcess::NormalExit && exitCode == 0;
        if (!well && watch->startedAt.isValid() && !watch->startedAt.hasExpired(FailsAtOnceMs))
            tryNext();
        else if (!well || !watch->before)
            decide(well);
        else
            watch->endedWell = true;  // its window is awaited from the process it was handed to
    });
    // The terminal's window looked for until it shows, the process ends with a failure or the time is up. An end
    // that has come but is not told yet is told first.
    watch->look->setInterval(WindowLookMs);
    QObject::connect(watch->look, &QTimer::timeout, watch->look, [=] {
        if (running && running->waitForFinished(0))
            return;
        const std::optional<QHash<quint32, qint64>> now = watch->before ? desktopWindows() : std::nullopt;
        if (now && anyWindowOf(*now, *watch->before, watch->process, watch->endedWell)) {
            decide(true);
        } else if (watch->startedAt.hasExpired(ShowsItsWindowMs)) {
            if (now && !watch->endedWell)
                endTerminal(watch->process);
            decide(!now);
        }
    });
    QObject::connect(process, &QProcess::started, process, [=] {
        watch->startedAt.start();
        watch->process = process->processId();
        watch->before = desktopWindows();
        watch->look->start();
        // A terminal that has ended by the time its start is heard ended at once, however long a busy machine took
        // to tell: its end is told now.
        process->waitForFinished(0);
    });
    process->start();
}
#endif

}  // namespace

bool DesktopPlatform::openDocument(const QString& target, int, QWidget*)
{
    // The desktop decides how the browser or mail program shows itself.
    return QDesktopServices::openUrl(QUrl(target));
}

void DesktopPlatform::keepOnTop(QWidget* window)
{
    const bool wasVisible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (wasVisible)
        window->show();  // changing the flags hides a visible window
}

int DesktopPlatform::messageBox(QWidget* parent, const QString& text, int flags, const QString& title)
{
    const QPointer<QWidget> hadKeyboard = QApplication::activeWindow();
    // Counted open until the box is gone and its answer is on its way back.
    const OpenBox open;
    // A child of its window, on the heap: should the window be deleted while the box is open, the box goes
    // with it and its loop returns, rather than the window deleting a box on this stack. (The window
    // registry deletes no window while a box is open, closing the window's own boxes first.)
    const QPointer<QMessageBox> box = new QMessageBox(parent);
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->setWindowTitle(title);
    switch (mb::iconOf(flags)) {
    case mb::Critical:
        box->setIcon(QMessageBox::Critical);
        break;
    case mb::Question:
        box->setIcon(QMessageBox::Question);
        break;
    case mb::Exclamation:
        box->setIcon(QMessageBox::Warning);
        break;
    case mb::Information:
        box->setIcon(QMessageBox::Information);
        break;
    default:
        box->setIcon(QMessageBox::NoIcon);
        break;
    }
    struct Choice {
        QMessageBox::StandardButton button;
        int answer;
    };
    QList<Choice> choices;
    switch (mb::buttonsOf(flags)) {
    case mb::OkCancel:
        choices = {{QMessageBox::Ok, mb::Ok}, {QMessageBox::Cancel, mb::Cancel}};
        break;
    case mb::AbortRetryIgnore:
        choices = {{QMessageBox::Abort, mb::Abort}, {QMessageBox::Retry, mb::Retry}, {QMessageBox::Ignore, mb::Ignore}};
        break;
    case mb::YesNoCancel:
        choices = {{QMessageBox::Yes, mb::Yes}, {QMessageBox::No, mb::No}, {QMessageBox::Cancel, mb::Cancel}};
        break;
    case mb::YesNo:
        choices = {{QMessageBox::Yes, mb::Yes}, {QMessageBox::No, mb::No}};
        break;
    case mb::RetryCancel:
        choices = {{QMessageBox::Retry, mb::Retry}, {QMessageBox::Cancel, mb::Cancel}};
        break;
    default:
        choices = {{QMessageBox::Ok, mb::Ok}};
        break;
    }
    const int defaultAnswer = mb::defaultAnswer(flags);
    for (const Choice& choice : choices) {
        QPushButton* button = box->addButton(choice.button);
        if (choice.answer == defaultAnswer)
            box->setDefaultButton(button);
    }
    widenForTitle(box);
    if (QWidget* over = modalToComeOver(parent)) {
        box->winId();
        box->windowHandle()->setTransientParent(over->windowHandle());
    }
    const int result = box->exec();
    const auto chosen = box ? static_cast<QMessageBox::StandardButton>(result) : QMessageBox::NoButton;
    delete box;
    giveKeyboardBack(hadKeyboard);
    for (const Choice& choice : choices) {
        if (choice.button == chosen)
            return choice.answer;
    }
    // Closed by the title bar, by Escape or because its window goes: the answer of the cancelling button, or OK
    // when there is none.
    for (const Choice& choice : choices) {
        if (choice.answer == mb::Cancel || choice.answer == mb::No)
            return choice.answer;
    }
    return mb::Ok;
}

void DesktopPlatform::randomize()
{
    m_random.seed(static_cast<quint32>(QTime::currentTime().msecsSinceStartOfDay()));
}

double DesktopPlatform::randomFraction()
{
    return m_random.generateDouble();
}

void DesktopPlatform::startShell(const QString& folder, QObject* context, std::function<void(bool started)> answered)
{
#ifdef Q_OS_WIN
    QProcess process;
    process.setProgram(QStringLiteral("c:\\windows\\system32\\cmd.exe"));
    process.setWorkingDirectory(folder);
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* args) {
        args->flags |= CREATE_NEW_CONSOLE;
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow = SW_SHOWMINIMIZED;
    });
    Q_UNUSED(context)
    answered(process.startDetached());
#else
    // The desktop's terminal: the one the user chose in $TERMINAL, else the system's default terminal.
    QStringList candidates;
    const QString chosen = qEnvironmentVariable("TERMINAL");
    if (!chosen.isEmpty())
        candidates << chosen;
    candidates << QStringLiteral("x-terminal-emulator");
    startTerminal(candidates, folder, context, std::move(answered));
#endif
}

CandidateRoot DesktopPlatform::candidateRoot() const
{
#ifdef Q_OS_WIN
    return {cleanPath(settings::candidateRootWindows()), {}};
#else
    // Not QDir::home(): it falls back to the top of the file system when HOME is missing.
    return candidateRootInHome(settings::candidateRootOther());
#endif
}

void DesktopPlatform::endProcess()
{
    QCoreApplication::exit(0);
}

blank_run::Runner& DesktopPlatform::blankRunner()
{
    if (!m_runner)
        m_runner.emplace(ProgramRunner::installedPath());
    return *m_runner;
}

}  // namespace platform
