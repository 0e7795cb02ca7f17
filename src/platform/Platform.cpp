#include "platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#endif

namespace platform::mb {

int defaultAnswer(int flags)
{
    static const int answers[6][3] = {
        {Ok, Ok, Ok},      {Ok, Cancel, Cancel}, {Abort, Retry, Ignore},
        {Yes, No, Cancel}, {Yes, No, No},        {Retry, Cancel, Cancel},
    };
    const int buttons = buttonsOf(flags) <= RetryCancel ? buttonsOf(flags) : OkOnly;
    const int index = defaultOf(flags) == DefaultButton3 ? 2 : defaultOf(flags) == DefaultButton2 ? 1 : 0;
    return answers[buttons][index];
}

QString typedText(const QString& typed)
{
    // Cut after whole characters: a pair of surrogates counts as one.
    qsizetype end = 0;
    for (int count = 0; count < TypedLength && end < typed.size(); ++count)
        end += typed.at(end).isHighSurrogate() && end + 1 < typed.size() && typed.at(end + 1).isLowSurrogate() ? 2 : 1;
    const QString shown = end < typed.size() ? typed.left(end) + QChar(0x2026) : typed;
    return QChar(0x2068) + shown + QChar(0x2069);
}

}  // namespace platform::mb

namespace platform {

QString whyNoFolder(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) == 0)
        return S_ISDIR(status.st_mode) ? QString() : QStringLiteral("不是文件夹");
    switch (errno) {
    case ENOENT:
        return QStringLiteral("不存在");
    case EACCES:
        return QStringLiteral("无法查看：它上面的文件夹不允许进入");
    case ENAMETOOLONG:
        return QStringLiteral("的路径超出了系统允许的长度");
    case ELOOP:
        return QStringLiteral("的路径中的链接绕成了圈");
    case ENOTDIR:
        return QStringLiteral("的路径中有一段不是文件夹");
    default:
        return QStringLiteral("无法查看（%1）").arg(qt_error_string(errno));
    }
#else
    const QFileInfo info(path);
    return !info.exists() ? QStringLiteral("不存在") : !info.isDir() ? QStringLiteral("不是文件夹") : QString();
#endif
}

CandidateRoot candidateRootInHome(const QString& name)
{
    const QByteArray bytes = qgetenv("HOME");
    if (bytes.isEmpty()) {
        const QString state = qEnvironmentVariableIsSet("HOME") ? QStringLiteral("是空的") : QStringLiteral("没有设定");
        return {QStringLiteral("~/") + name, QStringLiteral("找不到主文件夹：环境变量 HOME %1。").arg(state)};
    }
    // The folder is looked at, shown and used by its cleaned path, so that what the candidate reads is where
    // the folders go.
    const QString home = QDir::cleanPath(QFile::decodeName(bytes));
    const QString why = QFile::encodeName(QFile::decodeName(bytes)) != bytes
                            ? QStringLiteral("的名字含有不是 UTF-8 文字的字节，程序无法照原样读出它")
                        : QDir::isRelativePath(home) ? QStringLiteral("不是完整的路径")
                                                     : whyNoFolder(home);
    return {QDir::cleanPath(QDir(home).filePath(name)),
            why.isEmpty()
                ? QString()
                : QStringLiteral("主文件夹 “%1”（环境变量 HOME）%2。").arg(QDir::toNativeSeparators(home), why)};
}

}  // namespace platform
