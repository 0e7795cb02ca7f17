// The choice questions of chapter study: for every study section (a chapter caption and a section
// caption) its questions 1..N, each with a stem, four options, a key and mostly an analysis. The choice
// trainers show them (Form6 the chapters of host group A, Form31 those of group B); the chapter quizzes
// draw on the same rows by (chapter caption, section caption, number).
//
// Bank format: content/study/choice/, one file per chapter, laid out as StudyBank.h describes. A question:
//
//     [[section.question]]
//     number = 2
//     question_text = '''2.C目标文件的扩展名是（）。'''
//     option_a = "(A).C"
//     option_b = "(B).OBJ"
//     option_c = "(C).EXE"
//     option_d = "(D).PRG"
//     answer_key = "B"
//     question_analysis = '''    C语言源程序经过...称作目标文件。'''   # optional: some questions have none
//
// - question_text: the stem, beginning with its number ("2."); a stem of several lines (a program
//   listing) is a multi-line literal string, whose lines the reader joins with CR LF.
// - option_a .. option_d: the captions of the four option buttons with their prefixes "(A)" .. "(D)",
//   leading and trailing blanks and any "&" kept; one line each.
// - answer_key: "A" .. "D", the option that is right.
// - question_analysis: one line; its leading blanks are part of it.
// - A section may carry `figure = '''...'''`, a picture drawn in text that stands above every stem of
//   the section ("对指针变量的操作"): the text shown is then the figure, CR LF, and the stem.
//
// Write every text exactly as it is shown. A text that holds a backslash ("\n" in a listing) must be a
// literal string ('...' or '''...'''), which keeps backslashes as written.
#pragma once

#include "content/ChapterTable.h"
#include "content/StudySection.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

class ContentLibrary;

struct ChoiceQuestion {
    int number = 0;
    // The text of the stem box: the section's figure (if it has one) and the stem, lines joined by CR LF.
    QString questionText;
    // (A) to (D), exactly as stored.
    std::array<QString, 4> options;
    // The right option: 0 = (A), 1 = (B), 2 = (C), 3 = (D).
    int answerKey = 0;
    std::optional<QString> questionAnalysis;
};

struct ChoiceSection : StudySection<ChoiceQuestion> {
    QString figure;  // empty for most sections
};

class ChoiceBank {
public:
    static inline const QString RelativePath = QStringLiteral("study/choice");

    // The bank of the library (parsed on first use); empty when the bank is missing or broken.
    static const ChoiceBank& of(ContentLibrary& library);
    // Parses the chapter files of a bank folder; throws ContentError.
    static ChoiceBank load(const QString& folder);

    const QList<ChoiceSection>& sections() const { return m_sections; }
    bool isEmpty() const { return m_sections.isEmpty(); }

    // The section of the exact pair anywhere in the bank, or nullptr.
    const ChoiceSection* findSection(const QString& chapter, const QString& section) const;
    // The section of the exact pair within one trainer window's host group: the chapter must belong to that
    // host group in the chapter table. A pair of the other group, or of a chapter the table does not
    // know, finds nothing.
    const ChoiceSection* findSection(const ChapterTable& chapters, HostGroup host, const QString& chapter,
                                     const QString& section) const;
    // Question n of the pair, or nullptr.
    const ChoiceQuestion* question(const QString& chapter, const QString& section, int n) const;

    // "A".."D" to 0..3; -1 for anything else.
    static int keyIndex(const QString& letter);

private:
    QList<ChoiceSection> m_sections;
};
