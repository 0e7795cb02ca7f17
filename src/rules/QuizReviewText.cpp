/*
 * Builds the review text of one quiz question. reviewText checks caption and number against the
 * key table and the question bank, applies the review's changes to a copy of the question, and
 * passes it to compose, which picks one of three option layouts and ends with the key line. Widths
 * are counted in character cells, so that two columns can line up where wide and narrow characters
 * mix.
 */
#include "rules/QuizReviewText.h"

#include "content/ContentLibrary.h"
#include "content/QuizBank.h"
#include "content/QuizKeyTable.h"

#include <QStringList>

namespace quiz_review {

namespace {

constexpr int MinBlankGap = 3;
constexpr int MaxBlankGap = 14;
constexpr int MaxIdeographicSpaces = 4;
constexpr int MaxBlanksBeforeIdeographic = 6;
const QChar IdeographicSpace(0x3000);

bool isWide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

QString withoutTrailingBlanks(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.left(end);
}

// The gap that brings a first option of `width` cells to `column`.
QString gap(int width, int column, bool ideographic)
{
    // With ideographic gaps, 7 cells become one blank and three ideographic spaces (1 + 2 x 3).
    // Either kind of gap stops at 14 cells, so a much narrower first option misses the shared
    // column: with plain blanks, widths 20 and 5 give column 23, but the narrow row's second
    // option starts at 5 + 14 = 19.
    const int cells = column - width;
    if (!ideographic)
        return QString(qBound(MinBlankGap, cells, MaxBlankGap), QLatin1Char(' '));
    const int wide = qBound(1, cells / 2, MaxIdeographicSpaces);
    const int blanks = qBound(0, cells - 2 * wide, MaxBlanksBeforeIdeographic);
    return QString(blanks, QLatin1Char(' ')) + QString(wide, IdeographicSpace);
}

QString withoutGaps(QString text)
{
    return text.remove(QLatin1Char(' ')).remove(IdeographicSpace);
}

// Whether option lines hold the four options in order and nothing else, apart from blanks and
// ideographic spaces.
bool holdOptions(const QStringList& lines, const std::array<QString, 4>& options)
{
    QString all;
    for (const QString& option : options)
        all += option;
    // An empty list is refused first, since it would otherwise match four options that are blank.
    return !lines.isEmpty() && withoutGaps(lines.join(QString())) == withoutGaps(all);
}

}  // namespace

int displayWidth(const QString& text)
{
    int width = 0;
    // toUcs4 joins surrogate pairs, so a character beyond U+FFFF is measured once, not as two
    // halves.
    for (char32_t c : text.toUcs4())
        width += isWide(c) ? 2 : 1;
    return width;
}

QString compose(const QuizQuestion& question, const QString& key, const QuizReviewLayout::Options& layout)
{
    QStringList lines{question.questionText};
    const auto& options = question.options;
    if (holdOptions(layout.lines, options)) {
        lines << layout.lines;
    } else if (layout.onePerLine) {
        for (const QString& option : options)
            lines << option;
    } else {
        // Blanks left at the end of (A) or (C) would count as width and push the shared column to
        // the right.
        const QString a = withoutTrailingBlanks(options[0]);
        const QString c = withoutTrailingBlanks(options[2]);
        const bool ideographic = layout.ideographicGaps;
        const int column = qMax(displayWidth(a), displayWidth(c)) + (ideographic ? 2 : MinBlankGap);
        lines << a + gap(displayWidth(a), column, ideographic) + options[1];
        lines << c + gap(displayWidth(c), column, ideographic) + options[3];
    }
    lines << KeyLineHead + key;
    return lines.join(QStringLiteral("\r\n"));
}

std::optional<QString> reviewText(ContentLibrary& library, const QString& caption, int n)
{
    const QuizKeyEntry* entry = QuizKeyTable::of(library).byCaption(caption);
    if (!entry || n < 1 || n > entry->count())
        return std::nullopt;
    const QuizQuestion* shown = QuizBank::of(library).question(caption, n);
    if (!shown)
        return std::nullopt;
    // The changes go into this copy, so the question held by the bank stays as the quiz shows it.
    QuizQuestion question = *shown;
    const QuizReviewLayout& layout = QuizReviewLayout::of(library);
    for (const TextChange& change : layout.changes(caption, n))
        change.apply(question);
    return compose(question, entry->key(n), layout.options(caption, n));
}

}  // namespace quiz_review
