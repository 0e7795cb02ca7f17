// What environment refuses outside the platform layer: the arguments read, and anywhere a symbol found by its name.
#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>
#include <dlfcn.h>

int argumentCount()
{
    return QCoreApplication::arguments().size();  // break: environment
}

void* byName()
{
    QLibrary library(QStringLiteral("m"));  // break: environment
    return dlsym(RTLD_DEFAULT, "cos");      // break: environment
}
