// The reader of C, second step: the tokens of a text (CTokens.h) read as C expressions, statements and
// declarations, with the precedence of C89, into a tree that keeps what was written, its brackets aside.
// Pure text, no widgets.
#pragma once

#include "c_reader/CTokens.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <utility>
#include <vector>

namespace canonical_c {

// An expression or statement as it was written, its brackets aside.
struct Node {
    enum class Kind {
        Name,
        Number,
        Character,
        String,       // text: the literal, adjacent literals joined by a blank
        Binary,       // text: the operator; left, right
        Assignment,   // text: = += -= ...; target, value
        Conditional,  // condition, value if true, value if false
        Comma,        // left, right
        Prefix,       // text: ++ -- & * + - ~ ! sizeof; operand
        Postfix,      // text: ++ --; operand
        Cast,         // text: the type name; operand
        SizeofType,   // text: the type name
        Call,         // the function, then the arguments
        Index,        // array, index
        Member,       // text: the member; the structure
        Arrow,        // text: the member; the pointer
        Sequence,     // the statements of a text, in order
        ExpressionStatement,
        Empty,  // ";", or a part of a for header left out
        Block,
        Return,  // its value, if any
        Break,
        Continue,
        If,           // condition, statement, the statement after else if any
        While,        // condition, statement
        Do,           // statement, condition
        For,          // three parts (Empty where left out), statement
        Switch,       // condition, statement
        Header,       // text: if, while, for or switch; its bracketed part with no statement after it, at the end
        Declaration,  // text: the type words; its declarators
        Declarator,   // text: the declarator as written ("* p", "a [ 10 ]"); the value of its initializer, if any
        Initializer,  // a braced initializer's list: its values (Grammar::Body alone)
        Label,        // text: case or default; the value of case (Grammar::Body alone)
        Parameters,   // the parameters of a function, each a Declaration of one Declarator (Grammar::Parameters)
    };
    Kind kind = Kind::Empty;
    QString text;
    std::vector<Node> children;
    int first = 0;  // its first and last token, its own brackets included
    int last = 0;
    int brackets = 0;  // the pairs of brackets written around it
    int height = 1;
    int id = 0;         // its place among the nodes of its tree, each read once: 0 to the count of its nodes
    Constant constant;  // of a number or a character constant
};

// The nesting of brackets and operators that a reader follows, above the 63 levels of brackets that C99 5.2.4.1
// asks every compiler to take; deeper text is not read.
inline constexpr int MaxDepth = 96;

enum class Grammar {
    None,                    // no C: the blank stands in words
    Expression,              // one expression (a condition, a part of a for header)
    Statements,              // statements (a line of a function's body)
    StatementsOrExpression,  // statements, else one expression (a statement asked for in words)
    Declaration,             // one declaration (a blank whose answer declares a variable)
    DeclarationStatement,    // one declaration where statements may stand (in a function's body), with the empty
                             // statements that may follow it: "int z;;" is int z; and an empty statement
    Parameters,              // the parameters between the brackets of a function's declarator: each type words and
                             // a declarator (its arrays as written, no first value), parted by commas; or void
    Body,  // the braced body of a function: its declarations (also with a braced initializer), its statements and
           // the case and default labels of its switch statements; no other label
};

// Reads the tokens as the grammar says; nothing when they are not that whole. Its nodes are numbered in
// the order they are read (Node::id). `typeNames` are the names that stand for a type in a function's body
// (FILE, a typedef's), so that a declaration may begin with one there.
std::optional<Node> parse(const std::vector<Token>& tokens, Grammar grammar, const QStringList& typeNames = {});

// The precedence of an expression's top operator, from 1 (the comma) to 16 (a name, a constant or a
// literal); 0 for a statement.
int precedence(const Node& node);
// The precedence of an expression of that kind with that operator.
int precedenceOf(Node::Kind kind, QStringView op);
// The level of a binary operator, from 4 (||) to 13 (* / %); 0 for any other sign.
int binaryLevel(QStringView sign);
// Whether a sign is one of the comparisons < > <= >= == !=.
bool isComparison(QStringView op);

// The elements of a type name of sizeof: the type name of one element and how many of them the lengths of its arrays
// make ("double [ 2 ] [ 3 ]" is 6 of "double"; a type name without arrays is one of itself); none where a length is
// no whole number above 0 or the count is past what the reader counts.
std::optional<std::pair<QString, quint64>> elementsOf(const QString& typeName);

// A character constant or an integer constant without a suffix has a value (Constant::value); other nodes
// have none.
std::optional<qint64> valueOf(const Node& node);

// The type words of C89 (void, char, ... struct, union, enum, const, volatile), and those with the storage
// classes, which may open a declaration.
const QStringList& typeWords();
const QStringList& declarationWords();

}  // namespace canonical_c
