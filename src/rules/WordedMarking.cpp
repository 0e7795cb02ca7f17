#include "rules/WordedMarking.h"

#include "c_reader/BlankMarker.h"
#include "content/ContentLibrary.h"

#include <QMutex>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace paper_scoring {

namespace {

using namespace Qt::Literals::StringLiterals;

bool isChinese(QChar c)
{
    return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF;
}

// A character that ends the words around a blank: the end of a sentence or of a line, a colon, or the
// underscores and brackets of a blank's marker.
bool endsWords(QChar c)
{
    return u"。？！；;?!：:\r\n_【】"_s.contains(c);
}

// The words of the blank's sentence before its marker and those after it, each without the blanks next to
// the marker.
std::pair<QString, QString> wordsAround(const QString& question, qsizetype start, qsizetype end)
{
    qsizetype from = start;
    while (from > 0 && !endsWords(question[from - 1]))
        --from;
    qsizetype to = end;
    while (to < question.size() && !endsWords(question[to]))
        ++to;
    return {question.mid(from, start - from).trimmed(), question.mid(end, to - end).trimmed()};
}

// Whether a blank stands in a sentence of the question, not in a line of its listing: the line of its marker holds
// a Chinese character outside quotes (a listing's line holds one in a string at most).
bool standsInSentence(const QString& question, qsizetype start, qsizetype end)
{
    const qsizetype from = question.lastIndexOf(u'\n', start) + 1;
    qsizetype to = question.indexOf(u'\n', end);
    if (to < 0)
        to = question.size();
    QChar closing;  // the quote that closes the quotation being read
    for (qsizetype i = from; i < to; ++i) {
        if (i == start)
            i = end;
        if (i >= to)
            break;
        const QChar c = question[i];
        if (!closing.isNull()) {
            if (c == closing)
                closing = QChar();
        } else if (c == u'"' || c == u'\'') {
            closing = c;
        } else if (c == u'“') {
            closing = u'”';
        } else if (c == u'‘') {
            closing = u'’';
        } else if (isChinese(c)) {
            return true;
        }
    }
    return false;
}

// Whether the blank's marker, which ends at `end`, ends its sentence: the full stop "。" follows it, blanks aside.
bool endsSentence(const QString& question, qsizetype end)
{
    while (end < question.size() && question[end].isSpace())
        ++end;
    return end < question.size() && question[end] == QChar(0x3002);
}

// Whether words end with a predicate of the table ("……的值是").
bool endsWithPredicate(const QString& words, const WordedWords& plain)
{
    return std::any_of(plain.predicates.begin(), plain.predicates.end(),
                       [&](const QString& predicate) { return words.endsWith(predicate); });
}

// Whether the words before a blank ask for what a program prints: they end with a predicate, and name an output
// or end with the result and the predicate ("……的值，结果是"; "显示其结果的模块称为" asks for no output).
bool asksForOutput(const QString& before, const WordedWords& plain)
{
    for (const QString& predicate : plain.predicates) {
        if (!before.endsWith(predicate))
            continue;
        if (before.chopped(predicate.size()).endsWith(plain.result) ||
            std::any_of(plain.outputs.begin(), plain.outputs.end(),
                        [&](const QString& output) { return before.contains(output); }))
            return true;
    }
    return false;
}

// Whether a worded form is a count: a number, or letters and digits over a number as n/2.
bool isCount(const QString& form)
{
    static const QRegularExpression count(u"^(?=.*[0-9])[0-9A-Za-z]+(/[0-9A-Za-z]+)?$"_s);
    return count.match(form).hasMatch();
}

// The units that the question asks a count in: one whose noun, or a form that no other unit has, stands right
// after the blank ("____个数" asks in 个, not in 字节, whose measure word alone is 个 as well), or one whose
// count the words before the blank name, followed by a predicate ("元素的个数为").
QStringList unitsAskedIn(const WordedTable& table, const QString& precedes, const QString& follows)
{
    const QList<CountUnit>& all = table.units();
    const auto ownForm = [&](const CountUnit& unit, const QString& form) {
        return form == unit.forms.first() || std::none_of(all.begin(), all.end(), [&](const CountUnit& other) {
                   return &other != &unit && other.forms.contains(form);
               });
    };
    const QStringList& predicates = table.plainWords().predicates;
    QStringList units;
    for (const CountUnit& unit : all) {
        const bool asked =
            std::any_of(unit.forms.begin(), unit.forms.end(),
                        [&](const QString& form) { return follows.startsWith(form) && ownForm(unit, form); }) ||
            std::any_of(unit.asked.begin(), unit.asked.end(), [&](const QString& count) {
                return std::any_of(predicates.begin(), predicates.end(),
                                   [&](const QString& predicate) { return precedes.endsWith(count + predicate); });
            });
        if (asked)
            units += unit.forms;
    }
    return units;
}

// The names of the arguments of the function that a question names, as it writes them in its words
// ("strcmp(s1,s2)", "float fun(float a[],int n)"): of each argument its last word, in its worded form.
QStringList argumentsOf(const QString& question, const WordedTable& table)
{
    static const QRegularExpression call(u"(?<![A-Za-z0-9_])[A-Za-z_][A-Za-z0-9_]*\\s*\\(([^()]*)\\)"_s);
    static const QRegularExpression word(u"[A-Za-z0-9_\\x{4E00}-\\x{9FFF}]+"_s);
    const QRegularExpressionMatch match = call.match(foldedForMarking(question));
    QStringList names;
    if (!match.hasMatch())
        return names;
    for (const QString& argument : match.captured(1).split(u',')) {
        QString last;
        for (const QRegularExpressionMatch& part : word.globalMatch(argument))
            last = part.captured();
        if (last.isEmpty())
            break;
        names << table.wordedForm(last);
    }
    return names;
}

// A form with the names of the arguments put in for "<1>", "<2>"...; empty when it names one more than there are.
QString withArguments(const QString& form, const QStringList& names)
{
    static const QRegularExpression argument(u"<(\\d+)>"_s);
    QString filled;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : argument.globalMatch(form)) {
        const int index = match.captured(1).toInt() - 1;
        if (index < 0 || index >= names.size())
            return {};
        filled += form.mid(from, match.capturedStart() - from) + names[index];
        from = match.capturedEnd();
    }
    return filled + form.mid(from);
}

// The unit of the table that ends a form, when what comes before it is a count; -1 for none.
int countUnitOf(const WordedTable& table, const QString& form, QString* count)
{
    const QList<CountUnit>& units = table.units();
    for (int i = 0; i < units.size(); ++i) {
        for (const QString& unit : units[i].forms) {
            if (form.size() > unit.size() && form.endsWith(unit) && isCount(form.chopped(unit.size()))) {
                *count = form.chopped(unit.size());
                return i;
            }
        }
    }
    return -1;
}

// The value of a digit in Chinese numerals (the digits, the other zero, the two), or -1.
int chineseDigit(QChar c, const Numerals& numerals)
{
    if (numerals.zero.contains(c))
        return 0;
    if (numerals.two.contains(c))
        return 2;
    return int(numerals.digits.indexOf(c));
}

// The value of a unit of Chinese numerals (ten, a hundred, a thousand, ten thousand), or 0.
int chineseUnit(QChar c, const Numerals& numerals)
{
    const qsizetype index = numerals.units.indexOf(c);
    return index < 0 ? 0 : int(std::pow(10, index + 1));
}

// The value of a section of a number in Chinese numerals, below ten thousand; -1 when it is malformed. Each unit
// of thousands, hundreds and tens comes once at most, in this order, after a digit other than zero (ten may open
// the number alone: "十二"); a zero stands for the units left out between two of them ("一百零五"), and a digit
// after a hundred or a thousand needs it ("一百五" says no number), as the last digit is the ones.
int chineseSection(QStringView numerals, bool opensNumber, const Numerals& table)
{
    int value = 0;
    int lastUnit = 10000;
    int digit = -1;    // the digit read last, not yet multiplied
    bool gap = false;  // a zero read since the last unit
    for (qsizetype i = 0; i < numerals.size(); ++i) {
        const QChar c = numerals[i];
        const int d = chineseDigit(c, table);
        if (d == 0) {
            // A gap between a unit and a digit.
            if (gap || digit >= 0 || lastUnit == 10000 || lastUnit == 10)
                return -1;
            gap = true;
            continue;
        }
        if (d > 0) {
            if (digit >= 0)
                return -1;  // two digits in a row
            digit = d;
            continue;
        }
        const int unit = chineseUnit(c, table);
        if (unit == 0 || unit == 10000 || unit >= lastUnit || (gap && digit < 0))
            return -1;
        gap = false;
        if (digit < 0) {
            if (!(unit == 10 && i == 0 && opensNumber))
                return -1;
            digit = 1;
        }
        if (unit == 10 && i > 0 && table.two.contains(numerals[i - 1]))
            return -1;  // the two of hundreds and thousands counts no tens
        value += digit * unit;
        lastUnit = unit;
        digit = -1;
    }
    if (gap)
        return digit < 0 ? -1 : value + digit;
    if (digit >= 0) {
        if (lastUnit != 10000 && lastUnit != 10)
            return -1;
        if (table.two.contains(numerals.back()) && lastUnit != 10000)
            return -1;  // the two of hundreds after a unit is no number
        value += digit;
    }
    return numerals.isEmpty() ? -1 : value;
}

// The value of a number in Chinese numerals ("四", "两", "十二", "二十九", "一百零五", "三万二千"); -1 when it is
// none, as "三十十九", "十十四" or "万四" (no count before ten thousand), or digits one by one ("二九").
int chineseNumber(QStringView numerals, const Numerals& table)
{
    if (numerals.size() == 1 && chineseDigit(numerals[0], table) == 0)
        return 0;
    const qsizetype tenThousand = table.units.size() == 4 ? numerals.indexOf(table.units[3]) : -1;
    if (tenThousand < 0)
        return chineseSection(numerals, true, table);
    const int high = chineseSection(numerals.first(tenThousand), true, table);
    QStringView low = numerals.sliced(tenThousand + 1);
    if (high <= 0)
        return -1;
    if (low.isEmpty())
        return high * 10000;
    if (chineseDigit(low.front(), table) == 0 && low.size() > 1)
        low = low.sliced(1);  // "一万零五"
    const int rest = chineseSection(low, false, table);
    return rest < 0 ? -1 : high * 10000 + rest;
}

bool isChineseNumeral(QChar c, const Numerals& numerals)
{
    return chineseDigit(c, numerals) >= 0 || chineseUnit(c, numerals) > 0;
}

// A folded text whose count, written first in Chinese numerals, is written in digits: the numerals alone, or
// followed by one of the units ("两个字节", "四行").
QString withDigits(const QString& folded, const QStringList& units, const Numerals& numerals)
{
    qsizetype end = 0;
    while (end < folded.size() && isChineseNumeral(folded[end], numerals))
        ++end;
    if (end == 0)
        return folded;
    const QStringView rest = QStringView(folded).sliced(end);
    if (!rest.isEmpty() &&
        std::none_of(units.begin(), units.end(), [&](const QString& unit) { return rest.startsWith(unit); }))
        return folded;
    const int value = chineseNumber(QStringView(folded).first(end), numerals);
    return value < 0 ? folded : QString::number(value) + rest.toString();
}

// Whether a text is a formula: letters, digits and signs, no Chinese character, at least one letter or digit.
bool isFormula(QStringView text)
{
    return std::none_of(text.begin(), text.end(), isChinese) &&
           std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// A folded count written as a teacher writes a fraction, in the form a/b: "n÷2", "二分之n" or "2分之n", a share
// of its factor ("二分之一n", "n的二分之一", "n的一半"), and a coefficient that is a unit fraction, as a decimal
// whose inverse is whole or as 1/b, before or after its factor: "0.5n", "0.5*n", "n×0.5", "(1/2)n", "1/2*n",
// "n*1/2". The factor is a name or a bracketed formula ("二分之(n+1)"); a unit after it stays. The words of a
// fraction and of a half, the one and the particle are the table's.
QString asFraction(const QString& folded, const QStringList& units, const Numerals& numerals, const QString& particle)
{
    QString unit;
    for (const QString& form : units) {
        if (form.size() > unit.size() && folded.size() > form.size() && folded.endsWith(form))
            unit = form;
    }
    QString count = folded.chopped(unit.size()).replace(u'÷', u'/').replace(u'×', u'*');
    const QString factor = u"([A-Za-z][A-Za-z0-9]*|\\([^()]+\\))"_s;
    const QString coefficient = u"(0\\.[0-9]+|\\(1/[0-9]+\\))"_s;
    const QString product = u"(0\\.[0-9]+|1/[0-9]+|\\(1/[0-9]+\\))"_s;
    const QString chinese = u"([0-9]+|[\\x{4E00}-\\x{9FFF}]+)"_s + QRegularExpression::escape(numerals.over);
    const QString one = u"(?:1|"_s + QRegularExpression::escape(numerals.digits.mid(1, 1)) + u')';
    const QRegularExpression parts(u'^' + chinese + factor + u'$');
    // "二分之一n", "n的二分之一", "n的一半".
    const QRegularExpression share(u'^' + chinese + one + u"\\*?"_s + factor + u'$');
    const QRegularExpression shareOf(u'^' + factor + u"(?:"_s + QRegularExpression::escape(particle) + u")?(?:"_s +
                                     chinese + one + u"|("_s + QRegularExpression::escape(numerals.half) + u"))$"_s);
    const QRegularExpression before(u'^' + coefficient + factor + u"$|^"_s + product + u"\\*"_s + factor + u'$');
    const QRegularExpression after(u'^' + factor + u"\\*"_s + product + u'$');
    // The whole inverse of a coefficient, or 0.
    const auto inverseOf = [](QString value) {
        value.remove(u'(').remove(u')');
        if (value.startsWith(u"1/"_s))
            return value.sliced(2).toInt();
        const double inverse = 1.0 / value.toDouble();
        const double whole = std::round(inverse);
        return whole >= 2 && whole <= 1000 && std::abs(inverse - whole) < 1e-9 ? int(whole) : 0;
    };
    QString name;
    int denominator = 0;
    const auto valueOf = [&](const QString& value) {
        return value.isEmpty() ? 0 : isDigit(value[0]) ? value.toInt() : chineseNumber(value, numerals);
    };
    if (const QRegularExpressionMatch fraction = parts.match(count); fraction.hasMatch()) {
        denominator = valueOf(fraction.captured(1));
        name = fraction.captured(2);
    } else if (const QRegularExpressionMatch match = share.match(count); match.hasMatch()) {
        denominator = valueOf(match.captured(1));
        name = match.captured(2);
    } else if (const QRegularExpressionMatch match = shareOf.match(count); match.hasMatch()) {
        denominator = match.capturedStart(3) >= 0 ? 2 : valueOf(match.captured(2));
        name = match.captured(1);
    } else if (const QRegularExpressionMatch match = before.match(count); match.hasMatch()) {
        const bool plain = match.capturedStart(1) >= 0;
        denominator = inverseOf(match.captured(plain ? 1 : 3));
        name = match.captured(plain ? 2 : 4);
    } else if (const QRegularExpressionMatch match = after.match(count); match.hasMatch()) {
        denominator = inverseOf(match.captured(2));
        name = match.captured(1);
    }
    if (denominator >= 2)
        count = name + u'/' + QString::number(denominator);
    return count + unit;
}

// A part of a worded text, with the places of its 的 from its first character to its end.
WordedText slice(const WordedText& text, qsizetype from, qsizetype length)
{
    WordedText part{text.text.mid(from, length), {}};
    for (const qsizetype at : text.particles) {
        if (at >= from && at <= from + length)
            part.particles << at - from;
    }
    return part;
}

// Two worded texts one after the other, with a 的 between them when `particle` says so.
WordedText joined(const WordedText& first, const WordedText& second, bool particle = false)
{
    WordedText both = first;
    both.text += second.text;
    if (particle)
        both.particles << first.text.size();
    for (const qsizetype at : second.particles)
        both.particles << at + first.text.size();
    std::sort(both.particles.begin(), both.particles.end());
    both.particles.erase(std::unique(both.particles.begin(), both.particles.end()), both.particles.end());
    return both;
}

// Whether two texts that meet are two words: each of two characters or more, and no two letters or digits
// joined ("4" and "行" are a count and its unit).
bool areTwoWords(QStringView first, QStringView second)
{
    return first.size() >= 2 && second.size() >= 2 &&
           !(isNameCharacter(first.back()) && isNameCharacter(second.front()));
}

// Where a text of a question's words may be cut so that no word is parted: `edges` where a word of the table that
// it writes begins or ends, `inside` the places inside such a word or between two letters or digits.
struct WordEdges {
    QSet<qsizetype> edges;
    QSet<qsizetype> inside;
};

WordEdges wordEdgesOf(const QString& text, const QSet<QString>& words)
{
    WordEdges found;
    for (qsizetype at = 1; at < text.size(); ++at) {
        if (isNameCharacter(text[at - 1]) && isNameCharacter(text[at]))
            found.inside << at;
    }
    for (const QString& word : words) {
        for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
            found.edges << at << at + word.size();
            for (qsizetype i = 1; i < word.size(); ++i)
                found.inside << at + i;
        }
    }
    return found;
}

// Whether a worded form is an abbreviation: capital letters alone, two or more.
bool isAbbreviation(const QString& form)
{
    return form.size() >= 2 && std::all_of(form.begin(), form.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
}

// Whether a piece of an answer is in words, not a count or a formula: it holds a Chinese character, or is letters
// alone.
bool isPieceInWords(QStringView piece)
{
    return std::any_of(piece.begin(), piece.end(), isChinese) ||
           (piece.size() >= 2 && std::all_of(piece.begin(), piece.end(), [](QChar c) {
                return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
            }));
}

// A folded text with the notations of one value written one way: the ratio colon "∶" as ":" ("1∶N"), a
// subscript typed after "_" as the digit ("log_2n", "log_{2}n"), a name or a number alone in brackets as itself
// where it is an operand ("(n)/2", "n/(2)"; not a gloss as "类(class)", nor a call as "log(n)"), and a product's
// dot or cross between two operands as "*" ("n·log₂n").
QString asOneNotation(const QString& folded)
{
    static const QRegularExpression subscript(u"(?<=[A-Za-z])_(?:\\{([0-9]+)\\}|(?=[0-9]))"_s);
    static const QString operand = u"\\(([A-Za-z][A-Za-z0-9]*|[0-9]+)\\)"_s;
    static const QRegularExpression alone(u"(?:^|(?<=[-+*/(]))"_s + operand + u"(?=[-+*/)]|$)|(?<=[-+*/])"_s + operand);
    static const QRegularExpression product(u"(?<=[A-Za-z0-9)])[\\x{00B7}\\x{22C5}\\x{00D7}](?=[A-Za-z0-9(])"_s);
    QString text = folded;
    text.replace(QChar(0x2236), u':').replace(subscript, u"\\1"_s).replace(alone, u"\\1\\2"_s);
    text.replace(product, u"*"_s);
    return text;
}

// A key of the readings of blanks: the texts that a reading depends on, each ended by a mark of its own.
QString blankKey(const QString& expected, const QStringList& own, const BlankMarking& marking, bool inCode,
                 const Wording& wording)
{
    const QChar end(0xE001);
    QString key = expected + end + own.join(end) + end + end + marking.accepted.join(end) + end + end;
    for (const QStringList& point : marking.points)
        key += point.join(end) + end + end;
    key += end + marking.english.join(end) + end + end + QString::number(int(marking.exact)) + end +
           QString::number(int(inCode)) + end + QString::number(wording.blank) + end + wording.question;
    return key;
}

}  // namespace

// What a table makes once and keeps: the forms that name the arguments of a question, and the readings of blanks.
struct WordedTable::Made {
    QMutex mutex;
    std::map<std::pair<int, QStringList>, WordJoins> named;
    QHash<QString, std::shared_ptr<const WordedBlank>> blanks;
};

WordedTable::WordedTable() : m_made(std::make_shared<Made>()) {}

WordedTable::WordedTable(const WordedAnswers& answers)
    : m_variants(answers.variants), m_numerals(answers.numerals), m_joiners(answers.words.joiners),
      m_made(std::make_shared<Made>())
{
    for (Variant& variant : m_variants) {
        variant.standard = foldedForMarking(variant.standard);
        for (QString& form : variant.forms)
            form = foldedForMarking(form);
    }
    // The particle first: every other word is read without it.
    m_plain.particle = foldedForMarking(answers.words.particle);
    for (const auto& [key, member] : WordedWords::listKeys()) {
        for (const QString& word : answers.words.*member)
            (m_plain.*member) << wordedForm(word);
    }
    for (const auto& [key, member] : WordedWords::wordKeys()) {
        if (member != &WordedWords::particle)
            m_plain.*member = wordedForm(answers.words.*member);
    }
    static const QRegularExpression argument(u"<\\d+>"_s);
    for (int i = 0; i < answers.answers.size(); ++i) {
        QStringList plainForms;
        QStringList named;
        const WordedAnswer& answer = answers.answers[i];
        const QStringList& marked = answer.joined.isEmpty() ? answer.forms : answer.joined;
        for (const QString& form : marked) {
            if (form.contains(argument)) {
                named << form;
                continue;
            }
            const QString worded = addForm(form, m_joins, &m_words);
            // An abbreviation may be typed in any case: "dbms", "Dbms" for DBMS.
            for (const QString& spelt : {worded, isAbbreviation(worded) ? worded.toLower() : QString()}) {
                if (!spelt.isEmpty() && !m_answerOf.contains(spelt)) {
                    m_answerOf.insert(spelt, i);
                    plainForms << spelt;
                }
            }
        }
        QStringList english;
        for (const QString& name : answer.english)
            english << read(foldedForMarking(name)).text.toLower();
        english.removeDuplicates();
        m_forms << plainForms;
        m_withArguments << named;
        m_english << english;
    }
    for (CountUnit unit : answers.units) {
        for (QString& form : unit.forms)
            form = wordedForm(form);
        for (QString& count : unit.asked)
            count = wordedForm(count);
        m_units << unit;
    }
}

bool WordedTable::isParticle(QChar c) const
{
    return m_plain.particle.contains(c) || m_plain.particles.contains(QString(c));
}

bool WordedTable::isFunctionWord(QChar c) const
{
    return m_plain.functionWords.contains(QString(c));
}

WordedText WordedTable::read(const QString& folded, const QList<qsizetype>& joins) const
{
    QString text = folded;
    for (const Variant& variant : m_variants) {
        for (const QString& form : variant.forms)
            text.replace(form, variant.standard);
    }
    const QChar particle = m_plain.particle.isEmpty() ? QChar() : m_plain.particle[0];
    WordedText worded;
    worded.text.reserve(text.size());
    qsizetype join = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        while (join < joins.size() && joins[join] <= i) {
            if (joins[join] == i)
                worded.particles << worded.text.size();
            ++join;
        }
        if (i == text.size())
            break;
        if (!particle.isNull() && text[i] == particle)
            worded.particles << worded.text.size();
        else
            worded.text += text[i];
    }
    return worded;
}

// Two parts of a pattern that meet are two words when each is two characters or more, neither is a joiner and
// they do not join two letters or digits ("O(n" and "log" are one formula, "double" and "型" one word).
QString WordedTable::addForm(const QString& marked, WordJoins& joins, QSet<QString>* words) const
{
    QString whole;
    QString previous;       // the last part that is more than blanks
    QList<qsizetype> meet;  // where two words meet in the folded whole
    for (const QString& part : marked.split(WordedAnswers::Join)) {
        const QString trimmed = part.trimmed();
        if (trimmed.isEmpty()) {
            whole += part;
            continue;
        }
        const bool twoWords =
            areTwoWords(previous, trimmed) && !m_joiners.contains(previous) && !m_joiners.contains(trimmed);
        if (twoWords)
            meet << foldedForMarking(whole).size();
        whole += part;
        previous = trimmed;
    }
    const QString folded = foldedForMarking(whole);
    // The folded whole keeps the places where words meet, as a blank dropped moves no later character back.
    const WordedText worded = read(folded, meet);
    QSet<qsizetype>& places = joins[worded.text];
    qsizetype from = 0;
    for (const qsizetype at : worded.particles) {
        places << at;
        if (words && at - from >= 2)
            *words << worded.text.mid(from, at - from);
        from = at;
    }
    if (words && worded.text.size() - from >= 2)
        *words << worded.text.mid(from);
    return worded.text;
}

const WordJoins& WordedTable::formsNaming(int answer, const QStringList& names) const
{
    const QMutexLocker lock(&m_made->mutex);
    const auto key = std::make_pair(answer, names);
    auto found = m_made->named.find(key);
    if (found == m_made->named.end()) {
        WordJoins filled;
        for (const QString& form : m_withArguments[answer]) {
            const QString named = withArguments(form, names);
            if (!named.isEmpty())
                addForm(named, filled, nullptr);
        }
        found = m_made->named.emplace(key, std::move(filled)).first;
    }
    return found->second;
}

WordJoins WordedTable::formsOfPattern(const QString& pattern, const QStringList& names) const
{
    WordJoins forms;
    for (const QString& marked : WordedAnswers::spell(pattern, m_joiners)) {
        const QString named = withArguments(marked, names);
        if (!named.isEmpty())
            addForm(named, forms, nullptr);
    }
    return forms;
}

std::shared_ptr<const WordedBlank> WordedTable::blank(const QString& expected, const QStringList& own,
                                                      const BlankMarking& marking, bool inCode,
                                                      const Wording& wording) const
{
    const QString key = blankKey(expected, own, marking, inCode, wording);
    {
        const QMutexLocker lock(&m_made->mutex);
        if (const auto found = m_made->blanks.constFind(key); found != m_made->blanks.cend())
            return *found;
    }
    auto made = std::make_shared<const WordedBlank>(expected, own, marking, inCode, wording);
    const QMutexLocker lock(&m_made->mutex);
    return *m_made->blanks.insert(key, std::move(made));
}

const WordedTable& WordedTable::of(ContentLibrary& library)
{
    return library.record<WordedTable>(WordedAnswers::RelativePath,
                                       [](const QString& path) { return WordedTable(WordedAnswers::load(path)); });
}

std::shared_ptr<const WordedBlank> WordedBlank::of(const QString& expected, const QStringList& own,
                                                   const BlankMarking& marking, bool inCode, const Wording& wording)
{
    if (wording.table)
        return wording.table->blank(expected, own, marking, inCode, wording);
    return std::make_shared<const WordedBlank>(expected, own, marking, inCode, wording);
}

WordedBlank::WordedBlank(const QString& expected, const QStringList& own, const BlankMarking& marking, bool inCode,
                         const Wording& wording)
    : m_table(wording.table)
{
    const QString key = read(foldedForMarking(expected)).text;
    const auto [start, end] = markerOf(wording.question, wording.blank);
    if (start < 0)
        return;
    const auto [before, after] = wordsAround(wording.question, start, end);
    const bool output = m_table && asksForOutput(read(foldedForMarking(before)).text, m_table->plainWords());
    // The full stop of the question's sentence may follow an answer that stands in it: an output (also one whose
    // spacing is exact) and a number, whatever the blank, any answer where the blank ends the sentence (code that
    // the words ask for too), besides the answer of a blank in words; a blank of a listing takes none.
    const bool inSentence = standsInSentence(wording.question, start, end);
    m_outputStop = output && inSentence;
    if (marking.exact)
        return;
    m_numberStop = inSentence;
    m_sentenceStop = inSentence && endsSentence(wording.question, end);
    if (key.startsWith(u'#'))
        return;
    // A character that the question asks for may be written as C writes it or named: the words of the blank's
    // clause name a character, not a string, and end with a predicate ("输出的字符是____", "得到的字符为____").
    if (m_table && key.size() == 1 && key[0].unicode() > 0x20 && key[0].unicode() < 0x7F && key[0] != u'\'' &&
        key[0] != u'"') {
        const WordedWords& plain = m_table->plainWords();
        const QString words = read(foldedForMarking(before)).text;
        const QString clause = words.mid(std::max(words.lastIndexOf(u','), words.lastIndexOf(u'、')) + 1);
        bool namesCharacter = false;
        for (qsizetype at = clause.indexOf(plain.character); at >= 0; at = clause.indexOf(plain.character, at + 1))
            namesCharacter = namesCharacter || !QStringView(clause).sliced(at).startsWith(plain.string);
        if (endsWithPredicate(clause, plain) && namesCharacter)
            m_character = key[0];
    }
    if (inCode || output)
        return;
    m_inWords = true;
    // An operator sign alone is code, and takes no full stop.
    m_fullStop = std::any_of(key.begin(), key.end(), [](QChar c) { return c.isLetterOrNumber(); });
    static const QRegularExpression letters(u"^[A-Z]{2,}$"_s);
    m_letters = letters.match(key).hasMatch();
    m_question = read(foldedForMarking(wording.question));
    const WordedText precedes = read(foldedForMarking(before));
    const WordedText follows = read(foldedForMarking(after));
    m_before = runsOf(precedes, true);
    m_after = runsOf(follows, false);
    m_qualifies =
        !follows.text.isEmpty() && isChinese(follows.text[0]) && !follows.particles.contains(0) &&
        !(m_table && (m_table->isParticle(follows.text[0]) || m_table->isFunctionWord(follows.text[0]) ||
                      std::any_of(m_table->plainWords().suffixes.begin(), m_table->plainWords().suffixes.end(),
                                  [&](const QString& suffix) { return follows.text.startsWith(suffix); })));
    if (m_table) {
        const WordedWords& plain = m_table->plainWords();
        m_connecting = QSet<QString>(plain.connecting.begin(), plain.connecting.end());
        m_separators = QSet<QString>(plain.separators.begin(), plain.separators.end());
        for (const QString& word : m_connecting + m_separators)
            m_longest = std::max(m_longest, word.size());
    }

    // Each own form with where a 的 may stand in it: where it has one, and between the words of a form of the
    // table that it is.
    WordJoins forms;
    for (const QString& form : own) {
        const WordedText worded = read(foldedForMarking(form));
        QSet<qsizetype>& places = forms[worded.text];
        places.unite(QSet<qsizetype>(worded.particles.begin(), worded.particles.end()));
        if (m_table)
            places.unite(m_table->joinsOf(worded.text));
    }
    // A term without the suffix that the key adds to a word of two characters (层次 for 层次模型, 变换 for 变换型,
    // 共享 for 共享性), where no 的 right before the blank asks for a noun ("数据的____"); before the noun that it
    // qualifies the word alone says the same ("序言注释", "完善维护").
    if (m_table && !precedes.particles.contains(precedes.text.size())) {
        for (const QString& form : QStringList(forms.keys())) {
            for (const QString& suffix : m_table->plainWords().suffixes) {
                if (form.size() == suffix.size() + 2 && form.endsWith(suffix) &&
                    std::all_of(form.begin(), form.end(), isChinese)) {
                    forms.insert(form.first(2), {});
                    break;
                }
            }
        }
    }
    if (m_table) {
        // A count with the units it is asked in; a count that its key gives with a unit, alone or with any form
        // of that unit; and with the name of what it counts, where the question names it before the count word.
        QStringList units = unitsAskedIn(*m_table, precedes.text, follows.text);
        m_askedUnits = units;
        for (const QString& form : QStringList(forms.keys())) {
            QString count;
            const int unit = countUnitOf(*m_table, form, &count);
            if (unit >= 0) {
                forms.insert(count, {});
                units += m_table->units()[unit].forms;
            }
        }
        QStringList named;  // a unit's form with the name of what it counts
        for (const CountUnit& unit : m_table->units()) {
            if (!unit.countsNamed)
                continue;
            for (const QString& count : unit.asked) {
                for (const QString& predicate : m_table->plainWords().predicates) {
                    if (!precedes.text.endsWith(count + predicate))
                        continue;
                    const WordedText counted =
                        slice(precedes, 0, precedes.text.size() - count.size() - predicate.size());
                    for (const WordedText& name : runsOf(counted, true)) {
                        for (const QString& form : unit.forms) {
                            if (name.text.size() >= 2)
                                named << form + name.text;
                        }
                    }
                }
            }
        }
        for (const QString& form : QStringList(forms.keys())) {
            if (!isCount(form))
                continue;
            m_count = true;
            m_countUnits = units;
            for (const QString& unit : std::as_const(units) + named)
                forms.insert(form + unit, {});
        }
    }
    m_pointCount = std::clamp(int(marking.points.size()), 1, 31);
    m_all = (quint32(1) << m_pointCount) - 1;
    QStringList ownForms;
    for (auto form = forms.cbegin(); form != forms.cend(); ++form) {
        if (form.key().isEmpty())
            continue;
        ownForms << form.key();
        addPiece(form.key(), form.value(), m_all, false);
    }
    if (!m_table)
        return;
    // The points of the paper set, each from its patterns.
    const QStringList names = argumentsOf(wording.question, *m_table);
    QList<QStringList> pointForms;
    for (int point = 0; point < m_pointCount && point < marking.points.size(); ++point) {
        QStringList spelt;
        for (const QString& pattern : marking.points[point]) {
            const WordJoins patternForms = m_table->formsOfPattern(pattern, names);
            for (auto form = patternForms.cbegin(); form != patternForms.cend(); ++form) {
                spelt << form.key();
                addPiece(form.key(), form.value(), quint32(1) << point, false);
            }
        }
        pointForms << spelt;
    }
    // The terms of the table of which an own form or a point's form is a form, with the question's words around it
    // or without: each of their forms says what that form says. Where the question's words after the blank complete
    // the term ("____复杂度" for 空间复杂度), its English name without its head word, the last, names what the blank
    // asks for ("space" of "space complexity").
    const auto hold = [&](const QStringList& said, quint32 points) {
        QSet<int> held;
        QSet<int> qualified;
        for (const QString& form : said) {
            for (const WordedText& run : std::as_const(m_before)) {
                for (const WordedText& next : std::as_const(m_after)) {
                    const int answer = m_table->answerOf(run.text + form + next.text);
                    if (answer < 0)
                        continue;
                    held << answer;
                    if (run.text.isEmpty() && !next.text.isEmpty())
                        qualified << answer;
                }
            }
        }
        for (const int answer : std::as_const(held)) {
            for (const QString& form : m_table->formsOf(answer)) {
                if (namesWhatTheQuestionGives(form, answer, said))
                    m_glosses << form;
                else
                    addPiece(form, m_table->joinsOf(form), points, true);
            }
            const WordJoins& namedForms = m_table->formsNaming(answer, names);
            for (auto form = namedForms.cbegin(); form != namedForms.cend(); ++form)
                addPiece(form.key(), form.value(), points, true);
            m_english += m_table->englishOf(answer);
            if (!qualified.contains(answer))
                continue;
            for (const QString& name : m_table->englishOf(answer)) {
                const qsizetype head = name.lastIndexOf(u' ');
                if (head > 0)
                    m_english << name.first(head);
            }
        }
    };
    hold(ownForms, m_all);
    for (int point = 0; point < pointForms.size(); ++point)
        hold(pointForms[point], quint32(1) << point);
    for (const QString& pattern : marking.english) {
        for (const QString& name : WordedAnswers::expand(pattern, m_table->plainWords().joiners))
            m_english << read(foldedForMarking(name)).text.toLower();
    }
    m_english.removeDuplicates();
}

void WordedBlank::addPiece(const QString& form, const QSet<qsizetype>& places, quint32 points, bool fromTable)
{
    // The form, and its cores: the form without words of the question that it holds at its ends.
    for (const WordedText& run : std::as_const(m_before)) {
        if (!form.startsWith(run.text))
            continue;
        for (const WordedText& next : std::as_const(m_after)) {
            const qsizetype size = form.size() - run.text.size() - next.text.size();
            if (size <= 0 || !form.endsWith(next.text))
                continue;
            const QString core = form.mid(run.text.size(), size);
            m_glosses << core;
            // A form that the table brings says nothing where the question itself names it: the blank asks for
            // another name ("确认测试，又称为____").
            if (fromTable && !m_pieces.contains(core) && questionNames(core))
                continue;
            Piece& piece = m_pieces[core];
            piece.points |= points;
            for (const qsizetype at : places) {
                if (at > run.text.size() && at < run.text.size() + size)
                    piece.particles << at - run.text.size();
            }
            if (fromTable && isAbbreviation(core))
                m_anyCase[core.toLower()] = piece;
            m_longest = std::max(m_longest, core.size());
        }
    }
}

WordedText WordedBlank::read(const QString& folded) const
{
    if (m_table)
        return m_table->read(folded);
    return WordedText{folded, {}};
}

// The runs that may stand before the answer (`before`) or after it: none, and each end of the words next to
// the blank that is, in its worded reading, two characters or more, or one Chinese character that stands alone
// between the blank and a sign or a particle ("高" in "数据的高____", "行" in "____行，"); none that ends inside a
// word ("和事" of "和事务型").
QList<WordedText> WordedBlank::runsOf(const WordedText& words, bool before) const
{
    const auto particle = [&](QChar c) { return m_table && m_table->isParticle(c); };
    const auto functionWord = [&](QChar c) { return m_table && m_table->isFunctionWord(c); };
    QList<WordedText> runs{WordedText()};
    const QString& text = words.text;
    const qsizetype size = text.size();
    const WordEdges edges = wordEdgesOf(text, m_table ? m_table->words() : QSet<QString>());
    for (qsizetype length = 1; length <= size; ++length) {
        const qsizetype from = before ? size - length : 0;
        const qsizetype cut = before ? from : length;
        // The run's far end: the end of the words, a sign, a particle or a function word beyond it, or the
        // edge of a word of the table; never inside one.
        if (edges.inside.contains(cut))
            continue;
        if (cut > 0 && cut < size) {
            const QChar beyond = before ? text[cut - 1] : text[cut];
            if (isChinese(beyond) && !particle(beyond) && !functionWord(beyond) && !words.particles.contains(cut) &&
                !edges.edges.contains(cut))
                continue;
        }
        if (length == 1) {
            const QChar c = text[from];
            const qsizetype beyond = before ? from - 1 : 1;
            const bool alone = isChinese(c) && !particle(c) &&
                               (beyond < 0 || beyond >= size || !isChinese(text[beyond]) || particle(text[beyond]) ||
                                words.particles.contains(cut));
            if (!alone)
                continue;
        }
        WordedText run = slice(words, from, length);
        // A 的 at its far end stands outside it; one next to the blank is read between the run and the answer.
        run.particles.removeAll(before ? 0 : length);
        run.particles.removeAll(before ? length : 0);
        if (std::none_of(runs.begin(), runs.end(), [&](const WordedText& other) { return other.text == run.text; }))
            runs << run;
    }
    return runs;
}

bool WordedBlank::namesWhatTheQuestionGives(const QString& form, int answer, const QStringList& own) const
{
    // A form of the term holds an own form with words before and after it (the kind word that may follow a name,
    // "设计阶段" after "概要"); the form, with the same words around, holds in its place what the question names
    // ("总体" of "总体结构设计").
    for (const QString& said : own) {
        for (const QString& held : m_table->formsOf(answer)) {
            for (qsizetype at = held.indexOf(said); !said.isEmpty() && at >= 0; at = held.indexOf(said, at + 1)) {
                const QStringView before = QStringView(held).first(at);
                const QStringView after = QStringView(held).sliced(at + said.size());
                if (form.size() <= before.size() + after.size() || !form.startsWith(before) || !form.endsWith(after))
                    continue;
                const QString instead = form.mid(before.size(), form.size() - before.size() - after.size());
                if (instead != said && !said.contains(instead) && !own.contains(instead) &&
                    !m_pieces.contains(instead) && questionNames(instead))
                    return true;
            }
        }
    }
    return false;
}

// The question names a term where it writes it as a word of its own: at an end of the question, a sign, a
// particle or a function word on one side at least ("称为确认测试，"), not inside a run of words ("用指向结构体
// 变量的指针" names no 指向).
bool WordedBlank::questionNames(const QString& term) const
{
    const QString& text = m_question.text;
    const auto bounds = [&](qsizetype at, qsizetype beyond) {
        if (beyond < 0 || beyond >= text.size() || m_question.particles.contains(at))
            return true;
        const QChar c = text[beyond];
        return !c.isLetterOrNumber() || (m_table && (m_table->isParticle(c) || m_table->isFunctionWord(c)));
    };
    for (qsizetype at = text.indexOf(term); !term.isEmpty() && at >= 0; at = text.indexOf(term, at + 1)) {
        const qsizetype end = at + term.size();
        if (bounds(at, at - 1) || bounds(end, end))
            return true;
    }
    return false;
}

quint32 WordedBlank::pointsOf(QStringView text, quint32 own) const
{
    quint32 points = own;
    if (points == m_all || m_pointCount == 1)
        return points;
    // A phrase says every point whose synonym it holds.
    for (qsizetype from = 0; from < text.size(); ++from) {
        for (qsizetype length = 1; from + length <= text.size() && length < text.size(); ++length) {
            const auto found = m_pieces.constFind(text.sliced(from, length).toString());
            if (found != m_pieces.cend())
                points |= found->points;
        }
    }
    return points;
}

bool WordedBlank::saysPoints(const WordedText& typed, qsizetype from, qsizetype to) const
{
    const qsizetype size = to - from;
    if (size <= 0)
        return false;
    const QStringView text = QStringView(typed.text).sliced(from, size);
    QSet<qsizetype> particles;  // the places of 的 inside the core
    for (const qsizetype at : typed.particles) {
        if (at > from && at < to)
            particles << at - from;
    }
    // A state of the reading at a place: the points said so far, and what the last piece was.
    constexpr quint32 Start = 1u << 31;      // no piece yet
    constexpr quint32 Word = 1u << 30;       // of two characters or more
    constexpr quint32 Worded = 1u << 29;     // in words
    constexpr quint32 Separator = 1u << 28;  // a separator
    constexpr quint32 Points = (1u << 28) - 1;
    QList<QSet<quint32>> reached(size + 1);
    reached[0] << Start;
    for (qsizetype at = 0; at < size; ++at) {
        if (reached[at].isEmpty())
            continue;
        const bool particleHere = particles.contains(at);
        for (qsizetype length = 1; length <= m_longest && at + length <= size; ++length) {
            const QStringView piece = text.sliced(at, length);
            const QString pieceText = piece.toString();
            QList<qsizetype> inside;
            for (const qsizetype place : particles) {
                if (place > at && place < at + length)
                    inside << place - at;
            }
            // What the piece may be: the points it says, and whether it is a separator.
            QList<std::pair<quint32, bool>> readings;
            const auto asPiece = [&](const QHash<QString, Piece>& pieces, const QString& text) {
                const auto found = pieces.constFind(text);
                if (found != pieces.cend() && std::all_of(inside.begin(), inside.end(), [&](qsizetype place) {
                        return found->particles.contains(place);
                    }))
                    readings << std::pair{pointsOf(piece, found->points), false};
            };
            asPiece(m_pieces, pieceText);
            if (std::any_of(piece.begin(), piece.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; }))
                asPiece(m_anyCase, pieceText.toLower());
            if (inside.isEmpty() && m_connecting.contains(pieceText))
                readings << std::pair{quint32(0), false};
            if (inside.isEmpty() && m_separators.contains(pieceText))
                readings << std::pair{quint32(0), true};
            if (readings.isEmpty())
                continue;
            const bool word = length >= 2;
            const bool worded = isPieceInWords(piece);
            for (const quint32 state : std::as_const(reached[at])) {
                for (const auto& [points, separator] : std::as_const(readings)) {
                    // A separator stands between two pieces in words; a 的 between two words.
                    if (separator && ((state & (Start | Separator)) != 0 || (state & Worded) == 0))
                        continue;
                    if ((state & Separator) != 0 && !worded)
                        continue;
                    if (particleHere && (separator || (state & Separator) != 0 || (state & Word) == 0 || !word ||
                                         (isNameCharacter(text[at - 1]) && isNameCharacter(text[at]))))
                        continue;
                    reached[at + length] << (((state & Points) | points) | (word ? Word : 0) | (worded ? Worded : 0) |
                                             (separator ? Separator : 0));
                }
            }
        }
    }
    return std::any_of(reached[size].begin(), reached[size].end(),
                       [&](quint32 state) { return !(state & (Start | Separator)) && (state & Points) == m_all; });
}

bool WordedBlank::takesWords(const WordedText& typed) const
{
    const QString& text = typed.text;
    for (const WordedText& run : m_before) {
        if (!text.startsWith(run.text))
            continue;
        for (const WordedText& next : m_after) {
            if (text.size() <= run.text.size() + next.text.size() || !text.endsWith(next.text))
                continue;
            const qsizetype coreEnd = text.size() - next.text.size();
            const QStringView core = QStringView(text).sliced(run.text.size(), coreEnd - run.text.size());
            // Each 的 of the runs stands where the question has one, one between a run and the core where they are two
            // words; one after the core, before no run, where the question's words after the blank begin with the
            // word that the answer qualifies.
            const bool fits = std::all_of(typed.particles.begin(), typed.particles.end(), [&](qsizetype at) {
                if (at < run.text.size())
                    return run.particles.contains(at);
                if (at == run.text.size())
                    return areTwoWords(QStringView(text).first(at), core);
                if (at < coreEnd)
                    return true;  // read with the pieces
                if (at == coreEnd)
                    return next.text.isEmpty()
                               ? m_qualifies && std::any_of(core.begin(), core.end(), isChinese) && core.size() >= 2
                               : areTwoWords(core, QStringView(text).sliced(at));
                return next.particles.contains(at - coreEnd);
            });
            if (fits && saysPoints(typed, run.text.size(), coreEnd))
                return true;
        }
    }
    return false;
}

bool WordedBlank::isEnglishName(const WordedText& typed) const
{
    return typed.particles.isEmpty() && !typed.text.isEmpty() && m_english.contains(typed.text.toLower());
}

bool WordedBlank::isGloss(const WordedText& inside) const
{
    WordedText gloss = inside;
    if (m_table) {
        for (const QString& word : m_table->plainWords().glosses) {
            if (gloss.text.size() > word.size() && gloss.text.startsWith(word) &&
                !gloss.particles.contains(word.size()))
                gloss = slice(inside, word.size(), inside.text.size() - word.size());
        }
    }
    return !gloss.text.isEmpty() &&
           (takesWords(gloss) || isEnglishName(gloss) || (gloss.particles.isEmpty() && m_glosses.contains(gloss.text)));
}

bool WordedBlank::takesGlossed(const WordedText& typed, int depth) const
{
    if (typed.text.isEmpty())
        return false;
    if (takesWords(typed) || isEnglishName(typed))
        return true;
    // The brackets of the answer, none inside another; a teacher's answer holds a few at most.
    QList<std::pair<qsizetype, qsizetype>> groups;
    int nesting = 0;
    qsizetype open = -1;
    for (qsizetype i = 0; i < typed.text.size(); ++i) {
        if (typed.text[i] == u'(') {
            if (nesting++ == 0)
                open = i;
        } else if (typed.text[i] == u')') {
            if (nesting == 0)
                return false;
            if (--nesting == 0)
                groups << std::pair{open, i};
        }
    }
    if (nesting != 0 || groups.isEmpty() || groups.size() > 3 || depth > 3)
        return false;
    for (auto group = groups.crbegin(); group != groups.crend(); ++group) {
        const auto [from, to] = *group;
        const WordedText before = slice(typed, 0, from);
        const WordedText inside = slice(typed, from + 1, to - from - 1);
        const WordedText after = slice(typed, to + 1, typed.text.size() - to - 1);
        if (before.text.isEmpty() || inside.text.isEmpty() || before.particles.contains(from) ||
            inside.particles.contains(0) || inside.particles.contains(inside.text.size()))
            continue;
        // A gloss of the answer, which the answer without it must say: "一对多（1:N）联系", "类（class）".
        if (isGloss(inside) && takesGlossed(joined(before, after), depth + 1))
            return true;
        if (!after.text.isEmpty())
            continue;
        // What qualifies the term before the brackets: "循环链表（带头结点）" is "带头结点的循环链表".
        if (takesGlossed(joined(inside, before, true), depth + 1) || takesGlossed(joined(inside, before), depth + 1))
            return true;
        // The full term whose end stands before the brackets: "独立性（数据独立性）".
        for (qsizetype length = 2; length <= before.text.size() && length < inside.text.size(); ++length) {
            if (inside.text.endsWith(QStringView(before.text).last(length)) &&
                takesGlossed(joined(slice(before, 0, before.text.size() - length), inside), depth + 1))
                return true;
        }
    }
    return false;
}

bool WordedBlank::takesFullStop(const MarkedAnswer& answer) const
{
    static const QRegularExpression number(u"^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][+-]?[0-9]+)?$"_s);
    if (!answer.unstopped)
        return false;
    return m_fullStop || m_outputStop || m_sentenceStop ||
           (m_numberStop && number.match(answer.unstopped->worded).hasMatch());
}

Taken WordedBlank::takes(const MarkedAnswer& answer) const
{
    const auto reading = [&](const MarkedReading& text) { return isCharacter(text.worded) || takes(text.worded); };
    return {reading(answer.whole), answer.unstopped && reading(*answer.unstopped)};
}

bool WordedBlank::isCharacter(const QString& folded) const
{
    if (m_character.isNull() || !m_table)
        return false;
    const QString literal = u'\'' + m_character + u'\'';
    const QString& named = m_table->plainWords().character;
    return folded == literal || folded == named + m_character || folded == named + literal;
}

bool WordedBlank::takes(const QString& folded) const
{
    if (!m_inWords)
        return false;
    QString text = asOneNotation(folded);
    if (m_table) {
        text = m_countUnits.isEmpty() ? text : withDigits(text, m_countUnits, m_table->numerals());
        if (m_count)
            text = asFraction(text, m_countUnits, m_table->numerals(), m_table->plainWords().particle);
    }
    // Node letters parted by blanks, commas or the enumeration comma "、", as a sequence is printed.
    static const QRegularExpression partedLetters(u"^[A-Z]+([ ,、][A-Z]+)+$"_s);
    static const QRegularExpression parts(u"[ ,、]"_s);
    if (m_letters && partedLetters.match(text).hasMatch())
        text.remove(parts);
    const WordedText typed = read(text);
    if (takesGlossed(typed, 0))
        return true;
    // A count that is a formula, with the unit the question asks it in or its measure word: "nlog2n次"; an order
    // of growth, O(...), is no count.
    for (const QString& unit : m_askedUnits) {
        if (typed.text.startsWith(u"O("_s))
            break;
        const qsizetype size = typed.text.size() - unit.size();
        if (size > 0 && typed.text.endsWith(unit) && isFormula(QStringView(typed.text).first(size)) &&
            !typed.particles.contains(size) && takesWords(slice(typed, 0, size)))
            return true;
    }
    return false;
}

}  // namespace paper_scoring
