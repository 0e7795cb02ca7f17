// The control names of the quiz windows' answer sheet and of the review window's grid and section table,
// written out for the tests. The names do not follow the question order: a test that found a cell through
// the program's own table could not see that table put a letter under the wrong number.
#pragma once

#include <QString>

namespace quiz_cells {

// The sheet and the grid hold 40 questions.
constexpr int Count = 40;

// The label numbers of question 1..40 in each row.
constexpr int SheetNumbers[Count] = {7,  3,  5,  11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 41, 43,
                                     45, 47, 49, 51, 53, 55, 57, 59, 61, 63, 65, 67, 69, 72, 73, 75, 77, 79, 82, 84};
constexpr int SheetAnswers[Count] = {9,  4,  6,  12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44,
                                     46, 48, 50, 52, 54, 56, 58, 60, 62, 64, 66, 68, 70, 71, 74, 76, 78, 80, 81, 83};
constexpr int ReviewNumbers[Count] = {3,  5,  7,  11, 13, 15,  17,  19,  21,  23,  25,  27, 29, 31,
                                      33, 35, 37, 39, 41, 43,  45,  47,  49,  51,  53,  55, 57, 59,
                                      61, 63, 65, 67, 69, 143, 147, 162, 166, 170, 174, 178};
constexpr int ReviewAnswers[Count] = {9,  4,  6,  12, 14, 16,  18,  20,  22,  24,  26,  28, 30, 32,
                                      34, 36, 38, 40, 42, 44,  46,  48,  50,  52,  54,  56, 58, 60,
                                      62, 64, 66, 68, 70, 144, 148, 163, 167, 171, 175, 179};
constexpr int ReviewKeys[Count] = {99, 100, 101, 102, 103, 98,  97,  96,  95,  94,  93,  92, 91, 90,
                                   89, 88,  87,  86,  85,  84,  83,  82,  81,  80,  79,  78, 77, 76,
                                   75, 74,  73,  72,  71,  142, 146, 161, 165, 169, 173, 177};

inline QString label(int number)
{
    return QStringLiteral("Label%1").arg(number);
}

// The answer sheet of Form4 and Form29, question q.
inline QString sheetNumberLabel(int q)
{
    return label(SheetNumbers[q - 1]);
}
inline QString sheetAnswerCell(int q)
{
    return label(SheetAnswers[q - 1]);
}

// The review grid of Form3, question n.
inline QString reviewNumberCell(int n)
{
    return label(ReviewNumbers[n - 1]);
}
inline QString reviewAnswerCell(int n)
{
    return label(ReviewAnswers[n - 1]);
}
inline QString reviewKeyCell(int n)
{
    return label(ReviewKeys[n - 1]);
}

// The section table of Form3, section k = 1..4: Label153-Label156 for the names, Label157-Label160 for the
// rates.
inline QString sectionNameCell(int k)
{
    return label(152 + k);
}
inline QString sectionRateCell(int k)
{
    return label(156 + k);
}

}  // namespace quiz_cells
