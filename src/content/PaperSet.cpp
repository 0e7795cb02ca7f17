/*
 * Loads a written-exam set from TOML and answers lookups by one-based numbers. load reads the
 * choice questions first, then the fill-in questions, whose blanks are numbered on through the
 * whole set. Answers and markings of the blanks go into two flat lists in step, so blank j stands
 * at index j - 1 in both, while each question keeps the numbers of its own blanks. The helpers
 * read the program of a question, its data sets and the values to draw for its cases. Lookups
 * outside the set give an empty result, or 0 from questionOf.
 */
#include "content/PaperSet.h"

#include "content/ContentLibrary.h"
#include "content/PaperSetReader.h"
#include "content/TomlReader.h"
#include "content/WordedAnswers.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace {

// The files of a question's program: `files = { name = "text" }` or `{ name = [first, last] }`.
QList<PaperProgramFile> programFiles(const TomlReader& reader, const toml::table& entry)
{
    QList<PaperProgramFile> files;
    const toml::table* table = reader.optionalTable(entry, "files");
    if (!table)
        return files;
    for (const auto& [key, value] : *table) {
        PaperProgramFile file;
        file.name = TomlReader::toText(std::string(key.str()));
        // An array names a range of lines and leaves the text empty; anything else is read as the
        // text of the file. drawnCases later tells the two apart by lastLine.
        if (value.is_array()) {
            const QList<int> range = reader.integers(*table, key.str());
            // The range is one-based and includes both ends, so [3, 3] is a single line. The size
            // is tested first because the other tests index the list.
            if (range.size() != 2 || range[0] < 1 || range[1] < range[0])
                reader.fail(value, QStringLiteral("the lines of file \"%1\" must be [first, last]").arg(file.name));
            file.firstLine = range[0];
            file.lastLine = range[1];
        } else {
            file.text = reader.text(*table, key.str());
        }
        files << file;
    }
    return files;
}

// Pairs [["old", "new"], ...] of a replace key; the old texts never empty.
QList<QPair<QString, QString>> replacements(const TomlReader& reader, const toml::table& table)
{
    QList<QPair<QString, QString>> pairs;
    if (!table.contains("replace"))
        return pairs;
    for (const QStringList& change : reader.textLists(table, "replace")) {
        // The size test comes first, so change[0] exists when it is looked at. The new text may be
        // empty.
        if (change.size() != 2 || change[0].isEmpty())
            reader.fail(*table.get("replace"), QStringLiteral("each replacement is [\"old\", \"new\"]"));
        pairs << qMakePair(change[0], change[1]);
    }
    return pairs;
}

// Two bounds [low, high] of a value, low <= high.
std::pair<const toml::node*, const toml::node*> bounds(const TomlReader& reader, const toml::table& value,
                                                       std::string_view key)
{
    // An absent key, a value that is no array and a wrong count end in the same failure, reported
    // at the node if there is one and at the enclosing table if not. The type of the two elements
    // is left for the caller to check.
    const toml::node* node = reader.find(value, key);
    const toml::array* pair = node ? node->as_array() : nullptr;
    if (!pair || pair->size() != 2)
        reader.fail(node ? *node : static_cast<const toml::node&>(value),
                    QStringLiteral("\"%1\" must be [low, high]").arg(QLatin1String(key.data(), qsizetype(key.size()))));
    // These pointers lead into the parsed document and are valid only as long as it is.
    return {pair->get(0), pair->get(1)};
}

std::pair<qint64, qint64> integerBounds(const TomlReader& reader, const toml::table& value, std::string_view key,
                                        qint64 fewest, qint64 most)
{
    const auto [lowNode, highNode] = bounds(reader, value, key);
    // value_exact takes TOML integers and converts nothing, so a bound written as 1.0 is refused.
    // The limits include both ends: with 0 to 100000, [0, 5] passes and [5, 0] does not.
    const auto low = lowNode->value_exact<int64_t>();
    const auto high = highNode->value_exact<int64_t>();
    if (!low || !high || *low > *high || *low < fewest || *high > most)
        reader.fail(*lowNode, QStringLiteral("\"%1\" must be two whole numbers [low, high], low <= high, within %2..%3")
                                  .arg(QLatin1String(key.data(), qsizetype(key.size())))
                                  .arg(fewest)
                                  .arg(most));
    return {*low, *high};
}

// A value of [fill_in.cases]: exactly one kind, with the keys of that kind.
PaperDrawnValue drawnValue(const TomlReader& reader, const toml::table& values, const QString& name)
{
    // The result of find is used unchecked because drawnCases takes the name from the keys of this
    // same table.
    const toml::node& node = *reader.find(values, name.toStdString());
    const toml::table* value = node.as_table();
    if (!value)
        reader.fail(node, QStringLiteral("value \"%1\" must be a table of its kind and bounds").arg(name));
    // The same form that drawnCases accepts inside "${...}". A name with a dot would collide with
    // the ".size" and ".length" endings there.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plainName.match(name).hasMatch())
        reader.fail(node, QStringLiteral("value \"%1\" needs a name of letters, digits and _").arg(name));
    PaperDrawnValue drawn;
    drawn.name = name;
    // The kinds are tested by separate ifs, not an else chain, so a table with both "int" and
    // "text" counts 2 and is refused at the end instead of quietly becoming one of them.
    int kinds = 0;
    // With bounds of an array's values held to a quarter of the qint64 range on either side, high
    // - low is at most half the maximum and cannot overflow. The bounds of "int" may span the
    // whole type.
    constexpr qint64 Widest = std::numeric_limits<qint64>::max() / 4;
    // The most bytes of a text and values of an array: far past any count of 16 bits.
    constexpr qint64 Longest = 100000;
    if (reader.find(*value, "int")) {
        ++kinds;
        drawn.kind = PaperDrawnValue::Kind::Int;
        std::tie(drawn.low, drawn.high) = integerBounds(reader, *value, "int", std::numeric_limits<qint64>::min(),
                                                        std::numeric_limits<qint64>::max());
        // Extra values have to lie within the bounds already read, so "int" must be parsed before
        // this.
        if (const toml::node* also = reader.find(*value, "also")) {
            const toml::array* list = also->as_array();
            if (!list)
                reader.fail(*also, QStringLiteral("\"also\" must be a list of whole numbers"));
            for (const toml::node& each : *list) {
                const auto n = each.value_exact<int64_t>();
                if (!n || *n < drawn.low || *n > drawn.high)
                    reader.fail(each, QStringLiteral("\"also\" must list whole numbers within the bounds"));
                drawn.also << *n;
            }
        }
    }
    if (reader.find(*value, "real")) {
        ++kinds;
        drawn.kind = PaperDrawnValue::Kind::Real;
        const toml::node* decimals = reader.find(*value, "decimals");
        // Without the key the value has 0 decimals; a key of another type gives no number and
        // fails.
        const auto places = decimals ? decimals->value_exact<int64_t>() : std::optional<int64_t>(0);
        if (!places || *places < 0 || *places > 6)
            reader.fail(decimals ? *decimals : node, QStringLiteral("\"decimals\" must be 0 to 6"));
        drawn.decimals = int(*places);
        const auto [lowNode, highNode] = bounds(reader, *value, "real");
        // Unlike value_exact, value<double> also takes whole numbers, so [1, 10] is a valid pair
        // of real bounds.
        const auto low = lowNode->value<double>();
        const auto high = highNode->value<double>();
        const double unit = std::pow(10.0, drawn.decimals);
        // The bounds are limited after scaling by 10^decimals. The limit 1e15 lies below 2^53,
        // about 9.0e15, up to which a double holds each whole number exactly.
        if (!low || !high || *low > *high || std::abs(*low) * unit > 1e15 || std::abs(*high) * unit > 1e15)
            reader.fail(*lowNode, QStringLiteral("\"real\" must be two numbers [low, high], low <= high"));
        // Real bounds are kept as whole numbers of the last decimal place: [0.5, 2.25] with 2
        // decimals becomes 50 and 225. Rounding is needed because 0.29 * 100 comes out just under
        // 29 in binary, and a plain cast would make it 28.
        drawn.low = qint64(std::llround(*low * unit));
        drawn.high = qint64(std::llround(*high * unit));
        if (reader.find(*value, "reach")) {
            const auto [smallestNode, largestNode] = bounds(reader, *value, "reach");
            const auto smallest = smallestNode->value<double>();
            const auto largest = largestNode->value<double>();
            // The larger magnitude of the two bounds: for [-5, 3] it is 5, so "largest" must be
            // more than 5.
            const double bound = std::max(std::abs(*low), std::abs(*high));
            // The comparisons are written negated so that NaN fails them too, since each
            // comparison with NaN is false.
            if (!smallest || !largest || !(*smallest > 0) || !(*largest > bound) || !(*smallest < *largest) ||
                !std::isfinite(*largest))
                reader.fail(*smallestNode, QStringLiteral("\"reach\" must be two magnitudes [smallest, largest], "
                                                          "more than 0 and the largest past the bounds"));
            drawn.smallest = *smallest;
            drawn.largest = *largest;
        }
    }
    if (reader.find(*value, "text")) {
        ++kinds;
        drawn.kind = PaperDrawnValue::Kind::Text;
        // The text is split by code points, so a character outside the 16-bit range stays whole
        // instead of falling into two surrogates. CR LF becomes LF first, which makes a line break
        // one character of the alphabet.
        for (const char32_t c :
             reader.text(*value, "text").replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toUcs4())
            drawn.alphabet << QString::fromUcs4(&c, 1);
        std::tie(drawn.fewest, drawn.most) = integerBounds(reader, *value, "length", 0, Longest);
        // removeDuplicates returns how many entries it dropped, so more than 0 means a character
        // was listed twice. An empty alphabet is allowed when the length can only be 0.
        if (drawn.alphabet.removeDuplicates() > 0 || (drawn.alphabet.isEmpty() && drawn.most > 0))
            reader.fail(node, QStringLiteral("the text of value \"%1\" lists its characters, each once").arg(name));
        // The length counts UTF-8 bytes, not characters: "中" takes 3 bytes, so alone it does not
        // fit a longest length of 2. One character that fits is enough.
        const bool fits = std::any_of(drawn.alphabet.cbegin(), drawn.alphabet.cend(),
                                      [&](const QString& c) { return c.toUtf8().size() <= drawn.most; });
        if (drawn.most > 0 && !fits)
            reader.fail(node, QStringLiteral("no character of value \"%1\" fits in its length").arg(name));
    }
    if (reader.find(*value, "ints")) {
        ++kinds;
        drawn.kind = PaperDrawnValue::Kind::Ints;
        std::tie(drawn.low, drawn.high) = integerBounds(reader, *value, "ints", -Widest, Widest);
        std::tie(drawn.fewest, drawn.most) = integerBounds(reader, *value, "size", 0, Longest);
        drawn.join = reader.optionalText(*value, "join");
        if (const toml::node* rising = reader.find(*value, "rising")) {
            if (!rising->is_boolean())
                reader.fail(*rising, QStringLiteral("\"rising\" must be true or false"));
            drawn.rising = *rising->value<bool>();
        }
    }
    if (reader.find(*value, "one_of")) {
        ++kinds;
        drawn.kind = PaperDrawnValue::Kind::OneOf;
        drawn.alternatives = reader.texts(*value, "one_of");
        if (drawn.alternatives.isEmpty())
            reader.fail(node, QStringLiteral("\"one_of\" of value \"%1\" needs one text at least").arg(name));
    }
    // Reached with 0 when the table names no kind and with 2 or more when it mixes them.
    if (kinds != 1)
        reader.fail(node, QStringLiteral("value \"%1\" needs one kind: int, real, text, ints or one_of").arg(name));
    return drawn;
}

// [fill_in.cases]: its templates and values; each ${name} of a template names a value, and each value is used.
PaperCases drawnCases(const TomlReader& reader, const toml::table& table)
{
    PaperCases cases;
    cases.input = reader.optionalText(table, "stdin");
    cases.arguments = reader.optionalTexts(table, "arguments");
    cases.files = programFiles(reader, table);
    for (const PaperProgramFile& file : std::as_const(cases.files)) {
        // A file given as a range of lines has no text in which a placeholder could stand.
        if (file.lastLine > 0)
            reader.fail(table, QStringLiteral("the file \"%1\" of the cases needs a text").arg(file.name));
    }
    cases.replace = replacements(reader, table);
    if (const toml::node* sample = reader.find(table, "sample")) {
        const auto count = sample->value_exact<int64_t>();
        if (!count || *count < 0 || *count > 200)
            reader.fail(*sample, QStringLiteral("\"sample\" must be 0 to 200"));
        cases.sample = int(*count);
    }
    if (const toml::node* seed = reader.find(table, "seed")) {
        const auto value = seed->value_exact<int64_t>();
        if (!value || *value < 0)
            reader.fail(*seed, QStringLiteral("\"seed\" must be a whole number, 0 or more"));
        cases.seed = quint64(*value);
    }
    const toml::table* values = reader.optionalTable(table, "value");
    if (!values || values->empty())
        reader.fail(table, QStringLiteral("the cases need a value to draw"));
    for (const auto& [key, node] : *values)
        cases.values << drawnValue(reader, *values, TomlReader::toText(std::string(key.str())));

    // The texts in which placeholders may stand: the input, the arguments, the file texts and the
    // new half of each replacement. The old halves are left out, so a "${" in them is not checked.
    QStringList templates;
    if (cases.input)
        templates << *cases.input;
    templates += cases.arguments.value_or(QStringList());
    for (const PaperProgramFile& file : std::as_const(cases.files))
        templates << file.text;
    for (const auto& change : std::as_const(cases.replace))
        templates << change.second;
    // This pattern takes anything up to the closing brace, so a misspelt placeholder is still
    // found and reported. The stricter one below then splits it into the name and an optional
    // ending.
    static const QRegularExpression placeholder(QStringLiteral("\\$\\{([^}]*)\\}"));
    static const QRegularExpression named(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)(?:\\.(size|length))?$"));
    QSet<QString> used;
    for (const QString& text : std::as_const(templates)) {
        // "x ${n" holds one "${" but no complete placeholder, 1 against 0, and is refused; the
        // search below would just pass over it.
        if (text.count(QStringLiteral("${")) != text.count(placeholder))
            reader.fail(table, QStringLiteral("a template holds \"${\" without its closing \"}\""));
        for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
            const QRegularExpressionMatch name = named.match(match.captured(1));
            const auto value = std::find_if(cases.values.cbegin(), cases.values.cend(),
                                            [&](const PaperDrawnValue& v) { return v.name == name.captured(1); });
            // The order matters: the iterator is compared with the end before it is followed. For
            // an "ints" value a, "${a}" and "${a.size}" fit and "${a.length}" does not, since that
            // ending belongs to "text" values.
            const bool fits =
                name.hasMatch() && value != cases.values.cend() &&
                (name.captured(2).isEmpty() ||
                 (name.captured(2) == QStringLiteral("size") && value->kind == PaperDrawnValue::Kind::Ints) ||
                 (name.captured(2) == QStringLiteral("length") && value->kind == PaperDrawnValue::Kind::Text));
            if (!fits)
                reader.fail(table, QStringLiteral("\"%1\" names no value of the cases").arg(match.captured(0)));
            // Stored without the ending, so "${a.size}" alone counts as a use of a.
            used << name.captured(1);
        }
    }
    for (const PaperDrawnValue& value : std::as_const(cases.values)) {
        if (!used.contains(value.name))
            reader.fail(*values, QStringLiteral("value \"%1\" stands in no template").arg(value.name));
    }
    return cases;
}

// The marks of a fill-in question's program and its data sets.
PaperProgramMarks programMarks(const TomlReader& reader, const toml::table& entry)
{
    PaperProgramMarks marks;
    marks.check = reader.optionalText(entry, "check").value_or(QString());
    if (entry.contains("listing")) {
        const QList<int> range = reader.integers(entry, "listing");
        // An absent "listing" leaves the marks at their defaults, an empty list means the driver
        // alone, and two numbers give a one-based range that includes both ends.
        if (range.isEmpty()) {
            marks.driverAlone = true;
        } else {
            if (range.size() != 2 || range[0] < 1 || range[1] < range[0])
                reader.fail(*entry.get("listing"), QStringLiteral("listing must be [first, last] or []"));
            marks.firstLine = range[0];
            marks.lastLine = range[1];
        }
    }
    marks.driver = reader.optionalText(entry, "driver").value_or(QString());
    if (const toml::node* statements = reader.find(entry, "statements")) {
        if (!statements->is_boolean())
            reader.fail(*statements, QStringLiteral("\"statements\" must be true or false"));
        marks.statements = *statements->value<bool>();
    }
    marks.omitted = reader.optionalTexts(entry, "omitted").value_or(QStringList());
    // Input and expected output stay optional, so an absent key can be told from an empty text.
    // The arguments do not: absent and empty both become an empty list.
    marks.input = reader.optionalText(entry, "stdin");
    marks.arguments = reader.optionalTexts(entry, "arguments").value_or(QStringList());
    marks.files = programFiles(reader, entry);
    marks.outputFile = reader.optionalText(entry, "output_file").value_or(QString());
    marks.expectedOutput = reader.optionalText(entry, "expected_output");
    for (const toml::table* data : reader.tables(entry, "data_set")) {
        PaperDataSet set;
        set.input = reader.optionalText(*data, "stdin");
        // Kept optional here, unlike the arguments of the question itself, so a data set without
        // the key differs from one that gives an empty list.
        set.arguments = reader.optionalTexts(*data, "arguments");
        set.files = programFiles(reader, *data);
        set.replace = replacements(reader, *data);
        set.expectedOutput = reader.optionalText(*data, "expected_output");
        marks.dataSets << set;
    }
    if (const toml::table* cases = reader.optionalTable(entry, "cases"))
        marks.cases = drawnCases(reader, *cases);
    if (const toml::table* leaves = reader.optionalTable(entry, "leaves")) {
        marks.leaves =
            PaperLeaves{replacements(reader, *leaves), reader.optionalText(*leaves, "at_end").value_or(QString())};
        // A "leaves" table in which both parts are missing or empty would say nothing, so it is
        // refused.
        if (marks.leaves->replace.isEmpty() && marks.leaves->atEnd.isEmpty())
            reader.fail(*leaves, QStringLiteral("\"leaves\" needs replace or at_end"));
    }
    // Tested after both tables are read, so a mistake inside them is reported before this one.
    if ((marks.cases || marks.leaves) && marks.check != QStringLiteral("fill"))
        reader.fail(entry, QStringLiteral("cases and leaves need check = \"fill\""));
    return marks;
}

}  // namespace

// Zero-padded to two digits: set 3 gives "written_exam/set03.toml".
QString PaperSet::relativePath(int setNumber)
{
    return QStringLiteral("written_exam/set%1.toml").arg(setNumber, 2, 10, QLatin1Char('0'));
}

const PaperSet& PaperSet::of(ContentLibrary& library, int setNumber)
{
    return library.record<PaperSet>(relativePath(setNumber), &PaperSet::load);
}

PaperSet PaperSet::load(const QString& path)
{
    const TomlReader reader(path);
    PaperSet set;
    set.name = reader.text(reader.root(), "name");

    for (const toml::table* entry : reader.checkedTables(reader.root(), "choice")) {
        const int number = reader.integer(*entry, "number");
        // The number must be the entry's position: with nothing stored yet, 1 is expected. This is
        // what lets the lookups take question q from index q - 1.
        if (number != set.choices.size() + 1)
            reader.fail(
                *entry,
                QStringLiteral("choice question %1 where %2 was expected").arg(number).arg(set.choices.size() + 1));
        PaperChoiceQuestion question;
        question.questionText = reader.text(*entry, "question_text");
        question.optionA = reader.text(*entry, "option_a");
        question.optionB = reader.text(*entry, "option_b");
        question.optionC = reader.text(*entry, "option_c");
        question.optionD = reader.text(*entry, "option_d");
        question.answerKey = reader.text(*entry, "answer_key");
        // The length is tested too because contains looks for a substring, and both "AB" and the
        // empty text are found in "ABCD".
        if (question.answerKey.size() != 1 || !QStringLiteral("ABCD").contains(question.answerKey))
            reader.fail(*entry, QStringLiteral("answer_key \"%1\" is not one of A, B, C, D").arg(question.answerKey));
        question.questionAnalysis = reader.text(*entry, "question_analysis");
        set.choices << question;
    }
    // The lookups subtract ChoiceCount from an item to get its blank, which works only with
    // exactly this many choice questions.
    if (set.choices.size() != ChoiceCount)
        reader.fail(reader.root(),
                    QStringLiteral("%1 choice questions instead of %2").arg(set.choices.size()).arg(ChoiceCount));

    for (const toml::table* entry : reader.checkedTables(reader.root(), "fill_in")) {
        const int number = reader.integer(*entry, "number");
        if (number != set.blankQuestions.size() + 1)
            reader.fail(*entry, QStringLiteral("fill-in question %1 where %2 was expected")
                                    .arg(number)
                                    .arg(set.blankQuestions.size() + 1));
        PaperBlankQuestion question;
        question.blankQuestionText = reader.text(*entry, "blank_question_text");
        question.blanks = reader.integers(*entry, "blanks");
        const QStringList answers = reader.texts(*entry, "answers");
        // With equal counts the loop below can take answers[i] for blanks[i].
        if (question.blanks.isEmpty() || answers.size() != question.blanks.size())
            reader.fail(*entry,
                        QStringLiteral("fill-in question %1 needs one answer for each of its blanks").arg(number));
        const QList<BlankMarking> markings =
            paper_set_reader::readBlankMarkings(reader, *entry, question.blanks, number);
        for (int i = 0; i < question.blanks.size(); ++i) {
            const int j = question.blanks[i];
            // Blank numbers run on across the questions: after questions with blanks [1] and [2,
            // 3] the next must start at 4. Gaps, repeats and a wrong order all fail here.
            if (j != set.blankAnswers.size() + 1)
                reader.fail(*entry,
                            QStringLiteral("blank %1 where %2 was expected").arg(j).arg(set.blankAnswers.size() + 1));
            // The answer and the marking are appended together, which keeps both lists indexed by
            // blank number - 1.
            set.blankAnswers << answers[i];
            set.blankMarkings << markings[i];
        }
        question.questionAnalysis = reader.text(*entry, "question_analysis");
        question.program = programMarks(reader, *entry);
        set.blankQuestions << question;
    }
    if (set.blankAnswers.size() != BlankCount)
        reader.fail(reader.root(),
                    QStringLiteral("%1 blanks instead of %2").arg(set.blankAnswers.size()).arg(BlankCount));
    // Comes last, when the keys of all entries have been asked for.
    reader.refuseUnknownKeys();
    return set;
}

QString PaperSet::questionText(int q) const
{
    return q >= 1 && q <= choices.size() ? choices[q - 1].questionText : QString();
}

// The question counts from 1 but the letter from 0, so option(1, 0) is option A of the first
// question.
QString PaperSet::option(int q, int letter) const
{
    if (q < 1 || q > choices.size())
        return {};
    const PaperChoiceQuestion& question = choices[q - 1];
    switch (letter) {
    case 0:
        return question.optionA;
    case 1:
        return question.optionB;
    case 2:
        return question.optionC;
    case 3:
        return question.optionD;
    default:
        return {};
    }
}

// k counts fill-in questions, not blanks; a question with two blanks has one text.
QString PaperSet::blankQuestionText(int k) const
{
    return k >= 1 && k <= blankQuestions.size() ? blankQuestions[k - 1].blankQuestionText : QString();
}

// Items number the choice questions first and then the single blanks, so item ChoiceCount + 1 is
// blank 1.
QString PaperSet::answerKey(int item) const
{
    if (item >= 1 && item <= choices.size())
        return choices[item - 1].answerKey;
    const int j = item - ChoiceCount;
    // Testing the item against ChoiceCount keeps j at 1 or more, even in a set that holds no
    // choices.
    if (item > ChoiceCount && j <= blankAnswers.size())
        return blankAnswers[j - 1];
    return {};
}

// Returns one marking for each of the question's blanks, in the order of `blanks`; a blank that no
// key names keeps the default marking. Each key is resolved through ownBlank, so a marking for a
// blank of another question fails instead of being lost. `number` serves the messages.
QList<BlankMarking> paper_set_reader::readBlankMarkings(const TomlReader& reader, const toml::table& entry,
                                                        const QList<int>& blanks, int number)
{
    QList<BlankMarking> markings(blanks.size());
    // The index of the blank that a key names among the question's own blanks.
    const auto ownBlank = [&](const toml::node& where, const QString& blank, const QString& what) {
        bool isNumber = false;
        // The result is an index into `blanks`, not the blank's number: with blanks [4, 5], "5"
        // gives 1. Text that is no number, such as "5a", ends in the same failure as a blank of
        // another question.
        const int j = blank.toInt(&isNumber);
        const qsizetype index = isNumber ? blanks.indexOf(j) : -1;
        if (index < 0)
            reader.fail(where, QStringLiteral("%1 of blank \"%2\", which fill-in question %3 does not own")
                                   .arg(what, blank)
                                   .arg(number));
        return index;
    };
    const auto keyText = [](const toml::key& key) { return TomlReader::toText(std::string(key.str())); };

    if (const toml::table* further = reader.optionalTable(entry, "accepted")) {
        for (const auto& [key, value] : *further) {
            // The reference stays valid while it is filled because the list has its full size from
            // the start and is not resized here.
            QStringList& accepted =
                markings[ownBlank(value, keyText(key), QStringLiteral("accepted answers"))].accepted;
            accepted = reader.texts(*further, key.str());
            // QString treats null and empty as equal, so contains(QString()) finds an empty text
            // in the list.
            if (accepted.isEmpty() || accepted.contains(QString()))
                reader.fail(value,
                            QStringLiteral("the accepted answers of blank %1 need one text each").arg(keyText(key)));
        }
    }
    // Pairs each key with the member it sets, so another yes-or-no marking takes one more row
    // here.
    const struct {
        const char* key;
        bool BlankMarking::*flag;
    } flags[] = {{"exact", &BlankMarking::exact},
                 {"semicolon_after", &BlankMarking::semicolonAfter},
                 {"expression", &BlankMarking::expression}};
    for (const auto& [key, flag] : flags) {
        if (!entry.contains(key))
            continue;
        const QString what = QStringLiteral("\"%1\"").arg(QLatin1String(key));
        // These keys list plain numbers, which are turned into text to pass the same ownership
        // check as the table keys.
        for (const int j : reader.integers(entry, key))
            markings[ownBlank(*entry.get(key), QString::number(j), what)].*flag = true;
    }
    if (const toml::table* lists = reader.optionalTable(entry, "conditions")) {
        for (const auto& [key, value] : *lists) {
            QList<QStringList>& conditions =
                markings[ownBlank(value, keyText(key), QStringLiteral("conditions"))].conditions;
            conditions = reader.textLists(*lists, key.str());
            // The outer list holds the conditions, the inner ones the accepted forms of each. A
            // single condition is refused.
            if (conditions.size() < 2)
                reader.fail(value, QStringLiteral("blank %1 needs two conditions or more").arg(keyText(key)));
            for (const QStringList& forms : std::as_const(conditions)) {
                if (forms.isEmpty() || forms.contains(QString()))
                    reader.fail(value, QStringLiteral("each condition of blank %1 needs one text for each of its forms")
                                           .arg(keyText(key)));
            }
        }
    }
    // The points of a blank in words, each a list of patterns, and the English names of its answer.
    const auto wellFormed = [&](const toml::node& where, const QString& pattern, const QString& blank) {
        // The expansion serves as a check here: the forms are dropped and the marking keeps the
        // pattern as written. A pattern fails if expand reports a fault or if one of its forms is
        // empty.
        QString fault;
        const QStringList forms = WordedAnswers::expand(pattern, {}, &fault);
        if (!fault.isEmpty() || forms.contains(QString()))
            reader.fail(where, QStringLiteral("the pattern \"%1\" of blank %2 %3")
                                   .arg(pattern, blank,
                                        fault.isEmpty() ? QStringLiteral("stands for an empty answer") : fault));
    };
    if (const toml::table* lists = reader.optionalTable(entry, "points")) {
        for (const auto& [key, value] : *lists) {
            QList<QStringList>& points = markings[ownBlank(value, keyText(key), QStringLiteral("points"))].points;
            points = reader.textLists(*lists, key.str());
            // An empty inner list is refused as well, since such a point would have no pattern to
            // be matched by.
            if (points.isEmpty() ||
                std::any_of(points.begin(), points.end(), [](const QStringList& forms) { return forms.isEmpty(); }))
                reader.fail(value, QStringLiteral("blank %1 needs one point or more, each with one pattern or more")
                                       .arg(keyText(key)));
            for (const QStringList& forms : std::as_const(points)) {
                for (const QString& pattern : forms)
                    wellFormed(value, pattern, keyText(key));
            }
        }
    }
    if (const toml::table* names = reader.optionalTable(entry, "english")) {
        for (const auto& [key, value] : *names) {
            // A flat list of patterns, without the inner level that the points have.
            QStringList& english = markings[ownBlank(value, keyText(key), QStringLiteral("English names"))].english;
            english = reader.texts(*names, key.str());
            if (english.isEmpty())
                reader.fail(value,
                            QStringLiteral("the English names of blank %1 need one pattern or more").arg(keyText(key)));
            for (const QString& pattern : std::as_const(english))
                wellFormed(value, pattern, keyText(key));
        }
    }
    return markings;
}

// Takes the same item numbers as answerKey; choice questions and items past the last blank get a
// default marking.
BlankMarking PaperSet::blankMarking(int item) const
{
    const int j = item - ChoiceCount;
    return j >= 1 && j <= blankMarkings.size() ? blankMarkings[j - 1] : BlankMarking();
}

// Cards count whole fill-in questions after the choices, where the items of answerKey count
// blanks. If the first fill-in question has two blanks, card ChoiceCount + 2 is the second
// question, but item ChoiceCount + 2 is still a blank of the first.
QString PaperSet::questionAnalysis(int card) const
{
    if (card >= 1 && card <= choices.size())
        return choices[card - 1].questionAnalysis;
    const int k = card - ChoiceCount;
    if (card > ChoiceCount && k <= blankQuestions.size())
        return blankQuestions[k - 1].questionAnalysis;
    return {};
}

QList<int> PaperSet::blanksOf(int k) const
{
    return k >= 1 && k <= blankQuestions.size() ? blankQuestions[k - 1].blanks : QList<int>();
}

// The reverse of blanksOf: with blanks [1] and [2, 3], blank 3 gives question 2. load lets each
// blank number occur once, so in a loaded set the first match is the only one.
int PaperSet::questionOf(int blank) const
{
    for (int k = 1; k <= blankQuestionCount(); ++k) {
        if (blankQuestions[k - 1].blanks.contains(blank))
            return k;
    }
    return 0;
}
