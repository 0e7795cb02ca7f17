// The marking rules of a written paper, without a window.
#include "TestSupport.h"

#include "written_exam/PaperScoring.h"

using namespace paper_scoring;

Q_DECLARE_METATYPE(paper_scoring::Verdict)

class PaperScoringTest : public QObject {
    Q_OBJECT
private slots:
    void blank_data()
    {
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Verdict>("verdict");
        const auto right = Verdict::Right;
        const auto wrong = Verdict::Wrong;
        QTest::newRow("exact") << "p->next"
                               << "p->next" << right;
        QTest::newRow("other case") << "p->next"
                                    << "P->next" << wrong;
        QTest::newRow("trailing blank") << "p->next"
                                        << "p->next " << wrong;
        QTest::newRow("inner blanks count") << "2 20.000000"
                                            << "2  20.000000" << wrong;
        QTest::newRow("full width is not half width") << "a+b"
                                                      << "ａ+b" << wrong;
        QTest::newRow("only blanks") << "p->next"
                                     << "   " << wrong;
        QTest::newRow("empty box") << "p->next"
                                   << "" << Verdict::Unanswered;
        QTest::newRow("whole text with alternatives") << "n/base或n/16"
                                                      << "n/base或n/16" << right;
        QTest::newRow("first alternative") << "n/base或n/16"
                                           << "n/base" << right;
        QTest::newRow("second alternative") << "n/base或n/16"
                                            << "n/16" << right;
        QTest::newRow("alternative without its blanks") << "struct st 或ex"
                                                        << "struct st" << right;
        QTest::newRow("alternative typed with a blank") << "struct st 或ex"
                                                        << " ex" << wrong;
        QTest::newRow("alternatives with blanks on both sides") << "1对多 或 1：N"
                                                                << "1：N" << right;
        QTest::newRow("form before a bracketed alternative") << "一对多（或1:N）"
                                                             << "一对多" << right;
        QTest::newRow("bracketed alternative") << "一对多（或1:N）"
                                               << "1:N" << right;
        QTest::newRow("whole text with a bracketed alternative") << "一对多（或1:N）"
                                                                 << "一对多（或1:N）" << right;
        QTest::newRow("ASCII brackets") << "x++(或++x)"
                                        << "++x" << right;
        QTest::newRow("a bracket of a bracketed alternative") << "一对多（或1:N）"
                                                              << "一对多（" << wrong;
        QTest::newRow("part of an alternative") << "n/base或n/16"
                                                << "n" << wrong;
        QTest::newRow("或 at the end of a word") << "按位或"
                                                 << "按位" << wrong;
        QTest::newRow("或 at the start of a word") << "或运算"
                                                   << "运算" << wrong;
        QTest::newRow("ASCII for typographic double quotes") << "printf(“\\n”)"
                                                             << "printf(\"\\n\")" << right;
        QTest::newRow("typographic for ASCII double quotes") << "s=\"ab\""
                                                             << "s=“ab”" << right;
        QTest::newRow("apostrophes for typographic single quotes") << "c==‘a’"
                                                                   << "c=='a'" << right;
        QTest::newRow("double quote for single quote") << "c=='a'"
                                                       << "c==\"a\"" << wrong;
        QTest::newRow("quotes inside an alternative") << "“r”或“w”"
                                                      << "\"w\"" << right;
    }

    void blank()
    {
        QFETCH(QString, expected);
        QFETCH(QString, typed);
        QFETCH(Verdict, verdict);
        QCOMPARE(judgeBlank(typed, expected), verdict);
    }

    void choice()
    {
        QCOMPARE(judgeChoice(QStringLiteral("[C]"), QStringLiteral("C")), Verdict::Right);
        QCOMPARE(judgeChoice(QStringLiteral("[A]"), QStringLiteral("C")), Verdict::Wrong);
        QCOMPARE(judgeChoice(QString(), QStringLiteral("C")), Verdict::Unanswered);
        // A paper that did not load has no keys: a chosen bubble is wrong, never right.
        QCOMPARE(judgeChoice(QStringLiteral("[A]"), QString()), Verdict::Wrong);
    }

    void scoreIsOnAHundred_data()
    {
        QTest::addColumn<QList<int>>("rightItems");
        QTest::addColumn<int>("score");
        QList<int> all;
        for (int item = 1; item <= ItemsPerPaper; ++item)
            all << item;
        QTest::newRow("every item") << all << 100;
        QTest::newRow("choice (1) and (40)") << QList<int>{1, 40} << 2;
        QTest::newRow("choice (41) and (50)") << QList<int>{41, 50} << 4;
        QTest::newRow("blanks [1] and [20]") << QList<int>{51, 70} << 4;
        QTest::newRow("nothing") << QList<int>{} << 0;
    }

    void scoreIsOnAHundred()
    {
        QFETCH(QList<int>, rightItems);
        QFETCH(int, score);
        Tally tally;
        for (int item = 1; item <= ItemsPerPaper; ++item)
            tally.add(item, rightItems.contains(item) ? Verdict::Right : Verdict::Wrong);
        QCOMPARE(tally.score, score);
        QCOMPARE(tally.right, int(rightItems.size()));
        QCOMPARE(tally.total(), ItemsPerPaper);
    }

    void accuracyIsCutNotRounded_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << " 0%";
        QTest::newRow("one") << 1 << " 1%";
        QTest::newRow("half") << 35 << " 50%";
        QTest::newRow("sixty") << 60 << " 85%";
        QTest::newRow("all but one") << 69 << " 98%";
        QTest::newRow("all") << 70 << " 100%";
    }

    void accuracyIsCutNotRounded()
    {
        QFETCH(int, right);
        QFETCH(QString, text);
        Tally tally;
        for (int item = 1; item <= ItemsPerPaper; ++item)
            tally.add(item, item <= right ? Verdict::Right : Verdict::Unanswered);
        QCOMPARE(accuracyText(tally.accuracyPercent()), text);
    }
};

EXAM_TEST(PaperScoringTest)
#include "tst_paper_scoring.moc"
