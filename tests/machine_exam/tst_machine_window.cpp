// The machine exam window: the question of the selected type for the set of the session, its answer in
// the answer window, the candidate folder and the command shell, and when the answers are open.
#include "MachineRun.h"

#include "content/MachineSet.h"
#include "exam_settings.h"
#include "forms/Design.h"
#include "forms/Label.h"
#include "machine_exam/SystemColours.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>

using system_colours::SystemColour;

namespace {

const QString Window = QStringLiteral("Form16");

QString joinedLf(const QStringList& lines, int count)
{
    QStringList all = lines;
    while (all.size() < count)
        all << QString();
    return all.join(QLatin1Char('\n'));
}

MachineQuestionType typeOfButton(const QString& button)
{
    if (button == QLatin1String("Command4"))
        return MachineQuestionType::Modify;
    if (button == QLatin1String("Command5"))
        return MachineQuestionType::Design;
    return MachineQuestionType::FillIn;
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
        MachineRun run;
        run.setSession(QStringLiteral("上机"), QStringLiteral("训练"), set);
        const MachineEntry* entry = MachineSet::find(run.content, set, typeOfButton(button));
        const QStringList question = entry ? entry->questionLines : QStringList();
        const QStringList answer = entry ? entry->answerLines : QStringList();
        const QString number = settings::simulatedCandidateNumber();
        const QStringList header{
            title, QStringLiteral("注意下面出现的“考生文件夹”均为C：\\WEXAM\\") + number.left(4) + number.right(4),
            QString()};

        run.registry.show(Window);
        run.click(Window, button);
        // Clicking the selected button again rebuilds the same text.
        run.click(Window, button);
        QCOMPARE(run.text(Window, QStringLiteral("Text1")), joinedLf(header + question, 73));
        for (const char* other : {"Command3", "Command4", "Command5"}) {
            const SystemColour expected =
                QLatin1String(other) == button ? SystemColour::Highlight3D : SystemColour::InactiveCaptionText;
            QCOMPARE(system_colours::backColour(run.control(Window, QString::fromLatin1(other))), expected);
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
        run.registry.show(Window);
        run.click(Window, QStringLiteral("Command1"));
        QVERIFY(run.text(QStringLiteral("Form47"), QStringLiteral("Text1"))
                    .startsWith(QStringLiteral("第1处填空：(*a)++\n")));
        run.click(Window, QStringLiteral("Command5"));
        run.click(Window, QStringLiteral("Command1"));
        QVERIFY(run.text(QStringLiteral("Form47"), QStringLiteral("Text1"))
                    .startsWith(QStringLiteral("void fun(int tt[M][N],int pp[N])\n{\n")));
    }

    // A folder path too long for the label shows "…" and its end, the folder's name whole, in the label's own
    // font; the tool tip shows it all.
    void folderLabelElidesALongPathAtTheLeft()
    {
        MachineRun run;
        run.platform.candidateRootPath =
            run.candidateFolders.filePath(QStringLiteral("a folder with a rather long name/and one in it/wexam"));
        const QString folder = QDir::toNativeSeparators(run.candidateFolder());
        run.setSession(QStringLiteral("上机"), QStringLiteral("训练"), QStringLiteral("第1套"));
        run.registry.show(Window);
        auto label = run.control<forms::Label>(Window, QStringLiteral("Label6"));
        QCOMPARE(label->text(), folder);
        QCOMPARE(label->toolTip(), folder);
        QCOMPARE(label->shownFont(), label->font());
        const QString shown = label->shownText();
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(shown) <= label->contentsRect().width());
        const QString name = QDir::separator() + QFileInfo(run.candidateFolder()).fileName();
        QVERIFY2(shown.startsWith(QChar(0x2026)) && shown.endsWith(name) && folder.endsWith(shown.mid(1)),
                 qPrintable(shown));
    }

    void candidateFolderIsPreparedOnEveryLoad_data()
    {
        QTest::addColumn<bool>("parentExists");
        QTest::addColumn<bool>("folderExists");
        QTest::addColumn<QString>("fileInTheWay");  // "", "parent" or "folder"
        QTest::newRow("nothing exists") << false << false << "";
        QTest::newRow("only the parent exists") << true << false << "";
        QTest::newRow("both exist") << true << true << "";
        QTest::newRow("a file in the way of the parent") << false << false << "parent";
        QTest::newRow("a file in the way of the folder") << true << false << "folder";
    }

    void candidateFolderIsPreparedOnEveryLoad()
    {
        QFETCH(bool, parentExists);
        QFETCH(bool, folderExists);
        QFETCH(QString, fileInTheWay);
        MachineRun run;
        const QString root = run.platform.candidateRootPath;
        const QString folder = run.candidateFolder();
        if (parentExists)
            QVERIFY(QDir().mkpath(root));
        if (folderExists)
            QVERIFY(QDir().mkpath(folder));
        if (!fileInTheWay.isEmpty()) {
            QFile file(fileInTheWay == QLatin1String("parent") ? root : folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString workingDirectory = QDir::currentPath();

        run.setSession(QStringLiteral("上机"), QStringLiteral("训练"), QStringLiteral("第1套"));
        run.registry.show(Window);
        QCOMPARE(run.text(Window, QStringLiteral("Label6")), QDir::toNativeSeparators(folder));
        QCOMPARE(QDir::currentPath(), workingDirectory);
        const bool failing = !fileInTheWay.isEmpty();
        QCOMPARE(QFileInfo(folder).isDir(), !failing);
        QCOMPARE(run.platform.messages.size(), failing ? 1 : 0);
        if (failing) {
            QVERIFY(run.platform.messages[0].text.contains(QDir::toNativeSeparators(folder)));
            QCOMPARE(run.platform.messages[0].flags, 48);
            QCOMPARE(run.platform.messages[0].title, settings::applicationTitle());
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
            run.registry.unload(Window);
            run.registry.show(Window);
            QVERIFY(QFileInfo(folder).isDir());
        }
    }

    // Outside Windows the root is a folder in the home folder that HOME names. A HOME that names no folder
    // makes nothing anywhere; the message says why, naming the value, and the window works on.
    void rootInTheHomeFolder_data()
    {
        QTest::addColumn<QString>("home");  // "<unset>", or the value with "@" for a scratch folder
        QTest::addColumn<QString>("rootName");
        QTest::addColumn<QString>("reason");  // empty: the folder is made
        QTest::newRow("an existing folder") << "@/home"
                                            << "wexam"
                                            << "";
        QTest::newRow("unset") << "<unset>"
                               << "wexam"
                               << "找不到主文件夹：环境变量 HOME 没有设定。";
        QTest::newRow("empty") << ""
                               << "wexam"
                               << "找不到主文件夹：环境变量 HOME 是空的。";
        QTest::newRow("missing") << "@/gone/home"
                                 << "wexam"
                                 << "主文件夹 “@/gone/home”（环境变量 HOME）不存在。";
        QTest::newRow("a file") << "@/a file"
                                << "wexam"
                                << "主文件夹 “@/a file”（环境变量 HOME）不是文件夹。";
        QTest::newRow("relative") << "gone/home"
                                  << "wexam"
                                  << "主文件夹 “gone/home”（环境变量 HOME）不是完整的路径。";
        QTest::newRow("a root whose parent is missing") << "@/home"
                                                        << "exams/wexam"
                                                        << "@/home/exams 不存在。";
    }

    void rootInTheHomeFolder()
    {
        QFETCH(QString, home);
        QFETCH(QString, rootName);
        QFETCH(QString, reason);
        const QTemporaryDir scratch;
        const QString scratchPath = QDir::toNativeSeparators(scratch.path());
        home.replace(QLatin1Char('@'), scratch.path());
        reason.replace(QLatin1Char('@'), scratchPath);
        QVERIFY(QDir().mkpath(scratch.filePath(QStringLiteral("home"))));
        QFile file(scratch.filePath(QStringLiteral("a file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        platform::CandidateRoot root;
        {
            const QByteArray savedHome = qgetenv("HOME");
            const bool homeWasSet = qEnvironmentVariableIsSet("HOME");
            const auto restoreHome = qScopeGuard([&] {
                if (homeWasSet)
                    qputenv("HOME", savedHome);
                else
                    qunsetenv("HOME");
            });
            if (home == QLatin1String("<unset>"))
                qunsetenv("HOME");
            else
                qputenv("HOME", home.toLocal8Bit());
            root = platform::candidateRootInHome(rootName);
        }
        // What is there before: the scratch folder, the working directory and the top of the file system.
        const auto listings = [&] {
            return QStringList{QDir(scratch.path()).entryList().join(QLatin1Char('|')),
                               QDir::current().entryList().join(QLatin1Char('|')),
                               QDir::root().entryList().join(QLatin1Char('|'))};
        };
        const QStringList before = listings();

        MachineRun run;
        run.platform.candidateRootPath = root.path;
        run.platform.candidateRootProblem = root.problem;
        run.setSession(QStringLiteral("上机"), QStringLiteral("训练"), QStringLiteral("第1套"));
        run.registry.show(Window);
        run.trigger(Window, QStringLiteral("QDML"));
        QCOMPARE(run.text(Window, QStringLiteral("Label6")), QDir::toNativeSeparators(run.candidateFolder()));

        if (reason.isEmpty()) {
            QCOMPARE(root.path, QDir(home).filePath(rootName));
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
        run.registry.show(Window);
        run.trigger(Window, QStringLiteral("QDML"));
        QCOMPARE(run.platform.shellFolders.size(), 1);
        QCOMPARE(run.platform.messages.size(), 1);
        QVERIFY(run.platform.messages[0].text.contains(QStringLiteral("无法打开命令窗口")));
        QVERIFY(run.form(Window)->isVisible());
    }

    // Answers are open in machine training and from the review on, also when the window loads again.
    void answersOpenOnlyInTrainingAndReview_data()
    {
        QTest::addColumn<QString>("studyMode");
        QTest::addColumn<QString>("barCaption");  // empty: no timer bar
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
        if (!barCaption.isEmpty())
            forms::setTextOf(run.control(QStringLiteral("Form32"), QStringLiteral("Label6")), barCaption);
        for (int load = 0; load < 2; ++load) {
            run.registry.unload(Window);
            run.registry.show(Window);
            QCOMPARE(run.control(Window, QStringLiteral("Command1"))->isEnabled(), open);
        }
    }
};

EXAM_TEST(MachineWindowTest)
#include "tst_machine_window.moc"
