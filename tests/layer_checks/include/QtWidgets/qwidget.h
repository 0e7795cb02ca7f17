// A stand-in of what the plants use of Qt Gui and Qt Widgets, as qobject.h beside it is of Qt Core.
#pragma once

#include <QtCore/qobject.h>

class QWidget : public QObject {
public:
    ~QWidget() override;
    static const QMetaObject staticMetaObject;
    QWidget* childAt(int x, int y) const;
    QWidget* nextInFocusChain() const;
    QWidget* focusWidget() const;
    QWidget* parentWidget() const;
    QWidget* window() const;
};

class QLabel : public QWidget {
public:
    ~QLabel() override;
    static const QMetaObject staticMetaObject;
    void setText(const QString& text);
};

class QGuiApplication : public QObject {
public:
    ~QGuiApplication() override;
    static QObject* focusObject();
};

class QApplication : public QGuiApplication {
public:
    ~QApplication() override;
    static QWidget* activeWindow();
    static QWidget* focusWidget();
    static QList<QWidget*> topLevelWidgets();
};

class QAccessibleInterface;
class QAccessible {
public:
    static QAccessibleInterface* queryAccessibleInterface(QObject* object);
};
