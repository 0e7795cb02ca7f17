// Where a blank stands in the text of its question: its marker "____【j】____". The reading of C finds the
// code of the blank's line around it, the reading of words the words of its sentence. Pure text, no widgets.
#pragma once

#include <QRegularExpression>
#include <QString>

#include <utility>

namespace paper_scoring {

// The marker of a blank in its question's text: "____【j】____", its underscores with it, the number j captured.
const QRegularExpression& blankMarker();

// Where the marker of blank `blank` stands in a question's text: its first character and the one after it; -1, -1
// when the text has none.
std::pair<qsizetype, qsizetype> markerOf(const QString& question, int blank);

}  // namespace paper_scoring
