// The questions of the chapter quizzes. A quiz question is a question of the same chapter's choice
// bank, renumbered through the chapter, with a few texts changed; one question is the quiz's own. The
// bank stores exactly that: where each question comes from, the own questions and the changes.
//
// Bank format: content/quiz/bank.toml.
//
//     [[chapter]]
//     caption = "数据结构与算法"          # exactly as in study/chapters.toml
//     sources = [                          # the choice bank questions, in quiz order
//         { section = "算法", numbers = [1, 3] },
//         { section = "栈和队列", numbers = [1, 3, 4, 5] },
//         ...
//     ]
//
//     [[chapter.own]]                      # optional: a question of the quiz alone, at its number
//     number = 10
//     question_text = '''10.下列关于栈的叙述正确的是（   ） '''
//     option_a = "(A) 栈是非线性结构"
//     option_b = "..."
//     option_c = "..."
//     option_d = "..."
//
//     [[chapter.change]]                   # optional: see QuizQuestion.h
//     number = 6
//     field = "option_b"
//     text = "(B) n+i"
//
// The questions are numbered 1..N: an own question takes its number, the sources fill the others in
// order. A source question shows its choice bank text with the number of its numbered line (the first
// line that begins with a digit; a figure may stand above it) replaced by the quiz number and a full
// stop. The changes apply to the renumbered texts. Keys are not part of this bank: see QuizKeyTable.
#pragma once

#include "content/QuizQuestion.h"

#include <QList>
#include <QString>

class ChoiceBank;
class ContentLibrary;

struct QuizChapter {
    QString caption;
    QList<QuizQuestion> questions;  // question k at k - 1
};

class QuizBank {
public:
    static inline const QString RelativePath = QStringLiteral("quiz/bank.toml");

    // The quiz bank of the library, resolved against the library's choice bank.
    static const QuizBank& of(ContentLibrary& library);
    // Parses a quiz bank and resolves it against a choice bank; throws ContentError.
    static QuizBank load(const QString& path, const ChoiceBank& choices);

    // The stem box text with the number of its numbered line replaced by k, or nothing when no line
    // begins with a number.
    static std::optional<QString> renumbered(const QString& questionText, int k);

    const QList<QuizChapter>& chapters() const { return m_chapters; }
    bool isEmpty() const { return m_chapters.isEmpty(); }
    // Question k of the chapter (exact caption), or nullptr.
    const QuizQuestion* question(const QString& caption, int k) const;
    // The number of questions of the chapter, 0 for a caption the bank does not hold.
    int count(const QString& caption) const;

private:
    const QuizChapter* chapter(const QString& caption) const;

    QList<QuizChapter> m_chapters;
};
