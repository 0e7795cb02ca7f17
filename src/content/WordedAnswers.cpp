#include "content/WordedAnswers.h"

#include "content/ContentLibrary.h"
#include "content/TomlReader.h"

#include <algorithm>
#include <numeric>

namespace {

// The ways in which the parts of {a&b} and {a+b} are joined, each between two join marks.
const QStringList& joiners()
{
    static const QStringList all = [] {
        QStringList marked;
        for (const char16_t* joiner : {u"和", u"与", u"及", u"以及", u"、", u",", u""})
            marked << WordedAnswers::Join + QString::fromUtf16(joiner) + WordedAnswers::Join;
        return marked;
    }();
    return all;
}

// A marked form without its join marks.
QString withoutJoins(QString form)
{
    return form.remove(WordedAnswers::Join);
}

// Reads a pattern from left to right and spells out the forms of each part.
class PatternReader {
public:
    explicit PatternReader(const QString& pattern) : m_text(pattern) {}

    // The forms with a join mark where two parts of the pattern meet (a literal and a group, two groups, a
    // part of a join and its joiner).
    QStringList forms(QString* fault)
    {
        QStringList all = sequence(false);
        if (m_fault.isEmpty() && m_at < m_text.size())
            m_fault = QStringLiteral("\"%1\" at %2 outside a group").arg(m_text[m_at]).arg(m_at + 1);
        if (!m_fault.isEmpty()) {
            if (fault)
                *fault = m_fault;
            return {};
        }
        all.removeDuplicates();
        return all;
    }

private:
    static const QStringList& joinMark()
    {
        static const QStringList mark{QString(WordedAnswers::Join)};
        return mark;
    }

    bool isGroupSign(QChar c) const { return c == u'|' || c == u'&' || c == u'+' || c == u'}'; }

    // Every form of the left forms followed by every form of the right ones.
    QStringList product(const QStringList& left, const QStringList& right)
    {
        if (qsizetype(left.size()) * right.size() > WordedAnswers::MaxForms) {
            fail(QStringLiteral("stands for more than %1 forms").arg(WordedAnswers::MaxForms));
            return {};
        }
        QStringList joined;
        joined.reserve(left.size() * right.size());
        for (const QString& first : left) {
            for (const QString& second : right)
                joined << first + second;
        }
        return joined;
    }

    // Literal characters and groups up to the end, or, inside a group, up to a sign of the group.
    QStringList sequence(bool inGroup)
    {
        QStringList all{QString()};
        while (m_at < m_text.size() && m_fault.isEmpty()) {
            const QChar c = m_text[m_at];
            if (inGroup && isGroupSign(c))
                break;
            if (!inGroup && (c == u'}' || c == u'|'))
                break;  // reported by forms()
            if (c == u'{') {
                ++m_at;
                all = product(product(product(all, joinMark()), group()), joinMark());
            } else {
                for (QString& form : all)
                    form += c;
                ++m_at;
            }
        }
        return all;
    }

    // A group, read after its "{" up to and with its "}".
    QStringList group()
    {
        const qsizetype start = m_at - 1;
        QList<QStringList> parts{sequence(true)};
        QChar sign;
        while (m_fault.isEmpty() && m_at < m_text.size() && m_text[m_at] != u'}') {
            const QChar next = m_text[m_at];
            if (!sign.isNull() && next != sign) {
                fail(QStringLiteral("the group at %1 mixes \"%2\" and \"%3\"").arg(start + 1).arg(sign).arg(next));
                return {};
            }
            sign = next;
            ++m_at;
            parts << sequence(true);
        }
        if (!m_fault.isEmpty())
            return {};
        if (m_at >= m_text.size()) {
            fail(QStringLiteral("the group at %1 is not closed").arg(start + 1));
            return {};
        }
        ++m_at;
        if (sign.isNull() || sign == u'|') {
            QStringList all;
            for (const QStringList& part : std::as_const(parts))
                all += part;
            return all;
        }
        // Joined parts: each order (one order for "+"), each joiner between each two.
        QList<qsizetype> order(parts.size());
        std::iota(order.begin(), order.end(), 0);
        QStringList all;
        do {
            QStringList joined = parts[order[0]];
            for (qsizetype i = 1; i < order.size() && m_fault.isEmpty(); ++i)
                joined = product(product(joined, joiners()), parts[order[i]]);
            all += joined;
            if (all.size() > WordedAnswers::MaxForms)
                fail(QStringLiteral("stands for more than %1 forms").arg(WordedAnswers::MaxForms));
        } while (m_fault.isEmpty() && sign == u'&' && std::next_permutation(order.begin(), order.end()));
        return m_fault.isEmpty() ? all : QStringList();
    }

    void fail(const QString& fault)
    {
        if (m_fault.isEmpty())
            m_fault = fault;
    }

    const QString m_text;
    qsizetype m_at = 0;
    QString m_fault;
};

}  // namespace

QStringList WordedAnswers::spell(const QString& pattern, QString* fault)
{
    return PatternReader(pattern).forms(fault);
}

QStringList WordedAnswers::expand(const QString& pattern, QString* fault)
{
    QStringList forms;
    for (const QString& marked : spell(pattern, fault))
        forms << withoutJoins(marked);
    forms.removeDuplicates();
    return forms;
}

WordedAnswer WordedAnswers::answerOf(const QStringList& patterns, const QStringList& english, QString* fault)
{
    WordedAnswer answer;
    answer.patterns = patterns;
    for (const QString& pattern : patterns) {
        QString wrong;
        for (const QString& marked : spell(pattern, &wrong)) {
            if (!answer.joined.contains(marked))
                answer.joined << marked;
            const QString form = withoutJoins(marked);
            if (!answer.forms.contains(form))
                answer.forms << form;
        }
        if (!wrong.isEmpty() && fault && fault->isEmpty())
            *fault = QStringLiteral("the form \"%1\" %2").arg(pattern, wrong);
    }
    for (const QString& pattern : english) {
        QString wrong;
        answer.english += expand(pattern, &wrong);
        if (!wrong.isEmpty() && fault && fault->isEmpty())
            *fault = QStringLiteral("the English name \"%1\" %2").arg(pattern, wrong);
    }
    answer.english.removeDuplicates();
    return answer;
}

const WordedAnswers& WordedAnswers::of(ContentLibrary& library)
{
    return library.record<WordedAnswers>(RelativePath, &WordedAnswers::load);
}

WordedAnswers WordedAnswers::load(const QString& path)
{
    const TomlReader reader(path);
    WordedAnswers bank;
    for (const toml::table* entry : reader.tables(reader.root(), "answer")) {
        const QStringList patterns = reader.texts(*entry, "forms");
        if (patterns.isEmpty())
            reader.fail(*entry, QStringLiteral("an answer needs one form at least"));
        QString fault;
        const WordedAnswer answer =
            answerOf(patterns, reader.optionalTexts(*entry, "english").value_or(QStringList()), &fault);
        if (!fault.isEmpty())
            reader.fail(*entry, fault);
        for (const QString& pattern : patterns) {
            if (expand(pattern).contains(QString()))
                reader.fail(*entry, QStringLiteral("the form \"%1\" stands for an empty answer").arg(pattern));
        }
        if (answer.english.contains(QString()))
            reader.fail(*entry, QStringLiteral("an English name stands for an empty answer"));
        bank.answers << answer;
    }
    for (const toml::table* entry : reader.tables(reader.root(), "unit")) {
        CountUnit unit;
        unit.forms = reader.texts(*entry, "forms");
        unit.asked = reader.texts(*entry, "asked");
        if (unit.forms.isEmpty() || unit.forms.contains(QString()) || unit.asked.contains(QString()))
            reader.fail(*entry, QStringLiteral("a unit needs one form at least, and no empty text"));
        bank.units << unit;
    }
    for (const toml::table* entry : reader.tables(reader.root(), "variant")) {
        Variant variant;
        variant.standard = reader.text(*entry, "standard");
        variant.forms = reader.texts(*entry, "forms");
        if (variant.standard.isEmpty() || variant.forms.isEmpty() || variant.forms.contains(QString()))
            reader.fail(*entry, QStringLiteral("a variant needs its standard form and one form at least"));
        if (std::any_of(variant.forms.begin(), variant.forms.end(),
                        [&](const QString& form) { return form.size() != variant.standard.size(); }))
            reader.fail(*entry, QStringLiteral("a variant form is as long as its standard form"));
        bank.variants << variant;
    }
    reader.refuseUnknownKeys();
    return bank;
}
