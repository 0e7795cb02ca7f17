#include "rules/PaperScoring.h"

#include "content/PaperSet.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <numeric>

namespace paper_scoring {

namespace {

using namespace Qt::Literals::StringLiterals;
using canonical_c::isDigit;
using canonical_c::isNameCharacter;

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

// The characters that a paste brings and nobody sees: the zero-width space, non-joiner and joiner, the
// word joiner and the zero-width no-break space (the byte order mark).
bool isInvisible(QChar c)
{
    const char16_t code = c.unicode();
    return (code >= 0x200B && code <= 0x200D) || code == 0x2060 || code == 0xFEFF;
}

// Follows the literals of a text one character at a time: a quote opens a string or character literal (and
// the "<" of an included header name a header name), a backslash in a literal takes the next character with
// it ("\"" and '\'' close nothing), and the opening character closes it; a literal left open runs to the end.
class Literals {
public:
    bool inside() const { return !m_closing.isNull(); }
    // Whether the character, read next, closes the literal.
    bool closedBy(QChar c) const { return inside() && !m_escaped && c == m_closing; }

    // Reads a character: one that opens a literal, one inside a literal and the one that closes it are the
    // literal's. Another "<" opens a header name only when the reader says so.
    void read(QChar c, bool opensHeaderName = false)
    {
        if (!inside()) {
            if (c == u'"' || c == u'\'')
                m_closing = c;
            else if (c == u'<' && opensHeaderName)
                m_closing = QLatin1Char('>');
        } else if (m_escaped) {
            m_escaped = false;
        } else if (c == u'\\' && m_closing != u'>') {
            m_escaped = true;
        } else if (c == m_closing) {
            m_closing = QChar();
        }
    }

private:
    QChar m_closing;  // the character that ends the literal being read
    bool m_escaped = false;
};

// The text with every character in its marked form outside string and character literals. Inside a
// literal every character stands as typed, save the quote that closes it, which reads as the ASCII quote like
// the one that opened it: "＼n" is no "\n", nor "，" ",". A CR LF is one line break, so one blank; the
// invisible characters are dropped outside literals.
QString markedForms(const QString& text)
{
    QString mapped;
    mapped.reserve(text.size());
    Literals literals;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue;
        const QChar marked = markedForm(text[i]);
        const QChar c = literals.inside() && !literals.closedBy(marked) ? text[i] : marked;
        if (!literals.inside() && isInvisible(c))
            continue;
        literals.read(c);
        mapped += c;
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
    if (folded.isEmpty() || rest.isEmpty() || isNameCharacter(folded.back()) || isNameCharacter(rest.front()))
        return false;  // no operator holds a letter or a digit
    static const QLatin1StringView punctuators[] = {
        "->"_L1, "++"_L1, "--"_L1, "<<"_L1,  ">>"_L1,  "<="_L1,  ">="_L1,   "=="_L1, "!="_L1, "&&"_L1, "||"_L1,
        "*="_L1, "/="_L1, "%="_L1, "+="_L1,  "-="_L1,  "&="_L1,  "^="_L1,   "|="_L1, "##"_L1, "<:"_L1, ":>"_L1,
        "<%"_L1, "%>"_L1, "%:"_L1, "..."_L1, "<<="_L1, ">>="_L1, "%:%:"_L1, "/*"_L1, "//"_L1,
    };
    for (const QLatin1StringView whole : punctuators) {
        for (qsizetype split = 1; split < whole.size(); ++split) {
            if (folded.endsWith(whole.first(split)) && rest.startsWith(whole.sliced(split)))
                return true;
        }
    }
    return false;
}

// A character that a name or a number is made of: a letter, a digit, "_" or a dot.
bool extendsNumber(QChar c)
{
    return isNameCharacter(c) || c == u'.';
}

// Whether dropping the blanks between `run`, the letters, digits and dots that end the text folded so far,
// and the next character would join the digits of a number and its decimal point ("6 .6" or "6. 6" into
// "6.6"). A dot after a name is a member's ("p . next").
bool joinsNumber(QStringView run, QChar next)
{
    if (run.isEmpty() || (run[0] != u'.' && !isDigit(run[0])))
        return false;
    return (next == u'.' && isDigit(run.back())) || (run.back() == u'.' && isDigit(next));
}

}  // namespace

// The text as the marking compares it: every character in its marked form (above), and no blank, except
// that a run of blanks stays as one blank where dropping it would join what stands on its two sides: two
// letters or digits ("int z" is not "intz", nor the output "1 1" "11"), a number and its decimal point
// ("6. 6" is not "6.6") or two signs into one operator of C ("i< =9" is not "i<=9"); and that a string
// literal, a character literal or a header name keeps its blanks as typed. A header name begins at the "<"
// after #include or of a text that is a header name alone.
QString foldedForMarking(const QString& text)
{
    const QString mapped = markedForms(text);
    const bool headerNameAlone = isHeaderNameAlone(mapped);
    QString folded;
    folded.reserve(mapped.size());
    Literals literals;
    bool blanksPending = false;
    qsizetype run = 0;  // where the letters, digits and dots that end the folded text begin
    for (qsizetype i = 0; i < mapped.size(); ++i) {
        const QChar c = mapped[i];
        if (literals.inside()) {
            folded += c;
            literals.read(c);
            continue;
        }
        if (c == u' ') {
            blanksPending = true;
            continue;
        }
        if (blanksPending && !folded.isEmpty() &&
            ((isNameCharacter(folded.back()) && isNameCharacter(c)) ||
             joinsNumber(QStringView(folded).sliced(run), c) || joinsSigns(folded, QStringView(mapped).sliced(i))))
            folded += QLatin1Char(' ');
        blanksPending = false;
        literals.read(c, c == u'<' && ((headerNameAlone && folded.isEmpty()) || folded.endsWith("#include"_L1)));
        if (!extendsNumber(c))
            run = folded.size() + 1;
        else if (folded.isEmpty() || !extendsNumber(folded.back()))
            run = folded.size();
        folded += c;
    }
    return folded;
}

namespace {

// The text without the blanks of any kind that end it.
QString withoutTrailingBlanks(QString text)
{
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

// The text of an exact blank as the marking compares it: every character in its marked form, every blank
// kept but those after the whole text. A blank before it is read as typed (the "a" of scanf's "a=%d" matches
// none); one after it is not: scanf leaves it unread, and an output shows none.
QString exactForMarking(const QString& text)
{
    return withoutTrailingBlanks(markedForms(text));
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

// Whether a form is worded: it holds a Chinese character.
bool isWorded(const QString& form)
{
    return std::any_of(form.begin(), form.end(),
                       [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
}

// The typed text without the full stop "。" that ends a sentence (blanks after it aside); empty when it ends
// with none or is nothing else.
QString withoutFullStop(const QString& typed)
{
    const QString ended = withoutTrailingBlanks(typed);
    const QString unstopped = ended.endsWith(QChar(0x3002)) ? ended.chopped(1) : QString();
    return unstopped.trimmed().isEmpty() ? QString() : unstopped;
}

// A typed text as the blank reads it: the text itself and, where the listing writes its own ";" after the
// blank, the text without the one ";" more that ends it.
QStringList readingsOf(const QString& text, const BlankMarking& marking)
{
    QStringList readings{text};
    if (marking.semicolonAfter && text.endsWith(QLatin1Char(';')))
        readings << text.chopped(1);
    return readings;
}

// Whether the typed text, read as C in the blank's place, is the same C as one of the forms: it is the same
// as one of them after the rewrites of the canonical form (CanonicalC.h). A text that is no C in the place is
// the same as nothing; a blank that the listing ends with its own ";" is read with one ";" more taken off too.
bool sameCode(const QString& typed, const QStringList& forms, const BlankMarking& marking,
              const canonical_c::Slot& place)
{
    if (place.grammar == canonical_c::Grammar::None || typed.size() > canonical_c::MaxLength)
        return false;
    QStringList readings;
    for (const QString& text : readingsOf(markedForms(typed).trimmed(), marking)) {
        if (const auto reading = canonical_c::canonicalIn(place, text))
            readings << *reading;
    }
    if (readings.isEmpty())
        return false;
    return std::any_of(forms.begin(), forms.end(), [&](const QString& form) {
        const auto reading = canonical_c::canonicalIn(place, markedForms(form));
        return reading && readings.contains(*reading);
    });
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

Verdict judgeChoice(int chosenBubble, const QString& key)
{
    if (chosenBubble < 1 || chosenBubble > 4)
        return Verdict::Unanswered;
    return key == QString(QChar(u'A' + chosenBubble - 1)) ? Verdict::Right : Verdict::Wrong;
}

canonical_c::Slot placeOf(const QString& questionText, int blank, const QString& expected, const BlankMarking& marking)
{
    const auto [start, end] = markerOf(questionText, blank);
    if (start < 0)
        return {};
    const qsizetype lineStart = start == 0 ? 0 : questionText.lastIndexOf(QLatin1Char('\n'), start - 1) + 1;
    qsizetype lineEnd = end;
    while (lineEnd < questionText.size() && questionText[lineEnd] != u'\r' && questionText[lineEnd] != u'\n')
        ++lineEnd;
    // The marker of another blank on the line stands as a word that no expression or statement holds: a
    // place that takes it in is no place.
    const auto code = [&](qsizetype from, qsizetype to) {
        return markedForms(questionText.mid(from, to - from).replace(blankMarker(), QStringLiteral(" goto ")));
    };
    canonical_c::Slot slot = canonical_c::slotAround(code(lineStart, start), code(end, lineEnd));
    // A blank in words that asks for a whole statement stands alone, before the ";" of a listing's; so does
    // one that asks for an expression.
    const QString key = markedForms(expected).trimmed();
    if (slot.grammar == canonical_c::Grammar::None && marking.expression) {
        slot.grammar = canonical_c::Grammar::Expression;
    } else if (slot.grammar == canonical_c::Grammar::None &&
               (marking.semicolonAfter || key.endsWith(QLatin1Char(';')) || key.endsWith(QLatin1Char('}')))) {
        slot.grammar = canonical_c::Grammar::StatementsOrExpression;
        slot.after = marking.semicolonAfter ? QStringLiteral(";") : QString();
    }
    // What the listing declares, and what the code after the blank sets before it reads it; each line read
    // in the marking's characters.
    const auto lines = [&](qsizetype from) {
        QStringList text =
            questionText.mid(from).replace(blankMarker(), QStringLiteral(" goto ")).split(QLatin1Char('\n'));
        for (QString& line : text)
            line = markedForms(line);
        return text.join(QLatin1Char('\n'));
    };
    slot.listing.types = canonical_c::declaredTypes(lines(0));
    slot.listing.setFirst = canonical_c::setFirstAfter(lines(end));
    // A blank whose answer is a declaration is read as one.
    canonical_c::Slot declaration = slot;
    declaration.grammar = canonical_c::Grammar::Declaration;
    if (slot.grammar != canonical_c::Grammar::None && canonical_c::canonicalIn(declaration, key))
        slot = declaration;
    return slot;
}

canonical_c::Slot placeOf(const PaperSet& set, int item)
{
    const int blank = item - PaperSet::ChoiceCount;
    const int question = set.questionOf(blank);
    if (question == 0)
        return {};
    return placeOf(set.blankQuestionText(question), blank, set.answerKey(item), set.blankMarking(item));
}

Verdict judgeBlank(const QString& typed, const QString& expected, const BlankMarking& marking,
                   const canonical_c::Slot& place, const Wording& wording)
{
    if (typed.isEmpty())
        return Verdict::Unanswered;
    // The alternatives come from the expected answer as written; each is folded on its own. An accepted answer
    // of the bank is one whole answer, never split. A box of blanks alone folds to nothing: answered, and wrong.
    const QStringList alternatives = alternativesOf(expected);
    const QStringList forms = QStringList{expected} + alternatives + marking.accepted;
    const auto fold = marking.exact ? exactForMarking : foldedForMarking;
    const auto isRight = [&](const QString& text) {
        const QString answer = fold(text);
        if (answer.isEmpty())
            return false;
        const QStringList answers = readingsOf(answer, marking);
        for (const QString& form : forms) {
            if (answers.contains(fold(form)))
                return true;
        }
        return holdsConditions(answer, marking.conditions) || (!marking.exact && sameCode(text, forms, marking, place));
    };
    if (isRight(typed))
        return Verdict::Right;
    const WordedBlank words(expected, forms, marking, place.grammar != canonical_c::Grammar::None, wording);
    if (words.takes(typed))
        return Verdict::Right;
    // A worded answer may end with the full stop of a sentence, and so may any answer of a blank in words.
    const QStringList own = (alternatives.isEmpty() ? QStringList{expected} : alternatives) + marking.accepted;
    const QString unstopped = withoutFullStop(typed);
    return !unstopped.isEmpty() && (std::any_of(own.begin(), own.end(), isWorded) || words.takesFullStop()) &&
                   (isRight(unstopped) || words.takes(unstopped))
               ? Verdict::Right
               : Verdict::Wrong;
}

Wording wordingOf(const PaperSet& set, int item, const WordedTable& table)
{
    const int blank = item - PaperSet::ChoiceCount;
    return {set.blankQuestionText(set.questionOf(blank)), blank, &table};
}

Verdict judgeBlank(const QString& typed, const PaperSet& set, int item, const WordedTable& table)
{
    return judgeBlank(typed, set.answerKey(item), set.blankMarking(item), placeOf(set, item),
                      wordingOf(set, item, table));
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
