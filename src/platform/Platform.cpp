#include "platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPointer>

#include <algorithm>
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

namespace {

QString isolated(const QString& text)
{
    return QChar(0x2068) + text + QChar(0x2069);
}

// Whether a character cannot be seen where it stands in a text (typedText says which).
bool cannotBeSeen(char32_t character)
{
    switch (QChar::category(character)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        break;
    }
    // The default ignorable characters of other kinds, and the places kept for more of them.
    const auto within = [character](char32_t first, char32_t last) { return character >= first && character <= last; };
    return character == 0x034F || within(0x115F, 0x1160) || within(0x17B4, 0x17B5) || within(0x180B, 0x180F) ||
           within(0x2060, 0x206F) || character == 0x3164 || within(0xFE00, 0xFE0F) || character == 0xFFA0 ||
           within(0xFFF0, 0xFFF8) || within(0xE0000, 0xE0FFF);
}

// A byte 0x80-0xFF that is no part of a UTF-8 text stands in a name as half a surrogate pair, alone: the byte
// 0x80 as U+DC80, 0xFF as U+DCFF.
constexpr char32_t ByteOfNoText = 0xDC80;

// A character of a text as a box shows it, and how many characters it takes there.
struct ShownCharacter {
    QString text;
    qsizetype width = 1;
};

// The characters of a text as a box shows them (a pair of surrogates is one): each that cannot be seen by its
// code, "<U+200B>", a left-to-right isolate of its own, so that it reads as written within any text; the rest as
// they are.
QList<ShownCharacter> shownCharacters(const QString& text)
{
    QList<ShownCharacter> characters;
    for (qsizetype at = 0; at < text.size();) {
        const bool pair = text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate();
        const char32_t code = pair ? QChar::surrogateToUcs4(text.at(at), text.at(at + 1)) : text.at(at).unicode();
        if (!pair && code >= ByteOfNoText && code < ByteOfNoText + 0x80) {
            // A byte of a name that is no UTF-8 text (readName keeps it so): by the byte's own code.
            const QString seen =
                QStringLiteral("<0x%1>").arg(QString::number(uint(code - ByteOfNoText + 0x80), 16).toUpper());
            characters.append({QChar(0x2066) + seen + QChar(0x2069), seen.size()});
        } else if (cannotBeSeen(code)) {
            const QString seen = QStringLiteral("<U+%1>").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
            characters.append({QChar(0x2066) + seen + QChar(0x2069), seen.size()});
        } else {
            characters.append({text.mid(at, pair ? 2 : 1), 1});
        }
        at += pair ? 2 : 1;
    }
    return characters;
}

QString joined(const QList<ShownCharacter>& characters)
{
    QString text;
    for (const ShownCharacter& character : characters)
        text += character.text;
    return text;
}

qsizetype widthOf(const QList<ShownCharacter>& characters)
{
    qsizetype width = 0;
    for (const ShownCharacter& character : characters)
        width += character.width;
    return width;
}

// The first characters that take no more than `width` in a box, never a part of a code.
QList<ShownCharacter> firstWithin(const QList<ShownCharacter>& characters, qsizetype width)
{
    QList<ShownCharacter> first;
    for (const ShownCharacter& character : characters) {
        if (width < character.width)
            break;
        width -= character.width;
        first.append(character);
    }
    return first;
}

QList<ShownCharacter> lastWithin(QList<ShownCharacter> characters, qsizetype width)
{
    std::reverse(characters.begin(), characters.end());
    QList<ShownCharacter> last = firstWithin(characters, width);
    std::reverse(last.begin(), last.end());
    return last;
}

}  // namespace

QString typedText(const QString& typed)
{
    const QList<ShownCharacter> characters = shownCharacters(typed);
    if (widthOf(characters) <= TypedLength)
        return isolated(joined(characters));
    return isolated(joined(firstWithin(characters, TypedLength)) + QChar(0x2026));
}

QString pathText(const QString& path)
{
    const QList<ShownCharacter> characters = shownCharacters(QDir::toNativeSeparators(path));
    if (widthOf(characters) <= PathLength)
        return isolated(joined(characters));
    // The end names the folder itself: it keeps the larger part.
    const qsizetype head = (PathLength - 1) / 3;
    const qsizetype tail = PathLength - 1 - head;
    return isolated(joined(firstWithin(characters, head)) + QChar(0x2026) + joined(lastWithin(characters, tail)));
}

QString visibleText(const QString& text)
{
    return joined(shownCharacters(text));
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

QString describe(const FolderProblem& problem)
{
    QString phrase;
    switch (problem.fault) {
    case FolderFault::None:
        return {};
    case FolderFault::HomeNotSet:
        return QStringLiteral("找不到主文件夹：环境变量 HOME 没有设定。");
    case FolderFault::HomeEmpty:
        return QStringLiteral("找不到主文件夹：环境变量 HOME 是空的。");
    case FolderFault::RootNotFullPath:
        return QStringLiteral("考生文件夹的根目录没有设定为完整的路径。");
    case FolderFault::NotUtf8:
        phrase = QStringLiteral("的名字含有不是 UTF-8 文字的字节，程序无法照原样读出它");
        break;
    case FolderFault::NotFullPath:
        phrase = QStringLiteral("不是完整的路径");
        break;
    case FolderFault::Missing:
        phrase = QStringLiteral("不存在");
        break;
    case FolderFault::NotAFolder:
        phrase = QStringLiteral("不是文件夹");
        break;
    case FolderFault::AboveNotSearchable:
        phrase = QStringLiteral("无法查看：它上面的文件夹不允许进入");
        break;
    case FolderFault::TooLong:
        phrase = QStringLiteral("的路径超出了系统允许的长度");
        break;
    case FolderFault::LinkLoop:
        phrase = QStringLiteral("的路径中的链接绕成了圈");
        break;
    case FolderFault::NotAFolderOnTheWay:
        phrase = QStringLiteral("的路径中有一段不是文件夹");
        break;
    case FolderFault::CannotLook:
        phrase = QStringLiteral("无法查看（%1）").arg(qt_error_string(problem.error));
        break;
    case FolderFault::FileInTheWay:
        phrase = QStringLiteral("是一个文件，不是文件夹");
        break;
    case FolderFault::LinkToNowhere:
        phrase = QStringLiteral("是一个指向不存在的位置的链接");
        break;
    case FolderFault::NotWritable:
        phrase = QStringLiteral("不允许写入，无法在其中建立文件夹");
        break;
    case FolderFault::ReadOnly:
        phrase = QStringLiteral("在只读的文件系统上，无法在其中建立文件夹");
        break;
    case FolderFault::NoSpace:
        phrase = QStringLiteral("所在的磁盘已满，无法在其中建立文件夹");
        break;
    case FolderFault::CannotMake:
        if (problem.error == 0)
            return QStringLiteral("请检查该位置是否存在并且可以写入。");
        phrase = QStringLiteral("无法建立（%1）").arg(qt_error_string(problem.error));
        break;
    }
    return problem.home ? QStringLiteral("主文件夹 “%1”（环境变量 HOME）%2。").arg(mb::pathText(problem.path), phrase)
                        : QStringLiteral("%1 %2。").arg(mb::pathText(problem.path), phrase);
}

#ifdef Q_OS_UNIX
namespace {

// The fault of a path that the system cannot follow, by the error of a call given the path; None for another error.
FolderFault pathFault(int error)
{
    switch (error) {
    case ENAMETOOLONG:
        return FolderFault::TooLong;
    case ELOOP:
        return FolderFault::LinkLoop;
    case ENOTDIR:
        return FolderFault::NotAFolderOnTheWay;
    default:
        return FolderFault::None;
    }
}

}  // namespace
#endif

FolderProblem whyNoFolder(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) == 0)
        return {S_ISDIR(status.st_mode) ? FolderFault::None : FolderFault::NotAFolder, path};
    const int error = errno;
    if (error == ENOENT)
        return {FolderFault::Missing, path};
    if (error == EACCES)
        return {FolderFault::AboveNotSearchable, path};
    if (const FolderFault fault = pathFault(error); fault != FolderFault::None)
        return {fault, path};
    return {FolderFault::CannotLook, path, false, error};
#else
    const QFileInfo info(path);
    return {!info.exists() ? FolderFault::Missing : !info.isDir() ? FolderFault::NotAFolder : FolderFault::None, path};
#endif
}

namespace {

// Makes one folder in a folder that is there; a folder that is there already is no fault. `made`, when given, tells
// whether this call made it.
FolderProblem makeFolder(const QString& path, bool* made = nullptr)
{
    if (made)
        *made = false;
    const QString above = QFileInfo(path).absolutePath();
#ifdef Q_OS_UNIX
    if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0) {
        if (made)
            *made = true;
        return {};
    }
    const int error = errno;
    switch (error) {
    case EEXIST: {
        // Something has the name: a folder (made meanwhile), a file, or a link that leads nowhere or in a circle.
        FolderProblem there = whyNoFolder(path);
        if (there.fault == FolderFault::NotAFolder)
            there.fault = FolderFault::FileInTheWay;
        else if (there.fault == FolderFault::Missing)
            there.fault = FolderFault::LinkToNowhere;
        return there;
    }
    case ENOENT:
        // The folder above is gone, or it is one that takes no new folders (a file system of the system's own).
        if (FolderProblem gone = whyNoFolder(above))
            return gone;
        return {FolderFault::NotWritable, above};
    case EACCES:
    case EPERM:
        return {FolderFault::NotWritable, above};
    case EROFS:
        return {FolderFault::ReadOnly, above};
    case ENOSPC:
    case EDQUOT:
        return {FolderFault::NoSpace, above};
    default:
        if (const FolderFault fault = pathFault(error); fault != FolderFault::None)
            return {fault, path};
        return {FolderFault::CannotMake, path, false, error};
    }
#else
    const bool madeNow = QDir().mkdir(path);
    if (made)
        *made = madeNow;
    const QFileInfo info(path);
    if (info.isDir())
        return {};
    if (info.exists())
        return {FolderFault::FileInTheWay, path};
    if (info.isSymLink())
        return {FolderFault::LinkToNowhere, path};
    if (!QFileInfo(above).isWritable())
        return {FolderFault::NotWritable, above};
    return {FolderFault::CannotMake, path};
#endif
}

}  // namespace

FolderProblem makeCandidateFolder(const QString& root, const QString& folder)
{
    if (QFileInfo(folder).isDir())
        return {};
    if (root.isEmpty() || QDir::isRelativePath(root))
        return {FolderFault::RootNotFullPath, root};
    if (FolderProblem above = whyNoFolder(QFileInfo(root).absolutePath()))
        return above;
    bool rootMade = false;
    if (!QFileInfo(root).isDir()) {
        if (FolderProblem problem = makeFolder(root, &rootMade))
            return problem;
    }
    const FolderProblem problem = makeFolder(folder);
    if (problem && rootMade)
        QDir().rmdir(root);
    return problem;
}

namespace {

// The length of the UTF-8 sequence of one character at the start of `bytes`, 0 when they do not start with one
// (a stray byte, a sequence cut short, too long a form, a surrogate or a code beyond U+10FFFF).
int utf8SequenceAt(const char* bytes, qsizetype left)
{
    const auto at = [bytes](int i) { return uchar(bytes[i]); };
    const auto follows = [&](int i) { return i < left && (at(i) & 0xC0) == 0x80; };
    const uchar lead = at(0);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return follows(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!follows(1) || !follows(2) || (lead == 0xE0 && at(1) < 0xA0) || (lead == 0xED && at(1) >= 0xA0))
            return 0;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!follows(1) || !follows(2) || !follows(3) || (lead == 0xF0 && at(1) < 0x90) ||
            (lead == 0xF4 && at(1) >= 0x90))
            return 0;
        return 4;
    }
    return 0;
}

}  // namespace

QString readName(const QByteArray& bytes)
{
    QString name;
    for (qsizetype at = 0; at < bytes.size();) {
        const int length = utf8SequenceAt(bytes.constData() + at, bytes.size() - at);
        if (length == 0) {
            name += QChar(char16_t(mb::ByteOfNoText + uchar(bytes.at(at)) - 0x80));
            ++at;
        } else {
            name += QString::fromUtf8(bytes.constData() + at, length);
            at += length;
        }
    }
    return name;
}

CandidateRoot candidateRootInHome(const QString& name)
{
    const QByteArray bytes = qgetenv("HOME");
    if (bytes.isEmpty()) {
        const FolderFault fault = qEnvironmentVariableIsSet("HOME") ? FolderFault::HomeEmpty : FolderFault::HomeNotSet;
        return {QStringLiteral("~/") + name, {fault, {}, true}};
    }
    // The folder is looked at, shown and used by its cleaned path, so that what the candidate reads is where
    // the folders go.
    const QString home = cleanPath(readName(bytes));
    FolderProblem why = QFile::encodeName(QFile::decodeName(bytes)) != bytes ? FolderProblem{FolderFault::NotUtf8, home}
                        : QDir::isRelativePath(home) ? FolderProblem{FolderFault::NotFullPath, home}
                                                     : whyNoFolder(home);
    why.home = true;
    return {cleanPath(QDir(home).filePath(name)), why};
}

}  // namespace platform
