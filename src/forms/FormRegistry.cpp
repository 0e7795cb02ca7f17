#include "forms/FormRegistry.h"

#include "forms/FormWindow.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QTimer>

namespace {

// A minimized window comes back as it was before (normal or maximized).
void restoreFromMinimized(FormWindow* window)
{
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
}

bool withinReach(const FormWindow* window)
{
    return window->isVisible() && (!window->isMinimized() || window->hasTaskbarEntry());
}

}  // namespace

FormRegistry::FormRegistry(platform::Platform& platform, ContentLibrary& content)
    : m_platform(platform), m_content(content)
{
}

FormRegistry::~FormRegistry()
{
    m_ended = true;
    const auto windows = m_loaded.values() + m_going;
    m_loaded.clear();
    m_going.clear();
    for (const QPointer<FormWindow>& window : windows)
        delete window.data();
}

FormRegistrationKey::FormRegistrationKey() = default;

void FormRegistry::registerForm(const FormRegistrationKey&, const FormRegistration& registration)
{
    m_factories.insert(registration.window, registration.factory);
}

FormWindow* FormRegistry::get(WindowId id)
{
    if (FormWindow* window = loaded(id))
        return window;
    const auto factory = m_factories.constFind(id);
    if (factory == m_factories.constEnd()) {
        qWarning("No window is registered as %s", qPrintable(id.name()));
        return nullptr;
    }
    FormWindow* window = (*factory)(*this);
    window->setId(id);
    // Known before its load handler runs, so that the handler (and whatever it touches) finds this
    // instance instead of loading a second one.
    m_loaded.insert(id, window);
    window->applyDesignGeometry();
    window->onLoad();
    return window;
}

FormWindow* FormRegistry::loaded(WindowId id) const
{
    const auto it = m_loaded.constFind(id);
    return it == m_loaded.constEnd() ? nullptr : it->data();
}

FormWindow* FormRegistry::show(WindowId id)
{
    FormWindow* window = get(id);
    if (!window)
        return nullptr;
    // A load handler may have unloaded its own window, or a timer may have unloaded it beneath a message box
    // of the load; then there is nothing to show.
    if (loaded(id) != window)
        return nullptr;
    // A window that comes up is in front already; one that is up is brought to the front. A minimized window
    // is not on screen: it comes back as it was before (normal or maximized).
    const bool wasVisible = window->isVisible();
    restoreFromMinimized(window);
    window->show();
    if (wasVisible)
        window->raise();
    window->activateWindow();
    return window;
}

void FormRegistry::hide(WindowId id)
{
    if (FormWindow* window = get(id))
        window->hide();
}

void FormRegistry::unload(WindowId id)
{
    QPointer<FormWindow> window = m_loaded.take(id);
    if (!window)
        return;
    window->markUnloaded();
    window->onUnload();
    // Nothing of an unloaded window may tick any more, even before it is deleted.
    for (QTimer* timer : window->findChildren<QTimer*>())
        timer->stop();
    window->hide();
    deleteWhenNoBoxIsOpen(window);
}

void FormRegistry::deleteWhenNoBoxIsOpen(FormWindow* window)
{
    // A box runs its own event loop beneath the handler that opened it, and that handler may belong to any
    // window: a click that shows another window waits for the box of that window's load. Deleted inside a
    // box's loop, a window would be gone beneath a handler of it that waits further down the stack, or would
    // take its own box with it from under that loop. So a window is deleted only once no box is open: right
    // after the outermost box has returned, deferred to the end of the handler that opened it. A box of the
    // window itself is closed first, as by Escape (a box already answered keeps its answer).
    window->closeOpenBoxes();
    const QPointer<FormWindow> goes(window);
    m_going.append(goes);
    platform::OpenBox::whenNoneIsOpen(this, [this, goes] {
        m_going.removeAll(goes);
        if (goes)
            goes->deleteLater();
    });
}

void FormRegistry::unloadAll()
{
    const QList<WindowId> windows = m_loaded.keys();
    for (const WindowId window : windows)
        unload(window);
}

void FormRegistry::exitProgram()
{
    m_ended = true;
    unloadAll();
    m_platform.endProcess();
}

void FormRegistry::closedByUser(FormWindow* window)
{
    if (loaded(window->id()) == window)
        unload(window->id());
}

void FormRegistry::windowCameOrWent(FormWindow* window)
{
    if (withinReach(window) && !window->isMinimized())
        m_cameLast = window;
    scheduleEndCheck();
}

void FormRegistry::scheduleEndCheck()
{
    if (m_ended || m_endCheck)
        return;
    // The check rides on a deferred deletion, which Qt carries out only when control is back in the event
    // loop that ran when it was asked for: after the current step with all that it calls, also after the
    // answer of a message box that the step opens, and never inside that box's own loop.
    m_endCheck = new QObject(this);
    connect(m_endCheck, &QObject::destroyed, this, &FormRegistry::endWhenNothingShows);
    m_endCheck->deleteLater();
}

void FormRegistry::endWhenNothingShows()
{
    if (m_ended)
        return;
    bringBackStrandedWindows();
    m_cameLast.clear();
    if (anyWindowVisible())
        return;
    // A message box open on screen is a window of the program too: the check waits until it is gone.
    if (platform::OpenBox::any()) {
        platform::OpenBox::whenNoneIsOpen(this, [this] { scheduleEndCheck(); });
        return;
    }
    exitProgram();
}

void FormRegistry::bringBackStrandedWindows()
{
    QList<FormWindow*> stranded;
    bool onScreen = false;
    bool backByTheTaskbar = false;
    for (const QPointer<FormWindow>& window : std::as_const(m_loaded)) {
        if (!window || !window->isVisible())
            continue;
        if (!window->isMinimized())
            onScreen = true;
        else if (window->hasTaskbarEntry())
            backByTheTaskbar = true;
        else
            stranded.append(window);
    }
    // Everything minimized, the desktop's way: the windows come back with the one that the task bar brings back.
    if (stranded.isEmpty() || (backByTheTaskbar && !onScreen))
        return;
    // A window that comes back takes the keyboard on some desktops; the window that has it keeps it. While no window
    // of the program has it, the one that the learner has just brought back is about to get it.
    QPointer<QWidget> keeper = QApplication::activeWindow();
    if (!keeper || stranded.contains(qobject_cast<FormWindow*>(keeper.data())))
        keeper = m_cameLast.data();
    for (FormWindow* window : stranded)
        restoreFromMinimized(window);
    if (keeper && !stranded.contains(qobject_cast<FormWindow*>(keeper.data())) && keeper->isVisible() &&
        !keeper->isMinimized())
        keeper->activateWindow();
}

bool FormRegistry::anyWindowVisible() const
{
    return anyWindowVisibleBesides(nullptr);
}

bool FormRegistry::anyWindowVisibleBesides(const FormWindow* window) const
{
    for (const QPointer<FormWindow>& loaded : m_loaded) {
        if (loaded && loaded != window && withinReach(loaded))
            return true;
    }
    return false;
}
