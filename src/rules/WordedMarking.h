// The reading of a blank in words (one that asks for no C and no printed output): the rules by which a typed
// answer, its characters folded (MarkedText.h), says the same as a right form of it. Pure rules, no widgets;
// judgeBlank (PaperScoring.h) gives what it takes to the verdict (BlankVerdict.h).
//
// A blank is in words when its question is known, its place holds no C, it is not exact, its expected answer
// is not a preprocessor line, and it asks for no printed output (the words of its sentence before it end with
// 是 or 为 and name an output: 输出 or 打印 in them, or 结果 right before the 是 or 为). Its right forms are its own
// (the expected answer, the forms that it joins by 或, the bank's further answers) and, for each answer of the table of
// worded answers (content/WordedAnswers.h) that one of its own forms is a form of, every form of that answer. A typed
// answer is compared as a worded form (wordedForm) and is right when
// - it is a right form with the words that stand right before or right after the blank in its sentence
//   repeated, or it is a right form only with them added ("总体" for "____设计" where 总体设计 is right): a
//   repeated run is two characters or more, or one Chinese character that stands alone between the blank and
//   a sign or a particle (的 和 与 及 或), so that no part of a word is taken for a word;
// - unless it matches an answer of the table other than the blank's own forms only by a word that the question
//   itself holds: the question names that word, and asks for another ("确认测试，又称为____"), whatever words of
//   the answer's kind come with it ("总体设计阶段" holds 总体 where 概要设计阶段 holds the key 概要);
// - a count (a number, or a letter and a number as n/2) may be followed by the unit the question asks it in
//   (WordedAnswers' units: "共输出____行" asks in 行, "字节数为____" in 字节);
// - an answer may give a second right form in brackets after the first ("一对多（1:N）", also "（或1:N）");
// - a sequence of node letters (an expected answer of capital letters alone) may have blanks, commas or the
//   enumeration comma "、" between them.
// A final full stop "。" is read as every blank reads it (BlankVerdict.h), and also after an answer of a
// blank in words that is no operator sign alone (takesFullStop).
#pragma once

#include "content/BlankMarking.h"
#include "content/WordedAnswers.h"
#include "rules/MarkedText.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <map>
#include <utility>

class ContentLibrary;

namespace paper_scoring {

// The table of worded answers as the marking compares it: every form in its worded form.
class WordedTable {
public:
    WordedTable() = default;
    explicit WordedTable(const WordedAnswers& answers);
    // The table of the library's bank, made once.
    static const WordedTable& of(ContentLibrary& library);

    // The answer (its index) of which a worded form is a form that names no argument; -1 for none.
    int answerOf(const QString& form) const { return m_answerOf.value(form, -1); }
    // The forms of an answer that name no argument.
    const QStringList& formsOf(int answer) const { return m_forms[answer]; }
    // The forms of an answer that name arguments ("<1>" standing for the first), with these names of the
    // arguments put in; none of a form that names one more than there are. Made once for each answer and
    // names, as a question names the same arguments each time it is marked.
    const QSet<QString>& formsNaming(int answer, const QStringList& names) const;
    const QList<CountUnit>& units() const { return m_units; }

private:
    QHash<QString, int> m_answerOf;
    QList<QStringList> m_forms;          // by answer
    QList<QStringList> m_withArguments;  // by answer
    QList<CountUnit> m_units;            // each text in its worded form
    mutable std::map<std::pair<int, QStringList>, QSet<QString>> m_named;
};

// What a blank is read with besides its answer: the text of its question and the blank's number there, and the
// table of worded answers. Without a question the blank is no blank in words; without a table, it has its own
// forms alone.
struct Wording {
    QString question;
    int blank = 0;
    const WordedTable* table = nullptr;
};

// A worded form: the text folded as every answer is (foldedForMarking), without the particle 的, which
// changes nothing between the words of an answer ("一对多的联系" is "一对多联系").
QString wordedForm(const QString& text);

// One blank as the rules of worded answers read it.
class WordedBlank {
public:
    // own: the blank's own right forms; inCode: its place holds C.
    WordedBlank(const QString& expected, const QStringList& own, const BlankMarking& marking, bool inCode,
                const Wording& wording);

    // Whether the blank is in words.
    bool isInWords() const { return m_inWords; }
    // Whether a final "。" may end an answer of it that is otherwise right.
    bool takesFullStop() const { return m_fullStop; }
    // Which readings of the typed answer are right by the rules above (not by its own forms alone, which the
    // verdict of every blank compares).
    Taken takes(const MarkedAnswer& answer) const;

private:
    bool takes(const QString& folded) const;
    // The worded forms that a text is when the words of the question beside the blank are taken off it.
    QSet<QString> cores(const QString& text) const;
    // Whether a form of a held answer names in place of the blank's own form what the question itself gives.
    bool namesWhatTheQuestionGives(const QString& form, int answer) const;
    bool takesWords(const QString& text) const;

    bool m_inWords = false;
    bool m_fullStop = false;
    bool m_letters = false;           // the expected answer is a sequence of node letters
    QString m_question;               // in its worded form
    QStringList m_before{QString()};  // the runs of words that may stand before the answer, "" first
    QStringList m_after{QString()};
    QStringList m_ownForms;                    // the own forms, worded (with a unit, for a count)
    QSet<QString> m_ownCores;                  // their cores
    QSet<int> m_held;                          // the answers of the table that the blank holds
    QList<const QSet<QString>*> m_namedForms;  // the held answers' forms that name the question's arguments
    const WordedTable* m_table = nullptr;
};

}  // namespace paper_scoring
