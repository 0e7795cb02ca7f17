// Reading the banks: a TOML file from the resources or the disk, and typed access to its values that
// reports the file and line of whatever is missing or of the wrong kind, or unknown.
//
// A key is known once a loader has asked for it by name, whether it was there or not, and the marks of the program
// check of the banks (tests/content/ProgramCheck.h), which the program leaves alone, are known in the tables that the
// check reads, which a loader takes with checkedTables(). refuseUnknownKeys(), at the end of a load, fails at the
// first key of the file that is not known: a misspelt field, or a mark where no check reads it, never loads in
// silence.
//
// Text conventions: a multi-line text is a multi-line literal string ('''...'''), whose lines the reader
// joins with CR LF; the closing ''' stands right after the last character, so no text ends in a line break.
#pragma once

#include "content/ContentError.h"

#include <QString>
#include <QStringList>

#include <toml++/toml.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

class TomlReader {
public:
    // Parses the file; throws ContentError when it cannot be read or is not valid TOML.
    explicit TomlReader(const QString& path);

    const QString& file() const { return m_file; }
    const toml::table& root() const { return m_root; }

    // A text: LF line breaks become CR LF.
    QString text(const toml::table& table, std::string_view key) const;
    std::optional<QString> optionalText(const toml::table& table, std::string_view key) const;
    QStringList texts(const toml::table& table, std::string_view key) const;
    std::optional<QStringList> optionalTexts(const toml::table& table, std::string_view key) const;
    // An array of arrays of strings.
    QList<QStringList> textLists(const toml::table& table, std::string_view key) const;
    int integer(const toml::table& table, std::string_view key) const;
    QList<int> integers(const toml::table& table, std::string_view key) const;
    const toml::table& table(const toml::table& table, std::string_view key) const;
    const toml::table* optionalTable(const toml::table& table, std::string_view key) const;
    // The value of the key, or nullptr.
    const toml::node* find(const toml::table& table, std::string_view key) const;
    // The tables of an array of tables ([[key]]); empty when the key is absent.
    QList<const toml::table*> tables(const toml::table& table, std::string_view key) const;
    // The same, for the questions that the program check reads: they may hold its marks.
    QList<const toml::table*> checkedTables(const toml::table& table, std::string_view key) const;

    // Throws ContentError naming the line and the name of the first key, in the file's order, that no loader asked
    // for (in the tables that it reached through this reader) and that is no mark of the program check.
    void refuseUnknownKeys() const;

    int lineOf(const toml::node& node) const;
    [[noreturn]] void fail(const toml::node& node, const QString& message) const;
    [[noreturn]] void fail(int line, const QString& message) const;

    static QString toText(const std::string& utf8);

private:
    const toml::node& require(const toml::table& table, std::string_view key) const;
    // The strings of an array; fails with `fault` at an element that is no string.
    QStringList stringsOf(const toml::array& array, const QString& fault) const;

    void refuseUnknownKeys(const toml::table& table, int* line, QString* key) const;

    QString m_file;
    toml::table m_root;
    // The keys the loaders asked for, by table.
    mutable std::set<std::pair<const toml::table*, std::string>> m_asked;
    // The tables that may hold the marks of the program check.
    mutable std::set<const toml::table*> m_checked;
};
