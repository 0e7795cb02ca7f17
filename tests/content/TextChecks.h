// Checks of stored texts that the content tests of several banks share.
#pragma once

#include <QString>
#include <QStringList>

namespace text_checks {

int leadingBlanks(const QString& text);
int trailingBlanks(const QString& text);

// What is wrong with a stored text, or the empty text: not empty, no tab, line breaks only as CR LF,
// never at either end and never two in a row; `oneLine` texts have none.
QString textFault(const QString& text, bool oneLine);

// Lines against a pattern whose null lines stand for any number of lines.
bool linesMatch(const QStringList& lines, const QStringList& pattern);

}  // namespace text_checks
