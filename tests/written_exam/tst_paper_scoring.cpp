// The marking rules of a written paper, without a window.
#include "TestSupport.h"

#include "content/PaperSet.h"
#include "written_exam/PaperScoring.h"

using namespace paper_scoring;

Q_DECLARE_METATYPE(paper_scoring::Verdict)

class PaperScoringTest : public QObject {
    Q_OBJECT
private slots:
    void blank_data()
    {
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("accepted");  // the blank's further right answers
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Verdict>("verdict");
        const auto right = Verdict::Right;
        const auto wrong = Verdict::Wrong;
        const QStringList none;
        QTest::newRow("exact") << "p->next" << none << "p->next" << right;
        QTest::newRow("other case") << "p->next" << none << "P->next" << wrong;
        QTest::newRow("full-width letter of the other case") << "p->next" << none << "Ｐ->next" << wrong;
        QTest::newRow("blanks around") << "p->next" << none << " p->next  " << right;
        QTest::newRow("blank inside the expected answer")
            << "#include<stdio.h>" << none << "#include <stdio.h>" << right;
        QTest::newRow("blanks inside the typed answer")
            << "p=(double * )malloc(sizeof(double))" << none << "p = (double*) malloc(sizeof (double))" << right;
        QTest::newRow("ideographic spaces") << "p->next" << none << "　p->next　" << right;
        QTest::newRow("full-width commas expected, ASCII typed") << "a=1，b=2，c=3" << none << "a=1,b=2,c=3" << right;
        QTest::newRow("ASCII expected, full-width typed") << "i<10" << none << "ｉ＜１０" << right;
        QTest::newRow("full-width quotes and brackets") << "printf(\"\\n\")" << none << "printf（＂\\n＂）" << right;
        QTest::newRow("more blanks between two numbers") << "2 20.000000" << none << "2   20.000000" << right;
        QTest::newRow("ideographic space between two numbers") << "67 G" << none << "67　G" << right;
        QTest::newRow("two numbers run together") << "1 1" << none << "11" << wrong;
        QTest::newRow("a number and a letter run together") << "67 G" << none << "67G" << wrong;
        QTest::newRow("two words run together") << "int z;" << none << "intz;" << wrong;
        QTest::newRow("a word split") << "return j" << none << "re turn j" << wrong;
        QTest::newRow("blanks beside a sign") << "struct link *head" << none << "struct link* head" << right;
        QTest::newRow("blanks between Chinese words") << "4，不定值" << none << "4, 不 定 值" << right;
        QTest::newRow("a wrong answer stays wrong") << "t*10" << none << "t*100" << wrong;
        QTest::newRow("a blank does not hide a wrong sign") << "i<10" << none << "i <= 10" << wrong;
        QTest::newRow("only blanks") << "p->next" << none << "   " << wrong;
        QTest::newRow("only ideographic spaces") << "p->next" << none << "　" << wrong;
        QTest::newRow("empty box") << "p->next" << none << "" << Verdict::Unanswered;
        QTest::newRow("whole text with alternatives") << "n/base或n/16" << none << "n/base或n/16" << right;
        QTest::newRow("first alternative") << "n/base或n/16" << none << "n/base" << right;
        QTest::newRow("second alternative") << "n/base或n/16" << none << "n/16" << right;
        QTest::newRow("alternative without its blanks") << "struct st 或ex" << none << "struct st" << right;
        QTest::newRow("alternative typed with a blank") << "struct st 或ex" << none << " ex" << right;
        QTest::newRow("alternatives with blanks on both sides") << "1对多 或 1：N" << none << "1：N" << right;
        QTest::newRow("full-width alternative typed in ASCII") << "1对多 或 1：N" << none << "1:N" << right;
        QTest::newRow("form before a bracketed alternative") << "一对多（或1:N）" << none << "一对多" << right;
        QTest::newRow("bracketed alternative") << "一对多（或1:N）" << none << "1:N" << right;
        QTest::newRow("bracketed alternative typed full-width") << "一对多（或1:N）" << none << "1：N" << right;
        QTest::newRow("whole text with a bracketed alternative")
            << "一对多（或1:N）" << none << "一对多（或1:N）" << right;
        QTest::newRow("ASCII brackets") << "x++(或++x)" << none << "++x" << right;
        QTest::newRow("a bracket of a bracketed alternative") << "一对多（或1:N）" << none << "一对多（" << wrong;
        QTest::newRow("part of an alternative") << "n/base或n/16" << none << "n" << wrong;
        QTest::newRow("或 at the end of a word") << "按位或" << none << "按位" << wrong;
        QTest::newRow("或 at the start of a word") << "或运算" << none << "运算" << wrong;
        QTest::newRow("或 at the end of a word, blanks folded") << "按位或" << none << "按 位 或" << right;
        QTest::newRow("ASCII for typographic double quotes") << "printf(“\\n”)" << none << "printf(\"\\n\")" << right;
        QTest::newRow("typographic for ASCII double quotes") << "s=\"ab\"" << none << "s=“ab”" << right;
        QTest::newRow("apostrophes for typographic single quotes") << "c==‘a’" << none << "c=='a'" << right;
        QTest::newRow("double quote for single quote") << "c=='a'" << none << "c==\"a\"" << wrong;
        QTest::newRow("quotes inside an alternative") << "“r”或“w”" << none << "\"w\"" << right;
        QTest::newRow("an accepted answer") << "t*10" << QStringList{"10*t"} << "10*t" << right;
        QTest::newRow("the second accepted answer") << "n++;" << QStringList{"++n;", "n+=1;"} << "n+=1;" << right;
        QTest::newRow("an accepted answer folded")
            << "“a1.dat”,“w+”" << QStringList{"\"a1.dat\",\"w\""} << "“a1.dat” , “w”" << right;
        QTest::newRow("the expected answer beside accepted ones") << "t*10" << QStringList{"10*t"} << "t * 10" << right;
        QTest::newRow("no accepted answer matches") << "t*10" << QStringList{"10*t"} << "10*t+i" << wrong;
        QTest::newRow("an accepted answer is not split at 或")
            << "存储结构" << QStringList{"物理结构或存储方式"} << "物理结构" << wrong;
        QTest::newRow("only blanks against an accepted answer") << "a" << QStringList{"b"} << "  " << wrong;
    }

    void blank()
    {
        QFETCH(QString, expected);
        QFETCH(QStringList, accepted);
        QFETCH(QString, typed);
        QFETCH(Verdict, verdict);
        QCOMPARE(judgeBlank(typed, expected, accepted), verdict);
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
        for (int item = 1; item <= PaperSet::ItemCount; ++item)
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
        for (int item = 1; item <= PaperSet::ItemCount; ++item)
            tally.add(item, rightItems.contains(item) ? Verdict::Right : Verdict::Wrong);
        QCOMPARE(tally.score, score);
        QCOMPARE(tally.right, int(rightItems.size()));
        QCOMPARE(tally.total(), PaperSet::ItemCount);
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
        for (int item = 1; item <= PaperSet::ItemCount; ++item)
            tally.add(item, item <= right ? Verdict::Right : Verdict::Unanswered);
        QCOMPARE(accuracyText(tally.accuracyPercent()), text);
    }
};

EXAM_TEST(PaperScoringTest)
#include "tst_paper_scoring.moc"
