#include "rules/WordedMarking.h"

#include "content/ContentLibrary.h"
#include "rules/BlankMarker.h"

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

// The particles that join or qualify words, and are no word of an answer on their own.
bool isParticle(QChar c)
{
    return u"的和与及或"_s.contains(c);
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

// Whether the words before a blank ask for what a program prints: they end with 是 or 为, and name an output
// (输出, 打印) or end with 结果是 or 结果为 ("……的值，结果是"; "显示其结果的模块称为" asks for no output).
bool asksForOutput(const QString& before)
{
    return (before.endsWith(u'是') || before.endsWith(u'为')) &&
           (before.contains(u"输出"_s) || before.contains(u"打印"_s) || before.chopped(1).endsWith(u"结果"_s));
}

// Whether a worded form is a count: a number, or letters and digits over a number as n/2.
bool isCount(const QString& form)
{
    static const QRegularExpression count(u"^(?=.*[0-9])[0-9A-Za-z]+(/[0-9A-Za-z]+)?$"_s);
    return count.match(form).hasMatch();
}

// The units that the question asks a count in: one whose noun, or a form that no other unit has, stands right
// after the blank ("____个数" asks in 个, not in 字节, whose measure word alone is 个 as well), or one whose
// count the words before the blank name, followed by 为 or 是 ("元素的个数为").
QStringList unitsAskedIn(const WordedTable& table, const QString& precedes, const QString& follows)
{
    const QList<CountUnit>& all = table.units();
    const auto ownForm = [&](const CountUnit& unit, const QString& form) {
        return form == unit.forms.first() || std::none_of(all.begin(), all.end(), [&](const CountUnit& other) {
                   return &other != &unit && other.forms.contains(form);
               });
    };
    QStringList units;
    for (const CountUnit& unit : all) {
        const bool asked =
            std::any_of(unit.forms.begin(), unit.forms.end(),
                        [&](const QString& form) { return follows.startsWith(form) && ownForm(unit, form); }) ||
            std::any_of(unit.asked.begin(), unit.asked.end(), [&](const QString& count) {
                return precedes.endsWith(count + u'为') || precedes.endsWith(count + u'是');
            });
        if (asked)
            units += unit.forms;
    }
    return units;
}

// The names of the arguments of the first function that the question writes with its brackets
// ("strcmp(s1,s2)", "float fun(float a[],int n)"): of each argument its last word, in its worded form.
QStringList argumentsOf(const QString& question)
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
        names << wordedForm(last);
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

// The value of a digit in Chinese numerals (零 〇 一...九, 两), of a unit (十 百 千 万), or -1.
int chineseDigit(QChar c)
{
    static const QString digits = QStringLiteral("零一二三四五六七八九");
    if (c == u'〇')
        return 0;
    if (c == u'两')
        return 2;
    return int(digits.indexOf(c));
}

int chineseUnit(QChar c)
{
    return c == u'十' ? 10 : c == u'百' ? 100 : c == u'千' ? 1000 : c == u'万' ? 10000 : 0;
}

// The value of a section of a number in Chinese numerals, below ten thousand; -1 when it is malformed. Each of
// 千 百 十 comes once at most, in this order, after a digit other than 零 (十 may open the number alone:
// "十二"); a 零 stands for the units left out between two of them ("一百零五"), and a digit after 百 or 千
// needs it ("一百五" says no number), as the last digit is the ones.
int chineseSection(QStringView numerals, bool opensNumber)
{
    int value = 0;
    int lastUnit = 10000;
    int digit = -1;    // the digit read last, not yet multiplied
    bool gap = false;  // a 零 read since the last unit
    for (qsizetype i = 0; i < numerals.size(); ++i) {
        const QChar c = numerals[i];
        const int d = chineseDigit(c);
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
        const int unit = chineseUnit(c);
        if (unit == 0 || unit == 10000 || unit >= lastUnit || (gap && digit < 0))
            return -1;
        gap = false;
        if (digit < 0) {
            if (!(unit == 10 && i == 0 && opensNumber))
                return -1;
            digit = 1;
        }
        if (unit == 10 && i > 0 && numerals[i - 1] == u'两')
            return -1;  // 两 counts hundreds and thousands, not tens ("二十")
        value += digit * unit;
        lastUnit = unit;
        digit = -1;
    }
    if (gap)
        return digit < 0 ? -1 : value + digit;
    if (digit >= 0) {
        if (lastUnit != 10000 && lastUnit != 10)
            return -1;
        if (numerals.back() == u'两' && lastUnit != 10000)
            return -1;  // a last 两 after a unit ("十两") is no number
        value += digit;
    }
    return numerals.isEmpty() ? -1 : value;
}

// The value of a number in Chinese numerals ("四", "两", "十二", "二十九", "一百零五", "三万二千"); -1 when it is
// none, as "三十十九", "十十四" or "万四" (no count before 万), or digits one by one ("二九").
int chineseNumber(QStringView numerals)
{
    if (numerals.size() == 1 && chineseDigit(numerals[0]) == 0)
        return 0;
    const qsizetype tenThousand = numerals.indexOf(u'万');
    if (tenThousand < 0)
        return chineseSection(numerals, true);
    const int high = chineseSection(numerals.first(tenThousand), true);
    QStringView low = numerals.sliced(tenThousand + 1);
    if (high <= 0)
        return -1;
    if (low.isEmpty())
        return high * 10000;
    if (chineseDigit(low.front()) == 0 && low.size() > 1)
        low = low.sliced(1);  // "一万零五"
    const int rest = chineseSection(low, false);
    return rest < 0 ? -1 : high * 10000 + rest;
}

bool isChineseNumeral(QChar c)
{
    return u"零〇一二两三四五六七八九十百千万"_s.contains(c);
}

// A folded text whose count, written first in Chinese numerals, is written in digits: the numerals alone, or
// followed by one of the units ("两个字节", "四行").
QString withDigits(const QString& folded, const QStringList& units)
{
    qsizetype end = 0;
    while (end < folded.size() && isChineseNumeral(folded[end]))
        ++end;
    if (end == 0)
        return folded;
    const QStringView rest = QStringView(folded).sliced(end);
    if (!rest.isEmpty() &&
        std::none_of(units.begin(), units.end(), [&](const QString& unit) { return rest.startsWith(unit); }))
        return folded;
    const int value = chineseNumber(QStringView(folded).first(end));
    return value < 0 ? folded : QString::number(value) + rest.toString();
}

// Whether a text is a formula: letters, digits and signs, no Chinese character, at least one letter or digit.
bool isFormula(QStringView text)
{
    return std::none_of(text.begin(), text.end(), isChinese) &&
           std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// A folded count written as a teacher writes a fraction, in the form a/b: "n÷2", "二分之n" or "2分之n", a share
// of its factor ("二分之一n", "n的二分之一", "n的一半"), and a
// coefficient that is a unit fraction, as a decimal whose inverse is whole or as 1/b, before or after its
// factor: "0.5n", "0.5*n", "n×0.5", "(1/2)n", "1/2*n", "n*1/2". The factor is a name or a bracketed formula
// ("二分之(n+1)"); a unit after it stays.
QString asFraction(const QString& folded, const QStringList& units)
{
    QString unit;
    for (const QString& form : units) {
        if (form.size() > unit.size() && folded.size() > form.size() && folded.endsWith(form))
            unit = form;
    }
    QString count = folded.chopped(unit.size()).replace(u'÷', u'/').replace(u'×', u'*');
    static const QString factor = u"([A-Za-z][A-Za-z0-9]*|\\([^()]+\\))"_s;
    static const QString coefficient = u"(0\\.[0-9]+|\\(1/[0-9]+\\))"_s;
    static const QString product = u"(0\\.[0-9]+|1/[0-9]+|\\(1/[0-9]+\\))"_s;
    static const QString chinese = u"([0-9]+|[\\x{4E00}-\\x{9FFF}]+)分之"_s;
    static const QRegularExpression parts(u'^' + chinese + factor + u'$');
    // "二分之一n", "n的二分之一", "n的一半".
    static const QRegularExpression share(u'^' + chinese + u"[一1]\\*?"_s + factor + u'$');
    static const QRegularExpression shareOf(u'^' + factor + u"的?(?:"_s + chinese + u"[一1]|(一半))$"_s);
    static const QRegularExpression before(u'^' + coefficient + factor + u"$|^"_s + product + u"\\*"_s + factor + u'$');
    static const QRegularExpression after(u'^' + factor + u"\\*"_s + product + u'$');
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
    const auto valueOf = [](const QString& value) {
        return value.isEmpty() ? 0 : isDigit(value[0]) ? value.toInt() : chineseNumber(value);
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

// Whether two texts that meet are two words: each of two characters or more, and no two letters or digits
// joined ("4" and "行" are a count and its unit).
bool areTwoWords(QStringView first, QStringView second)
{
    return first.size() >= 2 && second.size() >= 2 &&
           !(isNameCharacter(first.back()) && isNameCharacter(second.front()));
}

// Whether each 的 of a typed text that is read as a run, a core and a run stands between two words: inside a
// run where the question has one, between a run and the core when they are two words, or inside the core where
// `core` allows one.
bool particlesFit(const WordedText& typed, const WordedText& before, qsizetype coreSize, const WordedText& after,
                  const QSet<qsizetype>& core)
{
    const qsizetype coreEnd = before.text.size() + coreSize;
    const QStringView text(typed.text);
    return std::all_of(typed.particles.begin(), typed.particles.end(), [&](qsizetype at) {
        if (at < before.text.size())
            return before.particles.contains(at);
        if (at == before.text.size())
            return areTwoWords(text.first(at), text.sliced(at, coreSize));
        if (at < coreEnd)
            return core.contains(at - before.text.size());
        if (at == coreEnd)
            return !after.text.isEmpty() && areTwoWords(text.sliced(before.text.size(), coreSize), text.sliced(at));
        return after.particles.contains(at - coreEnd);
    });
}

// A character that stands as a word of its own before or after the words of a sentence's terms: a verb that
// links them ("称为", "是", "有"), a preposition, an adverb that joins clauses.
bool isFunctionCharacter(QChar c)
{
    return u"是为有了在对把将被由从称即也都就又而则"_s.contains(c);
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

}  // namespace

QString wordedForm(const QString& text)
{
    return foldedForMarking(text).remove(QChar(u'的'));
}

WordedTable::WordedTable(const WordedAnswers& answers) : m_variants(answers.variants)
{
    for (Variant& variant : m_variants) {
        variant.standard = foldedForMarking(variant.standard);
        for (QString& form : variant.forms)
            form = foldedForMarking(form);
    }
    static const QRegularExpression argument(u"<\\d+>"_s);
    for (int i = 0; i < answers.answers.size(); ++i) {
        QStringList plain;
        QStringList named;
        const WordedAnswer& answer = answers.answers[i];
        const QStringList& marked = answer.joined.isEmpty() ? answer.forms : answer.joined;
        for (const QString& form : marked) {
            if (form.contains(argument)) {
                named << form;
                continue;
            }
            const QString worded = addForm(form, m_joins, &m_words);
            // An abbreviation may be typed in lower case: "dbms" for DBMS.
            for (const QString& spelt : {worded, isAbbreviation(worded) ? worded.toLower() : QString()}) {
                if (!spelt.isEmpty() && !m_answerOf.contains(spelt)) {
                    m_answerOf.insert(spelt, i);
                    plain << spelt;
                }
            }
        }
        QStringList english;
        for (const QString& name : answer.english) {
            english << read(foldedForMarking(name)).text;
            if (isAbbreviation(english.back()))
                english << english.back().toLower();
        }
        m_forms << plain;
        m_withArguments << named;
        m_english << english;
    }
    for (CountUnit unit : answers.units) {
        for (QString& form : unit.forms)
            form = read(foldedForMarking(form)).text;
        for (QString& count : unit.asked)
            count = read(foldedForMarking(count)).text;
        m_units << unit;
    }
}

WordedText WordedTable::read(const QString& folded, const QList<qsizetype>& joins) const
{
    QString text = folded;
    for (const Variant& variant : m_variants) {
        for (const QString& form : variant.forms)
            text.replace(form, variant.standard);
    }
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
        if (text[i] == u'的')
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
        const bool words = areTwoWords(previous, trimmed) && previous != u"以及"_s && trimmed != u"以及"_s;
        if (words)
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
    const auto key = std::make_pair(answer, names);
    auto found = m_named.find(key);
    if (found == m_named.end()) {
        WordJoins filled;
        for (const QString& form : m_withArguments[answer]) {
            const QString named = withArguments(form, names);
            if (!named.isEmpty())
                addForm(named, filled, nullptr);
        }
        found = m_named.emplace(key, std::move(filled)).first;
    }
    return found->second;
}

const WordedTable& WordedTable::of(ContentLibrary& library)
{
    return library.record<WordedTable>(WordedAnswers::RelativePath,
                                       [](const QString& path) { return WordedTable(WordedAnswers::load(path)); });
}

WordedBlank::WordedBlank(const QString& expected, const QStringList& own, const BlankMarking& marking, bool inCode,
                         const Wording& wording)
    : m_table(wording.table)
{
    const QString key = wordedForm(expected);
    const auto [start, end] = markerOf(wording.question, wording.blank);
    if (start < 0)
        return;
    const auto [before, after] = wordsAround(wording.question, start, end);
    const bool output = asksForOutput(before);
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
    // clause name a character, not a string, and end with 是 or 为 ("输出的字符是____", "得到的字符为____").
    if (key.size() == 1 && key[0].unicode() > 0x20 && key[0].unicode() < 0x7F && key[0] != u'\'' && key[0] != u'"') {
        const QString words = read(foldedForMarking(before)).text;
        const QString clause = words.mid(std::max(words.lastIndexOf(u','), words.lastIndexOf(u'、')) + 1);
        static const QRegularExpression character(u"字符(?!串)"_s);
        if ((clause.endsWith(u'是') || clause.endsWith(u'为')) && clause.contains(character))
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
    // A term without the 型, 模型 or 性 that the key adds to a word of two characters (层次 for 层次模型, 变换 for
    // 变换型, 共享 for 共享性), where no 的 right before the blank asks for a noun ("数据的____"); before the noun
    // that it qualifies the word alone says the same ("序言注释", "完善维护").
    if (!precedes.particles.contains(precedes.text.size())) {
        for (const QString& form : QStringList(forms.keys())) {
            for (const QString& suffix : {u"模型"_s, u"型"_s, u"性"_s}) {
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
        // of that unit.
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
        for (const QString& form : QStringList(forms.keys())) {
            if (!isCount(form))
                continue;
            m_count = true;
            m_countUnits = units;
            for (const QString& unit : std::as_const(units))
                forms.insert(form + unit, {});
        }
    }
    for (auto form = forms.cbegin(); form != forms.cend(); ++form) {
        if (form.key().isEmpty())
            continue;
        m_ownForms << form.key();
        // Its cores: the form without words of the question that it holds at its ends.
        for (const WordedText& run : std::as_const(m_before)) {
            if (!form.key().startsWith(run.text))
                continue;
            for (const WordedText& next : std::as_const(m_after)) {
                const qsizetype size = form.key().size() - run.text.size() - next.text.size();
                if (size <= 0 || !form.key().endsWith(next.text))
                    continue;
                QSet<qsizetype>& places = m_ownCores[form.key().mid(run.text.size(), size)];
                for (const qsizetype at : form.value()) {
                    if (at > run.text.size() && at < run.text.size() + size)
                        places << at - run.text.size();
                }
            }
        }
    }
    if (!m_table)
        return;
    // The answers of the table of which an own form is a form, with the question's words around it or without.
    // Where the question's words after the blank complete the term ("____复杂度" for 空间复杂度), its English name
    // without its head word, the last, names what the blank asks for ("space" of "space complexity").
    QSet<int> qualified;
    for (const QString& form : std::as_const(m_ownForms)) {
        for (const WordedText& run : std::as_const(m_before)) {
            for (const WordedText& next : std::as_const(m_after)) {
                const int answer = m_table->answerOf(run.text + form + next.text);
                if (answer < 0)
                    continue;
                m_held << answer;
                if (run.text.isEmpty() && !next.text.isEmpty())
                    qualified << answer;
            }
        }
    }
    const QStringList names = m_held.isEmpty() ? QStringList() : argumentsOf(wording.question);
    for (const int answer : std::as_const(m_held)) {
        m_namedForms << &m_table->formsNaming(answer, names);
        m_english += m_table->englishOf(answer);
        if (!qualified.contains(answer))
            continue;
        for (const QString& name : m_table->englishOf(answer)) {
            const qsizetype head = name.lastIndexOf(u' ');
            if (head > 0)
                m_english << name.first(head);
        }
    }
}

WordedText WordedBlank::read(const QString& folded) const
{
    if (m_table)
        return m_table->read(folded);
    WordedText worded;
    for (const QChar c : folded) {
        if (c == u'的')
            worded.particles << worded.text.size();
        else
            worded.text += c;
    }
    return worded;
}

// The runs that may stand before the answer (`before`) or after it: none, and each end of the words next to
// the blank that is, in its worded reading, two characters or more, or one Chinese character that stands alone
// between the blank and a sign or a particle ("高" in "数据的高____", "行" in "____行，"); none that ends inside a
// word ("和事" of "和事务型").
QList<WordedText> WordedBlank::runsOf(const WordedText& words, bool before) const
{
    QList<WordedText> runs{WordedText()};
    const QString& text = words.text;
    const qsizetype size = text.size();
    const WordEdges edges = wordEdgesOf(text, m_table ? m_table->words() : QSet<QString>());
    for (qsizetype length = 1; length <= size; ++length) {
        const qsizetype from = before ? size - length : 0;
        const qsizetype cut = before ? from : length;
        // The run's far end: the end of the words, a sign, a particle or a function character beyond it, or the
        // edge of a word of the table; never inside one.
        if (edges.inside.contains(cut))
            continue;
        if (cut > 0 && cut < size) {
            const QChar beyond = before ? text[cut - 1] : text[cut];
            if (isChinese(beyond) && !isParticle(beyond) && !isFunctionCharacter(beyond) &&
                !words.particles.contains(cut) && !edges.edges.contains(cut))
                continue;
        }
        if (length == 1) {
            const QChar c = text[from];
            const qsizetype beyond = before ? from - 1 : 1;
            const bool alone = isChinese(c) && !isParticle(c) &&
                               (beyond < 0 || beyond >= size || !isChinese(text[beyond]) || isParticle(text[beyond]) ||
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

bool WordedBlank::namesWhatTheQuestionGives(const QString& form, int answer) const
{
    // A form of the answer holds an own form with words before and after it (the kind word that may follow
    // a name, "设计阶段" after "概要"); the typed form, with the same words around, holds in its place what
    // the question names ("总体" of "总体结构设计").
    for (const QString& own : m_ownForms) {
        for (const QString& held : m_table->formsOf(answer)) {
            for (qsizetype at = held.indexOf(own); !own.isEmpty() && at >= 0; at = held.indexOf(own, at + 1)) {
                const QStringView before = QStringView(held).first(at);
                const QStringView after = QStringView(held).sliced(at + own.size());
                if (form.size() <= before.size() + after.size() || !form.startsWith(before) || !form.endsWith(after))
                    continue;
                const QString instead = form.mid(before.size(), form.size() - before.size() - after.size());
                if (instead != own && !own.contains(instead) && !m_ownCores.contains(instead) &&
                    !m_ownForms.contains(instead) && questionNames(instead))
                    return true;
            }
        }
    }
    return false;
}

// The question names a term where it writes it as a word of its own: at an end of the question, a sign, a
// particle or a function character on one side at least ("称为确认测试，"), not inside a run of words ("用指向结构体
// 变量的指针" names no 指向).
bool WordedBlank::questionNames(const QString& term) const
{
    const QString& text = m_question.text;
    const auto bounds = [&](qsizetype at, qsizetype beyond) {
        if (beyond < 0 || beyond >= text.size() || m_question.particles.contains(at))
            return true;
        const QChar c = text[beyond];
        return !c.isLetterOrNumber() || isParticle(c) || isFunctionCharacter(c);
    };
    for (qsizetype at = text.indexOf(term); !term.isEmpty() && at >= 0; at = text.indexOf(term, at + 1)) {
        const qsizetype end = at + term.size();
        if (bounds(at, at - 1) || bounds(end, end))
            return true;
    }
    return false;
}

bool WordedBlank::takesWords(const WordedText& typed) const
{
    const QString& text = typed.text;
    // The typed words, read as a run of the question's words, a core and a run.
    struct Split {
        const WordedText* before;
        const WordedText* after;
        QString core;
    };
    QList<Split> splits;
    for (const WordedText& run : m_before) {
        if (!text.startsWith(run.text))
            continue;
        for (const WordedText& next : m_after) {
            if (text.size() > run.text.size() + next.text.size() && text.endsWith(next.text))
                splits << Split{&run, &next,
                                text.mid(run.text.size(), text.size() - run.text.size() - next.text.size())};
        }
    }
    for (const Split& split : std::as_const(splits)) {
        const auto own = m_ownCores.constFind(split.core);
        if (own != m_ownCores.cend() && particlesFit(typed, *split.before, split.core.size(), *split.after, *own))
            return true;
    }
    if (m_held.isEmpty())
        return false;
    // The core, with the question's words around it or without, is a form of a held answer; unless the core is
    // what the question itself names.
    bool found = false;
    for (const Split& split : std::as_const(splits)) {
        for (const WordedText& run : m_before) {
            for (const WordedText& next : m_after) {
                const QString form = run.text + split.core + next.text;
                const QSet<qsizetype>* places = nullptr;
                for (const WordJoins* named : m_namedForms) {
                    const auto found = named->constFind(form);
                    if (found != named->cend())
                        places = &*found;
                }
                const bool named = places != nullptr;
                const int answer = m_table->answerOf(form);
                if (!named && !m_held.contains(answer))
                    continue;
                if (questionNames(split.core) || (!named && namesWhatTheQuestionGives(form, answer)))
                    return false;
                QSet<qsizetype> core;
                for (const qsizetype at : named ? *places : m_table->joinsOf(form))
                    core << at - run.text.size();
                if (particlesFit(typed, *split.before, split.core.size(), *split.after, core))
                    found = true;
            }
        }
    }
    return found;
}

bool WordedBlank::isEnglishName(const WordedText& typed) const
{
    return typed.particles.isEmpty() && m_english.contains(typed.text);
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
    if (m_character.isNull())
        return false;
    const QString literal = u'\'' + m_character + u'\'';
    return folded == literal || folded == u"字符"_s + m_character || folded == u"字符"_s + literal;
}

bool WordedBlank::takes(const QString& folded) const
{
    if (!m_inWords)
        return false;
    QString text = asOneNotation(folded);
    text = m_countUnits.isEmpty() ? text : withDigits(text, m_countUnits);
    if (m_count)
        text = asFraction(text, m_countUnits);
    // Node letters parted by blanks, commas or the enumeration comma "、", as a sequence is printed.
    static const QRegularExpression partedLetters(u"^[A-Z]+([ ,、][A-Z]+)+$"_s);
    static const QRegularExpression parts(u"[ ,、]"_s);
    if (m_letters && partedLetters.match(text).hasMatch())
        text.remove(parts);
    const WordedText typed = read(text);
    if (typed.text.isEmpty())
        return false;
    if (takesWords(typed) || isEnglishName(typed))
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
    // A second form in brackets after the first: "一对多（1:N）", "一对多（或1:N）", "类（class）".
    const QString& worded = typed.text;
    if (!worded.endsWith(u')'))
        return false;
    int depth = 0;
    qsizetype open = worded.size() - 1;
    for (; open >= 0; --open) {
        if (worded[open] == u')')
            ++depth;
        else if (worded[open] == u'(' && --depth == 0)
            break;
    }
    if (open <= 0)
        return false;
    WordedText second = slice(typed, open + 1, worded.size() - open - 2);
    if (second.text.startsWith(u'或')) {
        second = slice(second, 1, second.text.size() - 1);
    }
    if (second.text.isEmpty() || !takesWords(slice(typed, 0, open)))
        return false;
    // The text in brackets, its blanks as typed between its words ("（structured design）"): a gloss may be any
    // form of the answer, also one that the question names ("有效性测试（确认测试）" where the question says
    // 确认测试), as it explains the answer and stands in for none.
    return takesWords(second) || isEnglishName(second) ||
           (second.particles.isEmpty() && m_held.contains(m_table ? m_table->answerOf(second.text) : -1));
}

}  // namespace paper_scoring
