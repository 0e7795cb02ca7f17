// Message boxes as the desktop shows them: Qt's own Chinese captions of the standard buttons and the keys
// that answer them, around the program's texts, icons, titles and default buttons.
#include "MachineRun.h"

#include "exam_settings.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace {

const QString Login = QStringLiteral("Form14");
const QString Bar = QStringLiteral("Form32");
const QString Window = QStringLiteral("Form16");
const QString HandIn = QStringLiteral("Form38");
const QString TimeUpText = QStringLiteral("时间已到，考试结束！");

// What a message box shows: its buttons' captions from left to right (a mnemonic's "&" is drawn as the
// underline of its letter), the caption of its default button, its title and icon.
struct ShownBox {
    QStringList captions;
    QString defaultCaption;
    QString title;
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
        run.platform.candidateRootProblem = QStringLiteral("主文件夹 “/nowhere”（环境变量 HOME）不存在。");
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

}  // namespace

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
        QTest::addColumn<int>("icon");
        QTest::addColumn<QStringList>("visible");  // the windows on screen once the box is answered

        const QStringList okCancel{QStringLiteral("确定"), QStringLiteral("取消")};
        const QStringList yesNo{QStringLiteral("是(&Y)"), QStringLiteral("否(&N)")};
        const QString handInTitle = QStringLiteral("全国计算机等级考试_信息提示");
        const QStringList handedIn{QStringLiteral("Form16"), QStringLiteral("Form38")};
        const QStringList examGoesOn{QStringLiteral("Form16"), Bar};
        QTest::newRow("hand-in confirmation, Enter") << "hand-in" << int(Qt::Key_Return) << okCancel << "确定"
                                                     << handInTitle << int(QMessageBox::Question) << handedIn;
        QTest::newRow("hand-in confirmation, Escape") << "hand-in" << int(Qt::Key_Escape) << okCancel << "确定"
                                                      << handInTitle << int(QMessageBox::Question) << examGoesOn;
        const QStringList leftForTheMenu{QStringLiteral("Form33")};
        const QStringList loginStays{Login};
        QTest::newRow("number not found, Y") << "not found" << int(Qt::Key_Y) << yesNo << "否(&N)"
                                             << "" << int(QMessageBox::Warning) << leftForTheMenu;
        QTest::newRow("number not found, N") << "not found" << int(Qt::Key_N) << yesNo << "否(&N)"
                                             << "" << int(QMessageBox::Warning) << loginStays;
        QTest::newRow("number not found, Enter") << "not found" << int(Qt::Key_Return) << yesNo << "否(&N)"
                                                 << "" << int(QMessageBox::Warning) << loginStays;
    }

    void buttonsSpeakChinese()
    {
        QFETCH(QString, box);
        QFETCH(int, key);
        QFETCH(QStringList, captions);
        QFETCH(QString, defaultCaption);
        QFETCH(QString, title);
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
            run.registry.show(Login);
            run.typeKeys(Login, QStringLiteral("Text1"), QStringLiteral("12345"));
            run.click(Login, QStringLiteral("Label1"));
        }
        QCOMPARE(run.platform.messages.size(), 1);
        QCOMPARE(text, run.platform.messages[0].text);
        QCOMPARE(shown.captions, captions);
        QCOMPARE(shown.defaultCaption, defaultCaption);
        QCOMPARE(shown.title, title);
        QCOMPARE(shown.icon, icon);
        QCOMPARE(run.visibleForms(), visible);
    }

    // Every box that may be open when the exam time runs out: beneath it the bar's minute timer ends the exam,
    // unloading the exam window. A box of the exam window goes with it (closed, never deleted under its own
    // loop); the bar's and the hand-in screen's boxes stay for the user. Either way the time-up box comes,
    // then the start screen without the exam window beside the bar at 0, and the hand-in goes on to the
    // review prompt as after a time-up with no box open (the first row).
    void timeUpBeneathABox_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");         // the beginning of the box's text
        QTest::addColumn<bool>("goesWithWindow");  // closed with the exam window

        QTest::newRow("no box") << ""
                                << "" << false;
        QTest::newRow("exam window's load: candidate folder") << "load folder"
                                                              << "无法建立考生文件夹" << true;
        QTest::newRow("进入考生文件夹: candidate folder") << "folder"
                                                          << "无法建立考生文件夹" << true;
        QTest::newRow("进入考生文件夹: no command window") << "shell"
                                                           << "无法打开命令窗口" << true;
        QTest::newRow("timer bar: hand-in confirmation") << "hand-in"
                                                         << "确认要交卷吗" << false;
        QTest::newRow("hand-in screen: wrong password") << "password"
                                                        << "输入的密码不正确" << false;
    }

    void timeUpBeneathABox()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(bool, goesWithWindow);
        MachineRun run;
        bool met = false;
        run.platform.meetRealBox = [&](QMessageBox& realBox) {
            if (!met && !text.isEmpty() && realBox.text().startsWith(text)) {
                met = true;
                runOutTheExamTime(run);
                QCOMPARE(!realBox.isVisible(), goesWithWindow);
                if (!realBox.isVisible())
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
        QVERIFY(!run.registry.isLoaded(Window));
        QVERIFY(run.form(QStringLiteral("Form15"))->isVisible());
        QCOMPARE(run.texts(Bar, {QStringLiteral("Label5"), QStringLiteral("Label6")}),
                 (QStringList{QStringLiteral("0"), QStringLiteral("交卷")}));

        if (!run.form(HandIn)->isVisible())
            run.click(Bar, QStringLiteral("Label6"));
        if (!run.control(HandIn, QStringLiteral("Text1"))->isVisible())
            run.fireTimer(HandIn, QStringLiteral("Timer2"));
        run.typeKeys(HandIn, QStringLiteral("Text1"), settings::invigilatorPassword());
        run.click(HandIn, QStringLiteral("Command1"));
        QCOMPARE(run.visibleForms(),
                 (QStringList{QStringLiteral("Form15"), QStringLiteral("Form17"), Bar, QStringLiteral("Form39")}));
        Harness::flushDeletes();
        QCOMPARE(run.platform.endProcessCalls, 0);
        QVERIFY(!run.registry.isLoaded(Window));
    }
};

EXAM_TEST(MessageBoxTest)
#include "tst_message_boxes.moc"
