// A break: a call up a layer, through a declaration of its own.
#include <QtCore/qobject.h>

namespace forms {
QString arrayName(const QString& name, int index);
}

QString boxName(int index)
{
    return forms::arrayName(QStringLiteral("Command1"), index);
}
