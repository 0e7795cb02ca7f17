// The one owner of every window of a run, with the load / show / hide / unload life of the forms:
// a window that is touched while it is not loaded is built in its design state and its load handler
// runs to the end before the caller goes on; unloading forgets the window at once (it is deleted
// later, so a handler that unloads its own window can go on safely, and never while a message box of the
// program is open). The program ends when no window of it is left on screen.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class ContentLibrary;
class FormWindow;
class QWidget;

namespace platform {
class Platform;
}

class FormRegistry : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<FormWindow*(FormRegistry&)>;

    FormRegistry(platform::Platform& platform, ContentLibrary& content);
    ~FormRegistry() override;

    // Makes a form known by its name; windows that share a class register one factory per name. The
    // registry gives each window it builds that name as its object name.
    void registerForm(const QString& name, Factory factory);
    // Makes a window class known by a name: the window is built as Window(registry, arguments...).
    template <class Window, class... Arguments> void add(const QString& name, Arguments... arguments)
    {
        registerForm(
            name, [arguments...](FormRegistry& registry) -> FormWindow* { return new Window(registry, arguments...); });
    }
    bool isRegistered(const QString& name) const;

    // The window of that name, loaded first when it is not loaded. Returns nullptr only for a name
    // that no factory was registered under.
    FormWindow* get(const QString& name);
    template <class Window> Window* get(const QString& name) { return qobject_cast<Window*>(get(name)); }
    // A control of the window of that name, loading the window when needed; nullptr when either is unknown.
    QWidget* control(const QString& form, const QString& name);
    template <class T> T* control(const QString& form, const QString& name)
    {
        return qobject_cast<T*>(control(form, name));
    }
    // The loaded window of that name, or nullptr; never loads.
    FormWindow* loaded(const QString& name) const;
    bool isLoaded(const QString& name) const;

    // Loads when needed, makes visible and brings to the front; a minimized window is restored.
    FormWindow* show(const QString& name);
    template <class Window> Window* show(const QString& name) { return qobject_cast<Window*>(show(name)); }
    // Hides the window; like every touch, it loads a window that is not loaded.
    void hide(const QString& name);
    // Hides and forgets the window; its state is gone, the next touch loads it afresh.
    // Unloading a window that is not loaded does nothing. A message box of the window that is open (a
    // timer's handler may unload a window beneath its box) is closed as by Escape. No window is deleted while
    // a message box of the program is open, whichever window's box it is: a handler of the window may wait
    // for it. The window is deleted once no box is open and the handler that opened the outermost one has
    // returned, so the code after a box finds the window still there, unloaded (FormWindow::isUnloaded).
    void unload(const QString& name);
    void unloadAll();

    // Ends the program: every window, visible or hidden, is unloaded and the process ends.
    void exitProgram();
    // A window closed by its title bar: it alone is unloaded.
    void closedByUser(FormWindow* window);
    // A window of the program went out of sight, by whatever way (its own button, the title bar, an
    // unload, a hide). At the end of the current step, once the handler that hid it and everything it
    // called have returned, the program ends when no window of it is visible and no message box of it is
    // open: a window that hides itself and shows the next one in the same step never ends it.
    void windowHidden();
    bool anyWindowVisible() const;
    bool anyWindowVisibleBesides(const FormWindow* window) const;

    // The number of the question on screen in the active trainer, quiz or written exam window:
    // 0 for none. One value for the whole program.
    qint16 currentQuestionNo() const { return m_currentQuestionNo; }
    void setCurrentQuestionNo(qint16 number) { m_currentQuestionNo = number; }

    platform::Platform& platform() const { return m_platform; }
    ContentLibrary& content() const { return m_content; }

private:
    void scheduleEndCheck();
    void endWhenNothingShows();
    void deleteWhenNoBoxIsOpen(FormWindow* window);

    platform::Platform& m_platform;
    ContentLibrary& m_content;
    QHash<QString, Factory> m_factories;
    QHash<QString, QPointer<FormWindow>> m_loaded;
    QList<QPointer<FormWindow>> m_going;  // unloaded, to be deleted once no message box is open
    qint16 m_currentQuestionNo = 0;
    QPointer<QObject> m_endCheck;  // the end check of the current step, while it waits
    bool m_ended = false;
};
