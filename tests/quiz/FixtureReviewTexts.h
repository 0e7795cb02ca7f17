// The review texts of the quiz fixture as the review window shows them when a number of a marked quiz is
// clicked: the question's lines, its options two a line or one a line as the review layout says, and the key.
// For each chapter of the fixture, the lines of questions 1..N. Written out, so that the window's tests do not
// take them from the program's own composition.
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

const QMap<QString, QList<QStringList>>& fixtureReviewTexts();
