// Message boxes as the desktop shows them: Qt's own Chinese captions of the standard buttons and the keys
// that answer them, around the program's texts, icons, titles and default buttons; what a box quotes, and the
// windows behind an open box.
#include "MachineRun.h"
#include "ShippedSettings.h"

#include "platform/Platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

namespace {

const QString Login = QStringLiteral("Form14");
const QString Bar = QStringLiteral("Form32");
const QString Window = QStringLiteral("Form16");
const QString HandIn = QStringLiteral("Form38");
const QString TimeUpText = QStringLiteral("时间已到，考试结束！");
// A home folder that is not there: the exam window's load opens a box.
const platform::FolderProblem NoHome{platform::FolderFault::Missing, QStringLiteral("/nowhere"), true};

// The title of a window as the desktop shows it. Under X it is the window's name as the window manager reads it
// (_NET_WM_NAME, read by xprop); elsewhere, where no desktop shows a title, it is the title that Qt hands the
// platform: the window's own, or the application's name when that is empty.
QString titleOnTheDesktop(const QWidget& window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return window.windowTitle().isEmpty() ? QCoreApplication::applicationName() : window.windowTitle();
    QGuiApplication::sync();
    QProcess xprop;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    xprop.setProcessEnvironment(environment);
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window.winId()),
                                          QStringLiteral("-notype"), QStringLiteral("_NET_WM_NAME")});
    if (!xprop.waitForFinished(10000) || xprop.exitStatus() != QProcess::NormalExit || xprop.exitCode() != 0) {
        QTest::qFail(
            qPrintable(
                QStringLiteral("xprop cannot read the title of %1: %2").arg(window.objectName(), xprop.errorString())),
            __FILE__, __LINE__);
        return {};
    }
    // _NET_WM_NAME = "title"
    const QString line = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    const qsizetype open = line.indexOf(QLatin1Char('"'));
    return open < 0 || !line.endsWith(QLatin1Char('"')) ? line : line.mid(open + 1, line.size() - open - 2);
}

// What a message box shows: its buttons' captions from left to right (a mnemonic's "&" is drawn as the
// underline of its letter), the caption of its default button, its title, also as the desktop shows it, and its
// icon.
struct ShownBox {
    QStringList captions;
    QString defaultCaption;
    QString title;
    QString desktopTitle;  // the title as the desktop shows it
    int icon = QMessageBox::NoIcon;
};

ShownBox read(const QMessageBox& box)
{
    QList<QAbstractButton*> buttons = box.buttons();
    std::sort(buttons.begin(), buttons.end(), [&box](QAbstractButton* a, QAbstractButton* b) {
        return a->mapTo(&box, QPoint()).x() < b->mapTo(&box, QPoint()).x();
    });
    ShownBox shown;
    for (QAbstractButton* button : buttons)
        shown.captions << button->text();
    shown.defaultCaption = box.defaultButton() ? box.defaultButton()->text() : QString();
    shown.title = box.windowTitle();
    shown.desktopTitle = titleOnTheDesktop(box);
    shown.icon = box.icon();
    return shown;
}

// The bar's minute timer runs until the clock shows 0: the end of the exam time.
void runOutTheExamTime(MachineRun& run)
{
    for (int i = 0; i < 59 && run.text(Bar, QStringLiteral("Label5")) != QLatin1String("0"); ++i)
        run.fireTimer(Bar, QStringLiteral("Timer1"));
}

// A machine exam on 第14套 up to the step that opens the box named, which the step leaves open.
void openBox(MachineRun& run, const QString& box)
{
    const QString exam = QStringLiteral("第14套");
    if (box == QLatin1String("load folder")) {
        run.platform.candidateRootProblem = NoHome;
        run.startExam(exam);
        return;
    }
    run.startExam(exam);
    if (box == QLatin1String("folder")) {
        // The candidate folder was removed and a file took its name.
        QDir(run.candidateFolder()).removeRecursively();
        QFile file(run.candidateFolder());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        run.trigger(Window, QStringLiteral("QDML"));
    } else if (box == QLatin1String("shell")) {
        run.platform.shellStarts = false;
        run.trigger(Window, QStringLiteral("QDML"));
    } else if (box == QLatin1String("hand-in")) {
        run.click(Bar, QStringLiteral("Label6"));
    } else if (box == QLatin1String("password")) {
        run.click(Bar, QStringLiteral("Label6"));
        run.fireTimer(HandIn, QStringLiteral("Timer2"));
        run.typeKeys(HandIn, QStringLiteral("Text1"), QStringLiteral("12345"));
        run.click(HandIn, QStringLiteral("Command1"));
    } else if (box.isEmpty()) {
        runOutTheExamTime(run);
    }
}

// The roads to a box that holds up a click of another window, or of its own. Each ends with the step that opens
// the box; the box is answered with Enter.
using Road = std::function<void(MachineRun&)>;

void loginConfirmation(MachineRun& run)
{
    run.show(Login);
    run.typeKeys(Login, QStringLiteral("Text1"), shipped::CandidateNumber);
    run.click(Login, QStringLiteral("Label1"));
}

// The paper-set window's 确定 in machine training, the exam window's load holding it up.
void trainingLoad(MachineRun& run)
{
    run.platform.candidateRootProblem = NoHome;
    run.setSession(QStringLiteral("上机"), QStringLiteral("训练"), QStringLiteral("第14套"));
    run.show(QStringLiteral("Form10"));
    run.click(QStringLiteral("Form10"), QStringLiteral("Command2"));
}

// The start screen's 开始答题并计时, the exam window's load holding it up.
void examLoad(MachineRun& run)
{
    run.platform.candidateRootProblem = NoHome;
    run.startExam(QStringLiteral("第14套"));
}

// The review prompt's 是 after the time-up and the hand-in, the exam window's load holding it up.
void reviewLoad(MachineRun& run)
{
    run.startExam(QStringLiteral("第14套"));
    runOutTheExamTime(run);
    run.click(Bar, QStringLiteral("Label6"));
    run.fireTimer(HandIn, QStringLiteral("Timer2"));
    run.typeKeys(HandIn, QStringLiteral("Text1"), shipped::InvigilatorPassword);
    run.click(HandIn, QStringLiteral("Command1"));
    run.platform.candidateRootProblem = NoHome;
    run.click(QStringLiteral("Form39"), QStringLiteral("Command1"));
}

void noCommandWindow(MachineRun& run)
{
    run.startExam(QStringLiteral("第14套"));
    run.platform.shellStarts = false;
    run.trigger(Window, QStringLiteral("QDML"));
}

// The next steps of the roads.
void loginDraw(MachineRun& run)
{
    run.click(Login, QStringLiteral("Label1"));
    run.fireTimer(Login, QStringLiteral("Timer1"));
}

void clickBar(MachineRun& run, const QString& label)
{
    run.click(Bar, label);
}

// What the user has before them: the windows on screen, those loaded, every box so far ("@" for the candidate
// folders' root, which is a scratch folder of each run) and the bar's buttons.
QStringList stateOf(MachineRun& run)
{
    QStringList state{run.visibleForms().join(QLatin1Char(' ')), run.loadedForms().join(QLatin1Char(' '))};
    for (const FakePlatform::MessageCall& call : run.platform.messages)
        state << QString(call.text).replace(QDir::toNativeSeparators(run.platform.candidateRootPath),
                                            QStringLiteral("@"));
    if (run.isLoaded(Bar))
        state << run.texts(Bar, {QStringLiteral("Label1"), QStringLiteral("Label6")});
    return state;
}

void answerWithEnter(QMessageBox& box)
{
    QTest::keyClick(&box, Qt::Key_Return);
}

enum Closing { WindowManager, FromCode, Unload };

// The characters that a text takes in a box: the marks of the isolates around a code take none.
qsizetype widthOf(QString text)
{
    return text.remove(QChar(0x2066)).remove(QChar(0x2069)).size();
}

// Whether a box shows `shown` for the path, in which each character that cannot be seen stands as its code, as the
// box shows it: whole, or cut in the middle with "…" to 60 characters, its beginning and its end kept. A cut never
// falls inside a code, so that a path with codes may show a few characters less.
bool showsPath(const QString& shown, const QString& path)
{
    if (shown == path)
        return true;
    const QStringList parts = shown.split(QChar(0x2026));
    if (widthOf(path) <= 60 || parts.size() != 2 || parts[0].isEmpty() || parts[1].isEmpty() ||
        !path.startsWith(parts[0]) || !path.endsWith(parts[1]))
        return false;
    const auto wholeCodes = [](const QString& part) { return part.count(QChar(0x2066)) == part.count(QChar(0x2069)); };
    if (!wholeCodes(parts[0]) || !wholeCodes(parts[1]))
        return false;
    const int codeWidth = 8;  // "<U+200B>"
    return path.contains(QChar(0x2066)) ? widthOf(shown) <= 60 && widthOf(shown) > 60 - 2 * codeWidth
                                        : widthOf(shown) == 60;
}

// Whether a box's text is the expected one, in which "[[path]]" stands for the path between the marks of an
// isolate, whole or cut in the middle.
bool matches(const QString& text, const QString& expected)
{
    qsizetype at = 0;
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = expected.indexOf(QLatin1String("[["), from);
        const QString words = expected.mid(from, open < 0 ? -1 : open - from);
        if (text.mid(at, words.size()) != words)
            return false;
        at += words.size();
        if (open < 0)
            return at == text.size();
        const qsizetype close = expected.indexOf(QLatin1String("]]"), open);
        const QString path = QDir::toNativeSeparators(expected.mid(open + 2, close - open - 2));
        if (text.mid(at, 1) != QChar(0x2068))
            return false;
        // The end of the isolate, past those of the codes inside it.
        qsizetype end = at + 1;
        for (int depth = 1; end < text.size(); ++end) {
            const char16_t c = text.at(end).unicode();
            depth += c >= 0x2066 && c <= 0x2068 ? 1 : c == 0x2069 ? -1 : 0;
            if (depth == 0)
                break;
        }
        if (end == text.size() || !showsPath(text.mid(at + 1, end - at - 1), path))
            return false;
        at = end + 1;
        from = close + 2;
    }
}

}  // namespace

Q_DECLARE_METATYPE(Road)

class MessageBoxTest : public QObject {
    Q_OBJECT
private slots:
    void buttonsSpeakChinese_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("defaultCaption");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("desktopTitle");  // an empty title shows the application's title, never the file's
        QTest::addColumn<int>("icon");
        QTest::addColumn<QStringList>("visible");  // the windows on screen once the box is answered

        const QStringList okCancel{QStringLiteral("确定"), QStringLiteral("取消")};
        const QStringList yesNo{QStringLiteral("是(&Y)"), QStringLiteral("否(&N)")};
        const QString handInTitle = QStringLiteral("全国计算机等级考试_信息提示");
        const QStringList handedIn{QStringLiteral("Form16"), QStringLiteral("Form38")};
        const QStringList examGoesOn{QStringLiteral("Form16"), Bar};
        const QString applicationTitle = shipped::ApplicationTitle;
        QTest::newRow("hand-in confirmation, Enter")
            << "hand-in" << int(Qt::Key_Return) << okCancel << "确定" << handInTitle << handInTitle
            << int(QMessageBox::Question) << handedIn;
        QTest::newRow("hand-in confirmation, Escape")
            << "hand-in" << int(Qt::Key_Escape) << okCancel << "确定" << handInTitle << handInTitle
            << int(QMessageBox::Question) << examGoesOn;
        const QStringList leftForTheMenu{QStringLiteral("Form33")};
        const QStringList loginStays{Login};
        QTest::newRow("number not found, Y") << "not found" << int(Qt::Key_Y) << yesNo << "否(&N)"
                                             << "" << applicationTitle << int(QMessageBox::Warning) << leftForTheMenu;
        QTest::newRow("number not found, N") << "not found" << int(Qt::Key_N) << yesNo << "否(&N)"
                                             << "" << applicationTitle << int(QMessageBox::Warning) << loginStays;
        QTest::newRow("number not found, Enter") << "not found" << int(Qt::Key_Return) << yesNo << "否(&N)"
                                                 << "" << applicationTitle << int(QMessageBox::Warning) << loginStays;
        QTest::newRow("no number, Enter")
            << "no number" << int(Qt::Key_Return) << QStringList{QStringLiteral("确定")} << "确定"
            << "" << applicationTitle << int(QMessageBox::Warning) << loginStays;
    }

    void buttonsSpeakChinese()
    {
        QFETCH(QString, box);
        QFETCH(int, key);
        QFETCH(QStringList, captions);
        QFETCH(QString, defaultCaption);
        QFETCH(QString, title);
        QFETCH(QString, desktopTitle);
        QFETCH(int, icon);
        QFETCH(QStringList, visible);
        MachineRun run;
        ShownBox shown;
        QString text;
        run.platform.meetRealBox = [&](QMessageBox& realBox) {
            shown = read(realBox);
            text = realBox.text();
            QTest::keyClick(&realBox, Qt::Key(key));
        };
        if (box == QLatin1String("hand-in")) {
            run.startExam(QStringLiteral("第14套"));
            run.click(Bar, QStringLiteral("Label6"));
        } else {
            run.show(Login);
            run.typeKeys(Login, QStringLiteral("Text1"),
                         box == QLatin1String("no number") ? "" : QStringLiteral("12345"));
            // A window with a title of its own shows that title alone.
            QCOMPARE(titleOnTheDesktop(*run.form(Login)), QStringLiteral("全国计算机等级考试"));
            run.click(Login, QStringLiteral("Label1"));
        }
        QCOMPARE(run.platform.messages.size(), 1);
        QCOMPARE(text, run.platform.messages[0].text);
        QCOMPARE(shown.captions, captions);
        QCOMPARE(shown.defaultCaption, defaultCaption);
        QCOMPARE(shown.title, title);
        QCOMPARE(shown.desktopTitle, desktopTitle);
        QCOMPARE(shown.icon, icon);
        QCOMPARE(run.visibleForms(), visible);
    }

    // A box is wide enough for the desktop to show its whole title, however short its words: at least the title in
    // the bold form of the program's font and a hundred pixels more for the title bar's icon and buttons, and never
    // wider than the screen; a box without a title of its own shows the application's.
    void boxIsAsWideAsItsTitle_data()
    {
        QTest::addColumn<QString>("box");    // the road to a box of the program, or "title" for a box of the title
        QTest::addColumn<QString>("title");  // the title the box is given
        QTest::addColumn<QString>("shownTitle");
        const QString applicationTitle = shipped::ApplicationTitle;
        QTest::newRow("time-up") << "" << applicationTitle << applicationTitle;
        QTest::newRow("wrong password") << "password" << applicationTitle << applicationTitle;
        QTest::newRow("hand-in confirmation") << "hand-in"
                                              << "全国计算机等级考试_信息提示"
                                              << "全国计算机等级考试_信息提示";
        QTest::newRow("no title of its own") << "title"
                                             << "" << applicationTitle;
        QTest::newRow("wide capitals") << "title"
                                       << "WWW MMM WWW MMM"
                                       << "WWW MMM WWW MMM";
        const QString nearlyTheScreen(55, QChar(0x6807));
        QTest::newRow("nearly as wide as the screen") << "title" << nearlyTheScreen << nearlyTheScreen;
    }

    void boxIsAsWideAsItsTitle()
    {
        QFETCH(QString, box);
        QFETCH(QString, title);
        QFETCH(QString, shownTitle);
        MachineRun run;
        bool met = false;
        int width = 0;
        QString fault;
        run.platform.meetRealBox = [&](QMessageBox& realBox) {
            if (!met && realBox.windowTitle() == title) {
                met = true;
                width = realBox.width();
                fault = boxFault(realBox);
            }
            answerWithEnter(realBox);
        };
        if (box == QLatin1String("title"))
            run.platform.messageBox(nullptr, QStringLiteral("好"), platform::mb::OkOnly, title);
        else
            openBox(run, box);
        QVERIFY(met);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QFont bold = QApplication::font();
        bold.setBold(true);
        const int screen = QGuiApplication::primaryScreen()->availableGeometry().width();
        const int needed = qMin(QFontMetrics(bold).horizontalAdvance(shownTitle) + 100, screen - 100);
        QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
    }

    // Every box that may be open when the exam time runs out: beneath it the bar's minute timer ends the exam, and
    // with it whatever the exam was asking. The box is closed (never deleted under its own loop) and its handler,
    // seeing it dismissed, does nothing more: the hand-in's question hands nothing in. Then the time-up box comes,
    // then the start screen without the exam window beside the bar at 0; a hand-in screen that was up stays, and the
    // hand-in goes on to the review prompt as after a time-up with no box open (the first row).
    void timeUpBeneathABox_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");    // the beginning of the box's text
        QTest::addColumn<bool>("handingIn");  // the hand-in screen was up when the time ran out

        QTest::newRow("no box") << ""
                                << "" << false;
        QTest::newRow("exam window's load: candidate folder") << "load folder"
                                                              << "无法建立考生文件夹" << false;
        QTest::newRow("进入考生文件夹: candidate folder") << "folder"
                                                          << "无法建立考生文件夹" << false;
        QTest::newRow("进入考生文件夹: no command window") << "shell"
                                                           << "无法打开命令窗口" << false;
        QTest::newRow("timer bar: hand-in confirmation") << "hand-in"
                                                         << "确认要交卷吗" << false;
        QTest::newRow("hand-in screen: wrong password") << "password"
                                                        << "输入的密码不正确" << true;
    }

    void timeUpBeneathABox()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(bool, handingIn);
        MachineRun run;
        bool met = false;
        run.platform.meetRealBox = [&](QMessageBox& realBox) {
            if (!met && !text.isEmpty() && realBox.text().startsWith(text)) {
                met = true;
                runOutTheExamTime(run);
                QVERIFY(!realBox.isVisible());
                return;
            }
            QTest::keyClick(&realBox, Qt::Key_Return);
        };
        openBox(run, box);
        QCOMPARE(met, !text.isEmpty());

        QStringList texts;
        for (const FakePlatform::MessageCall& call : run.platform.messages)
            texts << call.text;
        const qsizetype timeUp = texts.indexOf(TimeUpText);
        QVERIFY(timeUp >= 0);
        if (!text.isEmpty())
            QVERIFY(timeUp > 0 && texts[timeUp - 1].startsWith(text));
        QCOMPARE(texts.size(), timeUp + 1);
        QVERIFY(!run.isLoaded(Window));
        QVERIFY(run.form(QStringLiteral("Form15"))->isVisible());
        QCOMPARE(run.texts(Bar, {QStringLiteral("Label5"), QStringLiteral("Label6")}),
                 (QStringList{QStringLiteral("0"), QStringLiteral("交卷")}));
        QCOMPARE(run.isLoaded(HandIn), handingIn);
        QCOMPARE(run.form(Bar)->isVisible(), !handingIn);

        if (!handingIn)
            run.click(Bar, QStringLiteral("Label6"));
        if (!run.control(HandIn, QStringLiteral("Text1"))->isVisible())
            run.fireTimer(HandIn, QStringLiteral("Timer2"));
        run.typeKeys(HandIn, QStringLiteral("Text1"), shipped::InvigilatorPassword);
        run.click(HandIn, QStringLiteral("Command1"));
        QCOMPARE(run.visibleForms(),
                 (QStringList{QStringLiteral("Form15"), QStringLiteral("Form17"), Bar, QStringLiteral("Form39")}));
        Harness::flushDeletes();
        QCOMPARE(run.platform.endProcessCalls, 0);
        QVERIFY(!run.isLoaded(Window));
    }

    // While a box is open the windows behind it take no input: a close request to any window (the window
    // manager's, or QWidget::close() from code) is refused and forgotten, and once the box is answered the road
    // goes on as it does without the request. A window unloaded by code beneath the box, while a click of it
    // waits for the box, is deleted only after that click has returned.
    void closeBeneathABox_data()
    {
        QTest::addColumn<Road>("road");
        QTest::addColumn<Road>("next");
        QTest::addColumn<QString>("box");  // the beginning of its text
        QTest::addColumn<QString>("closed");
        QTest::addColumn<int>("closing");

        const Road toggle = [](MachineRun& run) { clickBar(run, QStringLiteral("Label1")); };
        const Road leave = [](MachineRun& run) { clickBar(run, QStringLiteral("Label6")); };
        const QString folderBox = QStringLiteral("无法建立考生文件夹");
        struct Row {
            const char* name;
            Road road;
            Road next;
            QString box;
            QString closed;
        };
        const Row rows[] = {
            {"the login's confirmation, Form14", loginConfirmation, loginDraw, QStringLiteral("您输入的准考证号是"),
             Login},
            {"the exam window's load in training, Form10", trainingLoad, leave, folderBox, QStringLiteral("Form10")},
            {"the exam window's load on 开始答题并计时, Form15", examLoad, toggle, folderBox, QStringLiteral("Form15")},
            {"the exam window's load on the review's 是, Form39", reviewLoad, toggle, folderBox,
             QStringLiteral("Form39")},
            {"no command window, Form16", noCommandWindow, toggle, QStringLiteral("无法打开命令窗口"), Window},
        };
        for (const Row& row : rows) {
            QTest::addRow("%s, the window manager's close", row.name)
                << row.road << row.next << row.box << row.closed << int(WindowManager);
            QTest::addRow("%s, close() from code", row.name)
                << row.road << row.next << row.box << row.closed << int(FromCode);
            if (row.box == folderBox)
                QTest::addRow("%s, unloaded from code", row.name)
                    << row.road << row.next << row.box << row.closed << int(Unload);
        }
    }

    void closeBeneathABox()
    {
        QFETCH(Road, road);
        QFETCH(Road, next);
        QFETCH(QString, box);
        QFETCH(QString, closed);
        QFETCH(int, closing);
        QStringList expected;
        {
            MachineRun untouched;
            untouched.platform.meetRealBox = answerWithEnter;
            road(untouched);
            Harness::flushDeletes();
            expected = stateOf(untouched);
            if (closing != Unload) {
                next(untouched);
                Harness::flushDeletes();
                expected += stateOf(untouched);
            }
        }

        MachineRun run;
        QPointer<FormWindow> target;
        bool met = false;
        run.platform.meetRealBox = [&](QMessageBox& realBox) {
            if (!met && realBox.text().startsWith(box)) {
                met = true;
                target = run.form(closed);
                QVERIFY(target->isVisible());
                if (closing == WindowManager)
                    QVERIFY(!requestClose(target));
                else if (closing == FromCode)
                    QVERIFY(!target->close());
                else
                    run.unload(closed);
                // What the box's loop carries out next.
                Harness::flushDeletes();
                QVERIFY(target);
                QCOMPARE(target->isVisible(), closing != Unload);
                QCOMPARE(run.loaded(closed), closing != Unload ? target.data() : nullptr);
                QVERIFY(realBox.isVisible());
            }
            answerWithEnter(realBox);
        };
        road(run);
        QVERIFY(met);
        Harness::flushDeletes();
        if (closing == Unload) {
            QVERIFY(!target);
            QCOMPARE(run.visibleForms(), expected.value(0).split(QLatin1Char(' ')));
            QCOMPARE(run.platform.endProcessCalls, 0);
            return;
        }
        QStringList state = stateOf(run);
        next(run);
        Harness::flushDeletes();
        state += stateOf(run);
        QCOMPARE(state, expected);
        QCOMPARE(run.platform.endProcessCalls, 0);
    }

    // The candidate folder's path comes from the home folder's name, and the boxes quote it: each character of it
    // that cannot be seen by its code, in an isolate of its own, cleaned, and cut in the middle when long, so that
    // the box's own words read as written, the path shown is the one that exists and the box with its button lies
    // on the screen. A path that the system cannot take gets the reason of its length. The boxes: the exam
    // window's load and 进入考生文件夹, where no command window starts.
    void folderPathInTheBoxes_data()
    {
        // "@" stands for a scratch folder, "#" for the candidate folder's name, "<3400>" for 3,400 letters and
        // "<deep>" for folders so deep that the home folder's path has 4,085 characters: its root can be made in
        // it, the candidate folder in the root no longer; "<12 ZWSP>" for twelve zero-width spaces, "<12 codes>" for
        // them as the window shows them. A path in a box's text is written "[[path]]".
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QString>("made");    // a folder made in the scratch folder first
        QTest::addColumn<QString>("folder");  // the candidate folder as the exam window shows it
        QTest::addColumn<QStringList>("boxes");
        const QString noCommandWindow =
            QStringLiteral("无法打开命令窗口，请在文件管理器中进入考生文件夹 [[@/home/wexam/#]]。");
        const QString override = QStringLiteral("\u2066<U+202E>\u2069");
        QTest::newRow("a home folder named with a right-to-left override")
            << QByteArray("@/考生 目录/\xE2\x80\xAErtl") << "考生 目录/\u202Ertl"
            << "@/考生 目录/" + override + "rtl/wexam/#"
            << QStringList{QStringLiteral("无法打开命令窗口，请在文件管理器中进入考生文件夹 [[@/考生 目录/") +
                           override + "rtl/wexam/#]]。"};
        QTest::newRow("a long home folder named with characters that cannot be seen")
            << QByteArray("@/<12 ZWSP>end") << "<12 ZWSP>end"
            << "@/<12 codes>end/wexam/#"
            << QStringList{
                   QStringLiteral("无法打开命令窗口，请在文件管理器中进入考生文件夹 [[@/<12 codes>end/wexam/#]]。")};
        QTest::newRow("a home folder that climbs above the top") << QByteArray("/../..@/home") << "home"
                                                                 << "@/home/wexam/#" << QStringList{noCommandWindow};
        const QString tooLongHome = QStringLiteral("无法建立考生文件夹 [[@/<3400>/wexam/#]]\n主文件夹 "
                                                   "“[[@/<3400>]]”（环境变量 HOME）的路径超出了系统允许的长度。\n"
                                                   "试题照常显示，但不能进入考生文件夹。");
        QTest::newRow("a home folder of 3,400 characters")
            << QByteArray("@/<3400>") << ""
            << "@/<3400>/wexam/#" << QStringList{tooLongHome, tooLongHome};
        const QString tooLongFolder = QStringLiteral(
            "无法建立考生文件夹 [[@/<deep>/wexam/#]]\n[[@/<deep>/wexam/#]] 的路径超出了系统允许的长度。\n"
            "试题照常显示，但不能进入考生文件夹。");
        QTest::newRow("a candidate folder whose path alone is too long")
            << QByteArray("@/<deep>") << "<deep>"
            << "@/<deep>/wexam/#" << QStringList{tooLongFolder, tooLongFolder};
    }

    void folderPathInTheBoxes()
    {
        QFETCH(QByteArray, home);
        QFETCH(QString, made);
        QFETCH(QString, folder);
        QFETCH(QStringList, boxes);
        QTemporaryDir scratch;
        // The system counts the bytes of a path: the scratch folder's name may hold characters of several.
        const QString deep = deepFolders(4085 - QFile::encodeName(scratch.path()).size() - 1);
        const auto expand = [&](QString text) {
            return text.replace(QLatin1String("<3400>"), QString(3400, QLatin1Char('n')))
                .replace(QLatin1String("<12 ZWSP>"), QString(12, QChar(0x200B)))
                .replace(QLatin1String("<12 codes>"), QStringLiteral("\u2066<U+200B>\u2069").repeated(12))
                .replace(QLatin1String("<deep>"), deep)
                .replace(QLatin1Char('@'), scratch.path())
                .replace(QLatin1Char('#'), QStringLiteral("35807953"));
        };
        if (!made.isEmpty())
            QVERIFY(QDir(scratch.path()).mkpath(expand(made)));
        platform::CandidateRoot root;
        {
            const QByteArray savedHome = qgetenv("HOME");
            const auto restoreHome = qScopeGuard([&] { qputenv("HOME", savedHome); });
            qputenv("HOME", QFile::encodeName(expand(QString::fromUtf8(home))));
            root = platform::candidateRootInHome(QStringLiteral("wexam"));
        }

        MachineRun run;
        run.platform.candidateRootPath = root.path;
        run.platform.candidateRootProblem = root.problem;
        run.platform.shellStarts = false;
        QStringList texts;
        QString fault;
        run.platform.meetRealBox = [&](QMessageBox& box) {
            texts << box.text();
            if (fault.isEmpty())
                fault = boxFault(box);
            answerWithEnter(box);
        };
        run.setSession(QStringLiteral("上机"), QStringLiteral("训练"), QStringLiteral("第1套"));
        run.show(Window);
        run.trigger(Window, QStringLiteral("QDML"));

        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(texts.size(), boxes.size());
        for (int i = 0; i < boxes.size(); ++i)
            QVERIFY2(matches(texts[i], expand(boxes[i])), qPrintable(texts[i]));
        QCOMPARE(run.text(Window, QStringLiteral("Label6")), QDir::toNativeSeparators(expand(folder)));
        // The shell is asked for the folder itself, by its cleaned path.
        const bool folderMade = !boxes[0].startsWith(QStringLiteral("无法建立"));
        QCOMPARE(run.platform.shellFolders,
                 folderMade ? QStringList{QDir::toNativeSeparators(run.candidateFolder())} : QStringList());
        QCOMPARE(QFileInfo(run.candidateFolder()).isDir(), folderMade);
    }

    // A name of the system that is no UTF-8 text shows each byte that is no part of a character by its code, as a
    // box shows a character that cannot be seen; the characters around it read as they are. "{D5}" stands for the
    // byte 0xD5 as shown.
    void bytesOfNoTextShowByTheirCodes_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("GBK between UTF-8") << QByteArray("张\xD5\xC5三") << "张{D5}{C5}三";
        QTest::newRow("a stray continuation byte") << QByteArray("a\x80z") << "a{80}z";
        QTest::newRow("a character cut short") << QByteArray("\xE5\xBCz") << "{E5}{BC}z";
        QTest::newRow("an overlong slash") << QByteArray("\xC0\xAF") << "{C0}{AF}";
        QTest::newRow("a surrogate written out") << QByteArray("\xED\xA0\x80") << "{ED}{A0}{80}";
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << "{F4}{90}{80}{80}";
        QTest::newRow("a character of four bytes") << QByteArray("\xF0\x9F\x98\x80") << "\U0001F600";
        QTest::newRow("a byte 0xFF at the end") << QByteArray("/home/\xFF") << "/home/{FF}";
    }

    void bytesOfNoTextShowByTheirCodes()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, shown);
        static const QRegularExpression byte(QStringLiteral("\\{([0-9A-F]{2})\\}"));
        shown.replace(byte, QStringLiteral("\u2066<0x\\1>\u2069"));
        QCOMPARE(platform::mb::visibleText(platform::readName(name)), shown);
    }
};

EXAM_TEST(MessageBoxTest)
#include "tst_message_boxes.moc"
