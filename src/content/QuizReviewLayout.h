// How the review window lays out the quiz questions: which questions show their options one to a
// line, which part two options of a line with ideographic spaces, and the few texts in which the
// review differs from the question the quiz showed.
//
// Bank format: content/quiz/review.toml.
//
//     [[chapter]]
//     caption = "数据结构与算法"      # exactly as in study/chapters.toml
//     one_option_per_line = [3, 5]     # optional; every other question shows (A) (B), then (C) (D)
//     ideographic_gaps = [19]          # optional; the other two-option lines are parted by blanks
//
//     [[chapter.change]]               # optional; see QuizQuestion.h
//     number = 6
//     field = "option_b"
//     text = "(B)n=i"
#pragma once

#include "content/QuizQuestion.h"

#include <QList>
#include <QString>

class ContentLibrary;

class QuizReviewLayout {
public:
    static inline const QString RelativePath = QStringLiteral("quiz/review.toml");

    static const QuizReviewLayout& of(ContentLibrary& library);
    // Parses a layout bank; throws ContentError.
    static QuizReviewLayout load(const QString& path);

    bool onePerLine(const QString& caption, int number) const;
    bool ideographicGaps(const QString& caption, int number) const;
    // The changes of question `number` of the chapter, in bank order.
    QList<TextChange> changes(const QString& caption, int number) const;

    struct Chapter {
        QString caption;
        QList<int> onePerLine;
        QList<int> ideographicGaps;
        QList<TextChange> changes;
    };
    const QList<Chapter>& chapters() const { return m_chapters; }

private:
    const Chapter* chapter(const QString& caption) const;

    QList<Chapter> m_chapters;
};
