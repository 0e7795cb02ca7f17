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
    if (!qEnvironmentVariableIsSet("HOME"))
        return {QStringLiteral("~/") + name, QStringLiteral("找不到主文件夹：环境变量 HOME 没有设定。")};
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty())
        return {QStringLiteral("~/") + name, QStringLiteral("找不到主文件夹：环境变量 HOME 是空的。")};
    CandidateRoot root{QDir(home).filePath(name), QString()};
    const QFileInfo info(home);
    const QString named = QStringLiteral("主文件夹 “%1”（环境变量 HOME）").arg(QDir::toNativeSeparators(home));
    if (QDir::isRelativePath(home))
        root.problem = named + QStringLiteral("不是完整的路径。");
    else if (!info.exists())
        root.problem = named + QStringLiteral("不存在。");
    else if (!info.isDir())
        root.problem = named + QStringLiteral("不是文件夹。");
    return root;
}

}  // namespace platform
