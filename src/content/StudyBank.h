// What the two banks of chapter study (the choice bank and the fill-in bank) share: a folder with one
// TOML file per chapter, sections keyed by the pair (chapter caption, section caption), and the questions
// of a section numbered 1..N without a gap.
//
// Layout of a chapter file (the question fields are the bank's own, see ChoiceBank.h and FillBank.h):
//
//     chapter = "数据结构与算法"      # the chapter caption, exactly as in study/chapters.toml
//
//     [[section]]
//     caption = "算法"                 # the section caption, exactly as in the chapter's section list
//
//     [[section.question]]
//     number = 1                       # 1, 2, ... N in order
//     ...
//
// Captions are keys: they are compared whole, character by character, with no trimming and no folding.
// A pair may occur once in a bank, wherever its file is.
#pragma once

#include "content/TomlReader.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace study_bank {

// Reads every chapter file of the folder (in file name order): `onSection` for each [[section]] with
// the chapter and section captions, then `onQuestion` for each of its [[section.question]] tables, whose
// numbers are checked to run 1..N. Throws ContentError naming file and line of anything malformed: a
// folder without bank files, a section without questions, a gap in the numbers, a pair given twice.
void read(const QString& folder,
          const std::function<void(const TomlReader&, const QString& chapter, const QString& section,
                                   const toml::table& table)>& onSection,
          const std::function<void(const TomlReader&, const toml::table& question)>& onQuestion);

// The section of the pair in a list of sections with `chapter` and `caption` members, or nullptr.
template <class Section>
const Section* find(const QList<Section>& sections, const QString& chapter, const QString& caption)
{
    for (const Section& section : sections) {
        if (section.chapter == chapter && section.caption == caption)
            return &section;
    }
    return nullptr;
}

}  // namespace study_bank
