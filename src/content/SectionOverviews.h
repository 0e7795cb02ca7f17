// The short overview of every section of the chapter browser, looked up by the chapter index and the
// position of the section in the chapter's list (not by its caption: "算法" stands in two chapters with
// two texts). Every "程序实例" item shares one text.
//
// Bank format (content/study/overviews.toml):
//
//     program_examples = "    本部分主要通过程序实例..."   # the shared text of every "程序实例" item
//
//     [[chapter]]                # 20 of them, index 0..19 in order
//     index = 16
//     overviews = ["    本部分主要掌握...", ...]   # one per section in list order, "程序实例" left out
//
// The number of texts of a chapter must match its sections in the chapter table.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class ChapterTable;
class ContentLibrary;

class SectionOverviews {
public:
    static inline const QString RelativePath = QStringLiteral("study/overviews.toml");

    // The overviews of the library, checked against its chapter table.
    static const SectionOverviews& of(ContentLibrary& library);
    // Parses an overview bank; throws ContentError.
    static SectionOverviews load(const QString& path, const ChapterTable& chapters);

    // The text of the list item at listIndex of the chapter, or nothing for a pair without an item.
    std::optional<QString> text(int chapterIndex, int listIndex) const;

private:
    struct ChapterTexts {
        QStringList sections;
        bool hasProgramExamples = false;
    };
    QList<ChapterTexts> m_chapters;
    QString m_programExamples;
};
