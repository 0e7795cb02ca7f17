// The choice bank of chapter study: each chapter against its table (ChoiceBankTables.cpp), the text
// conventions of each group of chapters with their tallies, the rows fixed word for word, and every
// marked program compiled and run (ProgramCheck.h). A missing chapter fails.
#include "ChoiceBankTables.h"
#include "CoreTestSupport.h"
#include "ProgramCheck.h"
#include "TextChecks.h"

#include "content/ChapterTable.h"
#include "content/ChoiceBank.h"
#include "content/ContentLibrary.h"
#include "content/TomlReader.h"

#include <QDir>
#include <QRegularExpression>

namespace {

using choice_tables::ChapterRows;
using choice_tables::Conventions;

// Stored texts break lines with CR LF, so the stems are split at this pair. A lone LF would stay
// inside a line here; textFault reports it in chapters().
const QString CrLf = QStringLiteral("\r\n");
// Turns an index from 0 to 3 into its option letter, for answer keys and for options alike: 2
// gives C. An index outside that range has no letter to read.
const QString Letters = QStringLiteral("ABCD");

// Builds the name under which the tables list a question, such as "乙 2"; adding an option letter
// gives "乙 2A". The maps in Conventions are looked up by this text, so another format here would
// make the lookups miss and fall back to their defaults.
QString nameOf(const ChoiceSection& section, int number)
{
    return QStringLiteral("%1 %2").arg(section.caption).arg(number);
}

// Gives pointers to the bank's sections rather than copies, so a caller keeps its ContentLibrary
// alive while it uses them. An empty list means that the bank lacks the chapter, which the tests
// turn into a failure.
QList<const ChoiceSection*> sectionsOf(const ChoiceBank& bank, const QString& chapter)
{
    return text_checks::sectionsOf(bank.sections(), chapter);
}

const ChapterRows* rowsOf(const QString& chapter)
{
    return text_checks::rowsOf(choice_tables::chapters(), chapter);
}

// Takes the first group that lists the chapter, so a chapter named in two groups would follow the
// earlier one. The result is nullptr for a chapter in no group, and callers then go on with
// default conventions.
const Conventions* conventionsOf(const QString& chapter)
{
    for (const Conventions& group : choice_tables::conventions()) {
        if (group.chapters.contains(chapter))
            return &group;
    }
    return nullptr;
}

using text_checks::leadingBlanks;
using text_checks::linesMatch;
using text_checks::textFault;
using text_checks::trailingBlanks;

// What is wrong with the answer blank of a stem under its group's rule, or the empty text.
QString blankFault(const QString& stem, const QString& name, const Conventions& group)
{
    // A question that the table does not name must use the plain full-width pair.
    const QString form = group.blankForms.value(name, QStringLiteral("（）"));
    const QString fullWidth = QStringLiteral("（）");
    const int blanks = int(stem.count(fullWidth));
    // A form built on the full-width pair allows exactly one such pair in the whole stem; another
    // form, such as an ASCII pair, allows none. That way a second blank elsewhere in the stem is
    // found even when the question line ends correctly.
    if (form.contains(fullWidth) ? blanks != 1 : blanks != 0)
        return QStringLiteral("holds \"（）\" %1 times").arg(blanks);
    const QStringList lines = stem.split(CrLf);
    // The question stands on the first line, with code or choices below it, unless the table says
    // that it closes the stem. For a stem of one line both are the same line.
    const QString line = group.questionLast.contains(name) ? lines.last() : lines.first();
    // A blank right before the form is a fault unless the form itself starts with one. With the
    // form "（）", a line ending in "是 （）" fails; with the form " （）" the same line passes.
    const bool blankBefore = line.endsWith(QLatin1Char(' ') + form);
    if (!line.endsWith(form) || (blankBefore && !form.startsWith(QLatin1Char(' '))))
        return QStringLiteral("does not end its question line \"%1\" with \"%2\"").arg(line, form);
    return {};
}

// "key: count" pairs in key order, for comparing tallies in a report.
template <class Key> QString described(const QMap<Key, int>& tally)
{
    // QMap iterates in key order, so equal tallies give equal texts and can be compared as
    // strings: counts of 3 for key 0 and 1 for key 2 become "0: 3, 2: 1".
    QStringList pairs;
    for (auto it = tally.cbegin(); it != tally.cend(); ++it)
        pairs << QStringLiteral("%1: %2").arg(it.key()).arg(it.value());
    return pairs.join(QStringLiteral(", "));
}

// What is wrong with the answer blank of a stem when every stem holds one pair of parentheses with only
// blanks between, or the empty text.
QString answerBlankFault(const QString& stem, const QString& name, const Conventions& group)
{
    // Matches full-width and ASCII parentheses holding nothing or spaces. An empty pair in code,
    // as in "main()", matches too, so this rule suits groups whose stems have no such calls.
    static const QRegularExpression pair(QStringLiteral("（ *）|\\( *\\)"));
    QStringList found;
    for (auto it = pair.globalMatch(stem); it.hasNext();)
        found << it.next().captured();
    const QString form = group.answerBlanks.value(name, QStringLiteral("（）"));
    // Comparing the whole list checks number and spelling at once: no pair, two pairs, or "（ ）"
    // where "（）" is expected all fail. The report joins what was found with a bar.
    if (found != QStringList{form})
        return QStringLiteral("holds the answer blanks \"%1\" instead of \"%2\"").arg(found.join(u'|'), form);
    return {};
}

}  // namespace

// Compares the built-in bank with the tables at three levels: chapter by chapter, then as tallies
// over groups of chapters, then as single questions fixed word for word. The first two collect
// their faults and fail once at the end, so one run lists them together.
class ChoiceBankContentTest : public QObject {
    Q_OBJECT
private slots:
    void chapters_data()
    {
        // The rows come from the chapter table and not from the bank, so a chapter that the bank
        // lacks still gets its row and fails there.
        QTest::addColumn<QString>("chapter");
        ContentLibrary library;
        for (const Chapter& chapter : ChapterTable::of(library).chapters())
            QTest::newRow(qPrintable(QStringLiteral("chapter %1").arg(chapter.index))) << chapter.caption;
    }

    // Sections, counts, keys and analyses as the table gives them; numbers, option prefixes and clean
    // texts; each section found by its trainer window alone.
    void chapters()
    {
        QFETCH(QString, chapter);
        ContentLibrary library;
        const ChoiceBank& bank = ChoiceBank::of(library);
        const ChapterTable& chapterTable = ChapterTable::of(library);
        const QList<const ChoiceSection*> sections = sectionsOf(bank, chapter);
        if (sections.isEmpty())
            QFAIL("the built-in bank lacks this chapter");
        const ChapterRows* rows = rowsOf(chapter);
        if (!rows)
            QFAIL("the content test has no table for this chapter");
        // A chapter in no group is checked against default conventions. The object is a local of
        // the test because the reference below may bind to it and is used until the end.
        const Conventions defaults;
        const Conventions* found = conventionsOf(chapter);
        const Conventions& group = found ? *found : defaults;
        const Chapter* entry = chapterTable.byCaption(chapter);
        QVERIFY(entry);
        // The section must be out of reach through this other window, which shows that the search
        // respects the host and does not go by captions alone.
        const HostGroup otherHost = entry->host == HostGroup::A ? HostGroup::B : HostGroup::A;

        QStringList faults;
        QStringList held;
        for (const ChoiceSection* section : sections)
            held << section->caption;
        QStringList listed;
        for (const auto& row : rows->sections)
            listed << row.caption;
        // Sorting both lists leaves the order of the sections out of the comparison. Repeated
        // captions stay in the lists, so a section held twice still shows as a difference.
        held.sort();
        listed.sort();
        if (held != listed)
            faults << QStringLiteral("holds the sections %1 instead of %2").arg(held.join(u'、'), listed.join(u'、'));

        // The walk follows the table, and each section is fetched as a trainer window would fetch
        // it. A section that is not found is reported and skipped, so the remaining rows are still
        // checked.
        for (const auto& row : rows->sections) {
            const ChoiceSection* section = bank.findSection(chapterTable, entry->host, chapter, row.caption);
            if (!section) {
                faults << QStringLiteral("%1: not found by its trainer window").arg(row.caption);
                continue;
            }
            if (bank.findSection(chapterTable, otherHost, chapter, row.caption))
                faults << QStringLiteral("%1: found by the other trainer window").arg(row.caption);
            if (section->count() != row.keys.size())
                faults << QStringLiteral("%1: %2 questions instead of %3")
                              .arg(row.caption)
                              .arg(section->count())
                              .arg(row.keys.size());
            for (const ChoiceQuestion& question : section->questions) {
                const int n = question.number;
                const QString name = nameOf(*section, n);
                // The keys hold one letter for each question, and numbers begin at 1: with the
                // keys "BCA", question 2 is compared with C. The bound matters when the bank holds
                // more questions than the table, a fault already noted above; question 4 would
                // read past the end.
                if (n <= row.keys.size() && Letters.at(question.answerKey) != row.keys.at(n - 1))
                    faults << QStringLiteral("%1: key %2 instead of %3")
                                  .arg(name, Letters.at(question.answerKey), row.keys.at(n - 1));

                if (const QString fault = textFault(question.questionText, false); !fault.isEmpty())
                    faults << name + QStringLiteral(": the stem ") + fault;
                // Unless the table gives another beginning, question 3 must begin with "3.".
                const QString beginning = group.stemBeginnings.value(name, QStringLiteral("%1.").arg(n));
                const QString after = question.questionText.mid(beginning.size(), 1);
                // Text must follow the number directly: "3.以下" passes, while "3. 以下" and a bare
                // "3." fail. A digit is refused as well, since "3.5" could be a decimal number and
                // not a question number with its text. Stems with a beginning of their own in the
                // table are exempt.
                const bool textAtOnce = !after.isEmpty() && after != QLatin1String(" ") && !after.at(0).isDigit();
                if (!question.questionText.startsWith(beginning) ||
                    (!group.stemBeginnings.contains(name) && !textAtOnce))
                    faults << name + QStringLiteral(": the stem does not begin \"%1\" and its text").arg(beginning);

                for (int i = 0; i < 4; ++i) {
                    const QString option = question.options[size_t(i)];
                    const QString optionName = name + Letters.at(i);
                    if (const QString fault = textFault(option, true); !fault.isEmpty())
                        faults << QStringLiteral("%1: option %2 %3").arg(name, Letters.at(i), fault);
                    // Option 0 begins with "(A)" unless the table names this caption. Just the
                    // beginning is compared here; whether a blank follows the prefix is tallied in
                    // conventions().
                    const QString prefix =
                        group.captionBeginnings.value(optionName, QStringLiteral("(%1)").arg(Letters.at(i)));
                    if (!option.startsWith(prefix))
                        faults
                            << QStringLiteral("%1: option %2 does not begin \"%3\"").arg(name, Letters.at(i), prefix);
                }

                const bool analysed = !row.withoutAnalysis.contains(n);
                // Checks both directions: an analysis missing where one is due, and one present
                // where the table lists the question as having none. Past this branch an analysis
                // that is due is known to exist, so it can be dereferenced below.
                if (question.questionAnalysis.has_value() != analysed) {
                    faults << name + (analysed ? QStringLiteral(": has no analysis")
                                               : QStringLiteral(": has an analysis"));
                } else if (analysed) {
                    const QString& analysis = *question.questionAnalysis;
                    if (const QString fault = textFault(analysis, true); !fault.isEmpty())
                        faults << name + QStringLiteral(": the analysis ") + fault;
                    // The number of leading blanks is exact for the whole section, so too few are
                    // a fault as well as too many.
                    if (leadingBlanks(analysis) != row.analysisBlanks)
                        faults << QStringLiteral("%1: the analysis begins with %2 blanks, not %3")
                                      .arg(name)
                                      .arg(leadingBlanks(analysis))
                                      .arg(row.analysisBlanks);
                    if (group.analysesEndWithoutBlank && trailingBlanks(analysis) != 0)
                        faults << name + QStringLiteral(": the analysis ends with a blank");
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void conventions_data()
    {
        // The row carries the group's index, and the test looks the group up in the same list.
        QTest::addColumn<int>("group");
        for (int i = 0; i < choice_tables::conventions().size(); ++i)
            QTest::newRow(qPrintable(choice_tables::conventions()[i].name)) << i;
    }

    // The tallies and forms that hold over a group of chapters: line counts of stems, the answer blank,
    // trailing blanks and prefixes of the option captions, and the characters that stand for quotes.
    void conventions()
    {
        QFETCH(int, group);
        const Conventions& conventions = choice_tables::conventions()[group];
        ContentLibrary library;
        const ChoiceBank& bank = ChoiceBank::of(library);
        QList<const ChoiceSection*> sections;
        for (const QString& chapter : conventions.chapters) {
            const QList<const ChoiceSection*> held = sectionsOf(bank, chapter);
            if (held.isEmpty())
                QFAIL("the built-in bank lacks a chapter of this group");
            sections << held;
        }

        // The tallies below run over the chapters of the group together and can be judged only
        // after the loop; faults of a single question are noted on the way.
        QStringList faults;
        int oneLineStems = 0;
        QMap<int, int> captionsByTrailingBlanks;
        QMap<int, int> stemsByTrailingBlanks;
        int captionsWithBlankAfterPrefix = 0;
        QStringList captionsWithoutBlankAfterPrefix;
        QMap<QString, int> captionsEndingInBlanks;
        QMap<QString, int> textsHolding;
        QMap<QString, QStringList> questionsHolding;
        // The match is four characters long, prefix and blank, which is why the check for a second
        // blank below looks at position 4.
        static const QRegularExpression blankAfterPrefix(QStringLiteral("^\\([A-D]\\) "));
        for (const ChoiceSection* section : std::as_const(sections)) {
            for (const ChoiceQuestion& question : section->questions) {
                const QString name = nameOf(*section, question.number);
                const QStringList lines = question.questionText.split(CrLf);
                oneLineStems += lines.size() == 1 ? 1 : 0;
                // Applies to questions that the table names; value() alone would give 0 for the
                // others and report each of them.
                if (conventions.stemLines.contains(name) && conventions.stemLines.value(name) != lines.size())
                    faults << QStringLiteral("%1: %2 lines instead of %3")
                                  .arg(name)
                                  .arg(lines.size())
                                  .arg(conventions.stemLines.value(name));
                // One-line stems are exempt. With a minimum of 3, stems of one line and of three
                // lines pass, and a stem of two lines is a fault.
                if (lines.size() > 1 && lines.size() < conventions.fewestLinesOfALongerStem)
                    faults << QStringLiteral("%1: %2 lines").arg(name).arg(lines.size());
                // A negative limit means that the group sets none, here and for the two limits on
                // blanks below; 0 is a real limit.
                if (conventions.mostStemLines >= 0 && lines.size() > conventions.mostStemLines)
                    faults << QStringLiteral("%1: %2 lines").arg(name).arg(lines.size());
                for (int i = 0; i < lines.size(); ++i) {
                    // The first line is left out because it opens with the question number, which
                    // chapters() checks. Reports count lines from 1.
                    if (i > 0 && conventions.mostLeadingBlanks >= 0 &&
                        leadingBlanks(lines[i]) > conventions.mostLeadingBlanks)
                        faults << QStringLiteral("%1: line %2 begins with %3 blanks")
                                      .arg(name)
                                      .arg(i + 1)
                                      .arg(leadingBlanks(lines[i]));
                    if (conventions.mostTrailingBlanksOfALine >= 0 &&
                        trailingBlanks(lines[i]) > conventions.mostTrailingBlanksOfALine)
                        faults << QStringLiteral("%1: line %2 ends with %3 blanks")
                                      .arg(name)
                                      .arg(i + 1)
                                      .arg(trailingBlanks(lines[i]));
                }
                if (conventions.blankClosesQuestion) {
                    if (const QString fault = blankFault(question.questionText, name, conventions); !fault.isEmpty())
                        faults << name + QStringLiteral(": ") + fault;
                }
                if (conventions.oneAnswerBlank) {
                    if (const QString fault = answerBlankFault(question.questionText, name, conventions);
                        !fault.isEmpty())
                        faults << name + QStringLiteral(": ") + fault;
                }
                // Counts the blanks at the end of the whole stem, that is, of its last line. Stems
                // without any are tallied under 0.
                ++stemsByTrailingBlanks[trailingBlanks(question.questionText)];

                QStringList texts{question.questionText};
                for (int i = 0; i < 4; ++i) {
                    const QString& option = question.options[size_t(i)];
                    const QString optionName = name + Letters.at(i);
                    ++captionsByTrailingBlanks[trailingBlanks(option)];
                    const bool blankAfter = blankAfterPrefix.match(option).hasMatch();
                    captionsWithBlankAfterPrefix += blankAfter ? 1 : 0;
                    // When the table names the captions that lack the blank, the others must have
                    // exactly one, so "(A)  3" with two blanks is a fault. Groups without such a
                    // list are not held to this.
                    if (!blankAfter)
                        captionsWithoutBlankAfterPrefix << optionName;
                    else if (!conventions.captionsWithoutBlankAfterPrefix.isEmpty() &&
                             option.mid(4, 1) == QLatin1String(" "))
                        faults << optionName + QStringLiteral(": more than one blank after the prefix");
                    // Captions that end cleanly are left out, so the table needs to list just the
                    // exceptions.
                    if (trailingBlanks(option) > 0)
                        captionsEndingInBlanks[optionName] = trailingBlanks(option);
                    texts << option;
                }
                for (const QString& text : std::as_const(texts)) {
                    // Counts texts and not occurrences: a stem that holds the string twice adds 1,
                    // and a question can add at most 5, for its stem and four options.
                    for (auto it = conventions.textsHolding.cbegin(); it != conventions.textsHolding.cend(); ++it)
                        textsHolding[it.key()] += text.contains(it.key()) ? 1 : 0;
                }
                for (auto it = conventions.questionsHolding.cbegin(); it != conventions.questionsHolding.cend(); ++it) {
                    // Joining the stem and the options lists a question once, however many of its
                    // texts hold the string.
                    if (texts.join(QString()).contains(it.key()))
                        questionsHolding[it.key()] << name;
                }
            }
        }
        // The flag says whether the group fixes this tally at all; the callers for single counts
        // pass false when the table holds a negative number. A fixed count of 0 is a demand that
        // there be none.
        const auto compare = [&faults](const QString& what, const auto& actual, const auto& expected, bool fixed) {
            if (fixed && actual != expected)
                faults << QStringLiteral("%1: %2 instead of %3")
                              .arg(what, QTest::toString(actual), QTest::toString(expected));
        };
        compare(QStringLiteral("one-line stems"), oneLineStems, conventions.oneLineStems,
                conventions.oneLineStems >= 0);
        compare(QStringLiteral("captions with a blank after the prefix"), captionsWithBlankAfterPrefix,
                conventions.captionsWithBlankAfterPrefix, conventions.captionsWithBlankAfterPrefix >= 0);
        // The tally is compared from both sides. If the captions give 10 with no blank and 2 with
        // one, and the table has 10 with none and 2 with two, this loop reports the unlisted
        // single blanks, and the next loop reports that no caption ends with two.
        for (auto it = captionsByTrailingBlanks.cbegin(); it != captionsByTrailingBlanks.cend(); ++it) {
            if (!conventions.captionsByTrailingBlanks.isEmpty() &&
                conventions.captionsByTrailingBlanks.value(it.key()) != it.value())
                faults << QStringLiteral("%1 captions end with %2 blanks, not %3")
                              .arg(it.value())
                              .arg(it.key())
                              .arg(conventions.captionsByTrailingBlanks.value(it.key()));
        }
        // Finds the entries of the table that no caption met, which the loop above cannot see. An
        // entry with a count of 0 would be reported too, so the table should list just the blank
        // counts that occur.
        for (auto it = conventions.captionsByTrailingBlanks.cbegin(); it != conventions.captionsByTrailingBlanks.cend();
             ++it) {
            if (!captionsByTrailingBlanks.contains(it.key()))
                faults << QStringLiteral("no caption ends with %1 blanks, not %2").arg(it.key()).arg(it.value());
        }
        // Tallies and named captions in plain words, so that a report names what differs.
        const auto compareText = [&faults](const QString& what, const QString& actual, const QString& expected) {
            if (actual != expected)
                faults << QStringLiteral("%1: %2 instead of %3").arg(what, actual, expected);
        };
        // An empty table means that the group does not fix this tally, here and in the two checks
        // that follow.
        if (!conventions.stemsByTrailingBlanks.isEmpty())
            compareText(QStringLiteral("stems by trailing blanks"), described(stemsByTrailingBlanks),
                        described(conventions.stemsByTrailingBlanks));
        if (!conventions.captionsWithoutBlankAfterPrefix.isEmpty()) {
            // The table's list is copied so that it can be sorted; with both sides in order, its
            // order in the table does not matter.
            QStringList expected = conventions.captionsWithoutBlankAfterPrefix;
            expected.sort();
            captionsWithoutBlankAfterPrefix.sort();
            compareText(QStringLiteral("captions without a blank after the prefix"),
                        captionsWithoutBlankAfterPrefix.join(u'、'), expected.join(u'、'));
        }
        if (!conventions.captionsEndingInBlanks.isEmpty())
            compareText(QStringLiteral("captions ending in blanks"), described(captionsEndingInBlanks),
                        described(conventions.captionsEndingInBlanks));
        // These counts are compared without a way to leave them open, so an entry of 0 forbids the
        // string in the group's stems and captions.
        for (auto it = conventions.textsHolding.cbegin(); it != conventions.textsHolding.cend(); ++it)
            compare(QStringLiteral("stems and captions holding \"%1\"").arg(it.key()), textsHolding.value(it.key()),
                    it.value(), true);
        for (auto it = conventions.questionsHolding.cbegin(); it != conventions.questionsHolding.cend(); ++it) {
            // A string that no question holds has no entry, and value() then gives an empty list.
            // An empty list in the table therefore forbids the string throughout the group.
            QStringList holding = questionsHolding.value(it.key());
            QStringList expected = it.value();
            holding.sort();
            expected.sort();
            compare(QStringLiteral("questions holding \"%1\"").arg(it.key()), holding.join(u'、'), expected.join(u'、'),
                    true);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void fixedRows_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < choice_tables::fixedRows().size(); ++i) {
            const choice_tables::FixedRow& row = choice_tables::fixedRows()[i];
            // The label names section and number, so a failing row points at its question.
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(row.section).arg(row.number))) << i;
        }
    }

    void fixedRows()
    {
        QFETCH(int, row);
        const choice_tables::FixedRow& fixed = choice_tables::fixedRows()[row];
        ContentLibrary library;
        const ChoiceBank& bank = ChoiceBank::of(library);
        // Looked at first so that a missing chapter is reported as such, and not as a missing
        // question by the check below.
        if (sectionsOf(bank, fixed.chapter).isEmpty())
            QFAIL("the built-in bank lacks this chapter");
        const ChoiceQuestion* question = bank.question(fixed.chapter, fixed.section, fixed.number);
        QVERIFY(question);
        // Fields left empty in the row are not compared, so a row may fix just a part of its
        // question. A null line in the stem's pattern skips any number of lines.
        if (!fixed.stem.isEmpty())
            QVERIFY2(linesMatch(question->questionText.split(CrLf), fixed.stem), qPrintable(question->questionText));
        for (int i = 0; i < 4; ++i) {
            if (!fixed.options[i].isEmpty())
                QCOMPARE(question->options[size_t(i)], fixed.options[i]);
        }
        if (!fixed.key.isEmpty())
            QCOMPARE(QString(Letters.at(question->answerKey)), fixed.key);
        // A question without an analysis is compared as an empty text, so it fails against the
        // expected one instead of reading a value that is not there.
        if (!fixed.analysis.isEmpty())
            QCOMPARE(question->questionAnalysis.value_or(QString()), fixed.analysis);
    }
};

// Checks the program check itself on a small fixture first, then applies it to the study chapters.
// Both use the compiler path found once before the tests.
class ChoiceBankProgramsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_compiler = program_check::findCompiler();
        // A failure in initTestCase() makes Qt Test run none of the test functions, so a machine
        // without a compiler gives this one message and not a failure for each chapter.
        QVERIFY2(!m_compiler.isEmpty(), program_check::NoCompiler);
    }

    // Programs are labelled by section; captions without a blank after the prefix, with trailing blanks
    // and with full-width commas are read as the program prints them; ″ 〃 ′ are quotes.
    void chapterFaultsAreNamed()
    {
        const program_check::Bank bank =
            program_check::readStudyChoices(QStringLiteral(EXAM_FIXTURES "/program_check/study_chapter.toml"));
        // The fixture parts its faulty questions by stage: 乙 2 is a problem already on reading, 乙
        // 3 is set aside as not checkable, and 乙 1 is found out when its program runs.
        QCOMPARE(program_check::labels(bank.problems), QStringList{QStringLiteral("乙 2")});
        QCOMPARE(program_check::labels(bank.notCheckable), QStringList{QStringLiteral("乙 3")});
        const QStringList failures = program_check::run(bank.programs, m_compiler);
        QCOMPARE(program_check::labels(failures), QStringList{QStringLiteral("乙 1")});
        // Comes after the comparison of labels, which ends the test on a mismatch, so first() is
        // not reached with an empty list.
        QVERIFY2(failures.first().contains(QStringLiteral("prints \"3\", expected \"3.5\"")),
                 qPrintable(failures.first()));
    }

    void everyMarkedProgramOfAChapter_data() { program_check::addStudyChapterRows(ChoiceBank::RelativePath); }

    // Every whole program prints its keyed option; the ones that cannot be run are those the table names.
    void everyMarkedProgramOfAChapter()
    {
        QFETCH(QString, file);
        program_check::checkStudyChapter(
            file, program_check::readStudyChoices,
            [](const QString& chapter) {
                // A chapter in no group gets an empty list, so none of its programs is excused
                // from running.
                const Conventions* group = conventionsOf(chapter);
                return group ? group->notCheckable : QStringList();
            },
            m_compiler);
    }

private:
    QString m_compiler;
};

// The classes carry Q_OBJECT inside a .cpp file, so the moc output included at the end has to
// follow their definitions.
EXAM_TEST(ChoiceBankContentTest)
EXAM_TEST(ChoiceBankProgramsTest)
#include "tst_choice_bank.moc"
