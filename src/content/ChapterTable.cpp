/*
 * Parses the chapter bank into a list in which a chapter's position equals its index, so finding
 * one by index is a plain subscript, while finding one by caption and building the quiz order scan
 * the list. Entries are checked as they are read, and a bad one ends the load with an error. When
 * the table is fetched through the library, that error becomes a warning and an empty table, in
 * which every lookup gives nullptr.
 */
#include "content/ChapterTable.h"

#include "content/ContentLibrary.h"
#include "content/TomlReader.h"

bool Chapter::hasProgramExamples() const
{
    return sections.contains(ChapterTable::ProgramExamplesSection);
}

const ChapterTable& ChapterTable::of(ContentLibrary& library)
{
    return library.record<ChapterTable>(RelativePath, &ChapterTable::load);
}

ChapterTable ChapterTable::load(const QString& path)
{
    const TomlReader reader(path);
    ChapterTable table;
    for (const toml::table* entry : reader.tables(reader.root(), "chapter")) {
        Chapter chapter;
        chapter.index = reader.integer(*entry, "index");
        // The index must equal the number of chapters already stored: after three chapters the
        // next must say 3. This rules out gaps, duplicates and reordering, on which byIndex
        // depends.
        if (chapter.index != table.count())
            reader.fail(*entry,
                        QStringLiteral("chapter %1 where %2 was expected").arg(chapter.index).arg(table.count()));
        chapter.caption = reader.text(*entry, "caption");
        const QString group = reader.text(*entry, "group");
        if (group == QLatin1String("CLanguage"))
            chapter.group = ChapterGroup::CLanguage;
        else if (group == QLatin1String("Basics"))
            chapter.group = ChapterGroup::Basics;
        else
            reader.fail(*entry, QStringLiteral("unknown group \"%1\"").arg(group));
        const QString host = reader.text(*entry, "host_group");
        if (host == QLatin1String("A"))
            chapter.host = HostGroup::A;
        else if (host == QLatin1String("B"))
            chapter.host = HostGroup::B;
        else
            reader.fail(*entry, QStringLiteral("unknown host group \"%1\"").arg(host));
        chapter.sections = reader.texts(*entry, "sections");
        if (chapter.sections.isEmpty())
            reader.fail(*entry, QStringLiteral("chapter %1 has no sections").arg(chapter.index));
        table.m_chapters << chapter;
    }
    reader.refuseUnknownKeys();
    return table;
}

const Chapter* ChapterTable::byIndex(int index) const
{
    // The range test also turns -1, the index of a default Chapter, into nullptr. The pointer
    // leads into the table's own list, so it must not outlive the table.
    return index >= 0 && index < count() ? &m_chapters[index] : nullptr;
}

const Chapter* ChapterTable::byCaption(const QString& caption) const
{
    for (const Chapter& chapter : m_chapters) {
        if (chapter.caption == caption)
            return &chapter;
    }
    return nullptr;
}

QList<int> ChapterTable::quizOrder() const
{
    QList<int> order;
    // One pass per group keeps the table's order inside each group: C, Basics, C at indices 0, 1,
    // 2 gives 1, 0, 2.
    for (ChapterGroup group : {ChapterGroup::Basics, ChapterGroup::CLanguage}) {
        for (const Chapter& chapter : m_chapters) {
            if (chapter.group == group)
                order << chapter.index;
        }
    }
    return order;
}

QString ChapterTable::groupCaption(ChapterGroup group)
{
    return group == ChapterGroup::Basics ? QStringLiteral("公共基础知识") : QStringLiteral("C语言程序设计");
}
