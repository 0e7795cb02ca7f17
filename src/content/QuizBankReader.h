// What the loaders of the quiz banks read alike: the changes of a chapter and its caption.
#pragma once

#include "content/QuizQuestion.h"
#include "content/TomlReader.h"

#include <QList>
#include <QString>

namespace quiz_banks {

// The changes of a chapter table ([[chapter.change]]), numbers within 1..count; throws ContentError.
QList<TextChange> readChanges(const TomlReader& reader, const toml::table& chapter, int count);

// The caption of a [[chapter]] table of a bank, which no entry read before may have.
template <class Entry>
QString newCaption(const TomlReader& reader, const toml::table& chapter, const QList<Entry>& entries)
{
    const QString caption = reader.text(chapter, "caption");
    if (byCaption(entries, caption))
        reader.fail(chapter, QStringLiteral("chapter \"%1\" is given twice").arg(caption));
    return caption;
}

}  // namespace quiz_banks
