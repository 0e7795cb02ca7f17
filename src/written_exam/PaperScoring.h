// Marking a written paper: the verdict of each of the 70 items, the points of a right item and the
// figures a hand-in reports. Pure rules, no widgets: the exam window reads the answers off its card and
// hands them in here.
#pragma once

#include <QString>

namespace paper_scoring {

constexpr int ChoiceCount = 50;
constexpr int BlankCount = 20;
constexpr int ItemsPerPaper = ChoiceCount + BlankCount;

enum class Verdict { Unanswered, Right, Wrong };

// The points of a right item, on the paper's scale of 100: choice questions (1)-(40) one point,
// (41)-(50) two points, every blank two points.
int pointsOf(int item);

// A choice question: the caption of the chosen bubble ("[A]".."[D]", empty when none is chosen) against
// the key letter.
Verdict judgeChoice(const QString& chosenCaption, const QString& key);

// A blank: an empty box is unanswered. Otherwise the typed text is right when it equals the expected
// answer, or one of the alternatives that the expected answer joins with "或" (each without the blanks
// around it; a 或 with nothing on one side belongs to a word and joins nothing). Typographic double quotes count as the
// ASCII double quote, typographic single quotes as the apostrophe; everything else is compared exactly (case, width,
// every blank).
Verdict judgeBlank(const QString& typed, const QString& expected);

// The figures of one hand-in.
struct Tally {
    int right = 0;
    int wrong = 0;
    int unanswered = 0;
    int score = 0;

    void add(int item, Verdict verdict);
    int total() const { return right + wrong + unanswered; }
    // The whole part of right x 100 / total, never rounded up; 0 for an empty tally.
    int accuracyPercent() const;
};

// The accuracy as the training result shows it: one blank, the digits, "%".
QString accuracyText(int percent);

}  // namespace paper_scoring
