/*
 * Loads the layout rules of the review window and hands them out per chapter and question. Numbers
 * are checked against QuizKeyTable::MaxQuestions, not against the real length of a chapter's quiz,
 * because neither the quiz bank nor the key table is loaded here. Lookups for a chapter or
 * question without rules give defaults or empty lists, so a caller needs no separate test for
 * them.
 */
#include "content/QuizReviewLayout.h"

#include "content/ContentLibrary.h"
#include "content/QuizBankReader.h"
#include "content/QuizKeyTable.h"
#include "content/TomlReader.h"

namespace {

QList<int> questionNumbers(const TomlReader& reader, const toml::table& table, std::string_view key)
{
    // The lists are optional, so a missing key means no questions. The test also makes the
    // dereference of table.get(key) below possible, as the key is then known to exist.
    if (!reader.find(table, key))
        return {};
    const QList<int> numbers = reader.integers(table, key);
    for (int number : numbers) {
        if (number < 1 || number > QuizKeyTable::MaxQuestions)
            reader.fail(*table.get(key), QStringLiteral("question %1 cannot exist").arg(number));
    }
    return numbers;
}

// The [[chapter.option_lines]] of a chapter: two lines per question, or four where the chapter shows
// the question's options one to a line.
QMap<int, QStringList> optionLines(const TomlReader& reader, const toml::table& chapter, const QList<int>& onePerLine)
{
    QMap<int, QStringList> result;
    for (const toml::table* entry : reader.tables(chapter, "option_lines")) {
        const int number = reader.integer(*entry, "number");
        if (number < 1 || number > QuizKeyTable::MaxQuestions)
            reader.fail(*entry, QStringLiteral("question %1 cannot exist").arg(number));
        // insert would silently replace the earlier lines, so a repeated number is refused first.
        if (result.contains(number))
            reader.fail(*entry, QStringLiteral("the option lines of question %1 are given twice").arg(number));
        const QStringList lines = reader.texts(*entry, "lines");
        // Four options fill four lines when they stand one to a line, otherwise two lines of two.
        // A question listed in one_option_per_line therefore fails with two lines given.
        const qsizetype expected = onePerLine.contains(number) ? 4 : 2;
        if (lines.size() != expected)
            reader.fail(*entry, QStringLiteral("question %1 needs %2 option lines, not %3")
                                    .arg(number)
                                    .arg(expected)
                                    .arg(lines.size()));
        for (const QString& line : lines) {
            // Trimming serves the test alone; the line is stored with its blanks, since they are
            // part of the layout. A line break inside an entry would upset the count of two or
            // four checked above.
            if (line.trimmed().isEmpty() || line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')))
                reader.fail(*entry, QStringLiteral("an option line of question %1 is empty or breaks").arg(number));
        }
        result.insert(number, lines);
    }
    return result;
}

}  // namespace

const QuizReviewLayout& QuizReviewLayout::of(ContentLibrary& library)
{
    return library.record<QuizReviewLayout>(RelativePath, &QuizReviewLayout::load);
}

QuizReviewLayout QuizReviewLayout::load(const QString& path)
{
    const TomlReader reader(path);
    QuizReviewLayout layout;
    for (const toml::table* entry : reader.tables(reader.root(), "chapter")) {
        Chapter chapter;
        chapter.caption = quiz_banks::newCaption(reader, *entry, layout.m_chapters);
        chapter.onePerLine = questionNumbers(reader, *entry, "one_option_per_line");
        chapter.ideographicGaps = questionNumbers(reader, *entry, "ideographic_gaps");
        // onePerLine must be filled before this call, which takes the expected number of lines
        // from it.
        chapter.optionLines = optionLines(reader, *entry, chapter.onePerLine);
        // The chapter's own question count is not known here, so a change for any number up to
        // MaxQuestions is accepted.
        chapter.changes = quiz_banks::readChanges(reader, *entry, QuizKeyTable::MaxQuestions);
        layout.m_chapters << chapter;
    }
    reader.refuseUnknownKeys();
    return layout;
}

const QuizReviewLayout::Chapter* QuizReviewLayout::chapter(const QString& caption) const
{
    return quiz_banks::byCaption(m_chapters, caption);
}

QuizReviewLayout::Options QuizReviewLayout::options(const QString& caption, int number) const
{
    const Chapter* found = chapter(caption);
    // An unknown caption gives the defaults: both flags false and no lines.
    if (!found)
        return {};
    // value() returns an empty list for a question without given lines, which tells the caller to
    // lay them out from the options.
    return {found->onePerLine.contains(number), found->ideographicGaps.contains(number),
            found->optionLines.value(number)};
}

QList<TextChange> QuizReviewLayout::changes(const QString& caption, int number) const
{
    QList<TextChange> result;
    if (const Chapter* found = chapter(caption)) {
        // All changes of the question are collected, in bank order, because one question may have
        // several and a later one may build on the text an earlier one leaves.
        for (const TextChange& change : found->changes) {
            if (change.number == number)
                result << change;
        }
    }
    return result;
}
