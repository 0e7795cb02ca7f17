/*
 * Reads the text changes of a chapter and applies them to quiz questions. readChanges does the
 * checks that need no question text: number, field, and which of the two forms is given. Whether a
 * piece occurs exactly once shows up in apply, which leaves its report to the caller.
 */
#include "content/QuizQuestion.h"

#include "content/QuizBankReader.h"

namespace {

int fieldIndex(const QString& name)
{
    const QString names[] = {QStringLiteral("option_a"), QStringLiteral("option_b"), QStringLiteral("option_c"),
                             QStringLiteral("option_d")};
    for (int i = 0; i < 4; ++i) {
        if (name == names[i])
            return i;
    }
    // -2 stands for an unknown name. It lies below QuestionText (-1), which is what the check in
    // readChanges tests for.
    return name == QLatin1String("question_text") ? TextChange::QuestionText : -2;
}

}  // namespace

bool TextChange::apply(QuizQuestion& question) const
{
    // field must be -1 or 0..3, as readChanges ensures; any other value would index outside the
    // four options.
    QString& target = field == QuestionText ? question.questionText : question.options[size_t(field)];
    if (text) {
        target = *text;
        return true;
    }
    const int at = int(target.indexOf(piece));
    // The second search starts one character after the first hit, so overlapping hits count as
    // well: "aa" occurs twice in "aaa" and is refused. An empty piece needs its own test because
    // indexOf finds it at 0.
    if (piece.isEmpty() || at < 0 || target.indexOf(piece, at + 1) >= 0)
        return false;
    target.replace(at, piece.size(), replacement);
    return true;
}

QList<TextChange> quiz_banks::readChanges(const TomlReader& reader, const toml::table& chapter, int count)
{
    QList<TextChange> changes;
    for (const toml::table* entry : reader.tables(chapter, "change")) {
        TextChange change;
        // The line is stored because a failed replacement is noticed later, when the entry's table
        // is no longer at hand.
        change.line = reader.lineOf(*entry);
        change.number = reader.integer(*entry, "number");
        if (change.number < 1 || change.number > count)
            reader.fail(
                *entry,
                QStringLiteral("change of question %1, where 1 to %2 are possible").arg(change.number).arg(count));
        const QString field = reader.text(*entry, "field");
        change.field = fieldIndex(field);
        if (change.field < TextChange::QuestionText)
            reader.fail(*entry, QStringLiteral("unknown field \"%1\"").arg(field));
        change.text = reader.optionalText(*entry, "text");
        const std::optional<QStringList> replace = reader.optionalTexts(*entry, "replace");
        // Equal flags mean that both forms are given or neither is.
        if (change.text.has_value() == replace.has_value())
            reader.fail(*entry, QStringLiteral("a change needs either \"text\" or \"replace\""));
        if (replace) {
            // The piece must not be empty, but the replacement may be, which deletes the piece.
            if (replace->size() != 2 || replace->first().isEmpty())
                reader.fail(*entry, QStringLiteral("\"replace\" needs the piece and its replacement"));
            change.piece = replace->at(0);
            change.replacement = replace->at(1);
        }
        changes << change;
    }
    return changes;
}
