/*
 * Walks the chapter files of a bank in name order and hands each section, then its questions, to
 * the caller's two callbacks, which take from the tables what they need. Checks and callbacks
 * alternate, so a ContentError can arrive after part of the bank was delivered. The reader lives
 * for one turn of the file loop: a callback must not keep the reader or a table beyond that.
 */
#include "content/StudyBank.h"

#include <QDir>
#include <QPair>
#include <QSet>

namespace study_bank {

void read(const QString& folder,
          const std::function<void(const TomlReader&, const QString& chapter, const QString& section,
                                   const toml::table& table)>& onSection,
          const std::function<void(const TomlReader&, const toml::table& question)>& onQuestion)
{
    const QDir dir(folder);
    const QStringList names = dir.entryList({QStringLiteral("*.toml")}, QDir::Files, QDir::Name);
    if (names.isEmpty())
        throw ContentError(folder, 0, QStringLiteral("no bank files in the folder"));

    // Stands outside the file loop, so that a pair repeated in another file is refused too.
    QSet<QPair<QString, QString>> seen;
    for (const QString& name : names) {
        const TomlReader reader(dir.filePath(name));
        const QString chapter = reader.text(reader.root(), "chapter");
        const QList<const toml::table*> sections = reader.tables(reader.root(), "section");
        if (sections.isEmpty())
            reader.fail(reader.root(), QStringLiteral("chapter \"%1\" has no sections").arg(chapter));
        for (const toml::table* section : sections) {
            const QString caption = reader.text(*section, "caption");
            if (seen.contains({chapter, caption}))
                reader.fail(*section,
                            QStringLiteral("section \"%1\" of chapter \"%2\" is given twice").arg(caption, chapter));
            seen.insert({chapter, caption});
            onSection(reader, chapter, caption, *section);

            const QList<const toml::table*> questions = reader.checkedTables(*section, "question");
            if (questions.isEmpty())
                reader.fail(*section, QStringLiteral("section \"%1\" has no questions").arg(caption));
            // Starts again in each section: the numbers 1, 2, 4 deliver two questions and fail at
            // the third.
            int expected = 1;
            for (const toml::table* question : questions) {
                const int number = reader.integer(*question, "number");
                if (number != expected)
                    reader.fail(*question,
                                QStringLiteral("question %1 where %2 was expected").arg(number).arg(expected));
                onQuestion(reader, *question);
                ++expected;
            }
        }
        // Has to follow the callbacks, because the keys they ask for become known only then.
        reader.refuseUnknownKeys();
    }
}

}  // namespace study_bank
