// The words that the marking of the written papers reads alike in every blank in words: the terms that stand
// alike wherever they are asked, each with every form that says it (a relation as 一对多 or 1:N, a data model by
// its short or its full name, a kind word that may follow it) and its English names; the units in which a count
// may be typed; the variant spellings that textbooks use for a word; the plain words that join or surround the
// points of an answer; and the Chinese numerals. The marking reads it for every blank in words
// (paper_scoring::WordedTable): a blank names the points of its key in its paper set (PaperSet.h, points), and a
// point takes every form of each term that one of its own forms is a form of.
//
// Bank format (content/written_exam/worded_answers.toml):
//
//     [words]                    # the plain words of the language of the answers
//     particle = "的"            # the particle that joins two words and changes nothing between them
//     particles = ["和", "或"]    # further particles: no word of an answer on their own, they end a run of the
//                                # question's words
//     function_words = ["是"]    # characters that stand as words of their own beside the words of a term
//                                # ("称为", "是", "把"); a run of the question's words may end at one
//     connecting = ["进行"]      # words that may stand anywhere around the points of an answer, changing nothing
//     separators = ["、"]        # signs that may part two points, or two forms of one, in words
//     glosses = ["又称"]         # words that may open a gloss in brackets after a term ("（又称物理结构）")
//     joiners = ["和", "、"]     # the words that join the parts of {a&b} and {a+b} (besides nothing)
//     suffixes = ["型", "性"]    # what a key may add to a word of two characters that says the same alone
//                                # (层次 for 层次模型), where no particle before the blank asks for a noun
//     predicates = ["是", "为"]   # the words that end the words before a blank that ask for its answer
//     outputs = ["输出"]          # words that, before a predicate, ask for what a program prints
//     result = "结果"            # the word right before a predicate that asks for a program's result
//     character = "字符"         # the word that names a character ("字符j"), and that asks for one before a
//     string = "字符串"          # predicate where it does not begin this word of a string
//
//     [numerals]                 # the Chinese numerals, in which a count may be typed
//     digits = "零一二三四五六七八九"  # the digits 0 to 9, in order
//     zero = "〇"                # another zero
//     two = "两"                 # the two that counts hundreds and thousands and stands alone ("两个")
//     units = "十百千万"          # ten, a hundred, a thousand and ten thousand
//     over = "分之"              # a fraction: "二分之n" is n/2
//     half = "一半"              # a half: "n的一半" is n/2
//
//     [[answer]]                 # one term; no form stands in two
//     forms = ["{一对多|1对多|1:N}{联系|关系|}", "..."]
//     english = ["one-to-many"]  # optional: its English names or acronyms, patterns as the forms are, read in any
//                                # case; alone or in brackets after a right form ("一对多（one-to-many）")
//                                # patterns, each standing for the forms it spells out:
//                                #   {a|b|c}   one of a, b, c; an empty choice makes the group optional
//                                #   {a&b}     a and b in either order, joined by each joiner or nothing
//                                #             ("插入和删除", "删除、插入", "插入删除")
//                                #   {a+b}     a and b in this order, joined the same ways
//                                #   <1>, <2>  the name of the first, second argument of the function that
//                                #             the question names ("strcmp(s1,s2)" gives s1 and s2); a form
//                                #             that names an argument the question has not stands for nothing
//                                # groups nest; every other character stands for itself. The marking compares
//                                # each form as it compares a typed answer (full-width signs as ASCII, blanks
//                                # where they change nothing, a 的 between two words), so a form need not be
//                                # written twice for those. Where two parts of a pattern meet (a literal and a
//                                # group, two groups, two parts of a join; never beside a joiner), and where a
//                                # blank stands between two Chinese characters ("物理 独立性"), one word may end and
//                                # another begin: a 的 may stand there (WordedMarking.h). Each form is a phrase a
//                                # teacher would write: an optional group stands beside what it needs
//                                # ("{数组中|}", not "{数组|}{中|}").
//
//     [[unit]]                   # a unit in which a count is asked
//     forms = ["字节", "个字节", "个"]   # the unit as typed after the number
//     asked = ["字节数"]          # the words right before a blank (and a predicate) that ask a count in this
//                                # unit ("占用的字节数为____"); a question that writes the unit right after
//                                # the blank ("共输出____行") asks in it too; the first form
//                                # is the noun, the others its measure word with it or alone ("个字节", "个")
//     counts_named = true        # optional: the asked words count what the question names before them, whose
//                                # name may follow the unit ("子串的数目是____": "29个子串")
//
//     [[variant]]                # a variant spelling of a word, read as the word itself
//     standard = "存储"
//     forms = ["存贮"]           # each as long as the standard form
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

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
    bool countsNamed = false;  // the asked words count what the question names before them
};

// The plain words of the answers ([words]).
struct WordedWords {
    QString particle;
    QStringList particles;
    QStringList functionWords;
    QStringList connecting;
    QStringList separators;
    QStringList glosses;
    QStringList joiners;
    QStringList suffixes;
    QStringList predicates;
    QStringList outputs;
    QString result;
    QString character;
    QString string;

    // Each list of words and each word, with its key in the bank.
    using Lists = QList<std::pair<const char*, QStringList WordedWords::*>>;
    using Words = QList<std::pair<const char*, QString WordedWords::*>>;
    static const Lists& listKeys();
    static const Words& wordKeys();
};

// The Chinese numerals ([numerals]).
struct Numerals {
    QString digits;  // 0 to 9
    QString zero;
    QString two;
    QString units;  // ten, a hundred, a thousand, ten thousand
    QString over;
    QString half;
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

    // The forms that a pattern stands for, in the order it spells them out, the parts of its joins joined by each
    // of `joiners` and by nothing; none, and the reason in `fault`, when it is malformed (a group left open, a "}"
    // or "|" outside a group, "&" or "+" beside "|" in one group) or stands for more than MaxForms forms.
    static QStringList expand(const QString& pattern, const QStringList& joiners, QString* fault = nullptr);
    // The same forms with a join mark where two parts of the pattern meet (one mark or more in a row).
    static QStringList spell(const QString& pattern, const QStringList& joiners, QString* fault = nullptr);
    // An answer of these form patterns and English patterns; the first fault of one in `fault`.
    static WordedAnswer answerOf(const QStringList& patterns, const QStringList& english, const QStringList& joiners,
                                 QString* fault = nullptr);

    WordedWords words;
    Numerals numerals;
    QList<WordedAnswer> answers;
    QList<CountUnit> units;
    QList<Variant> variants;
};
