// What window_lookups refuses above the window framework however the walk is written: through a layout or the pages
// of a container, through the meta-object system, or by a slot's name.
#include <QLabel>
#include <QLayout>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

class WalkingWindow : public QWidget {
public:
    void walk(QWidget* other, QStackedWidget* stack)
    {
        other->layout()->itemAt(0)->widget()->hide();  // break: window_lookups
        stack->widget(1)->hide();                      // break: window_lookups
        const QObject* caller = sender();              // break: window_lookups
        (void)caller;
    }
    void reflect(QObject* other)
    {
        const QMetaObject* meta = other->metaObject();           // break: window_lookups
        const QMetaProperty text = meta->property(1);            // break: window_lookups
        const QVariant value = text.read(other);                 // break: window_lookups
        meta->method(meta->methodOffset()).invoke(other);        // break: window_lookups
        const int index = meta->indexOfSlot("onBackClicked()");  // break: window_lookups
        (void)value, (void)index;
    }
    void byName(QObject* other)
    {
        connect(this, SIGNAL(destroyed()), other, SLOT(deleteLater()));  // break: window_lookups
        QTimer::singleShot(0, other, SLOT(deleteLater()));               // break: window_lookups
    }
    void allowed()
    {
        auto* own = new QVBoxLayout(this);
        own->addWidget(new QLabel(this));
        const QMetaObject::Connection connection = connect(this, &QObject::destroyed, this, [] {});
        disconnect(connection);
        disconnect(this, nullptr, this, nullptr);
        QMetaObject::invokeMethod(
            this, [this] { hide(); }, Qt::QueuedConnection);
    }
};
