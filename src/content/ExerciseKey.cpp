/*
 * Reads an exercise's key from its bank entry and checks chapter, set number, title and uniqueness
 * in that order, because each check uses what the earlier ones established.
 */
#include "content/ExerciseKey.h"

#include "content/ChapterTable.h"
#include "content/ExerciseKeyReader.h"

QString ExerciseKey::titlePrefix(int chapterIndex, int setIndex)
{
    // The closing dot matters to the title check: "9_1" alone would also match a title starting
    // with "9_12.".
    return QStringLiteral("%1_%2.").arg(chapterIndex + 1).arg(setIndex + 1);
}

ExerciseKey exercise_keys::read(const TomlReader& reader, const toml::table& entry, const ChapterTable& chapters,
                                int (*listedSets)(int chapterIndex), const QString& title,
                                const std::function<bool(const ExerciseKey&)>& taken)
{
    ExerciseKey key;
    key.chapter = reader.text(entry, "chapter");
    const Chapter* chapter = chapters.byCaption(key.chapter);
    // fail has to leave by exception here, as the code below dereferences chapter.
    if (!chapter || !chapter->hasProgramExamples())
        reader.fail(
            entry,
            QStringLiteral("\"%1\" is no chapter with \"%2\"").arg(key.chapter, ChapterTable::ProgramExamplesSection));
    const int set = reader.integer(entry, "set");
    if (set < 1 || set > listedSets(chapter->index))
        reader.fail(entry, QStringLiteral("\"%1\" lists no set %2").arg(key.chapter).arg(set));
    key.setIndex = set - 1;
    const QString prefix = ExerciseKey::titlePrefix(chapter->index, key.setIndex);
    if (!title.startsWith(prefix))
        reader.fail(entry, QStringLiteral("the title must start with \"%1\"").arg(prefix));
    // Asked last, when both fields that key equality compares are set.
    if (taken(key))
        reader.fail(entry, QStringLiteral("a second entry for set %1 of \"%2\"").arg(set).arg(key.chapter));
    return key;
}
