// Marking a chapter quiz: each answer against its key, the rate of each section and the conclusion.
#include "CoreTestSupport.h"

#include "rules/QuizScoring.h"

using namespace quiz_scoring;

namespace {

// The conclusions as the review window shows them.
const QString WeakStart = QStringLiteral("   你应该加强");
const QString WeakEnd = QStringLiteral("的学习和训练");
const QString Excellent = QStringLiteral("   你本章的学习已达到优秀水平，向你表示祝贺！");
const QString Pass = QStringLiteral("   你本章的学习基本过关了，但某些章节未达到优秀水平，希望你继续努力。");
const QString BasicsPass = QStringLiteral("   你本部分的学习可以过关了，向你表示祝贺！希望你继续努力。");

// A chapter whose sections have the given sizes, every key "A".
QuizKeyEntry chapterOf(const QList<int>& sizes)
{
    // Keys grow section by section, and their length so far gives the next section its bounds,
    // numbered from 1 with both ends included.
    QuizKeyEntry entry;
    entry.caption = QStringLiteral("章");
    for (int k = 0; k < sizes.size(); ++k) {
        // With sizes {7, 4} the sections become 1 to 7 and 8 to 11. The bounds must be taken
        // before this section's keys are added, or each section would start past its own
        // questions.
        entry.sections << QuizSection{QStringLiteral("节%1").arg(k + 1), int(entry.keys.size()) + 1,
                                      int(entry.keys.size()) + sizes[k]};
        entry.keys += QString(sizes[k], QLatin1Char('A'));
    }
    return entry;
}

}  // namespace

class ScoringTest : public QObject {
    Q_OBJECT
private slots:
    void ratesAndConclusions_data()
    {
        QTest::addColumn<bool>("basics");
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<QList<int>>("right");
        QTest::addColumn<QList<int>>("rates");
        QTest::addColumn<QString>("conclusion");
        // For the rows in which the first section alone falls short.
        const QString weakOne = WeakStart + QStringLiteral("[节1]") + WeakEnd;
        // 6 * 100 / 7 is 85.7, cut to 85. Together with the 83 below, this row holds the basics'
        // limit for weak between the two.
        QTest::newRow("6 of 7 passes the basics")
            << true << QList<int>{7, 4} << QList<int>{6, 4} << QList<int>{85, 100} << BasicsPass;
        // The same answers as above under the other group: 85 is neither weak nor excellent there.
        QTest::newRow("6 of 7 is no excellence in C")
            << false << QList<int>{7, 4} << QList<int>{6, 4} << QList<int>{85, 100} << Pass;
        // Rounding would give 67.
        QTest::newRow("2 of 3 truncates to 66")
            << false << QList<int>{3, 1} << QList<int>{2, 1} << QList<int>{66, 100} << Pass;
        QTest::newRow("5 of 6 is weak in the basics")
            << true << QList<int>{6, 1} << QList<int>{5, 1} << QList<int>{83, 100} << weakOne;
        // This row and the next close in on the limit for weak outside the basics: 60 passes, 57
        // does not.
        QTest::newRow("3 of 5 is 60, not weak")
            << false << QList<int>{5, 2} << QList<int>{3, 2} << QList<int>{60, 100} << Pass;
        QTest::newRow("4 of 7 is weak") << false << QList<int>{7, 2} << QList<int>{4, 2} << QList<int>{57, 100}
                                        << weakOne;
        // 90 beside 100 is excellent, while the 85 beside 100 above was not.
        QTest::newRow("9 of 10 is excellent")
            << false << QList<int>{10, 3} << QList<int>{9, 3} << QList<int>{90, 100} << Excellent;
        // The basics have no conclusion of excellence: full marks get the same text as 85.
        QTest::newRow("all right in the basics")
            << true << QList<int>{4, 7, 4, 3} << QList<int>{4, 7, 4, 3} << QList<int>{100, 100, 100, 100} << BasicsPass;
        // The first section, at 100, must be missing from the list of captions.
        QTest::newRow("the weak sections only, in order")
            << false << QList<int>{3, 1, 2, 6} << QList<int>{3, 0, 1, 3} << QList<int>{100, 0, 50, 50}
            << WeakStart + QStringLiteral("[节2][节3][节4]") + WeakEnd;
    }

    void ratesAndConclusions()
    {
        QFETCH(bool, basics);
        QFETCH(QList<int>, sizes);
        QFETCH(QList<int>, right);
        QFETCH(QList<int>, rates);
        QFETCH(QString, conclusion);
        const QuizKeyEntry entry = chapterOf(sizes);
        // The right answers open each section; of the misses the first is wrong, the others unanswered.
        QStringList answers;
        // One flat list in the order of the keys. A section of 7 with 4 right gives four "A", one
        // "B" and two empty strings; with all right there is no miss to fill.
        for (int k = 0; k < sizes.size(); ++k) {
            for (int i = 0; i < sizes[k]; ++i)
                answers << (i < right[k] ? QStringLiteral("A") : i == right[k] ? QStringLiteral("B") : QString());
        }
        const QuizResult result = score(entry, basics ? ChapterGroup::Basics : ChapterGroup::CLanguage, answers);
        QList<int> shown;
        for (const SectionResult& section : result.sections)
            shown << section.rate;
        // Comparing whole lists also catches a missing or an extra section.
        QCOMPARE(shown, rates);
        QCOMPARE(result.conclusion, conclusion);
        // Unanswered questions get a mark too, so the marks match the keys one for one.
        QCOMPARE(result.marks.size(), entry.count());
    }

    void marks_data()
    {
        QTest::addColumn<QString>("answer");
        // The mark travels as an int, so the table needs no meta type for the enum.
        QTest::addColumn<int>("mark");
        QTest::newRow("the key") << "C" << int(Mark::Right);
        QTest::newRow("empty") << "" << int(Mark::Unanswered);
        QTest::newRow("another letter") << "A" << int(Mark::Wrong);
        QTest::newRow("lower case") << "c" << int(Mark::Wrong);
        QTest::newRow("with a blank") << "C " << int(Mark::Wrong);
        // The answer is not trimmed: a blank counts as something typed, and so as wrong.
        QTest::newRow("a blank alone") << " " << int(Mark::Wrong);
    }

    void marks()
    {
        QFETCH(QString, answer);
        QFETCH(int, mark);
        // The namespace must be written out, because the local variable that QFETCH declares hides
        // the function of the same name.
        QCOMPARE(int(quiz_scoring::mark(answer, QStringLiteral("C"))), mark);
    }
};

EXAM_TEST(ScoringTest)
#include "tst_quiz_scoring.moc"
