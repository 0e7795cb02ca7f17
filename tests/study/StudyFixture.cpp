/*
 * Builds the content root by laying folders of banks over each other in a temporary directory. The
 * built-in study folder goes first, so that a fixture bank of the same file name replaces the
 * built-in one while the rest stay.
 */
#include "StudyFixture.h"

#include "content/ContentLibrary.h"

#include <QDir>
#include <QFile>

namespace {

// Copies the banks of one folder over those of another.
void copyBanks(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QString& name : QDir(from).entryList({QStringLiteral("*.toml")}, QDir::Files)) {
        // QFile::copy refuses to overwrite, so an earlier bank of that name has to go first.
        QFile::remove(QDir(to).filePath(name));
        QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name));
    }
}

}  // namespace

StudyFixture::StudyFixture()
{
    const QString study = QDir(m_dir.path()).filePath(QStringLiteral("study"));
    copyBanks(ContentLibrary::builtInRoot() + QStringLiteral("/study"), study);
    copyBanks(QStringLiteral(EXAM_FIXTURES "/study"), study);
    copyBanks(QStringLiteral(EXAM_FIXTURES "/choice"), QDir(study).filePath(QStringLiteral("choice")));
    copyBanks(QStringLiteral(EXAM_FIXTURES "/fill"), QDir(study).filePath(QStringLiteral("fill")));
}
