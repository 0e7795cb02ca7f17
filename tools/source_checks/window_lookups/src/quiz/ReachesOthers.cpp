// What window_lookups refuses above the window framework: a window that reaches controls and windows not its own.
#include <QApplication>
#include <QLabel>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>

class ReachingWindow : public QWidget {
public:
    void on_Command1_clicked();  // break: window_lookups
    void connectByName()
    {
        QMetaObject::connectSlotsByName(this);  // break: window_lookups
    }
    void reach()
    {
        findChild<QLabel*>("Label132")->clear();               // break: window_lookups
        const auto controls = findChildren<QWidget*>();        // break: window_lookups
        if (objectName() == "Form16")                          // break: window_lookups, break: window_names
            parentWidget()->hide();                            // break: window_lookups
        window()->close();                                     // break: window_lookups
        static_cast<QWidget*>(parent())->hide();               // break: window_lookups
        childAt(1, 1)->hide();                                 // break: window_lookups
        const auto below = children();                         // break: window_lookups
        QApplication::focusWidget()->hide();                   // break: window_lookups
        const auto windows = QApplication::topLevelWidgets();  // break: window_lookups
        qApp->quit();                                          // break: window_lookups
        QMetaObject::invokeMethod(this, "close");              // break: window_lookups
        setProperty("answer", 3);                              // break: window_lookups
        const auto up = &QWidget::parentWidget;                // break: window_lookups
        (void)controls, (void)below, (void)windows, (void)up;
    }
    void allowed()
    {
        QMetaObject::invokeMethod(this, [this] { hide(); });
        QTimer::singleShot(0, this, [this] { show(); });
    }
};
