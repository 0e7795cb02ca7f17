// The two roads of the written mock exam, end to end from the main menu, with the real windows of the
// shell and fixture paper sets.
#include "PaperFixture.h"
#include "PaperLook.h"
#include "TestSupport.h"

#include "session/SharedWindows.h"
#include "written_exam/WrittenExamWindow.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

namespace {

const QString ReviewHint = QStringLiteral("单击“上一题”、“下一题”按钮，或单击答题卡上的题号可迅速查看试题分析！");

// How a paper is opened.
enum class Opening { WrittenTraining, WrittenExam, MachineTraining };

class Road {
public:
    // Fixture sets of all ten papers: 18 fill-in questions in sets 1-4, 17 in sets 5-10.
    explicit Road(const QString& exam = QStringLiteral("Form20")) : run(folder.path()), exam(exam)
    {
        for (int set = 1; set <= 10; ++set)
            paper_fixture::writePaperSet(folder.path(), set, set <= 4 ? 18 : 17);
    }

    // From the main menu through the mock-exam menu with the exam type and study mode chosen.
    void chooseMockExam(const QString& typeOption, const QString& modeOption)
    {
        run.show(QStringLiteral("Form59"));
        run.click(QStringLiteral("Form59"), QStringLiteral("Command4"));
        run.click(QStringLiteral("Form33"), typeOption);
        run.click(QStringLiteral("Form33"), modeOption);
        run.click(QStringLiteral("Form33"), QStringLiteral("Command4"));
    }

    // Answers choice (1) right and (2) wrong, blank [1] right and blank [2] wrong, on the road's window or another.
    void answer() { answer(exam); }
    void answer(const QString& window)
    {
        run.click(window, QStringLiteral("Label8"));
        run.click(window, QStringLiteral("Label38_1"));
        run.click(window, QStringLiteral("Command1_1"));
        run.click(window, QStringLiteral("Label39_1"));
        run.type(window, QStringLiteral("Text3"), paper_fixture::blankAnswer(1));
        run.type(window, QStringLiteral("Text4"), QStringLiteral("不对"));
    }

    bool isVisible(const QString& form) const
    {
        FormWindow* window = run.loaded(form);
        return window && window->isVisible();
    }

    // Picks the set in the paper-set window's list, as the learner does, without confirming it.
    void pickSet(int set)
    {
        auto sets = run.control<QComboBox>(QStringLiteral("Form10"), QStringLiteral("Combo1"));
        sets->setCurrentIndex(sets->findText(paper_fixture::setName(set)));
    }

    // The written draw of the set, up to the exam notes.
    void drawSet(int set)
    {
        run.platform.randomFractions.enqueue((set - 0.5) / paper_fixture::WrittenSetCount);
        run.click(QStringLiteral("Form34"), QStringLiteral("Command1"));  // 抽取试题
        run.fireTimer(QStringLiteral("Form34"), QStringLiteral("Timer1"));
    }

    // Opens a paper from where the road stands, as the learner does: written training by the paper-set window, a
    // timed written exam by the draw and the exam notes, machine training (on a built-in machine set) by the
    // paper-set window; the mock-exam menu is reached by the way back of the window on screen, or from the main
    // menu. Returns the exam window of the paper.
    QString openPaper(Opening opening, int set)
    {
        const QString menu = QStringLiteral("Form33");
        const bool training = opening != Opening::WrittenExam;
        const QString session = QStringLiteral("%1 %2").arg(opening == Opening::MachineTraining ? "上机" : "笔试",
                                                            training ? "训练" : "考试");
        const QString opener = training ? QStringLiteral("Form10") : QStringLiteral("Form34");
        if (!isVisible(opener) || session != m_session) {
            if (isVisible(QStringLiteral("Form10"))) {
                run.click(QStringLiteral("Form10"), QStringLiteral("Command1"));  // 返回
            } else if (isVisible(QStringLiteral("Form34"))) {
                run.click(QStringLiteral("Form34"), QStringLiteral("Command3"));  // 退出考试
            } else {
                run.show(QStringLiteral("Form59"));
                run.click(QStringLiteral("Form59"), QStringLiteral("Command4"));
            }
            run.click(menu,
                      opening == Opening::MachineTraining ? QStringLiteral("Option2_1") : QStringLiteral("Option2_0"));
            run.click(menu, training ? QStringLiteral("Option1_0") : QStringLiteral("Option1_1"));
            run.click(menu, QStringLiteral("Command4"));
            m_session = session;
        }
        if (opening == Opening::MachineTraining) {
            const QString bank = QStringLiteral("machine_exam/set%1.toml").arg(set, 2, 10, QLatin1Char('0'));
            QDir(folder.path()).mkpath(QStringLiteral("machine_exam"));
            QFile::copy(QStringLiteral(":/content/") + bank, folder.filePath(bank));
        }
        if (training) {
            pickSet(set);
            run.click(QStringLiteral("Form10"), QStringLiteral("Command2"));  // 确定
        } else {
            drawSet(set);
            run.click(QStringLiteral("Form35"), QStringLiteral("Command1"));  // 开始考试并计时
        }
        return opening == Opening::MachineTraining ? QStringLiteral("Form16") : paper_fixture::windowOfSet(set);
    }

    QTemporaryDir folder;
    Harness run;
    const QString exam;  // the written exam window of the road

private:
    QString m_session;  // the session last chosen in the mock-exam menu
};

}  // namespace

class WrittenRoadsTest : public QObject {
    Q_OBJECT
private slots:
    // The training road through the paper-set window to each exam window, on one of its sets.
    void writtenTraining_data()
    {
        QTest::addColumn<QString>("exam");
        QTest::addColumn<int>("set");
        QTest::newRow("Form20 第2套") << "Form20" << 2;
        QTest::newRow("Form21 第4套") << "Form21" << 4;
        QTest::newRow("Form22 第5套") << "Form22" << 5;
    }

    void writtenTraining()
    {
        QFETCH(QString, exam);
        QFETCH(int, set);
        const QString setName = QStringLiteral("第%1套").arg(set);
        Road road(exam);
        Harness& run = road.run;
        road.chooseMockExam(QStringLiteral("Option2_0"), QStringLiteral("Option1_0"));  // 笔试, 训练
        QCOMPARE(run.visibleForms(), QStringList{"Form10"});
        auto sets = run.control<QComboBox>(QStringLiteral("Form10"), QStringLiteral("Combo1"));
        sets->setCurrentIndex(sets->findText(setName));
        run.click(QStringLiteral("Form10"), QStringLiteral("Command2"));  // 确定

        QCOMPARE(run.visibleForms(), QStringList{exam});
        auto window = run.form<WrittenExamWindow>(exam);
        QCOMPARE(run.text(exam, QStringLiteral("Label133")), setName);
        QCOMPARE(run.text(exam, QStringLiteral("Command2")), QStringLiteral("评析"));
        QCOMPARE(run.text(exam, QStringLiteral("Label129")), QStringLiteral("不限"));
        QVERIFY(!window->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
        QVERIFY(!window->findChild<QTimer*>(QStringLiteral("Timer2"))->isActive());

        road.answer();
        QCOMPARE(run.text(exam, QStringLiteral("Text18")).section(QLatin1Char('\n'), 0, 0),
                 paper_fixture::questionText(set, 2));
        run.click(exam, QStringLiteral("Command2"));  // 评析
        QCOMPARE(run.texts(QStringLiteral("Form49"), {"Label7", "Label8", "Label9", "Label10", "Label11"}),
                 (QStringList{"2", "2", "66", "70", " 2%"}));
        QVERIFY(road.isVisible(QStringLiteral("Form49")));
        QCOMPARE(forms::foreColor(run.control(exam, QStringLiteral("Label8"))), card_look::Right);    // choice (1)
        QCOMPARE(forms::foreColor(run.control(exam, QStringLiteral("Label123"))), card_look::Wrong);  // blank [2]

        // The analyses: the pop-up follows the question on screen.
        run.click(QStringLiteral("Form49"), QStringLiteral("Command2"));  // 试题分析
        QCOMPARE(run.text(QStringLiteral("Form9"), QStringLiteral("Text1")), ReviewHint);
        run.click(exam, QStringLiteral("Label67"));
        QCOMPARE(run.text(QStringLiteral("Form9"), QStringLiteral("Text1")),
                 QStringLiteral("答案：") + paper_fixture::blankAnswer(1) + QStringLiteral("\n分析：") +
                     paper_fixture::analysis(set, 51));
        QVERIFY(road.isVisible(QStringLiteral("Form9")));

        run.click(exam, QStringLiteral("Command3"));  // 返回
        QCOMPARE(run.visibleForms(), QStringList{"Form10"});
        QVERIFY(!run.isLoaded(exam));
        QVERIFY(!run.isLoaded(QStringLiteral("Form9")));
        QCOMPARE(run.registry.currentQuestionNo(), qint16(0));
        QCOMPARE(run.text(QStringLiteral("Form10"), QStringLiteral("Combo1")), setName);
    }

    // Written training on every set of the windows with the 17-question card: the paper-set window opens
    // the set's own window, and a blank of a two-blank question is marked on its own tag.
    void trainingOpensTheWindowOfItsSet_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<QString>("window");
        QTest::newRow("set 7") << 7 << "Form23";
        QTest::newRow("set 8") << 8 << "Form23";
        QTest::newRow("set 9") << 9 << "Form24";
        QTest::newRow("set 10") << 10 << "Form24";
    }

    void trainingOpensTheWindowOfItsSet()
    {
        QFETCH(int, set);
        QFETCH(QString, window);
        Road road(window);
        Harness& run = road.run;
        road.chooseMockExam(QStringLiteral("Option2_0"), QStringLiteral("Option1_0"));  // 笔试, 训练
        auto sets = run.control<QComboBox>(QStringLiteral("Form10"), QStringLiteral("Combo1"));
        const QString name = QStringLiteral("第%1套").arg(set);
        sets->setCurrentIndex(sets->findText(name));
        run.click(QStringLiteral("Form10"), QStringLiteral("Command2"));  // 确定

        QCOMPARE(run.visibleForms(), QStringList{window});
        QCOMPARE(run.text(window, QStringLiteral("Label133")), name);
        QCOMPARE(run.text(window, QStringLiteral("Command2")), QStringLiteral("评析"));
        auto exam = run.form<WrittenExamWindow>(window);
        run.click(window, QStringLiteral("Label66"));  // fill-in (15), which owns blanks [15] and [16]
        QVERIFY(run.text(window, QStringLiteral("Text18")).startsWith(paper_fixture::blankQuestionText(set, 15)));
        QCOMPARE(exam->focusWidget()->objectName(), QStringLiteral("Text17"));
        run.type(window, QStringLiteral("Text19"), paper_fixture::blankAnswer(16));
        run.click(window, QStringLiteral("Command2"));  // 评析
        QCOMPARE(run.texts(QStringLiteral("Form49"), {"Label7", "Label8", "Label9", "Label10", "Label11"}),
                 (QStringList{"1", "0", "69", "70", " 1%"}));
        // The tags of blanks [16], [15] and [14].
        QCOMPARE(forms::foreColor(run.control(window, QStringLiteral("Label143"))), card_look::Right);
        QCOMPARE(forms::foreColor(run.control(window, QStringLiteral("Label142"))),
                 forms::foreColor(run.control(window, QStringLiteral("Label141"))));

        // 返回: the paper sets again; the training result stays.
        run.click(window, QStringLiteral("Command3"));
        QCOMPARE(run.visibleForms(), (QStringList{"Form10", "Form49"}));
        QVERIFY(!run.isLoaded(window));
    }

    // A result window belongs to its paper: when another paper opens, on any road, the result windows of the paper
    // before go, and so does the analysis pop-up where it explains that paper; a trainer's analysis stays.
    void resultsGoWhenAnotherPaperOpens_data()
    {
        QTest::addColumn<int>("first");  // an Opening of a written paper
        QTest::addColumn<int>("firstSet");
        QTest::addColumn<QString>("leave");       // how the learner leaves the first paper once it is handed in
        QTest::addColumn<QStringList>("before");  // what shows of it then
        QTest::addColumn<int>("second");          // an Opening
        QTest::addColumn<int>("secondSet");
        QTest::addColumn<QStringList>("after");

        const int training = int(Opening::WrittenTraining);
        const int exam = int(Opening::WrittenExam);
        const QString back = QStringLiteral("返回");
        const QStringList trainingLeft{"Form10", "Form49"};
        const QStringList examLeft{"Form13", "Form34"};
        QTest::newRow("training 第10套, then 第5套 in another window")
            << training << 10 << back << trainingLeft << training << 5 << QStringList{"Form22"};
        QTest::newRow("training 第10套, then 第9套 in the same window")
            << training << 10 << back << trainingLeft << training << 9 << QStringList{"Form24"};
        QTest::newRow("training 第10套, then 第10套 again")
            << training << 10 << back << trainingLeft << training << 10 << QStringList{"Form24"};
        QTest::newRow("training 第10套, then the exam on 第3套")
            << training << 10 << back << trainingLeft << exam << 3 << QStringList{"Form21"};
        QTest::newRow("training 第10套, then machine training on 第5套")
            << training << 10 << back << trainingLeft << int(Opening::MachineTraining) << 5
            << QStringList{"Form16", "Form32"};
        QTest::newRow("the exam on 第1套, then the exam on 第2套")
            << exam << 1 << back << examLeft << exam << 2 << QStringList{"Form20"};
        QTest::newRow("the exam on 第1套, then training 第5套")
            << exam << 1 << back << examLeft << training << 5 << QStringList{"Form22"};
        QTest::newRow("the exam on 第1套 left with its analysis open, then training 第7套")
            << exam << 1 << "查看试题分析, 交卷, 退出笔试考试" << QStringList{"Form34", "Form9"} << training << 7
            << QStringList{"Form23"};
        QTest::newRow("training 第10套, then a trainer's analysis, then 第5套")
            << training << 10 << "返回, a trainer's analysis" << QStringList{"Form10", "Form49", "Form9"} << training
            << 5 << QStringList{"Form22", "Form9"};
    }

    void resultsGoWhenAnotherPaperOpens()
    {
        QFETCH(int, first);
        QFETCH(int, firstSet);
        QFETCH(QString, leave);
        QFETCH(QStringList, before);
        QFETCH(int, second);
        QFETCH(int, secondSet);
        QFETCH(QStringList, after);
        Road road;
        Harness& run = road.run;
        const QString firstWindow = road.openPaper(Opening(first), firstSet);
        road.answer(firstWindow);
        run.click(firstWindow, QStringLiteral("Command2"));  // 交卷 or 评析
        const QString trainerText = QStringLiteral("答案：B\n分析：训练的分析");
        if (leave.startsWith(QStringLiteral("查看试题分析"))) {
            run.click(QStringLiteral("Form13"), QStringLiteral("Command2"));
            run.click(firstWindow, QStringLiteral("Label8"));  // the analysis of choice (1)
            run.click(firstWindow, QStringLiteral("Command2"));
            run.click(QStringLiteral("Form13"), QStringLiteral("Command1"));
        } else {
            run.click(firstWindow, QStringLiteral("Command3"));
            if (leave.endsWith(QStringLiteral("a trainer's analysis")))
                shared_windows::showAnalysis(run.registry, trainerText);
        }
        QCOMPARE(run.visibleForms(), before);

        const QString secondWindow = road.openPaper(Opening(second), secondSet);
        QCOMPARE(run.visibleForms(), after);
        QVERIFY(!run.isLoaded(QStringLiteral("Form13")));
        QVERIFY(!road.isVisible(QStringLiteral("Form49")));
        if (after.contains(QStringLiteral("Form9")))
            QCOMPARE(run.text(QStringLiteral("Form9"), QStringLiteral("Text1")), trainerText);
        if (Opening(second) == Opening::MachineTraining)
            return;

        // The new paper's own hand-in shows its own figures: nothing answered.
        run.click(secondWindow, QStringLiteral("Command2"));
        const bool training = Opening(second) == Opening::WrittenTraining;
        const QString result = training ? QStringLiteral("Form49") : QStringLiteral("Form13");
        QVERIFY(road.isVisible(result));
        QCOMPARE(run.text(result, training ? QStringLiteral("Label9") : QStringLiteral("Label6")),
                 QStringLiteral("70"));
    }

    // A result window whose paper "返回" has closed opens that paper again on its own set, also when the learner
    // has since chosen or drawn another set without opening it; the choice stays as made.
    void resultOpensItsOwnPaperAgain_data()
    {
        QTest::addColumn<bool>("training");
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("chosen");
        QTest::newRow("training 第10套, 第5套 picked, 重做错题") << true << 10 << 5;
        QTest::newRow("the exam on 第1套, 第3套 drawn, 查看试题分析") << false << 1 << 3;
    }

    void resultOpensItsOwnPaperAgain()
    {
        QFETCH(bool, training);
        QFETCH(int, set);
        QFETCH(int, chosen);
        Road road;
        Harness& run = road.run;
        const QString exam = road.openPaper(training ? Opening::WrittenTraining : Opening::WrittenExam, set);
        run.click(exam, QStringLiteral("Command2"));  // 交卷 or 评析
        run.click(exam, QStringLiteral("Command3"));  // 返回
        QVERIFY(!run.isLoaded(exam));
        if (training) {
            road.pickSet(chosen);
            run.click(QStringLiteral("Form49"), QStringLiteral("Command1"));  // 重做错题
        } else {
            road.drawSet(chosen);
            QVERIFY(road.isVisible(QStringLiteral("Form35")));
            run.click(QStringLiteral("Form13"), QStringLiteral("Command2"));  // 查看试题分析
        }
        QVERIFY(road.isVisible(exam));
        QCOMPARE(run.text(exam, QStringLiteral("Label133")),
                 training ? paper_fixture::setName(set) : QStringLiteral("模拟考场"));
        run.click(exam, QStringLiteral("Command1_1"));  // 下一题: choice (1)
        QCOMPARE(run.text(exam, QStringLiteral("Text18")).section(QLatin1Char('\n'), 0, 0),
                 paper_fixture::questionText(set, 1));
        QCOMPARE(run.text(QStringLiteral("Form10"), QStringLiteral("Combo1")), paper_fixture::setName(chosen));
    }

    void timedExam()
    {
        Road road;
        Harness& run = road.run;
        const QString& exam = road.exam;
        run.platform.randomFractions.enqueue(0.05);                                     // the draw gives "第1套"
        road.chooseMockExam(QStringLiteral("Option2_0"), QStringLiteral("Option1_1"));  // 笔试, 考试
        QCOMPARE(run.visibleForms(), QStringList{"Form34"});
        run.click(QStringLiteral("Form34"), QStringLiteral("Command1"));  // 抽取试题
        run.fireTimer(QStringLiteral("Form34"), QStringLiteral("Timer1"));
        QCOMPARE(run.visibleForms(), QStringList{"Form35"});
        run.click(QStringLiteral("Form35"), QStringLiteral("Command1"));  // 开始考试并计时

        QCOMPARE(run.visibleForms(), QStringList{exam});
        auto window = run.form<WrittenExamWindow>(exam);
        QCOMPARE(run.text(exam, QStringLiteral("Label7")), QStringLiteral("笔试考试"));
        QCOMPARE(run.text(exam, QStringLiteral("Label133")), QStringLiteral("模拟考场"));
        QCOMPARE(run.text(exam, QStringLiteral("Command2")), QStringLiteral("交卷"));
        QVERIFY(window->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());

        road.answer();
        QCOMPARE(run.text(exam, QStringLiteral("Text18")).section(QLatin1Char('\n'), 0, 0),
                 paper_fixture::questionText(1, 2));
        run.fireTimer(exam, QStringLiteral("Timer2"));
        run.fireTimer(exam, QStringLiteral("Timer1"));
        run.click(exam, QStringLiteral("Command2"));  // 交卷
        QCOMPARE(run.texts(QStringLiteral("Form13"), {"Label2", "Label4", "Label8", "Label6"}),
                 (QStringList{"2", "2", "3", "66"}));
        QVERIFY(!window->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
        QVERIFY(!window->findChild<QTimer*>(QStringLiteral("Timer2"))->isActive());
        QCOMPARE(run.text(exam, QStringLiteral("Label129")), QStringLiteral("118"));

        run.click(QStringLiteral("Form13"), QStringLiteral("Command2"));  // 查看试题分析
        QVERIFY(!run.isLoaded(QStringLiteral("Form13")));
        QCOMPARE(run.text(QStringLiteral("Form9"), QStringLiteral("Text1")), ReviewHint);
        run.click(exam, QStringLiteral("Command1_1"));  // on to choice (3)
        QCOMPARE(run.text(QStringLiteral("Form9"), QStringLiteral("Text1")),
                 QStringLiteral("答案：C\n分析：") + paper_fixture::analysis(1, 3));

        run.click(exam, QStringLiteral("Command3"));  // 返回
        QCOMPARE(run.visibleForms(), QStringList{"Form34"});
        QVERIFY(!run.isLoaded(exam));
        QVERIFY(!run.isLoaded(QStringLiteral("Form9")));
        QCOMPARE(run.registry.currentQuestionNo(), qint16(0));
    }
};

EXAM_TEST(WrittenRoadsTest)
#include "tst_roads.moc"
