/*
 * Marks a quiz in one pass: score compares each answer with its key, counts the right ones per
 * section, turns the counts into whole percentages and lets conclusion choose the text from those
 * rates and the chapter group.
 */
#include "rules/QuizScoring.h"

namespace quiz_scoring {

int sectionRate(int right, int size)
{
    // Multiplying first keeps the percentage in whole numbers: 5 of 6 is 500 / 6 = 83, which
    // passes in a C chapter but is weak in a basics chapter.
    return size > 0 ? right * 100 / size : 0;
}

Mark mark(const QString& answer, const QString& key)
{
    if (answer == key)
        return Mark::Right;
    return answer.isEmpty() ? Mark::Unanswered : Mark::Wrong;
}

int weakRate(ChapterGroup group)
{
    return group == ChapterGroup::Basics ? BasicsPassRate : WeakRate;
}

QString conclusion(ChapterGroup group, const QList<SectionResult>& sections)
{
    QString weak;
    bool excellent = true;
    for (const SectionResult& section : sections) {
        if (section.rate < weakRate(group))
            weak += QLatin1Char('[') + section.name + QLatin1Char(']');
        excellent = excellent && section.rate >= ExcellentRate;
    }
    if (!weak.isEmpty())
        return WeakHead + weak + WeakTail;
    if (group == ChapterGroup::Basics)
        return BasicsPassConclusion;
    return excellent ? ExcellentConclusion : PassConclusion;
}

QuizResult score(const QuizKeyEntry& entry, ChapterGroup group, const QStringList& answers)
{
    QuizResult result;
    QList<int> right(entry.sections.size(), 0);
    for (int q = 1; q <= entry.count(); ++q) {
        // Questions count from 1 and answers from 0; value() gives an empty string past the end of
        // a short list.
        const Mark m = mark(answers.value(q - 1), entry.key(q));
        result.marks << m;
        if (m == Mark::Right)
            ++right[entry.sectionOf(q)];
    }
    for (int k = 0; k < entry.sections.size(); ++k)
        result.sections << SectionResult{entry.sections[k].name, sectionRate(right[k], entry.sections[k].size())};
    result.conclusion = conclusion(group, result.sections);
    return result;
}

}  // namespace quiz_scoring
