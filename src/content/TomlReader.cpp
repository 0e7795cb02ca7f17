/*
 * Parses a bank file into m_root and gives out its values by table and key, with a ContentError
 * that carries file and line when one is missing or of the wrong kind. Each lookup by key goes
 * through find(), which notes the table and the key in m_asked. refuseUnknownKeys() then walks the
 * parsed tree against those notes, so it belongs after the last lookup of a load. Tables are
 * handed out as references and pointers into m_root and live no longer than the reader.
 */
#include "content/TomlReader.h"

#include <QFile>

ContentError::ContentError(const QString& file, int line, const QString& message)
    : std::runtime_error(QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(message).toStdString()), m_file(file),
      m_line(line), m_message(message)
{
}

namespace {

QString keyName(std::string_view key)
{
    return QString::fromUtf8(key.data(), qsizetype(key.size()));
}

// The marks that the program check of the banks reads beside the program's own fields, in the questions that it
// checks; the program reads some of them for a paper's program and leaves the others alone.
constexpr std::string_view ProgramCheckMarks[] = {
    "also_fix", "arguments", "check",        "data_set", "driver",  "expected_output", "fault",   "faulty_output",
    "files",    "fills",     "further_runs", "gap",      "listing", "not_checkable",   "omitted", "output_file",
    "prelude",  "replace",   "statements",   "stdin"};

bool isProgramCheckMark(std::string_view key)
{
    for (const std::string_view mark : ProgramCheckMarks) {
        if (mark == key)
            return true;
    }
    return false;
}

}  // namespace

// Reads through QFile, so that a resource path works like a path on disk, and parses the bytes in
// memory. A parse error of toml++ is turned into a ContentError, so callers have one type to
// catch.
TomlReader::TomlReader(const QString& path) : m_file(path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ContentError(path, 0, QStringLiteral("cannot be read: %1").arg(file.errorString()));
    const QByteArray bytes = file.readAll();
    try {
        m_root = toml::parse(std::string_view(bytes.constData(), size_t(bytes.size())), path.toStdString());
    } catch (const toml::parse_error& error) {
        throw ContentError(path, int(error.source().begin.line),
                           QString::fromUtf8(error.description().data(), qsizetype(error.description().size())));
    }
}

// The first replacement brings both kinds of line break to LF, the second makes each CR LF.
// Without the first, a text that already holds CR LF would end up with CR CR LF.
QString TomlReader::toText(const std::string& utf8)
{
    QString text = QString::fromStdString(utf8);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

int TomlReader::lineOf(const toml::node& node) const
{
    return int(node.source().begin.line);
}

void TomlReader::fail(const toml::node& node, const QString& message) const
{
    throw ContentError(m_file, lineOf(node), message);
}

void TomlReader::fail(int line, const QString& message) const
{
    throw ContentError(m_file, line, message);
}

// Notes the key before looking it up, so an optional field that is absent counts as known as well.
// The note holds the address of the table: the same name in another table is a separate key, and
// the table has to be one inside m_root for the note to count.
const toml::node* TomlReader::find(const toml::table& table, std::string_view key) const
{
    m_asked.emplace(&table, std::string(key));
    return table.get(key);
}

// The key stays null when the walk meets nothing unknown.
void TomlReader::refuseUnknownKeys() const
{
    int line = 0;
    QString key;
    refuseUnknownKeys(m_root, &line, &key);
    if (!key.isNull())
        fail(line, QStringLiteral("unknown key \"%1\"").arg(key));
}

// The first unknown key of the table and of the tables that the loaders asked for within it, by line.
void TomlReader::refuseUnknownKeys(const toml::table& table, int* line, QString* key) const
{
    for (const auto& [name, node] : table) {
        if (!m_asked.count({&table, std::string(name.str())})) {
            const int at = int(name.source().begin.line);
            // A mark passes only directly in a table that checkedTables() returned; in a section
            // or at the root it is an unknown key like any other.
            const bool mark = isProgramCheckMark(name.str()) && m_checked.count(&table);
            if (!mark && (key->isNull() || at < *line)) {
                *line = at;
                *key = keyName(name.str());
            }
            // The value of an unasked key is not entered: either the key itself is reported, or it
            // is a mark whose content is left alone.
            continue;
        }
        // A known key does not cover what is inside it: a table that was fetched but whose fields
        // were not asked for is refused at those fields.
        if (const toml::table* inner = node.as_table())
            refuseUnknownKeys(*inner, line, key);
        else if (const toml::array* array = node.as_array()) {
            for (const toml::node& element : *array) {
                if (const toml::table* inner = element.as_table())
                    refuseUnknownKeys(*inner, line, key);
            }
        }
    }
}

// A missing key has no line of its own, so the fault names the line of the table that lacks it.
const toml::node& TomlReader::require(const toml::table& table, std::string_view key) const
{
    const toml::node* node = find(table, key);
    if (!node)
        fail(table, QStringLiteral("missing key \"%1\"").arg(keyName(key)));
    return *node;
}

QString TomlReader::text(const toml::table& table, std::string_view key) const
{
    const toml::node& node = require(table, key);
    const auto value = node.value<std::string>();
    if (!value)
        fail(node, QStringLiteral("\"%1\" must be a string").arg(keyName(key)));
    return toText(*value);
}

// Only absence gives nullopt; a key that is there with a value of another kind still fails in
// text().
std::optional<QString> TomlReader::optionalText(const toml::table& table, std::string_view key) const
{
    if (!find(table, key))
        return std::nullopt;
    return text(table, key);
}

QStringList TomlReader::texts(const toml::table& table, std::string_view key) const
{
    const toml::node& node = require(table, key);
    const toml::array* array = node.as_array();
    if (!array)
        fail(node, QStringLiteral("\"%1\" must be an array of strings").arg(keyName(key)));
    return stringsOf(*array, QStringLiteral("\"%1\" must hold strings only").arg(keyName(key)));
}

// An empty array gives an empty list and no fault, so a caller that needs an element checks for
// that itself. The fault is reported at the line of the offending element, not of the array.
QStringList TomlReader::stringsOf(const toml::array& array, const QString& fault) const
{
    QStringList result;
    for (const toml::node& element : array) {
        const auto value = element.value<std::string>();
        if (!value)
            fail(element, fault);
        result << toText(*value);
    }
    return result;
}

QList<QStringList> TomlReader::textLists(const toml::table& table, std::string_view key) const
{
    const toml::node& node = require(table, key);
    const toml::array* array = node.as_array();
    if (!array)
        fail(node, QStringLiteral("\"%1\" must be an array of arrays of strings").arg(keyName(key)));
    const QString fault = QStringLiteral("\"%1\" must hold arrays of strings only").arg(keyName(key));
    QList<QStringList> result;
    for (const toml::node& element : *array) {
        const toml::array* inner = element.as_array();
        if (!inner)
            fail(element, fault);
        result << stringsOf(*inner, fault);
    }
    return result;
}

std::optional<QStringList> TomlReader::optionalTexts(const toml::table& table, std::string_view key) const
{
    if (!find(table, key))
        return std::nullopt;
    return texts(table, key);
}

// value<int64_t>() of toml++ also converts other kinds where nothing is lost, so 1.0 would pass as
// 1; is_integer() keeps the field to real integers.
int TomlReader::integer(const toml::table& table, std::string_view key) const
{
    const toml::node& node = require(table, key);
    const auto value = node.value<int64_t>();
    if (!value || !node.is_integer())
        fail(node, QStringLiteral("\"%1\" must be an integer").arg(keyName(key)));
    return int(*value);
}

QList<int> TomlReader::integers(const toml::table& table, std::string_view key) const
{
    const toml::node& node = require(table, key);
    const toml::array* array = node.as_array();
    if (!array)
        fail(node, QStringLiteral("\"%1\" must be an array of integers").arg(keyName(key)));
    QList<int> result;
    for (const toml::node& element : *array) {
        if (!element.is_integer())
            fail(element, QStringLiteral("\"%1\" must hold integers only").arg(keyName(key)));
        result << int(*element.value<int64_t>());
    }
    return result;
}

const toml::table& TomlReader::table(const toml::table& table, std::string_view key) const
{
    const toml::node& node = require(table, key);
    const toml::table* inner = node.as_table();
    if (!inner)
        fail(node, QStringLiteral("\"%1\" must be a table").arg(keyName(key)));
    return *inner;
}

const toml::table* TomlReader::optionalTable(const toml::table& table, std::string_view key) const
{
    if (!find(table, key))
        return nullptr;
    // The parameter hides the method of the same name, hence "this->".
    return &this->table(table, key);
}

// Absence is no fault here: a caller that needs at least one table checks for the empty list, as
// study_bank::read does.
QList<const toml::table*> TomlReader::tables(const toml::table& table, std::string_view key) const
{
    QList<const toml::table*> result;
    const toml::node* node = find(table, key);
    if (!node)
        return result;
    const toml::array* array = node->as_array();
    if (!array)
        fail(*node, QStringLiteral("\"%1\" must be an array of tables").arg(keyName(key)));
    for (const toml::node& element : *array) {
        const toml::table* inner = element.as_table();
        if (!inner)
            fail(element, QStringLiteral("\"%1\" must hold tables only").arg(keyName(key)));
        result << inner;
    }
    return result;
}

// Registers the tables of the array themselves, not the tables nested in them, so a mark deeper
// inside a question is still refused.
QList<const toml::table*> TomlReader::checkedTables(const toml::table& table, std::string_view key) const
{
    const QList<const toml::table*> result = tables(table, key);
    m_checked.insert(result.begin(), result.end());
    return result;
}
