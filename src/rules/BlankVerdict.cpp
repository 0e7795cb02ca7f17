#include "rules/BlankVerdict.h"

#include <QRegularExpression>

#include <algorithm>
#include <numeric>

namespace paper_scoring {

namespace {

// The text without the brackets that enclose all of it: "((a>b))" is "a>b", "(a)>(b)" stays. One pass
// finds where each bracket closes; the pairs that enclose the rest are then taken off both ends.
QStringView withoutEnclosingBrackets(QStringView text)
{
    QList<qsizetype> open;                       // the brackets not closed yet
    QList<qsizetype> closedAt(text.size(), -1);  // where the bracket at each place closes
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'(')
            open << i;
        else if (text[i] == u')' && !open.isEmpty())
            closedAt[open.takeLast()] = i;
    }
    qsizetype first = 0;
    qsizetype last = text.size() - 1;
    while (first < last && closedAt[first] == last) {
        ++first;
        --last;
    }
    return text.sliced(first, last - first + 1);
}

// The conditions of a folded text joined by "&&" outside brackets, each without its enclosing brackets;
// none when they are not `count` conditions.
QList<QStringView> conditionsOf(QStringView folded, qsizetype count)
{
    const QStringView whole = withoutEnclosingBrackets(folded);
    QList<QStringView> conditions;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i + 1 < whole.size(); ++i) {
        if (whole[i] == u'(')
            ++depth;
        else if (whole[i] == u')')
            --depth;
        else if (depth == 0 && whole[i] == u'&' && whole[i + 1] == u'&') {
            if (conditions.size() + 1 == count)
                return {};
            conditions << withoutEnclosingBrackets(whole.sliced(start, i - start));
            start = i + 2;
            ++i;
        }
    }
    if (conditions.size() + 1 != count)
        return {};
    conditions << withoutEnclosingBrackets(whole.sliced(start));
    return conditions;
}

// Whether a folded answer is the conditions of a blank joined by "&&", in any order, each in one of its
// forms. The orders tried are those of the blank's own conditions, and only when the answer has as many.
bool holdsConditions(const QString& answer, const QList<QStringList>& conditions)
{
    const qsizetype count = conditions.size();
    if (count == 0)
        return false;
    const QList<QStringView> typed = conditionsOf(answer, count);
    if (typed.isEmpty())
        return false;
    // fits[i * count + k]: typed condition i is a form of condition k of the blank.
    QList<bool> fits(count * count, false);
    for (qsizetype k = 0; k < count; ++k) {
        for (const QString& form : conditions[k]) {
            const QString folded = foldedForMarking(form);
            const QStringView bare = withoutEnclosingBrackets(folded);
            for (qsizetype i = 0; i < count; ++i)
                fits[i * count + k] = fits[i * count + k] || typed[i] == bare;
        }
    }
    QList<qsizetype> order(count);
    std::iota(order.begin(), order.end(), 0);
    do {
        bool all = true;
        for (qsizetype i = 0; i < count && all; ++i)
            all = fits[i * count + order[i]];
        if (all)
            return true;
    } while (std::next_permutation(order.begin(), order.end()));
    return false;
}

// Whether a form is worded: it holds a Chinese character outside quotes (a string of code holds one alone).
bool isWorded(const QString& form)
{
    QChar closing;
    for (const QChar c : form) {
        if (!closing.isNull()) {
            if (c == closing)
                closing = QChar();
        } else if (c == u'"' || c == u'\'') {
            closing = c;
        } else if (c == u'“' || c == u'‘') {
            closing = c == u'“' ? u'”' : u'’';
        } else if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF) {
            return true;
        }
    }
    return false;
}

}  // namespace

QStringList alternativesOf(const QString& whole)
{
    static const QRegularExpression bracketed(QStringLiteral("^(.*\\S)\\s*[（(]\\s*或\\s*(.*\\S)\\s*[）)]$"));
    const QRegularExpressionMatch match = bracketed.match(whole);
    if (match.hasMatch())
        return {match.captured(1), match.captured(2)};
    QStringList parts = whole.split(QStringLiteral("或"));
    if (parts.size() < 2)
        return {};
    for (QString& part : parts) {
        part = part.trimmed();
        if (part.isEmpty())
            return {};
    }
    return parts;
}

RightForms rightFormsOf(const QString& expected, const BlankMarking& marking)
{
    // The alternatives come from the expected answer as written; each is folded on its own. An accepted answer
    // of the bank is one whole answer, never split.
    RightForms right;
    const QStringList alternatives = alternativesOf(expected);
    right.forms = (alternatives.isEmpty() ? QStringList{expected} : alternatives) + marking.accepted;
    for (const QString& form : std::as_const(right.forms))
        right.folded << (marking.exact ? exactForMarking(form) : foldedForMarking(form));
    right.conditions = marking.conditions;
    return right;
}

Verdict verdictOf(const MarkedAnswer& answer, const RightForms& forms, Taken code, Taken words, bool wordsTakeFullStop)
{
    // A reading that folds to nothing (a full stop's text of blanks alone) is no answer.
    const auto isRight = [&](const MarkedReading& reading, bool codeTaken) {
        if (reading.folded.first().isEmpty())
            return false;
        const bool listed = std::any_of(reading.folded.begin(), reading.folded.end(),
                                        [&](const QString& folded) { return forms.folded.contains(folded); });
        return listed || holdsConditions(reading.folded.first(), forms.conditions) || codeTaken;
    };
    if (isRight(answer.whole, code.whole) || words.whole)
        return Verdict::Right;
    // One full stop ends a sentence: an answer that ends with its own takes no other.
    const bool stopTaken = (std::any_of(forms.forms.begin(), forms.forms.end(), isWorded) || wordsTakeFullStop) &&
                           answer.unstopped && !answer.unstopped->worded.endsWith(QChar(0x3002));
    return stopTaken && (isRight(*answer.unstopped, code.unstopped) || words.unstopped) ? Verdict::Right
                                                                                        : Verdict::Wrong;
}

}  // namespace paper_scoring
