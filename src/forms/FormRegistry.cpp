#include "forms/FormRegistry.h"

#include "forms/FormWindow.h"
#include "platform/Platform.h"

#include <QTimer>

FormRegistry::FormRegistry(platform::Platform& platform, ContentLibrary& content)
    : m_platform(platform), m_content(content)
{
}

FormRegistry::~FormRegistry()
{
    const auto windows = m_loaded.values();
    m_loaded.clear();
    for (const QPointer<FormWindow>& window : windows)
        delete window.data();
}

void FormRegistry::registerForm(const QString& name, Factory factory)
{
    m_factories.insert(name, std::move(factory));
}

bool FormRegistry::isRegistered(const QString& name) const
{
    return m_factories.contains(name);
}

QStringList FormRegistry::registeredForms() const
{
    QStringList names = m_factories.keys();
    names.sort();
    return names;
}

FormWindow* FormRegistry::get(const QString& name)
{
    if (FormWindow* window = loaded(name))
        return window;
    const auto factory = m_factories.constFind(name);
    if (factory == m_factories.constEnd()) {
        qWarning("No window is registered under the name %s", qPrintable(name));
        return nullptr;
    }
    FormWindow* window = (*factory)(*this);
    window->setObjectName(name);
    // Known before its load handler runs, so that the handler (and whatever it touches) finds this
    // instance instead of loading a second one.
    m_loaded.insert(name, window);
    window->applyDesignGeometry();
    window->onLoad();
    emit formLoaded(name);
    return window;
}

QWidget* FormRegistry::control(const QString& form, const QString& name)
{
    FormWindow* window = get(form);
    return window ? window->control(name) : nullptr;
}

FormWindow* FormRegistry::loaded(const QString& name) const
{
    const auto it = m_loaded.constFind(name);
    return it == m_loaded.constEnd() ? nullptr : it->data();
}

bool FormRegistry::isLoaded(const QString& name) const
{
    return loaded(name) != nullptr;
}

QStringList FormRegistry::loadedForms() const
{
    QStringList names;
    for (auto it = m_loaded.constBegin(); it != m_loaded.constEnd(); ++it) {
        if (it->data())
            names << it.key();
    }
    names.sort();
    return names;
}

FormWindow* FormRegistry::show(const QString& name)
{
    FormWindow* window = get(name);
    if (!window)
        return nullptr;
    // A load handler may have unloaded its own window; then there is nothing to show.
    if (loaded(name) != window)
        return nullptr;
    // A window that comes up is in front already; one that is up is brought to the front.
    const bool wasVisible = window->isVisible();
    window->show();
    if (wasVisible)
        window->raise();
    window->activateWindow();
    return window;
}

void FormRegistry::hide(const QString& name)
{
    if (FormWindow* window = get(name))
        window->hide();
}

void FormRegistry::unload(const QString& name)
{
    QPointer<FormWindow> window = m_loaded.take(name);
    if (!window)
        return;
    window->markUnloaded();
    // Nothing of an unloaded window may tick any more, even before it is deleted.
    for (QTimer* timer : window->findChildren<QTimer*>())
        timer->stop();
    window->hide();
    window->deleteLater();
}

void FormRegistry::unloadAll()
{
    const QStringList names = m_loaded.keys();
    for (const QString& name : names)
        unload(name);
}

void FormRegistry::exitProgram()
{
    unloadAll();
    m_platform.endProcess();
}

void FormRegistry::closedByUser(FormWindow* window)
{
    const QString name = window->objectName();
    if (loaded(name) == window)
        unload(name);
    if (!anyWindowVisible())
        exitProgram();
}

bool FormRegistry::anyWindowVisible() const
{
    return anyWindowVisibleBesides(nullptr);
}

bool FormRegistry::anyWindowVisibleBesides(const FormWindow* window) const
{
    for (const QPointer<FormWindow>& loaded : m_loaded) {
        if (loaded && loaded != window && loaded->isVisible())
            return true;
    }
    return false;
}
