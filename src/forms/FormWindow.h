// The base of every window: a form with an id and its name, a design (caption, client area in twips, border),
// named controls on its client area, an optional load handler and the read-only guard menu. Its controls are
// its own: their lookup by name is open to the window's class alone, and other windows reach the window through
// the operations its class offers.
#pragma once

#include "rules/WindowIds.h"

#include <QMainWindow>
#include <QPixmap>
#include <QString>

#include <optional>

class FormRegistry;
class QAbstractScrollArea;
class QMenu;
class QTimer;

namespace forms {

enum class Border { None, FixedSingle, Sizable, FixedDialog, FixedToolWindow, SizableToolWindow };

// The control name of a member of a control array: "Command1" index 0 is "Command1_0".
QString arrayName(const QString& name, int index);

}  // namespace forms

class FormWindow : public QMainWindow {
    Q_OBJECT
public:
    // The registry that builds the window gives it its id, and the id's name as object name.
    explicit FormWindow(FormRegistry& registry);
    ~FormWindow() override;

    FormRegistry& registry() const { return m_registry; }
    // The window's id, as the registry built it.
    WindowId id() const { return m_id.value(); }

    // The load handler: runs once per load, after the design is built, before the caller goes on.
    virtual void onLoad() {}
    // The unload handler: runs once when the registry lets go of the window, before the window is hidden.
    virtual void onUnload() {}

    // Hide, then unload this window (the close buttons of the small windows, most navigation).
    void closeSelf();
    // The usual way on: show the target, then hide and unload this window. When the target cannot be
    // shown, this window stays, so that the program never runs on with no window in sight.
    bool switchTo(WindowId target);
    // Every message box of the window that is open is closed as by Escape (a box already answered keeps its
    // answer); the handler that waits for it goes on with that answer once the boxes above it have returned.
    void closeOpenBoxes();
    // True once the registry has let go of this window; its handlers may still be finishing.
    bool isUnloaded() const { return m_unloaded; }
    // Whether the window has a button in the task bar, a way back once it is minimized.
    bool hasTaskbarEntry() const { return m_showInTaskbar; }

    // The invisible pop-up menu "快捷菜单" with its one inert item "内容不可改动".
    QMenu* readOnlyMenu();
    // A right-button press on the box pops up readOnlyMenu() at the pointer; the box's own edit menu never opens.
    void guardDisplayBox(QAbstractScrollArea* box);

    // Called by the registry.
    void setId(WindowId window);
    void applyDesignGeometry();
    void markUnloaded() { m_unloaded = true; }

protected:
    // The client area: the parent of the window's controls.
    QWidget* client() const { return m_client; }

    // The control of that name anywhere in the window, or nullptr.
    template <class T = QWidget> T* control(const QString& name) const
    {
        return static_cast<T*>(controlOfClass(name, T::staticMetaObject));
    }
    template <class T = QWidget> T* control(const QString& name, int index) const
    {
        return control<T>(forms::arrayName(name, index));
    }

    // The design of the window: caption, client area (twips, on the screen) and border. The desktop lists the window
    // under its caption; a window whose design has none (an empty caption) is listed under the application's title.
    void setDesign(const QString& caption, int left, int top, int width, int height,
                   forms::Border border = forms::Border::Sizable, bool minButton = true, bool maxButton = true);
    // Whether the window has a button in the taskbar; one without is made a tool window.
    void setShowInTaskbar(bool show);
    // Lets the desktop choose where the window comes up; only its client size is the design's.
    void setPlacedByDesktop();
    // A picture from the resources painted over the whole client area.
    void setBackgroundPicture(const QString& resource);
    // The window ignores a close request (Alt+F4, the desktop's close): its own controls are the only way on.
    // Every window ignores one while a message box of the program is open.
    void ignoreCloseRequests() { m_ignoresCloseRequests = true; }

    // A step that the window takes once, a while after a click (the draws), on a timer of its own made stopped
    // (forms::addTimer). startDelayedStep sets the timer going, unless it waits already: pressing again does not
    // put the step off. The timer's handler begins with delayedStepIsDue, which tells whether this tick takes
    // the step and then stops the timer: only a tick while the timer waits and the window is loaded, so the
    // step is taken once, and never by a tick already on its way when the timer stopped or the window went.
    static void startDelayedStep(QTimer* timer);
    bool delayedStepIsDue(QTimer* timer);

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The first control of that name whose class is or derives from `type`, as findChild finds it.
    QObject* controlOfClass(const QString& name, const QMetaObject& type) const;

    FormRegistry& m_registry;
    std::optional<WindowId> m_id;
    QWidget* m_client;
    QMenu* m_readOnlyMenu = nullptr;
    QRect m_designRect;
    forms::Border m_border = forms::Border::Sizable;
    bool m_minButton = true;
    bool m_maxButton = true;
    bool m_showInTaskbar = true;
    bool m_placedByDesktop = false;
    // Shown, and not yet placed by the desktop since.
    bool m_awaitingPlace = false;
    bool m_unloaded = false;
    bool m_ignoresCloseRequests = false;
};
