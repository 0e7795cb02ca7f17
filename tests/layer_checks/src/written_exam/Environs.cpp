// A break: the environment read outside the platform layer, as the process's file, through a class that reads it for
// the caller, and through a function looked up by its name at run time.
#include <QtCore/qobject.h>

#include <dlfcn.h>

const char* environmentFile()
{
    return "/proc/self/environ";
}

QString home()
{
    return QDir::homePath();
}

void* reader()
{
    return dlsym(RTLD_DEFAULT, "getenv");
}
