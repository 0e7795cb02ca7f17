// How the review window lays out the quiz questions: which questions show their options one to a
// line, which part two options of a line with ideographic spaces, the questions whose option lines are
// given word for word, and the few texts in which the review differs from the question the quiz showed.
//
// Bank format: content/quiz/review.toml.
//
//     [[chapter]]
//     caption = "数据结构与算法"      # exactly as in study/chapters.toml
//     one_option_per_line = [3, 5]     # optional; every other question shows (A) (B), then (C) (D)
//     ideographic_gaps = [19]          # optional; the other two-option lines are parted by blanks
//
//     [[chapter.option_lines]]         # optional; the option lines of one question, blanks and
//     number = 2                       # ideographic spaces (\u3000) as shown: two lines, or four
//     lines = ["(A)1     (B)2", "(C)4           (D) 5"]    # for a question in one_option_per_line
//
//     [[chapter.change]]               # optional; see QuizQuestion.h
//     number = 6
//     field = "option_b"
//     text = "(B)n=i"
#pragma once

#include "content/QuizQuestion.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class ContentLibrary;

class QuizReviewLayout {
public:
    static inline const QString RelativePath = QStringLiteral("quiz/review.toml");

    static const QuizReviewLayout& of(ContentLibrary& library);
    // Parses a layout bank; throws ContentError.
    static QuizReviewLayout load(const QString& path);

    // How the review shows the options of one question.
    struct Options {
        bool onePerLine = false;
        bool ideographicGaps = false;
        QStringList lines;  // the option lines given word for word; empty: laid out from the options
    };
    Options options(const QString& caption, int number) const;
    // The changes of question `number` of the chapter, in bank order.
    QList<TextChange> changes(const QString& caption, int number) const;

    struct Chapter {
        QString caption;
        QList<int> onePerLine;
        QList<int> ideographicGaps;
        QMap<int, QStringList> optionLines;
        QList<TextChange> changes;
    };
    const QList<Chapter>& chapters() const { return m_chapters; }

private:
    const Chapter* chapter(const QString& caption) const;

    QList<Chapter> m_chapters;
};
