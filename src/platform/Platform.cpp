#include "platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPointer>

#include <utility>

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

QString withoutDirectionControls(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        switch (c.direction()) {
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            continue;
        case QChar::DirB:
            result += QLatin1Char(' ');
            continue;
        default:
            break;
        }
        // The marks: left-to-right, right-to-left and the Arabic letter mark.
        if (c.unicode() == 0x200E || c.unicode() == 0x200F || c.unicode() == 0x061C)
            continue;
        result += c;
    }
    return result;
}

namespace {

// The text as its characters: a pair of surrogates is one.
QList<QStringView> charactersOf(const QString& text)
{
    QList<QStringView> characters;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype length =
            text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate() ? 2 : 1;
        characters << QStringView(text).mid(at, length);
        at += length;
    }
    return characters;
}

QString joined(const QList<QStringView>& characters, qsizetype from, qsizetype count)
{
    QString text;
    for (qsizetype i = from; i < from + count; ++i)
        text += characters.at(i);
    return text;
}

QString isolated(const QString& text)
{
    return QChar(0x2068) + text + QChar(0x2069);
}

}  // namespace

QString typedText(const QString& typed)
{
    const QString clean = withoutDirectionControls(typed);
    const QList<QStringView> characters = charactersOf(clean);
    if (characters.size() <= TypedLength)
        return isolated(clean);
    return isolated(joined(characters, 0, TypedLength) + QChar(0x2026));
}

QString pathText(const QString& path)
{
    const QString clean = withoutDirectionControls(QDir::toNativeSeparators(path));
    const QList<QStringView> characters = charactersOf(clean);
    if (characters.size() <= PathLength)
        return isolated(clean);
    // The end names the folder itself: it keeps the larger part.
    const qsizetype head = (PathLength - 1) / 3;
    const qsizetype tail = PathLength - 1 - head;
    return isolated(joined(characters, 0, head) + QChar(0x2026) + joined(characters, characters.size() - tail, tail));
}

}  // namespace platform::mb

namespace platform {

namespace {

struct BoxWaiter {
    QPointer<QObject> context;
    std::function<void()> then;
};

// One event loop runs the whole program: its message boxes are counted once for all.
int openBoxes = 0;
QList<BoxWaiter>& boxWaiters()
{
    static QList<BoxWaiter> waiters;
    return waiters;
}

}  // namespace

OpenBox::OpenBox()
{
    ++openBoxes;
}

OpenBox::~OpenBox()
{
    if (--openBoxes > 0)
        return;
    // Whatever a waiter does may open a box again, or wait again.
    const QList<BoxWaiter> waiters = std::exchange(boxWaiters(), {});
    for (const BoxWaiter& waiter : waiters) {
        if (waiter.context)
            waiter.then();
    }
}

bool OpenBox::any()
{
    return openBoxes > 0;
}

void OpenBox::whenNoneIsOpen(QObject* context, std::function<void()> then)
{
    if (openBoxes == 0)
        then();
    else
        boxWaiters().append({context, std::move(then)});
}

QString cleanPath(const QString& path)
{
    QString clean = QDir::cleanPath(path);
    if (QDir::isRelativePath(clean))
        return clean;
    // The top of an absolute path: "/", "C:/" or "//server/share/".
    qsizetype top = 0;
    if (clean.startsWith(QLatin1String("//"))) {
        top = clean.indexOf(QLatin1Char('/'), clean.indexOf(QLatin1Char('/'), 2) + 1) + 1;
        if (top == 0)
            return clean;
    } else {
        top = clean.indexOf(QLatin1Char('/')) + 1;
    }
    while (clean.mid(top) == QLatin1String("..") || clean.mid(top).startsWith(QLatin1String("../")))
        clean.remove(top, clean.mid(top) == QLatin1String("..") ? 2 : 3);
    return clean;
}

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
    const QString home = cleanPath(QFile::decodeName(bytes));
    const QString why = QFile::encodeName(QFile::decodeName(bytes)) != bytes
                            ? QStringLiteral("的名字含有不是 UTF-8 文字的字节，程序无法照原样读出它")
                        : QDir::isRelativePath(home) ? QStringLiteral("不是完整的路径")
                                                     : whyNoFolder(home);
    return {cleanPath(QDir(home).filePath(name)),
            why.isEmpty() ? QString()
                          : QStringLiteral("主文件夹 “%1”（环境变量 HOME）%2。").arg(mb::pathText(home), why)};
}

}  // namespace platform
