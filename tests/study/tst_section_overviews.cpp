// The overview texts of the built-in bank against their fixed form, and the lookup by position.
#include "TestSupport.h"

#include "content/ChapterTable.h"
#include "content/SectionOverviews.h"

#include <QTemporaryDir>

#include <set>
#include <utility>

namespace {

// Four blanks and five characters; the word that follows it is checked together with it.
const QString Prefix = QStringLiteral("    本部分主要");

}  // namespace

// The first two tests read the built-in bank and the third loads a faulty one from a temporary
// file. A text is addressed by the chapter index and the zero-based position in that chapter's
// section list.
class SectionOverviewsTest : public QObject {
    Q_OBJECT
private slots:
    void everyTextHasTheFixedForm()
    {
        ContentLibrary library;
        const ChapterTable& chapters = ChapterTable::of(library);
        const SectionOverviews& overviews = SectionOverviews::of(library);
        const std::set<std::pair<int, int>> understand{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {17, 0}};
        // The exceptions are exact in both directions: a listed text that ends in a full stop
        // fails just as an unlisted one without it does. (17, 0) is in both sets.
        const std::set<std::pair<int, int>> withoutFullStop{{3, 1}, {6, 2}, {8, 0}, {8, 1}, {9, 1}, {17, 0}};
        QSet<QString> seen;
        int count = 0;
        int longest = 0;
        for (const Chapter& chapter : chapters.chapters()) {
            for (int i = 0; i < chapter.sections.size(); ++i) {
                // These sections share one text that goes on with neither of the two expected
                // words, so the form and uniqueness checks would fail on them. The next test
                // covers them.
                if (chapter.sections[i] == QStringLiteral("程序实例"))
                    continue;
                // This comes before the dereference, since QVERIFY leaves the test when the
                // optional is empty.
                QVERIFY(overviews.text(chapter.index, i).has_value());
                const QString text = *overviews.text(chapter.index, i);
                const std::pair<int, int> key{chapter.index, i};
                const QString where = QStringLiteral("(%1, %2) %3").arg(chapter.index).arg(i).arg(text);
                QVERIFY2(text.startsWith(Prefix + (understand.count(key) ? "了解" : "掌握")), qPrintable(where));
                QVERIFY2(text.endsWith(QStringLiteral("。")) != bool(withoutFullStop.count(key)), qPrintable(where));
                QVERIFY2(text.size() >= 19 && text.size() <= 97, qPrintable(where));
                QVERIFY2(!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')) &&
                             !text.contains(QLatin1Char('\t')) && !text.contains(QLatin1Char('"')),
                         qPrintable(where));
                QVERIFY2(!seen.contains(text), qPrintable(where));
                seen.insert(text);
                longest = qMax(longest, int(text.size()));
                ++count;
            }
        }
        // Without the count, an empty chapter table would pass every check in the loop.
        QCOMPARE(count, 72);
        QCOMPARE(longest, 97);
        QCOMPARE(overviews.text(15, 2)->size(), 97);
        QCOMPARE(*overviews.text(2, 1),
                 QStringLiteral("    本部分主要掌握数据输出函数printf的调用形式、格式说明、调用注意事项等相关知识。"));
        QVERIFY(overviews.text(4, 0)->contains(QStringLiteral("do-while")));
        QVERIFY(overviews.text(15, 2)->contains(QStringLiteral("getc(fgetc)、putc(fputc)")));
        QVERIFY(overviews.text(19, 1)->contains(QStringLiteral("E－R")));
        QVERIFY(overviews.text(0, 1) != overviews.text(16, 0));
    }

    void lookupByChapterAndListPosition()
    {
        ContentLibrary library;
        const SectionOverviews& overviews = SectionOverviews::of(library);
        const QString shared =
            QStringLiteral("    本部分主要通过程序实例对本章内容进行综合训练。包括改错题和编程题两种类型。");
        // Guards the expected literal itself: 4 blanks and 37 characters.
        QCOMPARE(shared.size(), 41);
        const QList<std::pair<int, int>> examples{{1, 7}, {2, 4}, {3, 3},  {4, 3},  {5, 2},  {6, 3},  {7, 4},
                                                  {8, 2}, {9, 3}, {10, 3}, {11, 4}, {12, 2}, {13, 3}, {15, 4}};
        // Comparing optionals makes a missing text fail the comparison, with no dereference of an
        // empty one.
        for (const auto& [chapter, item] : examples)
            QCOMPARE(overviews.text(chapter, item), std::optional<QString>(shared));
        // The last item of a chapter without "程序实例" has its own text, and nothing lies beyond the list.
        QVERIFY(overviews.text(14, 1).has_value() && *overviews.text(14, 1) != shared);
        // (14, 2) and (1, 8) lie one past the last item; the others have a negative number or a
        // chapter beyond the table.
        for (const auto& [chapter, item] :
             QList<std::pair<int, int>>{{14, 2}, {16, 8}, {1, 8}, {0, -1}, {20, 0}, {-1, 0}})
            QVERIFY2(!overviews.text(chapter, item), qPrintable(QStringLiteral("(%1, %2)").arg(chapter).arg(item)));
    }

    void aBankThatMissesASectionIsRefused()
    {
        QTemporaryDir root;
        const QString path = root.filePath(QStringLiteral("overviews.toml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("program_examples = \"x\"\n\n[[chapter]]\nindex = 0\noverviews = [\"a\", \"b\"]\n");
        // Closing flushes the text to disk before load reads it.
        file.close();
        ContentLibrary library;
        expectContentError([&] { SectionOverviews::load(path, ChapterTable::of(library)); },
                           QStringLiteral("3 sections"), 3);
    }
};

EXAM_TEST(SectionOverviewsTest)
#include "tst_section_overviews.moc"
