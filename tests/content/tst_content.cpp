// The bank reader, the chapter table and the paper set names.
#include "CoreTestSupport.h"
#include "PaperFixture.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "content/ChapterTable.h"
#include "content/ChoiceBank.h"
#include "content/ContentLibrary.h"
#include "content/FillBank.h"
#include "content/FixExerciseBank.h"
#include "content/MachineSet.h"
#include "content/PaperSet.h"
#include "content/PaperSetNames.h"
#include "content/ProgramTaskBank.h"
#include "content/QuizBank.h"
#include "content/QuizKeyTable.h"
#include "content/QuizReviewLayout.h"
#include "content/SectionOverviews.h"
#include "content/Syllabus.h"
#include "content/TomlReader.h"
#include "content/WordedAnswers.h"

namespace {

// Fixture set 1 (18 fill-in questions, further answers of blank 20) in a folder of its own, whose text a
// test may change.
class EditedPaperSet {
public:
    // Writes the set and keeps its text in memory as the starting point for edits. If the file
    // cannot be read, that text stays empty and replace() returns false for any string it is asked
    // to find.
    EditedPaperSet()
    {
        paper_fixture::writePaperSet(m_root.path(), 1, 18, {}, {{20, {"其他20"}}});
        QFile file(path());
        if (file.open(QIODevice::ReadOnly))
            m_original = QString::fromUtf8(file.readAll());
    }

    QString path() const { return m_root.path() + QStringLiteral("/written_exam/set01.toml"); }

    // Writes the set's first text with the first `from` in it replaced by `to`; false when it lacks `from`.
    bool replace(const QString& from, const QString& to)
    {
        // The search runs on the kept first text and not on the file, so edits do not add up: each
        // call undoes the one before it. The list of faults in inconsistentSetsAreRefused()
        // depends on this.
        const qsizetype at = m_original.indexOf(from);
        QFile file(path());
        // The position is tested before the file is opened, because opening truncates it. When
        // `from` is missing, the file keeps what it held.
        if (at < 0 || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        // QString::replace() changes its object, so it works on a copy and leaves the kept text
        // whole. The file is closed when `file` goes out of scope, before the caller loads it.
        file.write(QString(m_original).replace(at, from.size(), to).toUtf8());
        return true;
    }

private:
    // Removes the folder with its contents when the fixture is destroyed.
    QTemporaryDir m_root;
    QString m_original;
};

// A copy of the built-in banks on the disk, whose files a test may change.
class CopiedBanks {
public:
    CopiedBanks()
    {
        const QString from = ContentLibrary::builtInRoot();
        QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString source = it.next();
            // Cuts the root off the source path and keeps the rest with its slash: under a root
            // "/banks", the file "/banks/quiz/keys.toml" goes to "/quiz/keys.toml" below the
            // copy's root.
            const QString target = root() + source.mid(from.size());
            // QFile::copy() does not create folders, so the target's folder has to exist first.
            QDir().mkpath(QFileInfo(target).path());
            QFile::copy(source, target);
        }
    }

    QString root() const { return m_root.path(); }
    QString path(const QString& relative) const { return root() + QLatin1Char('/') + relative; }
    // Reads the copy's table afresh at each call, so an edit of chapters.toml also reaches the
    // loaders that take the chapters as an argument.
    ChapterTable chapters() const { return ChapterTable::load(path(QStringLiteral("study/chapters.toml"))); }

private:
    QTemporaryDir m_root;
};

// Each bank with its loader, which reads the copy given (a study bank by its folder), and whether the first table of
// the file is a question that the program check reads.
struct Bank {
    // The path below the root of the banks; it picks the file to edit and labels the test rows.
    const char* file;
    // The loaded bank is dropped, as the tests look just at whether loading throws.
    std::function<void(const CopiedBanks&)> load;
    // Decides whether the key "stdin" is accepted in the first table. Left out, it means that the
    // key must be refused there.
    bool firstTableChecked = false;
};

// UnknownKeyTest refers to these entries by index. A loader that needs another bank loads it from
// the same copy: the exercises, tasks and overviews take the chapters, and the quiz bank takes the
// choice bank. The study banks are loaded by folder, though the file named is the one that gets
// edited.
const Bank banks[] = {
    {"study/chapters.toml", [](const CopiedBanks& c) { c.chapters(); }},
    {"study/choice/chapter00.toml", [](const CopiedBanks& c) { ChoiceBank::load(c.path("study/choice")); }},
    {"study/fill/chapter00.toml", [](const CopiedBanks& c) { FillBank::load(c.path("study/fill")); }},
    {"study/fix_exercises.toml",
     [](const CopiedBanks& c) { FixExerciseBank::load(c.path("study/fix_exercises.toml"), c.chapters()); }, true},
    {"study/program_tasks.toml",
     [](const CopiedBanks& c) { ProgramTaskBank::load(c.path("study/program_tasks.toml"), c.chapters()); }, true},
    {"study/overviews.toml",
     [](const CopiedBanks& c) { SectionOverviews::load(c.path("study/overviews.toml"), c.chapters()); }},
    {"quiz/bank.toml",
     [](const CopiedBanks& c) { QuizBank::load(c.path("quiz/bank.toml"), ChoiceBank::load(c.path("study/choice"))); }},
    {"quiz/keys.toml", [](const CopiedBanks& c) { QuizKeyTable::load(c.path("quiz/keys.toml")); }},
    {"quiz/review.toml", [](const CopiedBanks& c) { QuizReviewLayout::load(c.path("quiz/review.toml")); }},
    {"quiz/syllabus.toml", [](const CopiedBanks& c) { Syllabus::load(c.path("quiz/syllabus.toml")); }},
    {"written_exam/set01.toml", [](const CopiedBanks& c) { PaperSet::load(c.path("written_exam/set01.toml")); }, true},
    {"written_exam/worded_answers.toml",
     [](const CopiedBanks& c) { WordedAnswers::load(c.path("written_exam/worded_answers.toml")); }},
    {"machine_exam/set01.toml", [](const CopiedBanks& c) { MachineSet::load(c.path("machine_exam/set01.toml"), 1); }},
};

}  // namespace

// Covers reading from three sides: the values that TomlReader gives, the file and line that an
// error names, and what the library does with a bank that fails to load.
class ReaderTest : public QObject {
    Q_OBJECT
private slots:
    void multiLineTextsJoinWithCrLfAndKeepBackslashes()
    {
        const TomlReader reader(QStringLiteral(EXAM_FIXTURES "/broken/texts.toml"));
        QCOMPARE(reader.text(reader.root(), "single"), QStringLiteral("one line"));
        // The lines of a multi-line text come back joined by CR LF, with their indentation kept.
        // The backslash and the n in the second line stay two characters and do not become a line
        // break.
        QCOMPARE(reader.text(reader.root(), "multi"),
                 QStringLiteral("first line\r\n  second line with \\n kept\r\nthird"));
        QCOMPARE(reader.integers(reader.root(), "numbers"), (QList<int>{1, 2, 3}));
    }

    void malformedBanksNameFileAndLine_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("message");
        QTest::newRow("not TOML") << "not_toml.toml" << 3 << "";
        QTest::newRow("missing key") << "missing_caption.toml" << 1 << "missing key \"caption\"";
        QTest::newRow("unknown group") << "wrong_group.toml" << 8 << "unknown group \"Clanguage\"";
        QTest::newRow("misspelt key") << "unknown_key.toml" << 13 << "unknown key \"section\"";
        QTest::newRow("no such file") << "absent.toml" << 0 << "cannot be read";
    }

    void malformedBanksNameFileAndLine()
    {
        QFETCH(QString, file);
        QFETCH(int, line);
        QFETCH(QString, message);
        const QString path = QStringLiteral(EXAM_FIXTURES "/broken/") + file;
        // All rows go through the chapter table's loader, since the errors concern how a bank is
        // read.
        expectContentError([&] { ChapterTable::load(path); }, message, line, path);
    }

    void libraryGivesAnEmptyRecordForABrokenBank()
    {
        ContentLibrary library(QStringLiteral(EXAM_FIXTURES "/broken"));
        // Has to be announced before the call that warns. Qt Test also fails the test if the
        // announced message does not arrive, so this line checks the warning as well as hiding it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("missing_caption.toml:1: missing key")));
        const auto& table = library.record<ChapterTable>(QStringLiteral("missing_caption.toml"), &ChapterTable::load);
        // The library catches the error: the caller gets a usable table without chapters, not an
        // exception.
        QCOMPARE(table.count(), 0);
        // Parsed once: the second call neither parses nor warns again.
        QCOMPARE(&library.record<ChapterTable>(QStringLiteral("missing_caption.toml"), &ChapterTable::load), &table);
    }
};

// Every loader refuses a key that it does not read, at the top of its file and in the file's first table, by the
// file, the line and the key: a misspelt field, and a mark of the program check where the check reads none.
class UnknownKeyTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Runs before any edit, so a loader that throws later does so because of the inserted key
        // and not because the copy was already at fault.
        for (const Bank& bank : banks)
            bank.load(m_copy);  // as shipped, each loads
    }

    void everyLoaderRefusesAKeyItDoesNotRead_data()
    {
        QTest::addColumn<int>("bank");
        QTest::addColumn<bool>("inFirstTable");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("refused");
        // Each of the 13 banks gives four rows, except the syllabus with its two at the top, so 50
        // rows in all.
        for (int i = 0; i < int(std::size(banks)); ++i) {
            const char* file = banks[i].file;
            QTest::addRow("%s, misspelt at the top", file) << i << false << "answer_kye" << true;
            // At the top of a file the mark is refused in every bank, even in those whose first
            // table may carry it.
            QTest::addRow("%s, mark at the top", file) << i << false << "stdin" << true;
            if (QLatin1String(file) == QLatin1String("quiz/syllabus.toml"))  // a text and no table
                continue;
            QTest::addRow("%s, misspelt in the first table", file) << i << true << "answer_kye" << true;
            // The one kind of row whose outcome depends on the bank: accepted where the first
            // table is a question of the program check, refused elsewhere.
            QTest::addRow("%s, mark in the first table", file) << i << true << "stdin" << !banks[i].firstTableChecked;
        }
    }

    void everyLoaderRefusesAKeyItDoesNotRead()
    {
        QFETCH(int, bank);
        QFETCH(bool, inFirstTable);
        QFETCH(QString, key);
        QFETCH(bool, refused);
        const QString path = m_copy.path(QString::fromUtf8(banks[bank].file));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Kept before the file is changed, so that cleanup() can put it back even when the test
        // fails halfway. If the file could not be opened, this stays empty and cleanup() touches
        // nothing.
        m_shipped = {path, file.readAll()};
        file.close();

        // Splitting and joining at LF leaves a CR at the end of its line, so the rest of the file
        // is unchanged by the edit.
        QStringList lines = QString::fromUtf8(m_shipped.second).split(QLatin1Char('\n'));
        int at = 0;
        if (inFirstTable) {
            // Matches a plain header, "[name]" or "[[name]]", and lets blanks or a CR follow it. A
            // header with a dotted name is passed over.
            const QRegularExpression header(QStringLiteral("^\\[\\[?[a-z_]+\\]\\]?\\s*$"));
            while (at < lines.size() && !header.match(lines[at]).hasMatch())
                ++at;
            QVERIFY(at < lines.size());
            ++at;
        }
        lines.insert(at, key + QStringLiteral(" = \"1\""));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(lines.join(QLatin1Char('\n')).toUtf8());
        // Closing writes out the buffered text; the loader opens the file by itself and has to see
        // the whole of it.
        file.close();
        if (refused)
            expectContentError([&] { banks[bank].load(m_copy); }, QStringLiteral("unknown key \"%1\"").arg(key), at + 1,
                               path);
        else {
            // Where the key is allowed, loading must succeed; a ContentError is turned into a
            // failure that shows its message.
            try {
                banks[bank].load(m_copy);
            } catch (const ContentError& error) {
                QFAIL(error.what());
            }
        }
    }

    // Puts back the file that the test changed.
    void cleanup()
    {
        // Qt Test calls cleanup() after each data row, also after a failed one. The rows share one
        // copy of the banks, and some loaders read several files, so an edit left behind would
        // make later rows fail.
        QFile file(m_shipped.first);
        if (!m_shipped.first.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(m_shipped.second);
        // Emptied so that a row which fails before reading its file does not write back the file
        // of an earlier row.
        m_shipped = {};
    }

private:
    // One copy serves all rows, which is why each edit has to be undone.
    CopiedBanks m_copy;
    QPair<QString, QByteArray> m_shipped;
};

class ChapterTableTest : public QObject {
    Q_OBJECT
private slots:
    void builtInTable()
    {
        ContentLibrary library;
        const ChapterTable& table = ChapterTable::of(library);
        QCOMPARE(table.count(), 20);
        int sections = 0;
        int examples = 0;
        for (const Chapter& chapter : table.chapters()) {
            // Chapters are numbered from 0: 0 to 7 belong to host A and 8 to 19 to host B. The
            // groups part elsewhere, with 0 to 15 in CLanguage and 16 to 19 in Basics.
            QCOMPARE(chapter.host, chapter.index <= 7 ? HostGroup::A : HostGroup::B);
            QCOMPARE(chapter.group, chapter.index <= 15 ? ChapterGroup::CLanguage : ChapterGroup::Basics);
            examples += chapter.hasProgramExamples() ? 1 : 0;
            // The entry for program examples is counted apart from the ordinary sections: a
            // chapter with five entries, the last being the examples, adds 4 here and 1 to
            // `examples`.
            sections += int(chapter.sections.size()) - (chapter.hasProgramExamples() ? 1 : 0);
            if (chapter.hasProgramExamples())
                QCOMPARE(chapter.sections.last(), QStringLiteral("程序实例"));
        }
        QCOMPARE(sections, 72);
        QCOMPARE(examples, 14);
        // The six chapters without program examples, which with the 14 counted above make up the
        // 20.
        for (int index : {0, 14, 16, 17, 18, 19})
            QVERIFY(!table.byIndex(index)->hasProgramExamples());
        QCOMPARE(table.byIndex(13)->sections.first(), QStringLiteral("用Typedef说明一种新类型名"));
        // The quiz puts the four Basics chapters first and then the others in table order.
        QCOMPARE(table.quizOrder(), (QList<int>{16, 17, 18, 19, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    }

    void captionsCompareExactly()
    {
        ContentLibrary library;
        const ChapterTable& table = ChapterTable::of(library);
        QCOMPARE(table.byCaption(QStringLiteral("数据结构与算法"))->index, 16);
        // A trailing blank or a lower-case first letter is enough to miss: captions are neither
        // trimmed nor compared without regard to case.
        QVERIFY(!table.byCaption(QStringLiteral("数据结构与算法 ")));
        QVERIFY(!table.byCaption(QStringLiteral("c程序设计的初步知识")));
        // Indices run from 0 to 19; the neighbours on both sides give a null pointer.
        QVERIFY(!table.byIndex(20));
        QVERIFY(!table.byIndex(-1));
    }
};

class PaperSetNamesTest : public QObject {
    Q_OBJECT
private slots:
    void namesAndDraws()
    {
        QCOMPARE(paper_sets::name(1), QStringLiteral("第1套"));
        QCOMPARE(paper_sets::number(QStringLiteral("第10套"), 10), 10);
        // Names that look close but are not: a trailing blank, a leading zero, a full-width digit,
        // a number above the count of 10, and no text. Each gives 0, which is no set's number.
        for (const QString& other : {QStringLiteral("第1套 "), QStringLiteral("第01套"), QStringLiteral("第１套"),
                                     QStringLiteral("第11套"), QString()})
            QCOMPARE(paper_sets::number(other, 10), 0);
        // The expected numbers fit the whole part of fraction times count, plus one: 0.0999 of 10
        // is 0.999 and gives set 1, while 0.1 of 10 is 1 and gives set 2.
        QCOMPARE(paper_sets::drawnNumber(0.0, 10), 1);
        QCOMPARE(paper_sets::drawnNumber(0.0999, 10), 1);
        QCOMPARE(paper_sets::drawnNumber(0.1, 10), 2);
        QCOMPARE(paper_sets::drawnNumber(0.99999999, 10), 10);
        QCOMPARE(paper_sets::drawnNumber(0.99999999, 40), 40);
        // A fraction of 1.0 would lead to set 41 and must stay at the last one; a value that is
        // not a number gives the first set.
        QCOMPARE(paper_sets::drawnNumber(1.0, 40), 40);
        QCOMPARE(paper_sets::drawnNumber(std::nan(""), 40), 1);
    }
};

class PaperSetTest : public QObject {
    Q_OBJECT
private slots:
    void recordIndexSpaces_data()
    {
        QTest::addColumn<int>("fillIns");
        // Both kinds of set have 20 blanks. With 18 questions two of them have two blanks, and
        // with 17 three do, so item numbers shift while card numbers stay the same.
        QTest::newRow("18 fill-in questions") << 18;
        QTest::newRow("17 fill-in questions") << 17;
    }

    void recordIndexSpaces()
    {
        QFETCH(int, fillIns);
        QTemporaryDir root;
        paper_fixture::writePaperSet(root.path(), 3, fillIns, {}, {{20, {"其他20", "别的20"}}});
        ContentLibrary library(root.path());
        const PaperSet& set = PaperSet::of(library, 3);
        QCOMPARE(set.name, QStringLiteral("第3套"));
        QCOMPARE(set.blankQuestionCount(), fillIns);
        QCOMPARE(set.questionText(1), paper_fixture::questionText(3, 1));
        // Options are counted from 0, so 2 is C.
        QCOMPARE(set.option(11, 2), QStringLiteral("（C）选项11C"));
        QCOMPARE(set.answerKey(50), paper_fixture::choiceKey(50));
        // Card numbers and item numbers part at the two-blank questions.
        QCOMPARE(set.answerKey(70), paper_fixture::blankAnswer(20));
        // The last question's item number is 68 or 67, depending on the set, while its last blank
        // has card number 70 in both.
        QCOMPARE(set.questionAnalysis(50 + fillIns), paper_fixture::analysis(3, 50 + fillIns));
        QCOMPARE(set.blanksOf(fillIns), (QList<int>{19, 20}));
        QCOMPARE(set.blanksOf(fillIns - 1), (QList<int>{17, 18}));
        QCOMPARE(set.blankMarking(70).accepted, (QStringList{"其他20", "别的20"}));
        // Card 69 is a blank without further answers, 71 is past the last card, and 20 is the
        // blank's own number, which read as a card number is a choice question.
        for (int none : {69, 20, 71})
            QVERIFY(set.blankMarking(none) == BlankMarking());
        for (int outside : {0, 71, -1})
            QVERIFY(set.answerKey(outside).isEmpty());
        // 51 + fillIns is one past the last item, as the 50 choices come before the fill-in
        // questions.
        for (int outside : {0, 51 + fillIns})
            QVERIFY(set.questionAnalysis(outside).isEmpty());
        QVERIFY(set.questionText(51).isEmpty());
        QVERIFY(set.blankQuestionText(fillIns + 1).isEmpty());
        // A set that is not there is empty and reads as empty texts.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("set04.toml:0: cannot be read")));
        const PaperSet& missing = PaperSet::of(library, 4);
        QVERIFY(missing.isEmpty());
        QVERIFY(missing.answerKey(51).isEmpty());
    }

    // The marking keys of a question: each blank gets its own record.
    void markingKeysAreRead()
    {
        EditedPaperSet fixture;
        // The new keys go in front of the existing "accepted", so they land in the table of the
        // question that owns blanks 19 and 20.
        QVERIFY(fixture.replace(QStringLiteral("accepted = {"),
                                QStringLiteral("exact = [19]\nsemicolon_after = [20]\nexpression = [20]\n"
                                               "conditions = { 19 = [[\"a>0\", \"0<a\"], [\"b>0\"]] }\n"
                                               "points = { 20 = [[\"插入\"], [\"删除\", \"{删去|去掉}\"]] }\n"
                                               "english = { 20 = [\"insert{ion|}\"] }\naccepted = {")));
        const PaperSet set = PaperSet::load(fixture.path());
        // Expected for blank 19, card 69: exact and with conditions, but without the answers,
        // points and English names that the text gives to blank 20.
        BlankMarking first;
        first.exact = true;
        first.conditions = {{"a>0", "0<a"}, {"b>0"}};
        BlankMarking second;
        second.accepted = QStringList{"其他20"};
        second.semicolonAfter = true;
        second.expression = true;
        second.points = {{"插入"}, {"删除", "{删去|去掉}"}};
        second.english = QStringList{"insert{ion|}"};
        QVERIFY(set.blankMarking(69) == first);
        QVERIFY(set.blankMarking(70) == second);
        // Blank 18 belongs to the question before, so none of the marks may reach it.
        QVERIFY(set.blankMarking(68) == BlankMarking());
    }

    // A key that no loader reads, nested or not, is refused at its own line, however well formed the rest.
    void unknownKeysAreRefused_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("key");
        // Each replacement ends with the text it replaces, so the keys already there survive and
        // the added one is the sole fault.
        QTest::newRow("top level") << "name = "
                                   << "paper = \"第1套\"\nname = "
                                   << "paper";
        QTest::newRow("misspelt field of a question") << "accepted = {"
                                                      << "semicolon_afterr = [20]\naccepted = {"
                                                      << "semicolon_afterr";
        QTest::newRow("misspelt mark of the program check") << "accepted = {"
                                                            << "expected_outptu = \"1\"\naccepted = {"
                                                            << "expected_outptu";
    }

    void unknownKeysAreRefused()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, key);
        EditedPaperSet fixture;
        QVERIFY(fixture.replace(from, to));
        QFile file(fixture.path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        const int line = int(text.left(text.indexOf(key + QStringLiteral(" = "))).count(QLatin1Char('\n'))) + 1;
        expectContentError([&] { PaperSet::load(fixture.path()); }, QStringLiteral("unknown key \"%1\"").arg(key), line,
                           fixture.path());
    }

    void inconsistentSetsAreRefused()
    {
        EditedPaperSet fixture;
        // Each pair is one fault put into an otherwise sound set. The first four are a key outside
        // A to D, blanks out of order, one answer for two blanks, and a question number that
        // breaks the sequence.
        const QList<QPair<QString, QString>> faults{
            {QStringLiteral("answer_key = \"A\""), QStringLiteral("answer_key = \"E\"")},
            {QStringLiteral("blanks = [17, 18]"), QStringLiteral("blanks = [18, 17]")},
            {QStringLiteral("answers = [\"答案17\", \"答案18\"]"), QStringLiteral("answers = [\"答案17\"]")},
            {QStringLiteral("number = 7\n"), QStringLiteral("number = 8\n")},
            // Further answers of a blank the question does not own, of no blank, or an empty one.
            {QStringLiteral("{ 20 = "), QStringLiteral("{ 18 = ")},
            {QStringLiteral("{ 20 = "), QStringLiteral("{ x = ")},
            {QStringLiteral("[\"其他20\"]"), QStringLiteral("[\"其他20\", \"\"]")},
            // Marks of a blank the question does not own, of no number, or conditions that are fewer than
            // two, empty or no lists.
            {QStringLiteral("accepted = {"), QStringLiteral("exact = [18]\naccepted = {")},
            {QStringLiteral("accepted = {"), QStringLiteral("semicolon_after = [20, 21]\naccepted = {")},
            {QStringLiteral("accepted = {"), QStringLiteral("expression = [18]\naccepted = {")},
            {QStringLiteral("accepted = {"), QStringLiteral("exact = [\"19\"]\naccepted = {")},
            {QStringLiteral("accepted = {"), QStringLiteral("conditions = { 18 = [[\"a\"], [\"b\"]] }\naccepted = {")},
            {QStringLiteral("accepted = {"), QStringLiteral("conditions = { 19 = [[\"a\", \"0<a\"]] }\naccepted = {")},
            {QStringLiteral("accepted = {"), QStringLiteral("conditions = { 19 = [[\"a\"], []] }\naccepted = {")},
            {QStringLiteral("accepted = {"), QStringLiteral("conditions = { 19 = [[\"a\"], [\"\"]] }\naccepted = {")},
            {QStringLiteral("accepted = {"), QStringLiteral("conditions = { 19 = [\"a\", \"b\"] }\naccepted = {")},
            // Points of a blank the question does not own, none, an empty point, a pattern left open or standing
            // for an empty answer; English names that are none or malformed.
            {QStringLiteral("accepted = {"), QStringLiteral("points = { 18 = [[\"a\"]] }\naccepted = {")},
            {QStringLiteral("accepted = {"), QStringLiteral("points = { 19 = [] }\naccepted = {")},
            {QStringLiteral("accepted = {"), QStringLiteral("points = { 19 = [[\"a\"], []] }\naccepted = {")},
            {QStringLiteral("accepted = {"), QStringLiteral("points = { 19 = [[\"{a|b\"]] }\naccepted = {")},
            {QStringLiteral("accepted = {"), QStringLiteral("points = { 19 = [[\"{a|}\", \"{|}\"]] }\naccepted = {")},
            {QStringLiteral("accepted = {"), QStringLiteral("english = { 19 = [] }\naccepted = {")},
            {QStringLiteral("accepted = {"), QStringLiteral("english = { 19 = [\"{a\"] }\naccepted = {")},
        };
        for (const auto& fault : faults) {
            // Makes sure that the fault got into the file. Without this check, a text that is not
            // found would leave the previous fault in place, and the loader would throw for the
            // wrong reason.
            QVERIFY(fixture.replace(fault.first, fault.second));
            QVERIFY_THROWS_EXCEPTION(ContentError, PaperSet::load(fixture.path()));
        }
    }
};

EXAM_TEST(ReaderTest)
EXAM_TEST(UnknownKeyTest)
EXAM_TEST(PaperSetTest)
EXAM_TEST(ChapterTableTest)
EXAM_TEST(PaperSetNamesTest)
#include "tst_content.moc"
