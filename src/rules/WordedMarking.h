// The reading of a blank in words (one that asks for no C and no printed output): the rules by which a typed
// answer, its characters folded (MarkedText.h), says the same as a right form of it. Pure rules, no widgets;
// judgeBlank (PaperScoring.h) gives what it takes to the verdict (BlankVerdict.h).
//
// A blank is in words when its question is known, its place holds no C, it is not exact, its expected answer
// is not a preprocessor line, and it asks for no printed output (the words of its sentence before it end with
// 是 or 为 and name an output: 输出 or 打印 in them, or 结果 right before the 是 or 为). Its right forms are its own
// (the expected answer, the forms that it joins by 或, the bank's further answers) and, for each answer of the table of
// worded answers (content/WordedAnswers.h) that one of its own forms is a form of, every form of that answer. Every
// text (the typed answer, each form, the question) is compared in its worded reading (WordedText): its characters
// folded, each variant spelling of the table read as its standard word (存贮 as 存储), and the particle 的 taken
// out where it stands between two words. A 的 stands between two words where a right form has a 的 or where one
// word of a form of the table ends and the next begins (two parts of its pattern of two characters or more each,
// not two letters or digits: "一对多的联系"), where the question has one, and between the answer and the
// question's words beside it ("数据的存储结构"); a 的 anywhere else (inside a number or a word: "2的9",
// "存的储结构") makes the answer another. A typed answer is right when
// - it is a right form with the words that stand right before or right after the blank in its sentence
//   repeated, or it is a right form only with them added ("总体" for "____设计" where 总体设计 is right): a
//   repeated run is, in its worded reading, two characters or more, or one Chinese character that stands alone
//   between the blank and a sign or a particle (的 和 与 及 或), and it ends where a word ends: at the end of the
//   words, before a sign, a particle or a character that is a word of its own (是 为 有 了 称...), or at the edge
//   of a word of the table that the question writes; never inside one ("和事" of "和事务型"), nor between two
//   letters or digits;
// - unless it matches an answer of the table other than the blank's own forms only by a word that the question
//   itself holds: the question names that word, and asks for another ("确认测试，又称为____"), whatever words of
//   the answer's kind come with it ("总体设计阶段" holds 总体 where 概要设计阶段 holds the key 概要);
// - a count (a number, or a letter and a number as n/2) may be followed by the unit the question asks it in
//   (WordedAnswers' units: "共输出____行" asks in 行, "字节数为____" in 字节, or by the unit's measure word alone:
//   "2个"), and a key that is a count with its unit is right with the count alone; a count that the blank asks
//   for may be written in Chinese numerals ("四", "两个字节", "二十九");
// - an answer may give a second right form in brackets after the first ("一对多（1:N）", also "（或1:N）"), also a
//   form of its answer that the question names ("有效性测试（确认测试）"), or an English name of its answer that the
//   table gives ("类（class）", "结构化设计（SD）"); such a name is right alone too, and without its last word where
//   the question's words after the blank complete the term ("space" for "____复杂度");
// - notations of one value are one: the ratio colon "∶" is ":", a subscript after "_" is the digit
//   ("log_2n"), a name or a number bracketed alone in a formula is itself ("(n)/2"), a product's dot or cross is "*";
// - a sequence of node letters (an expected answer of capital letters alone) may have blanks, commas or the
//   enumeration comma "、" between them.
// A final full stop "。" is read as every blank reads it (BlankVerdict.h), and also after an answer that stands
// in the question's sentence (takesFullStop).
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

// A text in its worded reading: its characters folded, its variant spellings read as their standard words, and
// without its particle 的; `particles` holds where each 的 stood (the index in `text` of the character after it).
struct WordedText {
    QString text;
    QList<qsizetype> particles;
};

// Where in a form a 的 may stand between two words, by the form's worded text.
using WordJoins = QHash<QString, QSet<qsizetype>>;

// The table of worded answers as the marking compares it: every form in its worded reading.
class WordedTable {
public:
    WordedTable() = default;
    explicit WordedTable(const WordedAnswers& answers);
    // The table of the library's bank, made once.
    static const WordedTable& of(ContentLibrary& library);

    // A folded text (foldedForMarking) in its worded reading; `joins` are the places where two words of it meet,
    // which are read as a 的 that stood there.
    WordedText read(const QString& folded, const QList<qsizetype>& joins = {}) const;

    // The answer (its index) of which a worded form is a form that names no argument; -1 for none.
    int answerOf(const QString& form) const { return m_answerOf.value(form, -1); }
    // The forms of an answer that name no argument.
    const QStringList& formsOf(int answer) const { return m_forms[answer]; }
    // Where a 的 may stand in a form that names no argument, between two of its words.
    QSet<qsizetype> joinsOf(const QString& form) const { return m_joins.value(form); }
    // The forms of an answer that name arguments ("<1>" standing for the first), with these names of the
    // arguments put in, each with where a 的 may stand in it; none of a form that names one more than there
    // are. Made once for each answer and names, as a question names the same arguments each time it is marked.
    const WordJoins& formsNaming(int answer, const QStringList& names) const;
    // The English names of an answer, folded.
    const QStringList& englishOf(int answer) const { return m_english[answer]; }
    // The words of the forms (two characters or more, each between two places where words meet).
    const QSet<QString>& words() const { return m_words; }
    const QList<CountUnit>& units() const { return m_units; }

private:
    // Reads a form whose parts are parted by join marks: its worded text, whose places where a 的 may stand it
    // adds to `joins`, and whose words to `words` when it is given.
    QString addForm(const QString& marked, WordJoins& joins, QSet<QString>* words) const;

    QHash<QString, int> m_answerOf;
    WordJoins m_joins;
    QList<QStringList> m_forms;          // by answer
    QList<QStringList> m_withArguments;  // by answer, each with its join marks
    QList<QStringList> m_english;        // by answer
    QSet<QString> m_words;
    QList<CountUnit> m_units;  // each text in its worded form
    QList<Variant> m_variants;
    mutable std::map<std::pair<int, QStringList>, WordJoins> m_named;
};

// What a blank is read with besides its answer: the text of its question and the blank's number there, and the
// table of worded answers. Without a question the blank is no blank in words; without a table, it has its own
// forms alone.
struct Wording {
    QString question;
    int blank = 0;
    const WordedTable* table = nullptr;
};

// The text folded as every answer is (foldedForMarking), without its particle 的: the key by which the table
// knows a form that holds no variant spelling.
QString wordedForm(const QString& text);

// One blank as the rules of worded answers read it.
class WordedBlank {
public:
    // own: the blank's own right forms; inCode: its place holds C.
    WordedBlank(const QString& expected, const QStringList& own, const BlankMarking& marking, bool inCode,
                const Wording& wording);

    // Whether the blank is in words.
    bool isInWords() const { return m_inWords; }
    // Whether a final "。" may end this answer where it is otherwise right, as the full stop of the sentence that the
    // blank stands in (a blank's marker on a line with a Chinese character outside quotes): after any answer of a
    // blank in words that is no operator sign alone, after an output (also one typed exactly), after a number in any
    // blank of a sentence, and after any answer of a blank that ends its sentence (the sentence's "。" follows the
    // marker: code that the words ask for too, not a keyboard line); never in a blank of a listing.
    bool takesFullStop(const MarkedAnswer& answer) const;
    // Which readings of the typed answer are right by the rules above (not by its own forms alone, which the
    // verdict of every blank compares).
    Taken takes(const MarkedAnswer& answer) const;

private:
    bool takes(const QString& folded) const;
    // Whether the question names a term (in its worded reading) as a word of its own.
    bool questionNames(const QString& term) const;
    // Whether a folded text is the character that the blank asks for, as C writes it or named ('j', 字符j).
    bool isCharacter(const QString& folded) const;
    WordedText read(const QString& folded) const;
    // The runs of the words beside the blank that may be typed with the answer, "" first.
    QList<WordedText> runsOf(const WordedText& words, bool before) const;
    // Whether a form of a held answer names in place of the blank's own form what the question itself gives.
    bool namesWhatTheQuestionGives(const QString& form, int answer) const;
    bool takesWords(const WordedText& typed) const;
    // Whether a typed text is an English name of an answer that the blank holds.
    bool isEnglishName(const WordedText& typed) const;

    bool m_inWords = false;
    bool m_fullStop = false;
    bool m_numberStop = false;    // a number may end with a full stop
    bool m_outputStop = false;    // the blank asks for an output in the question's sentence
    bool m_sentenceStop = false;  // the blank ends the question's sentence
    bool m_count = false;         // an own form is a count
    QChar m_character;            // the character that the blank asks for, if it does
    QStringList m_askedUnits;     // the units that the question asks a count in
    bool m_letters = false;       // the expected answer is a sequence of node letters
    QStringList m_countUnits;     // the units of a count that the blank asks for (Chinese numerals are read)
    WordedText m_question;        // in its worded reading
    QList<WordedText> m_before{WordedText()};  // the runs of words that may stand before the answer, "" first
    QList<WordedText> m_after{WordedText()};
    QStringList m_ownForms;                // the own forms, worded (with a unit, for a count)
    WordJoins m_ownCores;                  // their cores, each with where a 的 may stand in it
    QSet<int> m_held;                      // the answers of the table that the blank holds
    QList<const WordJoins*> m_namedForms;  // the held answers' forms that name the question's arguments
    QStringList m_english;                 // the held answers' English names
    const WordedTable* m_table = nullptr;
};

}  // namespace paper_scoring
