// A written paper set: 50 choice questions, 17 or 18 fill-in questions and 20 graded blanks, each
// question with its analysis. Loaded from content/written_exam/setNN.toml.
//
// Bank format (one file per set; multi-line texts as '''...''' literal strings, see TomlReader):
//
//     name = "第1套"
//
//     [[choice]]                 # 50 of them, number 1..50 in order
//     number = 1
//     question_text = '''1.数据库管理系统支持的数据模型有（）。'''
//     option_a = "(A) ..."       # with its prefix: "(A) " for 1-10, "（A）" for 11-50
//     option_b = "(B) ..."
//     option_c = "(C) ..."
//     option_d = "(D) ..."
//     answer_key = "A"
//     question_analysis = '''...'''
//
//     [[fill_in]]                # 17 or 18 of them, number 1..K in order
//     number = 17
//     blank_question_text = '''17.以下程序 ... ____【17】____ ... ____【18】____ ...'''
//     blanks = [17, 18]          # the paper-wide numbers of its blanks, rising; all blanks 1..20 once
//     answers = ["...", "..."]   # the expected answer of each of its blanks
//     accepted = { 18 = ['...', '...'] }
//                                # optional: further right answers of some of its blanks, keyed by the
//                                # blank's paper-wide number; each is one whole answer, never empty. Only
//                                # the marking reads them: the analysis pop-up and the review show the
//                                # expected answer alone. The other forms of a worded answer stand in
//                                # worded_answers.toml (WordedAnswers.h), which every paper shares
//     exact = [17]               # optional: blanks in whose answer every blank typed counts, save the
//                                # blanks after it (a keyboard input line, an output whose spacing is the
//                                # question's point: a width of %5d, not an output that tests octal or %*d)
//     semicolon_after = [18]     # optional: blanks that hold a whole statement whose ";" the listing
//                                # writes after the blank: each right form is right with one ";" more
//     expression = [18]          # optional: blanks in words (not in a line of C) whose answer is one C
//                                # expression ("通过t引用a[3]的表达式是____"): the marking reads each
//                                # right form as C standing alone
//     conditions = { 17 = [['a>0', '0<a'], ['b>0', '0<b']] }
//                                # optional: a blank whose answer is two or more conditions joined by
//                                # "&&", none with side effects: its conditions in any order, each with
//                                # or without brackets around it, each in one of its listed forms
//     points = { 1 = [['插入'], ['删除'], ['{便于|方便}', '效率高']] }
//                                # optional: a blank in words, the points that its key makes, each a list of
//                                # patterns (WordedAnswers.h) of the textbooks' synonyms of the point: a form is
//                                # right when it says every point (rules/WordedMarking.h). A point takes every form
//                                # of each term of worded_answers.toml that one of its own forms is a form of. A
//                                # blank in words without points has one: its key, with its accepted answers
//     english = { 14 = ['compare {two |}strings'] }
//                                # optional: the English names of a worded blank's whole answer, as patterns, read
//                                # in any case
//     question_analysis = '''...'''
//
//     [[fill_in.data_set]]       # optional, after the question's own keys, one table a data set: further
//                                # data that the question's program (the listing with its driver, standard
//                                # input and files, as the program check of the tests reads them) is run on
//                                # to decide a code blank, chosen as a teacher chooses them to tell right code
//                                # from code that fits the paper's data alone (a tie, an even length, the
//                                # largest value last, a zero, other input)
//     stdin = '''...'''           # replaces the question's standard input
//     arguments = ["...", ...]   # replaces its command-line arguments
//     files = { name = "..." }   # replaces the text of these files (the others stay)
//     replace = [["old", "new"], ...]
//                                # each old text stands exactly once in the question's program as the bank
//                                # writes it (the listing, its driver and its omitted code), never inside a
//                                # blank's marker, and is replaced there by the new text (other array contents,
//                                # other first values)
//     expected_output = '''...''' # what the program with every blank filled with its key prints on this data
//                                # set (checked by the program check of the tests)
//
//     [fill_in.cases]            # optional: what the question's program reads (or the constants of its listing that
//                                # stand for what it would read), stated once; the marking also runs the program on
//                                # cases drawn from it (c_reader/DrawnCases.h: every boundary and a seeded sample), the
//                                # key's runs giving what each must print. Templates, in which ${name} stands for a
//                                # drawn value, ${name.size} for the count of an array's values and ${name.length}
//                                # for a text's bytes in UTF-8 (what strlen counts):
//     stdin = '''${a} ${b}'''     # the standard input of every case
//     arguments = ["${t}"]       # its command-line arguments
//     files = { "in.txt" = "${t}" }
//                                # the text of these files
//     replace = [["i<=5;", "i<=${n};"]]
//                                # as a data set's replace, the new text a template; in the program a text is written
//                                # as inside a C string or character constant (quotes, backslashes and control
//                                # characters escaped) and a negative number in brackets. Cases that change only what
//                                # the program reads are runs of one program; each other case is a program of its own
//     sample = 12                # optional: how many cases are drawn at random besides the boundaries (12)
//     seed = 7                   # optional: the seed of the draws; by default one made from the set's name and the
//                                # question's first blank, so that the same blank always gets the same cases
//     value.a = { int = [-2147483648, 2147483647], also = [3828825] }
//                                # a whole number within its bounds (whole numbers of 64 bits); `also` (optional)
//                                # names further boundaries inside them that the listing makes (the number whose
//                                # divisors fill an array furthest)
//     value.r = { real = [0.5, 10.0], decimals = 1, reach = [1.2e-38, 1.7e38] }
//                                # a number with that many decimals (0 to 6) within its bounds; `reach` (optional)
//                                # the smallest and the largest magnitude that its type and the key's program take,
//                                # which it takes too, on each side of 0 that its bounds allow
//     value.t = { text = "ab中\t\n", length = [0, 8] }
//                                # a text of these characters (each once) of as many bytes in UTF-8 as the bounds
//                                # allow (what strlen counts: a buffer of n chars holds a text of n-1)
//     value.v = { ints = [-5, 9], size = [1, 8], join = ",", rising = true }
//                                # whole numbers within the first bounds, as many as the second allow, written with
//                                # `join` between two (optional: "," in the program, " " elsewhere); with rising,
//                                # in rising order (an array that the question says is ordered)
//     value.f = { one_of = ["...", "..."] }
//                                # one of these texts
//                                # Every value is used by a template and every ${name} names a value. The bounds are
//                                # what bounds each input as a teacher reads it off the listing: an array's size, a
//                                # buffer's length, the values of its type, the file or list that the program walks
//                                # (where nothing bounds it, as long as a teacher makes it: past the 32767 of a 16-bit
//                                # int, as far as what the key prints stays within what a run reports); and they keep
//                                # the key's program within what C defines (no overflow, no index past an array).
//                                # A comment at the head of the cases says what bounds them, and why
//
//     [fill_in.leaves]           # optional: what every run of the question's program for the marking (its own data,
//                                # each data set, each drawn case) shows of what the blanks leave behind, on its
//                                # standard error, which the marking compares too (the expected outputs stay what the
//                                # program prints): a form that prints the same but leaves the data otherwise than the
//                                # key does, or than the question asks, differs
//     replace = [["old", "new"]] # changes made in the program first (a counter of the comparisons a sort makes)
//     at_end = '''...'''         # statements run just before main ends: before its closing brace, or before the
//                                # return statement that ends it
//
// The loader also reads the marks of a fill-in question's program, as the program check of the tests
// (tests/content/ProgramCheck.h) documents them: check, listing, driver, statements, omitted, stdin, arguments,
// files, output_file and expected_output, and its data sets; the paper's program of a blank is made from them
// (c_reader/PaperProgram.h). Further keys (the program check's marks of a choice question, for instance) are left
// to their readers.
#pragma once

#include "content/BlankMarking.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

class ContentLibrary;

struct PaperChoiceQuestion {
    QString questionText;
    QString optionA;
    QString optionB;
    QString optionC;
    QString optionD;
    QString answerKey;  // "A".."D"
    QString questionAnalysis;
};

// A file of a question's program: its text, or the lines of the question's text that it holds.
struct PaperProgramFile {
    QString name;
    QString text;       // as the bank writes it
    int firstLine = 0;  // when lastLine > 0: lines firstLine..lastLine (1-based) of the question's text instead
    int lastLine = 0;
};

// Further data that a question's program is run on ([[fill_in.data_set]]); what it does not give stays the
// question's own.
struct PaperDataSet {
    std::optional<QString> input;  // stdin, as the bank writes it
    std::optional<QStringList> arguments;
    QList<PaperProgramFile> files;
    QList<QPair<QString, QString>> replace;  // (old, new), in the program as the bank writes it
    std::optional<QString> expectedOutput;
};

// A value that a question's program reads, drawn anew for each case ([fill_in.cases] value.name).
struct PaperDrawnValue {
    enum class Kind { Int, Real, Text, Ints, OneOf };
    QString name;
    Kind kind = Kind::Int;
    qint64 low = 0;  // Int, Ints: the bounds of a number; Real: in units of its last decimal
    qint64 high = 0;
    QList<qint64> also;   // Int: further boundaries within the bounds
    int decimals = 0;     // Real
    double smallest = 0;  // Real: the magnitudes it also takes beyond its bounds (0: none)
    double largest = 0;
    QStringList alphabet;  // Text: its characters, each once
    int fewest = 0;        // Text: bytes in UTF-8; Ints: values
    int most = 0;
    std::optional<QString> join;  // Ints: between two values
    bool rising = false;          // Ints: in rising order
    QStringList alternatives;     // OneOf
};

// What a question's program reads, from which the marking draws cases ([fill_in.cases]): templates in which
// ${name} stands for a drawn value.
struct PaperCases {
    std::optional<QString> input;
    std::optional<QStringList> arguments;
    QList<PaperProgramFile> files;
    QList<QPair<QString, QString>> replace;  // (old, template)
    QList<PaperDrawnValue> values;
    int sample = 12;
    std::optional<quint64> seed;
};

// What every run for the marking shows of what the blanks leave behind ([fill_in.leaves]).
struct PaperLeaves {
    QList<QPair<QString, QString>> replace;
    QString atEnd;
};

// The marks of a fill-in question's program.
struct PaperProgramMarks {
    QString check;      // "fill", "output" or empty for none
    int firstLine = 0;  // the listing's lines, 1-based, when lastLine > 0; otherwise the default range
    int lastLine = 0;
    bool driverAlone = false;  // listing = []: none of the question's lines, the driver is the whole program
    QString driver;
    bool statements = false;
    QStringList omitted;
    std::optional<QString> input;  // stdin, as the bank writes it
    QStringList arguments;
    QList<PaperProgramFile> files;
    QString outputFile;
    std::optional<QString> expectedOutput;
    QList<PaperDataSet> dataSets;
    std::optional<PaperCases> cases;
    std::optional<PaperLeaves> leaves;
};

struct PaperBlankQuestion {
    QString blankQuestionText;
    QList<int> blanks;  // paper-wide blank numbers j, rising
    QString questionAnalysis;
    PaperProgramMarks program;
};

class PaperSet {
public:
    static constexpr int ChoiceCount = 50;
    static constexpr int BlankCount = 20;
    static constexpr int ItemCount = ChoiceCount + BlankCount;

    // "written_exam/set01.toml" for set 1.
    static QString relativePath(int setNumber);
    // The set of that number from the library; empty when the bank is missing or broken.
    static const PaperSet& of(ContentLibrary& library, int setNumber);
    // Parses a paper set bank; throws ContentError.
    static PaperSet load(const QString& path);

    bool isEmpty() const { return choices.isEmpty(); }
    int blankQuestionCount() const { return int(blankQuestions.size()); }

    // The record as the exam window reads it; any index outside the filled range reads as the empty text.
    // q: choice question 1..50. k: fill-in question 1..K. item: a marked item, 1..50 the choice questions and
    // 50 + j blank j (51..70). card: a question of the answer card, 1..50 the choice questions and 50 + k fill-in
    // question k.
    QString questionText(int q) const;
    QString option(int q, int letter) const;  // letter 0..3 for A..D
    QString blankQuestionText(int k) const;
    QString answerKey(int item) const;
    // How the marking reads a blank (item 51..70) besides its expected answer; the default record for a
    // choice question and for a blank that the bank says nothing more of.
    BlankMarking blankMarking(int item) const;
    QString questionAnalysis(int card) const;
    // The blanks (paper-wide numbers) of fill-in question k; empty outside 1..K.
    QList<int> blanksOf(int k) const;
    // The fill-in question k that owns blank j (its paper-wide number); 0 for none.
    int questionOf(int blank) const;

    QString name;
    QList<PaperChoiceQuestion> choices;        // index q - 1
    QList<PaperBlankQuestion> blankQuestions;  // index k - 1
    QStringList blankAnswers;                  // index j - 1
    QList<BlankMarking> blankMarkings;         // index j - 1
};
