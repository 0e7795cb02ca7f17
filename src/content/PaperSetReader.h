// What the paper-set loader reads of a bank entry, for the loader and for the readers of further keys.
#pragma once

#include "content/BlankMarking.h"
#include "content/TomlReader.h"

#include <QList>
#include <QStringList>

namespace paper_set_reader {

// The marking keys (accepted, exact, semicolon_after, expression, conditions) of fill-in question `number` with those
// blanks, one record for each blank in the order of the blanks; throws ContentError for a blank the question
// does not own, an empty list or text, or fewer than two conditions.
QList<BlankMarking> readBlankMarkings(const TomlReader& reader, const toml::table& entry, const QList<int>& blanks,
                                      int number);

}  // namespace paper_set_reader
