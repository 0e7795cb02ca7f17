#include "written_exam/PaperScoring.h"

#include "content/PaperSet.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <numeric>

namespace paper_scoring {

namespace {

bool isWordCharacter(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}

// A blank of any kind: the ASCII blank, a tab, a line break (LF, CR, NEL, the line and paragraph
// separators), the no-break space and every other space of Unicode (U+1680, U+2000-U+200A, U+202F, U+205F,
// the ideographic space U+3000). A one-line box keeps a tab or a line break that is pasted into it.
bool isBlank(QChar c)
{
    return c.isSpace();
}

// A character as the marking reads it: the full-width forms of ASCII characters (U+FF01-U+FF5E) as ASCII,
// a blank of any kind as the ASCII blank, typographic quotes as ASCII quotes.
QChar markedForm(QChar c)
{
    const char16_t code = c.unicode();
    if (code >= 0xFF01 && code <= 0xFF5E)
        return QChar(char16_t(code - 0xFEE0));
    if (isBlank(c))
        return QLatin1Char(' ');
    if (code == u'\u201C' || code == u'\u201D')
        return QLatin1Char('"');
    if (code == u'\u2018' || code == u'\u2019')
        return QLatin1Char('\'');
    return c;
}

// The text with every character in its marked form; a CR LF is one line break, so one blank.
QString markedForms(const QString& text)
{
    QString mapped;
    mapped.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue;
        mapped += markedForm(text[i]);
    }
    return mapped;
}

// Whether the text, blanks around it aside, is a header name alone, as "<stdio.h>": one pair of angle
// brackets around a file name with a dot.
bool isHeaderNameAlone(const QString& mapped)
{
    const QString name = mapped.trimmed();
    return name.startsWith(QLatin1Char('<')) && name.endsWith(QLatin1Char('>')) && name.count(QLatin1Char('<')) == 1 &&
           name.count(QLatin1Char('>')) == 1 && name.contains(QLatin1Char('.'));
}

// Whether dropping the blanks between the text folded so far and the rest would join the signs on their
// two sides into one operator or punctuator of C ("< =" into "<=", "- >" into "->", ".. ." into "..."), or
// into the start of a comment ("/ *"). Only the few signs next to the blanks are read.
bool joinsSigns(QStringView folded, QStringView rest)
{
    static const char* const punctuators[] = {
        "->", "++", "--", "<<", ">>", "<=", ">=", "==", "!=", "&&",  "||",  "*=",  "/=",   "%=", "+=", "-=",
        "&=", "^=", "|=", "##", "<:", ":>", "<%", "%>", "%:", "...", "<<=", ">>=", "%:%:", "/*", "//",
    };
    for (const char* punctuator : punctuators) {
        const QLatin1StringView whole(punctuator);
        for (qsizetype split = 1; split < whole.size(); ++split) {
            if (folded.endsWith(whole.first(split)) && rest.startsWith(whole.sliced(split)))
                return true;
        }
    }
    return false;
}

// The text as the marking compares it: every character in its marked form (above), and no blank, except
// that a run of blanks stays as one blank where dropping it would join what stands on its two sides: two
// letters or digits ("int z" is not "intz", nor the output "1 1" "11") or two signs into one operator of C
// ("i< =9" is not "i<=9"); and that a string literal, a character literal or a header name keeps its
// blanks as typed. A literal begins at a quote, a header name at the "<" after #include or of a text that
// is a header name alone; a backslash in a literal takes the next character with it ("\"" and '\'' close
// nothing), and a literal left open runs to the end of the text.
QString foldedForMarking(const QString& text)
{
    const QString mapped = markedForms(text);
    const bool headerNameAlone = isHeaderNameAlone(mapped);
    QString folded;
    folded.reserve(mapped.size());
    QChar closing;  // the character that ends the literal being read; none outside literals
    bool escaped = false;
    bool blanksPending = false;
    for (qsizetype i = 0; i < mapped.size(); ++i) {
        const QChar c = mapped[i];
        if (!closing.isNull()) {
            folded += c;
            if (escaped)
                escaped = false;
            else if (c == u'\\' && closing != u'>')
                escaped = true;
            else if (c == closing)
                closing = QChar();
            continue;
        }
        if (c == u' ') {
            blanksPending = true;
            continue;
        }
        if (blanksPending && !folded.isEmpty() &&
            ((isWordCharacter(folded.back()) && isWordCharacter(c)) ||
             joinsSigns(folded, QStringView(mapped).sliced(i))))
            folded += QLatin1Char(' ');
        blanksPending = false;
        if (c == u'"' || c == u'\'')
            closing = c;
        else if (c == u'<' && ((headerNameAlone && folded.isEmpty()) || folded.endsWith(QLatin1String("#include"))))
            closing = QLatin1Char('>');
        folded += c;
    }
    return folded;
}

// The text of an exact blank as the marking compares it: every character in its marked form, every blank
// kept but those around the whole text.
QString exactForMarking(const QString& text)
{
    return markedForms(text).trimmed();
}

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

// The forms an expected answer accepts besides its whole text, each without the blanks around it:
// "n/base或n/16" and "1对多 或 1：N" join their forms with 或; "一对多（或1:N）" gives the second form in
// brackets after the first. A 或 with nothing on one side is part of a word ("按位或", "或运算") and joins
// no forms.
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

}  // namespace

int pointsOf(int item)
{
    if (item >= 1 && item <= 40)
        return 1;
    if (item >= 41 && item <= PaperSet::ItemCount)
        return 2;
    return 0;
}

Verdict judgeChoice(const QString& chosenCaption, const QString& key)
{
    if (chosenCaption.isEmpty())
        return Verdict::Unanswered;
    return chosenCaption == QLatin1Char('[') + key + QLatin1Char(']') ? Verdict::Right : Verdict::Wrong;
}

Verdict judgeBlank(const QString& typed, const QString& expected, const BlankMarking& marking)
{
    if (typed.isEmpty())
        return Verdict::Unanswered;
    const auto fold = marking.exact ? exactForMarking : foldedForMarking;
    const QString answer = fold(typed);
    if (answer.isEmpty())
        return Verdict::Wrong;
    QStringList answers{answer};
    if (marking.semicolonAfter && answer.endsWith(QLatin1Char(';')))
        answers << answer.chopped(1);
    // The alternatives come from the expected answer as written; each is folded on its own.
    const QStringList forms = QStringList{expected} + alternativesOf(expected) + marking.accepted;
    for (const QString& form : forms) {
        if (answers.contains(fold(form)))
            return Verdict::Right;
    }
    return holdsConditions(answer, marking.conditions) ? Verdict::Right : Verdict::Wrong;
}

void Tally::add(int item, Verdict verdict)
{
    switch (verdict) {
    case Verdict::Right:
        ++right;
        score += pointsOf(item);
        break;
    case Verdict::Wrong:
        ++wrong;
        break;
    case Verdict::Unanswered:
        ++unanswered;
        break;
    }
}

int Tally::accuracyPercent() const
{
    return total() > 0 ? right * 100 / total() : 0;
}

QString accuracyText(int percent)
{
    return QLatin1Char(' ') + QString::number(percent) + QLatin1Char('%');
}

}  // namespace paper_scoring
