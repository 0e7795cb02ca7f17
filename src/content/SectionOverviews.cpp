/*
 * Loads the overview texts of the chapter browser and finds them by chapter index and list
 * position. load checks the bank against the chapter table: the same chapters in the same order,
 * and one text per section apart from the shared program examples item. Because of that, text can
 * use both indexes directly as list positions.
 */
#include "content/SectionOverviews.h"

#include "content/ChapterTable.h"
#include "content/ContentLibrary.h"
#include "content/TomlReader.h"

const SectionOverviews& SectionOverviews::of(ContentLibrary& library)
{
    const ChapterTable& chapters = ChapterTable::of(library);
    return library.record<SectionOverviews>(RelativePath,
                                            [&chapters](const QString& path) { return load(path, chapters); });
}

SectionOverviews SectionOverviews::load(const QString& path, const ChapterTable& chapters)
{
    const TomlReader reader(path);
    SectionOverviews bank;
    bank.m_programExamples = reader.text(reader.root(), "program_examples");
    const QList<const toml::table*> entries = reader.tables(reader.root(), "chapter");
    for (const toml::table* entry : entries) {
        const int index = reader.integer(*entry, "index");
        const Chapter* chapter = chapters.byIndex(index);
        // The index must equal the number of chapters read so far, which rules out gaps, repeats
        // and a changed order. After two chapters, 0 and 1, the next must be 2.
        if (index != int(bank.m_chapters.size()) || !chapter)
            reader.fail(*entry,
                        QStringLiteral("chapter %1 where %2 was expected").arg(index).arg(bank.m_chapters.size()));
        ChapterTexts texts;
        texts.sections = reader.texts(*entry, "overviews");
        texts.hasProgramExamples = chapter->hasProgramExamples();
        // The program examples section has its text outside the chapters, so a chapter of five
        // sections that includes it needs four texts here.
        const int expected = int(chapter->sections.size()) - (texts.hasProgramExamples ? 1 : 0);
        if (texts.sections.size() != expected)
            reader.fail(*entry, QStringLiteral("chapter %1 has %2 sections besides \"%3\", not %4")
                                    .arg(index)
                                    .arg(expected)
                                    .arg(ChapterTable::ProgramExamplesSection)
                                    .arg(texts.sections.size()));
        bank.m_chapters << texts;
    }
    // The loop checks each entry it meets; a bank that stops too early shows up here.
    if (bank.m_chapters.size() != chapters.count())
        reader.fail(reader.root(), QStringLiteral("%1 chapters where the chapter table has %2")
                                       .arg(bank.m_chapters.size())
                                       .arg(chapters.count()));
    reader.refuseUnknownKeys();
    return bank;
}

std::optional<QString> SectionOverviews::text(int chapterIndex, int listIndex) const
{
    if (chapterIndex < 0 || chapterIndex >= int(m_chapters.size()) || listIndex < 0)
        return std::nullopt;
    const ChapterTexts& chapter = m_chapters[chapterIndex];
    // With four texts, positions 0 to 3 come from the chapter. Position 4 gives the shared text if
    // the chapter has program examples, and position 5 gives nothing.
    if (listIndex < int(chapter.sections.size()))
        return chapter.sections[listIndex];
    // "程序实例" is the last item of a chapter that has it.
    if (chapter.hasProgramExamples && listIndex == int(chapter.sections.size()))
        return m_programExamples;
    return std::nullopt;
}
