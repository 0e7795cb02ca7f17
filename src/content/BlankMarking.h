// How the marking reads one blank of a written paper besides its expected answer: what the keys accepted,
// exact, semicolon_after, expression, conditions, points and english of its paper-set bank say of it (the format
// is in PaperSet.h).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct BlankMarking {
    QStringList accepted;           // further right answers, each one whole answer
    bool exact = false;             // every blank typed in its answer counts, save those after it
    bool semicolonAfter = false;    // the listing ends the statement with its own ";" after the blank
    bool expression = false;        // a blank in words whose answer is one C expression
    QList<QStringList> conditions;  // the right forms of each condition, when it is a list of conditions
    QList<QStringList> points;      // a blank in words: the patterns of each point that its key makes
    QStringList english;            // a blank in words: the English names of its whole answer, as patterns

    bool operator==(const BlankMarking& other) const
    {
        return accepted == other.accepted && exact == other.exact && semicolonAfter == other.semicolonAfter &&
               expression == other.expression && conditions == other.conditions && points == other.points &&
               english == other.english;
    }
};
