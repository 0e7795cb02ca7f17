// The window base, whose class alone looks up its controls.
#pragma once

#include <QtWidgets/qwidget.h>

class FormWindow : public QWidget {
public:
    ~FormWindow() override;

protected:
    template <class T> T* control(const QString& name) const
    {
        return static_cast<T*>(controlOfClass(name, T::staticMetaObject));
    }

private:
    QObject* controlOfClass(const QString& name, const QMetaObject& type) const;
};
