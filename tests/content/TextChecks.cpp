/*
 * Measures blanks, finds the first formatting fault in a text with CR LF line ends, and matches
 * lists of lines against patterns with gaps.
 */
#include "TextChecks.h"

namespace text_checks {

namespace {

const QString CrLf = QStringLiteral("\r\n");

}  // namespace

int leadingBlanks(const QString& text)
{
    int blanks = 0;
    while (blanks < text.size() && text[blanks] == QLatin1Char(' '))
        ++blanks;
    return blanks;
}

int trailingBlanks(const QString& text)
{
    int blanks = 0;
    // Only spaces count; a text of spaces alone is counted in full from either end.
    while (blanks < text.size() && text[text.size() - 1 - blanks] == QLatin1Char(' '))
        ++blanks;
    return blanks;
}

QString textFault(const QString& text, bool oneLine)
{
    if (text.trimmed().isEmpty())
        return QStringLiteral("is empty");
    if (text.contains(QLatin1Char('\t')))
        return QStringLiteral("holds a tab");
    // Once the pairs are gone, a CR or LF still left stood alone.
    const QString unpaired = QString(text).remove(CrLf);
    if (unpaired.contains(QLatin1Char('\r')) || unpaired.contains(QLatin1Char('\n')))
        return QStringLiteral("holds a CR or LF outside a CR LF pair");
    if (oneLine && text.contains(CrLf))
        return QStringLiteral("has more than one line");
    if (text.startsWith(CrLf) || text.endsWith(CrLf) || text.contains(CrLf + CrLf))
        return QStringLiteral("has an empty line");
    // A null string means that no fault was found.
    return {};
}

bool linesMatch(const QStringList& lines, const QStringList& pattern)
{
    if (pattern.isEmpty())
        return lines.isEmpty();
    // A null string, unlike an empty one, stands for a run of lines, even none. {a, null, c}
    // matches a b c and a c: each length of the run is tried in turn.
    if (pattern.first().isNull()) {
        for (int skip = 0; skip <= lines.size(); ++skip) {
            if (linesMatch(lines.mid(skip), pattern.mid(1)))
                return true;
        }
        return false;
    }
    return !lines.isEmpty() && lines.first() == pattern.first() && linesMatch(lines.mid(1), pattern.mid(1));
}

}  // namespace text_checks
