#include "written_exam/PaperScoring.h"

#include "content/PaperSet.h"

#include <QRegularExpression>
#include <QStringList>

namespace paper_scoring {

namespace {

bool isWordCharacter(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}

// The text as the marking compares it: the full-width forms of ASCII characters (U+FF01-U+FF5E) as ASCII,
// typographic quotes as ASCII quotes, and no ASCII blank or ideographic space, except that a run of them
// between two letters or digits stays as one blank: "int z" is not "intz", nor the output "1 1" "11".
QString foldedForMarking(const QString& text)
{
    QString folded;
    folded.reserve(text.size());
    bool blanksPending = false;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code == u' ' || code == u'\u3000') {
            blanksPending = true;
            continue;
        }
        QChar mapped = c;
        if (code >= 0xFF01 && code <= 0xFF5E)
            mapped = QChar(char16_t(code - 0xFEE0));
        else if (code == u'\u201C' || code == u'\u201D')
            mapped = QLatin1Char('"');
        else if (code == u'\u2018' || code == u'\u2019')
            mapped = QLatin1Char('\'');
        if (blanksPending && !folded.isEmpty() && isWordCharacter(folded.back()) && isWordCharacter(mapped))
            folded += QLatin1Char(' ');
        blanksPending = false;
        folded += mapped;
    }
    return folded;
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

Verdict judgeBlank(const QString& typed, const QString& expected, const QStringList& accepted)
{
    if (typed.isEmpty())
        return Verdict::Unanswered;
    const QString answer = foldedForMarking(typed);
    if (answer.isEmpty())
        return Verdict::Wrong;
    // The alternatives come from the expected answer as written; each is folded on its own.
    const QStringList forms = QStringList{expected} + alternativesOf(expected) + accepted;
    for (const QString& form : forms) {
        if (foldedForMarking(form) == answer)
            return Verdict::Right;
    }
    return Verdict::Wrong;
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
