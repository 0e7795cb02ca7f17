// The fill-in questions of chapter study: for every study section (a chapter caption and a section
// caption) its questions 1..N, each a text with its blanks marked in it and the stored answer. The
// fill-in trainer Form5 shows the text and reports the answer beside what the learner typed; nothing is
// marked.
//
// Bank format: content/study/fill/, one file per chapter, laid out as StudyBank.h describes. A question:
//
//     [[section.question]]
//     number = 1
//     blank_question_text = '''1.C语言规定必须用（　　）作为主函数名.'''
//     answer = "正确答案是：main"
//
// - blank_question_text: the text as shown, with its indentation, blank markers and closing blank; a
//   text of several lines (a program listing, a figure) is a multi-line literal string, whose lines the
//   reader joins with CR LF.
// - answer: one line, shown as stored.
//
// Write every text exactly as it is shown; a text with a backslash must be a literal string.
#pragma once

#include "content/StudySection.h"

#include <QList>
#include <QString>

class ContentLibrary;

struct FillQuestion {
    int number = 0;
    QString blankQuestionText;
    QString answer;
};

struct FillSection : StudySection<FillQuestion> {};

class FillBank {
public:
    static inline const QString RelativePath = QStringLiteral("study/fill");

    // The bank of the library (parsed on first use); empty when the bank is missing or broken.
    static const FillBank& of(ContentLibrary& library);
    // Parses the chapter files of a bank folder; throws ContentError.
    static FillBank load(const QString& folder);

    const QList<FillSection>& sections() const { return m_sections; }
    bool isEmpty() const { return m_sections.isEmpty(); }

    // The section of the exact pair (no trimming, no folding), or nullptr.
    const FillSection* findSection(const QString& chapter, const QString& section) const;

private:
    QList<FillSection> m_sections;
};
