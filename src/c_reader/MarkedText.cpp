#include "c_reader/MarkedText.h"

#include <algorithm>

namespace paper_scoring {

bool isBlank(QChar c)
{
    return c.isSpace();
}

namespace {

using namespace Qt::Literals::StringLiterals;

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

}  // namespace

bool holdsNothing(const QString& typed)
{
    return std::all_of(typed.begin(), typed.end(), [](QChar c) { return isBlank(c) || isInvisible(c); });
}

namespace {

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

// The text without the blanks of any kind that end it.
QString withoutTrailingBlanks(QString text)
{
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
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
QStringList readingsOf(const QString& text, bool semicolonAfter)
{
    QStringList readings{text};
    if (semicolonAfter && text.endsWith(QLatin1Char(';')))
        readings << text.chopped(1);
    return readings;
}

}  // namespace

// Inside a literal the quote that closes it reads as the ASCII quote like the one that opened it, every other
// character as typed: "＼n" is no "\n", nor "，" ",". A CR LF is one line break, so one blank (and inside a
// literal one line feed); the invisible characters are dropped outside literals.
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

namespace {

// A text in its marked forms (markedForms) as the marking compares it: no blank, except that a run of
// blanks stays as one blank where dropping it would join what stands on its two sides: two
// letters or digits ("int z" is not "intz", nor the output "1 1" "11"), a number and its decimal point
// ("6. 6" is not "6.6") or two signs into one operator of C ("i< =9" is not "i<=9"); and that a string
// literal, a character literal or a header name keeps its blanks as typed. A header name begins at the "<"
// after #include or of a text that is a header name alone.
QString folded(const QString& mapped)
{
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

}  // namespace

QString foldedForMarking(const QString& text)
{
    return folded(markedForms(text));
}

// A blank before an exact text is read as typed (the "a" of scanf's "a=%d" matches none); one after it is
// not: scanf leaves it unread, and an output shows none.
QString exactForMarking(const QString& text)
{
    return withoutTrailingBlanks(markedForms(text));
}

MarkedAnswer markedAnswer(const QString& typed, bool exact, bool semicolonAfter)
{
    const auto reading = [&](const QString& text) {
        MarkedReading read;
        const QString marked = markedForms(text);
        read.worded = folded(marked);
        read.folded = readingsOf(exact ? withoutTrailingBlanks(marked) : read.worded, semicolonAfter);
        read.code = readingsOf(marked.trimmed(), semicolonAfter);
        read.length = text.size();
        return read;
    };
    MarkedAnswer answer{reading(typed), std::nullopt};
    const QString unstopped = withoutFullStop(typed);
    if (!unstopped.isEmpty())
        answer.unstopped = reading(unstopped);
    return answer;
}

}  // namespace paper_scoring
