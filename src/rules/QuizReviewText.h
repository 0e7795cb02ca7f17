// The text that the review window shows for one quiz question: the question text as the quiz showed
// it, the four options (two to a line or one to a line), and "正确答案：" with the key letter, the
// lines joined by CR LF with none after the last.
#pragma once

#include "content/QuizQuestion.h"
#include "content/QuizReviewLayout.h"

#include <QString>

#include <optional>

class ContentLibrary;

namespace quiz_review {

inline const QString KeyLineHead = QStringLiteral("正确答案：");

// The width of a text in character cells: wide (CJK and full-width) characters take two.
int displayWidth(const QString& text);

// The review text of a question. The option lines given word for word stand in it when they hold the
// question's four options in order, apart from blanks and ideographic spaces; otherwise (and when none
// are given) the options are laid out one or two to a line. Two options to a line share one column for
// (B) and (D): the gap after (A) and after (C) fills up to it, within 3 to 14 blanks; with ideographic
// gaps it is up to six blanks and one to four ideographic spaces.
QString compose(const QuizQuestion& question, const QString& key, const QuizReviewLayout::Options& layout);

// The review text of question n of the chapter, with the review's own changes; none when the chapter
// has no question n.
std::optional<QString> reviewText(ContentLibrary& library, const QString& caption, int n);

}  // namespace quiz_review
