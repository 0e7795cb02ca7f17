// The control names of the quiz's answer sheet and of the review window's grid and section table.
// The names do not follow the question order; these functions are the one place that binds them.
#pragma once

#include <QString>

namespace quiz_grids {

constexpr int Cells = 40;

// The answer sheet of Form4 and Form29, question q = 1..40.
QString sheetNumberLabel(int q);
QString sheetAnswerCell(int q);

// The review window Form3, question n = 1..40.
QString reviewNumberCell(int n);
QString reviewAnswerCell(int n);
QString reviewKeyCell(int n);

// The section table of Form3, place k = 1..4.
QString sectionNameCell(int k);
QString sectionRateCell(int k);

}  // namespace quiz_grids
