// What a section of either chapter study bank is: the exact pair of captions that keys it and its
// questions, numbered 1..N.
#pragma once

#include <QList>
#include <QString>

template <class Question> struct StudySection {
    QString chapter;            // chapter caption
    QString caption;            // section caption
    QList<Question> questions;  // question n at n - 1

    // N: the last number of the section, where stepping stops.
    int count() const { return int(questions.size()); }
    // Question n, or nullptr outside 1..N.
    const Question* question(int n) const { return n >= 1 && n <= count() ? &questions[n - 1] : nullptr; }
};
