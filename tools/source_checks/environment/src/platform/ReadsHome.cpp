// What environment allows: the platform layer reads the environment and the user's records.
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdlib>

QString homeFolder()
{
    QFile status("/proc/self/status");
    return QDir::homePath() + QString::fromLocal8Bit(std::getenv("HOME")) + status.fileName();
}
