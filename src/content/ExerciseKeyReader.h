// How the loaders of the error-correction and programming banks read the key of an entry.
#pragma once

#include "content/ExerciseKey.h"
#include "content/TomlReader.h"

#include <functional>

class ChapterTable;

namespace exercise_keys {

// Reads "chapter" and "set" of a bank entry and checks them against the chapter table, the sets the
// trainer lists for the chapter, the title and the keys read before (`taken`); throws ContentError
// naming the entry's line.
ExerciseKey read(const TomlReader& reader, const toml::table& entry, const ChapterTable& chapters,
                 int (*listedSets)(int chapterIndex), const QString& title,
                 const std::function<bool(const ExerciseKey&)>& taken);

}  // namespace exercise_keys
