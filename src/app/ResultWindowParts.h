// What the exam result Form13 and the training result Form49 share: the explanation of the card's
// colours and the way into the review of the paper.
#pragma once

#include <QString>

class FormRegistry;
class QLabel;
class QWidget;

namespace result_windows {

// Label129, the explanation of the marked answer card, across the window at that top (twips).
QLabel* addCardExplanation(QWidget* parent, int top);

// Shows the analysis pop-up Form9, then writes the hint on how to step through the analyses.
void showReviewHint(FormRegistry& registry);

}  // namespace result_windows
