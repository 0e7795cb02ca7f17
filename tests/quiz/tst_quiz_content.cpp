// The quiz banks: the built-in key table and review layout, and the quiz bank's relation to the
// choice bank, with the faults their loaders refuse.
#include "QuizFixture.h"
#include "TestSupport.h"

#include "content/ChoiceBank.h"
#include "content/QuizBank.h"
#include "content/QuizKeyTable.h"
#include "content/QuizReviewLayout.h"
#include "quiz/QuizReviewText.h"

#include <QFile>

namespace {

QString readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The text with its first occurrence of `from` replaced; fails the test when there is none.
QString withFault(QString text, const QString& from, const QString& to)
{
    const qsizetype at = text.indexOf(from);
    if (at < 0)
        QTest::qFail(qPrintable(QStringLiteral("\"%1\" is not in the bank").arg(from)), __FILE__, __LINE__);
    return at < 0 ? text : text.replace(at, from.size(), to);
}

}  // namespace

class QuizKeyTableTest : public QObject {
    Q_OBJECT
private slots:
    void builtInTable()
    {
        ContentLibrary library;
        const ChapterTable& chapters = ChapterTable::of(library);
        const QuizKeyTable& table = QuizKeyTable::of(library);
        // N of each chapter in chapter order, as the quiz windows list them.
        const QList<int> counts{6, 19, 14, 10, 9, 10, 5, 12, 21, 14, 4, 10, 7, 11, 8, 7, 18, 5, 18, 15};
        QCOMPARE(table.entries().size(), chapters.count());
        int questions[2] = {0, 0};
        int sections[2] = {0, 0};
        for (const Chapter& chapter : chapters.chapters()) {
            const QuizKeyEntry* entry = table.byCaption(chapter.caption);
            QVERIFY2(entry, qPrintable(chapter.caption));
            QCOMPARE(entry->count(), counts[chapter.index]);
            const int host = chapter.host == HostGroup::A ? 0 : 1;
            for (const QuizSection& section : entry->sections)
                QVERIFY(!section.name.isEmpty() && !section.name.contains(QLatin1Char('\t')));
            questions[host] += entry->count();
            sections[host] += int(entry->sections.size());
            QVERIFY(table.find(chapters, chapter.host, chapter.caption));
            QVERIFY(!table.find(chapters, chapter.host == HostGroup::A ? HostGroup::B : HostGroup::A, chapter.caption));
        }
        QCOMPARE(questions[0], 85);
        QCOMPARE(questions[1], 138);
        QCOMPARE(sections[0], 24);
        QCOMPARE(sections[1], 36);
        // Section names quoted as the review shows them.
        const QuizKeyEntry* basics = table.byCaption(QStringLiteral("数据结构与算法"));
        QCOMPARE(basics->sections[1].name, QStringLiteral("线性表、栈和队列"));
        QCOMPARE(basics->sectionOf(10), 1);
        QCOMPARE(basics->key(10), QStringLiteral("D"));
        QCOMPARE(basics->key(19), QString());
        QVERIFY(!table.byCaption(QStringLiteral("数据结构与算法 ")));
    }

    void faultsAreRefused_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        QTest::newRow("a key that is no letter") << "keys = \"ABBDDC\"" << "keys = \"ABBDEC\"" << "key \"E\"";
        QTest::newRow("a gap between sections")
            << "{ name = \"算法\", first = 4, last = 4 }" << "{ name = \"算法\", first = 5, last = 5 }" << "covers 5-5";
        QTest::newRow("sections that end early")
            << "{ name = \"结构化程序设计和模块化结构\", first = 5, last = 6 }"
            << "{ name = \"结构化程序设计和模块化结构\", first = 5, last = 5 }" << "the sections end at 5";
        QTest::newRow("one section") << "    { name = \"字符型常量和变量\", first = 1, last = 7 },\n"
                                        "    { name = \"字符的输入和输出\", first = 8, last = 10 },\n"
                                     << "    { name = \"字符型常量和变量\", first = 1, last = 10 },\n" << "1 sections";
        QTest::newRow("more keys than cells") << "keys = \"DBAC\"" << "keys = \"" + QString(41, QLatin1Char('A')) + "\""
                                              << "41 keys";
        QTest::newRow("a chapter twice") << "caption = \"函数\"" << "caption = \"指针\"" << "given twice";
    }

    void faultsAreRefused()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        QuizFixture root;
        root.write(QuizKeyTable::RelativePath,
                   withFault(readFile(ContentLibrary::builtInRoot() + QStringLiteral("/quiz/keys.toml")), from, to));
        try {
            QuizKeyTable::load(root.path(QuizKeyTable::RelativePath));
            QFAIL("a faulty key table was accepted");
        } catch (const ContentError& error) {
            QVERIFY(error.line() > 0);
            QVERIFY2(error.message().contains(message), qPrintable(error.message()));
        }
    }
};

class QuizReviewLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void builtInLayout()
    {
        ContentLibrary library;
        const QuizKeyTable& keys = QuizKeyTable::of(library);
        const QuizReviewLayout& layout = QuizReviewLayout::of(library);
        QCOMPARE(layout.chapters().size(), keys.entries().size());
        for (const QuizReviewLayout::Chapter& chapter : layout.chapters()) {
            const QuizKeyEntry* entry = keys.byCaption(chapter.caption);
            QVERIFY2(entry, qPrintable(chapter.caption));
            QList<int> numbers = chapter.onePerLine + chapter.ideographicGaps;
            for (const TextChange& change : chapter.changes)
                numbers << change.number;
            for (int n : numbers)
                QVERIFY2(n <= entry->count(), qPrintable(chapter.caption));
        }
        // Of the texts of numbers 2, 3 and 14 to 21, three, nine and three show one option to a line.
        const auto onePerLine = [&](int from, int to) {
            int texts = 0;
            for (const QuizKeyEntry& entry : keys.entries()) {
                for (int n = from; n <= qMin(to, entry.count()); ++n)
                    texts += layout.onePerLine(entry.caption, n) ? 1 : 0;
            }
            return texts;
        };
        QCOMPARE(onePerLine(2, 2), 3);
        QCOMPARE(onePerLine(3, 3), 9);
        QCOMPARE(onePerLine(14, 21), 3);
    }
};

class QuizBankTest : public QObject {
    Q_OBJECT
private slots:
    void sourcesOwnRowsAndChanges()
    {
        QuizFixture root;
        ContentLibrary library(root.root());
        const QuizBank& bank = QuizBank::of(library);
        QCOMPARE(bank.count(QStringLiteral("程序设计基本概念")), 6);
        QCOMPARE(bank.count(QStringLiteral("数据结构与算法")), 18);
        QCOMPARE(bank.count(QStringLiteral("指针")), 0);
        // Renumbered through the chapter, whatever the section.
        const QuizQuestion* second = bank.question(QStringLiteral("程序设计基本概念"), 2);
        QCOMPARE(second->questionText, QStringLiteral("2.C目标文件的扩展名是（）。"));
        QCOMPARE(second->options[1], QStringLiteral("(B).OBJ"));
        QCOMPARE(bank.question(QStringLiteral("程序设计基本概念"), 5)->questionText,
                 QStringLiteral("5.程序设计基本概念／结构化程序设计和模块化结构 第1题（）"));
        // The own row stands at its number and the sources go on after it.
        const QString basics = QStringLiteral("数据结构与算法");
        QCOMPARE(bank.question(basics, 10)->questionText, QStringLiteral("10.下列关于栈的叙述正确的是（   ） "));
        QCOMPARE(bank.question(basics, 9)->questionText, QStringLiteral("9.数据结构与算法／栈和队列 第5题（）"));
        QCOMPARE(bank.question(basics, 11)->questionText, QStringLiteral("11.数据结构与算法／线性链表 第2题（）"));
        QCOMPARE(bank.question(basics, 6)->options[1], QStringLiteral("(B) n+i"));
        QCOMPARE(bank.question(basics, 7)->options[3], QStringLiteral("(D) 3，2，4，1"));
        // A program listing keeps its lines.
        QCOMPARE(bank.question(QStringLiteral("对函数的进一步讨论"), 2)->questionText,
                 QStringLiteral("2.以下程序的输出结果是（）\r\nmain()\r\n{ printf(″%d\\n″,f(3));\r\n}"));
        QVERIFY(!bank.question(basics, 19));
        QVERIFY(!bank.question(basics, 0));
    }

    void faultsAreRefused_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        QTest::newRow("no such source") << "{ section = \"算法\", numbers = [1] }" << "{ section = \"算法\", numbers = [2] }"
                                        << "no question 2 of \"算法\"";
        QTest::newRow("no such section") << "{ section = \"查找技术\", numbers = [1] }"
                                         << "{ section = \"查找\", numbers = [1] }" << "no question 1 of \"查找\"";
        QTest::newRow("an own row beyond the end") << "number = 10\nquestion_text" << "number = 19\nquestion_text"
                                                   << "own question 19";
        QTest::newRow("a change of no question") << "number = 7\nfield" << "number = 19\nfield" << "question 19";
        QTest::newRow("a change of no field") << "field = \"option_d\"" << "field = \"option_e\"" << "unknown field";
        QTest::newRow("a piece that is not there") << "text = \"(B) n+i\"" << "replace = [\"n-i\", \"n+i\"]"
                                                   << "does not occur once";
    }

    void faultsAreRefused()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        QuizFixture root;
        root.write(QuizBank::RelativePath, withFault(readFile(root.path(QuizBank::RelativePath)), from, to));
        ContentLibrary library(root.root());
        try {
            QuizBank::load(root.path(QuizBank::RelativePath), ChoiceBank::of(library));
            QFAIL("a faulty quiz bank was accepted");
        } catch (const ContentError& error) {
            QVERIFY(error.line() > 0);
            QVERIFY2(error.message().contains(message), qPrintable(error.message()));
        }
    }

    // The quiz bank agrees with the keys and the review layout: every chapter has its N questions,
    // every change of the review applies, and every review text has its shape and its key letter.
    void bankAgreesWithKeysAndReview_data()
    {
        QTest::addColumn<bool>("builtIn");
        QTest::newRow("fixture") << false;
        QTest::newRow("built-in") << true;
    }

    void bankAgreesWithKeysAndReview()
    {
        QFETCH(bool, builtIn);
        QuizFixture root;
        ContentLibrary library(builtIn ? ContentLibrary::builtInRoot() : root.root());
        if (builtIn && !library.exists(QuizBank::RelativePath))
            QSKIP("the built-in quiz bank is not written yet");
        const QuizBank& bank = QuizBank::of(library);
        const QuizKeyTable& keys = QuizKeyTable::of(library);
        const QuizReviewLayout& layout = QuizReviewLayout::of(library);
        QVERIFY(!bank.isEmpty());
        if (builtIn)
            QCOMPARE(bank.chapters().size(), keys.entries().size());
        for (const QuizChapter& chapter : bank.chapters()) {
            const QuizKeyEntry* entry = keys.byCaption(chapter.caption);
            QVERIFY2(entry && entry->count() == chapter.questions.size(), qPrintable(chapter.caption));
            for (int n = 1; n <= entry->count(); ++n) {
                QuizQuestion question = chapter.questions[n - 1];
                for (const TextChange& change : layout.changes(chapter.caption, n))
                    QVERIFY2(change.apply(question), qPrintable(QStringLiteral("%1 %2").arg(chapter.caption).arg(n)));
                const QString fault = reviewTextFault(library, chapter.caption, n,
                                                      quiz_review::reviewText(library, chapter.caption, n).value_or(QString()));
                QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("%1 %2: %3").arg(chapter.caption).arg(n).arg(fault)));
            }
            QVERIFY(!quiz_review::reviewText(library, chapter.caption, entry->count() + 1));
        }
    }
};

EXAM_TEST(QuizKeyTableTest)
EXAM_TEST(QuizReviewLayoutTest)
EXAM_TEST(QuizBankTest)
#include "tst_quiz_content.moc"
