#include "ProgramCheck.h"

#include "RewrittenForms.h"

#include "c_reader/BlankMarker.h"
#include "c_reader/PaperProgram.h"
#include "content/ChapterTable.h"
#include "content/ContentLibrary.h"
#include "content/PaperSet.h"
#include "content/PaperSetReader.h"
#include "content/TomlReader.h"
#include "rules/PaperScoring.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

namespace program_check {

namespace {

const QString CrLf = QStringLiteral("\r\n");
// The sign a listing shows in place of code it leaves out ("    ┇").
const QChar OmittedCode(0x2507);

using paper_program::asciiQuotes;
using paper_program::asksQuestion;
using paper_scoring::blankMarker;

// "if(_______)": the gap of a choice question's listing that its keyed option fills.
const QRegularExpression& choiceGap()
{
    static const QRegularExpression gap(QStringLiteral("_{3,}"));
    return gap;
}

// An expected output as the program prints it.
QString expectedText(const QString& text)
{
    QString result = asciiQuotes(text);
    result.replace(CrLf, QStringLiteral("\n"));
    return result;
}

bool hasMainFunction(const QString& text)
{
    static const QRegularExpression main(QStringLiteral("(^|\\n)\\s*((int|void)\\s+)?main\\s*\\("));
    return main.match(QString(text).replace(CrLf, QStringLiteral("\n"))).hasMatch();
}

// How a bank writes its option captions.
enum class Captions {
    Paper,  // "(A) text" or "（A）text"
    Study,  // "(A)text" or "(A) text", often with trailing blanks; printed results with full-width
            // punctuation such as "1，5，9"
};

// Full-width letters, digits and signs ("，" "＆" "（") as their ASCII forms.
QString halfWidth(QString text)
{
    for (QChar& c : text) {
        if (c.unicode() >= 0xFF01 && c.unicode() <= 0xFF5E)
            c = QChar(c.unicode() - 0xFEE0);
    }
    return text;
}

QString optionBody(const QString& option, Captions captions = Captions::Paper)
{
    if (captions == Captions::Paper) {
        static const QRegularExpression prefix(QStringLiteral("^(\\([A-D]\\) |（[A-D]）)"));
        return QString(option).remove(prefix);
    }
    static const QRegularExpression prefix(QStringLiteral("^\\([A-D]\\) *"));
    QString body = QString(option).remove(prefix);
    while (body.endsWith(QLatin1Char(' ')))
        body.chop(1);
    return halfWidth(body);
}

// What a program prints when it prints an option: the option without its prefix, and also without the
// three blanks that indent the further lines of an option of several lines on the paper.
QStringList printedForms(const QString& option, Captions captions)
{
    const QString shown = expectedText(optionBody(option, captions));
    QStringList lines = shown.split(QLatin1Char('\n'));
    for (int i = 1; i < lines.size(); ++i) {
        if (lines[i].startsWith(QStringLiteral("   ")))
            lines[i].remove(0, 3);
    }
    const QString unindented = lines.join(QLatin1Char('\n'));
    return unindented == shown ? QStringList{shown} : QStringList{shown, unindented};
}

// The alternatives of an expected answer joined by "或", each without the blanks around it.
QStringList alternativesOf(const QString& answer)
{
    QStringList result;
    for (const QString& alternative : answer.split(QStringLiteral("或")))
        result << alternative.trimmed();
    return result;
}

struct Question {
    QString label;
    QString text;
    const toml::table* entry = nullptr;
};

struct Marked {
    Question question;
    QString check;
    QString listing;
};

class MarkReader {
public:
    MarkReader(const TomlReader& reader, Bank& bank) : m_reader(reader), m_bank(bank) {}

    // A question with a check and its program lines; nothing when it has none or its marks are wrong.
    std::optional<Marked> marked(const QString& kind, const toml::table& entry, std::string_view textKey)
    {
        const Question question{QStringLiteral("%1 %2").arg(kind).arg(m_reader.integer(entry, "number")),
                                m_reader.text(entry, textKey), &entry};
        const auto check = this->check(question);
        if (!check)
            return std::nullopt;
        const auto listing = this->listing(question);
        if (!listing)
            return std::nullopt;
        return Marked{question, *check, *listing};
    }

    // The marks of one question; nothing when it carries none or they are malformed (noted as problems).
    std::optional<QString> check(const Question& question)
    {
        const auto check = m_reader.optionalText(*question.entry, "check");
        const auto reason = m_reader.optionalText(*question.entry, "not_checkable");
        if (check && reason) {
            problem(question, QStringLiteral("has both check and not_checkable"));
            return std::nullopt;
        }
        if (reason) {
            if (reason->trimmed().isEmpty())
                problem(question, QStringLiteral("not_checkable needs its reason"));
            m_bank.notCheckable << question.label + QStringLiteral(": ") + *reason;
            return std::nullopt;
        }
        if (!check) {
            if (hasMainFunction(question.text))
                problem(question, QStringLiteral("has a main function but neither check nor not_checkable"));
            return std::nullopt;
        }
        static const QStringList kinds{QStringLiteral("output"), QStringLiteral("fill"),
                                       QStringLiteral("compile_error")};
        if (!kinds.contains(*check)) {
            problem(question, QStringLiteral("unknown check \"%1\"").arg(*check));
            return std::nullopt;
        }
        return check;
    }

    // The program lines of the question's text, joined with LF; nothing when the range is wrong.
    std::optional<QString> listing(const Question& question)
    {
        const QStringList lines = question.text.split(CrLf);
        int first = 1;
        int last = int(lines.size()) - 1;
        if (question.entry->contains("listing") && m_reader.integers(*question.entry, "listing").isEmpty()) {
            last = 0;
        } else if (question.entry->contains("listing")) {
            const auto range = lineRange(question, *question.entry, "listing");
            if (!range)
                return std::nullopt;
            first = range->first;
            last = range->second;
        } else if (last > first && asksQuestion(lines[last])) {
            --last;
        }
        QString driver = m_reader.optionalText(*question.entry, "driver").value_or(QString());
        // A question of words alone, its driver the whole program.
        if (last < first && !driver.isEmpty())
            last = first - 1;
        else if (last < first) {
            problem(question, QStringLiteral("has no program lines"));
            return std::nullopt;
        }
        QString listing = lines.mid(first, last - first + 1).join(QLatin1Char('\n'));
        if (!fillOmitted(question, listing))
            return std::nullopt;
        if (statements(*question.entry))
            listing = QStringLiteral("main()\n{\n") + listing + QStringLiteral("\n}");
        if (!driver.isEmpty())
            listing += QLatin1Char('\n') + driver.replace(CrLf, QStringLiteral("\n"));
        return listing;
    }

    // Whether the mark's lines are statements, which the check puts into a main() of its own: "statements = true".
    bool statements(const toml::table& entry) const
    {
        const toml::node* node = entry.get("statements");
        if (node && !node->is_boolean())
            m_reader.fail(*node, QStringLiteral("\"statements\" must be true or false"));
        return node && *node->value<bool>();
    }

    // Puts the code of the omitted mark in place of the signs ┇ that stand for code the paper leaves out,
    // in order; false when their numbers differ (noted as a problem).
    bool fillOmitted(const Question& question, QString& listing)
    {
        const QStringList omitted = m_reader.optionalTexts(*question.entry, "omitted").value_or(QStringList());
        const qsizetype signs = listing.count(OmittedCode);
        if (signs != omitted.size()) {
            problem(question,
                    QStringLiteral("needs one text of omitted code for each of the %1 signs %2 of its listing")
                        .arg(signs)
                        .arg(OmittedCode));
            return false;
        }
        for (const QString& code : omitted)
            listing.replace(listing.indexOf(OmittedCode), 1, QString(code).replace(CrLf, QStringLiteral("\n")));
        return true;
    }

    Program program(const Question& question, const QString& source, Program::Expect expect)
    {
        Program program;
        program.label = question.label;
        program.source = compilable(source);
        program.expect = expect;
        program.arguments = m_reader.optionalTexts(*question.entry, "arguments").value_or(QStringList());
        if (const auto input = m_reader.optionalText(*question.entry, "stdin"))
            program.input = QString(*input).replace(CrLf, QStringLiteral("\n")).append(QLatin1Char('\n')).toUtf8();
        if (const toml::table* files = m_reader.optionalTable(*question.entry, "files")) {
            for (const auto& [key, value] : *files) {
                const QString name = TomlReader::toText(std::string(key.str()));
                if (!isPlainFileName(name)) {
                    problem(question, QStringLiteral("the file name \"%1\" is not a plain file name").arg(name));
                    continue;
                }
                QString content;
                if (value.is_array()) {
                    const auto range = lineRange(question, *files, key.str());
                    if (!range)
                        continue;
                    const QStringList lines = question.text.split(CrLf);
                    content = asciiQuotes(lines.mid(range->first, range->second - range->first + 1).join(CrLf)) + CrLf;
                } else {
                    content = m_reader.text(*files, key.str());
                }
                program.files << qMakePair(name, content.replace(CrLf, QStringLiteral("\n")).toUtf8());
            }
        }
        if (const auto outputFile = m_reader.optionalText(*question.entry, "output_file")) {
            if (isPlainFileName(*outputFile))
                program.outputFile = *outputFile;
            else
                problem(question, QStringLiteral("the output file \"%1\" is not a plain file name").arg(*outputFile));
        }
        return program;
    }

    // The 0-based first and last line of a [first, last] mark; nothing when it lies outside the text.
    std::optional<QPair<int, int>> lineRange(const Question& question, const toml::table& table, std::string_view key)
    {
        const int count = int(question.text.split(CrLf).size());
        const QList<int> range = m_reader.integers(table, key);
        if (range.size() != 2 || range[0] < 1 || range[0] > range[1] || range[1] > count) {
            problem(question, QStringLiteral("%1 must be [first, last] within its %2 lines")
                                  .arg(TomlReader::toText(std::string(key)))
                                  .arg(count));
            return std::nullopt;
        }
        return qMakePair(range[0] - 1, range[1] - 1);
    }

    // A name that stays inside the program's folder and leaves its source and executable alone.
    static bool isPlainFileName(const QString& name)
    {
        static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]*$"));
        return plain.match(name).hasMatch() && name != QStringLiteral("program") && name != QStringLiteral("program.c");
    }

    void problem(const Question& question, const QString& message)
    {
        m_bank.problems << question.label + QStringLiteral(": ") + message;
    }

    const TomlReader& m_reader;
    Bank& m_bank;
};

// A choice question labelled "kind number": "choice 37" in a paper set, "一维数组 3" in a chapter.
void readChoice(const TomlReader& reader, const toml::table& entry, MarkReader& marks, Bank& bank,
                const QString& kind = QStringLiteral("choice"), Captions captions = Captions::Paper)
{
    const auto marked = marks.marked(kind, entry, "question_text");
    if (!marked)
        return;
    const Question& question = marked->question;
    const QString& check = marked->check;
    const QString& listing = marked->listing;
    if (listing.contains(blankMarker())) {
        marks.problem(question, QStringLiteral("a choice listing has no blanks to fill"));
        return;
    }
    if (check == QStringLiteral("compile_error")) {
        bank.programs << marks.program(question, listing, Program::Expect::CompileError);
        return;
    }
    const QString key = reader.text(entry, "answer_key");
    if (check == QStringLiteral("fill")) {
        const auto expected = reader.optionalText(entry, "expected_output");
        // The gap is a run of underscores unless the question names the text that stands for it.
        const auto namedGap = reader.optionalText(entry, "gap");
        const QRegularExpressionMatch gap =
            namedGap ? QRegularExpression(QRegularExpression::escape(*namedGap)).match(listing)
                     : choiceGap().match(listing);
        const QString option = key.size() == 1 && key.at(0) >= u'A' && key.at(0) <= u'D'
                                   ? reader.text(entry, "option_" + key.toLower().toStdString())
                                   : QString();
        if (!expected || !gap.hasMatch() || gap.capturedLength() == 0 || option.isEmpty()) {
            marks.problem(question,
                          QStringLiteral("a filled choice needs a gap in its listing, a key and expected_output"));
            return;
        }
        QString source = listing;
        source.replace(gap.capturedStart(), gap.capturedLength(), asciiQuotes(optionBody(option, captions)));
        Program program = marks.program(question, source, Program::Expect::Output);
        program.accepted << expectedText(*expected);
        bank.programs << program;
        return;
    }
    if (check != QStringLiteral("output")) {
        marks.problem(question,
                      QStringLiteral("a choice question is checked by its output, its compile error or its gap"));
        return;
    }
    Program program = marks.program(question, listing, Program::Expect::Output);
    for (const char* letter : {"a", "b", "c", "d"}) {
        for (const QString& option : printedForms(reader.text(entry, std::string("option_") + letter), captions)) {
            if (QString::fromLatin1(letter).toUpper() == key)
                program.accepted << option;
            else
                program.rejected << qMakePair(QStringLiteral("option %1").arg(QString::fromLatin1(letter).toUpper()),
                                              option);
        }
    }
    if (program.accepted.isEmpty())
        marks.problem(question, QStringLiteral("key \"%1\" names no option").arg(key));
    else
        bank.programs << program;
}

// A text with LF line breaks.
QString lf(QString text)
{
    return text.replace(CrLf, QStringLiteral("\n"));
}

// Pairs of texts, [["a", "b"], ...]; nothing when absent; a problem when malformed.
std::optional<QList<QPair<QString, QString>>> pairsOf(const toml::table& entry, std::string_view key, QString* problem)
{
    const toml::node* node = entry.get(key);
    if (!node)
        return std::nullopt;
    QList<QPair<QString, QString>> pairs;
    const toml::array* array = node->as_array();
    for (size_t i = 0; array && i < array->size(); ++i) {
        const toml::array* pair = (*array)[i].as_array();
        const auto first = pair && pair->size() == 2 ? (*pair)[0].value<std::string>() : std::nullopt;
        const auto second = pair && pair->size() == 2 ? (*pair)[1].value<std::string>() : std::nullopt;
        if (!first || !second) {
            array = nullptr;
            break;
        }
        pairs << qMakePair(lf(TomlReader::toText(*first)), lf(TomlReader::toText(*second)));
    }
    if (!array) {
        *problem = QStringLiteral("%1 must be a list of pairs of texts").arg(TomlReader::toText(std::string(key)));
        return std::nullopt;
    }
    return pairs;
}

// The listing with every old text, standing once in it, replaced by its new text; nothing when an old
// text stands elsewhere than once (a problem names it).
std::optional<QString> replaced(const QString& listing, const QList<QPair<QString, QString>>& changes, QString* problem)
{
    QList<std::pair<qsizetype, int>> places;  // (position, change)
    for (int i = 0; i < changes.size(); ++i) {
        const QString& old = changes[i].first;
        const qsizetype count = old.isEmpty() ? 0 : listing.count(old);
        if (count != 1) {
            *problem = QStringLiteral("\"%1\" stands %2 times in the program, not once").arg(old).arg(count);
            return std::nullopt;
        }
        places.append({listing.indexOf(old), i});
    }
    std::sort(places.begin(), places.end());
    QString result;
    qsizetype from = 0;
    for (const auto& [position, change] : places) {
        if (position < from) {
            *problem = QStringLiteral("\"%1\" overlaps another statement").arg(changes[change].first);
            return std::nullopt;
        }
        result += listing.mid(from, position - from) + changes[change].second;
        from = position + changes[change].first.size();
    }
    return result + listing.mid(from);
}

// One program of a fill check: a completed listing, its label the question's with `what` after it, that
// must print expected_output when it is given, or else run. False, and a problem noted, when there is no
// source: the listing holds a marker that it cannot fill.
bool addFilledProgram(const std::optional<QString>& expected, MarkReader& marks, const Question& question,
                      const std::optional<QString>& source, const QString& what, Bank& bank)
{
    if (!source) {
        marks.problem(question, QStringLiteral("its listing has a marker of a blank it does not own"));
        return false;
    }
    Program program = marks.program(question, *source, expected ? Program::Expect::Output : Program::Expect::Runs);
    program.label += what;
    if (expected)
        program.accepted << expectedText(*expected);
    bank.programs << program;
    return true;
}

// A fill check: the listing completed with the first alternative of every blank's answer, then once
// more for each further alternative of a blank (addFilledProgram), each to print `expected` when it is given.
// `completed` gives the source, or nothing when the listing holds a marker it cannot fill.
void addCompletions(const std::optional<QString>& expected, MarkReader& marks, const Question& question,
                    const QList<QStringList>& alternatives, Bank& bank,
                    const std::function<std::optional<QString>(int blankIndex, int alternative)>& completed)
{
    for (int blankIndex = -1; blankIndex < int(alternatives.size()); ++blankIndex) {
        const int count = blankIndex < 0 ? 1 : int(alternatives[blankIndex].size());
        for (int alternative = blankIndex < 0 ? 0 : 1; alternative < count; ++alternative) {
            const QString what =
                blankIndex < 0 ? QString() : QStringLiteral(" (%1)").arg(alternatives[blankIndex][alternative]);
            if (!addFilledProgram(expected, marks, question, completed(blankIndex, alternative), what, bank))
                return;
        }
    }
}

// A further data set of a fill-in question ([[fill_in.data_set]], PaperSet.h): the question's program changed
// by its replacements, and what it reads in place of the question's input, arguments and files.
struct DataSet {
    QString listing;
    std::optional<QString> expected;
    std::optional<QByteArray> input;
    std::optional<QStringList> arguments;
    QList<QPair<QString, QByteArray>> files;
};

// The further data sets of a fill-in question, its listing `listing` (with its driver and omitted code, its
// markers not filled); nothing when one is malformed (noted as a problem): an unknown key, no expected output,
// or an old text that stands elsewhere than once in the listing or reaches into a blank's marker.
std::optional<QList<DataSet>> dataSets(const TomlReader& reader, const toml::table& entry, MarkReader& marks,
                                       const Question& question, const QString& listing)
{
    static const QStringList keys{QStringLiteral("stdin"), QStringLiteral("arguments"), QStringLiteral("files"),
                                  QStringLiteral("replace"), QStringLiteral("expected_output")};
    QList<DataSet> sets;
    const QList<const toml::table*> tables = reader.tables(entry, "data_set");
    for (int number = 1; number <= tables.size(); ++number) {
        const toml::table& table = *tables[number - 1];
        const auto problem = [&](const QString& message) {
            marks.problem(question, QStringLiteral("data set %1: %2").arg(number).arg(message));
            return std::nullopt;
        };
        for (const auto& [key, value] : table) {
            if (!keys.contains(TomlReader::toText(std::string(key.str()))))
                return problem(QStringLiteral("unknown key \"%1\"").arg(TomlReader::toText(std::string(key.str()))));
        }
        DataSet data;
        data.expected = reader.optionalText(table, "expected_output");
        if (!data.expected)
            return problem(QStringLiteral("needs expected_output"));
        QString message;
        const auto changes = pairsOf(table, "replace", &message);
        if (!message.isEmpty())
            return problem(message);
        for (const auto& change : changes.value_or(QList<QPair<QString, QString>>())) {
            const qsizetype at = listing.indexOf(change.first);
            for (const QRegularExpressionMatch& marker : blankMarker().globalMatch(listing)) {
                if (at >= 0 && at < marker.capturedEnd() && marker.capturedStart() < at + change.first.size())
                    return problem(QStringLiteral("\"%1\" reaches into a blank's marker").arg(change.first));
            }
        }
        const auto changed = replaced(listing, changes.value_or(QList<QPair<QString, QString>>()), &message);
        if (!changed)
            return problem(message);
        data.listing = *changed;
        if (const auto input = reader.optionalText(table, "stdin"))
            data.input = (lf(*input) + QLatin1Char('\n')).toUtf8();
        data.arguments = reader.optionalTexts(table, "arguments");
        if (const toml::table* files = reader.optionalTable(table, "files")) {
            for (const auto& [key, value] : *files) {
                const QString name = TomlReader::toText(std::string(key.str()));
                if (!MarkReader::isPlainFileName(name))
                    return problem(QStringLiteral("the file name \"%1\" is not a plain file name").arg(name));
                data.files << qMakePair(name, lf(reader.text(*files, key.str())).toUtf8());
            }
        }
        sets << data;
    }
    return sets;
}

// A program of the paper's data run on data set `number` instead: its input, arguments and files, labelled
// "fill-in 13 (data set 2) ...".
void onDataSet(Program& program, const DataSet& data, const Question& question, int number)
{
    program.label.insert(question.label.size(), QStringLiteral(" (data set %1)").arg(number));
    if (data.input)
        program.input = *data.input;
    if (data.arguments)
        program.arguments = *data.arguments;
    for (const auto& file : data.files) {
        const auto same = std::find_if(program.files.begin(), program.files.end(),
                                       [&](const auto& own) { return own.first == file.first; });
        if (same != program.files.end())
            same->second = file.second;
        else
            program.files << file;
    }
}

// How the marking reads each blank of a fill-in question, as the paper-set loader reads it; nothing when
// the loader refuses it (noted as a problem).
std::optional<QList<BlankMarking>> blankMarkings(const TomlReader& reader, const toml::table& entry,
                                                 const QList<int>& blanks, MarkReader& marks, const Question& question)
{
    try {
        return paper_set_reader::readBlankMarkings(reader, entry, blanks, reader.integer(entry, "number"));
    } catch (const ContentError& error) {
        marks.problem(question, error.message());
        return std::nullopt;
    }
}

// The forms that complete a blank in a "fill" check, the first of them the expected answer: its
// alternatives and the accepted answers, each also with one ";" more where the listing ends the statement
// with its own; for a blank of conditions, every order of its conditions in their first forms and every
// form of each condition among the others' first forms, each in brackets (the conditions have no side
// effects, so any other mix of order, forms and brackets runs as these do).
QStringList fillForms(const QString& answer, const BlankMarking& marking)
{
    QStringList forms = alternativesOf(answer) + marking.accepted;
    if (marking.semicolonAfter) {
        for (const QString& form : QStringList(forms))
            forms << form + QLatin1Char(';');
    }
    const QList<QStringList>& conditions = marking.conditions;
    QList<int> order(conditions.size());
    std::iota(order.begin(), order.end(), 0);
    if (!conditions.isEmpty()) {
        do {
            QStringList terms;
            for (const int i : order)
                terms << conditions[i].first();
            forms << terms.join(QStringLiteral("&&"));
        } while (std::next_permutation(order.begin(), order.end()));
    }
    for (int i = 0; i < conditions.size(); ++i) {
        for (const QString& form : conditions[i].mid(1)) {
            QStringList terms;
            for (int k = 0; k < conditions.size(); ++k)
                terms << QLatin1Char('(') + (k == i ? form : conditions[k].first()) + QLatin1Char(')');
            forms << terms.join(QStringLiteral("&&"));
        }
    }
    forms.removeDuplicates();
    return forms;
}

// The rewritten forms of each code blank's answer (RewrittenForms.h), each of every alternative of the
// answer, in place of the answer: the marking must take each in the blank's place, and each must print what
// the answer prints (addFilledProgram): `expected` when it is given. `filled` gives the listing with one blank
// filled by a text.
void addRewrittenForms(const std::optional<QString>& expected, MarkReader& marks, const Question& question,
                       const QList<int>& blanks, const QStringList& answers, const QList<BlankMarking>& markings,
                       Bank& bank, const std::function<std::optional<QString>(int blankIndex, const QString&)>& filled)
{
    for (int i = 0; i < answers.size(); ++i) {
        const canonical_c::Slot place = paper_scoring::placeOf(question.text, blanks[i], answers[i], markings[i]);
        // A blank marked as an expression whose right form is none would be marked by the folding alone.
        for (const QString& form : alternativesOf(answers[i]) + markings[i].accepted) {
            if (markings[i].expression && !canonical_c::canonicalIn(place, asciiQuotes(form)))
                marks.problem(
                    question,
                    QStringLiteral("blank %1 is marked as an expression, but \"%2\" is none").arg(blanks[i]).arg(form));
        }
        QStringList seen;
        for (const QString& alternative : alternativesOf(answers[i])) {
            for (const rewritten_forms::Rewritten& form : rewritten_forms::of(place, asciiQuotes(alternative))) {
                if (seen.contains(form.text))
                    continue;
                seen << form.text;
                if (paper_scoring::judgeBlank(form.text, answers[i], markings[i], place) !=
                    paper_scoring::Verdict::Right) {
                    marks.problem(question, QStringLiteral("the marking does not take the %1 form \"%2\" of blank %3")
                                                .arg(form.rewrite, form.text)
                                                .arg(blanks[i]));
                    continue;
                }
                // The blank is its own tokens, as the marking reads it: "return___【12】___;" is return and
                // then the answer.
                if (!addFilledProgram(
                        expected, marks, question, filled(i, QLatin1Char(' ') + form.text + QLatin1Char(' ')),
                        QStringLiteral(" [%1] %2 (%3)").arg(blanks[i]).arg(form.rewrite, form.text), bank))
                    return;
                ++bank.rewrittenForms;
            }
        }
    }
}

// The listing (with a data set's changes) showing what the blanks leave behind ([fill_in.leaves], PaperSet.h) on the
// standard error, as the marking runs it, so that the check compiles and runs what the marking runs; nothing when
// the leaves do not fit it (a problem names it).
std::optional<QString> withLeaves(const TomlReader& reader, const toml::table& entry, const QString& listing,
                                  QString* problem)
{
    const toml::table* table = reader.optionalTable(entry, "leaves");
    if (!table)
        return listing;
    const auto changes = pairsOf(*table, "replace", problem);
    if (!problem->isEmpty())
        return std::nullopt;
    const auto shown =
        paper_program::withLeaves(listing, PaperLeaves{changes.value_or(QList<QPair<QString, QString>>()),
                                                       reader.optionalText(*table, "at_end").value_or(QString())});
    if (!shown)
        *problem = QStringLiteral("leaves: an old text stands elsewhere than once, or the program has no main");
    return shown;
}

// The listing of a fill-in question with blank `blankIndex` (of its own blanks) filled by that text and every
// other blank by its first form; nothing when the listing holds a marker of a blank that it does not own.
std::optional<QString> completedListing(const QString& listing, const QList<int>& blanks,
                                        const QList<QStringList>& forms, int blankIndex, const QString& text)
{
    QString source = listing;
    QRegularExpressionMatch match;
    while ((match = blankMarker().match(source)).hasMatch()) {
        const int index = int(blanks.indexOf(match.captured(1).toInt()));
        if (index < 0)
            return std::nullopt;
        source.replace(match.capturedStart(), match.capturedLength(),
                       asciiQuotes(index == blankIndex ? text : forms[index][0]));
    }
    return source;
}

void readFillIn(const TomlReader& reader, const toml::table& entry, MarkReader& marks, Bank& bank)
{
    if (entry.contains("data_set") && reader.optionalText(entry, "check") != QStringLiteral("fill"))
        bank.problems << QStringLiteral("fill-in %1: data sets need a fill check").arg(reader.integer(entry, "number"));
    const auto marked = marks.marked(QStringLiteral("fill-in"), entry, "blank_question_text");
    if (!marked)
        return;
    const Question& question = marked->question;
    const QString& check = marked->check;
    const QString& listing = marked->listing;
    const QList<int> blanks = reader.integers(entry, "blanks");
    const QStringList answers = reader.texts(entry, "answers");
    if (blanks.size() != answers.size()) {
        marks.problem(question, QStringLiteral("needs one answer for each of its blanks"));
        return;
    }
    if (check == QStringLiteral("compile_error")) {
        marks.problem(question, QStringLiteral("a fill-in question is checked by its output or by filling it"));
        return;
    }
    const auto markings = blankMarkings(reader, entry, blanks, marks, question);
    if (!markings)
        return;
    if (check == QStringLiteral("output")) {
        if (std::any_of(markings->begin(), markings->end(), [](const BlankMarking& marking) {
                return !marking.accepted.isEmpty() || marking.semicolonAfter || !marking.conditions.isEmpty();
            })) {
            marks.problem(question, QStringLiteral("an output check takes no further right forms: what the "
                                                   "program prints is its one answer"));
            return;
        }
        if (answers.size() != 1 || listing.contains(blankMarker())) {
            marks.problem(question, QStringLiteral("an output check needs one blank, outside the listing"));
            return;
        }
        Program program = marks.program(question, listing, Program::Expect::Output);
        for (const QString& alternative : alternativesOf(answers[0]))
            program.accepted << expectedText(alternative);
        bank.programs << program;
        return;
    }
    // "fill": the listing completed with the answers; every further right form of a blank is tried like
    // its alternatives.
    QList<QStringList> alternatives;
    for (int i = 0; i < answers.size(); ++i)
        alternatives << fillForms(answers[i], markings->at(i));
    // The paper's data, then each further data set, on which every form runs again.
    auto sets = dataSets(reader, entry, marks, question, listing);
    if (!sets)
        return;
    sets->prepend(DataSet{listing, reader.optionalText(entry, "expected_output"), {}, {}, {}});
    for (int number = 0; number < sets->size(); ++number) {
        const DataSet& data = sets->at(number);
        QString problem;
        const auto shown = withLeaves(reader, entry, data.listing, &problem);
        if (!shown) {
            marks.problem(question, problem);
            return;
        }
        const auto filled = [&](int blankIndex, const QString& text) {
            return completedListing(*shown, blanks, alternatives, blankIndex, text);
        };
        const qsizetype first = bank.programs.size();
        addCompletions(data.expected, marks, question, alternatives, bank, [&](int blankIndex, int alternative) {
            return filled(blankIndex, blankIndex < 0 ? QString() : alternatives[blankIndex][alternative]);
        });
        addRewrittenForms(data.expected, marks, question, blanks, answers, *markings, bank, filled);
        for (qsizetype i = first; number > 0 && i < bank.programs.size(); ++i)
            onDataSet(bank.programs[i], data, question, number);
    }
}

// The answer of a fill-in question of chapter study without the words that introduce it.
QString studyAnswerBody(const QString& answer)
{
    static const QString prefix = QStringLiteral("正确答案是：");
    return answer.startsWith(prefix) ? answer.mid(prefix.size()) : answer;
}

// A fill-in question of chapter study, labelled "section n": its answer is what the program prints, or
// its fills complete the blank markers of its listing.
void readStudyFill(const TomlReader& reader, const toml::table& entry, MarkReader& marks, Bank& bank,
                   const QString& section)
{
    const auto marked = marks.marked(section, entry, "blank_question_text");
    if (!marked)
        return;
    const Question& question = marked->question;
    const QString& listing = marked->listing;
    const QString answer = studyAnswerBody(reader.text(entry, "answer"));
    QList<QRegularExpressionMatch> markers;
    for (const QRegularExpressionMatch& match : studyFillMarker().globalMatch(listing))
        markers << match;
    if (marked->check == QStringLiteral("output")) {
        if (!markers.isEmpty()) {
            marks.problem(question, QStringLiteral("an output check needs a listing without blanks"));
            return;
        }
        Program program = marks.program(question, listing, Program::Expect::Output);
        for (const QString& alternative : alternativesOf(answer))
            program.accepted << expectedText(alternative);
        bank.programs << program;
        return;
    }
    if (marked->check != QStringLiteral("fill")) {
        marks.problem(question, QStringLiteral("a fill-in question is checked by its output or by filling it"));
        return;
    }
    const QStringList fills = reader.optionalTexts(entry, "fills").value_or(QStringList());
    if (fills.size() != markers.size()) {
        marks.problem(question,
                      QStringLiteral("needs one fill for each of the %1 blanks of its listing").arg(markers.size()));
        return;
    }
    QList<QStringList> alternatives;
    for (const QString& fill : fills) {
        alternatives << alternativesOf(fill);
        for (const QString& alternative : std::as_const(alternatives.last())) {
            if (alternative.isEmpty() ||
                !halfWidth(asciiQuotes(answer)).contains(halfWidth(asciiQuotes(alternative)))) {
                marks.problem(question, QStringLiteral("the fill \"%1\" is not in its answer").arg(alternative));
                return;
            }
        }
    }
    addCompletions(reader.optionalText(entry, "expected_output"), marks, question, alternatives, bank,
                   [&](int blankIndex, int alternative) {
                       QString source = listing;
                       for (int index = int(markers.size()) - 1; index >= 0; --index) {
                           const QString fill = alternatives[index][index == blankIndex ? alternative : 0];
                           source.replace(markers[index].capturedStart(), markers[index].capturedLength(),
                                          asciiQuotes(fill));
                       }
                       return std::optional<QString>(source);
                   });
}

// The exercise banks' marks and texts.
namespace exercises {

const QString WrongLead = QStringLiteral("错误语句：");
const QString CorrectedLead = QStringLiteral("改正语句：");
// A program as given that shows its fault is stopped after this long.
constexpr int FaultTimeoutMs = 2000;

// "5_1" of "5_1.下列程序…".
QString numberOf(const QString& title)
{
    return title.section(QLatin1Char('.'), 0, 0).trimmed();
}

// The statements of "错误语句：（1）…  （2）…" (or of one statement without a number), in their order;
// nothing when the numbers do not run 1, 2, 3, ...
std::optional<QStringList> statementsOf(const QString& text, const QString& lead)
{
    static const QRegularExpression number(QStringLiteral("（(\\d+)）"));
    const QString body = text.mid(lead.size());
    QStringList statements;
    QRegularExpressionMatchIterator it = number.globalMatch(body);
    if (!it.hasNext())
        return QStringList{body.trimmed()};
    int expected = 1;
    qsizetype previousEnd = -1;
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(1).toInt() != expected++ ||
            (previousEnd < 0 && !body.left(match.capturedStart()).trimmed().isEmpty()))
            return std::nullopt;
        if (previousEnd >= 0)
            statements << body.mid(previousEnd, match.capturedStart() - previousEnd).trimmed();
        previousEnd = match.capturedEnd();
    }
    statements << body.mid(previousEnd).trimmed();
    return statements;
}

// A corrected statement without the remark in words that may follow it: it ends before the first Chinese
// character outside a string literal.
QString codeOf(const QString& statement)
{
    bool inString = false;
    for (qsizetype i = 0; i < statement.size(); ++i) {
        const QChar c = statement[i];
        if (c == QChar(0x201C) || c == QChar(0x201D))
            inString = c == QChar(0x201C);
        else if (!inString && c.unicode() >= 0x2E80)
            return statement.left(i).trimmed();
    }
    return statement.trimmed();
}

// The program lines of an exercise or task text, joined with LF: the listing mark's range, else every
// line from `first` (0-based) on.
std::optional<QString> programLines(MarkReader& marks, const Question& question, int first)
{
    const QStringList lines = question.text.split(CrLf);
    int last = int(lines.size()) - 1;
    if (question.entry->contains("listing")) {
        const auto range = marks.lineRange(question, *question.entry, "listing");
        if (!range)
            return std::nullopt;
        first = range->first;
        last = range->second;
    }
    if (last < first) {
        marks.problem(question, QStringLiteral("has no program lines"));
        return std::nullopt;
    }
    return lines.mid(first, last - first + 1).join(QLatin1Char('\n'));
}

// The program lines with the prelude before them and the driver after them.
QString surrounded(const TomlReader& reader, const toml::table& entry, const QString& lines)
{
    const QString prelude = lf(reader.optionalText(entry, "prelude").value_or(QString()));
    const QString driver = lf(reader.optionalText(entry, "driver").value_or(QString()));
    return (prelude.isEmpty() ? QString() : prelude + QLatin1Char('\n')) + lines +
           (driver.isEmpty() ? QString() : QLatin1Char('\n') + driver);
}

// The program run with stdin printing expected_output, and once more for each of further_runs.
void addRuns(const TomlReader& reader, MarkReader& marks, const Question& question, const QString& source,
             const QString& label, Bank& bank)
{
    const auto expected = reader.optionalText(*question.entry, "expected_output");
    if (!expected) {
        marks.problem(question, QStringLiteral("needs expected_output"));
        return;
    }
    Program program = marks.program(question, source, Program::Expect::Output);
    program.label = label;
    program.accepted << expectedText(*expected);
    bank.programs << program;
    QString problem;
    const auto further = pairsOf(*question.entry, "further_runs", &problem);
    if (!problem.isEmpty())
        marks.problem(question, problem);
    for (int i = 0; further && i < further->size(); ++i) {
        Program run = program;
        run.label = QStringLiteral("%1 (run %2)").arg(label).arg(i + 2);
        run.input = ((*further)[i].first + QLatin1Char('\n')).toUtf8();
        run.accepted = QStringList{expectedText((*further)[i].second)};
        bank.programs << run;
    }
}

}  // namespace exercises

struct Job {
    QString program;
    QStringList arguments;
    QString folder;
    QByteArray input;
    int timeoutMs = 0;
    // Outcome.
    bool started = false;
    bool timedOut = false;
    bool crashed = false;
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

// Runs the jobs a few at a time; never through a shell.
void runJobs(QList<Job>& jobs)
{
    // A pool: as many at once as the machine allows, the next one started as soon as one ends, each within its time.
    const int parallel = qBound(2, QThread::idealThreadCount(), 8);
    QEventLoop loop;
    int next = 0;
    int running = 0;
    std::vector<std::unique_ptr<QProcess>> processes(size_t(jobs.size()));
    std::function<void()> startMore;
    const auto ended = [&] {
        --running;
        startMore();
        if (running == 0)
            loop.quit();
    };
    startMore = [&] {
        while (running < parallel && next < jobs.size()) {
            const int i = next++;
            Job& job = jobs[i];
            // The input comes from a file, not a pipe: a program that ends before it reads its input must
            // not leave a write to a closed pipe behind.
            const QString input = QDir(job.folder).filePath(QStringLiteral(".input"));
            QFile inputFile(input);
            if (!inputFile.open(QIODevice::WriteOnly) || inputFile.write(job.input) != job.input.size())
                continue;
            inputFile.close();
            auto* process = new QProcess;
            processes[size_t(i)].reset(process);
            process->setWorkingDirectory(job.folder);
            process->setStandardInputFile(input);
            auto* limit = new QTimer(process);
            limit->setSingleShot(true);
            QObject::connect(limit, &QTimer::timeout, process, [&job, process] {
                if (process->state() == QProcess::NotRunning)
                    return;
                job.timedOut = true;
                process->kill();
            });
            QObject::connect(process, &QProcess::finished, &loop,
                             [&job, process, limit, ended](int code, QProcess::ExitStatus status) {
                                 limit->stop();
                                 job.crashed = !job.timedOut && status == QProcess::CrashExit;
                                 job.exitCode = code;
                                 job.output = process->readAllStandardOutput();
                                 job.errors = process->readAllStandardError();
                                 ended();
                             });
            QObject::connect(process, &QProcess::errorOccurred, &loop, [&job, ended](QProcess::ProcessError error) {
                if (error == QProcess::FailedToStart) {
                    job.started = false;
                    ended();
                }
            });
            job.started = true;
            ++running;
            process->start(job.program, job.arguments);
            limit->start(job.timeoutMs);
        }
    };
    startMore();
    if (running > 0)
        loop.exec();
}

QString firstLines(const QByteArray& text, int count)
{
    return QString::fromUtf8(text).split(QLatin1Char('\n')).mid(0, count).join(QStringLiteral(" / ")).trimmed();
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('\n'), QStringLiteral("\\n")) + QLatin1Char('"');
}

}  // namespace

Bank read(const QString& bankPath)
{
    const TomlReader reader(bankPath);
    Bank bank;
    MarkReader marks(reader, bank);
    for (const toml::table* entry : reader.tables(reader.root(), "choice"))
        readChoice(reader, *entry, marks, bank);
    for (const toml::table* entry : reader.tables(reader.root(), "fill_in"))
        readFillIn(reader, *entry, marks, bank);
    // A fault of a question's marks shows on each of its data sets alike.
    bank.problems.removeDuplicates();
    return bank;
}

QList<Program> filledPrograms(const QString& bankPath, int blank, const QString& text)
{
    const TomlReader reader(bankPath);
    Bank bank;
    MarkReader marks(reader, bank);
    for (const toml::table* entry : reader.tables(reader.root(), "fill_in")) {
        const QList<int> blanks = reader.integers(*entry, "blanks");
        const int index = int(blanks.indexOf(blank));
        if (index < 0 || reader.optionalText(*entry, "check") != QStringLiteral("fill"))
            continue;
        const auto marked = marks.marked(QStringLiteral("fill-in"), *entry, "blank_question_text");
        const QStringList answers = reader.texts(*entry, "answers");
        if (!marked || answers.size() != blanks.size())
            return {};
        auto sets = dataSets(reader, *entry, marks, marked->question, marked->listing);
        if (!sets)
            return {};
        sets->prepend(DataSet{marked->listing, reader.optionalText(*entry, "expected_output"), {}, {}, {}});
        QList<QStringList> forms;
        for (const QString& answer : answers)
            forms << alternativesOf(answer);
        QList<Program> programs;
        for (int number = 0; number < sets->size(); ++number) {
            const DataSet& data = sets->at(number);
            QString problem;
            const auto shown = withLeaves(reader, *entry, data.listing, &problem);
            const auto source =
                shown ? completedListing(*shown, blanks, forms, index, QLatin1Char(' ') + text + QLatin1Char(' '))
                      : std::nullopt;
            if (!source)
                return {};
            Program program = marks.program(marked->question, *source, Program::Expect::Output);
            program.label += QStringLiteral(" [%1] %2").arg(blank).arg(text);
            if (data.expected)
                program.accepted << expectedText(*data.expected);
            else
                program.expect = Program::Expect::Runs;
            if (number > 0)
                onDataSet(program, data, marked->question, number);
            programs << program;
        }
        return programs;
    }
    return {};
}

std::optional<Program> filledProgram(const QString& bankPath, int blank, const QString& text)
{
    const QList<Program> programs = filledPrograms(bankPath, blank, text);
    return programs.isEmpty() ? std::nullopt : std::optional<Program>(programs.first());
}

namespace {

// A chapter file of a study bank: each question read with its section caption as the label's kind.
Bank readChapter(
    const QString& chapterPath,
    const std::function<void(const TomlReader&, const toml::table&, MarkReader&, Bank&, const QString&)>& readQuestion)
{
    const TomlReader reader(chapterPath);
    Bank bank;
    MarkReader marks(reader, bank);
    for (const toml::table* section : reader.tables(reader.root(), "section")) {
        const QString caption = reader.text(*section, "caption");
        for (const toml::table* entry : reader.tables(*section, "question"))
            readQuestion(reader, *entry, marks, bank, caption);
    }
    return bank;
}

}  // namespace

Bank readStudyChoices(const QString& chapterPath)
{
    return readChapter(
        chapterPath, [](const TomlReader& reader, const toml::table& entry, MarkReader& marks, Bank& bank,
                        const QString& caption) { readChoice(reader, entry, marks, bank, caption, Captions::Study); });
}

Bank readStudyFills(const QString& chapterPath)
{
    return readChapter(chapterPath, readStudyFill);
}

const QRegularExpression& studyFillMarker()
{
    static const QRegularExpression marker(QStringLiteral("____[①②]____|(?<!_)_{5,11}(?!_)|（[　 ]*）|\\( {5}\\)"));
    return marker;
}

Bank readFixExercises(const QString& bankPath)
{
    using namespace exercises;
    const TomlReader reader(bankPath);
    Bank bank;
    MarkReader marks(reader, bank);
    for (const toml::table* entry : reader.tables(reader.root(), "exercise")) {
        const Question question{numberOf(reader.text(*entry, "fix_title")), reader.text(*entry, "exercise_lines"),
                                entry};
        const auto listing = programLines(marks, question, 0);
        if (!listing)
            continue;
        const auto fault = reader.optionalText(*entry, "fault");
        const auto wrongText = reader.optionalText(*entry, "wrong_statements");
        const auto correctedText = reader.optionalText(*entry, "corrected_statements");
        if (!wrongText || !correctedText) {
            // No errors: the program runs as given.
            if (fault)
                marks.problem(question, QStringLiteral("an exercise without errors has no fault"));
            else
                addRuns(reader, marks, question, surrounded(reader, *entry, *listing), question.label, bank);
            continue;
        }
        const auto wrong = statementsOf(*wrongText, WrongLead);
        const auto corrected = statementsOf(*correctedText, CorrectedLead);
        if (!wrong || !corrected || wrong->size() != corrected->size()) {
            marks.problem(question, QStringLiteral("its wrong and corrected statements are not numbered alike"));
            continue;
        }
        QList<QPair<QString, QString>> corrections;
        for (int i = 0; i < wrong->size(); ++i)
            corrections << qMakePair(lf((*wrong)[i]), lf(codeOf((*corrected)[i])));
        QString problem;
        auto fixed = replaced(*listing, corrections, &problem);
        const auto further = pairsOf(*entry, "also_fix", &problem);
        if (fixed && further)
            fixed = replaced(*fixed, *further, &problem);
        if (!problem.isEmpty()) {
            marks.problem(question, problem);
            continue;
        }
        addRuns(reader, marks, question, surrounded(reader, *entry, *fixed),
                question.label + QStringLiteral(" corrected"), bank);

        // The program as given shows the fault the exercise is about.
        const auto faultyOutput = reader.optionalText(*entry, "faulty_output");
        const auto expected = reader.optionalText(*entry, "expected_output");
        const QString given = surrounded(reader, *entry, *listing);
        Program program;
        if (fault == QStringLiteral("compile_error") && !faultyOutput) {
            program = marks.program(question, given, Program::Expect::CompileError);
        } else if (fault == QStringLiteral("hangs") && !faultyOutput) {
            program = marks.program(question, given, Program::Expect::Hangs);
        } else if (fault == QStringLiteral("wrong_result") && faultyOutput) {
            program = marks.program(question, given, Program::Expect::Output);
            program.accepted << expectedText(*faultyOutput);
        } else if (fault == QStringLiteral("wrong_result") && expected) {
            program = marks.program(question, given, Program::Expect::Fails);
            program.rejected << qMakePair(QStringLiteral("the corrected program's output"), expectedText(*expected));
        } else {
            marks.problem(
                question,
                QStringLiteral("needs a fault: compile_error, wrong_result (with faulty_output or not) or hangs"));
            continue;
        }
        program.label = question.label + QStringLiteral(" as given");
        if (program.expect != Program::Expect::Output)
            program.runTimeoutMs = FaultTimeoutMs;
        bank.programs << program;
    }
    return bank;
}

Bank readProgramTasks(const QString& bankPath)
{
    using namespace exercises;
    const TomlReader reader(bankPath);
    Bank bank;
    MarkReader marks(reader, bank);
    for (const toml::table* entry : reader.tables(reader.root(), "task")) {
        const QString taskText = reader.text(*entry, "task_text");
        const QString model = reader.text(*entry, "model_program");
        // The hint to copy and run the given program stands for the program that the task text gives.
        const bool hint = !model.contains(CrLf) && asksQuestion(model);
        const Question question{numberOf(taskText), hint ? taskText : model, entry};
        const auto check = reader.optionalText(*entry, "check");
        const auto reason = reader.optionalText(*entry, "not_checkable");
        if (reason && !check) {
            if (reason->trimmed().isEmpty())
                marks.problem(question, QStringLiteral("not_checkable needs its reason"));
            bank.notCheckable << question.label + QStringLiteral(": ") + *reason;
            continue;
        }
        if (!check || reason || (*check != QStringLiteral("output") && *check != QStringLiteral("runs"))) {
            marks.problem(question, QStringLiteral("needs check = \"output\" or \"runs\", or not_checkable"));
            continue;
        }
        const auto lines =
            programLines(marks, question, hint || asksQuestion(question.text.section(CrLf, 0, 0)) ? 1 : 0);
        if (!lines)
            continue;
        const QString source = surrounded(reader, *entry, *lines);
        if (*check == QStringLiteral("runs")) {
            Program program = marks.program(question, source, Program::Expect::Runs);
            bank.programs << program;
        } else {
            addRuns(reader, marks, question, source, question.label, bank);
        }
    }
    return bank;
}

Program studyChoiceByOutput(const QString& label, const QString& questionText, const QStringList& options, int key)
{
    QStringList lines = questionText.split(CrLf);
    lines.removeFirst();
    if (lines.size() > 1 && asksQuestion(lines.last()))
        lines.removeLast();
    Program program;
    program.label = label;
    program.source = compilable(lines.join(QLatin1Char('\n')));
    for (int i = 0; i < options.size(); ++i) {
        for (const QString& printed : printedForms(options[i], Captions::Study)) {
            if (i == key)
                program.accepted << printed;
            else
                program.rejected << qMakePair(QStringLiteral("option %1").arg(QChar(u'A' + i)), printed);
        }
    }
    return program;
}

// The paper's program of a code blank is made as the check makes its programs: one routine for both.
QString compilable(const QString& listing)
{
    return paper_program::compilable(listing);
}

QStringList labels(const QStringList& messages)
{
    QStringList result;
    for (const QString& message : messages)
        result << message.section(QLatin1Char(':'), 0, 0);
    result.removeDuplicates();
    result.sort();
    return result;
}

void addStudyChapterRows(const QString& relativeFolder)
{
    QTest::addColumn<QString>("file");
    const QDir folder(ContentLibrary().path(relativeFolder));
    for (const QString& name : folder.entryList({QStringLiteral("*.toml")}, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(name)) << folder.filePath(name);
}

void checkStudyChapter(const QString& file, const std::function<Bank(const QString&)>& read,
                       const std::function<QStringList(const QString&)>& notCheckableOf, const QString& compiler)
{
    const Bank bank = read(file);
    QVERIFY2(bank.problems.isEmpty(), qPrintable(bank.problems.join(u'\n')));
    const QStringList failures = run(bank.programs, compiler);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    const TomlReader reader(file);
    const QString chapter = reader.text(reader.root(), "chapter");
    ContentLibrary library;
    const Chapter* entry = ChapterTable::of(library).byCaption(chapter);
    QVERIFY2(entry, qPrintable(chapter));
    QStringList expected;
    for (const QString& label : notCheckableOf(chapter)) {
        if (entry->sections.contains(label.section(QLatin1Char(' '), 0, -2)))
            expected << label;
    }
    expected.sort();
    QCOMPARE(labels(bank.notCheckable), expected);
    qInfo("%s: %d programs compiled and run; not checkable: %s", qPrintable(QFileInfo(file).fileName()),
          int(bank.programs.size()),
          bank.notCheckable.isEmpty() ? "none" : qPrintable(bank.notCheckable.join(QStringLiteral("; "))));
}

QString findCompiler()
{
    for (const char* name : {"cc", "gcc"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty())
            return path;
    }
    return {};
}

QStringList run(const QList<Program>& programs, const QString& compiler, int runTimeoutMs, QList<Ran>* ran)
{
    if (ran)
        *ran = QList<Ran>(programs.size());
    QStringList failures;
    QTemporaryDir root;
    if (!root.isValid())
        return {QStringLiteral("no temporary folder: %1").arg(root.errorString())};

    QList<Job> compilations;
    QList<bool> filesWritten;
    // Programs of one source (and the same headers and sources beside it) are compiled once.
    QList<int> compiledBy;
    QHash<QString, int> compiledSources;
    for (int i = 0; i < programs.size(); ++i) {
        const QString folder = root.filePath(QString::number(i));
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/program.c"));
        if (!file.open(QIODevice::WriteOnly) || file.write(programs[i].source.toUtf8()) < 0)
            return {QStringLiteral("cannot write %1").arg(file.fileName())};
        file.close();
        // Its own files go beside it before it is compiled: a header it includes is one of them.
        bool written = true;
        for (const auto& [name, content] : programs[i].files) {
            QFile own(QDir(folder).filePath(name));
            written = written && own.open(QIODevice::WriteOnly) && own.write(content) == content.size();
        }
        filesWritten << written;
        QString compiled = programs[i].source + QChar(programs[i].strict ? u'1' : u'0') +
                           QChar(programs[i].undefinedChecked ? u'1' : u'0');
        for (const auto& [name, content] : programs[i].files) {
            if (name.endsWith(QStringLiteral(".c")) || name.endsWith(QStringLiteral(".h")))
                compiled += QChar(0x1F) + name + QChar(0x1F) + QString::fromUtf8(content);
        }
        if (const auto same = compiledSources.constFind(compiled); same != compiledSources.cend()) {
            compiledBy << *same;
            continue;
        }
        compiledSources.insert(compiled, int(compilations.size()));
        compiledBy << int(compilations.size());
        Job job;
        job.program = compiler;
        if (programs[i].strict)
            job.arguments = {QStringLiteral("-std=gnu99"),        QStringLiteral("-pedantic-errors"),
                             QStringLiteral("-Werror=overflow"),  QStringLiteral("-Werror=sequence-point"),
                             QStringLiteral("-Wno-implicit-int"), QStringLiteral("-Wno-implicit-function-declaration"),
                             QStringLiteral("-Wno-main")};
        else
            job.arguments = {QStringLiteral("-std=gnu89"), QStringLiteral("-w")};
        if (programs[i].undefinedChecked)
            job.arguments << QStringLiteral("-fsanitize=undefined,float-cast-overflow,float-divide-by-zero")
                          << QStringLiteral("-fno-sanitize-recover=all");
        job.arguments << QStringLiteral("-o") << QStringLiteral("program") << QStringLiteral("program.c");
        // A program of several source files: its other .c files are compiled and linked with it.
        for (const auto& file : programs[i].files) {
            if (file.first.endsWith(QStringLiteral(".c")))
                job.arguments << file.first;
        }
        job.arguments << QStringLiteral("-lm");
        job.folder = folder;
        job.timeoutMs = 60000;
        compilations << job;
    }
    runJobs(compilations);

    QList<Job> runs;
    QList<int> runIndex;
    for (int i = 0; i < programs.size(); ++i) {
        const Program& program = programs[i];
        const Job& compiled = compilations[compiledBy[i]];
        const bool compiles = compiled.started && !compiled.timedOut && !compiled.crashed && compiled.exitCode == 0;
        if (!compiled.started) {
            failures << QStringLiteral("%1: the compiler %2 could not be started").arg(program.label, compiler);
            continue;
        }
        if (!filesWritten[i]) {
            failures << QStringLiteral("%1: its files could not be written").arg(program.label);
            continue;
        }
        if (program.expect == Program::Expect::CompileError) {
            if (compiles)
                failures
                    << (program.strict
                            ? QStringLiteral("%1: compiles as C").arg(program.label)
                            : QStringLiteral("%1: compiles, but the question says it does not").arg(program.label));
            continue;
        }
        if (program.expect == Program::Expect::Fails && !compiles)
            continue;
        if (!compiles) {
            failures << QStringLiteral("%1: does not compile: %2").arg(program.label, firstLines(compiled.errors, 4));
            continue;
        }
        Job job;
        job.program = QDir(compiled.folder).filePath(QStringLiteral("program"));
        job.arguments = program.arguments;
        // Its own folder, with its own files, whichever compiled it.
        job.folder = root.filePath(QString::number(i));
        job.input = program.input;
        job.timeoutMs = program.runTimeoutMs > 0 ? program.runTimeoutMs : runTimeoutMs;
        runs << job;
        runIndex << i;
    }
    runJobs(runs);

    for (int r = 0; r < runs.size(); ++r) {
        const Program& program = programs[runIndex[r]];
        const Job& job = runs[r];
        if (program.expect == Program::Expect::Hangs) {
            if (!job.timedOut)
                failures << QStringLiteral("%1: %2").arg(program.label, job.started
                                                                            ? QStringLiteral("ends, but it should not")
                                                                            : QStringLiteral("could not be started"));
            continue;
        }
        if (program.expect == Program::Expect::Fails && job.started && (job.timedOut || job.crashed))
            continue;
        if (program.undefinedChecked && job.errors.contains("runtime error:")) {
            const QByteArray error = job.errors.mid(job.errors.indexOf("runtime error:"));
            failures << QStringLiteral("%1: its behaviour is undefined: %2")
                            .arg(program.label, QString::fromUtf8(error.left(error.indexOf('\n'))));
            continue;
        }
        if (!job.started || job.timedOut || job.crashed) {
            failures << QStringLiteral("%1: %2").arg(program.label, job.timedOut ? QStringLiteral("did not end in time")
                                                                    : job.crashed
                                                                        ? QStringLiteral("crashed")
                                                                        : QStringLiteral("could not be started"));
            continue;
        }
        QString output = QString::fromUtf8(job.output);
        if (!program.outputFile.isEmpty()) {
            QFile written(QDir(job.folder).filePath(program.outputFile));
            if (!written.open(QIODevice::ReadOnly)) {
                failures << QStringLiteral("%1: wrote no file %2").arg(program.label, program.outputFile);
                continue;
            }
            output = QString::fromUtf8(written.readAll());
        }
        while (output.endsWith(QLatin1Char('\n')))
            output.chop(1);
        if (ran)
            (*ran)[runIndex[r]] = Ran{true, output, job.errors};
        if (program.expect == Program::Expect::Runs)
            continue;
        if (program.expect != Program::Expect::Fails && !program.accepted.contains(output)) {
            QStringList expected;
            for (const QString& text : program.accepted)
                expected << quoted(text);
            failures << QStringLiteral("%1: prints %2, expected %3")
                            .arg(program.label, quoted(output), expected.join(QStringLiteral(" or ")));
        }
        for (const auto& other : program.rejected) {
            if (other.second == output)
                failures << QStringLiteral("%1: %2 is what it prints too").arg(program.label, other.first);
        }
    }
    return failures;
}

}  // namespace program_check
