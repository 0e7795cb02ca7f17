// Reading the banks: a TOML file from the resources or the disk, and typed access to its values that
// reports the file and line of whatever is missing or of the wrong kind.
//
// Text conventions: a multi-line text is a multi-line literal string ('''...'''), whose lines the reader
// joins with CR LF; the closing ''' stands right after the last character, so no text ends in a line break.
#pragma once

#include "content/ContentError.h"

#include <QString>
#include <QStringList>

#include <toml++/toml.h>

#include <optional>
#include <string_view>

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
    // The tables of an array of tables ([[key]]); empty when the key is absent.
    QList<const toml::table*> tables(const toml::table& table, std::string_view key) const;

    int lineOf(const toml::node& node) const;
    [[noreturn]] void fail(const toml::node& node, const QString& message) const;
    [[noreturn]] void fail(int line, const QString& message) const;

    static QString toText(const std::string& utf8);

private:
    const toml::node& require(const toml::table& table, std::string_view key) const;
    // The strings of an array; fails with `fault` at an element that is no string.
    QStringList stringsOf(const toml::array& array, const QString& fault) const;

    QString m_file;
    toml::table m_root;
};
