// The cases drawn from what a question's program reads ([fill_in.cases] of its paper set, PaperSet.h), on which the
// marking runs a code blank's form besides the hand-written data sets, the key's runs giving what each must print.
//
// Each value gives its boundaries, and the first cases take them: a whole number its bounds, the numbers next to
// them, -1, 0 and 1 (those within the bounds) and the further boundaries it names; a number with decimals its bounds,
// 0, the smallest step on either side and 1, and where it has a reach, its smallest and largest magnitudes and a power
// of ten halfway, on each side of 0 that its bounds allow; a text the empty text, each character alone, a text of
// characters drawn at random of each size between (one and two bytes more than the fewest, one halfway in order of
// magnitude, one less than the most), and at the most bytes its first character repeated, all its characters in turn
// from the first and from the last, and its first character repeated with its last at the end, then at the start; an
// array its fewest values, as many as each size between (drawn at random), then the most values all the smallest,
// rising, falling, the largest first, the largest last, a 0 early and the largest last, the largest first and last (a
// tie), all the largest, all negative (an array in rising order sorted); a choice each of its texts. So a list, a
// text or a file comes with none, one and two of its elements and with as many as its bounds allow. The boundaries
// of all values are taken side by side, each value at the same place in its list (ties: a=b), a value whose list is
// shorter drawing at random; where two numbers or more are drawn, then once with each number one place further on
// than the one before it, round its list, and once one place back (neighbours: a=b-1, a=b+1), the other values at
// random. Then `sample` cases draw every value at random within its bounds, a number half of the time near 0 and a
// size half of the time near its fewest. A case that repeats an earlier one is left out.
//
// The draws come from a generator of their own (splitmix64), seeded by the cases' own seed or one made from the
// set's name and the question's first blank: the same question gets the same cases on every machine and at every
// start, so that a verdict never varies between runs.
#pragma once

#include "content/PaperSet.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

namespace drawn_cases {

// One case: the templates of the cases with every ${...} filled.
struct Case {
    std::optional<QString> input;
    std::optional<QStringList> arguments;
    QList<PaperProgramFile> files;
    QList<QPair<QString, QString>> replace;  // (old, new) in the program
    bool operator==(const Case& other) const
    {
        return input == other.input && arguments == other.arguments && replace == other.replace &&
               filesText() == other.filesText();
    }
    QString filesText() const;
};

// The seed of question k's draws: its cases' own, else one made from the set's name and the question's first blank.
quint64 seedOf(const PaperSet& set, int k);

// The cases drawn from `cases` with that seed, the boundaries first.
QList<Case> draw(const PaperCases& cases, quint64 seed);

}  // namespace drawn_cases
