// The fill-in bank of chapter study: each chapter against its table (FillBankTables.cpp), the forms of
// the texts and answers of each group of chapters with their tallies, the rows fixed word for word, and
// every marked program compiled and run (ProgramCheck.h). A missing chapter fails.
#include "CoreTestSupport.h"
#include "FillBankTables.h"
#include "ProgramCheck.h"
#include "TextChecks.h"

#include "content/ChapterTable.h"
#include "content/ContentLibrary.h"
#include "content/FillBank.h"
#include "content/TomlReader.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>

namespace {

using fill_tables::Conventions;
using text_checks::leadingBlanks;
using text_checks::linesMatch;
using text_checks::textFault;

// Texts are split into lines at this pair, so a lone line feed does not start a new line and stays
// inside the line that holds it.
const QString CrLf = QStringLiteral("\r\n");

// conventions() expects it at the head of an answer unless the group's table names the question in
// withoutPrefix, and cuts it off before the answer is split into parts.
const QString AnswerPrefix = QStringLiteral("正确答案是：");

struct Named {
    QString name;  // "section n"
    // Points into a section of the bank and owns nothing, so a Named must not outlive the bank it
    // was taken from.
    const FillQuestion* question = nullptr;
};

// An empty list means that the bank has no section of the chapter; the tests turn it into a
// failure of their own before they look at anything else.
QList<const FillSection*> sectionsOf(const FillBank& bank, const QString& chapter)
{
    return text_checks::sectionsOf(bank.sections(), chapter);
}

// Null when the tables have no entry for the chapter, which the caller has to test before it reads
// the rows.
const fill_tables::ChapterRows* rowsOf(const QString& chapter)
{
    return text_checks::rowsOf(fill_tables::chapters(), chapter);
}

// Counts the ASCII space and the ideographic space U+3000. A tab is no blank here and is treated
// as a character of the text.
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QChar(0x3000);
}

// Counts characters, not columns: an ideographic space is one, like an ASCII one. The result can
// therefore be used directly as a position for left() and mid(). A line of blanks alone gives its
// whole length.
int indentation(const QString& line)
{
    int blanks = 0;
    while (blanks < line.size() && isBlank(line[blanks]))
        ++blanks;
    return blanks;
}

// The tags of a question that the group tables count (FillBankTables.h).
QStringList tagsOf(const FillQuestion& question)
{
    const QString& text = question.blankQuestionText;
    const QStringList lines = text.split(CrLf);
    const QString& first = lines.first();
    const int indent = indentation(first);
    // Skips the indentation, the digits of the number and one character more, the point. For
    // question 12 and the line "  12. x" that is 2 + 2 + 1, so " x" is left and the tag becomes
    // "after number:blank". That the skipped characters really are the number and its point is
    // checked in chapters(), not here.
    const QString afterNumber = first.mid(indent + QString::number(question.number).size() + 1);
    // Trailing ASCII spaces are cut from a copy, so a first line ending in "。" and two spaces
    // still gets "end:。". The end belongs to the first line, while the closing blank below is read
    // from the whole text.
    QString end = first;
    while (end.endsWith(QLatin1Char(' ')))
        end.chop(1);
    const QString last = end.right(1);

    // The test for an empty last character is needed because contains() is true for an empty
    // string: without it a first line of nothing but spaces would get "end:" with no value instead
    // of "end:none".
    QStringList tags{QStringLiteral("indent:") + first.left(indent),
                     afterNumber.startsWith(QLatin1Char(' ')) ? QStringLiteral("after number:blank")
                                                              : QStringLiteral("after number:text"),
                     QStringLiteral("end:") +
                         (!last.isEmpty() && QStringLiteral("。.：）").contains(last) ? last : QStringLiteral("none")),
                     text.endsWith(QLatin1Char(' ')) ? QStringLiteral("closing blank:yes")
                                                     : QStringLiteral("closing blank:no"),
                     lines.size() == 1 ? QStringLiteral("lines:one") : QStringLiteral("lines:more")};
    int blanks = 0;
    for (const QRegularExpressionMatch& match : program_check::studyFillMarker().globalMatch(text)) {
        ++blanks;
        const QString marker = match.captured();
        // A marker made of underscores alone gets two tags, one for its kind and one for its
        // length: "____" gives "underscores:any" and "run:4". Other markers are tagged with their
        // own characters. Tags are added per marker, so a text with two such runs carries both
        // tags twice.
        if (marker.startsWith(QLatin1Char('_')) && marker.count(QLatin1Char('_')) == marker.size())
            tags << QStringLiteral("underscores:any") << QStringLiteral("run:%1").arg(marker.size());
        else
            tags << QStringLiteral("marker:") + marker;
    }
    // Added even when the count is 0, because conventions() reads the number of blanks back from
    // this tag and takes the first match without asking whether there is one.
    tags << QStringLiteral("blanks:%1").arg(blanks);
    // Set when the first marker stands on a later line, and also when the text has no marker at
    // all. There is no opposite tag for the other texts.
    if (!program_check::studyFillMarker().match(first).hasMatch())
        tags << QStringLiteral("first line:no blank");
    return tags;
}

// The part before the first ASCII colon: "run:4" gives "run". The full-width colon in "end:：" does
// not divide a tag.
QString family(const QString& tag)
{
    return tag.section(QLatin1Char(':'), 0, 0);
}

// Works on its own copy, so the caller's list keeps its order. Comparing two sorted lists ignores
// order but still notices a name that stands twice.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// What is wrong with the way an answer of several blanks separates them, or the empty text.
QString separatorFault(const QString& body, int blanks, const fill_tables::Separator& separator)
{
    // The pattern is a regular expression, and the text it matches is lost from the parts, so it
    // must not take in the numbering that is looked for below. Empty parts are kept, which is how
    // two separators in a row or one at the end come to light.
    const QStringList parts = body.split(QRegularExpression(separator.pattern));
    if (parts.size() != blanks)
        return QStringLiteral("has %1 parts, not one for each of its %2 blanks").arg(parts.size()).arg(blanks);
    for (int k = 0; k < parts.size(); ++k) {
        if (parts[k].isEmpty())
            return QStringLiteral("has an empty part");
        // An empty numbering means that the parts are not numbered. Otherwise %1 in it stands for
        // the place of the part counted from 1: a numbering of "(%1)" would ask for "(1)" at the
        // head of the first part and "(2)" at the second.
        if (!separator.numbering.isEmpty() && !parts[k].startsWith(separator.numbering.arg(k + 1)))
            return QStringLiteral("part %1 does not begin \"%2\"").arg(k + 1).arg(separator.numbering.arg(k + 1));
    }
    return {};
}

}  // namespace

// Compares the bank with the tables without running any program. chapters() and conventions()
// gather their faults in a list and fail once at the end, so one run shows them together; QFAIL
// and QVERIFY stop a test early where the rest would have nothing to work on.
class FillBankContentTest : public QObject {
    Q_OBJECT
private slots:
    // The rows come from the chapter table and not from the bank, so a chapter that the bank lacks
    // still gets a row and fails there instead of going unnoticed.
    void chapters_data()
    {
        QTest::addColumn<QString>("chapter");
        ContentLibrary library;
        for (const Chapter& chapter : ChapterTable::of(library).chapters())
            QTest::newRow(qPrintable(QStringLiteral("chapter %1").arg(chapter.index))) << chapter.caption;
    }

    // Every section of the chapter's list but "程序实例", in list order, with its count as the table gives
    // it; numbers at the head of every text; clean texts and one-line answers.
    void chapters()
    {
        QFETCH(QString, chapter);
        ContentLibrary library;
        const FillBank& bank = FillBank::of(library);
        const QList<const FillSection*> sections = sectionsOf(bank, chapter);
        if (sections.isEmpty())
            QFAIL("the built-in bank lacks this chapter");
        const fill_tables::ChapterRows* rows = rowsOf(chapter);
        if (!rows)
            QFAIL("the content test has no table for this chapter");
        const Chapter* entry = ChapterTable::of(library).byCaption(chapter);
        QVERIFY(entry);

        QStringList faults;
        // A copy, since removeAll() changes the list and the entry belongs to the chapter table.
        QStringList studied = entry->sections;
        studied.removeAll(QStringLiteral("程序实例"));
        QStringList held;
        for (const FillSection* section : sections)
            held << section->caption;
        QStringList listed;
        for (const auto& row : rows->sections)
            listed << row.caption;
        // Two comparisons, table against chapter and bank against table, show which of the two is
        // out of step. Both compare the order as well as the captions.
        if (listed != studied)
            faults << QStringLiteral("the table lists %1, the chapter %2").arg(listed.join(u'、'), studied.join(u'、'));
        if (held != listed)
            faults << QStringLiteral("holds the sections %1 instead of %2").arg(held.join(u'、'), listed.join(u'、'));

        // Goes by the rows of the table, so a section missing from the bank is named and the
        // remaining ones are still checked.
        for (const auto& row : rows->sections) {
            const FillSection* section = bank.findSection(chapter, row.caption);
            if (!section) {
                faults << QStringLiteral("%1: not found").arg(row.caption);
                continue;
            }
            if (section->count() != row.count)
                faults << QStringLiteral("%1: %2 questions instead of %3")
                              .arg(row.caption)
                              .arg(section->count())
                              .arg(row.count);
            for (const FillQuestion& question : section->questions) {
                const QString name = QStringLiteral("%1 %2").arg(row.caption).arg(question.number);
                const QString& text = question.blankQuestionText;
                if (const QString fault = textFault(text, false); !fault.isEmpty())
                    faults << name + QStringLiteral(": the text ") + fault;
                const QString number = QStringLiteral("%1.").arg(question.number);
                const QString afterIndent = text.mid(indentation(text));
                // One ASCII space may follow the point and is dropped; a second one is then found
                // at the front of the words and is a fault.
                QString words = afterIndent.mid(number.size());
                if (words.startsWith(QLatin1Char(' ')))
                    words.remove(0, 1);
                // A digit right after the point is refused because the number would read as a
                // decimal: for question 3 the text "3.14" leaves the words "14". The test for
                // empty words has to come before front(), which needs a character to return.
                if (!afterIndent.startsWith(number) || words.isEmpty() || isBlank(words.front()) ||
                    words.front().isDigit())
                    faults << name + QStringLiteral(": the text does not begin \"%1\" and its words").arg(number);
                const QString& answer = question.answer;
                // The blanks at the ends are looked at only when textFault() found nothing, so an
                // answer adds one fault at most.
                if (const QString fault = textFault(answer, true); !fault.isEmpty())
                    faults << name + QStringLiteral(": the answer ") + fault;
                else if (isBlank(answer.front()) || isBlank(answer.back()))
                    faults << name + QStringLiteral(": the answer begins or ends with a blank");
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The bank is whole: no chapter file is missing, no section stands outside the tables.
    void wholeBank()
    {
        ContentLibrary library;
        const FillBank& bank = FillBank::of(library);
        int tabledSections = 0;
        int tabledQuestions = 0;
        for (const fill_tables::ChapterRows& rows : fill_tables::chapters()) {
            tabledSections += int(rows.sections.size());
            for (const fill_tables::SectionRows& section : rows.sections)
                tabledQuestions += section.count;
        }
        // The tables are held to fixed totals first. Without them a section dropped from both the
        // bank and its table would leave the two sums below equal. Adding or removing questions
        // therefore means changing these numbers too.
        QCOMPARE(tabledSections, 72);
        QCOMPARE(tabledQuestions, 184);
        int questions = 0;
        for (const FillSection& section : bank.sections())
            questions += section.count();
        // A section that no table lists makes the bank's count larger than the tables'. Which
        // section it is has to be found through chapters(), since only sums are compared here.
        QCOMPARE(int(bank.sections().size()), tabledSections);
        QCOMPARE(questions, tabledQuestions);
    }

    void conventions_data()
    {
        QTest::addColumn<int>("group");
        // The row carries an index, not the conventions themselves, so the type needs no
        // registration with the meta-type system. conventions() looks the index up in the same
        // list.
        for (int i = 0; i < fill_tables::conventions().size(); ++i)
            QTest::newRow(qPrintable(fill_tables::conventions()[i].name)) << i;
    }

    // The tallies and forms that hold over a group of chapters: indentation, the number, ends, lines,
    // blank markers, the characters that stand in texts and answers, and how answers separate their
    // blanks.
    void conventions()
    {
        QFETCH(int, group);
        const Conventions& conventions = fill_tables::conventions()[group];
        ContentLibrary library;
        const FillBank& bank = FillBank::of(library);
        // The names hold the section and the number but no chapter. The group's tables refer to
        // questions by these names, so two sections with the same caption in one group could not
        // be told apart.
        QList<Named> questions;
        for (const QString& chapter : conventions.chapters) {
            const QList<const FillSection*> held = sectionsOf(bank, chapter);
            if (held.isEmpty())
                QFAIL("the built-in bank lacks a chapter of this group");
            for (const FillSection* section : held) {
                for (const FillQuestion& question : section->questions)
                    questions << Named{QStringLiteral("%1 %2").arg(section->caption).arg(question.number), &question};
            }
        }

        QStringList faults;
        QMap<QString, int> counts;
        QMap<QString, QStringList> tagged;
        QMap<QString, QStringList> textsHolding;
        QMap<QString, QStringList> answersHolding;
        QMap<QString, int> firstLines;
        QMap<QString, int> textsWithMarker;
        QMap<QString, int> answers;
        // A family that appears in the table's counts is closed: with "run:4" listed, a "run:5" in
        // a text is a fault. Families the table does not mention are left unchecked.
        QSet<QString> families;
        for (auto it = conventions.counts.cbegin(); it != conventions.counts.cend(); ++it)
            families << family(it.key());
        // Holds pointers into the group's own list of separators, which is not changed while the
        // test runs. A question without an entry uses the group's common separator.
        QMap<QString, const fill_tables::Separator*> separatorOf;
        for (const fill_tables::Separator& separator : conventions.separators) {
            for (const QString& name : separator.questions)
                separatorOf[name] = &separator;
        }
        // Escaped because separatorFault() takes a regular expression, while the group's separator
        // is plain text: a "|" would otherwise mean an alternative. If the group has no common
        // separator this object is built but not used.
        const fill_tables::Separator defaultSeparator{QRegularExpression::escape(conventions.separator), QString(), {}};
        // A group that gives neither a common separator nor special ones leaves the parts of its
        // answers unchecked.
        const bool separatorsFixed = !conventions.separator.isEmpty() || !conventions.separators.isEmpty();

        for (const Named& named : std::as_const(questions)) {
            const FillQuestion& question = *named.question;
            const QString& name = named.name;
            const QStringList tags = tagsOf(question);
            for (const QString& tag : tags) {
                // Counts every occurrence, while the list of names takes a question once. A text
                // with two runs of four adds 2 to the count of "run:4" and one name to its list.
                ++counts[tag];
                if (!tagged[tag].contains(name))
                    tagged[tag] << name;
            }

            const QStringList lines = question.blankQuestionText.split(CrLf);
            if (conventions.lineCounts.contains(name) && conventions.lineCounts.value(name) != lines.size())
                faults << QStringLiteral("%1: %2 lines instead of %3")
                              .arg(name)
                              .arg(lines.size())
                              .arg(conventions.lineCounts.value(name));
            // Zero means no limit. The exact line counts above hold for single questions, this
            // bound for the whole group.
            if (conventions.mostLines > 0 && lines.size() > conventions.mostLines)
                faults << QStringLiteral("%1: %2 lines").arg(name).arg(lines.size());
            // Starts at the second line, because the indentation of the first is already covered
            // by its "indent:" tag.
            for (int i = 1; i < lines.size(); ++i) {
                // A negative limit switches the check off; 0 is a real limit and allows no leading
                // blanks.
                if (conventions.mostLeadingBlanks >= 0 && leadingBlanks(lines[i]) > conventions.mostLeadingBlanks)
                    faults << QStringLiteral("%1: line %2 begins with %3 blanks")
                                  .arg(name)
                                  .arg(i + 1)
                                  .arg(leadingBlanks(lines[i]));
                if (isBlank(lines[i].front()) && lines[i].front() != QLatin1Char(' '))
                    faults << QStringLiteral("%1: line %2 is indented with other blanks than ASCII ones")
                                  .arg(name)
                                  .arg(i + 1);
            }
            const int indent = indentation(lines.first());
            // The same cut as in tagsOf(). A space after the point stays in the key, so "1. x" is
            // counted under " x" and the table has to write it that way.
            ++firstLines[lines.first().mid(indent + QString::number(question.number).size() + 1)];
            // A set, so a text counts once for a kind of marker however often it uses it. Runs of
            // underscores of different lengths share the kind "_".
            QSet<QString> kinds;
            for (const QRegularExpressionMatch& match :
                 program_check::studyFillMarker().globalMatch(question.blankQuestionText)) {
                const int run = int(match.capturedLength());
                kinds << (match.captured().count(QLatin1Char('_')) == run ? QStringLiteral("_") : match.captured());
                // The bounds on the length apply to runs of underscores alone, and a bound of 0 is
                // not applied.
                if (match.captured().count(QLatin1Char('_')) == run &&
                    ((conventions.shortestRun > 0 && run < conventions.shortestRun) ||
                     (conventions.longestRun > 0 && run > conventions.longestRun)))
                    faults << QStringLiteral("%1: a run of %2 underscores").arg(name).arg(run);
            }
            for (const QString& kind : std::as_const(kinds))
                ++textsWithMarker[kind];

            // The markers are taken out first, so that a character which occurs in them, such as
            // the underscore, is not reported as held by the text. The answers below are searched
            // whole, prefix included.
            const QString bare = QString(question.blankQuestionText).remove(program_check::studyFillMarker());
            for (auto it = conventions.textsHolding.cbegin(); it != conventions.textsHolding.cend(); ++it) {
                if (bare.contains(it.key()))
                    textsHolding[it.key()] << name;
            }
            for (auto it = conventions.answersHolding.cbegin(); it != conventions.answersHolding.cend(); ++it) {
                if (question.answer.contains(it.key()))
                    answersHolding[it.key()] << name;
            }

            // Counted with the prefix, so the table has to quote such an answer in full.
            ++answers[question.answer];
            // Checked both ways: a question listed in withoutPrefix fails if its answer does carry
            // the prefix, which keeps the list from going stale.
            const bool prefixed = !conventions.withoutPrefix.contains(name);
            if (question.answer.startsWith(AnswerPrefix) != prefixed)
                faults << name + (prefixed ? QStringLiteral(": the answer does not begin \"%1\"").arg(AnswerPrefix)
                                           : QStringLiteral(": the answer begins \"%1\"").arg(AnswerPrefix));
            // Goes by what the answer holds and not by what the table expects, so a wrong prefix
            // is reported once and does not cause further faults in the checks of the parts.
            const QString body =
                question.answer.startsWith(AnswerPrefix) ? question.answer.mid(AnswerPrefix.size()) : question.answer;
            if (body.isEmpty() || isBlank(body.front()))
                faults << name + QStringLiteral(": the answer has no words right after its prefix");

            if (separatorsFixed) {
                // Taken from the tag so that the tallies and this check rest on the same count:
                // "blanks:3" gives 3. The anchor and the plural keep "closing blank:yes" from
                // matching.
                const int blanks = tags.filter(QRegularExpression(QStringLiteral("^blanks:")))
                                       .first()
                                       .section(QLatin1Char(':'), 1)
                                       .toInt();
                const fill_tables::Separator* separator = separatorOf.value(name);
                // With fewer than two blanks there is nothing to separate, so a special separator
                // for the question can only be a wrong entry in the table. From two blanks on, the
                // question's own separator goes before the common one, and having neither is a
                // fault.
                if (blanks < 2) {
                    if (separator)
                        faults << name + QStringLiteral(": named among the answers of several blanks, but has %1")
                                             .arg(blanks);
                } else if (!separator && conventions.separator.isEmpty()) {
                    faults << name + QStringLiteral(": has %1 blanks, but the table names no separator for its answer")
                                         .arg(blanks);
                } else if (const QString fault =
                               separatorFault(body, blanks, separator ? *separator : defaultSeparator);
                           !fault.isEmpty()) {
                    faults << name + QStringLiteral(": the answer ") + fault;
                }
            }
        }

        // This loop finds tags that occur but are not listed, the next one tags that are listed
        // with another count. The second also catches a tag that never occurs, since value() gives
        // 0 for it, and an entry of 0 forbids a tag outright.
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (families.contains(family(it.key())) && !conventions.counts.contains(it.key()))
                faults << QStringLiteral("%1 texts carry \"%2\", which the table does not allow")
                              .arg(it.value())
                              .arg(it.key());
        }
        for (auto it = conventions.counts.cbegin(); it != conventions.counts.cend(); ++it) {
            if (counts.value(it.key()) != it.value())
                faults << QStringLiteral("\"%1\": %2 instead of %3")
                              .arg(it.key())
                              .arg(counts.value(it.key()))
                              .arg(it.value());
        }
        // The names must match exactly: a question that carries the tag without being listed is a
        // fault, as is a listed one that does not carry it.
        for (auto it = conventions.tagged.cbegin(); it != conventions.tagged.cend(); ++it) {
            if (sorted(tagged.value(it.key())) != sorted(it.value()))
                faults << QStringLiteral("\"%1\" on %2 instead of %3")
                              .arg(it.key(), sorted(tagged.value(it.key())).join(u'、'),
                                   sorted(it.value()).join(u'、'));
        }
        for (auto it = conventions.textsWithMarker.cbegin(); it != conventions.textsWithMarker.cend(); ++it) {
            if (textsWithMarker.value(it.key()) != it.value())
                faults << QStringLiteral("texts with \"%1\": %2 instead of %3")
                              .arg(it.key())
                              .arg(textsWithMarker.value(it.key()))
                              .arg(it.value());
        }
        for (auto it = conventions.firstLines.cbegin(); it != conventions.firstLines.cend(); ++it) {
            if (firstLines.value(it.key()) != it.value())
                faults << QStringLiteral("first line \"%1\": %2 texts instead of %3")
                              .arg(it.key())
                              .arg(firstLines.value(it.key()))
                              .arg(it.value());
        }
        // Exactly one holder is asked for: 0 means the answer was changed or removed, 2 or more
        // that it is repeated within the group.
        for (const QString& answer : conventions.quotedAnswers) {
            if (answers.value(answer) != 1)
                faults << QStringLiteral("the answer \"%1\" is held by %2 rows").arg(answer).arg(answers.value(answer));
        }
        // Walking the expected keys is enough, because the holders were collected for those keys
        // alone. A key with an empty list says that no text or answer may hold the characters.
        const auto compareHolders = [&faults](const QString& what, const QMap<QString, QStringList>& actual,
                                              const QMap<QString, QStringList>& expected) {
            for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
                if (sorted(actual.value(it.key())) != sorted(it.value()))
                    faults << QStringLiteral("%1 holding \"%2\": %3 instead of %4")
                                  .arg(what, it.key(), sorted(actual.value(it.key())).join(u'、'),
                                       sorted(it.value()).join(u'、'));
            }
        };
        compareHolders(QStringLiteral("texts"), textsHolding, conventions.textsHolding);
        compareHolders(QStringLiteral("answers"), answersHolding, conventions.answersHolding);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void fixedRows_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < fill_tables::fixedRows().size(); ++i) {
            const fill_tables::FixedRow& row = fill_tables::fixedRows()[i];
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3").arg(row.chapter, row.section).arg(row.number))) << i;
        }
    }

    void fixedRows()
    {
        QFETCH(int, row);
        const fill_tables::FixedRow& fixed = fill_tables::fixedRows()[row];
        ContentLibrary library;
        const FillBank& bank = FillBank::of(library);
        // Asked before findSection(), so that a missing chapter is reported as such and not as a
        // missing section.
        if (sectionsOf(bank, fixed.chapter).isEmpty())
            QFAIL("the built-in bank lacks this chapter");
        const FillSection* section = bank.findSection(fixed.chapter, fixed.section);
        QVERIFY(section);
        const FillQuestion* question = section->question(fixed.number);
        QVERIFY(question);
        const QStringList lines = question->blankQuestionText.split(CrLf);
        // An empty text or answer in the row means that this side is not fixed, so a row can pin
        // the text, some of its lines, the answer or a mixture.
        if (!fixed.text.isEmpty())
            QVERIFY2(linesMatch(lines, fixed.text), qPrintable(question->blankQuestionText));
        // The keys count lines from 1. value() gives an empty string for a line past the end, so a
        // text that is too short fails the comparison instead of being read out of range.
        for (auto it = fixed.linesAt.cbegin(); it != fixed.linesAt.cend(); ++it)
            QCOMPARE(lines.value(it.key() - 1), it.value());
        if (!fixed.answer.isEmpty())
            QCOMPARE(question->answer, fixed.answer);
    }
};

// Needs a C compiler. Qt Test runs initTestCase() first and skips the other functions when it
// fails, so they can rely on m_compiler being set.
class FillBankProgramsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_compiler = program_check::findCompiler();
        QVERIFY2(!m_compiler.isEmpty(), program_check::NoCompiler);
    }

    // Programs are labelled by section; fills are checked against the answer before anything runs.
    void chapterFaultsAreNamed()
    {
        // Faults found while reading go to problems and programs that cannot be run to
        // notCheckable, so the three outcomes can be compared separately. Of the six questions
        // named here, 2 to 4 fail at reading, 5 is not checkable, and 1 and 6 fail only when they
        // are run.
        const program_check::Bank bank =
            program_check::readStudyFills(QStringLiteral(EXAM_FIXTURES "/program_check/study_fill_chapter.toml"));
        QCOMPARE(program_check::labels(bank.problems),
                 (QStringList{QStringLiteral("乙 2"), QStringLiteral("乙 3"), QStringLiteral("乙 4")}));
        QVERIFY2(bank.problems.join(u'\n').contains(QStringLiteral("the fill \"i<n\" is not in its answer")),
                 qPrintable(bank.problems.join(u'\n')));
        QCOMPARE(program_check::labels(bank.notCheckable), QStringList{QStringLiteral("乙 5")});
        const QStringList failures = program_check::run(bank.programs, m_compiler);
        QCOMPARE(program_check::labels(failures),
                 (QStringList{QStringLiteral("乙 1"), QStringLiteral("乙 6 (max>c)")}));
        QVERIFY2(failures.join(u'\n').contains(QStringLiteral("prints \"3\", expected \"3.5\"")),
                 qPrintable(failures.join(u'\n')));
    }

    void everyMarkedProgramOfAChapter_data() { program_check::addStudyChapterRows(FillBank::RelativePath); }

    // Every whole program prints its answer, every completed listing runs and prints what it should; the
    // ones that cannot be run are those the table names.
    void everyMarkedProgramOfAChapter()
    {
        QFETCH(QString, file);
        program_check::checkStudyChapter(
            file, program_check::readStudyFills,
            [](const QString& chapter) {
                // Gathers the labels from every group the chapter belongs to, as a chapter may
                // stand in more than one. A chapter in no group gets an empty list.
                QStringList labels;
                for (const Conventions& group : fill_tables::conventions()) {
                    if (group.chapters.contains(chapter))
                        labels << group.notCheckable;
                }
                return labels;
            },
            m_compiler);
    }

private:
    // Set once in initTestCase() and only read by the tests after it.
    QString m_compiler;
};

EXAM_TEST(FillBankContentTest)
EXAM_TEST(FillBankProgramsTest)
#include "tst_fill_bank.moc"
