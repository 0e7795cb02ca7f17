// A function of the window framework, which the layers above it call.
#include <QtCore/qobject.h>

namespace forms {

QString arrayName(const QString& name, int index)
{
    return index ? name + QStringLiteral("_1") : name;
}

}  // namespace forms
