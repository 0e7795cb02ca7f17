// The two roads of the written mock exam, end to end from the main menu, with the real windows of the
// shell and fixture paper sets.
#include "PaperFixture.h"
#include "PaperLook.h"
#include "TestSupport.h"

#include "written_exam/WrittenExamWindow.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QTimer>

namespace {

const QString ReviewHint = QStringLiteral("单击“上一题”、“下一题”按钮，或单击答题卡上的题号可迅速查看试题分析！");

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

    // Answers choice (1) right and (2) wrong, blank [1] right and blank [2] wrong.
    void answer()
    {
        run.click(exam, QStringLiteral("Label8"));
        run.click(exam, QStringLiteral("Label38_1"));
        run.click(exam, QStringLiteral("Command1_1"));
        run.click(exam, QStringLiteral("Label39_1"));
        run.type(exam, QStringLiteral("Text3"), paper_fixture::blankAnswer(1));
        run.type(exam, QStringLiteral("Text4"), QStringLiteral("不对"));
    }

    bool isVisible(const QString& form) const
    {
        FormWindow* window = run.loaded(form);
        return window && window->isVisible();
    }

    QTemporaryDir folder;
    Harness run;
    const QString exam;  // the written exam window of the road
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
