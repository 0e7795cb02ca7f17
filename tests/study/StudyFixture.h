// A content root for the trainer tests: the program's own study files (the chapter table, which decides
// each chapter's group, the overviews and the exercise banks of the browser's area) beside the small
// choice and fill-in banks of tests/study/fixtures.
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
