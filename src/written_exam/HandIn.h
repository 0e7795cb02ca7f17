// The end of a written paper: the marking of its card and the result window that shows the figures.
#pragma once

#include "rules/PaperScoring.h"
#include "rules/WindowIds.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

class AnswerCard;
class FormRegistry;
class PaperSet;

namespace hand_in {

// What the card holds at the hand-in: the chosen bubble of each choice question (0 for none) and the text of each
// blank's box. The marking reads these, whatever the learner does to the card while it runs.
struct Answers {
    QVector<int> bubbles;
    QStringList blanks;
};
Answers answersOf(const AnswerCard& card);

// The code forms of the answers that the reader of C proves neither way: the marking may ask a run of each.
QList<blank_run::Ask> formsToRun(const Answers& answers, const PaperSet& set, const paper_scoring::WordedTable& worded);

// The verdicts and figures of a hand-in, and the blanks (1..20) whose forms were to be run but were marked by reading
// alone.
struct Marking {
    QVector<paper_scoring::Verdict> verdicts;
    paper_scoring::Tally tally;
    QList<int> readOnly;
    // The blank where a redo begins: the first one wrong or unanswered, else 1.
    int firstRedoBlank = 1;
};
// Marks the 70 items of the answers against the keys of the set and the table of worded answers, the code forms
// that the reader of C proves neither way judged as `runs` found (not run when absent). Touches no widget: it may
// run off the window's thread.
Marking markPaper(const Answers& answers, const PaperSet& set, const paper_scoring::WordedTable& worded,
                  const blank_run::Judgements& runs);
// Every right or wrong item of the card gets its colour, an unanswered one its design colour.
void paintMarking(AnswerCard& card, const Marking& marking);

// The blanks (1..20) whose forms are asked, and how many of them the judgements so far have decided whole.
struct Progress {
    int decided = 0;
    int blanks = 0;
};
Progress progressOf(const QList<blank_run::Ask>& asks, const blank_run::Judgements& sofar);

// The paper handed in: the exam window that holds it and its set, by the name that the window loaded.
struct Paper {
    WindowId window;
    QString setName;
};

// The exam result Form13: shown, then right, wrong, score and unanswered written into it, and the line of the
// blanks marked by reading alone.
void showExamResult(FormRegistry& registry, const Marking& marking, const Paper& paper);
// The training result Form49: right, wrong, unanswered, total and accuracy written, the line of the blanks marked by
// reading alone, the window shown, and the analysis pop-up closed.
void showTrainingResult(FormRegistry& registry, const Marking& marking, const Paper& paper);

}  // namespace hand_in
