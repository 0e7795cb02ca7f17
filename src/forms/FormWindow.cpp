#include "forms/FormWindow.h"

#include "exam_settings.h"
#include "forms/Design.h"
#include "forms/FormRegistry.h"
#include "platform/Platform.h"

#include <QAbstractScrollArea>
#include <QCloseEvent>
#include <QDialog>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSvgRenderer>
#include <QTimer>

namespace forms {

QString arrayName(const QString& name, int index)
{
    return name + QLatin1Char('_') + QString::number(index);
}

}  // namespace forms

namespace {

// The client area, which paints the window's background picture when it has one.
class FormClient : public QWidget {
public:
    explicit FormClient(QWidget* parent) : QWidget(parent) {}

    void setPicture(const QString& resource)
    {
        m_resource = resource;
        m_cache = QPixmap();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_resource.isEmpty())
            return;
        if (m_cache.size() != size()) {
            m_cache = QPixmap(size());
            m_cache.fill(Qt::transparent);
            QPainter cachePainter(&m_cache);
            if (m_resource.endsWith(QLatin1String(".svg"))) {
                QSvgRenderer renderer(m_resource);
                renderer.render(&cachePainter, QRectF(rect()));
            } else {
                cachePainter.drawPixmap(rect(), QPixmap(m_resource));
            }
        }
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_cache);
    }

private:
    QString m_resource;
    QPixmap m_cache;
};

// Takes the right-button press of a display box: the box is disabled and enabled again, so that its own
// edit menu cannot open, and the window's read-only menu pops up at the pointer instead.
class ReadOnlyGuard : public QObject {
public:
    ReadOnlyGuard(QAbstractScrollArea* box, QMenu* menu) : QObject(box), m_box(box), m_menu(menu) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::RightButton)
                return false;
            m_box->setEnabled(false);
            m_box->setEnabled(true);
            m_menu->popup(mouse->globalPosition().toPoint());
            return true;
        }
        case QEvent::MouseButtonRelease:
            return static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
        }
    }

private:
    QAbstractScrollArea* m_box;
    QMenu* m_menu;
};

}  // namespace

FormWindow::FormWindow(FormRegistry& registry)
    : QMainWindow(nullptr), m_registry(registry), m_client(new FormClient(this))
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFont(forms::windowDefaultFont());
    m_client->setObjectName(QStringLiteral("clientArea"));
    setCentralWidget(m_client);
}

FormWindow::~FormWindow() = default;

void FormWindow::setId(WindowId window)
{
    m_id = window;
    setObjectName(window.name());
}

void FormWindow::setDesign(const QString& caption, int left, int top, int width, int height, forms::Border border,
                           bool minButton, bool maxButton)
{
    setWindowTitle(caption.isEmpty() ? settings::applicationTitle() : caption);
    m_designRect = forms::twipsRect(left, top, width, height);
    m_border = border;
    m_minButton = minButton;
    m_maxButton = maxButton;
}

void FormWindow::setShowInTaskbar(bool show)
{
    m_showInTaskbar = show;
}

void FormWindow::setPlacedByDesktop()
{
    m_placedByDesktop = true;
}

void FormWindow::setBackgroundPicture(const QString& resource)
{
    static_cast<FormClient*>(m_client)->setPicture(resource);
}

void FormWindow::applyDesignGeometry()
{
    using forms::Border;
    Qt::WindowFlags flags = Qt::Window;
    if (m_border == Border::None) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        const bool toolWindow = m_border == Border::FixedToolWindow || m_border == Border::SizableToolWindow;
        if (m_minButton && !toolWindow)
            flags |= Qt::WindowMinimizeButtonHint;
        if (m_maxButton && !toolWindow)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    if (!m_showInTaskbar)
        flags |= Qt::Tool;
    flags |= windowFlags() & Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);

    if (m_designRect.isNull())
        return;
    const int menuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    const QRect rect(m_designRect.left(), m_designRect.top(), m_designRect.width(), m_designRect.height() + menuHeight);
    if (m_placedByDesktop)
        resize(rect.size());
    else
        setGeometry(rect);
    const bool fixed = m_border == Border::None || m_border == Border::FixedSingle || m_border == Border::FixedDialog ||
                       m_border == Border::FixedToolWindow;
    if (fixed)
        setFixedSize(rect.size());
}

void FormWindow::closeSelf()
{
    hide();
    // A window unloaded beneath a box that its handler waited for is gone already; its id may belong to a new
    // window by now.
    if (!m_unloaded)
        m_registry.unload(id());
}

void FormWindow::closeOpenBoxes()
{
    for (QDialog* box : findChildren<QDialog*>()) {
        if (box->isVisible())
            box->reject();
    }
}

bool FormWindow::switchTo(WindowId target)
{
    if (!m_registry.show(target))
        return false;
    closeSelf();
    return true;
}

void FormWindow::startDelayedStep(QTimer* timer)
{
    if (!timer->isActive())
        timer->start();
}

bool FormWindow::delayedStepIsDue(QTimer* timer)
{
    if (m_unloaded || !timer->isActive())
        return false;
    timer->stop();
    return true;
}

QObject* FormWindow::controlOfClass(const QString& name, const QMetaObject& type) const
{
    return qt_qFindChild_helper(this, name, type, Qt::FindChildrenRecursively);
}

QMenu* FormWindow::readOnlyMenu()
{
    if (!m_readOnlyMenu) {
        m_readOnlyMenu = new QMenu(QStringLiteral("快捷菜单"), this);
        m_readOnlyMenu->setObjectName(QStringLiteral("popmenu"));
        QAction* item = m_readOnlyMenu->addAction(QStringLiteral("内容不可改动"));
        item->setObjectName(QStringLiteral("neirong"));
    }
    return m_readOnlyMenu;
}

void FormWindow::guardDisplayBox(QAbstractScrollArea* box)
{
    box->setContextMenuPolicy(Qt::PreventContextMenu);
    box->viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    auto guard = new ReadOnlyGuard(box, readOnlyMenu());
    box->installEventFilter(guard);
    box->viewport()->installEventFilter(guard);
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // While a message box is open, the windows behind it take no input: a close request is refused, and nothing
    // of it is left to be carried out once the box is answered.
    if (m_ignoresCloseRequests || platform::OpenBox::any()) {
        event->ignore();
        return;
    }
    event->accept();
    if (!m_unloaded)
        m_registry.closedByUser(this);
}

void FormWindow::keyPressEvent(QKeyEvent* event)
{
    // Return and the keypad's Enter press the button that has the focus, as Space does: the button passes them on to
    // its window. A key held down presses it once.
    const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                       (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (enter && button && button->isEnabled()) {
        if (!event->isAutoRepeat())
            button->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void FormWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    m_awaitingPlace = m_placedByDesktop && !event->spontaneous();
    m_registry.windowCameOrWent(this);
}

void FormWindow::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    m_registry.windowCameOrWent(this);
}

void FormWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // A window that the desktop places comes up whole on its screen: where the desktop's own choice (a placement
    // that found no free room) puts a part of it off the screen's free area, it moves in, as little as that takes.
    // Only the desktop's first placement after each show is looked at, not where the user drags the window later.
    if (!m_awaitingPlace || !isVisible() || windowState() != Qt::WindowNoState || !screen())
        return;
    m_awaitingPlace = false;
    const QRect free = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    if (free.contains(frame) || frame.width() > free.width() || frame.height() > free.height())
        return;
    QPoint shift;
    shift.setX(frame.left() < free.left()     ? free.left() - frame.left()
               : frame.right() > free.right() ? free.right() - frame.right()
                                              : 0);
    shift.setY(frame.top() < free.top()         ? free.top() - frame.top()
               : frame.bottom() > free.bottom() ? free.bottom() - frame.bottom()
                                                : 0);
    move(pos() + shift);
}

void FormWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Minimized or restored, by the desktop or by the program.
    if (event->type() == QEvent::WindowStateChange)
        m_registry.windowCameOrWent(this);
}
