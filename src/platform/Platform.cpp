#include "platform/Platform.h"

#include <QDir>
#include <QFileInfo>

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

}  // namespace platform::mb

namespace platform {

CandidateRoot candidateRootInHome(const QString& name)
{
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty()) {
        const QString state = qEnvironmentVariableIsSet("HOME") ? QStringLiteral("是空的") : QStringLiteral("没有设定");
        return {QStringLiteral("~/") + name, QStringLiteral("找不到主文件夹：环境变量 HOME %1。").arg(state)};
    }
    const QFileInfo info(home);
    const QString why = QDir::isRelativePath(home) ? QStringLiteral("不是完整的路径")
                        : !info.exists()           ? QStringLiteral("不存在")
                        : !info.isDir()            ? QStringLiteral("不是文件夹")
                                                   : QString();
    return {QDir(home).filePath(name),
            why.isEmpty()
                ? QString()
                : QStringLiteral("主文件夹 “%1”（环境变量 HOME）%2。").arg(QDir::toNativeSeparators(home), why)};
}

}  // namespace platform
