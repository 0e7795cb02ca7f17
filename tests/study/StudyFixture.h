// A content root for the trainer tests: the program's own chapter table (which decides each chapter's
// group) beside the small choice and fill-in banks of tests/study/fixtures.
#pragma once

#include <QString>
#include <QTemporaryDir>

class StudyFixture {
public:
    StudyFixture();
    // Lay out like content/: study/chapters.toml, study/choice/, study/fill/.
    QString root() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};
