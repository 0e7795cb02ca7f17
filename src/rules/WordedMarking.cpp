#include "rules/WordedMarking.h"

#include "content/ContentLibrary.h"
#include "rules/BlankMarker.h"

#include <QRegularExpression>

#include <algorithm>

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

// The runs of words that may stand before the answer (`before`) or after it: none, and each end of the words
// next to the blank that is two characters or more, or one Chinese character that stands alone between the
// blank and a sign or a particle ("高" in "数据的高____", "行" in "____行，"); each in its worded form.
QStringList runsOf(const QString& words, bool before)
{
    QStringList runs{QString()};
    const qsizetype size = words.size();
    for (qsizetype length = 1; length <= size; ++length) {
        if (length == 1) {
            const QChar c = before ? words.back() : words.front();
            const qsizetype beyond = before ? size - 2 : 1;
            const bool alone = isChinese(c) && !isParticle(c) &&
                               (beyond < 0 || beyond >= size || !isChinese(words[beyond]) || isParticle(words[beyond]));
            if (!alone)
                continue;
        }
        const QString form = wordedForm(before ? words.right(length) : words.left(length));
        if (!form.isEmpty() && !runs.contains(form))
            runs << form;
    }
    return runs;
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

// The units that the question asks a count in: one that stands right after the blank, or one whose count
// the words before the blank name, followed by 为 or 是 ("元素的个数为").
QStringList unitsAskedIn(const WordedTable& table, const QString& before, const QString& after)
{
    const QString precedes = wordedForm(before);
    const QString follows = wordedForm(after);
    QStringList units;
    for (const CountUnit& unit : table.units()) {
        const bool asked = std::any_of(unit.forms.begin(), unit.forms.end(),
                                       [&](const QString& form) { return follows.startsWith(form); }) ||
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

}  // namespace

QString wordedForm(const QString& text)
{
    return foldedForMarking(text).remove(QChar(u'的'));
}

WordedTable::WordedTable(const WordedAnswers& answers)
{
    static const QRegularExpression argument(u"<\\d+>"_s);
    for (int i = 0; i < answers.answers.size(); ++i) {
        QStringList plain;
        QStringList named;
        for (const QString& form : answers.answers[i].forms) {
            const QString worded = wordedForm(form);
            if (worded.contains(argument)) {
                named << worded;
            } else if (!m_answerOf.contains(worded)) {
                m_answerOf.insert(worded, i);
                plain << worded;
            }
        }
        m_forms << plain;
        m_withArguments << named;
    }
    for (CountUnit unit : answers.units) {
        for (QString& form : unit.forms)
            form = wordedForm(form);
        for (QString& count : unit.asked)
            count = wordedForm(count);
        m_units << unit;
    }
}

const QSet<QString>& WordedTable::formsNaming(int answer, const QStringList& names) const
{
    const auto key = std::make_pair(answer, names);
    auto found = m_named.find(key);
    if (found == m_named.end()) {
        QSet<QString> filled;
        for (const QString& form : m_withArguments[answer]) {
            const QString named = withArguments(form, names);
            if (!named.isEmpty())
                filled << named;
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
{
    const QString key = wordedForm(expected);
    if (inCode || marking.exact || key.startsWith(u'#'))
        return;
    const auto [start, end] = markerOf(wording.question, wording.blank);
    if (start < 0)
        return;
    const auto [before, after] = wordsAround(wording.question, start, end);
    if (asksForOutput(before))
        return;
    m_inWords = true;
    // An operator sign alone is code, and takes no full stop.
    m_fullStop = std::any_of(key.begin(), key.end(), [](QChar c) { return c.isLetterOrNumber(); });
    static const QRegularExpression letters(u"^[A-Z]{2,}$"_s);
    m_letters = letters.match(key).hasMatch();
    m_question = wordedForm(wording.question);
    m_before = runsOf(before, true);
    m_after = runsOf(after, false);
    m_table = wording.table;

    QStringList forms;
    for (const QString& form : own)
        forms << wordedForm(form);
    if (m_table) {
        const QStringList units = unitsAskedIn(*m_table, before, after);
        for (const QString& form : QStringList(forms)) {
            if (isCount(form)) {
                for (const QString& unit : units)
                    forms << form + unit;
            }
        }
    }
    for (const QString& form : std::as_const(forms)) {
        if (!form.isEmpty())
            m_ownCores.unite(cores(form));
    }
    m_ownForms = forms;
    if (!m_table)
        return;
    // The answers of the table of which an own form is a form, with the question's words around it or without.
    for (const QString& form : std::as_const(forms)) {
        for (const QString& run : std::as_const(m_before)) {
            for (const QString& next : std::as_const(m_after)) {
                const int answer = m_table->answerOf(run + form + next);
                if (answer >= 0)
                    m_held << answer;
            }
        }
    }
    const QStringList names = m_held.isEmpty() ? QStringList() : argumentsOf(wording.question);
    for (const int answer : std::as_const(m_held))
        m_namedForms << &m_table->formsNaming(answer, names);
}

QSet<QString> WordedBlank::cores(const QString& text) const
{
    QSet<QString> all;
    for (const QString& run : m_before) {
        if (!text.startsWith(run))
            continue;
        for (const QString& next : m_after) {
            if (text.size() > run.size() + next.size() && text.endsWith(next))
                all << text.mid(run.size(), text.size() - run.size() - next.size());
        }
    }
    return all;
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
                if (instead != own && !m_ownCores.contains(instead) && !m_ownForms.contains(instead) &&
                    m_question.contains(instead))
                    return true;
            }
        }
    }
    return false;
}

bool WordedBlank::takesWords(const QString& text) const
{
    const QSet<QString> typed = cores(text);
    if (typed.intersects(m_ownCores))
        return true;
    if (m_held.isEmpty())
        return false;
    // The typed words, with the question's words around them or without, are a form of a held answer; unless
    // the typed words are what the question itself names.
    bool found = false;
    for (const QString& core : typed) {
        for (const QString& run : m_before) {
            for (const QString& next : m_after) {
                const QString form = run + core + next;
                const bool named = std::any_of(m_namedForms.begin(), m_namedForms.end(),
                                               [&](const QSet<QString>* forms) { return forms->contains(form); });
                if (!named && !m_held.contains(m_table->answerOf(form)))
                    continue;
                if (m_question.contains(core) || (!named && namesWhatTheQuestionGives(form, m_table->answerOf(form))))
                    return false;
                found = true;
            }
        }
    }
    return found;
}

Taken WordedBlank::takes(const MarkedAnswer& answer) const
{
    return {takes(answer.whole.worded), answer.unstopped && takes(answer.unstopped->worded)};
}

bool WordedBlank::takes(const QString& folded) const
{
    if (!m_inWords)
        return false;
    QString text = QString(folded).remove(QChar(u'的'));
    // Node letters parted by blanks, commas or the enumeration comma "、", as a sequence is printed.
    static const QRegularExpression partedLetters(u"^[A-Z]+([ ,、][A-Z]+)+$"_s);
    static const QRegularExpression parts(u"[ ,、]"_s);
    if (m_letters && partedLetters.match(text).hasMatch())
        text.remove(parts);
    if (text.isEmpty())
        return false;
    if (takesWords(text))
        return true;
    // A second form in brackets after the first: "一对多（1:N）", "一对多（或1:N）".
    if (!text.endsWith(u')'))
        return false;
    int depth = 0;
    qsizetype open = text.size() - 1;
    for (; open >= 0; --open) {
        if (text[open] == u')')
            ++depth;
        else if (text[open] == u'(' && --depth == 0)
            break;
    }
    if (open <= 0)
        return false;
    QString second = text.mid(open + 1, text.size() - open - 2);
    if (second.startsWith(u'或'))
        second.remove(0, 1);
    return !second.isEmpty() && takesWords(text.left(open)) && takesWords(second);
}

}  // namespace paper_scoring
