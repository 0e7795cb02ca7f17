/*
 * Loads the key letters and sections of each chapter quiz and answers lookups by question number
 * or caption. load refuses a chapter unless its sections follow one another without gap or overlap
 * from question 1 to the last key. The entry methods build on that: a question within 1..N has one
 * letter and lies in exactly one section.
 */
#include "content/QuizKeyTable.h"

#include "content/ContentLibrary.h"
#include "content/QuizBankReader.h"
#include "content/TomlReader.h"

QString QuizKeyEntry::key(int q) const
{
    // Questions count from 1 and letters from 0: with "CBCAA", question 2 reads index 1, "B", and
    // question 6 gives the empty text.
    return q >= 1 && q <= count() ? QString(keys[q - 1]) : QString();
}

int QuizKeyEntry::sectionOf(int q) const
{
    for (int k = 0; k < sections.size(); ++k) {
        // Loaded sections do not overlap, so the first hit is the one match. The result counts
        // from 0, unlike the question number.
        if (sections[k].holds(q))
            return k;
    }
    return -1;
}

const QuizKeyTable& QuizKeyTable::of(ContentLibrary& library)
{
    return library.record<QuizKeyTable>(RelativePath, &QuizKeyTable::load);
}

QuizKeyTable QuizKeyTable::load(const QString& path)
{
    const TomlReader reader(path);
    QuizKeyTable table;
    for (const toml::table* chapter : reader.tables(reader.root(), "chapter")) {
        QuizKeyEntry entry;
        entry.caption = quiz_banks::newCaption(reader, *chapter, table.m_entries);
        entry.keys = reader.text(*chapter, "keys");
        if (entry.keys.isEmpty() || entry.count() > MaxQuestions)
            reader.fail(*chapter,
                        QStringLiteral("%1 keys, where 1 to %2 are possible").arg(entry.count()).arg(MaxQuestions));
        for (QChar letter : entry.keys) {
            // The comparison is case-sensitive, so a small "a" is refused, as is a blank between
            // letters.
            if (!QStringLiteral("ABCD").contains(letter))
                reader.fail(*chapter, QStringLiteral("key \"%1\" is not one of A, B, C, D").arg(letter));
        }
        const QList<const toml::table*> sections = reader.tables(*chapter, "sections");
        if (sections.size() < MinSections || sections.size() > MaxSections)
            reader.fail(*chapter, QStringLiteral("%1 sections, where %2 to %3 are possible")
                                      .arg(sections.size())
                                      .arg(MinSections)
                                      .arg(MaxSections));
        for (const toml::table* section : sections) {
            QuizSection part;
            part.name = reader.text(*section, "name");
            part.first = reader.integer(*section, "first");
            part.last = reader.integer(*section, "last");
            // The first section must start at 1 and each later one right after its predecessor.
            // Sections 1-2 and 3-5 pass, with 1 and then 3 expected; starting the second at 4
            // would leave question 3 without a section.
            const int expected = entry.sections.isEmpty() ? 1 : entry.sections.last().last + 1;
            if (part.first != expected || part.last < part.first)
                reader.fail(*section, QStringLiteral("section \"%1\" covers %2-%3 where one from %4 on was expected")
                                          .arg(part.name)
                                          .arg(part.first)
                                          .arg(part.last)
                                          .arg(expected));
            entry.sections << part;
        }
        // last() has an element here because fewer than MinSections were refused above. This
        // closes the far end: sections ending at 5 need exactly five keys.
        if (entry.sections.last().last != entry.count())
            reader.fail(*chapter, QStringLiteral("the sections end at %1, the keys at %2")
                                      .arg(entry.sections.last().last)
                                      .arg(entry.count()));
        table.m_entries << entry;
    }
    reader.refuseUnknownKeys();
    return table;
}

const QuizKeyEntry* QuizKeyTable::byCaption(const QString& caption) const
{
    return quiz_banks::byCaption(m_entries, caption);
}

const QuizKeyEntry* QuizKeyTable::find(const ChapterTable& chapters, HostGroup host, const QString& caption) const
{
    const Chapter* chapter = chapters.byCaption(caption);
    // The host is compared before the own entries are searched, so a chapter of the other window
    // gives nullptr even if this table has keys for it.
    return chapter && chapter->host == host ? byCaption(caption) : nullptr;
}
