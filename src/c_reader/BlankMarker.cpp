/*
 * Finds a numbered blank in a question's text by going through the matches of one shared pattern.
 */
#include "c_reader/BlankMarker.h"

namespace paper_scoring {

const QRegularExpression& blankMarker()
{
    static const QRegularExpression marker(QStringLiteral("_*【(\\d+)】_*"));
    return marker;
}

std::pair<qsizetype, qsizetype> markerOf(const QString& question, int blank)
{
    for (const QRegularExpressionMatch& match : blankMarker().globalMatch(question)) {
        // Compared as numbers, so 【07】 is blank 7; of repeated markers the first counts.
        if (match.captured(1).toInt() == blank)
            return {match.capturedStart(), match.capturedEnd()};
    }
    return {-1, -1};
}

}  // namespace paper_scoring
