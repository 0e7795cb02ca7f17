// What the choice bank of chapter study must hold, written down here from the bank's own tables and never
// read back from the bank: per chapter its sections with their question counts, keys and the questions
// without an analysis; per group of chapters the text conventions and their tallies; and the rows fixed
// word for word. The content test compares the bank with these tables.
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace choice_tables {

struct SectionRows {
    QString caption;
    QString keys;                // the key letters of questions 1..N, so N is their number
    QList<int> withoutAnalysis;  // the questions that have no analysis
    int analysisBlanks = 3;      // the blanks every analysis of the section begins with
};

struct ChapterRows {
    QString caption;
    QList<SectionRows> sections;  // every section of the chapter that the bank holds
};

// A row of the bank fixed word for word. An empty option, analysis or key is not fixed.
struct FixedRow {
    QString chapter;
    QString section;
    int number = 0;
    // Its lines; a null line stands for any number of lines, and no lines for a stem that is not fixed.
    QStringList stem;
    QStringList options = {QString(), QString(), QString(), QString()};
    QString key;
    QString analysis;
};

// The text conventions of a group of chapters. A question is named "section n" within its group;
// an option "section nX". Counts of -1 and empty lists or maps are not fixed.
struct Conventions {
    QString name;
    QStringList chapters;  // captions
    // Stems.
    int oneLineStems = -1;
    int fewestLinesOfALongerStem = 2;  // a stem that is not one line has at least this many
    int mostStemLines = -1;
    int mostLeadingBlanks = -1;  // of a listing line
    int mostTrailingBlanksOfALine = -1;
    QMap<QString, int> stemLines;           // the line count of a stem
    QMap<QString, QString> stemBeginnings;  // where a stem does not begin "n." and its text
    // The answer blank: when this holds, every stem holds exactly one, which closes its question line:
    // the first line, or the last one for the stems of questionLast. It is "（）" right after the text,
    // or the form that blankForms gives: " （）", "（） ", "（）。" or the half-width "()。" (then the stem holds
    // no "（）" at all).
    bool blankClosesQuestion = false;
    QStringList questionLast;
    QMap<QString, QString> blankForms;
    // The answer blank as a pair: when this holds, every stem holds exactly one pair of parentheses, full-
    // or half-width, with nothing but blanks between them; it is "（）" or the pair that answerBlanks gives.
    bool oneAnswerBlank = false;
    QMap<QString, QString> answerBlanks;
    QMap<int, int> stemsByTrailingBlanks;  // trailing blanks -> stems
    // Options.
    QMap<int, int> captionsByTrailingBlanks;   // trailing blanks -> captions
    int captionsWithBlankAfterPrefix = -1;     // "(A) text"
    QMap<QString, QString> captionBeginnings;  // where an option does not begin "(A)" .. "(D)"
    // Captions named one by one: the only ones whose text follows the prefix at once (all others have one
    // blank after it), and the only ones that end in blanks, with their number of blanks.
    QStringList captionsWithoutBlankAfterPrefix;
    QMap<QString, int> captionsEndingInBlanks;
    // Characters: how many stems and captions hold each, or which questions hold it (in the stem or a
    // caption).
    QMap<QString, int> textsHolding;
    QMap<QString, QStringList> questionsHolding;
    // Analyses.
    bool analysesEndWithoutBlank = false;
    // Whole programs the program check cannot run, with their reasons in the bank.
    QStringList notCheckable;
};

// For writing tables: a text, and lines or option texts in which a null item stays a null text.
QString text(const char16_t* utf16);
QStringList texts(std::initializer_list<const char16_t*> items);
// Counts by name ("section n" or "section nX").
QMap<QString, int> counts(std::initializer_list<std::pair<const char16_t*, int>> items);

const QList<ChapterRows>& chapters();
const QList<Conventions>& conventions();
const QList<FixedRow>& fixedRows();

// The tables of chapters 0-7, written down in ChoiceTables0to7.cpp; the three lists above include them.
QList<ChapterRows> chapters0to7();
QList<Conventions> conventions0to7();
QList<FixedRow> fixedRows0to7();

// The tables of chapters 16-19, written down in ChoiceTables16to19.cpp; the three lists above include them.
QList<ChapterRows> chapters16to19();
QList<Conventions> conventions16to19();
QList<FixedRow> fixedRows16to19();

}  // namespace choice_tables
