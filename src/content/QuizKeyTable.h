// The keys and sections of the chapter quizzes: for each chapter its number of questions N, the key
// letter of every question 1..N and the two to four sections by which the review counts right answers.
// The marking, the quiz windows (for N) and the review texts (for the key letter) read it.
//
// Bank format: content/quiz/keys.toml.
//
//     [[chapter]]
//     caption = "函数"            # the chapter caption, exactly as in study/chapters.toml
//     keys = "CBCAA"              # the key of question q is letter q; N is the length
//     sections = [                # in order; together they cover 1..N, each at least one question
//         { name = "函数的定义和调用", first = 1, last = 2 },
//         { name = "函数之间数据的传递", first = 3, last = 5 },
//     ]
#pragma once

#include "content/ChapterTable.h"
#include "content/QuizQuestion.h"

#include <QList>
#include <QString>

class ContentLibrary;

struct QuizSection {
    QString name;
    int first = 0;
    int last = 0;

    int size() const { return last - first + 1; }
    bool holds(int q) const { return q >= first && q <= last; }
};

struct QuizKeyEntry {
    QString caption;
    QString keys;
    QList<QuizSection> sections;

    // N, the number of quiz questions of the chapter.
    int count() const { return int(keys.size()); }
    // The key letter of question q, or the empty text outside 1..N.
    QString key(int q) const;
    // The index of the section that holds question q, or -1 outside 1..N.
    int sectionOf(int q) const;
};

class QuizKeyTable {
public:
    static constexpr int MaxQuestions = 40;
    static constexpr int MinSections = 2;
    static constexpr int MaxSections = 4;
    static inline const QString RelativePath = QStringLiteral("quiz/keys.toml");

    static const QuizKeyTable& of(ContentLibrary& library);
    // Parses a key table; throws ContentError.
    static QuizKeyTable load(const QString& path);

    const QList<QuizKeyEntry>& entries() const { return m_entries; }
    // The entry of a caption, exact comparison.
    const QuizKeyEntry* byCaption(const QString& caption) const;
    // The entry of a caption among the chapters of one quiz window: a chapter that the other window
    // holds, or that the chapter table does not know, finds nothing.
    const QuizKeyEntry* find(const ChapterTable& chapters, HostGroup host, const QString& caption) const;

private:
    QList<QuizKeyEntry> m_entries;
};
