// The built-in banks of one run. Each bank file is parsed once, on first use, into a plain read-only
// record; windows never parse files. Tests point a library at a folder of small fixture banks.
#pragma once

#include "content/ContentError.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <utility>

class ContentLibrary {
public:
    // The banks compiled into the program.
    static QString builtInRoot() { return QStringLiteral(":/content"); }

    explicit ContentLibrary(QString root = builtInRoot());

    const QString& root() const { return m_root; }
    // The path of a bank file given relative to the root, such as "written_exam/set01.toml".
    QString path(const QString& relative) const;
    bool exists(const QString& relative) const;

    // The record of a bank file, parsed by `parse` on the first call and kept for the life of the library.
    // A bank that is missing or malformed gives an empty record and a warning naming file and line: the
    // content tests make sure that no built-in bank is.
    template <class Record>
    const Record& record(const QString& relative, const std::function<Record(const QString& path)>& parse)
    {
        const auto key = std::make_pair(std::type_index(typeid(Record)), relative);
        auto it = m_records.find(key);
        if (it == m_records.end()) {
            std::shared_ptr<void> stored;
            try {
                stored = std::make_shared<Record>(parse(path(relative)));
            } catch (const ContentError& error) {
                warn(error);
                stored = std::make_shared<Record>();
            }
            it = m_records.emplace(key, std::move(stored)).first;
        }
        return *static_cast<const Record*>(it->second.get());
    }

private:
    static void warn(const ContentError& error);

    QString m_root;
    std::map<std::pair<std::type_index, QString>, std::shared_ptr<void>> m_records;
};
