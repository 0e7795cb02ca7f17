// A content root for the quiz tests: the program's own chapter table, quiz keys, review layout and
// syllabus beside the small choice bank and quiz bank of tests/quiz/fixtures (chapters 0, 10 and 16).
#pragma once

#include <QString>
#include <QTemporaryDir>

class ContentLibrary;

class QuizFixture {
public:
    QuizFixture();
    QString root() const { return m_dir.path(); }
    // A path inside the root, such as "quiz/bank.toml".
    QString path(const QString& relative) const;
    // Replaces a file of the root.
    void write(const QString& relative, const QString& text) const;

private:
    QTemporaryDir m_dir;
};

// What is wrong with the review text of question n of a chapter, or the empty text: the lines of the
// question text first (the numbered one beginning "n."), then two option lines ((A) (B), (C) (D)) or four
// ((A) to (D)) as the review layout says, each beginning with its first option or one blank before it,
// which hold the quiz's options with the review's changes apart from blanks and ideographic spaces; then
// "正确答案：" and the key letter; CR LF between lines, no empty line, nothing after the last.
QString reviewTextFault(ContentLibrary& library, const QString& caption, int n, const QString& text);
