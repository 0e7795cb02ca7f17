// The two card layouts as tables: which blanks each fill-in question owns, and the names of the controls.
#include "TestSupport.h"

#include "written_exam/CardLayout.h"

#include <QSet>

class CardLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void ownership_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("cards");
        QTest::addColumn<QList<QList<int>>>("twoBlankQuestions");  // {k, first blank, second blank}
        QTest::addColumn<QList<int>>("owners");                    // the fill-in question of [1] to [20]
        QTest::newRow("68") << "CardLayout68" << 68 << QList<QList<int>>{{17, 17, 18}, {18, 19, 20}}
                            << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 17, 18, 18};
        QTest::newRow("67") << "CardLayout67" << 67 << QList<QList<int>>{{15, 15, 16}, {16, 17, 18}, {17, 19, 20}}
                            << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 15, 16, 16, 17, 17};
    }

    void ownership()
    {
        QFETCH(QString, layout);
        QFETCH(int, cards);
        QFETCH(QList<QList<int>>, twoBlankQuestions);
        QFETCH(QList<int>, owners);
        const CardLayout& card = layout == QLatin1String("CardLayout68") ? cardLayout68() : cardLayout67();
        QCOMPARE(card.name(), layout);
        QCOMPARE(card.cardCount(), cards);

        // Every blank belongs to exactly one question, in rising order across the paper.
        QList<int> blanks;
        for (int k = 1; k <= card.fillInCount(); ++k)
            blanks += card.blanksOf(k);
        QList<int> all;
        for (int j = 1; j <= 20; ++j)
            all << j;
        QCOMPARE(blanks, all);

        // Each fill-in question stands at its own place in the table, and each blank is owned by exactly the
        // question written above: the tests find the cell to click for a blank by that owner.
        const QList<FillInCellDesign>& fillIns = card.fillIns();
        for (int i = 0; i < int(fillIns.size()); ++i)
            QCOMPARE(fillIns[i].question, i + 1);
        for (int j = 1; j <= 20; ++j) {
            QList<int> owning;
            for (const FillInCellDesign& fillIn : fillIns) {
                if (fillIn.blanks.contains(j))
                    owning << fillIn.question;
            }
            QCOMPARE(owning, QList<int>{owners[j - 1]});
        }

        for (const QList<int>& question : twoBlankQuestions) {
            const int k = question[0];
            QCOMPARE(card.blanksOf(k), (QList<int>{question[1], question[2]}));
            QCOMPARE(card.firstBlankOf(k), question[1]);
            QCOMPARE(card.itemsOf(50 + k), (QList<int>{50 + question[1], 50 + question[2]}));
        }
        // The numberings agree for the choice questions and part at the first two-blank question.
        QCOMPARE(card.itemsOf(50), QList<int>{50});
        QCOMPARE(card.itemsOf(cards + 1), QList<int>{});
        QCOMPARE(card.cellName(cards + 1), QString());
    }

    void controlNames()
    {
        // The rules of the card's names, at the edges of their ranges.
        QCOMPARE(CardLayout::choiceCellName(1), QStringLiteral("Label8"));
        QCOMPARE(CardLayout::choiceCellName(30), QStringLiteral("Label37"));
        QCOMPARE(CardLayout::choiceCellName(31), QStringLiteral("Label42"));
        QCOMPARE(CardLayout::choiceCellName(50), QStringLiteral("Label61"));
        QCOMPARE(CardLayout::bubbleRowName(4), QStringLiteral("Label41"));
        QCOMPARE(CardLayout::bubbleRowName(5), QStringLiteral("Label77"));
        QCOMPARE(CardLayout::bubbleRowName(50), QStringLiteral("Label122"));
        QCOMPARE(CardLayout::blankBoxName(15), QStringLiteral("Text17"));
        QCOMPARE(CardLayout::blankBoxName(16), QStringLiteral("Text19"));
        QCOMPARE(CardLayout::blankTagName(1), QStringLiteral("Label4"));
        QCOMPARE(CardLayout::blankTagName(6), QStringLiteral("Label127"));
        QCOMPARE(CardLayout::blankTagName(7), QStringLiteral("Label134"));
        QCOMPARE(CardLayout::blankTagName(20), QStringLiteral("Label147"));
        QCOMPARE(cardLayout68().cellName(61), QStringLiteral("Label62"));
        QCOMPARE(cardLayout68().cellName(68), QStringLiteral("Label150"));
        QCOMPARE(cardLayout67().cellName(66), QStringLiteral("Label148"));
        QCOMPARE(cardLayout67().cellName(67), QStringLiteral("Label149"));

        // No two controls of a fill-in part share a name.
        for (const CardLayout* layout : {&cardLayout68(), &cardLayout67()}) {
            QSet<QString> names;
            int count = 0;
            for (const FillInCellDesign& fillIn : layout->fillIns()) {
                names << fillIn.cell;
                ++count;
            }
            for (const BlankDesign& blank : layout->blanks()) {
                names << blank.line << CardLayout::blankBoxName(blank.blank) << CardLayout::blankTagName(blank.blank);
                count += 3;
            }
            QCOMPARE(int(names.size()), count);
        }
    }
};

EXAM_TEST(CardLayoutTest)
#include "tst_card_layout.moc"
