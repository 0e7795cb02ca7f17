// The one owner of every window of a run, with the load / show / hide / unload life of the forms:
// a window that is touched while it is not loaded is built in its design state and its load handler
// runs to the end before the caller goes on; unloading forgets the window at once (it is deleted
// later, so a handler that unloads its own window can go on safely, and never while a message box of the
// program is open). The program ends when no window of it is left on screen. Windows are known by their ids
// alone, and the registry reaches into none of them: one window meets another through the operations that the
// other's class offers.
#pragma once

#include "rules/WindowIds.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class ContentLibrary;
class FormRegistry;
class FormWindow;

namespace platform {
class Platform;
}

// What builds a window: a new window in its design state, for the registry given.
using FormFactory = std::function<FormWindow*(FormRegistry&)>;

// A window of the program by its id, with what builds it.
struct FormRegistration {
    WindowId window;
    FormFactory factory;
};

// The registrations of the windows of a program, in the order added: each area adds its own.
class FormRegistrations {
public:
    // A window class under an id: the window is built as Window(registry, arguments...).
    template <class Window, class... Arguments> void add(WindowId window, Arguments... arguments)
    {
        m_list.append({window, [arguments...](FormRegistry& registry) -> FormWindow* {
                           return new Window(registry, arguments...);
                       }});
    }
    const QList<FormRegistration>& list() const { return m_list; }

private:
    QList<FormRegistration> m_list;
};

// What a registration of a window with a registry needs. The program's one registration of every window
// (registerAllForms, src/shell/AllForms.cpp) makes one, and so does a class derived from it, for a registry outside
// the program: a registration that makes none does not compile. In src/, AllForms.cpp alone calls the constructor
// (tools/source_checks/registration.query).
class FormRegistrationKey {
protected:
    FormRegistrationKey();  // user-provided, so that no brace initialisation makes one either

private:
    FormRegistrationKey(const FormRegistrationKey&) = delete;
    friend void registerAllForms(FormRegistry& registry);
};

class FormRegistry : public QObject {
    Q_OBJECT
public:
    FormRegistry(platform::Platform& platform, ContentLibrary& content);
    ~FormRegistry() override;

    // Makes a window known by its id. The registry gives each window it builds its id, and the id's name as its
    // object name. A window has one registration: a later one of the same id takes the place of the earlier.
    void registerForm(const FormRegistrationKey& key, const FormRegistration& registration);

    // The window, loaded first when it is not loaded. Returns nullptr only for a window that was never registered.
    FormWindow* get(WindowId window);
    template <class Window> Window* get(WindowId window) { return qobject_cast<Window*>(get(window)); }
    // The window when it is loaded, or nullptr; never loads.
    FormWindow* loaded(WindowId window) const;

    // Loads when needed, makes visible and brings to the front; a minimized window is restored.
    FormWindow* show(WindowId window);
    template <class Window> Window* show(WindowId window) { return qobject_cast<Window*>(show(window)); }
    // Hides the window; like every touch, it loads a window that is not loaded.
    void hide(WindowId window);
    // Hides and forgets the window; its state is gone, the next touch loads it afresh.
    // Unloading a window that is not loaded does nothing. A message box of the window that is open (a
    // timer's handler may unload a window beneath its box) is closed as by Escape. No window is deleted while
    // a message box of the program is open, whichever window's box it is: a handler of the window may wait
    // for it. The window is deleted once no box is open and the handler that opened the outermost one has
    // returned, so the code after a box finds the window still there, unloaded (FormWindow::isUnloaded).
    void unload(WindowId window);
    void unloadAll();

    // Ends the program: every window, visible or hidden, is unloaded and the process ends.
    void exitProgram();
    // A window closed by its title bar: it alone is unloaded.
    void closedByUser(FormWindow* window);
    // A window of the program went out of sight or came back, by whatever way (its own button, the title bar, an
    // unload, a hide, the desktop minimizing or restoring it). At the end of the current step, once the handler
    // that hid it and everything it called have returned, a minimized window without a task bar entry, which the
    // learner has no way back to, comes back (it waits only while every window of the program is minimized and one
    // of them has an entry, to come back with it); then the program ends when no window of it is within reach and
    // no message box of it is open: a window that hides itself and shows the next one in the same step never ends it.
    // A window that comes back so takes the keyboard on some desktops: the window of the program that has it keeps
    // it, and while none has it (the learner has just brought a window back, and the desktop has not yet handed
    // the keyboard over), the window that came into reach last in the step gets it.
    void windowCameOrWent(FormWindow* window);
    // Whether a window is within the learner's reach: visible, and not minimized unless it has a task bar entry.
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
    void bringBackStrandedWindows();
    void deleteWhenNoBoxIsOpen(FormWindow* window);

    platform::Platform& m_platform;
    ContentLibrary& m_content;
    QHash<WindowId, FormFactory> m_factories;
    QHash<WindowId, QPointer<FormWindow>> m_loaded;
    QList<QPointer<FormWindow>> m_going;  // unloaded, to be deleted once no message box is open
    qint16 m_currentQuestionNo = 0;
    QPointer<QObject> m_endCheck;     // the end check of the current step, while it waits
    QPointer<FormWindow> m_cameLast;  // the window that came into reach last in the current step
    bool m_ended = false;
};
