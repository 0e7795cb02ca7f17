// The mock-exam menu: the description of the choice, the four roads of "确定" and the menu-bar shortcuts,
// the help items and the way back.
#include "ExamInformation.h"
#include "ShippedSettings.h"
#include "StandIns.h"

#include "session/MockExamSession.h"

#include <QComboBox>
#include <QRadioButton>

namespace {

// Checks the mock-exam menu Form33: two radio groups choose the exam type and the study mode, a
// label describes the pair, and "确定" or a menu-bar item leads on. The session and the list of
// paper sets live in the controls of Form10, so the tests read the outcome there even when that
// window is out of sight. "确定" hides the menu and keeps its choice, while the menu-bar roads
// unload it. Tests therefore compare loaded windows as well as visible ones.
const QString Menu = QStringLiteral("Form33");

// Kept as plain UTF-8 bytes, so each use goes through QString::fromUtf8 before it is compared with
// the label.
const char* const WrittenTraining = "直接进入做题界面，不作时间限制，可随时进行试题评析，并可进行错题重做。";
const char* const WrittenExam = "模拟笔试考场，有时间限制，交卷后方可查看试题评析，并可评分。";
const char* const MachineTraining = "直接进入做题界面，不作时间限制，可随时进行试题评析。";
const char* const MachineExam = "全真模拟上机考试形式，有时间限制，交卷后方可查看试题评析。";

// Form12 is where both machine-exam roads end, so any test that may take one calls this before it
// shows the menu.
void addRoadStandIns(Harness& run)
{
    addPlainStandIn(run, QStringLiteral("Form12"));
}

// Reads the live button; asking for a QRadioButton ties the option name to a control of that type.
bool isChecked(Harness& run, const QString& option)
{
    return run.control<QRadioButton>(Menu, option)->isChecked();
}

}  // namespace

// Groups the tests by what the menu must keep: description in step with the choice, correct
// destination and session for each road, and its own state when it is hidden, unloaded or left
// open.
class MockExamMenuTest : public QObject {
    Q_OBJECT
private slots:
    void descriptionFollowsTheChoice_data()
    {
        // Option2_x sets the exam type and Option1_x the study mode; index 0 is written or
        // training, index 1 machine or exam. The four rows cover every combination.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("description");
        QTest::newRow("笔试 训练") << "Option2_0"
                                   << "Option1_0" << QString::fromUtf8(WrittenTraining);
        QTest::newRow("笔试 考试") << "Option2_0"
                                   << "Option1_1" << QString::fromUtf8(WrittenExam);
        QTest::newRow("上机 训练") << "Option2_1"
                                   << "Option1_0" << QString::fromUtf8(MachineTraining);
        QTest::newRow("上机 考试") << "Option2_1"
                                   << "Option1_1" << QString::fromUtf8(MachineExam);
    }

    void descriptionFollowsTheChoice()
    {
        QFETCH(QString, type);
        QFETCH(QString, mode);
        QFETCH(QString, description);
        Harness run;
        run.show(Menu);
        // A fresh menu starts on written training. The later steps rely on this: the first row
        // clicks options that are already checked, and its description must still hold.
        QVERIFY(isChecked(run, QStringLiteral("Option2_0")) && isChecked(run, QStringLiteral("Option1_0")));
        QCOMPARE(run.text(Menu, QStringLiteral("Label2")), QString::fromUtf8(WrittenTraining));

        // Either group, clicked in either order, rewrites the description at once.
        run.click(Menu, mode);
        run.click(Menu, type);
        QCOMPARE(run.text(Menu, QStringLiteral("Label2")), description);
        // Returning to the starting pair matters for the next step: setChecked(true) on a button
        // that is already checked changes nothing, so without the reset the programmatic choice
        // would go untested in the other three rows.
        run.click(Menu, QStringLiteral("Option2_0"));
        run.click(Menu, QStringLiteral("Option1_0"));
        QCOMPARE(run.text(Menu, QStringLiteral("Label2")), QString::fromUtf8(WrittenTraining));
        // A choice made in code describes itself as a click does.
        run.control<QRadioButton>(Menu, type)->setChecked(true);
        run.control<QRadioButton>(Menu, mode)->setChecked(true);
        QCOMPARE(run.text(Menu, QStringLiteral("Label2")), description);
    }

    void roads_data()
    {
        // The type and mode columns are used only when the trigger is "Command4"; the menu-item
        // rows leave them empty.
        QTest::addColumn<QString>("trigger");  // "Command4" ("确定") with the choice below, or a menu item
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QStringList>("loaded");
        QTest::addColumn<QString>("examType");
        QTest::addColumn<QString>("studyMode");
        QTest::addColumn<QString>("listCaption");
        QTest::addColumn<int>("items");
        QTest::addColumn<QString>("information");  // empty: the exam information stays

        // Training through "确定" shows Form10 and leaves the menu loaded but hidden. The BSXL and
        // SJXL rows expect Form10 alone, because a menu item unloads the menu.
        const QStringList setsAndMenu{"Form10", "Form33"};
        QTest::newRow("确定 笔试 训练") << "Command4"
                                        << "Option2_0"
                                        << "Option1_0" << QStringList{"Form10"} << setsAndMenu << "笔试"
                                        << "训练"
                                        << "请选择训练题(共10套笔试题)" << 10 << "";
        // Written exam through "确定" goes to the draw window Form34. Form10 is loaded too, out of
        // sight, because it carries the session, yet its list stays empty with the caption it was
        // loaded with.
        QTest::newRow("确定 笔试 考试") << "Command4"
                                        << "Option2_0"
                                        << "Option1_1" << QStringList{"Form34"}
                                        << QStringList{"Form10", "Form33", "Form34"} << "笔试"
                                        << "考试"
                                        << "请选择习题套数" << 0 << "";
        QTest::newRow("确定 上机 训练") << "Command4"
                                        << "Option2_1"
                                        << "Option1_0" << QStringList{"Form10"} << setsAndMenu << "上机"
                                        << "训练"
                                        << "请选择训练题(共40套上机题)" << 40 << "";
        QTest::newRow("确定 上机 考试") << "Command4"
                                        << "Option2_1"
                                        << "Option1_1" << QStringList{"Form12"}
                                        << QStringList{"Form10", "Form12", "Form33"} << "上机"
                                        << "考试"
                                        << "请选择习题套数" << 0 << "";
        // The shortcut offers 30 written sets where "确定" offers 10, and it also replaces the exam
        // information text. The machine pair differs in the same way, 60 against 40.
        QTest::newRow("BSXL") << "BSXL"
                              << ""
                              << "" << QStringList{"Form10"} << QStringList{"Form10"} << "笔试"
                              << "训练"
                              << "请选择训练题(共30套笔试题)" << 30 << "1233";
        // The shortcuts to the exams write no session (each draw writes it): it reads as a freshly loaded
        // paper-set window.
        QTest::newRow("BSKS") << "BSKS"
                              << ""
                              << "" << QStringList{"Form34"} << QStringList{"Form34"} << "模拟"
                              << "考试"
                              << "请选择习题套数" << 0 << "";
        QTest::newRow("SJXL") << "SJXL"
                              << ""
                              << "" << QStringList{"Form10"} << QStringList{"Form10"} << "上机"
                              << "训练"
                              << "请选择训练题(共60套上机题)" << 60 << "78888985";
        QTest::newRow("SJKS") << "SJKS"
                              << ""
                              << "" << QStringList{"Form12"} << QStringList{"Form12"} << "模拟"
                              << "考试"
                              << "请选择习题套数" << 0 << "";
    }

    void roads()
    {
        QFETCH(QString, trigger);
        QFETCH(QString, type);
        QFETCH(QString, mode);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, loaded);
        QFETCH(QString, examType);
        QFETCH(QString, studyMode);
        QFETCH(QString, listCaption);
        QFETCH(int, items);
        QFETCH(QString, information);
        Harness run;
        addRoadStandIns(run);
        run.show(Menu);
        // Only "确定" depends on the radio buttons, so the choice is made first and then confirmed;
        // a menu item is triggered on the untouched menu.
        if (trigger == QLatin1String("Command4")) {
            run.click(Menu, type);
            run.click(Menu, mode);
            run.click(Menu, trigger);
        } else {
            run.trigger(Menu, trigger);
        }
        QCOMPARE(run.visibleForms(), visible);
        // Window lists are compared before the session is read. After an exam shortcut Form10 is
        // not loaded yet, and the checks below look into it, which could add it to the list.
        QCOMPARE(run.loadedForms(), loaded);

        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(run.sessionMode(), (QStringList{examType, studyMode}));
        QCOMPARE(mock_exam_session::paperSetName(run.registry), QStringLiteral("第1套"));
        QCOMPARE(run.text(QStringLiteral("Form10"), QStringLiteral("Frame3")), listCaption);
        // The count and the last entry together pin the list: with 40 items, entry 39 must read
        // "第40套". An empty list has no last entry, hence the guard.
        auto list = run.control<QComboBox>(QStringLiteral("Form10"), QStringLiteral("Combo1"));
        QCOMPARE(list->count(), items);
        if (items > 0)
            QCOMPARE(list->itemText(items - 1), QStringLiteral("第%1套").arg(items));
        // An empty column stands for the standard information, whose lines are joined by newlines
        // to match the text box.
        QCOMPARE(run.text(QStringLiteral("Form10"), QStringLiteral("Text1")),
                 information.isEmpty() ? ExamInformation.join(QLatin1Char('\n')) : information);
    }

    void examShortcutsLeaveTheSession_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("shown");
        QTest::newRow("BSKS") << "BSKS"
                              << "Form34";
        QTest::newRow("SJKS") << "SJKS"
                              << "Form12";
    }

    // Complements the shortcut rows of roads(), where no session existed: here one is written
    // first, and the shortcut must neither reset it nor turn it into an exam session.
    void examShortcutsLeaveTheSession()
    {
        QFETCH(QString, item);
        QFETCH(QString, shown);
        Harness run;
        addRoadStandIns(run);
        run.show(Menu);
        // A session that an earlier road left in the paper-set window, loaded out of sight.
        mock_exam_session::setSessionMode(run.registry, mock_exam_session::ExamType::Written,
                                          mock_exam_session::StudyMode::Training);
        run.trigger(Menu, item);
        // Form10 is loaded by now but must not come into sight; only the window of the shortcut
        // may.
        QCOMPARE(run.visibleForms(), QStringList{shown});
        QVERIFY(!run.isLoaded(Menu));
        // Still training although an exam window is open, because the shortcut itself writes
        // nothing.
        QCOMPARE(run.sessionMode(), (QStringList{"笔试", "训练"}));
    }

    void menuComesBackAsItWasLeft()
    {
        Harness run;
        addRoadStandIns(run);
        // After "确定" the menu was only hidden: the paper-set window's "返回" finds the last choice.
        run.show(Menu);
        // Machine type is not the starting choice, so finding it checked later proves that the
        // same menu came back and not a new one.
        run.click(Menu, QStringLiteral("Option2_1"));
        run.click(Menu, QStringLiteral("Command4"));
        run.click(QStringLiteral("Form10"), QStringLiteral("Command1"));
        QCOMPARE(run.visibleForms(), QStringList{Menu});
        QVERIFY(isChecked(run, QStringLiteral("Option2_1")) && isChecked(run, QStringLiteral("Option1_0")));
        QCOMPARE(run.text(Menu, QStringLiteral("Label2")), QString::fromUtf8(MachineTraining));

        // A menu road unloads it: the way back finds it freshly loaded.
        run.trigger(Menu, QStringLiteral("SJXL"));
        run.click(QStringLiteral("Form10"), QStringLiteral("Command1"));
        QCOMPARE(run.visibleForms(), QStringList{Menu});
        // The machine choice made earlier is gone: the unloaded menu was built anew and starts on
        // written training again.
        QVERIFY(isChecked(run, QStringLiteral("Option2_0")) && isChecked(run, QStringLiteral("Option1_0")));
        QCOMPARE(run.text(Menu, QStringLiteral("Label2")), QString::fromUtf8(WrittenTraining));

        // "返回" goes to the main menu and unloads the mock-exam menu.
        run.click(Menu, QStringLiteral("Command3"));
        // Form59 alone remains loaded, so Form10 has gone as well as the mock-exam menu.
        QCOMPARE(run.loadedForms(), QStringList{QStringLiteral("Form59")});
        QVERIFY(run.form(QStringLiteral("Form59"))->isVisible());
    }

    void helpItemsLeaveTheMenuOpen()
    {
        Harness run;
        addRoadStandIns(run);
        run.show(Menu);
        // Moves the description away from its starting text, so the last check of this test would
        // notice a menu that had been reloaded on the way.
        run.click(Menu, QStringLiteral("Option1_1"));
        run.trigger(Menu, QStringLiteral("KSDG"));
        // The outline window Form3 opens beside the menu and does not take its place.
        QCOMPARE(run.visibleForms(), (QStringList{QStringLiteral("Form3"), Menu}));
        QCOMPARE(run.form(QStringLiteral("Form3"))->windowTitle(), QStringLiteral("考试大纲"));

        run.trigger(Menu, QStringLiteral("JCWZ"));
        run.trigger(Menu, QStringLiteral("LXYS"));
        QCOMPARE(run.platform.openCalls.size(), 2);
        QCOMPARE(run.platform.openCalls[0].target, QStringLiteral("http://") + shipped::SiteAddress);
        // As on the main menu, the site is opened without an owner and the mail with the calling
        // window as owner, here Form33.
        QCOMPARE(run.platform.openCalls[0].ownerName, QString());
        QCOMPARE(run.platform.openCalls[1].target, QStringLiteral("mailto:") + shipped::ContactAddress);
        QCOMPARE(run.platform.openCalls[1].ownerName, Menu);
        QVERIFY(run.form(Menu)->isVisible());
        QCOMPARE(run.text(Menu, QStringLiteral("Label2")), QString::fromUtf8(WrittenExam));
    }
};

EXAM_TEST(MockExamMenuTest)
#include "tst_mock_exam_menu.moc"
