// Checks of stored texts that the content tests of several banks share.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace text_checks {

// The sections of one chapter in a study bank, in bank order.
template <class Section> QList<const Section*> sectionsOf(const QList<Section>& sections, const QString& chapter)
{
    QList<const Section*> result;
    for (const Section& section : sections) {
        if (section.chapter == chapter)
            result << &section;
    }
    return result;
}

// The table row of a chapter in a list of rows with a `caption`, or nullptr.
template <class Rows> const Rows* rowsOf(const QList<Rows>& rows, const QString& caption)
{
    for (const Rows& row : rows) {
        if (row.caption == caption)
            return &row;
    }
    return nullptr;
}

int leadingBlanks(const QString& text);
int trailingBlanks(const QString& text);

// What is wrong with a stored text, or the empty text: not empty, no tab, line breaks only as CR LF,
// never at either end and never two in a row; `oneLine` texts have none.
QString textFault(const QString& text, bool oneLine);

// Lines against a pattern whose null lines stand for any number of lines.
bool linesMatch(const QStringList& lines, const QStringList& pattern);

}  // namespace text_checks
