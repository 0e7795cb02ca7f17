// The worded answers of the written papers that stand alike wherever they are asked: each answer with every
// form that says it (a relation as 一对多 or 1:N, a data model by its short or its full name, a kind word that
// may follow it) and its English names, the units in which a count may be typed, and the variant spellings that
// textbooks use for a word. The marking reads it for every blank in words
// (paper_scoring::WordedTable); a blank takes all forms of each answer that its expected answer is a form of.
//
// Bank format (content/written_exam/worded_answers.toml):
//
//     [[answer]]                 # one answer; no form stands in two answers
//     forms = ["{一对多|1对多|1:N}{联系|关系|}", "..."]
//     english = ["one-to-many"]  # optional: its English names or acronyms, patterns as the forms are; read only
//                                # in brackets after a right form ("一对多（one-to-many）")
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
//                                # where they change nothing, a 的 between two words), so a form need not be
//                                # written twice for those. Where two parts of a pattern meet (a literal and a
//                                # group, two groups, a part of a join and its joiner) one word may end and
//                                # another begin: the marking reads those places (WordedMarking.h). Each form
//                                # is a phrase a teacher would write: an optional group stands beside what it
//                                # needs ("{数组中|}", not "{数组|}{中|}").
//
//     [[unit]]                   # a unit in which a count is asked
//     forms = ["字节", "个字节"]   # the unit as typed after the number
//     asked = ["字节数"]          # the words right before a blank (and 为 or 是) that ask a count in this
//                                # unit ("占用的字节数为____"); a question that writes the unit right after
//                                # the blank ("共输出____行") asks in it too; the first form
//                                # is the noun, the others its measure word with it or alone ("个字节", "个")
//
//     [[variant]]                # a variant spelling of a word, read as the word itself
//     standard = "存储"
//     forms = ["存贮"]           # each as long as the standard form
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class ContentLibrary;

struct WordedAnswer {
    QStringList patterns;  // as the bank writes them
    QStringList forms;     // every form that they stand for
    QStringList joined;    // the same with a join mark (WordedAnswers::Join) where two parts of a pattern meet
    QStringList english;   // every English name that its English patterns stand for
};

struct Variant {
    QString standard;
    QStringList forms;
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
    // The mark that spell() puts where two parts of a pattern meet.
    static constexpr QChar Join = QChar(0xE000);

    static const WordedAnswers& of(ContentLibrary& library);
    // Parses a bank of worded answers; throws ContentError.
    static WordedAnswers load(const QString& path);

    // The forms that a pattern stands for, in the order it spells them out; none, and the reason in `fault`,
    // when it is malformed (a group left open, a "}" or "|" outside a group, "&" or "+" beside "|" in one
    // group) or stands for more than MaxForms forms.
    static QStringList expand(const QString& pattern, QString* fault = nullptr);
    // The same forms with a join mark where two parts of the pattern meet (one mark or more in a row).
    static QStringList spell(const QString& pattern, QString* fault = nullptr);
    // An answer of these form patterns and English patterns; the first fault of one in `fault`.
    static WordedAnswer answerOf(const QStringList& patterns, const QStringList& english = {},
                                 QString* fault = nullptr);

    QList<WordedAnswer> answers;
    QList<CountUnit> units;
    QList<Variant> variants;
};
