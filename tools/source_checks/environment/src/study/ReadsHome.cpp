// What environment refuses outside the platform layer: the environment, the user's account and records read.
#include <QDir>
#include <QProcessEnvironment>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

extern char** environ;
extern "C" char* readVariable(const char*) __asm__("getenv");  // break: environment

// The pieces stand side by side on the line of the break.
// clang-format off
#define STATUS_FILE "/pr" "oc/self/status"  // break: environment
// clang-format on

QString homeFolder()
{
    return QString::fromLocal8Bit(getpwuid(getuid())->pw_dir);  // break: environment
}

QString readAll()
{
    QString all = QString::fromLocal8Bit(std::getenv("HOME"));              // break: environment
    all += QString::fromLocal8Bit(qgetenv("USER"));                         // break: environment
    all += qEnvironmentVariable("LANG");                                    // break: environment
    all += QProcessEnvironment::systemEnvironment().value("PATH");          // break: environment
    all += QStandardPaths::writableLocation(QStandardPaths::HomeLocation);  // break: environment
    all += QDir::homePath();                                                // break: environment
    QSettings settings;                                                     // break: environment
    all += settings.value("chapter").toString();                            // break: environment
    all += QString::fromLocal8Bit(environ[0]);                              // break: environment
    all += QString::fromLocal8Bit(readVariable("TERM"));
    all += QStringLiteral(STATUS_FILE);
    all += QString::fromUtf8("/processes and /proc are words");
    return all;
}
