// The paper-set window and the session it holds: the load values, the set list, the exam information,
// "确定" for written and machine training, and the way back out of a written paper.
#include "ExamInformation.h"
#include "TestSupport.h"

#include "session/MockExamSession.h"
#include "shell/PaperSetWindow.h"

#include <QComboBox>

namespace session = mock_exam_session;

namespace {

// The name under which the registry knows the window under test. The expected lists in the confirm
// table spell the same name out as "Form10", so the two must change together.
const QString Sets = QStringLiteral("Form10");

}  // namespace

// The window is also the store of the session: the functions in session read and write its
// controls, and load it hidden when it is not there. Each test therefore builds its own Harness,
// and a test that unloads the window loses the exam type, the mode, the list and the chosen set at
// once.
class PaperSetWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Changes every value of the session, ends it by "返回", and reads the values again from the
    // window that the next read loads.
    void sessionStartsFromItsLoadValuesEachTime()
    {
        // The order of the checks matters: the first read of the session is what loads the window,
        // so isLoaded is asked after it.
        Harness run;
        // Reading the session loads the window hidden.
        QCOMPARE(session::examType(run.registry), session::ExamType::Unchosen);
        QVERIFY(run.isLoaded(Sets));
        QVERIFY(run.visibleForms().isEmpty());
        QCOMPARE(run.sessionMode(), (QStringList{"模拟", "考试"}));
        QCOMPARE(session::paperSetName(run.registry), QStringLiteral("第1套"));
        QCOMPARE(run.text(Sets, QStringLiteral("Combo1")), QStringLiteral("第1套"));

        // Each value written here differs from its load value, so one that outlived the window
        // would show in the comparisons after "返回".
        session::setSessionMode(run.registry, session::ExamType::Machine, session::StudyMode::Training);
        session::fillPaperSetList(run.registry, QStringLiteral("请选择训练题(共40套上机题)"), 40);
        session::setPaperSetName(run.registry, QStringLiteral("第33套"));
        // The window is loaded already, hidden. Showing it must bring up the values written so far
        // and not set them back to the load values.
        run.show(Sets);
        QCOMPARE(run.sessionMode(), (QStringList{"上机", "训练"}));
        QCOMPARE(run.text(Sets, QStringLiteral("Combo1")), QStringLiteral("第33套"));

        // "返回" ends the session with the window.
        run.click(Sets, QStringLiteral("Command1"));
        // This has to come before the next read of the session, since that read loads a new window
        // and isLoaded would be true again.
        QVERIFY(!run.isLoaded(Sets));
        QCOMPARE(session::examType(run.registry), session::ExamType::Unchosen);
        QCOMPARE(run.sessionMode(), (QStringList{"模拟", "考试"}));
        QCOMPARE(session::paperSetName(run.registry), QStringLiteral("第1套"));
        // The chosen set reads "第1套" although the list has no items: the box's text stands by
        // itself and does not come from an item.
        QCOMPARE(run.control<QComboBox>(Sets, QStringLiteral("Combo1"))->count(), 0);
        QCOMPARE(run.text(Sets, QStringLiteral("Frame3")), QStringLiteral("请选择习题套数"));
    }

    void examInformationHasFiveParagraphs()
    {
        // The static text is joined with "\r\n", while the box on the window gives the same
        // paragraphs back with a plain "\n" between them, as the last check of this test expects.
        QCOMPARE(PaperSetWindow::examInformation(), ExamInformation.join(QStringLiteral("\r\n")));
        const QStringList paragraphs = ExamInformation;
        // A failed QCOMPARE leaves the test function, so the indexes 0 to 4 below are reached only
        // when there are five paragraphs.
        QCOMPARE(paragraphs.size(), 5);
        QCOMPARE(paragraphs[0],
                 QStringLiteral(
                     "    全国计算机等级考试采用由全国统一命题，统一考试时间，纸笔考试和上机操作考试相结合的形式。"));
        // Lengths count QChars and include the indent. The first paragraph has 4 blanks and 44
        // characters, which makes 48.
        const int lengths[] = {48, 70, 174, 160, 282};
        for (int i = 0; i < 5; ++i) {
            // The indent is exactly four blanks: startsWith asks for at least four, and the look
            // at index 4 rules out a fifth.
            QVERIFY2(paragraphs[i].startsWith(QStringLiteral("    ")) && paragraphs[i].at(4) != QLatin1Char(' '),
                     qPrintable(paragraphs[i]));
            QCOMPARE(paragraphs[i].size(), lengths[i]);
            // A line break inside a paragraph would make the joined text show more than five
            // paragraphs.
            QVERIFY(!paragraphs[i].contains(QLatin1Char('\n')) && !paragraphs[i].contains(QLatin1Char('\r')));
        }
        Harness run;
        QCOMPARE(run.text(Sets, QStringLiteral("Text1")), ExamInformation.join(QLatin1Char('\n')));
    }

    // Fills the list twice, with a different chosen set before each fill, and checks that a fill
    // adds items and replaces the caption but leaves the text of the box alone.
    void listFillsAppendAndKeepTheChosenSet()
    {
        Harness run;
        // The draw writes the set while the list is still empty; the first item must not replace it.
        session::setPaperSetName(run.registry, QStringLiteral("第7套"));
        session::fillPaperSetList(run.registry, QStringLiteral("请选择训练题(共10套笔试题)"), 10);
        QCOMPARE(session::paperSetName(run.registry), QStringLiteral("第7套"));
        // The trailing blank makes a text that equals no item, so the second fill cannot find it
        // in the list and must still keep it as it is.
        run.type(Sets, QStringLiteral("Combo1"), QStringLiteral("第3套 "));
        session::fillPaperSetList(run.registry, QStringLiteral("请选择训练题(共60套上机题)"), 60);
        QCOMPARE(session::paperSetName(run.registry), QStringLiteral("第3套 "));
        QCOMPARE(run.text(Sets, QStringLiteral("Frame3")), QStringLiteral("请选择训练题(共60套上机题)"));

        auto list = run.control<QComboBox>(Sets, QStringLiteral("Combo1"));
        // 10 items from the first fill and 60 from the second. Index 9 ends the first run and
        // index 10 starts the second, so "第1套" to "第10套" stand in the list twice.
        QCOMPARE(list->count(), 70);
        QCOMPARE(list->itemText(9), QStringLiteral("第10套"));
        QCOMPARE(list->itemText(10), QStringLiteral("第1套"));
        // Picking an item changes the chosen set.
        list->setCurrentIndex(12);
        // Index 12 is the third item of the second run (12 - 10 = 2, counted from 0). The blank
        // typed earlier is gone, because the item's text replaces the whole text of the box.
        QCOMPARE(session::paperSetName(run.registry), QStringLiteral("第3套"));
    }

    // The chosen set is what the box holds, however it came there: typed key by key, picked from the list,
    // or written by the program; the box only shows it.
    void chosenSetFollowsTypingPicksAndTheProgram()
    {
        // The mock-exam menu comes up with 笔试 and 训练 chosen, so its "确定" alone leads to this
        // window with the list of written sets filled.
        Harness run;
        run.show(QStringLiteral("Form33"));
        run.click(QStringLiteral("Form33"), QStringLiteral("Command4"));  // 笔试 训练
        QCOMPARE(run.visibleForms(), QStringList{Sets});

        // An editable QComboBox completes typed text from its list by default, which would turn
        // "第4" into "第4套". The session must hold just the keys that were typed.
        run.typeKeys(Sets, QStringLiteral("Combo1"), QStringLiteral("第4"));
        QCOMPARE(session::paperSetName(run.registry), QStringLiteral("第4"));
        run.choose(Sets, QStringLiteral("Combo1"), QStringLiteral("第7套"));
        QCOMPARE(session::paperSetName(run.registry), QStringLiteral("第7套"));
        // Differs from the item picked before by the blank alone. Typing must not snap back to
        // that item, and "确定" then finds no paper for the text and leaves the window on screen.
        run.typeKeys(Sets, QStringLiteral("Combo1"), QStringLiteral("第7套 "));
        QCOMPARE(session::paperSetName(run.registry), QStringLiteral("第7套 "));
        run.click(Sets, QStringLiteral("Command2"));
        QCOMPARE(run.visibleForms(), QStringList{Sets});
        QCOMPARE(session::paperSetName(run.registry), QStringLiteral("第7套 "));

        // Now the other way round: the program writes the session and the box has to show it.
        // Typing afterwards must still win over the written value, as the label of the opened
        // paper proves.
        session::setPaperSetName(run.registry, QStringLiteral("第2套"));
        QCOMPARE(run.text(Sets, QStringLiteral("Combo1")), QStringLiteral("第2套"));
        run.typeKeys(Sets, QStringLiteral("Combo1"), QStringLiteral("第4套"));
        run.click(Sets, QStringLiteral("Command2"));
        QCOMPARE(run.visibleForms(), QStringList{"Form21"});
        QCOMPARE(run.text(QStringLiteral("Form21"), QStringLiteral("Label133")), QStringLiteral("第4套"));
    }

    // Each row gives a session, a text for the box and the windows that may be on screen after
    // "确定". A row that expects "Form10" means that nothing opened.
    void confirmOpensTheTrainingWindow_data()
    {
        QTest::addColumn<QString>("examType");
        QTest::addColumn<QString>("studyMode");
        QTest::addColumn<QString>("setName");
        QTest::addColumn<QStringList>("visible");

        // The three written rows take the first set, one from the middle and the last, and each
        // leads to a different window.
        QTest::newRow("笔试 第1套") << "笔试"
                                    << "训练"
                                    << "第1套" << QStringList{"Form20"};
        QTest::newRow("笔试 第4套") << "笔试"
                                    << "训练"
                                    << "第4套" << QStringList{"Form21"};
        QTest::newRow("笔试 第10套") << "笔试"
                                     << "训练"
                                     << "第10套" << QStringList{"Form24"};
        // Machine training brings up two windows together, and the expected list holds them in
        // this order. The test body relies on "Form16" being the first.
        QTest::newRow("上机 第1套") << "上机"
                                    << "训练"
                                    << "第1套" << QStringList{"Form16", "Form32"};
        QTest::newRow("上机 第40套") << "上机"
                                     << "训练"
                                     << "第40套" << QStringList{"Form16", "Form32"};
        // Nothing to open: the window stays in sight with its session.
        QTest::newRow("笔试 trailing blank") << "笔试"
                                             << "训练"
                                             << "第1套 " << QStringList{"Form10"};
        // The text has to be the full "第1套"; the number alone does not choose a paper.
        QTest::newRow("笔试 bare number") << "笔试"
                                          << "训练"
                                          << "1" << QStringList{"Form10"};
        // One past the last written set: 10 opens a paper, 11 does not. The row for "第41套" marks
        // the same edge for the machine sets, where 40 is the last.
        QTest::newRow("笔试 第11套") << "笔试"
                                     << "训练"
                                     << "第11套" << QStringList{"Form10"};
        QTest::newRow("上机 第41套") << "上机"
                                     << "训练"
                                     << "第41套" << QStringList{"Form10"};
        // "第1套" opens a window under 训练, so in this row and the next it is the mode 考试 that keeps
        // "确定" from opening one.
        QTest::newRow("笔试 考试") << "笔试"
                                   << "考试"
                                   << "第1套" << QStringList{"Form10"};
        QTest::newRow("上机 考试") << "上机"
                                   << "考试"
                                   << "第1套" << QStringList{"Form10"};
        // The session as it stands before anything has chosen a type. "确定" has nothing to open for
        // it either.
        QTest::newRow("load values") << "模拟"
                                     << "考试"
                                     << "第1套" << QStringList{"Form10"};
    }

    // Sets up the session by hand, without the menu, so that rows can hold pairs of type and mode
    // such as 模拟 and 考试.
    void confirmOpensTheTrainingWindow()
    {
        QFETCH(QString, examType);
        QFETCH(QString, studyMode);
        QFETCH(QString, setName);
        QFETCH(QStringList, visible);
        Harness run;
        run.show(Sets);
        session::setSessionMode(run.registry, examType, studyMode);
        // The list has ten items in every row, also for "第40套". The text is typed, so the outcome
        // depends on what the box holds and not on the text being an item.
        session::fillPaperSetList(run.registry, QStringLiteral("请选择训练题(共10套笔试题)"), 10);
        run.type(Sets, QStringLiteral("Combo1"), setName);
        run.click(Sets, QStringLiteral("Command2"));

        QCOMPARE(run.visibleForms(), visible);
        // Hidden or not, the window keeps the session, the list and the chosen set.
        QCOMPARE(session::paperSetName(run.registry), setName);
        QCOMPARE(run.sessionMode(), (QStringList{examType, studyMode}));
        // Had "确定" unloaded the window, the reads above would have loaded a new one with an empty
        // list. The count of 10 shows that it is the same window, even in the rows where the set
        // is "第1套" anyway.
        QCOMPARE(run.control<QComboBox>(Sets, QStringLiteral("Combo1"))->count(), 10);

        // Training runs no clock: both timers stand and the clock's three labels read "不限", "", "时间".
        const auto untimed = [&run](const QString& form, const QStringList& clock, double points) {
            // A failed check in here returns from the lambda only. The test is marked as failed
            // all the same, and the checks after the call still run.
            QVERIFY(!run.timerRuns(form, QStringLiteral("Timer1")));
            QVERIFY(!run.timerRuns(form, QStringLiteral("Timer2")));
            const QStringList shown{"不限", "", "时间"};
            for (int i = 0; i < 3; ++i) {
                QCOMPARE(run.text(form, clock[i]), shown[i]);
                QCOMPARE(run.control(form, clock[i])->font().pointSizeF(), points);
            }
        };
        // The first expected name tells the three outcomes apart: "Form20", "Form21" and "Form24"
        // are written papers, "Form16" comes with the bar "Form32" that carries the clock, and
        // "Form10" means that nothing opened.
        if (visible.first().startsWith(QLatin1String("Form2"))) {
            const QString exam = visible.first();
            QCOMPARE(run.text(exam, QStringLiteral("Label133")), setName);
            untimed(exam, {"Label129", "Label130", "Label131"}, 10.0);
            QCOMPARE(run.text(exam, QStringLiteral("Command2")), QStringLiteral("评析"));
            QCOMPARE(run.text(exam, QStringLiteral("Label132")), QStringLiteral("笔试训练模式"));
        } else if (visible.first() == QLatin1String("Form16")) {
            const QString bar = QStringLiteral("Form32");
            untimed(bar, {"Label3", "Label4", "Label5"}, 8.0);
            QCOMPARE(run.text(bar, QStringLiteral("Label6")), QStringLiteral("退出"));
            QCOMPARE(run.text(QStringLiteral("Form16"), QStringLiteral("Label5")),
                     QStringLiteral("单击“评析”按钮可查看试题答案和试题评析！"));
        } else {
            // Looks at the loaded windows and not just the visible ones, so an exam window that
            // was loaded and left hidden fails too.
            QVERIFY(run.loadedForms() == QStringList{Sets});
        }
    }

    // The rows are shared, and have to bring the columns examType, studyMode and shown, which the
    // test fetches by these names.
    void returnFromWrittenPaperFollowsTheSession_data() { addWrittenPaperReturnRows(); }

    void returnFromWrittenPaperFollowsTheSession()
    {
        QFETCH(QString, examType);
        QFETCH(QString, studyMode);
        QFETCH(QString, shown);
        Harness run;
        session::setSessionMode(run.registry, examType, studyMode);
        // Any number but 0 would do: the return must set it back to 0, which a fresh registry
        // could not show.
        run.registry.setCurrentQuestionNo(37);
        QVERIFY(session::returnFromWrittenPaper(run.registry));
        QCOMPARE(run.registry.currentQuestionNo(), qint16(0));
        // Just one window may be in sight. Setting the session has loaded the paper-set window
        // hidden, so a row that leads elsewhere also checks that it stays hidden.
        QCOMPARE(run.visibleForms(), QStringList{shown});
    }

    void trainingComesBackToTheSameListAndOpensAFreshWindow()
    {
        Harness run;
        run.show(QStringLiteral("Form33"));
        run.click(QStringLiteral("Form33"), QStringLiteral("Command4"));
        // Index 3 is the fourth item, "第4套", which opens "Form21".
        run.control<QComboBox>(Sets, QStringLiteral("Combo1"))->setCurrentIndex(3);
        run.click(Sets, QStringLiteral("Command2"));
        QCOMPARE(run.visibleForms(), QStringList{"Form21"});

        // The exam window's "返回".
        session::returnFromWrittenPaper(run.registry);
        // The session is asked to return first and the exam window is unloaded after it, so the
        // paper-set window is back on screen before the paper goes.
        run.unload(QStringLiteral("Form21"));
        QCOMPARE(run.visibleForms(), QStringList{Sets});
        QCOMPARE(session::paperSetName(run.registry), QStringLiteral("第4套"));
        QCOMPARE(run.control<QComboBox>(Sets, QStringLiteral("Combo1"))->count(), 10);

        // The list and the chosen set are still there, so a second "确定" without any new choice
        // opens the same paper again.
        run.click(Sets, QStringLiteral("Command2"));
        QCOMPARE(run.visibleForms(), QStringList{"Form21"});
        // Two windows were built: the one unloaded, not deleted yet, and the one on screen.
        QCOMPARE(run.windowsAlive().count(QStringLiteral("Form21")), 2);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file: its
// meta-object code has to be compiled as part of this file.
EXAM_TEST(PaperSetWindowTest)
#include "tst_paper_set_window.moc"
