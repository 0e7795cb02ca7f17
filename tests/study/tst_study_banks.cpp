// The choice and fill-in banks of chapter study: keys, records, the split between the twin windows,
// malformed banks, and the built-in banks.
#include "StudyFixture.h"
#include "TestSupport.h"

#include "content/ChapterTable.h"
#include "content/ChoiceBank.h"
#include "content/FillBank.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Puts CR LF between the lines and none after the last, so a text that should end in a line break
// would need an empty last entry.
QString crLf(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

// Spells a section's answer keys in question order, which lets one short string check the number
// of questions, their order and their keys. Keys 2, 3, 2, 3 give "CDCD".
QString keyLetters(const ChoiceSection& section)
{
    QString letters;
    // The key is an index from 0 to 3 into the letters; 4 would pick up the terminating zero of
    // the literal.
    for (const ChoiceQuestion& question : section.questions)
        letters += QLatin1Char("ABCD"[question.answerKey]);
    return letters;
}

}  // namespace

// Lookup and text tests run on the fixture's banks, while the malformed ones are written to a
// temporary folder row by row.
class ChoiceBankTest : public QObject {
    Q_OBJECT
private slots:
    // The same section caption occurs in two chapters that belong to different host groups, so the
    // rows vary chapter, section and group one at a time to show that all three must match.
    void captionPairs_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("keys");  // the keys of the section found; empty for none
        // The column holds plain int, so the group is converted here and turned back with
        // HostGroup(part) in the test.
        const int a = int(HostGroup::A);
        const int b = int(HostGroup::B);
        QTest::newRow("chapter 0 algorithm in Form6") << "程序设计基本概念"
                                                      << "算法" << a << "D";
        QTest::newRow("chapter 16 algorithm in Form31") << "数据结构与算法"
                                                        << "算法" << b << "CDCD";
        // The pair exists, as the first row shows, but belongs to group A; asked for group B it
        // must not be found. The row after this one is the mirror case.
        QTest::newRow("chapter 0 pair in Form31") << "程序设计基本概念"
                                                  << "算法" << b << "";
        QTest::newRow("chapter 16 pair in Form6") << "数据结构与算法"
                                                  << "算法" << a << "";
        // Captions are compared without trimming, so one trailing blank is enough to miss. The
        // next row does the same with a leading blank in the section.
        QTest::newRow("chapter with a blank added") << "数据结构与算法 "
                                                    << "算法" << b << "";
        QTest::newRow("section with a blank added") << "程序设计基本概念"
                                                    << " 算法" << a << "";
        // Both captions exist, but the section belongs to another chapter; finding each half
        // separately is not enough.
        QTest::newRow("section of another chapter") << "程序设计基本概念"
                                                    << "赋值表达式" << a << "";
        // The full caption is "对指针变量的操作", so a lookup that accepted prefixes would wrongly succeed
        // here.
        QTest::newRow("beginning of a section caption") << "指针"
                                                        << "对指针变量" << a << "";
        QTest::newRow("design captions") << "Label3"
                                         << "Label4" << b << "";
    }

    void captionPairs()
    {
        QFETCH(QString, chapter);
        QFETCH(QString, section);
        QFETCH(int, part);
        QFETCH(QString, keys);
        StudyFixture fixture;
        ContentLibrary library(fixture.root());
        const ChoiceBank& bank = ChoiceBank::of(library);
        const ChoiceSection* found = bank.findSection(ChapterTable::of(library), HostGroup(part), chapter, section);
        // A section that is not found counts as an empty string, which equals the empty keys
        // column. Both outcomes therefore go through one comparison, and rows without a section
        // end at the return below.
        QCOMPARE(found ? keyLetters(*found) : QString(), keys);
        if (!found)
            return;
        QCOMPARE(found->chapter, chapter);
        QCOMPARE(found->caption, section);
        // Numbers outside 1..N find no question.
        QVERIFY(!found->question(0));
        QVERIFY(!found->question(found->count() + 1));
        // Question numbers start at 1, so count() is the last question. Pointers are compared
        // here: the direct lookup must lead to the very same record as the way through the
        // section, not to an equal copy.
        QCOMPARE(bank.question(chapter, section, found->count()), found->question(found->count()));
    }

    // Compares whole texts, because a reader that trimmed, changed line ends or replaced
    // full-width characters would alter what is displayed.
    void recordsKeepEveryCharacter()
    {
        StudyFixture fixture;
        ContentLibrary library(fixture.root());
        const ChoiceBank& bank = ChoiceBank::of(library);

        // A listing: its lines joined with CR LF, blanks inside and at the ends kept.
        const ChoiceQuestion* listing =
            bank.question(QStringLiteral("C程序设计的初步知识"), QStringLiteral("赋值表达式"), 3);
        QVERIFY(listing);
        // The doubled backslash leaves a backslash and the letter n in the text, as in the printed
        // C program. The only real line breaks are the four CR LF pairs from the join, and the
        // last line keeps its closing blank.
        QCOMPARE(listing->questionText,
                 crLf({QStringLiteral("3.若有以下程序：main()   { int k=2,I=2,m;"), QStringLiteral("m=(k+=I* =k);"),
                       QStringLiteral(" printf(“%d、%d\\n”、m、I);"), QStringLiteral(" }"),
                       QStringLiteral("执行后的输出结果是（）。 ")}));
        // Four trailing blanks and a full-width comma must survive.
        QCOMPARE(listing->options[3], QStringLiteral("(D)7，4    "));
        // Zero-based, so 2 stands for C.
        QCOMPARE(listing->answerKey, 2);
        QVERIFY(listing->questionAnalysis->startsWith(QStringLiteral("    本题考查")));

        // The section's figure stands above each stem.
        const ChoiceQuestion* figured = bank.question(QStringLiteral("指针"), QStringLiteral("对指针变量的操作"), 2);
        QVERIFY(figured);
        // Five lines of figure, then the stem, all in questionText. The blanks carry meaning:
        // seven of them put P↑ under the cell with 20, so *++p yields 30. With the leading blanks
        // trimmed, the arrow would point at a[0].
        QCOMPARE(figured->questionText,
                 crLf({QStringLiteral(" a[0] a[1] a[2] a[3] a[4]"), QStringLiteral("_________________________"),
                       QStringLiteral("| 10 | 20 | 30 | 40 | 50 |"), QStringLiteral("|____|____|____|____|____|"),
                       QStringLiteral("       P↑    "),
                       QStringLiteral("2.已知指针p的指向如图所示，则表达式*++p的值是（）")}));

        // Questions without an analysis have none, not an empty one.
        const ChoiceSection* model = bank.findSection(QStringLiteral("数据库设计基础"), QStringLiteral("数据模型"));
        QVERIFY(model);
        // The fixed count also guards the dereferences below, which ask for questions 5 to 7.
        QCOMPARE(model->count(), 7);
        QVERIFY(model->question(5)->questionAnalysis.has_value());
        QVERIFY(!model->question(6)->questionAnalysis.has_value());
        QVERIFY(!model->question(7)->questionAnalysis.has_value());
    }

    // Each row gives a bank's text with one fault and the line and message expected for it. Faults
    // within a question or section are reported at the line of the table header that opens the
    // record, not at the offending key.
    void malformedBanksNameFileAndLine_data()
    {
        QTest::addColumn<QString>("bank");
        QTest::addColumn<QString>("file");  // empty: no file at all
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("message");
        const QString head = QStringLiteral("chapter = \"算法\"\n[[section]]\ncaption = \"甲\"\n");
        const QString choice = QStringLiteral(
            "[[section.question]]\nnumber = %1\nquestion_text = \"%1.题\"\noption_a = \"(A)\"\noption_b = \"%2\"\n"
            "option_c = \"(C)\"\noption_d = \"(D)\"\nanswer_key = \"%3\"\n");
        const QString fill =
            QStringLiteral("[[section.question]]\nnumber = %1\nblank_question_text = \"%1.（）\"\nanswer = \"%2\"\n");

        QTest::newRow("a gap in the numbers")
            << "choice" << head + choice.arg(1).arg("(B)", "A") + choice.arg(3).arg("(B)", "A") << 12
            << "question 3 where 2 was expected";
        QTest::newRow("a key that is no option")
            << "choice" << head + choice.arg(1).arg("(B)", "E") << 4 << "answer_key \"E\" is not one of A, B, C, D";
        // The file receives a backslash and n, which TOML reads as an escape. The value then has
        // two lines while the file's own line count stays the same.
        QTest::newRow("an option of two lines")
            << "choice" << head + choice.arg(1).arg("(B)\\n二", "A") << 4 << "option_b must be one line";
        QTest::newRow("a section given twice")
            << "fill"
            << head + fill.arg(1).arg("答") + QStringLiteral("[[section]]\ncaption = \"甲\"\n") + fill.arg(1).arg("答")
            << 8 << "section \"甲\" of chapter \"算法\" is given twice";
        QTest::newRow("a section without questions") << "fill" << head << 2 << "section \"甲\" has no questions";
        QTest::newRow("an answer of two lines")
            << "fill" << head + fill.arg(1).arg("答\\n案") << 4 << "answer must be one line";
        QTest::newRow("a missing text") << "fill"
                                        << head + QStringLiteral("[[section.question]]\nnumber = 1\nanswer = \"答\"\n")
                                        << 4 << "missing key \"blank_question_text\"";
        // With no file there is no line to name, hence 0, and the error is expected to carry the
        // folder's path instead of a file's.
        QTest::newRow("no bank file") << "choice"
                                      << "" << 0 << "no bank files";
    }

    void malformedBanksNameFileAndLine()
    {
        QFETCH(QString, bank);
        QFETCH(QString, file);
        QFETCH(int, line);
        QFETCH(QString, message);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("chapter00.toml"));
        if (!file.isEmpty()) {
            // Local to this block, so its destructor closes and flushes the file before the bank
            // is loaded.
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(file.toUtf8());
        }
        // Loads straight from the temporary folder, since load takes the folder and not the file.
        // The last argument is the path the error must name.
        expectContentError(
            [&] {
                if (bank == QLatin1String("choice"))
                    ChoiceBank::load(folder.path());
                else
                    FillBank::load(folder.path());
            },
            message, line, file.isEmpty() ? folder.path() : path);
    }
};

// Uses the fixture's fill-in bank, with the two-argument lookup that takes no chapter table or
// host group.
class FillBankTest : public QObject {
    Q_OBJECT
private slots:
    // Two chapters have a section with the same caption. Different counts and different first
    // questions show that neither lookup returns the other's section.
    void namesakeSectionsHoldTheirOwnQuestions()
    {
        StudyFixture fixture;
        ContentLibrary library(fixture.root());
        const FillBank& bank = FillBank::of(library);
        const FillSection* basics = bank.findSection(QStringLiteral("程序设计基本概念"), QStringLiteral("算法"));
        const FillSection* structures = bank.findSection(QStringLiteral("数据结构与算法"), QStringLiteral("算法"));
        QVERIFY(basics && structures);
        QCOMPARE(basics->count(), 1);
        QCOMPARE(structures->count(), 2);
        QVERIFY(basics->question(1)->blankQuestionText.startsWith(QStringLiteral("1.一个算法应当具有")));
        // The three leading blanks and the final ASCII full stop after a full-width bracket are
        // part of the stored text.
        QCOMPARE(structures->question(1)->blankQuestionText,
                 QStringLiteral("   1.一个算法通常由两种基本要素组成：一是（），二是（）."));
        // The section has two questions, so 0 and 3 are the nearest numbers outside it.
        QVERIFY(!structures->question(0) && !structures->question(3));
        QVERIFY(!bank.findSection(QStringLiteral("数据结构与算法"), QStringLiteral("算法 ")));

        const FillQuestion* listing =
            bank.findSection(QStringLiteral("C程序设计的初步知识"), QStringLiteral("赋值表达式"))->question(2);
        QCOMPARE(
            listing->blankQuestionText,
            crLf({QStringLiteral("2.以下程序的输出结果是（）。"), QStringLiteral("main()"), QStringLiteral("{int a=0;"),
                  QStringLiteral(" a+=(a=8);"), QStringLiteral(" printf(“%d\\n”,a);"), QStringLiteral("}")}));
        // The answer is stored with its introductory words, not as the bare value 16.
        QCOMPARE(listing->answer, QStringLiteral("正确答案是：16"));
    }
};

// Checks rules over the whole built-in banks, where the tests above compare chosen records from
// the fixture.
class BuiltInStudyBanksTest : public QObject {
    Q_OBJECT
private slots:
    // Every section of the built-in banks is a study section of its chapter, and no text is empty or holds
    // a tab or a line break where the bank allows none.
    void sectionsAreStudySectionsWithCleanTexts()
    {
        ContentLibrary library;
        const ChapterTable& chapters = ChapterTable::of(library);
        // A failed check returns from the lambda only: it protects the use of entry just below,
        // the failure is recorded, and the caller's loops go on with the next text.
        const auto checkPair = [&chapters](const QString& chapter, const QString& section) {
            const Chapter* entry = chapters.byCaption(chapter);
            QVERIFY2(entry, qPrintable(chapter));
            QVERIFY2(entry->sections.contains(section), qPrintable(chapter + QLatin1Char('/') + section));
            // Such a section may well be in the chapter's list, so the check above would let it
            // through; the banks must hold no questions for it.
            QVERIFY(section != QStringLiteral("程序实例"));
        };
        const auto checkText = [](const QString& text) {
            QVERIFY(!text.trimmed().isEmpty());
            QVERIFY2(!text.contains(QLatin1Char('\t')), qPrintable(text));
            QVERIFY2(!text.endsWith(QLatin1Char('\n')), qPrintable(text));
            // Equal counts catch a bare LF: a text with one LF and no CR gives 0 against 1.
            QCOMPARE(text.count(QLatin1Char('\r')), text.count(QLatin1Char('\n')));
        };

        const ChoiceBank choice = ChoiceBank::load(library.path(ChoiceBank::RelativePath));
        // An empty bank would skip the loops and pass without a single check.
        QVERIFY(!choice.isEmpty());
        for (const ChoiceSection& section : choice.sections()) {
            checkPair(section.chapter, section.caption);
            for (const ChoiceQuestion& question : section.questions) {
                checkText(question.questionText);
                for (const QString& option : question.options)
                    checkText(option);
                // A question may lack an analysis, but one that is present has to meet the same
                // rules as the other texts, so it cannot be blank.
                if (question.questionAnalysis)
                    checkText(*question.questionAnalysis);
            }
        }

        // The same pass for the fill-in bank, whose questions have just two texts, both required.
        const FillBank fill = FillBank::load(library.path(FillBank::RelativePath));
        QVERIFY(!fill.isEmpty());
        for (const FillSection& section : fill.sections()) {
            checkPair(section.chapter, section.caption);
            for (const FillQuestion& question : section.questions) {
                checkText(question.blankQuestionText);
                checkText(question.answer);
            }
        }
    }
};

EXAM_TEST(ChoiceBankTest)
EXAM_TEST(FillBankTest)
EXAM_TEST(BuiltInStudyBanksTest)

#include "tst_study_banks.moc"
