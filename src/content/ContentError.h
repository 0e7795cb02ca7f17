// A malformed bank: which file, which line, what is wrong.
#pragma once

#include <QString>

#include <stdexcept>

class ContentError : public std::runtime_error {
public:
    ContentError(const QString& file, int line, const QString& message);

    const QString& file() const { return m_file; }
    int line() const { return m_line; }
    const QString& message() const { return m_message; }

private:
    QString m_file;
    int m_line;
    QString m_message;
};
