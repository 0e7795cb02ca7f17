// The quiz banks: the built-in key table, review layout and syllabus, the quiz bank's relation to the choice
// bank with the faults their loaders refuse, and the built-in quiz bank against its tables (QuizBankTables.cpp).
#include "../content/ProgramCheck.h"
#include "../content/TextChecks.h"
#include "QuizBankTables.h"
#include "QuizCells.h"
#include "QuizFixture.h"
#include "TestSupport.h"

#include "content/ChapterTable.h"
#include "content/ChoiceBank.h"
#include "content/QuizBank.h"
#include "content/QuizKeyTable.h"
#include "content/QuizReviewLayout.h"
#include "content/Syllabus.h"
#include "rules/QuizReviewText.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// A file that cannot be opened gives a null text. Passed on to withFault, that text fails the test
// there, because the piece to replace is not found.
QString readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The text with its first occurrence of `from` replaced; fails the test when there is none.
QString withFault(QString text, const QString& from, const QString& to)
{
    const qsizetype at = text.indexOf(from);
    // qFail records the failure but does not end the test function that called this helper, so the
    // helper still has to return something: the unchanged text.
    if (at < 0)
        QTest::qFail(qPrintable(QStringLiteral("\"%1\" is not in the bank").arg(from)), __FILE__, __LINE__);
    // Only the first occurrence is replaced, so a row whose piece occurs several times changes the
    // earliest one. Pieces that run over a line break, such as "number = 10\nquestion_text", pick
    // out one entry among similar ones.
    return at < 0 ? text : text.replace(at, from.size(), to);
}

}  // namespace

// Tests the key table in two ways: the built-in one against numbers written down here, and copies
// of it with one fault each, which the loader must refuse.
class QuizKeyTableTest : public QObject {
    Q_OBJECT
private slots:
    // The expected counts are indexed by Chapter::index, so they must stay in chapter order. They
    // add up to 223, the same as the two host totals 85 and 138 compared further down.
    void builtInTable()
    {
        ContentLibrary library;
        const ChapterTable& chapters = ChapterTable::of(library);
        const QuizKeyTable& table = QuizKeyTable::of(library);
        // N of each chapter in chapter order, as the quiz windows list them.
        const QList<int> counts{6, 19, 14, 10, 9, 10, 5, 12, 21, 14, 4, 10, 7, 11, 8, 7, 18, 5, 18, 15};
        // Compared before the loop: the loop walks the chapters and finds missing entries, while
        // equal sizes also rule out entries beyond the chapters.
        QCOMPARE(table.entries().size(), chapters.count());
        int questions[2] = {0, 0};
        int sections[2] = {0, 0};
        for (const Chapter& chapter : chapters.chapters()) {
            const QuizKeyEntry* entry = table.byCaption(chapter.caption);
            QVERIFY2(entry, qPrintable(chapter.caption));
            QCOMPARE(entry->count(), counts[chapter.index]);
            // Position 0 of both tallies belongs to host group A, position 1 to the other group.
            const int host = chapter.host == HostGroup::A ? 0 : 1;
            for (const QuizSection& section : entry->sections)
                QVERIFY(!section.name.isEmpty() && !section.name.contains(QLatin1Char('\t')));
            questions[host] += entry->count();
            sections[host] += int(entry->sections.size());
            QVERIFY(table.find(chapters, chapter.host, chapter.caption));
            // The same caption looked up under the other host group must give nothing, so a quiz
            // window cannot get a chapter of the other window from this lookup.
            QVERIFY(!table.find(chapters, chapter.host == HostGroup::A ? HostGroup::B : HostGroup::A, chapter.caption));
        }
        QCOMPARE(questions[0], 85);
        QCOMPARE(questions[1], 138);
        QCOMPARE(sections[0], 24);
        QCOMPARE(sections[1], 36);
        // Section names quoted as the review shows them.
        const QuizKeyEntry* basics = table.byCaption(QStringLiteral("数据结构与算法"));
        QCOMPARE(basics->sections[1].name, QStringLiteral("线性表、栈和队列"));
        // sectionOf takes a question number counted from 1 and gives a section index counted from
        // 0: question 10 lies in sections[1], the second section.
        QCOMPARE(basics->sectionOf(10), 1);
        QCOMPARE(basics->key(10), QStringLiteral("D"));
        // One past the last question, 18, there is no key and the result is empty.
        QCOMPARE(basics->key(19), QString());
        // Captions are matched exactly; one trailing blank is enough to find nothing.
        QVERIFY(!table.byCaption(QStringLiteral("数据结构与算法 ")));
    }

    // Each row makes one edit in a good table: `from` is the piece to replace, `to` the fault, and
    // `message` the text expected in the refusal.
    void faultsAreRefused_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        QTest::newRow("a key that is no letter") << "keys = \"ABBDDC\""
                                                 << "keys = \"ABBDEC\""
                                                 << "key \"E\"";
        // The section that covered question 4 now covers 5 to 5, which leaves question 4 in no
        // section.
        QTest::newRow("a gap between sections") << "{ name = \"算法\", first = 4, last = 4 }"
                                                << "{ name = \"算法\", first = 5, last = 5 }"
                                                << "covers 5-5";
        // Six keys remain while the last section stops at 5, so question 6 belongs to no section.
        QTest::newRow("sections that end early") << "{ name = \"结构化程序设计和模块化结构\", first = 5, last = 6 }"
                                                 << "{ name = \"结构化程序设计和模块化结构\", first = 5, last = 5 }"
                                                 << "the sections end at 5";
        // The merged section still covers 1 to 10 without a gap, so nothing but the number of
        // sections can be at fault.
        QTest::newRow("one section") << "    { name = \"字符型常量和变量\", first = 1, last = 7 },\n"
                                        "    { name = \"字符的输入和输出\", first = 8, last = 10 },\n"
                                     << "    { name = \"字符型常量和变量\", first = 1, last = 10 },\n"
                                     << "1 sections";
        // The answer sheet and the review grid have 40 cells, so 41 keys is the smallest number
        // that does not fit. The sections of this chapter are left as they were, yet the refusal
        // must speak of the number of keys.
        QTest::newRow("more keys than cells") << "keys = \"DBAC\""
                                              << "keys = \"" + QString(41, QLatin1Char('A')) + "\""
                                              << "41 keys";
        QTest::newRow("a chapter twice") << "caption = \"函数\""
                                         << "caption = \"指针\""
                                         << "given twice";
    }

    // The faulty table replaces the copy in a fresh root for each row, so rows do not affect each
    // other. The loader is called on that file directly, without going through a library.
    void faultsAreRefused()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        QuizFixture root;
        root.write(QuizKeyTable::RelativePath,
                   withFault(readFile(ContentLibrary::builtInRoot() + QStringLiteral("/quiz/keys.toml")), from, to));
        expectContentError([&] { QuizKeyTable::load(root.path(QuizKeyTable::RelativePath)); }, message);
    }
};

// Tests the review layout, which says for a question whether its options stand one or two to a
// line, which gaps and option lines it has, and which texts the review changes.
class QuizReviewLayoutTest : public QObject {
    Q_OBJECT
private slots:
    // The layout refers to questions by number only, so a number beyond the end of its chapter
    // would name nothing. The key table supplies the number of questions to check against.
    void builtInLayout()
    {
        ContentLibrary library;
        const QuizKeyTable& keys = QuizKeyTable::of(library);
        const QuizReviewLayout& layout = QuizReviewLayout::of(library);
        QCOMPARE(layout.chapters().size(), keys.entries().size());
        for (const QuizReviewLayout::Chapter& chapter : layout.chapters()) {
            const QuizKeyEntry* entry = keys.byCaption(chapter.caption);
            QVERIFY2(entry, qPrintable(chapter.caption));
            // Numbers from the lists, from the map of given option lines and from the changes go
            // into one list, so that a single loop checks them against the chapter's count.
            QList<int> numbers = chapter.onePerLine + chapter.ideographicGaps + chapter.optionLines.keys();
            for (const TextChange& change : chapter.changes)
                numbers << change.number;
            for (int n : numbers)
                QVERIFY2(n <= entry->count(), qPrintable(chapter.caption));
        }
        // Of the texts of numbers 2, 3 and 14 to 21, three, nine and three show one option to a line.
        const auto onePerLine = [&](int from, int to) {
            // Goes through the chapters for the given range of numbers and counts the texts with
            // one option to a line. A chapter that ends before `to` is cut off by qMin, and one
            // that ends before `from` adds nothing.
            int texts = 0;
            for (const QuizKeyEntry& entry : keys.entries()) {
                for (int n = from; n <= qMin(to, entry.count()); ++n)
                    texts += layout.options(entry.caption, n).onePerLine ? 1 : 0;
            }
            return texts;
        };
        QCOMPARE(onePerLine(2, 2), 3);
        QCOMPARE(onePerLine(3, 3), 9);
        QCOMPARE(onePerLine(14, 21), 3);
    }

    // These rows edit the built-in layout, so a change to its option lines may require the pieces
    // quoted here to be changed with it.
    void faultsAreRefused_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        // Two of the four lines are taken out. Two would be the right number for a question with
        // two options to a line, so the loader has to judge the count by the arrangement of this
        // very question.
        QTest::newRow("two lines where the options stand one to a line")
            << "    \"(B)数据    \",\n    \"(C)逻辑产品\",\n"
            << ""
            << "needs 4 option lines, not 2";
        QTest::newRow("one line") << "    \"(C)4           (D) 5\",\n"
                                  << ""
                                  << "needs 2 option lines, not 1";
        // Renumbering the entry for 19 gives question 14 a second set of option lines.
        QTest::newRow("a question given twice") << "[[chapter.option_lines]]\nnumber = 19\n"
                                                << "[[chapter.option_lines]]\nnumber = 14\n"
                                                << "given twice";
        // A line made of blanks alone counts as empty too.
        QTest::newRow("an empty line") << "\"(C)-=         (D)&&\""
                                       << "\"  \""
                                       << "empty";
    }

    // The constructor has already put the built-in layout into the root, so the text is read from
    // there, changed and written back to the same place.
    void faultsAreRefused()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        QuizFixture root;
        root.write(QuizReviewLayout::RelativePath,
                   withFault(readFile(root.path(QuizReviewLayout::RelativePath)), from, to));
        expectContentError([&] { QuizReviewLayout::load(root.path(QuizReviewLayout::RelativePath)); }, message);
    }
};

// Tests the syllabus text and, unlike the other loader tests, also the line number and path that
// go with a refusal.
class SyllabusTest : public QObject {
    Q_OBJECT
private slots:
    // The beginning fixes CR LF between the lines; the end fixes that no line break follows the
    // last sentence.
    void builtInSyllabus()
    {
        ContentLibrary library;
        const QString text = Syllabus::of(library).text();
        QVERIFY(text.startsWith(QStringLiteral("二级C语言程序设计考试大纲（摘要）\r\n基本要求\r\n")));
        QVERIFY(text.endsWith(QStringLiteral("程序设计三种题型。")));
    }

    // Here `bank` is a whole file rather than an edit of the built-in one, so the expected line
    // can be counted in the row itself.
    void faultsAreRefused_data()
    {
        QTest::addColumn<QString>("bank");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("line");
        // A missing key has no line of its own, so the expected line is 1 although the file has
        // two.
        QTest::newRow("no text") << "# the syllabus\ntitle = \"考试大纲\"\n"
                                 << "missing key \"text\"" << 1;
        QTest::newRow("a number") << "# the syllabus\n\ntext = 2\n"
                                  << "\"text\" must be a string" << 3;
        // A TOML string in single double quotes may not run over a line break. The expected line
        // is the one on which the string opens.
        QTest::newRow("an open text") << "text = \"考试大纲\n基本要求\"\n"
                                      << "" << 1;
    }

    void faultsAreRefused()
    {
        QFETCH(QString, bank);
        QFETCH(QString, message);
        QFETCH(int, line);
        QuizFixture root;
        root.write(Syllabus::RelativePath, bank);
        const QString path = root.path(Syllabus::RelativePath);
        // The path goes along with the line, so the error is checked for the file it names as
        // well.
        expectContentError([&] { Syllabus::load(path); }, message, line, path);
    }
};

// Tests how the quiz bank is put together from the choice bank: questions taken over and
// renumbered, own rows inserted, single texts changed. Most of it runs on the small fixture banks,
// whose texts name their own section and number.
class QuizBankTest : public QObject {
    Q_OBJECT
private slots:
    // The fixture texts carry chapter, section and number of their source, so a comparison of one
    // stem shows both where a question came from and which quiz number it got.
    void sourcesOwnRowsAndChanges()
    {
        QuizFixture root;
        ContentLibrary library(root.root());
        const QuizBank& bank = QuizBank::of(library);
        QCOMPARE(bank.count(QStringLiteral("程序设计基本概念")), 6);
        QCOMPARE(bank.count(QStringLiteral("数据结构与算法")), 18);
        // A chapter that the bank does not hold has the count 0; asking for it is no error.
        QCOMPARE(bank.count(QStringLiteral("指针")), 0);
        // Renumbered through the chapter, whatever the section.
        const QuizQuestion* second = bank.question(QStringLiteral("程序设计基本概念"), 2);
        QCOMPARE(second->questionText, QStringLiteral("2.C目标文件的扩展名是（）。"));
        QCOMPARE(second->options[1], QStringLiteral("(B).OBJ"));
        // Question 5 of the quiz is question 1 of its section: the leading number is replaced,
        // while the text behind it still names the source.
        QCOMPARE(bank.question(QStringLiteral("程序设计基本概念"), 5)->questionText,
                 QStringLiteral("5.程序设计基本概念／结构化程序设计和模块化结构 第1题（）"));
        // The own row stands at its number and the sources go on after it.
        const QString basics = QStringLiteral("数据结构与算法");
        // Number 10 is the own row. Around it the sources run on without losing one: 9 comes from
        // the stack and queue section, 11 from the linked list section.
        QCOMPARE(bank.question(basics, 10)->questionText, QStringLiteral("10.下列关于栈的叙述正确的是（   ） "));
        QCOMPARE(bank.question(basics, 9)->questionText, QStringLiteral("9.数据结构与算法／栈和队列 第5题（）"));
        QCOMPARE(bank.question(basics, 11)->questionText, QStringLiteral("11.数据结构与算法／线性链表 第2题（）"));
        // This text and the next are results of changes in the fixture bank; the faults below edit
        // the same two entries.
        QCOMPARE(bank.question(basics, 6)->options[1], QStringLiteral("(B) n+i"));
        QCOMPARE(bank.question(basics, 7)->options[3], QStringLiteral("(D) 3，2，4，1"));
        // A program listing keeps its lines.
        QCOMPARE(bank.question(QStringLiteral("对函数的进一步讨论"), 2)->questionText,
                 QStringLiteral("2.以下程序的输出结果是（）\r\nmain()\r\n{ printf(″%d\\n″,f(3));\r\n}"));
        // Numbers run from 1 to 18 in this chapter, and a number outside that range gives a null
        // pointer.
        QVERIFY(!bank.question(basics, 19));
        QVERIFY(!bank.question(basics, 0));
    }

    void faultsAreRefused_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        // Sources are resolved while the bank is loaded, so a wrong number or section name is
        // refused then and not when the question is first shown.
        QTest::newRow("no such source") << "{ section = \"算法\", numbers = [1] }"
                                        << "{ section = \"算法\", numbers = [2] }"
                                        << "no question 2 of \"算法\"";
        QTest::newRow("no such section") << "{ section = \"查找技术\", numbers = [1] }"
                                         << "{ section = \"查找\", numbers = [1] }"
                                         << "no question 1 of \"查找\"";
        // The chapter has 18 questions with its own row. Moved to 19, that row would leave number
        // 10 open and stand beyond the end.
        QTest::newRow("an own row beyond the end") << "number = 10\nquestion_text"
                                                   << "number = 19\nquestion_text"
                                                   << "own question 19";
        QTest::newRow("a change of no question") << "number = 7\nfield"
                                                 << "number = 19\nfield"
                                                 << "question 19";
        QTest::newRow("a change of no field") << "field = \"option_d\""
                                              << "field = \"option_e\""
                                              << "unknown field";
        // The entry turns from a full replacement text into a replacement of a piece. The piece
        // "n-i" is not in the option, and a piece must occur exactly once for the change to be
        // definite.
        QTest::newRow("a piece that is not there") << "text = \"(B) n+i\""
                                                   << "replace = [\"n-i\", \"n+i\"]"
                                                   << "does not occur once";
    }

    // The loader needs the choice bank to resolve the sources, which is what the library is for
    // here; the faulty quiz bank is loaded directly from its path.
    void faultsAreRefused()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        QuizFixture root;
        root.write(QuizBank::RelativePath, withFault(readFile(root.path(QuizBank::RelativePath)), from, to));
        ContentLibrary library(root.root());
        expectContentError([&] { QuizBank::load(root.path(QuizBank::RelativePath), ChoiceBank::of(library)); },
                           message);
    }

    // The quiz bank agrees with the keys and the review layout: every chapter has its N questions,
    // every change of the review applies, and every review text has its shape and its key letter.
    void bankAgreesWithKeysAndReview_data()
    {
        QTest::addColumn<bool>("builtIn");
        QTest::newRow("fixture") << false;
        QTest::newRow("built-in") << true;
    }

    // Runs the same comparison over the fixture and the built-in bank. It brings together three
    // files that are loaded separately, so a question added to one and forgotten in another shows
    // up here.
    void bankAgreesWithKeysAndReview()
    {
        QFETCH(bool, builtIn);
        QuizFixture root;
        ContentLibrary library(builtIn ? ContentLibrary::builtInRoot() : root.root());
        const QuizBank& bank = QuizBank::of(library);
        const QuizKeyTable& keys = QuizKeyTable::of(library);
        const QuizReviewLayout& layout = QuizReviewLayout::of(library);
        QVERIFY(!bank.isEmpty());
        // The fixture holds three chapters while its key table is the full built-in one, so the
        // number of chapters can agree only for the built-in bank.
        if (builtIn)
            QCOMPARE(bank.chapters().size(), keys.entries().size());
        for (const QuizChapter& chapter : bank.chapters()) {
            const QuizKeyEntry* entry = keys.byCaption(chapter.caption);
            // The equal counts also make the index n - 1 valid for the questions in the loop
            // below.
            QVERIFY2(entry && entry->count() == chapter.questions.size(), qPrintable(chapter.caption));
            for (int n = 1; n <= entry->count(); ++n) {
                // A copy, because apply() writes the change into the question it is given. The
                // changes of one question are applied in sequence to the same copy.
                QuizQuestion question = chapter.questions[n - 1];
                for (const TextChange& change : layout.changes(chapter.caption, n))
                    QVERIFY2(change.apply(question), qPrintable(QStringLiteral("%1 %2").arg(chapter.caption).arg(n)));
                // A missing review text becomes an empty one, which reviewTextFault reports as a
                // fault, so the optional needs no check of its own here.
                const QString fault =
                    reviewTextFault(library, chapter.caption, n,
                                    quiz_review::reviewText(library, chapter.caption, n).value_or(QString()));
                QVERIFY2(fault.isEmpty(),
                         qPrintable(QStringLiteral("%1 %2: %3").arg(chapter.caption).arg(n).arg(fault)));
                // Option lines given word for word are shown as given.
                const QStringList given = layout.options(chapter.caption, n).lines;
                if (builtIn && !given.isEmpty()) {
                    const QStringList lines =
                        quiz_review::reviewText(library, chapter.caption, n)->split(QStringLiteral("\r\n"));
                    // The key line comes last and the option lines directly before it. In a text
                    // of 5 lines with 2 given ones, mid(5 - 1 - 2, 2) takes the lines at index 2
                    // and 3.
                    QCOMPARE(lines.mid(lines.size() - 1 - given.size(), given.size()), given);
                }
            }
            // One past the last question there must be no review text at all, rather than an empty
            // one.
            QVERIFY(!quiz_review::reviewText(library, chapter.caption, entry->count() + 1));
        }
    }
};

namespace {

using quiz_tables::Conventions;
using text_checks::leadingBlanks;
using text_checks::linesMatch;
using text_checks::trailingBlanks;

const QString CrLf = QStringLiteral("\r\n");

// The tables use the same form, "chapter k", as keys, with a letter added for an option. A change
// of form here would make the lookups miss their entries.
QString nameOf(const QString& chapter, int number)
{
    return QStringLiteral("%1 %2").arg(chapter).arg(number);
}

// Returns a reference into the question, so that the caller can edit the field in place. Stem is
// -1 and must be sorted out before options is indexed.
QString& fieldOf(QuizQuestion& question, int field)
{
    return field == quiz_tables::Stem ? question.questionText : question.options[field];
}

// The stem with the number of its numbered line (the first that begins with a digit; a full stop after
// the digits is optional) replaced by k and a full stop.
QString withNumber(const QString& stem, int k)
{
    // With k = 7, "3. text" and "3text" become "7. text" and "7.text": the digits and an optional
    // full stop are replaced, and what follows them stays. A stem in which no line begins with a
    // digit comes back unchanged.
    QStringList lines = stem.split(CrLf);
    static const QRegularExpression number(QStringLiteral("^\\d+\\.?"));
    for (QString& line : lines) {
        const QRegularExpressionMatch match = number.match(line);
        if (match.hasMatch()) {
            line.replace(0, match.capturedLength(), QString::number(k) + QLatin1Char('.'));
            // Later lines may begin with a digit as well, for instance in a list or a program, and
            // must keep it.
            break;
        }
    }
    return lines.join(CrLf);
}

// What is wrong with a stored text of the quiz, or the empty text; an ASCII double quote is never in one.
QString textFault(const QString& text, bool oneLine)
{
    // Checked for stems and captions alike, before the shared text checks.
    if (text.contains(QLatin1Char('"')))
        return QStringLiteral("holds an ASCII double quote");
    return text_checks::textFault(text, oneLine);
}

// The answer blank of a stem: the line it stands on and where, or a fault.
struct AnswerBlank {
    // Counted from 0. It stays -1 when the stem has no answer blank, so a result without a fault
    // and with line -1 means that none was expected and none was found.
    int line = -1;
    // Index of the blank's opening bracket within its line.
    qsizetype at = -1;
    // Empty when the stem agrees with the expected form; callers look at it before they use the
    // position.
    QString fault;
};

// `form` is the exact blank expected, and an empty form says that there is none. `questionLine` is
// the index of the line that has to hold it and must be valid for `lines`.
AnswerBlank answerBlankOf(const QStringList& lines, const QString& form, int questionLine)
{
    static const QRegularExpression fullWidth(QStringLiteral("（ *）"));
    const QString text = lines.join(CrLf);
    const bool halfWidth = !form.isEmpty() && !form.startsWith(QStringLiteral("（"));
    const int fullWidthBlanks = int(text.count(fullWidth));
    // Full-width blanks are counted over the whole stem, so a second one on another line is found
    // too. One is expected for a full-width form and none otherwise: a stem with "（）" fails if its
    // form is given as "( )".
    if (fullWidthBlanks != (form.isEmpty() || halfWidth ? 0 : 1))
        return {-1, -1, QStringLiteral("holds %1 full-width answer blanks").arg(fullWidthBlanks)};
    if (form.isEmpty()) {
        static const QRegularExpression halfWidthBlank(QStringLiteral("\\( *\\)"));
        // Only the question line is searched for a half-width blank, because a program below it
        // holds such pairs by right: "main()" would match.
        return lines[questionLine].contains(halfWidthBlank)
                   ? AnswerBlank{-1, -1, QStringLiteral("holds an answer blank")}
                   : AnswerBlank{};
    }
    const QString& line = lines[questionLine];
    // The form is compared literally, inner blanks included. A stem with "（   ）" therefore passes
    // the count above but fails here unless the table gives exactly that form.
    if (line.count(form) != 1)
        return {-1, -1, QStringLiteral("line %1 does not hold \"%2\" once").arg(questionLine + 1).arg(form)};
    return {questionLine, line.indexOf(form), {}};
}

}  // namespace

// Compares the built-in quiz bank with the tables of QuizBankTables. The data functions mostly
// pass an index into a table, and the test function fetches the row itself, so a failure is
// reported under the name of its chapter, group or question.
class QuizBankContentTest : public QObject {
    Q_OBJECT
private slots:
    // Each chapter takes the choice bank questions its table names, renumbered 1..N, with the keys of
    // its twins, and differs from them in the texts its table names and nowhere else.
    void chaptersAgainstTheirTables_data()
    {
        QTest::addColumn<int>("index");
        const auto& chapters = quiz_tables::chapters();
        for (int i = 0; i < chapters.size(); ++i)
            QTest::newRow(qPrintable(chapters[i].caption)) << i;
    }

    // Builds each expected question from its twin in the choice bank and the differences listed,
    // then compares it in full with the quiz. An unlisted difference fails as surely as a listed
    // one that the quiz does not show.
    void chaptersAgainstTheirTables()
    {
        QFETCH(int, index);
        const quiz_tables::ChapterRows& rows = quiz_tables::chapters()[index];
        ContentLibrary library;
        const QuizBank& bank = QuizBank::of(library);
        const ChoiceBank& choices = ChoiceBank::of(library);
        const QuizKeyEntry* keys = QuizKeyTable::of(library).byCaption(rows.caption);
        QVERIFY(keys);
        QCOMPARE(bank.count(rows.caption), rows.count);
        QCOMPARE(keys->count(), rows.count);

        // The sources are laid out flat, one entry per question in quiz order, so that the loop
        // below can take them one after another.
        QList<QPair<QString, int>> sources;
        for (const quiz_tables::Source& source : rows.sources) {
            for (int n : source.numbers)
                sources << qMakePair(source.section, n);
        }
        // Guarantees that the walk through the sources neither runs past their end nor leaves some
        // over.
        QCOMPARE(int(sources.size()) + (rows.ownNumber ? 1 : 0), rows.count);
        // The own question has no twin and is passed over below. A difference listed for it, or
        // for a number out of range, would have no effect and go unnoticed.
        for (const quiz_tables::Difference& difference : rows.differences)
            QVERIFY(difference.number >= 1 && difference.number <= rows.count && difference.number != rows.ownNumber);

        // Runs separately from k, because the own question uses up a number but no source. With
        // own number 10, question 9 takes sources[8] and question 11 takes sources[9].
        qsizetype next = 0;
        for (int k = 1; k <= rows.count; ++k) {
            const QuizQuestion* shown = bank.question(rows.caption, k);
            QVERIFY(shown);
            if (k == rows.ownNumber)
                continue;
            const auto& [section, n] = sources[next++];
            const ChoiceQuestion* twin = choices.question(rows.caption, section, n);
            QVERIFY2(twin, qPrintable(QStringLiteral("%1 %2").arg(section).arg(n)));
            // The choice bank stores the answer as 0 to 3, the key table as a letter: 0 gives "A"
            // and 3 gives "D".
            QCOMPARE(keys->key(k), QString(QChar(u'A' + twin->answerKey)));
            // The number is replaced before the differences are applied, so the twin's text in a
            // difference has to be written with the quiz number if it includes one.
            QuizQuestion expected{withNumber(twin->questionText, k), twin->options};
            for (const quiz_tables::Difference& difference : rows.differences) {
                if (difference.number != k)
                    continue;
                QString& text = fieldOf(expected, difference.field);
                // replace() below changes every occurrence, so the piece must be there exactly
                // once. Several differences of one field build on each other in table order, and
                // the count is taken on the text already changed.
                QVERIFY2(
                    text.count(difference.twin) == 1,
                    qPrintable(
                        QStringLiteral("question %1: the twin does not hold \"%2\" once").arg(k).arg(difference.twin)));
                text.replace(difference.twin, difference.quiz);
            }
            QCOMPARE(shown->questionText, expected.questionText);
            for (int field = 0; field < 4; ++field)
                QCOMPARE(shown->options[field], expected.options[field]);
        }
    }

    // The key of every quiz question taken from the choice bank is the key of the question it is taken
    // from, so that the quiz never marks wrong what the trainer marks right.
    void keysOfTakenQuestions_data()
    {
        // Makes one row per question, so that a wrong key is reported with the quiz question and
        // its source instead of stopping the check of a whole chapter.
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("n");
        for (const quiz_tables::ChapterRows& rows : quiz_tables::chapters()) {
            int k = 0;
            for (const quiz_tables::Source& source : rows.sources) {
                for (int n : source.numbers) {
                    // Steps over the own question. With own number 10, the source after question 9
                    // raises k to 10 and then to 11. An own number of 0 never matches, as k is at
                    // least 1 here.
                    if (++k == rows.ownNumber)
                        ++k;
                    const QString name =
                        QStringLiteral("%1 from %2 %3").arg(nameOf(rows.caption, k), source.section).arg(n);
                    QTest::newRow(qPrintable(name)) << rows.caption << k << source.section << n;
                }
            }
        }
    }

    void keysOfTakenQuestions()
    {
        QFETCH(QString, chapter);
        QFETCH(int, k);
        QFETCH(QString, section);
        QFETCH(int, n);
        const QuizKeyEntry* keys = QuizKeyTable::of(m_library).byCaption(chapter);
        const ChoiceQuestion* source = ChoiceBank::of(m_library).question(chapter, section, n);
        // Guards the lookups below: a wrong section name or number in the tables ends the row
        // here.
        QVERIFY(keys && source);
        QCOMPARE(keys->key(k), QString(QChar(u'A' + source->answerKey)));
    }

    void textConventions_data()
    {
        QTest::addColumn<int>("index");
        const auto& groups = quiz_tables::conventions();
        for (int i = 0; i < groups.size(); ++i)
            QTest::newRow(qPrintable(groups[i].name)) << i;
    }

    // Checks one group in two stages. What can be judged from a single question is checked in the
    // loop, while tallies over the group are gathered there and compared after the last chapter.
    void textConventions()
    {
        QFETCH(int, index);
        const Conventions& group = quiz_tables::conventions()[index];
        ContentLibrary library;
        const QuizBank& bank = QuizBank::of(library);
        // Number of captions by the blanks that follow "(A)" to "(D)"; captions with a special
        // beginning are left out.
        QMap<int, int> byBlanksAfterPrefix;
        QMap<int, int> byTrailingBlanks;
        // For each text looked for, the questions holding it, in the order of the group's chapters
        // and then by number.
        QMap<QString, QStringList> holding;
        QMap<QString, int> textsHolding;
        QStringList endingInBlank;
        for (const QString& chapter : group.chapters) {
            const int count = bank.count(chapter);
            // A mistyped caption has the count 0 and would otherwise be passed over without a
            // single check.
            QVERIFY2(count > 0, qPrintable(chapter));
            for (int k = 1; k <= count; ++k) {
                const QuizQuestion& question = *bank.question(chapter, k);
                const QString name = nameOf(chapter, k);
                const auto fail = [&](const QString& what) {
                    return qPrintable(QStringLiteral("%1: %2").arg(name, what));
                };
                const QString stemFault = textFault(question.questionText, false);
                QVERIFY2(stemFault.isEmpty(), fail(stemFault));

                // Lines.
                const QStringList lines = question.questionText.split(CrLf);
                const int lineCount = int(lines.size());
                // Compared in both directions: a listed stem with several lines fails, and so does
                // a stem of one line that is not listed.
                if (group.oneLine)
                    QVERIFY2((lineCount == 1) == group.oneLine->contains(name),
                             fail(QStringLiteral("%1 lines").arg(lineCount)));
                if (group.lines.contains(name))
                    QVERIFY2(lineCount == group.lines.value(name), fail(QStringLiteral("%1 lines").arg(lineCount)));
                // With 4 as the least number for a longer stem, 1 and 4 lines pass while 2 and 3
                // fail. The default 2 excludes nothing.
                QVERIFY2(lineCount == 1 || lineCount >= group.fewestLinesOfALongerStem,
                         fail(QStringLiteral("too few lines")));
                QVERIFY2(group.mostLines < 0 || lineCount <= group.mostLines,
                         fail(QStringLiteral("%1 lines").arg(lineCount)));
                for (const QString& line : lines) {
                    // A limit of -1 switches this check off, and the one for trailing blanks below
                    // works alike.
                    QVERIFY2(group.mostLeadingBlanks < 0 || leadingBlanks(line) <= group.mostLeadingBlanks,
                             fail(QStringLiteral("the line \"%1\" is indented too far").arg(line)));
                    QVERIFY2(group.mostTrailingBlanksOfALine < 0 ||
                                 trailingBlanks(line) <= group.mostTrailingBlanksOfALine,
                             fail(QStringLiteral("the line \"%1\" ends in too many blanks").arg(line)));
                }
                // Looks at the end of the whole stem, so blanks at the end of earlier lines do not
                // count. The names are compared with the table after the loop.
                if (question.questionText.endsWith(QLatin1Char(' ')))
                    endingInBlank << name;

                // The numbered line.
                const int numbered = group.numberedLine.value(name, 1) - 1;
                // The table counts lines from 1, `numbered` from 0. A table entry beyond the stem
                // must fail here, before the line is used as an index.
                QVERIFY2(numbered < lineCount, fail(QStringLiteral("no numbered line")));
                const QString prefix = QString::number(k) + QLatin1Char('.');
                QVERIFY2(lines[numbered].startsWith(prefix),
                         fail(QStringLiteral("line %1 does not begin \"%2\"").arg(numbered + 1).arg(prefix)));
                // Both sides must agree, so an empty list means that no stem of the group has the
                // blank. mid() gives an empty text when the line ends right after the number.
                QVERIFY2((lines[numbered].mid(prefix.size(), 1) == QStringLiteral(" ")) ==
                             group.blankAfterNumber.contains(name),
                         fail(QStringLiteral("the blank after the number")));
                // withNumber takes the first line that begins with a digit for the numbered one. A
                // digit further up would make it renumber the wrong line.
                for (int i = 0; i < numbered; ++i)
                    QVERIFY2(!lines[i].contains(QRegularExpression(QStringLiteral("^\\d"))),
                             fail(QStringLiteral("a number above")));

                // The answer blank.
                const bool questionLast = group.questionLast.contains(name);
                // A stem without an entry must have "（）". An entry with an empty form is something
                // else: it says that the stem has no answer blank.
                const QString form = group.blankForms.value(name, QStringLiteral("（）"));
                const AnswerBlank blank = answerBlankOf(lines, form, questionLast ? lineCount - 1 : numbered);
                QVERIFY2(blank.fault.isEmpty(), fail(blank.fault));
                // For these stems the question follows the text or program, so there has to be
                // more than one line and the first must not hold the blank already.
                if (questionLast)
                    QVERIFY2(lineCount > 1 && !lines.first().contains(form),
                             fail(QStringLiteral("the first line asks the question")));
                // A stem that rightly has no answer blank has the line -1 and skips the checks of
                // what stands around it.
                if (blank.line >= 0) {
                    const QString& line = lines[blank.line];
                    // The test for at > 0 keeps the index at - 1 valid when the blank opens the
                    // line.
                    const bool blankBefore = blank.at > 0 && line[blank.at - 1] == QLatin1Char(' ');
                    if (group.blankBefore)
                        QVERIFY2(blankBefore == group.blankBefore->contains(name),
                                 fail(QStringLiteral("the blank before the answer blank")));
                    // The rest of the line after the blank. In "2.C目标文件的扩展名是（）。" the blank begins
                    // at index 12 and is 2 long, so the closing is the text from index 14 on, "。".
                    const QString closing = line.mid(blank.at + form.size());
                    // An entry for this stem takes the place of the general list. That list must
                    // contain the empty text if a blank of the group may end its line.
                    if (group.closingOf.contains(name))
                        QVERIFY2(closing == group.closingOf.value(name),
                                 fail(QStringLiteral("\"%1\" follows the answer blank").arg(closing)));
                    else
                        QVERIFY2(group.closings.contains(closing),
                                 fail(QStringLiteral("\"%1\" follows the answer blank").arg(closing)));
                }

                // Options.
                for (int i = 0; i < 4; ++i) {
                    const QString& option = question.options[i];
                    // The question's name with the letter added, as the tables write it: "chapter
                    // 3B" for the second option of question 3.
                    const QString optionName = name + QChar(u'A' + i);
                    const QString fault = textFault(option, true);
                    QVERIFY2(fault.isEmpty(), qPrintable(optionName + QStringLiteral(": ") + fault));
                    const int trailing = trailingBlanks(option);
                    // Counted before the exceptions are looked up, so this tally takes in the
                    // captions with special beginnings and those with more trailing blanks than
                    // usual.
                    byTrailingBlanks[trailing] += 1;
                    // A listed caption must have exactly its number of blanks; the group's limit
                    // applies to the others.
                    if (group.trailingBlanksOf.contains(optionName))
                        QVERIFY2(trailing == group.trailingBlanksOf.value(optionName), qPrintable(optionName));
                    else
                        QVERIFY2(group.mostTrailingBlanksOfACaption < 0 ||
                                     trailing <= group.mostTrailingBlanksOfACaption,
                                 qPrintable(optionName));
                    if (group.captionBeginnings.contains(optionName)) {
                        QVERIFY2(option.startsWith(group.captionBeginnings.value(optionName)), qPrintable(optionName));
                        // Without the usual prefix the blanks after it cannot be counted. Such a
                        // caption is missing from that tally, which then adds up to less than four
                        // per question.
                        continue;
                    }
                    const QString optionPrefix = QStringLiteral("(%1)").arg(QChar(u'A' + i));
                    QVERIFY2(option.startsWith(optionPrefix), qPrintable(optionName));
                    // "(B) n+i" counts under 1 and "(B).OBJ" under 0.
                    byBlanksAfterPrefix[leadingBlanks(option.mid(optionPrefix.size()))] += 1;
                }

                // Characters.
                for (const QString& piece :
                     group.questionsHolding.keys() + group.questionCountHolding.keys() + group.textsHolding.keys()) {
                    // A piece found in the stem and in two captions adds 3 to the texts but names
                    // the question once. The keys of the three maps are joined as they are, so a
                    // piece should be a key of just one of them; in two, it would be tallied
                    // twice.
                    int texts = question.questionText.contains(piece) ? 1 : 0;
                    for (const QString& option : question.options)
                        texts += option.contains(piece) ? 1 : 0;
                    textsHolding[piece] += texts;
                    if (texts > 0)
                        holding[piece] << name;
                }
            }
        }
        // Compared even if the table's map is empty, so each group has to give this tally. Maps
        // are equal only with the same keys, which means that a count of 0 must not be written in
        // the table.
        QCOMPARE(byBlanksAfterPrefix, group.captionsByBlanksAfterPrefix);
        if (!group.captionsByTrailingBlanks.isEmpty())
            QCOMPARE(byTrailingBlanks, group.captionsByTrailingBlanks);
        // Both lists are sorted first, so the order of the names in the table does not matter.
        if (group.endingInBlank) {
            QStringList expected = *group.endingInBlank;
            expected.sort();
            endingInBlank.sort();
            QCOMPARE(endingInBlank, expected);
        }
        // The lists are compared as they stand: the table must name the questions in the order of
        // the group's chapters and by rising number.
        for (auto it = group.questionsHolding.begin(); it != group.questionsHolding.end(); ++it)
            QVERIFY2(holding.value(it.key()) == it.value(),
                     qPrintable(it.key() + QStringLiteral(": ") + holding.value(it.key()).join(u',')));
        // Counts questions, whereas the loop below counts stems and captions; value() gives an
        // empty list for a text that was not found, which agrees with an expected 0.
        for (auto it = group.questionCountHolding.begin(); it != group.questionCountHolding.end(); ++it)
            QVERIFY2(holding.value(it.key()).size() == it.value(), qPrintable(it.key()));
        for (auto it = group.textsHolding.begin(); it != group.textsHolding.end(); ++it)
            QVERIFY2(textsHolding.value(it.key()) == it.value(), qPrintable(it.key()));
    }

    void fixedRows_data()
    {
        QTest::addColumn<int>("index");
        const auto& rows = quiz_tables::fixedRows();
        for (int i = 0; i < rows.size(); ++i)
            QTest::newRow(qPrintable(nameOf(rows[i].chapter, rows[i].number))) << i;
    }

    // Either part of a row may be left open: without stem lines only the captions are compared,
    // and an empty caption is passed over.
    void fixedRows()
    {
        QFETCH(int, index);
        const quiz_tables::FixedRow& row = quiz_tables::fixedRows()[index];
        ContentLibrary library;
        const QuizQuestion* question = QuizBank::of(library).question(row.chapter, row.number);
        QVERIFY(question);
        const QStringList lines = question->questionText.split(CrLf);
        if (!row.stem.isEmpty())
            QVERIFY2(linesMatch(lines, row.stem), qPrintable(lines.join(QStringLiteral(" / "))));
        for (int i = 0; i < 4; ++i) {
            if (!row.options[i].isEmpty())
                QCOMPARE(question->options[i], row.options[i]);
        }
    }

    // The review texts quoted for some questions, as the review window shows them after a quiz of the
    // chapter has been marked: every quoted line character for character, gaps and trailing blanks included.
    void reviewTexts_data()
    {
        QTest::addColumn<int>("index");
        const auto& texts = quiz_tables::reviewTexts();
        for (int i = 0; i < texts.size(); ++i)
            QTest::newRow(qPrintable(nameOf(texts[i].chapter, texts[i].number))) << i;
    }

    // Goes the way of a user through the windows: choose the chapter, have the quiz marked without
    // giving an answer, then click the question in the review grid. The text is thus checked as
    // the window shows it and not just as the rules build it.
    void reviewTexts()
    {
        QFETCH(int, index);
        const quiz_tables::ReviewText& quoted = quiz_tables::reviewTexts()[index];
        Harness run;
        const Chapter* chapter = ChapterTable::of(run.content).byCaption(quoted.chapter);
        QVERIFY(chapter);
        // The host group of the chapter decides which of the two quiz windows offers it.
        const QString quiz = chapter->host == HostGroup::A ? QStringLiteral("Form4") : QStringLiteral("Form29");
        run.show(quiz);
        run.choose(quiz, QStringLiteral("Combo1"), quoted.chapter);
        run.click(quiz, QStringLiteral("Command1"));
        // Marking must leave the review window as the only visible one; the steps after this act
        // on it.
        QCOMPARE(run.visibleForms(), QStringList{QStringLiteral("Form3")});
        // The cell comes from the list written out for the tests, since label numbers do not
        // follow the questions: question 1 is Label3, question 34 is Label143.
        run.click(QStringLiteral("Form3"), quiz_cells::reviewNumberCell(quoted.number));
        // The box gives its text back with LF between the lines.
        const QStringList lines = run.text(QStringLiteral("Form3"), QStringLiteral("Text2")).split(QLatin1Char('\n'));
        if (quoted.from == 1)
            QCOMPARE(lines.size(), quoted.lines.size());
        QVERIFY(lines.size() >= quoted.from - 1 + quoted.lines.size());
        for (int i = 0; i < quoted.lines.size(); ++i)
            QCOMPARE(lines[quoted.from - 1 + i], quoted.lines[i]);
        // What the window shows is the review text, CR LF between its lines.
        QCOMPARE(run.text(QStringLiteral("Form3"), QStringLiteral("Text2")),
                 quiz_review::reviewText(run.content, quoted.chapter, quoted.number)
                     .value_or(QString())
                     .replace(CrLf, QStringLiteral("\n")));
    }

    // The number of lines of the question text that the review shows.
    void reviewShapes()
    {
        ContentLibrary library;
        // Counting the lines of the stem is enough, because reviewTextFault requires a review text
        // to have as many question lines as the stem in the bank.
        for (const quiz_tables::ReviewShape& shape : quiz_tables::reviewShapes()) {
            const QuizQuestion* question = QuizBank::of(library).question(shape.chapter, shape.number);
            QVERIFY2(question && question->questionText.split(CrLf).size() == shape.lines,
                     qPrintable(nameOf(shape.chapter, shape.number)));
        }
    }

    // The gap between the two options of a review line is of the kind that the texts of its number use.
    void reviewGaps()
    {
        ContentLibrary library;
        const QuizReviewLayout& layout = QuizReviewLayout::of(library);
        for (const QuizKeyEntry& entry : QuizKeyTable::of(library).entries()) {
            for (int n = 1; n <= entry.count(); ++n) {
                // With one option to a line there is no second option and hence no gap.
                if (layout.options(entry.caption, n).onePerLine)
                    continue;
                const QStringList lines = quiz_review::reviewText(library, entry.caption, n)->split(CrLf);
                for (int line = 0; line < 2; ++line) {
                    // The last three lines are (A) (B), (C) (D) and the key. In a text of 4 lines
                    // the two option lines are at index 4 - 3 = 1 and 2.
                    const QString& text = lines[lines.size() - 3 + line];
                    // The run of blanks and ideographic spaces before "(B)" or "(D)".
                    const QRegularExpression second(
                        QStringLiteral("[ \u3000]*\\(%1\\)").arg(QLatin1Char(line == 0 ? 'B' : 'D')));
                    QRegularExpressionMatch match;
                    // The match takes in the run of blanks before the letter, so its start is the
                    // end of the first option. The search begins at index 1 because that option
                    // comes first on the line.
                    QVERIFY(text.indexOf(second, 1, &match) > 0);
                    // Drops the three characters of "(B)" or "(D)" and leaves the gap alone, which
                    // is empty if the options touch.
                    const QString gap = match.captured().chopped(3);
                    // Anchored, so that the whole gap has to fit the pattern. Without that, a
                    // mixed run could pass because a part of it fits.
                    const QRegularExpression kind(
                        QRegularExpression::anchoredPattern(quiz_tables::reviewGapPattern(entry.caption, n, line)));
                    QVERIFY2(kind.match(gap).hasMatch(), qPrintable(QStringLiteral("%1, option line %2: \"%3\"")
                                                                        .arg(nameOf(entry.caption, n))
                                                                        .arg(line + 1)
                                                                        .arg(text)));
                }
            }
        }
    }

    // The programs the quiz shows otherwise than the trainer print their keyed option.
    void changedProgramsPrintTheirKey()
    {
        const QString compiler = program_check::findCompiler();
        // A missing compiler fails the test instead of skipping it, so the programs cannot go
        // unchecked without notice.
        QVERIFY2(!compiler.isEmpty(), program_check::NoCompiler);
        ContentLibrary library;
        QList<program_check::Program> programs;
        for (const QString& name : quiz_tables::changedPrograms()) {
            // Takes a name such as "对函数的进一步讨论 2" apart at its last blank: everything before it is
            // the chapter, the rest the number. A caption containing blanks would stay whole.
            const QString chapter = name.section(QLatin1Char(' '), 0, -2);
            const int number = name.section(QLatin1Char(' '), -1).toInt();
            const QuizQuestion* question = QuizBank::of(library).question(chapter, number);
            const QuizKeyEntry* keys = QuizKeyTable::of(library).byCaption(chapter);
            QVERIFY2(question && keys, qPrintable(name));
            const QStringList options(question->options.begin(), question->options.end());
            // The key letter becomes the index of the option that the output is compared with: "A"
            // gives 0 and "D" gives 3.
            programs << program_check::studyChoiceByOutput(name, question->questionText, options,
                                                           int(QStringLiteral("ABCD").indexOf(keys->key(number))));
        }
        // The programs are gathered first and run together, so one run reports the failures of
        // several questions at once.
        const QStringList failures = program_check::run(programs, compiler);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

private:
    // Shared by the rows of keysOfTakenQuestions, which has one row per question; the other tests
    // of this class create their own library.
    ContentLibrary m_library;
};

// The test classes are declared in a .cpp file with Q_OBJECT, so the code that moc generates for
// them has to be included below, after their definitions.
EXAM_TEST(QuizKeyTableTest)
EXAM_TEST(QuizReviewLayoutTest)
EXAM_TEST(SyllabusTest)
EXAM_TEST(QuizBankTest)
EXAM_TEST(QuizBankContentTest)
#include "tst_quiz_content.moc"
