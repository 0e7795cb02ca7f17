// Marking a chapter quiz: each answer against its key, a correct-answer rate per section and the
// conclusion text. Plain rules without windows; the review window shows the result of a quiz.
#pragma once

#include "content/ChapterTable.h"
#include "content/QuizKeyTable.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quiz_scoring {

// A C chapter is weak below 60 and excellent at 90 or more in every section; a basics chapter is
// weak below 85 and has no level above passing.
constexpr int WeakRate = 60;
constexpr int ExcellentRate = 90;
constexpr int BasicsPassRate = 85;

inline const QString WeakHead = QStringLiteral("   你应该加强");
inline const QString WeakTail = QStringLiteral("的学习和训练");
inline const QString ExcellentConclusion = QStringLiteral("   你本章的学习已达到优秀水平，向你表示祝贺！");
inline const QString PassConclusion =
    QStringLiteral("   你本章的学习基本过关了，但某些章节未达到优秀水平，希望你继续努力。");
inline const QString BasicsPassConclusion =
    QStringLiteral("   你本部分的学习可以过关了，向你表示祝贺！希望你继续努力。");

enum class Mark { Right, Wrong, Unanswered };

struct SectionResult {
    QString name;
    int rate = 0;
};

struct QuizResult {
    QList<Mark> marks;  // question q at q - 1, for 1..N
    QList<SectionResult> sections;
    QString conclusion;
};

// The whole-number part of right x 100 / size, never rounded up: 2 of 3 is 66.
int sectionRate(int right, int size);
// An empty answer is unanswered; anything but the key letter is wrong.
Mark mark(const QString& answer, const QString& key);
// The threshold below which a section of the group is weak.
int weakRate(ChapterGroup group);
QString conclusion(ChapterGroup group, const QList<SectionResult>& sections);
// Marks the answers (answer q at q - 1; missing ones count as unanswered) of questions 1..N.
QuizResult score(const QuizKeyEntry& entry, ChapterGroup group, const QStringList& answers);

}  // namespace quiz_scoring
