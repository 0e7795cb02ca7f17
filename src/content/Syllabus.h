// The syllabus of the exam, which the quiz review window shows in its review box until a quiz is marked
// there (the mock-exam menu's syllabus item opens the window in that state).
//
// Bank format (content/quiz/syllabus.toml):
//
//     text = '''二级C语言程序设计考试大纲（摘要）
//     基本要求
//     ...'''                     # one multi-line text
#pragma once

#include <QString>

class ContentLibrary;

class Syllabus {
public:
    static inline const QString RelativePath = QStringLiteral("quiz/syllabus.toml");

    static const Syllabus& of(ContentLibrary& library);
    // Parses a syllabus bank; throws ContentError.
    static Syllabus load(const QString& path);

    // Empty for a library whose syllabus is missing or malformed.
    const QString& text() const { return m_text; }

private:
    QString m_text;
};
