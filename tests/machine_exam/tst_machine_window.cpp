// The machine exam window: the question of the selected type for the set of the session, its answer in
// the answer window, the candidate folder and the command shell, and when the answers are open.
#include "DistinctSystemColours.h"
#include "MachineRun.h"
#include "ShippedSettings.h"

#include "content/MachineSet.h"
#include "forms/Design.h"
#include "forms/Label.h"
#include "machine_exam/TimerBar.h"
#include "rules/MachineTexts.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <sys/fsuid.h>
#endif

namespace {

const QString Window = QStringLiteral("Form16");

QString joinedLf(const QStringList& lines, int count)
{
    QStringList all = lines;
    while (all.size() < count)
        all << QString();
    return all.join(QLatin1Char('\n'));
}

// Every file, folder and link in a folder and in its folders, by path.
QStringList everythingIn(const QString& folder)
{
    QStringList paths;
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
        paths << entries.next();
    paths.sort();
    return paths;
}

// Waits until the process whose number a terminal of the test writes to this file has ended, while the program
// sees nothing meanwhile (no event is processed): the program then finds the terminal's start and its end at once,
// however long a busy machine took between them. False when it has not ended in twenty seconds.
bool endedUnseen(const QString& pidFile)
{
    const QDeadlineTimer limit(20000);
    do {
        QFile written(pidFile);
        const qint64 process = written.open(QIODevice::ReadOnly) ? written.readAll().trimmed().toLongLong() : 0;
        if (process > 0) {
            // "4711 (name) Z ...": a process that has ended is a zombie until the program reaps it.
            QFile status(QStringLiteral("/proc/%1/stat").arg(process));
            if (!status.open(QIODevice::ReadOnly))
                return true;
            const QByteArray line = status.readAll();
            if (line.mid(line.lastIndexOf(')') + 1).trimmed().startsWith('Z'))
                return true;
        }
        QThread::msleep(10);
    } while (!limit.hasExpired());
    return false;
}

// An environment variable set to a value, or unset for a null one, for as long as this lives; then as it was.
class Variable {
public:
    Variable(const char* name, const QByteArray& value)
        : m_name(name), m_wasSet(qEnvironmentVariableIsSet(name)), m_was(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~Variable()
    {
        if (m_wasSet)
            qputenv(m_name, m_was);
        else
            qunsetenv(m_name);
    }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    const char* m_name;
    bool m_wasSet;
    QByteArray m_was;
};

// While it lives, this thread looks at files and makes them with the rights of the user nobody (group nogroup), as
// a candidate without privileges runs the program, also when the tests run as root: a change of the file user
// from root clears root's rights over files (CAP_DAC_OVERRIDE and the like) until it changes back. The rest of
// the process keeps its user, so that the build tree and the test binary need not be open to nobody. Without
// root's rights it changes nothing: the tests then run as a user without privileges already.
class Unprivileged {
public:
#ifdef Q_OS_LINUX
    Unprivileged() : m_user(::setfsuid(65534)), m_group(::setfsgid(65534)) {}
    ~Unprivileged()
    {
        ::setfsuid(m_user);
        ::setfsgid(m_group);
    }

private:
    int m_user;
    int m_group;
#endif
};

MachineQuestionType typeOfButton(const QString& button)
{
    if (button == QLatin1String("Command4"))
        return MachineQuestionType::Modify;
    if (button == QLatin1String("Command5"))
        return MachineQuestionType::Design;
    return MachineQuestionType::FillIn;
}

// A box's text with each path written "[[path]]" shown as a box shows a path.
QString withShownPaths(QString text)
{
    static const QRegularExpression path(QStringLiteral("\\[\\[(.*?)\\]\\]"));
    for (QRegularExpressionMatch match = path.match(text); match.hasMatch(); match = path.match(text))
        text.replace(match.capturedStart(), match.capturedLength(), platform::mb::pathText(match.captured(1)));
    return text;
}

}  // namespace

class MachineWindowTest : public QObject {
    Q_OBJECT
private slots:
    void typeButtonShowsQuestionAndAnswerOfTheSet_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::newRow("fill-in") << "第14套"
                                 << "Command3"
                                 << "一、程序填空题（1小题，计30分）";
        QTest::newRow("modification") << "第14套"
                                      << "Command4"
                                      << "二、程序修改题（1小题，计40分）";
        QTest::newRow("design") << "第17套"
                                << "Command5"
                                << "三、程序设计题（1小题，计30分）";
        QTest::newRow("fill-in answer ending in an ideographic space") << "第5套"
                                                                       << "Command3"
                                                                       << "一、程序填空题（1小题，计30分）";
        QTest::newRow("set 41 has no entry") << "第41套"
                                             << "Command4"
                                             << "二、程序修改题（1小题，计40分）";
        QTest::newRow("trailing blank") << "第1套 "
                                        << "Command5"
                                        << "三、程序设计题（1小题，计30分）";
        QTest::newRow("leading zero") << "第01套"
                                      << "Command3"
                                      << "一、程序填空题（1小题，计30分）";
        QTest::newRow("empty") << ""
                               << "Command3"
                               << "一、程序填空题（1小题，计30分）";
    }

    void typeButtonShowsQuestionAndAnswerOfTheSet()
    {
        QFETCH(QString, set);
        QFETCH(QString, button);
        QFETCH(QString, title);
        const DistinctSystemColours colours;
        MachineRun run;
        run.setSession(QStringLiteral("上机"), QStringLiteral("训练"), set);
        const MachineEntry* entry = MachineSet::find(run.content, set, typeOfButton(button));
        const QStringList question = entry ? entry->questionLines : QStringList();
        const QStringList answer = entry ? entry->answerLines : QStringList();
        const QStringList header{title, QStringLiteral("注意下面出现的“考生文件夹”均为C：\\WEXAM\\35807953"),
                                 QString()};

        run.show(Window);
        run.click(Window, button);
        // Clicking the selected button again rebuilds the same text.
        run.click(Window, button);
        QCOMPARE(run.text(Window, QStringLiteral("Text1")), joinedLf(header + question, 73));
        // The selected type's button in the 3-D highlight colour, the others in the inactive caption text's.
        for (const char* other : {"Command3", "Command4", "Command5"}) {
            const QColor expected = QLatin1String(other) == button ? DistinctSystemColours::Highlight3D
                                                                   : DistinctSystemColours::InactiveCaptionText;
            QCOMPARE(forms::backColor(run.control(Window, QString::fromLatin1(other))), expected);
        }

        run.click(Window, QStringLiteral("Command1"));
        QVERIFY(run.form(QStringLiteral("Form47"))->isVisible());
        const QString shown = run.text(QStringLiteral("Form47"), QStringLiteral("Text1"));
        QCOMPARE(shown, joinedLf(answer, 50));
        QCOMPARE(shown.count(QLatin1Char('\n')), 49);
        QVERIFY(run.platform.messages.isEmpty());
    }

    void answerFollowsTheTypeSwitch()
    {
        MachineRun run;
        run.setSession(QStringLiteral("上机"), QStringLiteral("训练"), QStringLiteral("第14套"));
        run.show(Window);
        run.click(Window, QStringLiteral("Command1"));
        QVERIFY(run.text(QStringLiteral("Form47"), QStringLiteral("Text1"))
                    .startsWith(QStringLiteral("第1处填空：(*a)++\n")));
        run.click(Window, QStringLiteral("Command5"));
        run.click(Window, QStringLiteral("Command1"));
        QVERIFY(run.text(QStringLiteral("Form47"), QStringLiteral("Text1"))
                    .startsWith(QStringLiteral("void fun(int tt[M][N],int pp[N])\n{\n")));
    }

    // A folder path too long for the label shows whole, never elided: drawn smaller, its box grown into the frame
    // where it needs, keeping its top left corner. Its beginning and its end both show: the path without its first
    // characters or without its last shows other pixels. (tests/forms/tst_label_text.cpp reads the size it is
    // drawn at: 10 pixels or more.)
    void folderLabelShowsALongPathWhole()
    {
        MachineRun run;
        run.platform.candidateRootPath =
            run.candidateFolders.filePath(QStringLiteral("a folder with a rather long name/and one in it/wexam"));
        const QString folder = QDir::toNativeSeparators(run.candidateFolder());
        run.setSession(QStringLiteral("上机"), QStringLiteral("训练"), QStringLiteral("第1套"));
        run.show(Window);
        auto label = run.control<forms::Label>(Window, QStringLiteral("Label6"));
        QCOMPARE(label->text(), folder);
        QCOMPARE(label->pos(), forms::twipsRect(120, 480, 3015, 255).topLeft());
        QVERIFY(label->parentWidget()->rect().contains(label->geometry()));
        const auto shown = [label](const QString& text) {
            label->setText(text);
            return label->grab().toImage();
        };
        const QImage whole = shown(folder);
        QVERIFY(shown(folder.mid(4)) != whole);
        QVERIFY(shown(folder.chopped(1)) != whole);
        label->setText(folder);
    }

    // The folder is made on every load, and the root with it; a path is shown and used cleaned. Where the folder
    // cannot be made, one box says why, nothing is left behind and the window works on. A path in a box's text is
    // written "[[path]]".
    void candidateFolderIsPreparedOnEveryLoad_data()
    {
        // Paths: "@" the scratch folder, "#" the candidate folder's name, "<long>" folders below the scratch
        // folder so deep that the root can just be made and the folder in it no longer.
        QTest::addColumn<QString>("root");         // what the platform gives
        QTest::addColumn<QStringList>("present");  // what is there before: folders end in "/", files do not
        QTest::addColumn<QString>("folder");       // the folder as shown
        QTest::addColumn<QString>("reason");       // the second line of the box; empty: the folder is made
        QTest::newRow("nothing exists") << "@/wexam" << QStringList() << "@/wexam/#"
                                        << "";
        QTest::newRow("only the root exists") << "@/wexam" << QStringList{"wexam/"} << "@/wexam/#"
                                              << "";
        QTest::newRow("both exist") << "@/wexam" << QStringList{"wexam/", "wexam/#/"} << "@/wexam/#"
                                    << "";
        QTest::newRow("a path with /./ and a/../") << "@/./x/../wexam" << QStringList() << "@/wexam/#"
                                                   << "";
        QTest::newRow("a path that climbs above the top") << "/../..@/wexam" << QStringList() << "@/wexam/#"
                                                          << "";
        QTest::newRow("a file in the way of the root") << "@/wexam" << QStringList{"wexam"} << "@/wexam/#"
                                                       << "[[@/wexam]] 是一个文件，不是文件夹。";
        QTest::newRow("a file in the way of the folder") << "@/wexam" << QStringList{"wexam/", "wexam/#"} << "@/wexam/#"
                                                         << "[[@/wexam/#]] 是一个文件，不是文件夹。";
        QTest::newRow("a missing folder above the root, cleaned")
            << "@/gone/./x/../wexam" << QStringList() << "@/gone/wexam/#"
            << "[[@/gone]] 不存在。";
        QTest::newRow("a file above the root") << "@/above/wexam" << QStringList{"above"} << "@/above/wexam/#"
                                               << "[[@/above]] 不是文件夹。";
        QTest::newRow("a relative root without a stated problem")
            << "relative-wexam" << QStringList() << "relative-wexam/#"
            << "考生文件夹的根目录没有设定为完整的路径。";
        QTest::newRow("made half way: the root, not the folder, whose path is too long")
            << "@/<long>/wexam" << QStringList{"<long>/"} << "@/<long>/wexam/#"
            << "[[@/<long>/wexam/#]] 的路径超出了系统允许的长度。";
        QTest::newRow("a root whose path is too long")
            << "@/<long>/wexam/wexam" << QStringList{"<long>/wexam/"} << "@/<long>/wexam/wexam/#"
            << "[[@/<long>/wexam/wexam]] 的路径超出了系统允许的长度。";
    }

    void candidateFolderIsPreparedOnEveryLoad()
    {
        QFETCH(QString, root);
        QFETCH(QStringList, present);
        QFETCH(QString, folder);
        QFETCH(QString, reason);
        MachineRun run;
        const QString scratch = run.candidateFolders.path();
        // Deep enough that the root's path has 4,090 bytes, and the folder's more than the system allows (it counts
        // bytes: the scratch folder's name may hold characters of several).
        const QString deep = deepFolders(4084 - QFile::encodeName(scratch).size() - 1);
        const auto expand = [&](QString path) {
            return path.replace(QLatin1String("<long>"), deep)
                .replace(QLatin1Char('@'), scratch)
                .replace(QLatin1Char('#'), shipped::CandidateFolderName);
        };
        for (const QString& entry : present) {
            const QString path = QDir(scratch).filePath(expand(entry));
            if (path.endsWith(QLatin1Char('/'))) {
                QVERIFY(QDir().mkpath(path));
            } else {
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
        }
        run.platform.candidateRootPath = expand(root);
        folder = expand(folder);
        reason = withShownPaths(expand(reason));
        QCOMPARE(QFile::encodeName(expand(QStringLiteral("@/<long>/wexam"))).size(), 4090);
        const QString workingDirectory = QDir::currentPath();
        const auto listings = [&] { return everythingIn(scratch) + QDir::current().entryList(); };
        const QStringList before = listings();

        run.setSession(QStringLiteral("上机"), QStringLiteral("训练"), QStringLiteral("第1套"));
        run.show(Window);
        QCOMPARE(run.text(Window, QStringLiteral("Label6")), QDir::toNativeSeparators(folder));
        QCOMPARE(QDir::currentPath(), workingDirectory);
        const bool failing = !reason.isEmpty();
        QCOMPARE(QFileInfo(folder).isDir(), !failing);
        QCOMPARE(run.platform.messages.size(), failing ? 1 : 0);
        if (failing) {
            QCOMPARE(run.platform.messages[0].text.split(QLatin1Char('\n')).value(0),
                     QStringLiteral("无法建立考生文件夹 ") + platform::mb::pathText(folder));
            QCOMPARE(run.platform.messages[0].text.split(QLatin1Char('\n')).value(1), reason);
            QCOMPARE(run.platform.messages[0].flags, 48);
            QCOMPARE(run.platform.messages[0].title, shipped::ApplicationTitle);
            // Nothing is left behind, here or in the working directory.
            QCOMPARE(listings(), before);
        }
        // The window keeps working: the question is there whether or not the folder is.
        QVERIFY(run.text(Window, QStringLiteral("Text1")).contains(QStringLiteral("BLANK1.C")));

        // The shell opens in the folder, twice if asked twice; without a folder it does not open.
        run.trigger(Window, QStringLiteral("QDML"));
        run.trigger(Window, QStringLiteral("QDML"));
        const QStringList expected(failing ? 0 : 2, QDir::toNativeSeparators(folder));
        QCOMPARE(run.platform.shellFolders, expected);
        QCOMPARE(run.platform.messages.size(), failing ? 3 : 0);

        // A folder removed while the window is open is made again by the next load.
        if (!failing) {
            QVERIFY(QDir(folder).removeRecursively());
            run.unload(Window);
            run.show(Window);
            QVERIFY(QFileInfo(folder).isDir());
        }
    }

    // Outside Windows the root is a folder in the home folder that HOME names. A HOME that names no folder, or
    // one in which the root cannot be made, makes nothing anywhere; the message says why, naming the value
    // cleaned, and the window works on. A place that is there but takes no new folder is never called missing.
    // The look-up, the load and the shell run with the rights of a candidate without privileges.
    void rootInTheHomeFolder_data()
    {
        // "@" stands for a scratch folder that holds the folders "home" (anybody may write into it), "closed"
        // (nobody may) and "locked/home" ("locked" may not be searched), the file "a file", the links "loop" (to
        // itself) and "dangling", the folders "nowhere" and "circle", in which "wexam" is a link to nowhere and
        // a link to itself, the folder "made" with a folder "wexam" in it that nobody may write into, and a
        // folder named in GBK bytes with a folder named as those bytes read as UTF-8 beside it; "<300>" for 300
        // letters.
        QTest::addColumn<QByteArray>("home");  // "<unset>", or the value
        QTest::addColumn<QString>("rootName");
        QTest::addColumn<QString>("root");    // where the root is, when it can be used
        QTest::addColumn<QString>("reason");  // empty: the folder is made
        QTest::newRow("an existing folder") << QByteArray("@/home") << "wexam"
                                            << "@/home/wexam"
                                            << "";
        QTest::newRow("a path with /./ and a/../") << QByteArray("@/./x/../home/") << "wexam"
                                                   << "@/home/wexam"
                                                   << "";
        QTest::newRow("a path that climbs above the top") << QByteArray("/../..@/home") << "wexam"
                                                          << "@/home/wexam"
                                                          << "";
        QTest::newRow("unset") << QByteArray("<unset>") << "wexam"
                               << ""
                               << "找不到主文件夹：环境变量 HOME 没有设定。";
        QTest::newRow("empty") << QByteArray("") << "wexam"
                               << ""
                               << "找不到主文件夹：环境变量 HOME 是空的。";
        QTest::newRow("missing") << QByteArray("@/gone/home") << "wexam"
                                 << ""
                                 << "主文件夹 “[[@/gone/home]]”（环境变量 HOME）不存在。";
        QTest::newRow("missing, cleaned") << QByteArray("@/./x/../gone") << "wexam"
                                          << ""
                                          << "主文件夹 “[[@/gone]]”（环境变量 HOME）不存在。";
        QTest::newRow("a dangling link") << QByteArray("@/dangling") << "wexam"
                                         << ""
                                         << "主文件夹 “[[@/dangling]]”（环境变量 HOME）不存在。";
        QTest::newRow("a file") << QByteArray("@/a file") << "wexam"
                                << ""
                                << "主文件夹 “[[@/a file]]”（环境变量 HOME）不是文件夹。";
        QTest::newRow("a file on the way") << QByteArray("@/a file/home") << "wexam"
                                           << ""
                                           << "主文件夹 “[[@/a file/home]]”（环境变量 HOME）的路径中有一段不是文件夹。";
        QTest::newRow("a loop of links") << QByteArray("@/loop") << "wexam"
                                         << ""
                                         << "主文件夹 “[[@/loop]]”（环境变量 HOME）的路径中的链接绕成了圈。";
        QTest::newRow("a folder above that may not be searched")
            << QByteArray("@/locked/home") << "wexam"
            << ""
            << "主文件夹 “[[@/locked/home]]”（环境变量 HOME）无法查看：它上面的文件夹不允许进入。";
        QTest::newRow("longer than the system allows")
            << QByteArray("@/<300>") << "wexam"
            << ""
            << "主文件夹 “[[@/<300>]]”（环境变量 HOME）的路径超出了系统允许的长度。";
        // Bytes that are no UTF-8 text are shown by their codes, each isolated as a character that cannot be seen
        // ("<GBK>": the four bytes as the box and Label6 show them).
        QTest::newRow("GBK bytes, beside their reading as UTF-8")
            << QByteArray("@/\xD5\xC5\xC8\xFD") << "wexam"
            << ""
            << "主文件夹 “[[@/<GBK>]]”（环境变量 HOME）的名字含有不是 UTF-8 "
               "文字的字节，程序无法照原样读出它。";
        QTest::newRow("relative") << QByteArray("gone/home") << "wexam"
                                  << ""
                                  << "主文件夹 “[[gone/home]]”（环境变量 HOME）不是完整的路径。";
        QTest::newRow("a root whose parent is missing") << QByteArray("@/home") << "exams/wexam"
                                                        << ""
                                                        << "[[@/home/exams]] 不存在。";
        QTest::newRow("a home folder that may not be written") << QByteArray("@/closed") << "wexam"
                                                               << ""
                                                               << "[[@/closed]] 不允许写入，无法在其中建立文件夹。";
        QTest::newRow("a home folder of the system's own") << QByteArray("/proc") << "wexam"
                                                           << ""
                                                           << "[[/proc]] 不允许写入，无法在其中建立文件夹。";
        QTest::newRow("a root that is a link to nowhere") << QByteArray("@/nowhere") << "wexam"
                                                          << ""
                                                          << "[[@/nowhere/wexam]] 是一个指向不存在的位置的链接。";
        QTest::newRow("a root that is a link to itself") << QByteArray("@/circle") << "wexam"
                                                         << ""
                                                         << "[[@/circle/wexam]] 的路径中的链接绕成了圈。";
        QTest::newRow("a root that may not be written") << QByteArray("@/made") << "wexam"
                                                        << ""
                                                        << "[[@/made/wexam]] 不允许写入，无法在其中建立文件夹。";
    }

    void rootInTheHomeFolder()
    {
        QFETCH(QByteArray, home);
        QFETCH(QString, rootName);
        QFETCH(QString, root);
        QFETCH(QString, reason);
        QTemporaryDir scratch;
        const QByteArray gbk("\xD5\xC5\xC8\xFD");
        const QString letters(300, QLatin1Char('n'));
        home.replace("@", QFile::encodeName(scratch.path())).replace("<300>", letters.toLatin1());
        root.replace(QLatin1Char('@'), scratch.path());
        const QString gbkShown =
            QStringLiteral("\u2066<0xD5>\u2069\u2066<0xC5>\u2069\u2066<0xC8>\u2069\u2066<0xFD>\u2069");
        reason =
            withShownPaths(reason.replace(QLatin1Char('@'), scratch.path()).replace(QLatin1String("<300>"), letters))
                .replace(QLatin1String("<GBK>"), gbkShown);
        const QString locked = scratch.filePath(QStringLiteral("locked"));
        const QByteArray gbkFolder = QFile::encodeName(scratch.path()) + '/' + gbk;
        // The scratch folder cannot remove a name that does not read back as itself.
        const auto cleanUp = qScopeGuard([&] {
            QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            ::rmdir(gbkFolder.constData());
        });
        const auto inScratch = [&](const char* name) { return scratch.filePath(QString::fromLatin1(name)); };
        for (const char* folder : {"home", "closed", "locked/home", "nowhere", "circle", "made/wexam"})
            QVERIFY(QDir().mkpath(inScratch(folder)));
        QVERIFY(QDir().mkdir(scratch.filePath(QFile::decodeName(gbk))));
        QCOMPARE(::mkdir(gbkFolder.constData(), 0755), 0);
        QVERIFY(QFile::link(QStringLiteral("loop"), inScratch("loop")));
        QVERIFY(QFile::link(QStringLiteral("gone"), inScratch("dangling")));
        QVERIFY(QFile::link(QStringLiteral("gone"), inScratch("nowhere/wexam")));
        QVERIFY(QFile::link(QStringLiteral("wexam"), inScratch("circle/wexam")));
        QFile file(inScratch("a file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                            QFile::ReadOther | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(scratch.path(), readOnly | QFile::WriteOwner));
        QVERIFY(QFile::setPermissions(inScratch("home"),
                                      readOnly | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
        for (const char* folder : {"closed", "made/wexam"})
            QVERIFY(QFile::setPermissions(inScratch(folder), readOnly));
        QVERIFY(QFile::setPermissions(locked, {}));

        const QByteArray savedHome = qgetenv("HOME");
        const bool homeWasSet = qEnvironmentVariableIsSet("HOME");
        const auto restoreHome = qScopeGuard([&] {
            if (homeWasSet)
                qputenv("HOME", savedHome);
            else
                qunsetenv("HOME");
        });
        if (home == "<unset>")
            qunsetenv("HOME");
        else
            qputenv("HOME", home);
        // A relative HOME would be read from the working directory: a quiet one of the test's own, which nothing
        // else fills meanwhile.
        QTemporaryDir workingFolder;
        const QString savedWorkingFolder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(workingFolder.path()));
        const auto restoreWorkingFolder = qScopeGuard([&] { QDir::setCurrent(savedWorkingFolder); });
        // What is there before: the scratch folder, the working directory and the top of the file system.
        const auto listings = [&] {
            return everythingIn(scratch.path()) + QDir::current().entryList() + QDir::root().entryList();
        };
        const QStringList before = listings();

        MachineRun run;
        platform::CandidateRoot found;
        {
            const Unprivileged candidate;
            if (QDir().mkdir(inScratch("closed/probe"))) {
                QDir().rmdir(inScratch("closed/probe"));
                if (::geteuid() == 0)
                    QFAIL("this test runs as root and cannot give up root's right to write into any folder");
                QSKIP("this test runs with the right to write into any folder, which it cannot give up here");
            }
            struct stat seen {};
            if (home.contains("/locked/") &&
                ::stat(QFile::encodeName(locked + QStringLiteral("/home")).constData(), &seen) == 0)
                QSKIP("this test runs with the rights to enter any folder, which it cannot give up here");
            found = platform::candidateRootInHome(rootName);
            run.platform.candidateRootPath = found.path;
            run.platform.candidateRootProblem = found.problem;
            run.setSession(QStringLiteral("上机"), QStringLiteral("训练"), QStringLiteral("第1套"));
            run.show(Window);
            run.trigger(Window, QStringLiteral("QDML"));
        }
        // The window shows the folder as it is, the bytes that are no UTF-8 text by their codes.
        const QString shownFolder =
            home.contains(gbk) ? scratch.filePath(gbkShown + QStringLiteral("/wexam/35807953")) : run.candidateFolder();
        QCOMPARE(run.text(Window, QStringLiteral("Label6")), QDir::toNativeSeparators(shownFolder));

        if (reason.isEmpty()) {
            QCOMPARE(found.path, root);
            QVERIFY2(!found.problem, qPrintable(platform::describe(found.problem)));
            QVERIFY(QFileInfo(run.candidateFolder()).isDir());
            QVERIFY(run.platform.messages.isEmpty());
            QCOMPARE(run.platform.shellFolders, QStringList{QDir::toNativeSeparators(run.candidateFolder())});
            return;
        }
        QCOMPARE(listings(), before);
        QVERIFY(run.platform.shellFolders.isEmpty());
        QCOMPARE(run.platform.messages.size(), 2);  // on opening, and for the shell
        for (const FakePlatform::MessageCall& message : run.platform.messages) {
            QCOMPARE(message.text.split(QLatin1Char('\n')).value(1), reason);
            QCOMPARE(message.flags, 48);
        }
        // The window keeps working: its question, the other types and the answers.
        QVERIFY(run.text(Window, QStringLiteral("Text1")).contains(QStringLiteral("BLANK1.C")));
        run.click(Window, QStringLiteral("Command5"));
        QVERIFY(run.text(Window, QStringLiteral("Text1")).contains(QStringLiteral("PROG1.C")));
        run.click(Window, QStringLiteral("Command1"));
        QVERIFY(run.form(QStringLiteral("Form47"))->isVisible());
    }

    void shellThatCannotStartIsReported()
    {
        MachineRun run;
        run.platform.shellStarts = false;
        run.show(Window);
        run.trigger(Window, QStringLiteral("QDML"));
        QCOMPARE(run.platform.shellFolders.size(), 1);
        QCOMPARE(run.platform.messages.size(), 1);
        QVERIFY(run.platform.messages[0].text.contains(QStringLiteral("无法打开命令窗口")));
        QVERIFY(run.form(Window)->isVisible());
    }

    // 进入考生文件夹 starts the desktop's terminal in the candidate folder: the one TERMINAL names, else the system's
    // x-terminal-emulator. A terminal that is not there, that cannot start or that ends with a failure before its
    // window shows gets the box of no command window, also when the answer comes later, and the window keeps working.
    // Each run's PATH holds only the terminals of its row, which record where they ran and end, so that no real
    // terminal opens.
    void terminalThatFailsGetsTheBox_data()
    {
        QTest::addColumn<QString>("terminal");      // TERMINAL; "@" stands for the run's own folder of terminals
        QTest::addColumn<QByteArray>("systemOne");  // the script of the x-terminal-emulator in PATH; none when empty
        QTest::addColumn<bool>("started");          // whether a terminal started
        QTest::addColumn<QString>("ranIn");         // the terminal that ran in the candidate folder, by its name
        const QByteArray recordsAndSucceeds = "#!/bin/sh\npwd > \"$0.ran\"\nexit 0\n";
        const QByteArray recordsAndFails = "#!/bin/sh\npwd > \"$0.ran\"\nexit 3\n";
        // "@/fails" fails at once, and the program looks only once it has ended.
        QTest::newRow("a terminal that fails at once") << "@/fails" << QByteArray() << false << "";
        QTest::newRow("a terminal that is not there") << "/nowhere/terminal" << QByteArray() << false << "";
        QTest::newRow("a file that is no program") << "@/garbage" << QByteArray() << false << "";
        QTest::newRow("a terminal that hands its window over and ends well")
            << "/bin/true" << QByteArray() << true << "";
        QTest::newRow("the chosen terminal fails, the system's starts")
            << "@/fails" << recordsAndSucceeds << true << "x-terminal-emulator";
        QTest::newRow("no terminal chosen, the system's fails at once")
            << "" << recordsAndFails << false << "x-terminal-emulator";
        QTest::newRow("no terminal at all") << "" << QByteArray() << false << "";
        // Later than the first moments, where the desktop's windows cannot be known (the offscreen test platform).
        QTest::newRow("the system's fails after three seconds")
            << "" << QByteArray("#!/bin/sh\npwd > \"$0.ran\"\n/bin/sleep 3\nexit 3\n") << false
            << "x-terminal-emulator";
    }

    void terminalThatFailsGetsTheBox()
    {
        QFETCH(QString, terminal);
        QFETCH(QByteArray, systemOne);
        QFETCH(bool, started);
        QFETCH(QString, ranIn);
        QTemporaryDir terminals;
        QFile garbage(terminals.filePath(QStringLiteral("garbage")));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("\x7f\x01 no program\n");
        garbage.close();
        QVERIFY(garbage.setPermissions(garbage.permissions() | QFile::ExeOwner));
        QFile fails(terminals.filePath(QStringLiteral("fails")));
        QVERIFY(fails.open(QIODevice::WriteOnly));
        fails.write("#!/bin/sh\necho $$ > \"$0.pid.new\"\n/bin/mv \"$0.pid.new\" \"$0.pid\"\nexit 1\n");
        fails.close();
        QVERIFY(fails.setPermissions(fails.permissions() | QFile::ExeOwner));
        if (!systemOne.isEmpty()) {
            QFile script(terminals.filePath(QStringLiteral("x-terminal-emulator")));
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write(systemOne);
            script.close();
            QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));
        }
        const Variable path("PATH", QFile::encodeName(terminals.path()));
        const Variable chosen("TERMINAL",
                              terminal.isEmpty()
                                  ? QByteArray()
                                  : QFile::encodeName(QString(terminal).replace(QLatin1Char('@'), terminals.path())));

        MachineRun run;
        run.platform.realShell = true;
        run.setSession(QStringLiteral("上机"), QStringLiteral("训练"), QStringLiteral("第1套"));
        run.show(Window);
        run.trigger(Window, QStringLiteral("QDML"));
        if (terminal == QLatin1String("@/fails"))
            QVERIFY(endedUnseen(terminals.filePath(QStringLiteral("fails.pid"))));
        QTRY_COMPARE_WITH_TIMEOUT(run.platform.shellAnswers.size(), 1, 20000);
        QCOMPARE(run.platform.shellAnswers, QList<bool>{started});
        if (started) {
            QVERIFY(run.platform.messages.isEmpty());
        } else {
            QCOMPARE(run.platform.messages.size(), 1);
            QVERIFY(run.platform.messages[0].text.startsWith(
                QStringLiteral("无法打开命令窗口，请在文件管理器中进入考生文件夹 ")));
            QCOMPARE(run.platform.messages[0].flags, 48);
        }
        if (!ranIn.isEmpty()) {
            QFile ran(terminals.filePath(ranIn + QStringLiteral(".ran")));
            QVERIFY(ran.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromLocal8Bit(ran.readAll()).trimmed(), run.candidateFolder());
        }
        // The window keeps working.
        run.click(Window, QStringLiteral("Command5"));
        QVERIFY(run.text(Window, QStringLiteral("Text1")).contains(QStringLiteral("PROG1.C")));
    }

    // A terminal that has started runs on when the program that started it is gone.
    void terminalRunsOnAfterTheProgram()
    {
        QTemporaryDir terminals;
        const QString pidFile = terminals.filePath(QStringLiteral("pid"));
        QFile script(terminals.filePath(QStringLiteral("terminal")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho $$ > \"$0.pid.new\"\n/bin/mv \"$0.pid.new\" \"" + QFile::encodeName(pidFile) +
                     "\"\nexec /bin/sleep 300\n");
        script.close();
        QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));
        const Variable chosen("TERMINAL", QFile::encodeName(script.fileName()));
        const Variable path("PATH", QFile::encodeName(terminals.path()));

        pid_t terminal = 0;
        const auto endTerminal = qScopeGuard([&] {
            if (terminal > 0)
                ::kill(terminal, SIGKILL);
        });
        {
            MachineRun run;
            run.platform.realShell = true;
            run.setSession(QStringLiteral("上机"), QStringLiteral("训练"), QStringLiteral("第1套"));
            run.show(Window);
            run.trigger(Window, QStringLiteral("QDML"));
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(pidFile), 20000);
            QFile pid(pidFile);
            QVERIFY(pid.open(QIODevice::ReadOnly));
            terminal = pid_t(pid.readAll().trimmed().toInt());
            QVERIFY(terminal > 0);
            QVERIFY(run.platform.messages.isEmpty());
        }
        // The run's windows and platform are gone; the terminal is still there, and no zombie.
        QCOMPARE(::kill(terminal, 0), 0);
        QFile status(QStringLiteral("/proc/%1/stat").arg(terminal));
        if (status.open(QIODevice::ReadOnly))
            QVERIFY(!status.readAll().contains(") Z "));
    }

    // Answers are open in machine training and from the review on, also when the window loads again.
    void answersOpenOnlyInTrainingAndReview_data()
    {
        QTest::addColumn<QString>("studyMode");
        QTest::addColumn<QString>("barCaption");  // the bar's 交卷 / 退出 as the road leaves it; empty: no timer bar
        QTest::addColumn<bool>("open");
        QTest::newRow("exam") << "考试"
                              << "交卷" << false;
        QTest::newRow("exam, review begun") << "考试"
                                            << "退出" << true;
        QTest::newRow("training") << "训练"
                                  << "退出" << true;
        QTest::newRow("training before the bar is set") << "训练"
                                                        << "" << true;
    }

    void answersOpenOnlyInTrainingAndReview()
    {
        QFETCH(QString, studyMode);
        QFETCH(QString, barCaption);
        QFETCH(bool, open);
        MachineRun run;
        run.setSession(QStringLiteral("上机"), studyMode, QStringLiteral("第14套"));
        if (!barCaption.isEmpty()) {
            // The bar leads out as it does from the review on (or after the paper-set window's "确定" in training).
            auto bar = run.form<TimerBar>(QStringLiteral("Form32"));
            if (barCaption == QStringLiteral("退出"))
                bar->beginReview();
            QCOMPARE(run.text(QStringLiteral("Form32"), QStringLiteral("Label6")), barCaption);
        }
        for (int load = 0; load < 2; ++load) {
            run.unload(Window);
            run.show(Window);
            QCOMPARE(run.control(Window, QStringLiteral("Command1"))->isEnabled(), open);
        }
    }
};

EXAM_TEST(MachineWindowTest)
#include "tst_machine_window.moc"
