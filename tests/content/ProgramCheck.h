// The program check of the paper-set banks, of the choice and fill-in banks of chapter study and of the
// two exercise banks: every listing that a question marks as checkable is turned into a C source,
// compiled with the system C compiler and run, and what it prints must be the keyed option, the expected
// answer or the result the marks give. A key that its own program contradicts would teach a learner
// wrong C.
//
// Marks on a [[choice]] or [[fill_in]] entry of a paper-set bank, or on a [[section.question]] of a
// chapter of the choice or fill-in bank (the loaders ignore them):
//
//   check = "output"          The listing is a whole program. A choice question: what it prints must be
//                             the keyed option without its prefix, and no other option (the further lines
//                             of an option of several lines may lack the three blanks that indent them).
//                             A fill-in question with one blank: what it prints must be that blank's
//                             expected answer. A question of the fill-in bank of chapter study: what it
//                             prints must be its answer without "正确答案是：" (or one of its alternatives).
//   check = "fill"            A fill-in question: the listing with every blank marker replaced by its
//                             expected answer must compile and run; it must print expected_output when
//                             that is given. Each alternative of an answer joined by "或" is tried,
//                             and so is each further right form that the marking takes (PaperSet.h),
//                             so they must be right C in the listing: each answer of the question's
//                             `accepted` lists, each of these with one ";" more for a blank named in
//                             `semicolon_after`, and for a blank of `conditions` every order of its
//                             conditions and every form of each. An output check takes none of them.
//                             Each code blank (one whose place in the question is C, as the marking
//                             reads it: paper_scoring::placeOf) is run, too, with each rewritten form of
//                             each alternative of its answer (RewrittenForms.h: brackets, mirror,
//                             index/pointer, constant, floating, negation, address, first value,
//                             increment, closing ;) that applies, put in with a blank on
//                             each side as the marking reads it (its own tokens); the marking must take
//                             every such form in the blank's place, and it must run and print
//                             expected_output when that is given, as the answer must. Each right form of
//                             a blank marked `expression` must read as one C expression.
//                             A choice question: the gap of its listing, a run of three or more
//                             underscores, replaced by the keyed option without its prefix, must print
//                             expected_output.
//                             A question of the fill-in bank of chapter study names what completes each
//                             blank marker of its listing (studyFillMarker), in order:
//   fills = ["...", ...]        each with its alternatives joined by "或"; every alternative must stand in
//                               the question's answer (full-width signs and typographic quotes read as
//                               ASCII), so that the fills cannot drift from what the learner is shown
//   check = "compile_error"   The listing must not compile (the question asks why it does not).
//   not_checkable = "reason"  The program cannot be checked here (it depends on 16-bit sizes, on
//                             undefined behaviour or on an unspecified order). Every text with a main
//                             function carries either check or not_checkable.
//
//   gap = "(    )"              the text that stands for the gap of a filled choice's listing, when it is
//                                not a run of underscores
//   stdin = '''...'''            the lines the program reads from its standard input (a final line
//                                feed is added)
//   arguments = ["...", ...]     the command-line arguments the program is started with
//   files = { name = "..." }     text files written into the program's folder before it is compiled
//                                (plain file names; CR LF become LF); a value [first, last] instead of a
//                                text takes those lines of the question, as a header that it includes;
//                                a file named *.c is a further source file, compiled and linked with it
//   output_file = "name"         what the program writes into this file of its folder is compared in
//                                place of what it prints (a question that asks what a file holds)
//   expected_output = '''...'''  what a "fill" program prints
//   driver = '''...'''           a main function appended to a listing that only defines functions (or
//                                declares what it uses), or the whole program of a question in words alone;
//                                it may hold the marker of a blank that the question asks for in words, which
//                                is filled there like a marker of the listing
//   statements = true            the listing is a run of declarations and statements (a program
//                                fragment), run as the body of a main function
//   listing = [first, last]      the lines of the text that are the program, 1-based and inclusive; by
//                                default every line after the first, without a last line that asks the
//                                question (one with a Chinese character outside quotes and comments);
//                                listing = [] for none, where the lines show code that the question asks to
//                                write otherwise and the driver is the whole program
//   [[fill_in.data_set]]         a further data set of a "fill" question (PaperSet.h), one table each: every
//                                program that the check runs on the paper's data (the answer, its alternatives,
//                                its right forms and the rewritten forms of a code blank) runs again with the
//                                data set's stdin, arguments and files in place of the question's, on the
//                                program changed by its replace pairs, and must print its expected_output
//                                (labelled "fill-in k (data set n)"). Each old text of replace must stand
//                                exactly once in the program (the listing with its driver and omitted code),
//                                outside every blank's marker; a data set with another key, without
//                                expected_output or on a question without a fill check is a problem.
//   [fill_in.leaves]             what every program of a "fill" question shows on its standard error of what
//                                the blanks leave behind (PaperSet.h): the check runs each program with it,
//                                as the marking does, and compares what it prints as before; leaves that do
//                                not fit the program are a problem. The cases drawn from [fill_in.cases] have
//                                no expected output: tests/content/tst_key_runs.cpp runs the key on each with
//                                the blank runner, twice, and with this compiler and its checks of undefined
//                                behaviour.
//   omitted = ["...", ...]       the code that each sign ┇ of the listing stands for, in order (a paper
//                                shows "    ┇" where it leaves code out); the check puts it in place of
//                                the sign, so that what it runs is the listing the learner sees,
//                                completed. A listing with such a sign needs this mark.
//
// Marks on an [[exercise]] of the error-correction bank (content/study/fix_exercises.toml); its programs
// are labelled by the title's number ("5_1 as given", "5_1 corrected"):
//
//   fault = "compile_error"   The program as given does not compile.
//   fault = "wrong_result"    The program as given does not print expected_output: it crashes, does not
//                             end, prints something else, or does not compile at all (a stricter compiler
//                             refuses what an older one only warns about).
//   fault = "hangs"           The program as given does not end.
//   faulty_output = '''...''' What the program as given prints (with "wrong_result").
//   also_fix = [["old", "new"], ...]  Further changes that the corrected statements ask for in words, each
//                             old text standing once in the corrected program.
//
// The corrected program is the listing with every wrong statement, which must stand in it exactly once,
// replaced by the corrected statement of the same number (without the remark in words that may follow
// it), then changed by also_fix; it must print expected_output. The exercise without errors carries no
// fault, and its program as given must print expected_output.
//
// Marks on a [[task]] of the programming task bank (content/study/program_tasks.toml), labelled by the
// title's number ("9_2"):
//
//   check = "output"          The program prints expected_output. The program is the model program; where
//                             that is a single line of words (the hint to copy and run the given program),
//                             the program the task text gives after its first line; a first line of words
//                             (the task's statement) is left out.
//   check = "runs"            The program compiles and ends.
//   not_checkable = "reason"  As above. Every task carries one of them.
//
// Both banks: stdin, expected_output, output_file, driver and listing as above, and
//   prelude = '''...'''                       what a function alone needs before it (its types)
//   further_runs = [["stdin", "output"], ...]  the program run again with other input, printing that
//
// A listing becomes a source as the old compilers took it: typographic quotes (“ ” ″ 〃 ‘ ’ ′ ‵) turn
// into ASCII ones (the full-width signs ＜ ＞ that a few listings print or put around an include name
// into < and >, and ideographic spaces that indent a line into two blanks each), the
// headers it uses but does not include are added, and it is compiled with -std=gnu89 so that `main()`
// without a type and calls of undeclared functions are accepted. Output is compared after dropping its
// final line feeds; the expected text's CR LF become LF and its typographic quotes ASCII ones.
#pragma once

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace program_check {

struct Program {
    // Fails: no output of `rejected` comes out, whether it does not compile, crashes, does not end or
    // prints something else. Hangs: it compiles and does not end in its time.
    enum class Expect { Output, Runs, CompileError, Fails, Hangs };

    QString label;  // "choice 37", "fill-in 17"
    QString source;
    QByteArray input;
    QStringList arguments;                    // its command line after the program name
    QList<QPair<QString, QByteArray>> files;  // (name, content): written into its folder before it runs
    QString outputFile;                       // compared in place of its output when not empty
    Expect expect = Expect::Output;
    QStringList accepted;                     // outputs that pass (Output)
    QList<QPair<QString, QString>> rejected;  // (what, text): outputs that must not be printed
    int runTimeoutMs = 0;                     // its own time limit; 0: the one run() is given
    // Compiled as ISO C99 with its constraints as errors (-pedantic-errors) and a conversion that changes a
    // constant's value as an error (-Werror=overflow: converting a floating value out of an integer's range
    // is undefined), as is an object modified twice between sequence points (-Werror=sequence-point),
    // though the old-style main and the calls of undeclared functions of the listings still compile: whether
    // a form is C at all.
    bool strict = false;
    // Built with the compiler's checks of undefined behaviour (signed overflow, a shift or a conversion out of range,
    // a division by zero, an index past an array it knows the size of): a run that they stop fails, whatever it
    // printed before.
    bool undefinedChecked = false;
};

struct Bank {
    QList<Program> programs;
    int rewrittenForms = 0;    // of the programs, those that run a rewritten form of a code blank's answer
    QStringList notCheckable;  // "choice 22: reason"
    QStringList problems;      // marks that are missing or malformed
};

// Reads the marked questions of a paper-set bank. Throws ContentError when the file is not valid TOML.
Bank read(const QString& bankPath);

// The program of the fill check of a paper-set bank's question that owns blank `blank` (its paper-wide number),
// its listing completed with `text` in that blank, put in with a blank on each side as the marking reads it, and
// every other blank with the first form of its expected answer; labelled "fill-in k [blank] text". It must print
// the question's expected_output (its one accepted output), or else run. Nothing when no fill check of the bank
// owns the blank. Throws ContentError when the file is not valid TOML.
std::optional<Program> filledProgram(const QString& bankPath, int blank, const QString& text);
// The same program, then that program on each further data set of the question (labelled "fill-in k (data set
// n) [blank] text"), each to print that data set's expected_output; empty when no fill check owns the blank or
// its data sets are malformed.
QList<Program> filledPrograms(const QString& bankPath, int blank, const QString& text);

// Reads the marked questions of a chapter file of the choice bank (content/study/choice), with the same
// marks; a program is labelled by its section caption and number ("一维数组 3"). The keyed option is
// compared without its prefix "(A)" and the blanks after it, without trailing blanks and with its
// full-width punctuation as ASCII ("(C)3，5，7  " is printed as "3,5,7").
Bank readStudyChoices(const QString& chapterPath);

// Reads the marked questions of a chapter file of the fill-in bank (content/study/fill), labelled like
// the choice bank's.
Bank readStudyFills(const QString& chapterPath);

// A blank marker of the fill-in bank of chapter study: full-width parentheses empty or around blanks,
// half-width parentheses around five blanks, a run of five to eleven underscores, or "____①____".
const QRegularExpression& studyFillMarker();

// Reads the error-correction exercises with their marks: each program as given must show its fault, and
// corrected by its statements it must print what the marks say.
Bank readFixExercises(const QString& bankPath);

// Reads the programming tasks with their marks: each model program, or the program a task gives, must
// print what the marks say.
Bank readProgramTasks(const QString& bankPath);

// A choice question given by its texts rather than read from a bank, written as the chapter banks write
// them, whose listing (every line after the first, without a last line that asks the question) is a
// whole program: it must print the keyed option (0-3) and no other.
Program studyChoiceByOutput(const QString& label, const QString& questionText, const QStringList& options, int key);

// The C source of a listing: ASCII quotes and the headers it needs.
QString compilable(const QString& listing);

// The labels of messages such as "choice 8: ...", sorted and each once.
QStringList labels(const QStringList& messages);

// The system C compiler ("cc", else "gcc"), or an empty text when there is none.
QString findCompiler();
// What a test says when findCompiler() finds none.
inline constexpr const char* NoCompiler = "no C compiler: the program check needs cc or gcc on the PATH (install gcc)";

// What a program did: whether it compiled and ended by its exit, what it printed (or wrote into its output file,
// without final line feeds) and what it wrote on its standard error.
struct Ran {
    bool ended = false;
    QString output;
    QByteArray errors;
    bool operator==(const Ran& other) const
    {
        return ended == other.ended && output == other.output && errors == other.errors;
    }
};

// Compiles and runs the programs, several at a time, each in its own folder of a temporary folder and
// with a time limit. Returns one message for each program that fails; `ran`, when given, gets what each did.
QStringList run(const QList<Program>& programs, const QString& compiler, int runTimeoutMs = 10000,
                QList<Ran>* ran = nullptr);

// The test of the marked programs of a study bank, choice or fill-in alike. The rows of its data table
// (the column "file"): every chapter file of the bank's folder (relative to the built-in banks).
void addStudyChapterRows(const QString& relativeFolder);
// Fails the test unless every mark of the chapter file that `read` reads is sound, every marked program
// runs as marked, and the programs marked not checkable are those that `notCheckableOf(chapter caption)`
// names (labels "section number", which a group of chapters may list for all of them) among the sections
// of the chapter.
void checkStudyChapter(const QString& file, const std::function<Bank(const QString&)>& read,
                       const std::function<QStringList(const QString&)>& notCheckableOf, const QString& compiler);

}  // namespace program_check
