// What the paper-set loader reads of a bank entry, for the loader and for the readers of further keys.
#pragma once

#include "content/TomlReader.h"

#include <QList>
#include <QStringList>

namespace paper_set_reader {

// The `accepted` key of fill-in question `number` with those blanks: the further right answers of each
// blank, in the order of the blanks; throws ContentError for a blank the question does not own or an
// empty list or text.
QList<QStringList> readAcceptedAnswers(const TomlReader& reader, const toml::table& entry, const QList<int>& blanks,
                                       int number);

}  // namespace paper_set_reader
