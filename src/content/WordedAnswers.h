// The worded answers of the written papers that stand alike wherever they are asked: each answer with every
// form that says it (a relation as 一对多 or 1:N, a data model by its short or its full name, a kind word that
// may follow it), and the units in which a count may be typed. The marking reads it for every blank in words
// (paper_scoring::WordedTable); a blank takes all forms of each answer that its expected answer is a form of.
//
// Bank format (content/written_exam/worded_answers.toml):
//
//     [[answer]]                 # one answer; no form stands in two answers
//     forms = ["{一对多|1对多|1:N}{联系|关系|}", "..."]
//                                # patterns, each standing for the forms it spells out:
//                                #   {a|b|c}   one of a, b, c; an empty choice makes the group optional
//                                #   {a&b}     a and b in either order, joined by 和, 与, 及, 以及, 、, a
//                                #             comma or nothing ("插入和删除", "删除、插入", "插入删除")
//                                #   {a+b}     a and b in this order, joined the same ways
//                                #   <1>, <2>  the name of the first, second argument of the function that
//                                #             the question names ("strcmp(s1,s2)" gives s1 and s2); a form
//                                #             that names an argument the question has not stands for nothing
//                                # groups nest; every other character stands for itself. The marking compares
//                                # each form as it compares a typed answer (full-width signs as ASCII, blanks
//                                # and 的 where they change nothing), so a form need not be written twice
//                                # for those.
//
//     [[unit]]                   # a unit in which a count is asked
//     forms = ["字节", "个字节"]   # the unit as typed after the number
//     asked = ["字节数"]          # the words right before a blank (and 为 or 是) that ask a count in this
//                                # unit ("占用的字节数为____"); a question that writes the unit right after
//                                # the blank ("共输出____行") asks in it too
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class ContentLibrary;

struct WordedAnswer {
    QStringList patterns;  // as the bank writes them
    QStringList forms;     // every form that they stand for
};

struct CountUnit {
    QStringList forms;
    QStringList asked;
};

class WordedAnswers {
public:
    static inline const QString RelativePath = QStringLiteral("written_exam/worded_answers.toml");
    // A pattern stands for no more forms than this.
    static constexpr int MaxForms = 20000;

    static const WordedAnswers& of(ContentLibrary& library);
    // Parses a bank of worded answers; throws ContentError.
    static WordedAnswers load(const QString& path);

    // The forms that a pattern stands for, in the order it spells them out; none, and the reason in `fault`,
    // when it is malformed (a group left open, a "}" or "|" outside a group, "&" or "+" beside "|" in one
    // group) or stands for more than MaxForms forms.
    static QStringList expand(const QString& pattern, QString* fault = nullptr);

    QList<WordedAnswer> answers;
    QList<CountUnit> units;
};
