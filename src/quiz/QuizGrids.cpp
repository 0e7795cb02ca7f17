/*
 * Maps question and section numbers to label names, taking the number from a table at either end
 * and from a linear rule between.
 */
#include "quiz/QuizGrids.h"

namespace quiz_grids {

namespace {

QString label(int number)
{
    return QStringLiteral("Label%1").arg(number);
}

// Numbers 1-5 and 34-40 have names of their own; 6-33 follow a rule.
int pick(int q, const int (&head)[5], const int (&tail)[7], int middle)
{
    if (q >= 1 && q <= 5)
        return head[q - 1];
    if (q >= 34 && q <= 40)
        return tail[q - 34];
    // No range check: q = 0 or 41 also gets the caller's linear value.
    return middle;
}

}  // namespace

QString sheetNumberLabel(int q)
{
    return label(pick(q, {7, 3, 5, 11, 13}, {72, 73, 75, 77, 79, 82, 84}, 2 * q + 3));
}

QString sheetAnswerCell(int q)
{
    return label(pick(q, {9, 4, 6, 12, 14}, {71, 74, 76, 78, 80, 81, 83}, 2 * q + 4));
}

QString reviewNumberCell(int n)
{
    return label(pick(n, {3, 5, 7, 11, 13}, {143, 147, 162, 166, 170, 174, 178}, 2 * n + 3));
}

QString reviewAnswerCell(int n)
{
    return label(pick(n, {9, 4, 6, 12, 14}, {144, 148, 163, 167, 171, 175, 179}, 2 * n + 4));
}

QString reviewKeyCell(int n)
{
    // Keys run downwards: question 6 gives Label98, question 33 Label71, just above its answer's
    // Label70.
    return label(pick(n, {99, 100, 101, 102, 103}, {142, 146, 161, 165, 169, 173, 177}, 104 - n));
}

QString sectionNameCell(int k)
{
    return label(152 + k);
}

QString sectionRateCell(int k)
{
    // Offset by four from the names, so five consecutive sections would overlap.
    return label(156 + k);
}

}  // namespace quiz_grids
