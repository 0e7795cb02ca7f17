// The answer window: a long answer scrolls to its last line and stays read-only; closed by its title
// bar the window is gone, and the next answer opens it afresh where it was designed.
#include "TestSupport.h"

#include "forms/Design.h"
#include "session/SharedWindows.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

class AnswerWindowTest : public QObject {
    Q_OBJECT
private slots:
    void longAnswerScrollsAndCannotBeEdited()
    {
        Harness run;
        QStringList lines;
        for (int i = 1; i <= 50; ++i)
            lines << QStringLiteral("第%1行 printf(\"%d\\n\", a[i]);").arg(i);
        shared_windows::showAnswer(run.registry, lines.join(QStringLiteral("\r\n")));
        auto box = run.control<QTextEdit>(QStringLiteral("Form47"), QStringLiteral("Text1"));
        QScrollBar* scroll = box->verticalScrollBar();
        QVERIFY(scroll->maximum() > 0);
        scroll->setValue(scroll->maximum());
        QVERIFY(box->cursorForPosition(QPoint(4, box->viewport()->height() - 4))
                    .block()
                    .text()
                    .startsWith(QStringLiteral("第50行")));
        QTest::keyClicks(box, QStringLiteral("x"));
        QCOMPARE(forms::textOf(box), lines.join(QLatin1Char('\n')));
    }

    void closedByItsTitleBarItOpensAfreshAtItsDesignPlace()
    {
        Harness run;
        run.show(QStringLiteral("Form59"));
        shared_windows::showAnswer(run.registry, QStringLiteral("答案"));
        FormWindow* window = run.form(QStringLiteral("Form47"));
        const QRect designed = window->geometry();
        QCOMPARE(designed.topLeft(), forms::twipsRect(2040, 2325, 0, 0).topLeft());
        QVERIFY(!(window->windowFlags() & Qt::WindowStaysOnTopHint));
        window->move(designed.topLeft() + QPoint(50, 50));
        window->close();
        QVERIFY(!run.isLoaded(QStringLiteral("Form47")));

        // Shown without a text first, a fresh window holds its design text.
        run.show(QStringLiteral("Form47"));
        QCOMPARE(run.text(QStringLiteral("Form47"), QStringLiteral("Text1")), QStringLiteral("Text1"));
        QCOMPARE(run.form(QStringLiteral("Form47"))->geometry().topLeft(), designed.topLeft());
    }
};

EXAM_TEST(AnswerWindowTest)
#include "tst_answer_window.moc"
