// What the quiz banks share: a quiz question as the quiz window shows it, the changes by which a text of
// one question differs from the text it is made from, and the chapter entries keyed by their caption.
//
// A change, in a bank, is a [[chapter.change]] table:
//
//     [[chapter.change]]
//     number = 6                  # the quiz question
//     field = "option_b"          # question_text, option_a, option_b, option_c or option_d
//     text = "(B) n+i"            # the whole new text ...
//     replace = ["/n", '\n']      # ... or: one piece of the text, which must occur once, and what
//                                 #     stands in its place (literal strings keep backslashes)
#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>

struct QuizQuestion {
    // The stem box text: any figure, the numbered stem and the program lines, joined by CR LF.
    QString questionText;
    // (A) to (D), each one line with its prefix.
    std::array<QString, 4> options;
};

struct TextChange {
    static constexpr int QuestionText = -1;

    int number = 0;
    int field = QuestionText;  // QuestionText, or 0..3 for the options (A)..(D)
    std::optional<QString> text;
    QString piece;
    QString replacement;
    int line = 0;  // in its bank, for reports

    // Applies the change; false (and nothing changed) when the piece to replace does not occur exactly once.
    bool apply(QuizQuestion& question) const;
};

namespace quiz_banks {

// The entry of a caption among entries with a `caption` member, or nullptr; exact comparison.
template <class Entry> const Entry* byCaption(const QList<Entry>& entries, const QString& caption)
{
    for (const Entry& entry : entries) {
        if (entry.caption == caption)
            return &entry;
    }
    return nullptr;
}

}  // namespace quiz_banks
