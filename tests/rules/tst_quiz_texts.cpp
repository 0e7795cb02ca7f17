// The rules of the quiz texts without windows: the renumbering of quiz questions and the composition of
// review texts.
#include "CoreTestSupport.h"

#include "content/QuizBank.h"
#include "rules/QuizReviewText.h"

class QuizTextTest : public QObject {
    Q_OBJECT
private slots:
    void renumbering_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("shown");
        // The number and its full stop are replaced; the letter that follows directly stays.
        QTest::newRow("one line") << "2.C目标文件的扩展名是（）。" << 5 << "5.C目标文件的扩展名是（）。";
        QTest::newRow("two digits, blank kept") << "12. 以下选项中（）" << 3 << "3. 以下选项中（）";
        // The full stop is supplied where the source has none.
        QTest::newRow("no full stop in the source") << "1若要打开文件（）" << 3 << "3.若要打开文件（）";
        // The last line, "2.5", also begins with a digit and a full stop; it shows that the search
        // ends at the first numbered line.
        QTest::newRow("program lines untouched")
            << "1.输出（）\r\nint a=1;\r\n2.5" << 14 << "14.输出（）\r\nint a=1;\r\n2.5";
        // The question's number stands on the fourth line here. The figure's lines above it come
        // back unchanged, with their blanks.
        QTest::newRow("under a figure") << " a[0] a[1]\r\n|____|\r\n       P↑    \r\n1.已知指针p（）" << 6
                                        << " a[0] a[1]\r\n|____|\r\n       P↑    \r\n6.已知指针p（）";
    }

    void renumbering()
    {
        QFETCH(QString, source);
        QFETCH(int, k);
        QFETCH(QString, shown);
        // The expected text is wrapped in an optional, so a source in which no number was found
        // fails the comparison and is never read as a text.
        QCOMPARE(QuizBank::renumbered(source, k), std::optional<QString>(shown));
    }

    // Neither line begins with a digit, so there is nothing to renumber and the result is empty,
    // not the unchanged source.
    void renumberingNeedsANumberedLine() { QVERIFY(!QuizBank::renumbered(QStringLiteral("以下（）\r\n main()"), 1)); }

    void reviewTextLayouts()
    {
        // An ideograph counts as two columns: "(A)8" is 4 wide and takes 10 blanks, "(C)数组十六" is 3
        // + 8 = 11 wide and takes 3, so both second options start after 14 columns.
        const QuizQuestion question{QStringLiteral("4.以下程序（）\r\nmain()\r\n{ }"),
                                    {QStringLiteral("(A)8  "), QStringLiteral("(B)30 "), QStringLiteral("(C)数组十六"),
                                     QStringLiteral("(D)2")}};
        // Two to a line: (B) and (D) share a column, the trailing blanks of (A) give way to the gap.
        QCOMPARE(quiz_review::compose(question, QStringLiteral("C"), {false, false, {}}),
                 QStringLiteral("4.以下程序（）\r\nmain()\r\n{ }\r\n(A)8") + QString(10, QLatin1Char(' ')) +
                     QStringLiteral("(B)30 \r\n(C)数组十六   (D)2\r\n正确答案：C"));
        // One to a line there is no gap to work out, and the options keep their trailing blanks.
        QCOMPARE(quiz_review::compose(question, QStringLiteral("B"), {true, false, {}}),
                 QStringLiteral(
                     "4.以下程序（）\r\nmain()\r\n{ }\r\n(A)8  \r\n(B)30 \r\n(C)数组十六\r\n(D)2\r\n正确答案：B"));
        // Ideographic gaps: a few blanks, then one to four ideographic spaces.
        const QString ideographic = quiz_review::compose(question, QStringLiteral("A"), {false, true, {}});
        QCOMPARE(ideographic.split(QStringLiteral("\r\n")).mid(3, 2),
                 (QStringList{QStringLiteral("(A)8 ") + QString(4, QChar(0x3000)) + QStringLiteral("(B)30 "),
                              QStringLiteral("(C)数组十六") + QChar(0x3000) + QStringLiteral("(D)2")}));
        // However long the first option, the gap keeps to its bounds.
        const QuizQuestion wide{
            QStringLiteral("1.x（）"),
            {QStringLiteral("(A)1"), QStringLiteral("(B)2"), QString(40, QChar(0x6570)), QStringLiteral("(D)4")}};
        // The third option is 80 columns wide; lining up with it would push (B) far to the right,
        // so the gap stops at 14 blanks. The question text is a single line here, which makes the
        // first option line number 1.
        QCOMPARE(quiz_review::compose(wide, QStringLiteral("A"), {false, false, {}}).split(QStringLiteral("\r\n"))[1],
                 QStringLiteral("(A)1") + QString(14, QLatin1Char(' ')) + QStringLiteral("(B)2"));
        // Six blanks and four ideographic spaces are 6 + 4 * 2 = 14 columns, as wide as the widest
        // plain gap.
        QCOMPARE(quiz_review::compose(wide, QStringLiteral("A"), {false, true, {}}).split(QStringLiteral("\r\n"))[1],
                 QStringLiteral("(A)1") + QString(6, QLatin1Char(' ')) + QString(4, QChar(0x3000)) +
                     QStringLiteral("(B)2"));
    }

    // Option lines given word for word stand in the text as given, gaps and trailing blanks included,
    // as long as they hold the question's options; lines of other options give way to the layout.
    void reviewTextWithGivenOptionLines_data()
    {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<bool>("onePerLine");
        // The option lines expected between the question text and the line of the answer.
        QTest::addColumn<QStringList>("shown");
        const QChar wide(0x3000);
        // The blank inside "(A) 8" and the mixed gap are no difference from the question's "(A)8":
        // blanks do not count when the options are compared, yet they are kept in the text.
        const QStringList twoByTwo{QStringLiteral("(A) 8 ") + wide + QStringLiteral("(B)30    "),
                                   QStringLiteral("(C)数组十六        (D)2")};
        // What the layout makes of the same options when the given lines are refused, with the
        // gaps worked out in reviewTextLayouts.
        const QStringList laidOut{QStringLiteral("(A)8") + QString(10, QLatin1Char(' ')) + QStringLiteral("(B)30 "),
                                  QStringLiteral("(C)数组十六   (D)2")};
        QTest::newRow("two to a line") << twoByTwo << false << twoByTwo;
        const QStringList fourLines{QStringLiteral("(A)8"), QStringLiteral(" (B)30"), QStringLiteral("(C)数组十六  "),
                                    QStringLiteral("(D)2")};
        QTest::newRow("one to a line, a line beginning with a blank") << fourLines << true << fourLines;
        // A single differing option, 31 for 30, discards both given lines, although the second one
        // matches.
        QTest::newRow("another option") << QStringList{QStringLiteral("(A)8  (B)31"),
                                                       QStringLiteral("(C)数组十六  (D)2")}
                                        << false << laidOut;
        // All the options are there, but (B) comes before (A): the order has to agree as well.
        QTest::newRow("options in another order")
            << QStringList{QStringLiteral("(B)30  (A)8"), QStringLiteral("(C)数组十六  (D)2")} << false << laidOut;
    }

    void reviewTextWithGivenOptionLines()
    {
        QFETCH(QStringList, given);
        QFETCH(bool, onePerLine);
        QFETCH(QStringList, shown);
        const QuizQuestion question{QStringLiteral("4.以下程序（）"),
                                    {QStringLiteral("(A)8  "), QStringLiteral("(B)30 "), QStringLiteral("(C)数组十六"),
                                     QStringLiteral("(D)2")}};
        // The whole text is compared, so it also shows that given lines are joined by "\r\n" like
        // the others and that nothing follows the answer.
        QCOMPARE(quiz_review::compose(question, QStringLiteral("D"), {onePerLine, false, given}),
                 (QStringList{question.questionText} + shown + QStringList{QStringLiteral("正确答案：D")})
                     .join(QStringLiteral("\r\n")));
    }
};

EXAM_TEST(QuizTextTest)
#include "tst_quiz_texts.moc"
