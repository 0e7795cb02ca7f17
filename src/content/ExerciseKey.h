// The key of the error-correction and programming exercises: the chapter caption, compared exactly, and
// the set index (0 for "第一套", 1 for "第二套"). In the banks a set is written as its number k (1 or 2),
// and every exercise title starts with N_k. where N is the chapter index plus 1 ("9_2." is the second set
// of the chapter of index 8).
#pragma once

#include <QList>
#include <QString>

struct ExerciseKey {
    QString chapter;
    int setIndex = -1;

    bool operator==(const ExerciseKey& other) const { return chapter == other.chapter && setIndex == other.setIndex; }

    // "9_2." for the second set of the chapter of index 8.
    static QString titlePrefix(int chapterIndex, int setIndex);
};

// The entry of a bank with that key (a `key` member), or nullptr.
template <class Entry> const Entry* findByKey(const QList<Entry>& entries, const ExerciseKey& key)
{
    for (const Entry& entry : entries) {
        if (entry.key == key)
            return &entry;
    }
    return nullptr;
}
