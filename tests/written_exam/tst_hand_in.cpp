// Handing in a written paper: the marking of the card, the figures and the result window of the mode.
#include "ExamWindowRun.h"
#include "PaperFixture.h"
#include "PaperLook.h"

#include "forms/Design.h"
#include "written_exam/WrittenExamWindow.h"

#include <QClipboard>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

namespace {

// Expected answers of fixture set 1 that show the rules of blank matching, and further right answers of
// some of its blanks.
const QHash<int, QString> SpecialAnswers{
    {4, QStringLiteral("p->next")},         {6, QStringLiteral("a=1，b=2，c=3")}, {10, QStringLiteral("t*10")},
    {18, QStringLiteral("struct st 或ex")}, {19, QStringLiteral("n/base或n/16")}, {20, QStringLiteral("printf(“\\n”)")},
};
const QHash<int, QStringList> AcceptedAnswers{
    {10, {QStringLiteral("10*t")}},
};

QString expectedAnswer(int j)
{
    return SpecialAnswers.value(j, paper_fixture::blankAnswer(j));
}

// Answers given as "c7=B" (bubble B of choice (7)), "b19=n/16" (typed into the box of blank [19]),
// "p19=n/16" (pasted into it from the clipboard by the keyboard) or "all" (every item right).
void answer(ExamWindowRun& exam, const QStringList& answers)
{
    for (const QString& entry : answers) {
        if (entry == QLatin1String("all")) {
            for (int q = 1; q <= 50; ++q) {
                exam.clickCell(q);
                exam.choose(q, paper_fixture::choiceKey(q).at(0));
            }
            // Of an answer that joins forms with 或, one form: the whole text is none of them.
            for (int j = 1; j <= 20; ++j)
                exam.typeBlank(j, j == 18   ? QStringLiteral("ex")
                                  : j == 19 ? QStringLiteral("n/base")
                                            : expectedAnswer(j));
            continue;
        }
        const QString item = entry.section(QLatin1Char('='), 0, 0);
        const QString value = entry.section(QLatin1Char('='), 1);
        const int number = item.mid(1).toInt();
        if (item.startsWith(QLatin1Char('c'))) {
            exam.clickCell(number);
            exam.choose(number, value.at(0));
        } else if (item.startsWith(QLatin1Char('p'))) {
            QLineEdit* box = exam.blankBox(number);
            QGuiApplication::clipboard()->setText(value);
            box->setFocus();
            box->selectAll();
            QTest::keySequence(box, QKeySequence::Paste);
        } else {
            exam.typeBlank(number, value);
        }
    }
}

}  // namespace

class HandInTest : public QObject {
    Q_OBJECT
private slots:
    void marking_data()
    {
        QTest::addColumn<bool>("training");  // opened for training, else for a timed exam
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("figures");  // exam: right, wrong, score, unanswered; training: right,
                                                   // wrong, unanswered, total, accuracy
        QTest::addColumn<QList<int>>("rightItems");
        QTest::addColumn<QList<int>>("wrongItems");
        const bool exam = false;
        const bool training = true;
        QTest::newRow("nothing answered, exam")
            << exam << QStringList{} << QStringList{"0", "0", "0", "70"} << QList<int>{} << QList<int>{};
        QTest::newRow("nothing answered, training")
            << training << QStringList{} << QStringList{"0", "0", "70", "70", " 0%"} << QList<int>{} << QList<int>{};
        QTest::newRow("everything right is 100 points")
            << exam << QStringList{"all"} << QStringList{"70", "0", "100", "0"} << QList<int>{1, 50, 51, 70}
            << QList<int>{};
        QTest::newRow("everything right in training")
            << training << QStringList{"all"} << QStringList{"70", "0", "0", "70", " 100%"} << QList<int>{}
            << QList<int>{};
        QTest::newRow("choice points: (40) one, (41) two")
            << exam << QStringList{"c40=D", "c41=A", "c1=B"} << QStringList{"2", "1", "3", "67"} << QList<int>{40, 41}
            << QList<int>{1};
        QTest::newRow("exact blank") << exam << QStringList{"b1=答案1", "b4=p->next"}
                                     << QStringList{"2", "0", "4", "68"} << QList<int>{51, 54} << QList<int>{};
        QTest::newRow("case counts, a box of blanks is unanswered")
            << exam << QStringList{"b4=P->next", "b2=   ", "b3=　"} << QStringList{"0", "1", "0", "69"} << QList<int>{}
            << QList<int>{54};
        QTest::newRow("blanks and width fold")
            << exam << QStringList{"b1= 答案 1 ", "b6=a=1, b=2, c=3", "b4=p　－＞next"}
            << QStringList{"3", "0", "6", "67"} << QList<int>{51, 56, 54} << QList<int>{};
        QTest::newRow("pasted blanks of every kind fold")
            << exam << QStringList{"p1=\t答案1\r\n", "p4=p\u00A0->\u2003next\n", "p6=a=1,\tb=2,c=3"}
            << QStringList{"3", "0", "6", "67"} << QList<int>{51, 54, 56} << QList<int>{};
        QTest::newRow("a further right answer of a blank")
            << exam << QStringList{"b10=10 * t", "b9=10*t"} << QStringList{"1", "1", "2", "68"} << QList<int>{60}
            << QList<int>{59};
        QTest::newRow("one alternative of 或")
            << exam << QStringList{"b19=n/16", "b18=struct st"} << QStringList{"2", "0", "4", "68"}
            << QList<int>{69, 68} << QList<int>{};
        QTest::newRow("the whole text with 或 is right")
            << exam << QStringList{"b19=n/base或n/16"} << QStringList{"1", "0", "2", "69"} << QList<int>{69}
            << QList<int>{};
        QTest::newRow("ASCII quotes for typographic ones")
            << exam << QStringList{"b20=printf(\"\\n\")"} << QStringList{"1", "0", "2", "69"} << QList<int>{70}
            << QList<int>{};
        QTest::newRow("the two blanks of (17) apart")
            << exam << QStringList{"b17=答案17", "b18=答案18"} << QStringList{"1", "1", "2", "68"} << QList<int>{67}
            << QList<int>{68};
    }

    void marking()
    {
        QFETCH(bool, training);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, figures);
        QFETCH(QList<int>, rightItems);
        QFETCH(QList<int>, wrongItems);
        ExamWindowRun exam(SpecialAnswers, AcceptedAnswers);
        WrittenExamWindow* window = training ? exam.openForTraining() : exam.openForExam();
        answer(exam, answers);
        exam.run.show(QStringLiteral("Form9"));
        const QColor design = exam.markOf(3);
        const QTimer* clock = window->findChild<QTimer*>(QStringLiteral("Timer1"));
        const bool ticking = clock->isActive();
        exam.handIn();

        const QString result = training ? QStringLiteral("Form49") : QStringLiteral("Form13");
        const QStringList labels = training ? QStringList{"Label7", "Label8", "Label9", "Label10", "Label11"}
                                            : QStringList{"Label2", "Label4", "Label8", "Label6"};
        QCOMPARE(exam.run.texts(result, labels), figures);
        QVERIFY(exam.run.loaded(result)->isVisible());
        // Training closes the analysis pop-up and leaves the clock as its opener stopped it; the exam stops its
        // running clock and leaves the pop-up alone.
        QCOMPARE(exam.run.isLoaded(QStringLiteral("Form9")), !training);
        QCOMPARE(ticking, !training);
        QVERIFY(!clock->isActive());
        QVERIFY(exam.run.loaded(QStringLiteral("Form20"))->isVisible());

        for (int item : rightItems)
            QCOMPARE(exam.markOf(item), card_look::Right);
        for (int item : wrongItems)
            QCOMPARE(exam.markOf(item), card_look::Wrong);
        // An item left alone, or whose box holds blanks alone, is unanswered: its mark keeps the design's colour.
        for (int item = 1; item <= 70; ++item) {
            const bool answered = std::any_of(answers.begin(), answers.end(), [&](const QString& entry) {
                return entry == QLatin1String("all") ||
                       (entry.section(QLatin1Char('='), 0, 0).mid(1).toInt() + (entry.startsWith(u'c') ? 0 : 50) ==
                            item &&
                        !entry.section(QLatin1Char('='), 1).trimmed().isEmpty());
            });
            if (!answered)
                QCOMPARE(exam.markOf(item), design);
        }
        // Fill-in number cells are never marked.
        QCOMPARE(forms::foreColor(exam.cell(69 - 1)), design);
    }

    // The mode is the opener's: whatever the caption over the clock reads, the hand-in marks the paper of
    // the mode and shows its result window.
    void captionOnlyShowsTheMode_data()
    {
        QTest::addColumn<bool>("training");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("figures");
        const QStringList examFigures{"1", "0", "1", "69"};
        const QStringList trainingFigures{"1", "0", "69", "70", " 1%"};
        QTest::newRow("the training caption over an exam")
            << false << QStringLiteral("笔试训练模式") << QStringLiteral("Form13") << examFigures;
        QTest::newRow("a caption near the training one over an exam")
            << false << QStringLiteral("笔试训练模式 ") << QStringLiteral("Form13") << examFigures;
        QTest::newRow("the exam caption over training")
            << true << QStringLiteral("考试剩余时间") << QStringLiteral("Form49") << trainingFigures;
    }

    void captionOnlyShowsTheMode()
    {
        QFETCH(bool, training);
        QFETCH(QString, caption);
        QFETCH(QString, result);
        QFETCH(QStringList, figures);
        ExamWindowRun exam;
        WrittenExamWindow* window = training ? exam.openForTraining() : exam.openForExam();
        forms::setTextOf(window->findChild<QWidget*>(QStringLiteral("Label132")), caption);
        answer(exam, {"c2=B"});
        exam.handIn();

        const QStringList labels = training ? QStringList{"Label7", "Label8", "Label9", "Label10", "Label11"}
                                            : QStringList{"Label2", "Label4", "Label8", "Label6"};
        QCOMPARE(exam.run.texts(result, labels), figures);
        QVERIFY(exam.run.loaded(result)->isVisible());
        QVERIFY(!exam.run.isLoaded(training ? QStringLiteral("Form13") : QStringLiteral("Form49")));
        QCOMPARE(exam.markOf(2), card_look::Right);
    }

    void secondHandInMarksTheCardAfresh()
    {
        ExamWindowRun exam;
        QVERIFY(exam.openForTraining());
        answer(exam, {"c1=B", "b3=错", "b5=答案5"});
        exam.handIn();
        QCOMPARE(exam.run.text(QStringLiteral("Form49"), QStringLiteral("Label7")), QStringLiteral("1"));
        QCOMPARE(exam.markOf(1), card_look::Wrong);
        QCOMPARE(exam.markOf(53), card_look::Wrong);
        const QColor design = forms::foreColor(exam.blankTag(1));

        // Redo: the wrong choice corrected, the wrong blank emptied, the right blank emptied too.
        exam.run.hide(QStringLiteral("Form49"));
        answer(exam, {"c1=A", "b3=", "b5="});
        exam.handIn();
        QCOMPARE(exam.markOf(1), card_look::Right);
        QCOMPARE(exam.markOf(53), design);
        QCOMPARE(exam.markOf(55), design);
        QCOMPARE(exam.run.texts(QStringLiteral("Form49"), {"Label7", "Label8", "Label9", "Label10", "Label11"}),
                 (QStringList{"1", "0", "69", "70", " 1%"}));
        QVERIFY(exam.run.loaded(QStringLiteral("Form49"))->isVisible());

        // The card is never locked: after the hand-in the row on screen still takes a choice.
        exam.choose(1, u'C');
        QCOMPARE(exam.bubbleColour(1, 3), card_look::Chosen);
        QCOMPARE(exam.markOf(1), card_look::Right);
    }

    // "返回" on the paper, or its title bar (Alt+F4), closes the paper alone: its result stays open, the program runs
    // on, and the result's buttons still work. The review and the redo open the paper again (its card fresh), the way
    // out of the exam leads to the draw. The title bar shows nothing else; "返回" shows where the paper came from.
    void resultsStayAfterThePaperCloses_data()
    {
        QTest::addColumn<bool>("training");
        QTest::addColumn<bool>("titleBar");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("visible");
        QTest::newRow("返回, training, 重做错题")
            << true << false << "Command1" << QStringList{"Form10", "Form19", "Form20"};
        QTest::newRow("返回, training, 试题分析")
            << true << false << "Command2" << QStringList{"Form10", "Form20", "Form9"};
        QTest::newRow("返回, exam, 查看试题分析")
            << false << false << "Command2" << QStringList{"Form20", "Form34", "Form9"};
        QTest::newRow("返回, exam, 退出笔试考试") << false << false << "Command1" << QStringList{"Form34"};
        QTest::newRow("title bar, training, 重做错题") << true << true << "Command1" << QStringList{"Form19", "Form20"};
        QTest::newRow("title bar, training, 试题分析") << true << true << "Command2" << QStringList{"Form20", "Form9"};
        QTest::newRow("title bar, exam, 查看试题分析") << false << true << "Command2" << QStringList{"Form20", "Form9"};
        QTest::newRow("title bar, exam, 退出笔试考试") << false << true << "Command1" << QStringList{"Form34"};
    }

    void resultsStayAfterThePaperCloses()
    {
        QFETCH(bool, training);
        QFETCH(bool, titleBar);
        QFETCH(QString, button);
        QFETCH(QStringList, visible);
        const QString result = training ? QStringLiteral("Form49") : QStringLiteral("Form13");
        ExamWindowRun exam;
        QVERIFY(training ? exam.openForTraining() : exam.openForExam());
        answer(exam, {"c2=B"});
        exam.handIn();
        if (titleBar)
            QVERIFY(requestClose(exam.window()));
        else
            exam.run.click(QStringLiteral("Form20"), QStringLiteral("Command3"));
        Harness::flushDeletes();
        QVERIFY(!exam.run.isLoaded(QStringLiteral("Form20")));
        QStringList left{result};
        if (!titleBar)
            left << (training ? QStringLiteral("Form10") : QStringLiteral("Form34"));
        left.sort();
        QCOMPARE(exam.run.visibleForms(), left);
        QCOMPARE(exam.run.platform.endProcessCalls, 0);
        QCOMPARE(exam.run.text(result, training ? QStringLiteral("Label7") : QStringLiteral("Label2")),
                 QStringLiteral("1"));

        exam.run.click(result, button);
        Harness::flushDeletes();
        QCOMPARE(exam.run.visibleForms(), visible);
        QCOMPARE(exam.run.platform.endProcessCalls, 0);
        if (!visible.contains(QStringLiteral("Form20")))
            return;
        // The paper opened again in its mode, its card fresh: its hand-in shows the result again, with the new
        // figures.
        QCOMPARE(exam.text(QStringLiteral("Command2")), training ? QStringLiteral("评析") : QStringLiteral("交卷"));
        QCOMPARE(exam.run.timerRuns(QStringLiteral("Form20"), QStringLiteral("Timer1")), !training);
        QCOMPARE(exam.markOf(2), forms::foreColor(exam.cell(3)));
        exam.handIn();
        QVERIFY(exam.run.loaded(result)->isVisible());
        QCOMPARE(exam.run.text(result, training ? QStringLiteral("Label7") : QStringLiteral("Label2")),
                 QStringLiteral("0"));
    }

    // After "重做错题" and its hint the keyboard is where the redo begins, on the box of the first blank not right,
    // not on "评析": the next Return does not hand the paper in again.
    void redoPutsTheKeyboardOnTheCard()
    {
        ExamWindowRun exam(SpecialAnswers, AcceptedAnswers);
        QVERIFY(exam.openForTraining());
        answer(exam, {"all", "b3=错", "b7="});
        // Handed in by the keyboard: Return on "评析".
        QWidget* handIn = exam.run.control(QStringLiteral("Form20"), QStringLiteral("Command2"));
        handIn->setFocus();
        QTest::keyClick(handIn, Qt::Key_Return);
        QCOMPARE(exam.run.text(QStringLiteral("Form49"), QStringLiteral("Label8")), QStringLiteral("1"));
        exam.run.click(QStringLiteral("Form49"), QStringLiteral("Command1"));
        exam.run.click(QStringLiteral("Form19"), QStringLiteral("Command1"));
        QCOMPARE(exam.window()->focusWidget(), exam.blankBox(3));
        QTest::keyClick(exam.window()->focusWidget(), Qt::Key_Return);
        QVERIFY(!exam.run.loaded(QStringLiteral("Form49"))->isVisible());
    }
};

EXAM_TEST(HandInTest)
#include "tst_hand_in.moc"
