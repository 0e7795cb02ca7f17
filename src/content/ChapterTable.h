// The twenty chapters of study and quizzes: captions, groups, host windows and sections. The single
// source for the browser, the trainers, the quizzes and the review.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class ContentLibrary;

enum class ChapterGroup { CLanguage, Basics };

// Which of two twin windows holds a chapter's questions: A is the choice trainer Form6 and the quiz
// window Form4 (chapters 0-7), B is Form31 and Form29 (chapters 8-19).
enum class HostGroup { A, B };

struct Chapter {
    int index = -1;
    QString caption;
    ChapterGroup group = ChapterGroup::CLanguage;
    HostGroup host = HostGroup::A;
    // The sections in list order, "程序实例" last where the chapter has it.
    QStringList sections;

    bool hasProgramExamples() const;
};

class ChapterTable {
public:
    static inline const QString ProgramExamplesSection = QStringLiteral("程序实例");
    static inline const QString RelativePath = QStringLiteral("study/chapters.toml");

    // The table of the library's chapter bank.
    static const ChapterTable& of(ContentLibrary& library);
    // Parses a chapter bank; throws ContentError.
    static ChapterTable load(const QString& path);

    const QList<Chapter>& chapters() const { return m_chapters; }
    int count() const { return int(m_chapters.size()); }
    const Chapter* byIndex(int index) const;
    // Exact comparison: no trimming, no folding.
    const Chapter* byCaption(const QString& caption) const;
    // The chapter indices in the order of the quiz windows' chapter list: the basics first, then C.
    QList<int> quizOrder() const;

    static QString groupCaption(ChapterGroup group);

private:
    QList<Chapter> m_chapters;
};
