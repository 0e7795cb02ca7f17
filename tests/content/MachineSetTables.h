// What each built-in machine set must hold, written down from the tables of the question and answer
// banks and never read back from the content: how many task lines each question has and which tail
// follows them, the function a statement names, the fill-in answers, the line count and layout of every
// answer, the lines fixed word for word, and the programs that check the model functions by running them.
// The content test (tst_machine_sets.cpp) compares every set with its row.
#pragma once

#include "content/MachineSet.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace machine_tables {

// The fill-in question: its task lines and the answer, every line of it.
struct FillInRow {
    int taskLines = 1;
    QString function;         // the function the statement names; empty: it speaks of the program as a whole
    QList<int> exampleLines;  // task lines that begin with "例如"
    QStringList answer;
};

// What follows the modification question's task lines.
enum class ModifyTail {
    SourceNote,  // the note naming MODIn.C, a line of 40 blanks, the closing note with ASCII punctuation
    CorrectFun,  // "请改正函数fun()中的错误,..." , an empty line, the closing note with 40 blanks after it
    Own,         // the set's own instruction, an empty line, the set's own closing note
    Plain,       // the set's own instruction and the common closing note
};

enum class ModifyAnswer {
    CorrectedFunction,  // heading, the corrected function, an analysis in numbered sections
    ErrorList,          // "错处及改正答案：", the errors "（1）"..., "试题分析：", remarks "①"...
    Corrections,        // one line "第k处：... 应改为 ..." for each correction
    Sentence,           // one sentence, no label
};

struct ModifyRow {
    int taskLines = 1;
    ModifyTail tail = ModifyTail::Plain;
    QString instruction;  // Own and Plain
    QString closingNote;  // Own
    ModifyAnswer answer = ModifyAnswer::Corrections;
    int answerLines = 1;
};

struct DesignRow {
    int taskLines = 1;
    int statementLine = 1;          // the task line that states what the function does
    QString function;               // as the statement writes it ("fun()", "fun", a whole head); empty: not named
    QString spacer;                 // the line after the task lines
    QString fileNote;               // empty: "注意:部分源程序存放在考生文件夹下PROGn.C文件中."
    bool completeFunction = false;  // heading, the model function and an analysis; else the function alone
    int answerLines = 1;
    int indentedAnswerLine = 0;  // the one line of a function alone that begins with blanks
};

enum class Text { Question, Answer };

// A line fixed by the tables: exactly, by its beginning, or (Pattern) by a regular expression.
struct LineRule {
    enum Match { Exact, StartsWith, Pattern };
    MachineQuestionType type;
    Text text;
    int line;  // 1-based within the entry's lines
    QString expected;
    Match match = Exact;
};

// The section headings ("1．..." or "1....") of an analysis: the lines from `from` on that begin with a
// digit and a point are exactly `lines`, and the last of them is the knowledge section.
struct Sections {
    MachineQuestionType type;
    int from;
    QList<int> lines;
};

// A model function compiled with what the program around it has (types and macros) and a main that
// feeds it the task's example; it must print `expected`.
struct ListingCheck {
    MachineQuestionType type;
    int first;  // answer lines of the function, inclusive
    int last;
    QString prelude;
    QString driver;
    QString expected;
};

struct SetRow {
    int number = 0;
    FillInRow fillIn;
    ModifyRow modify;
    DesignRow design;
    QList<LineRule> rules;
    QList<Sections> sections;
    QList<ListingCheck> listings;
};

// The row of set n, or nullptr while it has none.
const SetRow* row(int setNumber);

}  // namespace machine_tables
