// The paper's program of a code blank: the C source of the fill-in question that holds the blank, with a typed form
// in that blank and every other blank of the question filled with its key, as the runner compiles and runs it
// (BlankRun.h). It is made from the marks of the question's program (PaperSet.h), as the program check of the tests
// makes it: the listing's lines (without a last line that asks the question), the code that each sign ┇ stands for,
// the body of a main function when the listing is statements, the driver after it; the form put in with a blank on
// each side, each other blank with the first alternative of its expected answer ("或" joins them); then made into C
// as the old compilers took it (typographic quotes as ASCII ones, the headers it uses but does not include added).
// One program for the question's own data and one for each of its data sets, with its input, arguments and files,
// and its replacements made in the program as the bank writes it; then the cases drawn from what it reads
// (DrawnCases.h): the cases that change only its input, arguments or files are further runs of the program of the
// question's own data, and the cases that change the program the same way further runs of one program of their own.
// What the blanks leave behind ([fill_in.leaves]) is shown by every one of these programs. Only a question marked
// check = "fill" has one.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

class PaperSet;
struct PaperLeaves;

namespace paper_program {

using Files = QList<QPair<QString, QByteArray>>;

// A further run of a program: what it reads.
struct Run {
    QByteArray input;
    QStringList arguments;
    Files files;  // all of its files, the program's with the case's in their place
    bool operator==(const Run& other) const
    {
        return input == other.input && arguments == other.arguments && files == other.files;
    }
};

struct Program {
    QString source;
    Files files;  // (name, content): beside the program before it is compiled (a header it includes, a .c file)
    QByteArray input;
    QStringList arguments;
    QString outputFile;  // a file of its folder whose text counts with what it prints, when not empty
    // What it prints with every blank filled with its key, as the program prints it (LF line ends, ASCII quotes),
    // without its final line feeds; nothing when the bank does not say.
    std::optional<QString> expectedOutput;
    // Drawn cases that change only what it reads, each a further run of this source; none prints an output
    // that the bank gives, the key's runs give it.
    QList<Run> moreRuns;
};

// The programs of blank `item` (51..70) of the set with `form` in the blank: the question's own data first, then
// each data set. Empty when the question has no program: it is not marked check = "fill", its marks do not fit its
// text (a range outside it, a sign ┇ without its code, a replacement that does not stand once), or the blank is
// in neither its listing nor its driver.
QList<Program> programsOf(const PaperSet& set, int item, const QString& form);

// The program as the bank writes it with what it shows of what the blanks leave behind: the leaves' replacements
// made, and their statements run at the end of main (before its closing brace, or before the return statement that
// ends it). Nothing when an old text does not stand once or the program has no main function.
std::optional<QString> withLeaves(const QString& program, const PaperLeaves& leaves);

// The form that fills the blank with its key: the first alternative of its expected answer.
QString keyForm(const PaperSet& set, int item);

// The marks that listings type in place of quotes, “ ” ″ 〃 for double quotes and ‘ ’ ′ ‵ for single ones, as
// ASCII quotes.
QString asciiQuotes(QString text);

// Whether a line asks the question rather than being code: it holds a Chinese character (or full-width
// punctuation) outside string constants, comments and blank markers.
bool asksQuestion(QString line);

// The C source of a listing: ASCII quotes (and < > for the full-width signs, blanks for an ideographic indent),
// and the headers it needs.
QString compilable(const QString& listing);

}  // namespace paper_program
