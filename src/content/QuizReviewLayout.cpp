#include "content/QuizReviewLayout.h"

#include "content/ContentLibrary.h"
#include "content/QuizKeyTable.h"
#include "content/TomlReader.h"

namespace {

QList<int> questionNumbers(const TomlReader& reader, const toml::table& table, std::string_view key)
{
    if (!table.contains(key))
        return {};
    const QList<int> numbers = reader.integers(table, key);
    for (int number : numbers) {
        if (number < 1 || number > QuizKeyTable::MaxQuestions)
            reader.fail(*table.get(key), QStringLiteral("question %1 cannot exist").arg(number));
    }
    return numbers;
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
        chapter.changes = TextChange::readAll(reader, *entry, QuizKeyTable::MaxQuestions);
        layout.m_chapters << chapter;
    }
    return layout;
}

const QuizReviewLayout::Chapter* QuizReviewLayout::chapter(const QString& caption) const
{
    return quiz_banks::byCaption(m_chapters, caption);
}

bool QuizReviewLayout::onePerLine(const QString& caption, int number) const
{
    const Chapter* found = chapter(caption);
    return found && found->onePerLine.contains(number);
}

bool QuizReviewLayout::ideographicGaps(const QString& caption, int number) const
{
    const Chapter* found = chapter(caption);
    return found && found->ideographicGaps.contains(number);
}

QList<TextChange> QuizReviewLayout::changes(const QString& caption, int number) const
{
    QList<TextChange> result;
    if (const Chapter* found = chapter(caption)) {
        for (const TextChange& change : found->changes) {
            if (change.number == number)
                result << change;
        }
    }
    return result;
}
