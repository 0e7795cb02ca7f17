// A content root for the study tests: the program's own chapter table (which decides each chapter's group)
// and overviews, with the small choice, fill-in, error-correction and programming banks of
// tests/study/fixtures in place of the built-in ones.
#pragma once

#include <QString>
#include <QTemporaryDir>

class StudyFixture {
public:
    StudyFixture();
    // Laid out like content/: study/*.toml, study/choice/, study/fill/.
    QString root() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};
