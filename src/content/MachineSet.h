// A machine paper set: the three programming questions of the set (program fill-in, program
// modification, program design), each with its answer text. Loaded from content/machine_exam/setNN.toml.
//
// Bank format (one file per set, set01.toml .. set40.toml; multi-line texts as '''...''' literal strings,
// one text line per line, see TomlReader). Every table is required. A "lines" text is split into its
// lines; a line break before the closing ''' adds an empty last line.
//
//     name = "第20套"                  # must be the set of the file's number
//
//     [fill_in]
//     task_lines = '''
//     给定程序中，函数fun的功能是：...
//     例如，...'''                     # the task statement and its example lines
//     answer_lines = '''
//     第1处填空：...
//     第2处填空：...'''
//
//     [modify]
//     task_lines = '''...'''           # statement and its example, data or formula lines
//     tail = "plain"                   # what follows the task lines, one of:
//         # "source_note"  the note naming MODIn.C that also says what to correct, a line of 40 blanks,
//         #                and the closing note "注意: 不要改动main()函数,不得增行或删行,也不得更改程序的结构."
//         # "correct_fun"  "请改正函数fun()中的错误,使程序能计算出正确的结果.", an empty line, and the closing
//         #                note "注意: 不要改动main()函数,不得增加或删行,也不得更改程序的结构." with 40 blanks
//         # "own"          `instruction`, an empty line and `closing_note`, both given by the entry
//         # "plain"        `instruction` and the closing note
//         "注意：不要改动main函数，不得增行或删行，也不得更改程序的结构！"
//     instruction = "请改正程序中的错误，使它能得出正确的结果。"   # for "own" and "plain"
//     closing_note = "..."             # for "own"
//     answer_lines = '''...'''
//
//     [design]
//     task_lines = '''...'''           # statement and its further lines
//     spacer = ""                      # optional: the line after the task, 40 blanks when absent
//     file_note = "..."                # optional: in place of "注意:部分源程序存放在考生文件夹下PROGn.C文件中."
//     answer_lines = '''...'''
//
// The loader adds the tail of each type to its task lines: the fill-in question ends with an empty
// line, the instruction to fill the blanks, the note naming BLANKn.C and the rule not to add or delete
// lines; the design question with its spacer, its file note and the instruction to write only the body
// of fun(). A question has at most 70 lines with its tail, an answer at most 50; no line holds a tab.
#pragma once

#include <QString>
#include <QStringList>

class ContentLibrary;

enum class MachineQuestionType { FillIn, Modify, Design };

struct MachineEntry {
    QStringList questionLines;  // the question's lines 1..k, tail included
    QStringList answerLines;    // the answer's lines 1..k
};

class MachineSet {
public:
    static constexpr int QuestionLineCount = 70;
    static constexpr int AnswerLineCount = 50;

    // "machine_exam/set01.toml" for set 1.
    static QString relativePath(int setNumber);
    // The set of that number from the library; empty when its bank is not there or is broken.
    static const MachineSet& of(ContentLibrary& library, int setNumber);
    // Parses the bank of set `setNumber`; throws ContentError.
    static MachineSet load(const QString& path, int setNumber);
    // The entry of a type for a paper set name, compared exactly with "第1套" .. "第40套"; nullptr for any
    // other name and for a set without a bank.
    static const MachineEntry* find(ContentLibrary& library, const QString& paperSetName, MachineQuestionType type);

    bool isEmpty() const { return number == 0; }
    const MachineEntry& entry(MachineQuestionType type) const;

    int number = 0;
    MachineEntry fillIn;
    MachineEntry modify;
    MachineEntry design;
};
