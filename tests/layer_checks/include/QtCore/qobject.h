// A stand-in of what the plants use of Qt Core. Each class has a function of its own that is defined elsewhere, as
// Qt's are, so that an object's debug information names only the members that it uses.
#pragma once

#include <type_traits>

// Declares strings, lists, objects and the environment calls so that small sources compile against
// them. Most members have no body, so a call to one stays in the caller's object as a reference to
// an outside symbol. The templates of QObject and children() do have bodies, which are compiled
// into the caller; the two lookup templates end in the free helpers declared above the class.
class QString {
public:
    QString(const char* text);
    QString(const char16_t* text);
    QString operator+(const QString& other) const;
    bool operator==(const QString& other) const;
};
#define QStringLiteral(text) QString(u"" text)

class QByteArray {
public:
    QByteArray(const char* bytes);
};
QByteArray qgetenv(const char* name);
int qEnvironmentVariableIntValue(const char* name, bool* ok = nullptr);

class QObject;
struct QMetaObject {
    static bool invokeMethod(QObject* object, const char* member);
};

template <class T> class QList {
public:
    const T* begin() const;
    const T* end() const;
    T value(int index) const;
};

class QObject;
QObject* qt_qFindChild_helper(const QObject* parent, const QString& name, const QMetaObject& type, int options);
void qt_qFindChildren_helper(const QObject* parent, const QMetaObject& type, void* list, int options);

class QObject {
public:
    virtual ~QObject();
    static const QMetaObject staticMetaObject;
    QString objectName() const;
    bool setProperty(const char* name, int value);
    static bool connect(const QObject* sender, const char* signal, const QObject* receiver, const char* member);
    // Passes the addresses of this call's own copies of signal and slot, which are gone once it
    // returns, so connectImpl must not keep the pointers.
    template <class Signal, class Slot> static bool connect(const QObject* sender, Signal signal, Slot slot)
    {
        return connectImpl(sender, reinterpret_cast<void*>(&signal), reinterpret_cast<void*>(&slot));
    }
    static bool connectImpl(const QObject* sender, void* signal, void* slot);
    const QList<QObject*>& children() const { return m_children; }
    // T is a pointer type, so the pointer is stripped to reach the class: findChild<QLabel*>
    // passes QLabel::staticMetaObject. The cast is unchecked and relies on the helper matching
    // that type.
    template <class T> T findChild(const QString& name) const
    {
        return static_cast<T>(qt_qFindChild_helper(this, name, std::remove_pointer_t<T>::staticMetaObject, 1));
    }
    // The list travels as void*, so the compiler cannot check that what the helper puts in it fits
    // T.
    template <class T> QList<T> findChildren() const
    {
        QList<T> list;
        qt_qFindChildren_helper(this, std::remove_pointer_t<T>::staticMetaObject, &list, 1);
        return list;
    }

private:
    QList<QObject*> m_children;
};

class QTimer : public QObject {
public:
    ~QTimer() override;
    static const QMetaObject staticMetaObject;
    void stop();
};

class QCoreApplication : public QObject {
public:
    static QCoreApplication* instance();
};

class QDir {
public:
    static QString homePath();
};
