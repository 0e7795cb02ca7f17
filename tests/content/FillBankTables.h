// What the fill-in bank of chapter study must hold, written down here from the bank's own tables and
// never read back from the bank: per chapter its sections with their question counts; per group of
// chapters the forms of the texts and answers with their tallies; and the rows fixed word for word. The
// content test compares the bank with these tables.
//
// The forms are counted as tags that the test gives every question ("family:value"):
//   indent:<the blanks before the number>   after number:blank | text   end:。 | . | ： | ） | none
//   closing blank:yes | no   lines:one | more   blanks:<markers in the text>
//   marker:<a blank marker in parentheses, or "____①____">   underscores:any and run:<length> for a run
//   of underscores that marks a blank   first line:no blank
// A question is named "section n" within its group.
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace fill_tables {

struct SectionRows {
    QString caption;
    int count = 0;  // N
};

struct ChapterRows {
    QString caption;
    QList<SectionRows> sections;  // every section of the chapter that has fill-in questions, in list order
};

// How the answer of a question with several blanks separates them: the answer without its prefix, split
// where `pattern` (a regular expression) matches, gives one part per blank; with a `numbering` such as
// "(%1)" part k begins with it.
struct Separator {
    QString pattern;
    QString numbering;
    QStringList questions;
};

struct Conventions {
    QString name;
    QStringList chapters;  // captions
    // Tallies of tags over the group's questions. A family (the text before ":") that appears here is
    // complete: a tag of that family that is not listed must not occur.
    QMap<QString, int> counts;
    // How many texts hold a kind of blank marker ("（　　）", or "_" for runs of underscores).
    QMap<QString, int> textsWithMarker;
    // Which questions carry a tag, where the bank's notes name them; the list is complete.
    QMap<QString, QStringList> tagged;
    // Which questions hold a text outside their blank markers (in the text or in the answer).
    QMap<QString, QStringList> textsHolding;
    QMap<QString, QStringList> answersHolding;
    // Underscore runs that mark a blank are this long; 0: not fixed.
    int shortestRun = 0;
    int longestRun = 0;
    int mostLines = 0;           // 0: not fixed
    int mostLeadingBlanks = -1;  // of a listing line; -1: not fixed
    QMap<QString, int> lineCounts;
    QMap<QString, int> firstLines;  // the first line after "k.", and how many texts have it
    // Answers of several blanks: the separator that every such answer uses unless `separators` names
    // it; empty: each is named.
    QString separator;
    QList<Separator> separators;
    QStringList quotedAnswers;  // answers the bank's notes quote without naming their row: one row each
    QStringList withoutPrefix;  // answers that do not begin "正确答案是："
    // Whole programs the program check cannot run, with their reasons in the bank.
    QStringList notCheckable;
};

// A row of the bank fixed word for word, whole or in part.
struct FixedRow {
    QString chapter;
    QString section;
    int number = 0;
    // Its lines; a null line stands for any number of lines, and no lines for a text that is not fixed.
    QStringList text;
    QMap<int, QString> linesAt;  // 1-based
    QString answer;              // empty: not fixed
};

const QList<ChapterRows>& chapters();
const QList<Conventions>& conventions();
const QList<FixedRow>& fixedRows();

}  // namespace fill_tables
