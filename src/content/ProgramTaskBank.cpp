/*
 * Reads the programming tasks from their TOML bank and finds them again by chapter caption and set
 * index. The chapter table is fetched first, because load passes it on when it reads each key. A
 * task enters the bank after its key and both texts have been read.
 */
#include "content/ProgramTaskBank.h"

#include "content/ChapterTable.h"
#include "content/ContentLibrary.h"
#include "content/ExerciseKeyReader.h"
#include "content/TomlReader.h"

const ProgramTaskBank& ProgramTaskBank::of(ContentLibrary& library)
{
    const ChapterTable& chapters = ChapterTable::of(library);
    return library.record<ProgramTaskBank>(RelativePath,
                                           [&chapters](const QString& path) { return load(path, chapters); });
}

ProgramTaskBank ProgramTaskBank::load(const QString& path, const ChapterTable& chapters)
{
    const TomlReader reader(path);
    ProgramTaskBank bank;
    for (const toml::table* entry : reader.checkedTables(reader.root(), "task")) {
        ProgramTask task;
        task.taskText = reader.text(*entry, "task_text");
        // The lambda searches the tasks stored so far; this one is appended at the end of the
        // pass, so it cannot meet itself.
        task.key = exercise_keys::read(reader, *entry, chapters, &ProgramTaskBank::listedSets, task.taskText,
                                       [&bank](const ExerciseKey& key) { return findByKey(bank.m_tasks, key); });
        task.modelProgram = reader.text(*entry, "model_program");
        if (task.modelProgram.isEmpty())
            reader.fail(*entry, QStringLiteral("the model program is empty"));
        bank.m_tasks << task;
    }
    reader.refuseUnknownKeys();
    return bank;
}

int ProgramTaskBank::listedSets(int chapterIndex)
{
    // Chapter 9 gives 2, chapter 10 gives 1; chapters 0 and 14 and everything above 15 fall
    // through to 0.
    if (chapterIndex == 1 || (chapterIndex >= 10 && chapterIndex <= 12) || chapterIndex == 15)
        return 1;
    if ((chapterIndex >= 2 && chapterIndex <= 9) || chapterIndex == 13)
        return 2;
    return 0;
}

const ProgramTask* ProgramTaskBank::find(const QString& chapterCaption, int setIndex) const
{
    return findByKey(m_tasks, {chapterCaption, setIndex});
}
