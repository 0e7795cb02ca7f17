// The click of "上一题" and "下一题" as the windows perform it: the number stepped in the registry by the rule
// of rules/SteppingRule.h, each notice in its own window.
#include "TestSupport.h"

#include "session/QuestionStepping.h"

using question_stepping::Notice;
using stepping_rule::Next;
using stepping_rule::Previous;

class StepAndNotifyTest : public QObject {
    Q_OBJECT
private slots:
    // The click stores the number and shows each notice in the window its caller names: the prompt Form19
    // or the notice window Form46.
    void clickShowsEachNoticeInItsWindow_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("startWindow");
        QTest::addColumn<int>("doneWindow");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("notice");
        QTest::newRow("start in the prompt")
            << 1 << int(Previous) << int(Notice::InPrompt) << int(Notice::InNoticeWindow) << 1 << "start"
            << "";
        QTest::newRow("start in the notice window")
            << 1 << int(Previous) << int(Notice::InNoticeWindow) << int(Notice::InPrompt) << 1 << ""
            << "start";
        QTest::newRow("done in the prompt")
            << 3 << int(Next) << int(Notice::InNoticeWindow) << int(Notice::InPrompt) << 3 << "done"
            << "";
        QTest::newRow("done in the notice window")
            << 3 << int(Next) << int(Notice::InPrompt) << int(Notice::InNoticeWindow) << 3 << ""
            << "done";
        QTest::newRow("no notice") << 1 << int(Next) << int(Notice::InPrompt) << int(Notice::InPrompt) << 2 << ""
                                   << "";
    }

    void clickShowsEachNoticeInItsWindow()
    {
        QFETCH(int, number);
        QFETCH(int, index);
        QFETCH(int, startWindow);
        QFETCH(int, doneWindow);
        QFETCH(int, after);
        QFETCH(QString, prompt);
        QFETCH(QString, notice);
        Harness run;
        run.registry.setCurrentQuestionNo(qint16(number));
        const stepping_rule::Step step = question_stepping::stepAndNotify(
            run.registry, index, 3, {QStringLiteral("start"), Notice::Window(startWindow)},
            {QStringLiteral("done"), Notice::Window(doneWindow)});
        QCOMPARE(int(run.registry.currentQuestionNo()), after);
        QCOMPARE(int(step.number), after);
        const auto shown = [&run](const QString& form) {
            FormWindow* window = run.loaded(form);
            return window && window->isVisible() ? run.text(form, QStringLiteral("Label1")) : QString();
        };
        QCOMPARE(shown(QStringLiteral("Form19")), prompt);
        QCOMPARE(shown(QStringLiteral("Form46")), notice);
    }
};

EXAM_TEST(StepAndNotifyTest)
#include "tst_question_stepping.moc"
