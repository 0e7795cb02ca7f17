// The two machine roads end to end, as the user walks them from the main menu and back to it: the exam
// from the splash back to the splash, and training from the paper-set window back to the paper-set window.
#include "MachineRun.h"
#include "ShippedSettings.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace mb = platform::mb;

class MachineRoadsTest : public QObject {
    Q_OBJECT
private slots:
    // Entered by the mock-exam menu's "确定" or its menu item "上机" > "考试", which writes no session: the
    // draw writes it either way, so the end of the exam leads back to the splash.
    void examFromSplashToSplash_data()
    {
        QTest::addColumn<bool>("byMenuItem");
        QTest::addColumn<QString>("typeOption");  // the mock-exam menu's choice on the way back
        QTest::addColumn<QString>("modeOption");
        // Only hidden after "确定", the menu shows the road's choice again.
        QTest::newRow("确定") << false << "Option2_1"
                              << "Option1_1";
        // The menu item unloads the menu: it comes back freshly loaded.
        QTest::newRow("SJKS") << true << "Option2_0"
                              << "Option1_0";
    }

    void examFromSplashToSplash()
    {
        QFETCH(bool, byMenuItem);
        QFETCH(QString, typeOption);
        QFETCH(QString, modeOption);
        MachineRun run;
        if (byMenuItem) {
            run.show(QStringLiteral("Form59"));
            run.click(QStringLiteral("Form59"), QStringLiteral("Command4"));
            run.trigger(QStringLiteral("Form33"), QStringLiteral("SJKS"));
        } else {
            run.chooseMachineRoad(false);
        }
        QCOMPARE(run.visibleForms(), QStringList{QStringLiteral("Form12")});

        run.click(QStringLiteral("Form12"), QStringLiteral("Label2"));
        run.type(QStringLiteral("Form14"), QStringLiteral("Text1"), shipped::CandidateNumber);
        run.platform.messageAnswers.enqueue(mb::Yes);
        run.click(QStringLiteral("Form14"), QStringLiteral("Label1"));
        run.click(QStringLiteral("Form14"), QStringLiteral("Label1"));
        run.platform.randomFractions.enqueue(0.33);  // int(0.33 * 40) + 1 = 14
        run.fireTimer(QStringLiteral("Form14"), QStringLiteral("Timer1"));
        QCOMPARE(run.visibleForms(), QStringList{QStringLiteral("Form15")});
        QCOMPARE(run.paperSetName(), QStringLiteral("第14套"));

        run.click(QStringLiteral("Form15"), QStringLiteral("Label1"));
        QCOMPARE(run.visibleForms(), (QStringList{QStringLiteral("Form16"), QStringLiteral("Form32")}));
        QVERIFY(run.text(QStringLiteral("Form16"), QStringLiteral("Text1")).contains(QStringLiteral("BLANK14.C")));
        QVERIFY(!run.control(QStringLiteral("Form16"), QStringLiteral("Command1"))->isEnabled());
        run.trigger(QStringLiteral("Form16"), QStringLiteral("QDML"));
        QCOMPARE(run.platform.shellFolders, QStringList{QDir::toNativeSeparators(run.candidateFolder())});
        run.click(QStringLiteral("Form16"), QStringLiteral("Command4"));
        QVERIFY(run.text(QStringLiteral("Form16"), QStringLiteral("Text1")).contains(QStringLiteral("MODI14.C")));

        run.confirmHandIn();
        run.givePassword();
        run.click(QStringLiteral("Form39"), QStringLiteral("Command1"));
        run.click(QStringLiteral("Form16"), QStringLiteral("Command1"));
        QVERIFY(run.text(QStringLiteral("Form47"), QStringLiteral("Text1"))
                    .startsWith(QStringLiteral("第1处：t=s[k];应改为t+=s[k];\n")));

        run.click(QStringLiteral("Form32"), QStringLiteral("Label6"));
        // The answer window stays open after the exam is left.
        QCOMPARE(run.visibleForms(), (QStringList{QStringLiteral("Form12"), QStringLiteral("Form47")}));
        QVERIFY(!run.isLoaded(QStringLiteral("Form16")) && !run.isLoaded(QStringLiteral("Form32")));
        QCOMPARE(run.platform.messages.size(), 2);  // the confirmation of the login and of the hand-in

        // "退出系统" leads back through the mock-exam menu to the main menu; the session stays with the
        // paper-set window, loaded and out of sight.
        run.click(QStringLiteral("Form12"), QStringLiteral("Label1"));
        run.leaveForTheMainMenu(typeOption, modeOption);
        QCOMPARE(run.visibleForms(), (QStringList{QStringLiteral("Form47"), QStringLiteral("Form59")}));
        QVERIFY(run.isLoaded(QStringLiteral("Form10")));
        QCOMPARE(run.sessionMode(), (QStringList{"上机", "考试"}));
        QCOMPARE(run.paperSetName(), QStringLiteral("第14套"));
    }

    void trainingFromPaperSetWindowToPaperSetWindow()
    {
        MachineRun run;
        run.chooseMachineRoad(true);
        QCOMPARE(run.visibleForms(), QStringList{QStringLiteral("Form10")});

        // A set the list offers beyond the forty with content opens nothing; the paper-set window stays.
        run.setSession(QStringLiteral("上机"), QStringLiteral("训练"), QStringLiteral("第41套"));
        run.click(QStringLiteral("Form10"), QStringLiteral("Command2"));
        QCOMPARE(run.visibleForms(), QStringList{QStringLiteral("Form10")});

        auto sets = run.control<QComboBox>(QStringLiteral("Form10"), QStringLiteral("Combo1"));
        sets->setCurrentIndex(sets->findText(QStringLiteral("第17套")));
        run.click(QStringLiteral("Form10"), QStringLiteral("Command2"));
        QCOMPARE(run.visibleForms(), (QStringList{QStringLiteral("Form16"), QStringLiteral("Form32")}));
        QVERIFY(!run.timerRuns(QStringLiteral("Form32"), QStringLiteral("Timer1")));
        QVERIFY(!run.timerRuns(QStringLiteral("Form32"), QStringLiteral("Timer2")));
        QCOMPARE(run.text(QStringLiteral("Form32"), QStringLiteral("Label5")) +
                     run.text(QStringLiteral("Form32"), QStringLiteral("Label4")) +
                     run.text(QStringLiteral("Form32"), QStringLiteral("Label3")),
                 QStringLiteral("时间不限"));
        QVERIFY(QFileInfo(run.candidateFolder()).isDir());
        QVERIFY(run.text(QStringLiteral("Form16"), QStringLiteral("Text1")).contains(QStringLiteral("BLANK17.C")));
        QCOMPARE(run.text(QStringLiteral("Form16"), QStringLiteral("Label5")),
                 QStringLiteral("单击“评析”按钮可查看试题答案和试题评析！"));

        run.click(QStringLiteral("Form16"), QStringLiteral("Command5"));
        run.click(QStringLiteral("Form16"), QStringLiteral("Command1"));
        QVERIFY(run.text(QStringLiteral("Form47"), QStringLiteral("Text1"))
                    .startsWith(QStringLiteral("void fun(int m,int *a,int *n)\n")));

        run.click(QStringLiteral("Form32"), QStringLiteral("Label6"));
        QCOMPARE(run.visibleForms(), (QStringList{QStringLiteral("Form10"), QStringLiteral("Form47")}));
        QCOMPARE(run.paperSetName(), QStringLiteral("第17套"));
        QVERIFY(!run.isLoaded(QStringLiteral("Form16")) && !run.isLoaded(QStringLiteral("Form32")));
        QVERIFY(run.platform.messages.isEmpty());

        // The paper-set window's "返回" ends the session on the way back to the main menu.
        run.click(QStringLiteral("Form10"), QStringLiteral("Command1"));
        run.leaveForTheMainMenu(QStringLiteral("Option2_1"), QStringLiteral("Option1_0"));
        QCOMPARE(run.visibleForms(), (QStringList{QStringLiteral("Form47"), QStringLiteral("Form59")}));
        QVERIFY(!run.isLoaded(QStringLiteral("Form10")));
    }

    // The start screen that the end of the exam time brings back leads into that exam alone: beside its bar, also in
    // the review. Once the exam was handed in and left (the bar gone), it starts nothing, neither the exam again
    // with a fresh clock nor another: it goes, unless it is the last window in sight. A new draw has a start screen
    // of its own.
    void startScreenLeadsOnlyIntoItsOwnExam_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QStringList>("before");  // on screen before the start screen's click
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("minutes");  // the bar's clock after the click; empty for no bar

        const QString start = QStringLiteral("Form15");
        QTest::newRow("time up behind the hand-in screen, 是, 退出, 退出系统")
            << "hand-in, time up, 是, 退出, 退出系统" << QStringList{start, "Form33"} << QStringList{"Form33"} << "";
        QTest::newRow("time up, hand-in, 否")
            << "time up, hand-in, 否" << QStringList{"Form12", start} << QStringList{"Form12"} << "";
        QTest::newRow("time up, hand-in, 否, 退出系统, the menu closed")
            << "time up, hand-in, 否, 退出系统, menu closed" << QStringList{start} << QStringList{start} << "";
        QTest::newRow("time up, hand-in, 是: the review")
            << "time up, hand-in, 是" << QStringList{start, "Form32"} << QStringList{"Form16", "Form32"} << "0";
        QTest::newRow("time up, hand-in, 否, a new draw")
            << "time up, hand-in, 否, draw" << QStringList{start} << QStringList{"Form16", "Form32"} << "59";
    }

    void startScreenLeadsOnlyIntoItsOwnExam()
    {
        QFETCH(QString, road);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(QString, minutes);
        const QString bar = QStringLiteral("Form32");
        MachineRun run;
        run.startExam(QStringLiteral("第14套"));
        run.fireTimer(bar, QStringLiteral("Timer1"), 55);
        run.click(QStringLiteral("Form17"), QStringLiteral("Command1"));
        const auto timeUp = [&] {
            run.fireTimer(bar, QStringLiteral("Timer1"), 4);
            QCOMPARE(run.platform.messages.last().text, QStringLiteral("时间已到，考试结束！"));
        };
        if (road.startsWith(QStringLiteral("hand-in, time up"))) {
            run.confirmHandIn();
            timeUp();
        } else {
            timeUp();
            run.confirmHandIn();
        }
        run.givePassword();
        if (road.contains(QStringLiteral("是"))) {
            run.click(QStringLiteral("Form39"), QStringLiteral("Command1"));
            if (road.contains(QStringLiteral("退出")))
                run.click(bar, QStringLiteral("Label6"));
        } else {
            run.click(QStringLiteral("Form39"), QStringLiteral("Command2"));
        }
        if (road.contains(QStringLiteral("退出系统")))
            run.click(QStringLiteral("Form12"), QStringLiteral("Label1"));
        if (road.endsWith(QStringLiteral("menu closed")))
            QVERIFY(requestClose(run.form(QStringLiteral("Form33"))));
        if (road.endsWith(QStringLiteral("draw"))) {
            run.click(QStringLiteral("Form12"), QStringLiteral("Label2"));
            run.type(QStringLiteral("Form14"), QStringLiteral("Text1"), shipped::CandidateNumber);
            run.platform.messageAnswers.enqueue(mb::Yes);
            run.click(QStringLiteral("Form14"), QStringLiteral("Label1"));
            run.click(QStringLiteral("Form14"), QStringLiteral("Label1"));
            run.fireTimer(QStringLiteral("Form14"), QStringLiteral("Timer1"));
        }
        Harness::flushDeletes();
        QCOMPARE(run.visibleForms(), before);

        run.click(QStringLiteral("Form15"), QStringLiteral("Label1"));
        Harness::flushDeletes();
        QCOMPARE(run.visibleForms(), after);
        QCOMPARE(run.isLoaded(bar), !minutes.isEmpty());
        QCOMPARE(run.isLoaded(QStringLiteral("Form16")), !minutes.isEmpty());
        if (!minutes.isEmpty())
            QCOMPARE(run.text(bar, QStringLiteral("Label5")), minutes);
        QCOMPARE(run.platform.endProcessCalls, 0);
    }
};

EXAM_TEST(MachineRoadsTest)
#include "tst_machine_roads.moc"
