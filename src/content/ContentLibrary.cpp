/*
 * Resolves bank paths by joining root and relative path with a slash, and logs a bank's parse
 * error as a warning.
 */
#include "content/ContentLibrary.h"

#include <QFileInfo>

ContentLibrary::ContentLibrary(QString root) : m_root(std::move(root)) {}

QString ContentLibrary::path(const QString& relative) const
{
    return m_root + QLatin1Char('/') + relative;
}

bool ContentLibrary::exists(const QString& relative) const
{
    return QFileInfo::exists(path(relative));
}

void ContentLibrary::warn(const ContentError& error)
{
    qWarning("%s", error.what());
}
