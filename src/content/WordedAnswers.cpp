/*
 * Spells out the patterns of the worded answers into the forms they stand for, and loads and
 * checks the bank that holds them. A recursive reader expands a pattern and puts a join mark
 * wherever two parts meet; spell() keeps the marks, expand() strips them, and answerOf() gathers
 * both kinds for one answer. A fault in a pattern travels as a text through a pointer, until
 * load() adds the line of the entry and throws. The words are loaded before the answers, because
 * their joiners take part in the expansion.
 */
#include "content/WordedAnswers.h"

#include "content/ContentLibrary.h"
#include "content/TomlReader.h"

#include <algorithm>
#include <numeric>

namespace {

// The ways in which the parts of {a&b} and {a+b} are joined, each between two join marks: each joiner, and nothing.
QStringList joinersOf(const QStringList& joiners)
{
    // With J for the join mark, the single joiner "x" gives "JxJ" and "JJ". The second comes from
    // the empty joiner and lets the parts stand side by side.
    QStringList marked;
    for (const QString& joiner : joiners + QStringList{QString()})
        marked << WordedAnswers::Join + joiner + WordedAnswers::Join;
    marked.removeDuplicates();
    return marked;
}

// Whether a character is one of the letters, digits and signs of ASCII: a blank beside one is no edge of a word.
bool isAscii(QChar c)
{
    // The blank itself (0x20) does not count as ASCII here, so a caller that cares about a second
    // blank has to test for it separately.
    return c.unicode() > 0x20 && c.unicode() < 0x7F;
}

// A marked form without its join marks.
QString withoutJoins(QString form)
{
    return form.remove(WordedAnswers::Join);
}

// Reads a pattern from left to right and spells out the forms of each part.
class PatternReader {
public:
    // Good for one pattern: the position and the fault are state of the object and are not reset.
    PatternReader(const QString& pattern, const QStringList& joiners) : m_text(pattern), m_joiners(joinersOf(joiners))
    {
    }

    // The forms with a join mark where two parts of the pattern meet (a literal and a group, two groups, a
    // part of a join and its joiner).
    QStringList forms(QString* fault)
    {
        // The outer sequence ends early without a fault only at a stray "}" or "|". For "a|b" it
        // stops at index 1 and the fault names position 2, counted from 1. Outside a group "&" and
        // "+" are plain characters.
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

    // Each of these signs ends a part inside a group, so none of them can be a literal character
    // there.
    bool isGroupSign(QChar c) const { return c == u'|' || c == u'&' || c == u'+' || c == u'}'; }

    // Every form of the left forms followed by every form of the right ones.
    QStringList product(const QStringList& left, const QStringList& right)
    {
        // The size is checked before anything is built, so a pattern with many groups fails
        // instead of filling memory. The left form varies slowest: a, b with c, d give ac, ad, bc,
        // bd. An empty list on either side, as left by a fault, makes the result empty.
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
        // One empty form, not an empty list, from which each product would come out empty. It also
        // makes an empty part valid: "{a|}" stands for "a" and for nothing.
        QStringList all{QString()};
        while (m_at < m_text.size() && m_fault.isEmpty()) {
            const QChar c = m_text[m_at];
            if (inGroup && isGroupSign(c))
                break;
            if (!inGroup && (c == u'}' || c == u'|'))
                break;  // reported by forms()
            if (c == u'{') {
                ++m_at;
                // With J for the join mark, "x{a|b}y" becomes "xJaJy" and "xJbJy". The marks go in
                // on both sides even at the start or end of the pattern, or beside another group.
                all = product(product(product(all, joinMark()), group()), joinMark());
            } else if (c == u' ' && m_at > 0 && m_at + 1 < m_text.size() && !isAscii(m_text[m_at - 1]) &&
                       !isAscii(m_text[m_at + 1]) && m_text[m_at + 1] != u' ') {
                // A blank between two Chinese characters marks where one word ends and the next begins.
                all = product(all, joinMark());
                // The blank is not copied into the forms: the mark takes its place, so expand()
                // returns the two words run together.
                ++m_at;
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
        // The "{" has been passed already; its place is kept for the fault messages, which count
        // from 1.
        const qsizetype start = m_at - 1;
        QList<QStringList> parts{sequence(true)};
        QChar sign;
        // sequence(true) returns at a sign of the group, at the end or on a fault, so the
        // character read here is certain to be a sign.
        while (m_fault.isEmpty() && m_at < m_text.size() && m_text[m_at] != u'}') {
            const QChar next = m_text[m_at];
            // The first sign settles the kind of the group. "{a|b&c}" is refused, while
            // "{a|{b&c}}" is fine, since the inner group has a sign of its own.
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
        // A group without a sign, "{a}", counts as a single alternative. The sum of the
        // alternatives is not limited here but in the product() that attaches the group to its
        // surroundings.
        if (sign.isNull() || sign == u'|') {
            QStringList all;
            for (const QStringList& part : std::as_const(parts))
                all += part;
            return all;
        }
        // Joined parts: each order (one order for "+"), each joiner between each two.
        QList<qsizetype> order(parts.size());
        // std::next_permutation returns false after the last order, so it goes through all of them
        // only from the ascending one. With the one joiner "x", "{a&b}" gives axb, ab, bxa and ba;
        // "{a+b}" gives just the first two.
        std::iota(order.begin(), order.end(), 0);
        QStringList all;
        do {
            QStringList joined = parts[order[0]];
            for (qsizetype i = 1; i < order.size() && m_fault.isEmpty(); ++i)
                joined = product(product(joined, m_joiners), parts[order[i]]);
            all += joined;
            // product() limits the forms of one order, this their sum over the orders. It also
            // ends the loop early for a group of many parts, whose orders grow with the factorial.
            if (all.size() > WordedAnswers::MaxForms)
                fail(QStringLiteral("stands for more than %1 forms").arg(WordedAnswers::MaxForms));
        } while (m_fault.isEmpty() && sign == u'&' && std::next_permutation(order.begin(), order.end()));
        return m_fault.isEmpty() ? all : QStringList();
    }

    void fail(const QString& fault)
    {
        // The first fault is kept, as later ones may merely follow from the empty lists it leaves
        // behind.
        if (m_fault.isEmpty())
            m_fault = fault;
    }

    const QString m_text;
    const QStringList m_joiners;
    qsizetype m_at = 0;
    QString m_fault;
};

}  // namespace

QStringList WordedAnswers::spell(const QString& pattern, const QStringList& joiners, QString* fault)
{
    return PatternReader(pattern, joiners).forms(fault);
}

// Forms that differ only in their marks fall together once these are gone: "{ab|a{b}}" gives "ab"
// twice, so duplicates are removed again after spell() has done so for the marked forms.
QStringList WordedAnswers::expand(const QString& pattern, const QStringList& joiners, QString* fault)
{
    QStringList forms;
    for (const QString& marked : spell(pattern, joiners, fault))
        forms << withoutJoins(marked);
    forms.removeDuplicates();
    return forms;
}

// Collects the marked and the plain forms in the order of their first appearance, and the English
// names in plain form only. A faulty pattern adds nothing and the rest are still read, so the
// caller has to look at the fault before using the answer.
WordedAnswer WordedAnswers::answerOf(const QStringList& patterns, const QStringList& english,
                                     const QStringList& joiners, QString* fault)
{
    WordedAnswer answer;
    answer.patterns = patterns;
    for (const QString& pattern : patterns) {
        QString wrong;
        for (const QString& marked : spell(pattern, joiners, &wrong)) {
            if (!answer.joined.contains(marked))
                answer.joined << marked;
            const QString form = withoutJoins(marked);
            if (!answer.forms.contains(form))
                answer.forms << form;
        }
        // Reports the first faulty pattern only. The caller must pass an empty text, since one
        // that is already filled is left as it is.
        if (!wrong.isEmpty() && fault && fault->isEmpty())
            *fault = QStringLiteral("the form \"%1\" %2").arg(pattern, wrong);
    }
    for (const QString& pattern : english) {
        QString wrong;
        answer.english += expand(pattern, joiners, &wrong);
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

namespace {

// The plain words of the answers, each list given and without an empty word.
WordedWords wordsOf(const TomlReader& reader)
{
    const toml::table& table = reader.table(reader.root(), "words");
    WordedWords words;
    // The second lookup serves the line number: text() has succeeded by then, so find() cannot
    // return nullptr.
    const auto word = [&](std::string_view key) {
        const QString text = reader.text(table, key);
        if (text.isEmpty())
            reader.fail(*reader.find(table, key), QStringLiteral("a word is no empty text"));
        return text;
    };
    const auto list = [&](std::string_view key) {
        const QStringList texts = reader.texts(table, key);
        if (texts.isEmpty() || texts.contains(QString()))
            reader.fail(*reader.find(table, key), QStringLiteral("a list of words needs one word at least, and no "
                                                                 "empty one"));
        return texts;
    };
    // The key tables drive the reading: a word or list that is added to WordedWords is loaded, and
    // demanded of the bank, once it has an entry there.
    for (const auto& [key, member] : WordedWords::wordKeys())
        words.*member = word(key);
    for (const auto& [key, member] : WordedWords::listKeys())
        words.*member = list(key);
    // size() counts UTF-16 units, so a character outside the basic plane counts as two and is
    // refused.
    if (words.particle.size() != 1 ||
        std::any_of(words.particles.begin(), words.particles.end(), [](const QString& w) { return w.size() != 1; }) ||
        std::any_of(words.functionWords.begin(), words.functionWords.end(),
                    [](const QString& w) { return w.size() != 1; }))
        reader.fail(table, QStringLiteral("a particle or a function word is one character"));
    return words;
}

Numerals numeralsOf(const TomlReader& reader)
{
    const toml::table& table = reader.table(reader.root(), "numerals");
    // The texts fill the numerals by position, so their order here has to match that of the
    // members.
    Numerals numerals{reader.text(table, "digits"), reader.text(table, "zero"), reader.text(table, "two"),
                      reader.text(table, "units"),  reader.text(table, "over"), reader.text(table, "half")};
    if (numerals.digits.size() != 10 || numerals.zero.size() != 1 || numerals.two.size() != 1 ||
        numerals.units.size() != 4 || numerals.over.isEmpty() || numerals.half.isEmpty())
        reader.fail(table, QStringLiteral("the numerals need ten digits, one zero, one two, four units, the word of "
                                          "a fraction and that of a half"));
    return numerals;
}

}  // namespace

const WordedWords::Lists& WordedWords::listKeys()
{
    // Pairs the key in the bank with the member it fills. Built once, at the first call, and
    // shared by later ones.
    static const Lists keys{
        {"particles", &WordedWords::particles},   {"function_words", &WordedWords::functionWords},
        {"connecting", &WordedWords::connecting}, {"separators", &WordedWords::separators},
        {"glosses", &WordedWords::glosses},       {"joiners", &WordedWords::joiners},
        {"suffixes", &WordedWords::suffixes},     {"predicates", &WordedWords::predicates},
        {"outputs", &WordedWords::outputs},
    };
    return keys;
}

const WordedWords::Words& WordedWords::wordKeys()
{
    static const Words keys{{"particle", &WordedWords::particle},
                            {"result", &WordedWords::result},
                            {"character", &WordedWords::character},
                            {"string", &WordedWords::string}};
    return keys;
}

WordedAnswers WordedAnswers::load(const QString& path)
{
    const TomlReader reader(path);
    WordedAnswers bank;
    bank.words = wordsOf(reader);
    bank.numerals = numeralsOf(reader);
    for (const toml::table* entry : reader.tables(reader.root(), "answer")) {
        const QStringList patterns = reader.texts(*entry, "forms");
        if (patterns.isEmpty())
            reader.fail(*entry, QStringLiteral("an answer needs one form at least"));
        QString fault;
        // The English names are optional, but the forms are not: an entry without the key "forms"
        // has failed above.
        const WordedAnswer answer = answerOf(patterns, reader.optionalTexts(*entry, "english").value_or(QStringList()),
                                             bank.words.joiners, &fault);
        if (!fault.isEmpty())
            reader.fail(*entry, fault);
        // Expands each pattern once more, so that the message can name the one at fault; the
        // patterns are known to be well formed by now, so no fault is asked for. An empty text
        // equals QString(), which catches a pattern like "{a|}".
        for (const QString& pattern : patterns) {
            if (expand(pattern, bank.words.joiners).contains(QString()))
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
        // Absence leaves the default of CountUnit; find() has still made the key known, so
        // refuseUnknownKeys() accepts it where it is given.
        if (const toml::node* named = reader.find(*entry, "counts_named")) {
            if (!named->is_boolean())
                reader.fail(*named, QStringLiteral("counts_named is true or false"));
            unit.countsNamed = named->value<bool>().value_or(false);
        }
        // The list "asked" may be empty, but its key has to be there, because texts() requires it.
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
        // One form of another length refuses the entry: beside a standard form of two characters,
        // a form of three fails. Lengths are in UTF-16 units.
        if (std::any_of(variant.forms.begin(), variant.forms.end(),
                        [&](const QString& form) { return form.size() != variant.standard.size(); }))
            reader.fail(*entry, QStringLiteral("a variant form is as long as its standard form"));
        bank.variants << variant;
    }
    // Stays last: before the loops above, "unit" and "variant" would not have been asked for yet
    // and would be refused as unknown.
    reader.refuseUnknownKeys();
    return bank;
}
