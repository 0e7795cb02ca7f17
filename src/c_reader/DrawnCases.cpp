#include "c_reader/DrawnCases.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace drawn_cases {

namespace {

using Kind = PaperDrawnValue::Kind;

// splitmix64: small, fast and the same everywhere.
class Draws {
public:
    explicit Draws(quint64 seed) : m_state(seed) {}

    quint64 next()
    {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Uniform in [low, high], any whole numbers of 64 bits.
    qint64 within(qint64 low, qint64 high)
    {
        const quint64 span = quint64(high) - quint64(low) + 1;  // 0: all of them
        return qint64(quint64(low) + (span == 0 ? next() : next() % span));
    }
    // Half of the time near 0 (within -12..12 where the bounds take it), else anywhere within the bounds.
    qint64 number(qint64 low, qint64 high, qint64 near = 12)
    {
        if (next() % 2 == 0) {
            const qint64 from = std::max(low, -near);
            const qint64 to = std::min(high, near);
            if (from <= to)
                return within(from, to);
        }
        return within(low, high);
    }
    // A size: half of the time within 12 of the fewest, else anywhere up to the most.
    int size(int fewest, int most)
    {
        return int(next() % 2 == 0 ? within(fewest, std::min(most, fewest + 12)) : within(fewest, most));
    }

private:
    quint64 m_state;
};

// One drawing of a value.
struct Drawn {
    qint64 number = 0;          // Int, Real (in units of its last decimal)
    std::optional<double> far;  // Real: a magnitude of its reach instead
    QStringList characters;     // Text
    QList<qint64> numbers;      // Ints
    QString choice;             // OneOf
};

int bytesOf(const QString& character)
{
    return int(character.toUtf8().size());
}

// The sizes that a text or an array takes: the fewest, one and two more, one between (halfway in order of
// magnitude), one less than the most, and the most.
QList<int> sizesOf(int fewest, int most)
{
    const double from = fewest + 2;
    const int between = most > from ? int(std::lround(std::sqrt(from * most))) : most;
    QList<int> sizes;
    for (const int size : {fewest, fewest + 1, fewest + 2, between, most - 1, most}) {
        if (size >= fewest && size <= most && !sizes.contains(size))
            sizes << size;
    }
    return sizes;
}

// The characters of `order` in turn, round it, each that still fits in `bytes`: as long as the text may be.
QStringList inTurn(const QStringList& order, int bytes)
{
    QStringList text;
    int used = 0;
    qsizetype at = 0;
    for (;;) {
        qsizetype tried = 0;
        while (tried < order.size() && used + bytesOf(order[(at + tried) % order.size()]) > bytes)
            ++tried;
        if (tried == order.size())
            return text;
        const QString& c = order[(at + tried) % order.size()];
        text << c;
        used += bytesOf(c);
        at = (at + tried + 1) % order.size();
    }
}

// One character repeated as often as `bytes` holds it.
QStringList repeated(const QString& c, int bytes)
{
    return QStringList(bytes / bytesOf(c), c);
}

QList<qint64> within(const QList<qint64>& candidates, qint64 low, qint64 high)
{
    QList<qint64> kept;
    for (const qint64 n : candidates) {
        if (n >= low && n <= high && !kept.contains(n))
            kept << n;
    }
    return kept;
}

qint64 unitOf(const PaperDrawnValue& value)
{
    qint64 unit = 1;
    for (int i = 0; i < value.decimals; ++i)
        unit *= 10;
    return unit;
}

Drawn inOrder(const PaperDrawnValue& value, Drawn drawn)
{
    if (value.kind == Kind::Ints && value.rising)
        std::sort(drawn.numbers.begin(), drawn.numbers.end());
    return drawn;
}

// A text of characters drawn at random, each that still fits, until `bytes` holds no more; then the shortest
// character again while the text is under the value's fewest bytes.
QStringList randomText(const PaperDrawnValue& value, int bytes, Draws& draws)
{
    QStringList text;
    int used = 0;
    for (;;) {
        QStringList fitting;
        for (const QString& c : value.alphabet) {
            if (used + bytesOf(c) <= bytes)
                fitting << c;
        }
        if (fitting.isEmpty())
            break;
        text << fitting[int(draws.within(0, fitting.size() - 1))];
        used += bytesOf(text.last());
    }
    const QString shortest =
        *std::min_element(value.alphabet.cbegin(), value.alphabet.cend(),
                          [](const QString& a, const QString& b) { return bytesOf(a) < bytesOf(b); });
    while (used < value.fewest && used + bytesOf(shortest) <= value.most) {
        text << shortest;
        used += bytesOf(shortest);
    }
    return text;
}

Drawn atRandom(const PaperDrawnValue& value, Draws& draws)
{
    Drawn drawn;
    switch (value.kind) {
    case Kind::Int:
        drawn.number = draws.number(value.low, value.high);
        break;
    case Kind::Real:
        drawn.number = draws.number(value.low, value.high, 12 * unitOf(value));
        break;
    case Kind::Text:
        if (value.most > 0)
            drawn.characters = randomText(value, draws.size(value.fewest, value.most), draws);
        break;
    case Kind::Ints: {
        const int size = draws.size(value.fewest, value.most);
        for (int i = 0; i < size; ++i)
            drawn.numbers << draws.number(value.low, value.high);
        break;
    }
    case Kind::OneOf:
        drawn.choice = value.alternatives[int(draws.within(0, value.alternatives.size() - 1))];
        break;
    }
    return drawn;
}

Drawn ofNumber(qint64 n)
{
    Drawn drawn;
    drawn.number = n;
    return drawn;
}

Drawn ofNumbers(QList<qint64> numbers)
{
    Drawn drawn;
    drawn.numbers = std::move(numbers);
    return drawn;
}

// The boundaries of a value, in the order the header gives them.
QList<Drawn> boundariesOf(const PaperDrawnValue& value, Draws& draws)
{
    QList<Drawn> list;
    switch (value.kind) {
    case Kind::Int: {
        const qint64 low = value.low;
        const qint64 high = value.high;
        QList<qint64> candidates{low, low < high ? low + 1 : low, -1, 0, 1, low < high ? high - 1 : high, high};
        for (const qint64 n : within(candidates + value.also, low, high))
            list << ofNumber(n);
        break;
    }
    case Kind::Real: {
        const qint64 unit = unitOf(value);
        for (const qint64 n : within({value.low, -1, 0, 1, unit, value.high}, value.low, value.high))
            list << ofNumber(n);
        if (value.largest <= 0)
            break;
        // Its reach: the smallest magnitude, a power of ten halfway to the largest, the largest; on each side that
        // its bounds allow.
        const double bound = std::max(1.0, double(std::max(std::abs(value.low), std::abs(value.high))) / unit);
        const double halfway = std::pow(10.0, std::round((std::log10(bound) + std::log10(value.largest)) / 2));
        for (const double magnitude : {value.smallest, halfway, value.largest}) {
            for (const int sign : {1, -1}) {
                if ((sign > 0 && value.high > 0) || (sign < 0 && value.low < 0)) {
                    Drawn drawn;
                    drawn.far = sign * magnitude;
                    list << drawn;
                }
            }
        }
        break;
    }
    case Kind::Text: {
        const auto text = [](QStringList characters) {
            Drawn drawn;
            drawn.characters = std::move(characters);
            return drawn;
        };
        if (value.fewest == 0)
            list << text({});
        if (value.most == 0)
            break;
        // Each character alone (as often as the fewest bytes ask), a text drawn at random of each size between, and
        // at the most bytes: the first character repeated, all in turn from the first and from the last, and the
        // first repeated with the last character at the end, then at the start.
        for (const QString& c : value.alphabet) {
            const int times = std::max(1, (value.fewest + bytesOf(c) - 1) / bytesOf(c));
            if (times * bytesOf(c) <= value.most)
                list << text(QStringList(times, c));
        }
        for (const int size : sizesOf(value.fewest, value.most)) {
            if (size > 1 && size < value.most)
                list << text(randomText(value, size, draws));
        }
        const QString& first = value.alphabet.first();
        const QString& last = value.alphabet.last();
        QStringList backwards = value.alphabet;
        std::reverse(backwards.begin(), backwards.end());
        list << text(inTurn({first}, value.most)) << text(inTurn(value.alphabet, value.most))
             << text(inTurn(backwards, value.most));
        if (value.alphabet.size() > 1 && bytesOf(last) <= value.most) {
            const QStringList run = repeated(first, value.most - bytesOf(last));
            list << text(run + QStringList{last}) << text(QStringList{last} + run);
        }
        break;
    }
    case Kind::Ints: {
        const int most = value.most;
        const qint64 low = value.low;
        const qint64 high = value.high;
        const auto spread = [&](int i) {
            return most <= 1 ? high : low + qint64((double(high) - double(low)) * i / (most - 1));
        };
        const auto randomBelow = [&](qint64 top) { return draws.number(low, std::max(low, top)); };
        // The fewest values, then as many as each size between (at random), then the most in their patterns.
        for (const int size : sizesOf(value.fewest, most)) {
            if (size == most && size > value.fewest)
                continue;
            QList<qint64> some;
            for (int i = 0; i < size; ++i)
                some << draws.number(low, high);
            list << ofNumbers(some);
        }
        if (most == 0)
            break;
        QList<qint64> lowest(most, low), rising, falling, first, last, zero, tie, highest(most, high), negative;
        for (int i = 0; i < most; ++i) {
            rising << spread(i);
            falling << spread(most - 1 - i);
            first << (i == 0 ? high : randomBelow(high - 1));
            last << (i == most - 1 ? high : randomBelow(high - 1));
            zero << randomBelow(high - 1);
            tie << randomBelow(high - 1);
            negative << draws.number(low, std::min(high, qint64(-1)));
        }
        // A 0 early on, the largest after it; the largest twice, first and last.
        if (low <= 0 && high >= 0)
            zero[std::min(1, most - 1)] = 0;
        zero[most - 1] = high;
        tie[0] = high;
        tie[most - 1] = high;
        list << ofNumbers(lowest) << ofNumbers(rising) << ofNumbers(falling) << ofNumbers(first) << ofNumbers(last)
             << ofNumbers(zero) << ofNumbers(tie) << ofNumbers(highest);
        if (low < 0)
            list << ofNumbers(negative);
        break;
    }
    case Kind::OneOf:
        for (const QString& alternative : value.alternatives) {
            Drawn drawn;
            drawn.choice = alternative;
            list << drawn;
        }
        break;
    }
    return list;
}

QString numberText(qint64 n, int decimals, bool inProgram)
{
    QString text;
    if (decimals == 0) {
        text = QString::number(n);
    } else {
        qint64 unit = 1;
        for (int i = 0; i < decimals; ++i)
            unit *= 10;
        const quint64 magnitude = n < 0 ? quint64(-(n + 1)) + 1 : quint64(n);
        text = QStringLiteral("%1%2.%3")
                   .arg(n < 0 ? QStringLiteral("-") : QString())
                   .arg(magnitude / quint64(unit))
                   .arg(magnitude % quint64(unit), decimals, 10, QLatin1Char('0'));
    }
    if (!inProgram || n >= 0)
        return text;
    // In the program a negative number stands in brackets, so that no sign before it makes another token; the
    // smallest int and the smallest long are written as C can write them.
    if (decimals == 0 && n == qint64(std::numeric_limits<int>::min()))
        return QStringLiteral("(-2147483647-1)");
    if (decimals == 0 && n == std::numeric_limits<qint64>::min())
        return QStringLiteral("(-9223372036854775807L-1)");
    return QLatin1Char('(') + text + QLatin1Char(')');
}

// A magnitude of a number's reach, in the fewest digits that give it back ("1.7e+38").
QString farText(double n, bool inProgram)
{
    const QString text = QString::number(n, 'g', QLocale::FloatingPointShortest);
    return inProgram && n < 0 ? QLatin1Char('(') + text + QLatin1Char(')') : text;
}

// A text as it stands inside a C string or character constant.
QString escaped(const QStringList& characters)
{
    QString text;
    for (const QString& c : characters) {
        const char16_t u = c.at(0).unicode();
        if (c.size() > 1 || u >= 0x80) {
            text += c;
        } else if (u == '\\' || u == '"' || u == '\'' || u == '?') {
            text += QLatin1Char('\\') + c;
        } else if (u == '\n') {
            text += QStringLiteral("\\n");
        } else if (u == '\t') {
            text += QStringLiteral("\\t");
        } else if (u == '\r') {
            text += QStringLiteral("\\r");
        } else if (u < 0x20 || u == 0x7F) {
            text += QStringLiteral("\\%1").arg(int(u), 3, 8, QLatin1Char('0'));
        } else {
            text += c;
        }
    }
    return text;
}

// What ${name} (or ${name.size}, ${name.length}) of a drawn value stands for.
QString rendered(const PaperDrawnValue& value, const Drawn& drawn, const QString& part, bool inProgram)
{
    if (part == QStringLiteral("size"))
        return QString::number(drawn.numbers.size());
    if (part == QStringLiteral("length"))
        return QString::number(drawn.characters.join(QString()).toUtf8().size());
    switch (value.kind) {
    case Kind::Int:
        return numberText(drawn.number, 0, inProgram);
    case Kind::Real:
        return drawn.far ? farText(*drawn.far, inProgram) : numberText(drawn.number, value.decimals, inProgram);
    case Kind::Text:
        return inProgram ? escaped(drawn.characters) : drawn.characters.join(QString());
    case Kind::Ints: {
        QStringList numbers;
        for (const qint64 n : drawn.numbers)
            numbers << numberText(n, 0, inProgram);
        return numbers.join(value.join.value_or(inProgram ? QStringLiteral(",") : QStringLiteral(" ")));
    }
    case Kind::OneOf:
        return drawn.choice;
    }
    return {};
}

QString filled(const QString& text, const QList<PaperDrawnValue>& values, const QList<Drawn>& drawn, bool inProgram)
{
    static const QRegularExpression placeholder(
        QStringLiteral("\\$\\{([A-Za-z_][A-Za-z0-9_]*)(?:\\.(size|length))?\\}"));
    QString result;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        result += text.mid(from, match.capturedStart() - from);
        for (int i = 0; i < values.size(); ++i) {
            if (values[i].name == match.captured(1))
                result += rendered(values[i], drawn[i], match.captured(2), inProgram);
        }
        from = match.capturedEnd();
    }
    return result + text.mid(from);
}

Case caseOf(const PaperCases& cases, const QList<Drawn>& drawn)
{
    Case one;
    if (cases.input)
        one.input = filled(*cases.input, cases.values, drawn, false);
    if (cases.arguments) {
        one.arguments = QStringList();
        for (const QString& argument : *cases.arguments)
            *one.arguments << filled(argument, cases.values, drawn, false);
    }
    for (PaperProgramFile file : cases.files) {
        file.text = filled(file.text, cases.values, drawn, false);
        one.files << file;
    }
    for (const auto& [old, text] : cases.replace)
        one.replace << qMakePair(old, filled(text, cases.values, drawn, true));
    return one;
}

// FNV-1a of the text's UTF-8: a hash that every start and every machine computes alike.
quint64 stableHash(const QString& text)
{
    quint64 hash = 0xCBF29CE484222325ULL;
    for (const char byte : text.toUtf8()) {
        hash ^= quint8(byte);
        hash *= 0x100000001B3ULL;
    }
    return hash;
}

}  // namespace

QString Case::filesText() const
{
    QString text;
    for (const PaperProgramFile& file : files)
        text += file.name + QChar(0x1F) + file.text + QChar(0x1E);
    return text;
}

quint64 seedOf(const PaperSet& set, int k)
{
    if (k < 1 || k > set.blankQuestionCount())
        return 0;
    const PaperBlankQuestion& question = set.blankQuestions[k - 1];
    if (question.program.cases && question.program.cases->seed)
        return *question.program.cases->seed;
    return stableHash(set.name + QChar(0x1F) + QString::number(question.blanks.value(0)));
}

QList<Case> draw(const PaperCases& cases, quint64 seed)
{
    Draws draws(seed);
    QList<QList<Drawn>> boundaries;
    qsizetype longest = 0;
    for (const PaperDrawnValue& value : cases.values) {
        boundaries << boundariesOf(value, draws);
        longest = std::max(longest, boundaries.last().size());
    }
    QList<Case> drawn;
    const auto add = [&](const QList<Drawn>& values) {
        const Case one = caseOf(cases, values);
        if (!drawn.contains(one))
            drawn << one;
    };
    // Side by side; where two numbers or more are drawn, then each number one place further on than the one before
    // it, then one place back, the other values at random.
    const auto isNumber = [](const PaperDrawnValue& value) {
        return value.kind == Kind::Int || value.kind == Kind::Real;
    };
    const bool numbers = std::count_if(cases.values.cbegin(), cases.values.cend(), isNumber) > 1;
    const QList<int> shifts = numbers ? QList<int>{0, 1, -1} : QList<int>{0};
    for (const int shift : shifts) {
        for (qsizetype i = 0; i < longest; ++i) {
            QList<Drawn> values;
            int number = 0;
            for (int v = 0; v < cases.values.size(); ++v) {
                const PaperDrawnValue& value = cases.values[v];
                const QList<Drawn>& own = boundaries[v];
                const qsizetype size = own.size();
                const bool taken = i < size && (shift == 0 || isNumber(value));
                const qsizetype at = isNumber(value) ? i + shift * number++ : i;
                values << inOrder(value, taken ? own[(at % size + size) % size] : atRandom(value, draws));
            }
            add(values);
        }
    }
    for (int n = 0; n < cases.sample; ++n) {
        QList<Drawn> values;
        for (const PaperDrawnValue& value : cases.values)
            values << inOrder(value, atRandom(value, draws));
        add(values);
    }
    return drawn;
}

}  // namespace drawn_cases
