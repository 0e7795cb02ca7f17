// The written exam window of paper sets 1 and 2: opening, the number cells, previous and next, the
// bubbles, the countdown and the way back.
#include "ExamWindowRun.h"
#include "PaperFixture.h"

#include "forms/Controls.h"
#include "written_exam/AnswerCard.h"
#include "written_exam/CardLayout.h"
#include "written_exam/WrittenExamProfile.h"
#include "written_exam/WrittenExamWindow.h"

#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>
#include <QTimer>

namespace {

// What the question display shows for a question of a fixture set.
QString display(int setNumber, int card)
{
    using namespace paper_fixture;
    if (card <= 50) {
        QStringList lines{questionText(setNumber, card)};
        for (int letter = 0; letter < 4; ++letter) {
            const QChar name(u'A' + letter);
            lines << (card > 10 ? QStringLiteral("（%1）").arg(name) : QStringLiteral("(%1) ").arg(name))
                         + QStringLiteral("选项%1%2").arg(card).arg(name);
        }
        return lines.join(QLatin1Char('\n'));
    }
    const int k = card - 50;
    QString text = blankQuestionText(setNumber, k);
    for (int j : cardLayout68().blanksOf(k))
        text += QStringLiteral("____【%1】____").arg(j);
    return text;
}

QString designText(QWidget* widget)
{
    return forms::textOf(widget);
}

}  // namespace

class ExamWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensOnAFreshCard()
    {
        ExamWindowRun exam;
        exam.run.registry.setCurrentQuestionNo(7);  // left by a trainer
        WrittenExamWindow* window = exam.openForExam();
        QCOMPARE(window->windowTitle(), QStringLiteral("笔试模拟"));
        QCOMPARE(exam.currentQuestionNo(), qint16(0));
        QCOMPARE(exam.text(QStringLiteral("Text18")), forms::toLf(written_texts::StartPrompt));
        auto display = window->control<QTextEdit>(QStringLiteral("Text18"));
        QCOMPARE(forms::alignment(display), int(forms::AlignCenter));
        QCOMPARE(display->font().pointSizeF(), 12.0);
        QVERIFY(display->isReadOnly());
        QCOMPARE(exam.text(QStringLiteral("Label3")), written_texts::ChoiceHeaderDesign);
        QCOMPARE(exam.text(QStringLiteral("Label129")), QStringLiteral("119"));
        QCOMPARE(exam.text(QStringLiteral("Label131")), QStringLiteral("60"));
        QCOMPARE(exam.text(QStringLiteral("Command2")), QStringLiteral("交卷"));
        QCOMPARE(window->focusWidget(), window->control(QStringLiteral("Command2")));
        QVERIFY(exam.greenCells().isEmpty());

        // 68 cells, 200 bubbles, 20 boxes and tags, all in the card's base colours.
        for (int card = 1; card <= 68; ++card)
            QCOMPARE(exam.cellColour(card), card_colours::Unanswered);
        for (int q = 1; q <= 50; ++q) {
            for (int index = 1; index <= 4; ++index) {
                QCOMPARE(exam.bubbleColour(q, index), card_colours::Unanswered);
                QCOMPARE(designText(window->card().bubble(q, index)), QStringLiteral("[%1]").arg(QChar(u'A' + index - 1)));
            }
        }
        for (int j = 1; j <= 20; ++j) {
            QCOMPARE(forms::backColor(window->card().blankTag(j)), card_colours::BlankTag);
            QCOMPARE(designText(window->card().blankTag(j)), QStringLiteral("[%1]").arg(j));
            QVERIFY(window->card().blankBox(j)->text().isEmpty());
        }
        QVERIFY(!window->control(QStringLiteral("Label151")));
        QCOMPARE(window->findChildren<QWidget*>().size() > 330, true);
    }

    void tabOrderRunsFromHandInBackToPrevious()
    {
        ExamWindowRun exam;
        WrittenExamWindow* window = exam.openForTraining();
        QStringList focusable{QStringLiteral("Command2")};
        for (int box = 23; box >= 3; --box) {
            if (box != 18)
                focusable << QStringLiteral("Text%1").arg(box);
        }
        focusable << QStringLiteral("Text2") << QStringLiteral("Text1") << QStringLiteral("Text18") << QStringLiteral("Command3")
                  << QStringLiteral("Command1_1") << QStringLiteral("Command1_0");
        QStringList order;
        QWidget* widget = window->control(QStringLiteral("Command2"));
        while (order.size() < focusable.size()) {
            if (focusable.contains(widget->objectName()) && !order.contains(widget->objectName()))
                order << widget->objectName();
            widget = widget->nextInFocusChain();
        }
        QCOMPARE(order, focusable);
    }

    void loadsOnlyItsOwnSets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("firstQuestion");
        QTest::newRow("set 1") << "第1套" << paper_fixture::questionText(1, 1);
        QTest::newRow("set 2") << "第2套" << paper_fixture::questionText(2, 1);
        QTest::newRow("another window's set") << "第3套" << "";
        QTest::newRow("trailing blank") << "第1套 " << "";
        QTest::newRow("empty") << "" << "";
    }

    void loadsOnlyItsOwnSets()
    {
        QFETCH(QString, name);
        QFETCH(QString, firstQuestion);
        ExamWindowRun exam;
        exam.openWithSetName(name);
        QCOMPARE(exam.text(QStringLiteral("Label133")), name);
        exam.clickCell(1);
        // With no set, the display holds only the four line breaks and the pop-up the two labels.
        QCOMPARE(exam.text(QStringLiteral("Text18")).section(QLatin1Char('\n'), 0, 0), firstQuestion);
        if (firstQuestion.isEmpty()) {
            QCOMPARE(exam.text(QStringLiteral("Text18")), QStringLiteral("\n\n\n\n"));
            QCOMPARE(exam.analysisText(), QStringLiteral("答案：\n分析："));
        }
    }

    // Every number cell of the card: the question, header, CurrentQuestionNo, focus and analysis, one
    // green cell and every other cell by its own answers.
    void cellJumpsToItsQuestion_data()
    {
        QTest::addColumn<int>("card");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QStringList>("answers");
        for (int q = 1; q <= 50; ++q) {
            QTest::addRow("choice (%d)", q) << q << QStringLiteral("Label%1").arg(q <= 30 ? q + 7 : q + 11) << QString()
                                           << QStringList{paper_fixture::choiceKey(q)};
        }
        const QStringList cells{"Label67", "Label68", "Label69", "Label70", "Label71", "Label72",
                                "Label73", "Label74", "Label75", "Label76", "Label62", "Label63",
                                "Label64", "Label65", "Label66", "Label148", "Label149", "Label150"};
        for (int k = 1; k <= 16; ++k) {
            QTest::addRow("fill-in (%d)", k) << 50 + k << cells[k - 1] << QStringLiteral("Text%1").arg(k <= 15 ? k + 2 : k + 3)
                                             << QStringList{paper_fixture::blankAnswer(k)};
        }
        QTest::addRow("fill-in (17)") << 67 << cells[16] << "Text20"
                                      << QStringList{paper_fixture::blankAnswer(17), paper_fixture::blankAnswer(18)};
        QTest::addRow("fill-in (18)") << 68 << cells[17] << "Text22"
                                      << QStringList{paper_fixture::blankAnswer(19), paper_fixture::blankAnswer(20)};
    }

    void cellJumpsToItsQuestion()
    {
        QFETCH(int, card);
        QFETCH(QString, cell);
        QFETCH(QString, focus);
        QFETCH(QStringList, answers);
        ExamWindowRun exam;
        WrittenExamWindow* window = exam.openForExam();
        // Answered before the jump: choices (3) and (50), a box of one blank for fill-in (6), the second
        // blank of (17) and the second blank of (18).
        exam.clickCell(3);
        exam.choose(3, u'B');
        exam.clickCell(50);
        exam.choose(50, u'D');
        exam.typeBlank(6, QStringLiteral(" "));
        exam.typeBlank(18, QStringLiteral("x"));
        exam.typeBlank(20, QStringLiteral("y"));
        const QList<int> answered{3, 50, 56, 67, 68};
        window->control(QStringLiteral("Command1_1"))->setFocus();

        exam.run.click(QStringLiteral("Form20"), cell);
        QCOMPARE(exam.currentQuestionNo(), qint16(card));
        QCOMPARE(exam.text(QStringLiteral("Label3")), card <= 50 ? written_texts::ChoiceHeader10 : written_texts::FillInHeader);
        QCOMPARE(exam.text(QStringLiteral("Text18")), display(1, card));
        auto text18 = window->control<QTextEdit>(QStringLiteral("Text18"));
        QCOMPARE(forms::alignment(text18), int(forms::AlignLeft));
        QCOMPARE(text18->font().pointSizeF(), 10.0);
        QCOMPARE(window->focusWidget()->objectName(), focus.isEmpty() ? QStringLiteral("Command1_1") : focus);
        QCOMPARE(exam.analysisText(), QStringLiteral("答案：") + answers.join(QLatin1Char('\n')) + QStringLiteral("\n分析：")
                                          + paper_fixture::analysis(1, card));
        QVERIFY(!exam.run.registry.loaded(QStringLiteral("Form9"))->isVisible());
        QCOMPARE(exam.greenCells(), QList<int>{card});
        for (int other = 1; other <= 68; ++other) {
            if (other != card)
                QCOMPARE(exam.cellColour(other), answered.contains(other) ? card_colours::Answered : card_colours::Unanswered);
        }
    }

    void jumpRepaintsWhatChangedSinceTheLastJump()
    {
        ExamWindowRun exam;
        exam.openForTraining();
        exam.clickCell(31);
        exam.choose(31, u'C');
        QCOMPARE(exam.cellColour(31), card_colours::Current);  // the current cell stays green
        exam.typeBlank(9, QStringLiteral("a"));
        QCOMPARE(exam.cellColour(59), card_colours::Unanswered);  // typing recolours nothing by itself
        exam.clickCell(33);
        QCOMPARE(exam.cellColour(31), card_colours::Answered);
        QCOMPARE(exam.cellColour(59), card_colours::Answered);
        exam.typeBlank(9, QString());
        exam.clickCell(33);  // the same cell again: everything repainted, nothing toggles
        QCOMPARE(exam.cellColour(59), card_colours::Unanswered);
        QCOMPARE(exam.greenCells(), QList<int>{33});
    }

    void stepping_data()
    {
        QTest::addColumn<int>("from");  // a cell clicked first, or 0 for a fresh window
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("header");
        QTest::addColumn<int>("shown");  // the question on screen afterwards, 0 for the start prompt
        const QString start = written_texts::PaperStartPrompt;
        const QString end = written_texts::PaperEndPrompt;
        const QString choice = written_texts::ChoiceHeader10;
        const QString fillIn = written_texts::FillInHeader;
        QTest::newRow("previous on a fresh window") << 0 << 0 << 0 << start << choice << 0;
        QTest::newRow("next on a fresh window") << 0 << 1 << 1 << "" << choice << 1;
        QTest::newRow("previous at (1)") << 1 << 0 << 1 << start << choice << 1;
        QTest::newRow("next at choice (4)") << 4 << 1 << 5 << "" << choice << 5;
        QTest::newRow("next at choice (50)") << 50 << 1 << 51 << "" << fillIn << 51;
        QTest::newRow("previous at fill-in (1)") << 51 << 0 << 50 << "" << choice << 50;
        QTest::newRow("previous at fill-in (18)") << 68 << 0 << 67 << "" << fillIn << 67;
        QTest::newRow("next at fill-in (18)") << 68 << 1 << 68 << end << fillIn << 68;
    }

    void stepping()
    {
        QFETCH(int, from);
        QFETCH(int, button);
        QFETCH(int, number);
        QFETCH(QString, prompt);
        QFETCH(QString, header);
        QFETCH(int, shown);
        ExamWindowRun exam;
        WrittenExamWindow* window = exam.openForTraining();
        if (from > 0)
            exam.clickCell(from);
        exam.step(button);
        QCOMPARE(exam.currentQuestionNo(), qint16(number));
        QCOMPARE(exam.promptText(), prompt);
        QCOMPARE(exam.text(QStringLiteral("Label3")), header);
        QCOMPARE(exam.text(QStringLiteral("Text18")), shown ? display(1, shown) : forms::toLf(written_texts::StartPrompt));
        QCOMPARE(forms::alignment(window->control(QStringLiteral("Text18"))), int(forms::AlignLeft));
        QCOMPARE(exam.greenCells(), shown ? QList<int>{shown} : QList<int>{});
        if (shown > 50)
            QCOMPARE(window->focusWidget(), window->card().firstBoxOf(shown - 50));
    }

    void stepRecoloursOnlyTheNeighbours()
    {
        ExamWindowRun exam;
        exam.openForTraining();
        exam.clickCell(49);
        exam.choose(49, u'A');
        exam.typeBlank(1, QStringLiteral("x"));
        exam.typeBlank(3, QStringLiteral("y"));  // fill-in (3): no neighbour of the steps below
        exam.clickCell(10);
        exam.choose(10, u'B');
        exam.clickCell(50);
        exam.step(1);  // to fill-in (1): (50) and (2) recoloured
        QCOMPARE(exam.cellColour(50), card_colours::Unanswered);
        QCOMPARE(exam.cellColour(51), card_colours::Current);
        exam.step(0);  // back to (50): (49) by its bubbles, fill-in (1) by Text3
        QCOMPARE(exam.cellColour(49), card_colours::Answered);
        QCOMPARE(exam.cellColour(51), card_colours::Answered);
        QCOMPARE(exam.cellColour(53), card_colours::Answered);  // repainted by the jump to (50) only
        exam.typeBlank(3, QString());
        exam.step(0);
        QCOMPARE(exam.cellColour(53), card_colours::Answered);  // not a neighbour: keeps its colour
        QCOMPARE(exam.greenCells(), QList<int>{49});
    }

    void walkingThePaperKeepsOneGreenCell()
    {
        ExamWindowRun exam;
        exam.openForTraining();
        for (int number = 1; number <= 68; ++number) {
            exam.step(1);
            QCOMPARE(exam.greenCells(), QList<int>{number});
        }
        for (int number = 67; number >= 1; --number) {
            exam.step(0);
            QCOMPARE(exam.greenCells(), QList<int>{number});
        }
    }

    void stepNeverOverflowsTheQuestionNumber_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("number");
        QTest::newRow("next at the largest number") << 32767 << 1 << 68;
        QTest::newRow("previous at the largest number") << 32767 << 0 << 68;
        QTest::newRow("previous at 69") << 69 << 0 << 68;
        QTest::newRow("next below zero") << -5 << 1 << -4;
        QTest::newRow("previous below zero") << -32768 << 0 << -32768;
    }

    void stepNeverOverflowsTheQuestionNumber()
    {
        QFETCH(int, left);
        QFETCH(int, button);
        QFETCH(int, number);
        ExamWindowRun exam;
        exam.openForTraining();
        exam.run.registry.setCurrentQuestionNo(qint16(left));
        exam.step(button);
        QCOMPARE(int(exam.currentQuestionNo()), number);
    }

    void bubblesAnswerOnlyInTheCurrentRow()
    {
        ExamWindowRun exam;
        exam.openForTraining();
        exam.choose(1, u'A');  // no question on screen yet
        QCOMPARE(exam.bubbleColour(1, 1), card_colours::Unanswered);

        exam.clickCell(7);
        exam.choose(8, u'B');
        for (int index = 1; index <= 4; ++index)
            QCOMPARE(exam.bubbleColour(8, index), card_colours::Unanswered);
        exam.choose(7, u'B');
        QCOMPARE(exam.bubbleColour(7, 2), card_colours::Chosen);
        exam.choose(7, u'C');  // the choice moves ...
        exam.choose(7, u'C');  // ... and a second click does not take it back
        for (int index = 1; index <= 4; ++index)
            QCOMPARE(exam.bubbleColour(7, index), index == 3 ? card_colours::Chosen : card_colours::Unanswered);
        QCOMPARE(exam.cellColour(7), card_colours::Current);

        // The rows of (4) and (5) stand on different control ranges; each answers to its own number.
        exam.clickCell(4);
        exam.choose(5, u'A');
        exam.choose(4, u'D');
        QCOMPARE(exam.bubbleColour(5, 1), card_colours::Unanswered);
        QCOMPARE(exam.bubbleColour(4, 4), card_colours::Chosen);

        exam.clickCell(51);  // a fill-in question: no row answers
        exam.choose(7, u'A');
        QCOMPARE(exam.bubbleColour(7, 3), card_colours::Chosen);
        QCOMPARE(exam.bubbleColour(7, 1), card_colours::Unanswered);
    }

    void countdown()
    {
        ExamWindowRun exam;
        WrittenExamWindow* window = exam.openForExam();
        auto minuteTimer = window->control<QTimer>(QStringLiteral("Timer1"));
        auto secondTimer = window->control<QTimer>(QStringLiteral("Timer2"));
        QCOMPARE(minuteTimer->interval(), 63000);
        QCOMPARE(secondTimer->interval(), 1000);
        QVERIFY(minuteTimer->isActive() && secondTimer->isActive());

        // 63 seconds: the seconds wrap once, the minutes change once.
        for (int second = 1; second <= 63; ++second)
            window->onTimer2Tick();
        window->onTimer1Tick();
        QCOMPARE(exam.text(QStringLiteral("Label129")), QStringLiteral("118"));
        QCOMPARE(exam.text(QStringLiteral("Label131")), QStringLiteral("57"));
        for (int second = 1; second <= 50; ++second)
            window->onTimer2Tick();
        QCOMPARE(exam.text(QStringLiteral("Label131")), QStringLiteral("7"));

        auto shown = [&exam](const char* form) {
            FormWindow* w = exam.run.registry.loaded(QString::fromLatin1(form));
            return w && w->isVisible();
        };
        int alarms = 0;
        for (int minute = 117; minute >= 1; --minute) {
            window->onTimer1Tick();
            QCOMPARE(exam.text(QStringLiteral("Label129")), QString::number(minute));
            if (shown("Form17")) {
                ++alarms;
                QCOMPARE(minute, 4);
                exam.run.form(QStringLiteral("Form17"))->closeSelf();
            }
            QVERIFY(!shown("Form18"));
        }
        QCOMPARE(alarms, 1);
        window->onTimer1Tick();  // the tick that reaches 0
        QCOMPARE(exam.text(QStringLiteral("Label129")), QStringLiteral("0"));
        QVERIFY(shown("Form18"));
        QVERIFY(!minuteTimer->isActive() && !secondTimer->isActive());
        exam.run.form(QStringLiteral("Form18"))->closeSelf();
        window->onTimer1Tick();  // the minutes never go below 0, and time-up comes once
        QCOMPARE(exam.text(QStringLiteral("Label129")), QStringLiteral("0"));
        QVERIFY(!exam.run.registry.isLoaded(QStringLiteral("Form18")));
    }

    void trainingHasNoClockAndAHandInFreezesIt()
    {
        ExamWindowRun exam;
        WrittenExamWindow* training = exam.openForTraining();
        QVERIFY(!training->control<QTimer>(QStringLiteral("Timer1"))->isActive());
        QVERIFY(!training->control<QTimer>(QStringLiteral("Timer2"))->isActive());
        QCOMPARE(exam.text(QStringLiteral("Label129")), QStringLiteral("不限"));

        exam.run.click(QStringLiteral("Form20"), QStringLiteral("Command3"));
        Harness::flushDeletes();
        WrittenExamWindow* timed = exam.openForExam();
        timed->onTimer2Tick();
        exam.handIn();
        QVERIFY(!timed->control<QTimer>(QStringLiteral("Timer1"))->isActive());
        QVERIFY(!timed->control<QTimer>(QStringLiteral("Timer2"))->isActive());
        QCOMPARE(exam.text(QStringLiteral("Label131")), QStringLiteral("59"));
    }

    void backLeavesThePaper_data()
    {
        QTest::addColumn<QString>("examType");
        QTest::addColumn<QString>("studyMode");
        QTest::addColumn<QString>("shown");
        QTest::newRow("written training") << "笔试" << "训练" << "Form10";
        QTest::newRow("timed exam") << "笔试" << "考试" << "Form34";
        QTest::newRow("initial session") << "模拟" << "考试" << "Form34";
    }

    void backLeavesThePaper()
    {
        QFETCH(QString, examType);
        QFETCH(QString, studyMode);
        QFETCH(QString, shown);
        ExamWindowRun exam;
        exam.openForTraining();
        exam.clickCell(5);
        exam.choose(5, u'A');
        exam.run.registry.show(QStringLiteral("Form9"));
        exam.setSession(examType, studyMode, QStringLiteral("第1套"));
        exam.run.click(QStringLiteral("Form20"), QStringLiteral("Command3"));
        QCOMPARE(exam.currentQuestionNo(), qint16(0));
        QCOMPARE(exam.run.visibleForms(), QStringList{shown});
        QVERIFY(!exam.run.registry.isLoaded(QStringLiteral("Form20")));
        QVERIFY(!exam.run.registry.isLoaded(QStringLiteral("Form9")));

        // Opened again, the window starts afresh.
        Harness::flushDeletes();
        exam.openForExam();
        QCOMPARE(exam.bubbleColour(5, 1), card_colours::Unanswered);
        QCOMPARE(exam.cellColour(5), card_colours::Unanswered);
        QCOMPARE(exam.text(QStringLiteral("Label3")), written_texts::ChoiceHeaderDesign);
    }

    void questionDisplayIsGuarded()
    {
        ExamWindowRun exam;
        WrittenExamWindow* window = exam.openForTraining();
        auto display = window->control<QTextEdit>(QStringLiteral("Text18"));
        auto menu = window->control<QMenu>(QStringLiteral("popmenu"));
        QVERIFY(menu);
        QTest::mousePress(display->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(menu->isVisible());
        menu->hide();
        QCOMPARE(exam.text(QStringLiteral("Text18")), forms::toLf(written_texts::StartPrompt));
    }
};

EXAM_TEST(ExamWindowTest)
#include "tst_exam_window.moc"
