// The reading of a blank in words (one that asks for no C and no printed output), as a teacher's marking scheme
// marks it: by the points that its key makes. Pure rules, no widgets; judgeBlank (PaperScoring.h) gives what it
// takes to the verdict (BlankVerdict.h). Every word that the rules read (the particle 的, the connecting words, the
// numerals...) comes from the table of worded answers (content/WordedAnswers.h), none from here.
//
// A blank is in words when its question is known, its place holds no C, it is not exact, its expected answer
// is not a preprocessor line, and it asks for no printed output (the words of its sentence before it end with a
// predicate and name an output, or the result right before the predicate).
//
// Its points are those that its paper set names (BlankMarking::points), or one, its key. The synonyms of a point
// are the forms of its patterns and, for each term of the table that one of them is a form of (with the words of
// the question beside the blank around it or without), every form of that term; a blank's own forms (the expected
// answer, the forms that it joins by 或, the bank's further answers) and every form of each term that one of them is
// a form of say every point. Each text (the typed answer, each form, the question) is compared in its worded
// reading (WordedText): its characters folded, each variant spelling read as its standard word (存贮 as 存储), and
// the particle taken out. A typed answer is right when, apart from the words of the question right before and
// right after the blank that it may repeat at its ends, it is a run of pieces that says every point, in any order:
// - a synonym of a point; one that holds a synonym of another point says that one too ("字符数组2连接到字符数组1"
//   says what is joined and that it is joined);
// - a connecting word of the table ("进行插入和删除操作时");
// - a separator of the table ("、", ",", "/") between two pieces in words ("内模式、物理模式"), never between two
//   counts;
// and nothing else: another term, a negation, a hedge or a word of one's own is no piece. A particle 的 may stand
// between two pieces of two characters or more each (not joining two letters or digits: "2的9" is no 29), inside a
// synonym where two of its words meet, between the answer and the question's words beside it, and at the end
// where the question's words after the blank begin with the word that the answer qualifies ("序言性的" for
// "____注释"); anywhere else it makes another answer ("存的储结构").
// - The question's words that may be repeated are a run of two characters or more, or one Chinese character that
//   stands alone between the blank and a sign or a particle, and end where a word ends: at the end of the words,
//   before a sign, a particle or a function word, or at the edge of a word of the table that the question writes;
//   never inside one ("和事" of "和事务型"), nor between two letters or digits.
// - A synonym that the table brings is no piece where the question itself names it ("确认测试，又称为____") or
//   where it holds, in place of the point's own form, what the question names ("总体设计阶段" for "其中____设计又称为
//   总体结构设计"); it may still gloss the answer in brackets.
// - A count (a number, or a letter and a number as n/2) may be followed by the unit the question asks it in
//   (WordedAnswers' units: "共输出____行" asks in 行, "字节数为____" in 字节, or by the unit's measure word alone:
//   "2个"), and by the name of what it counts where the question names it ("子串的数目是____": "29个子串"); a key
//   that is a count with its unit is right with the count alone; a count that the blank asks for may be written in
//   Chinese numerals ("四", "两个字节", "二十九").
// - Text in brackets is a gloss where it is a synonym of a point (also one that the question names), an English name
//   of the answer, or either after a word that opens a gloss ("（又称物理结构）", "（或1:N）"): the answer without it
//   is then read ("一对多（1:N）联系" as "一对多联系"). Brackets that end the answer may also hold what qualifies the
//   term before them ("循环链表（带头结点）" as "带头结点的循环链表"), or the full term whose end stands before them
//   ("独立性（数据独立性）").
// - An English name of the answer (of a term that a point holds, or of the blank's whole answer) is right alone, in
//   any case, and without its last word where the question's words after the blank complete the term ("space" for
//   "____复杂度"); so is an abbreviation of the table (DBMS, dbms, Dbms).
// - Notations of one value are one: the ratio colon "∶" is ":", a subscript after "_" is the digit
//   ("log_2n"), a name or a number bracketed alone in a formula is itself ("(n)/2"), a product's dot or cross is "*";
//   a half or another fraction may be written as a teacher writes it ("n÷2", "0.5n", "二分之n", "n的一半").
// - A sequence of node letters (an expected answer of capital letters alone) may have blanks, commas or the
//   enumeration comma "、" between them.
// - A key that adds a suffix of the table to a word of two characters (层次模型, 变换型, 共享性) takes that word
//   alone where no 的 right before the blank asks for a noun.
// A final full stop "。" is read as every blank reads it (BlankVerdict.h), and also after an answer that stands
// in the question's sentence (takesFullStop).
#pragma once

#include "c_reader/MarkedText.h"
#include "content/BlankMarking.h"
#include "content/WordedAnswers.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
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

class WordedBlank;
struct Wording;

// The table of worded answers as the marking compares it: every form and word in its worded reading.
class WordedTable {
public:
    WordedTable();
    explicit WordedTable(const WordedAnswers& answers);
    // The readings of blanks that it makes refer to it: it is moved before its first use, never copied.
    WordedTable(const WordedTable&) = delete;
    WordedTable& operator=(const WordedTable&) = delete;
    WordedTable(WordedTable&&) = default;
    WordedTable& operator=(WordedTable&&) = default;
    // The table of the library's bank, made once.
    static const WordedTable& of(ContentLibrary& library);

    // A folded text (foldedForMarking) in its worded reading; `joins` are the places where two words of it meet,
    // which are read as a 的 that stood there.
    WordedText read(const QString& folded, const QList<qsizetype>& joins = {}) const;
    // A text as the table knows its forms: folded, in its worded reading.
    QString wordedForm(const QString& text) const { return read(foldedForMarking(text)).text; }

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
    // The forms of a pattern, with these names of the arguments put in, each with where a 的 may stand in it.
    WordJoins formsOfPattern(const QString& pattern, const QStringList& names) const;
    // The English names of an answer, folded, in lower case.
    const QStringList& englishOf(int answer) const { return m_english[answer]; }
    // The words of the forms (two characters or more, each between two places where words meet).
    const QSet<QString>& words() const { return m_words; }
    const QList<CountUnit>& units() const { return m_units; }
    // The plain words, each in its worded reading.
    const WordedWords& plainWords() const { return m_plain; }
    const Numerals& numerals() const { return m_numerals; }
    bool isParticle(QChar c) const;
    bool isFunctionWord(QChar c) const;

    // The reading of a blank, made once for the same blank and question.
    std::shared_ptr<const WordedBlank> blank(const QString& expected, const QStringList& own,
                                             const BlankMarking& marking, bool inCode, const Wording& wording) const;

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
    WordedWords m_plain;
    Numerals m_numerals;
    QStringList m_joiners;  // as the patterns join their parts, unfolded
    struct Made;
    std::shared_ptr<Made> m_made;  // what is made once: the forms naming arguments, the readings of blanks
};

// What a blank is read with besides its answer: the text of its question and the blank's number there, and the
// table of worded answers. Without a question the blank is no blank in words; without a table, it has its own
// forms alone.
struct Wording {
    QString question;
    int blank = 0;
    const WordedTable* table = nullptr;
};

// One blank as the rules of worded answers read it.
class WordedBlank {
public:
    // own: the blank's own right forms; inCode: its place holds C.
    WordedBlank(const QString& expected, const QStringList& own, const BlankMarking& marking, bool inCode,
                const Wording& wording);
    // The same, made once for each blank and question by the wording's table.
    static std::shared_ptr<const WordedBlank> of(const QString& expected, const QStringList& own,
                                                 const BlankMarking& marking, bool inCode, const Wording& wording);

    // Whether the blank is in words.
    bool isInWords() const { return m_inWords; }
    // The number of its points.
    int pointCount() const { return m_pointCount; }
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
    // A piece of an answer that says points: the points (a bit each) and where a 的 may stand inside it.
    struct Piece {
        quint32 points = 0;
        QSet<qsizetype> particles;
    };

    bool takes(const QString& folded) const;
    // Whether a worded text is right, its brackets read as glosses.
    bool takesGlossed(const WordedText& typed, int depth) const;
    // Whether the text in brackets glosses the answer.
    bool isGloss(const WordedText& inside) const;
    // Whether the question names a term (in its worded reading) as a word of its own.
    bool questionNames(const QString& term) const;
    // Whether a folded text is the character that the blank asks for, as C writes it or named ('j', 字符j).
    bool isCharacter(const QString& folded) const;
    WordedText read(const QString& folded) const;
    // The runs of the words beside the blank that may be typed with the answer, "" first.
    QList<WordedText> runsOf(const WordedText& words, bool before) const;
    // Whether a form of a term that a point holds names, in place of the point's own form, what the question gives.
    bool namesWhatTheQuestionGives(const QString& form, int answer, const QStringList& own) const;
    // Adds the pieces of a form with its places of 的, and its cores (without the question's words at its ends).
    void addPiece(const QString& form, const QSet<qsizetype>& places, quint32 points, bool fromTable);
    bool takesWords(const WordedText& typed) const;
    // Whether the core of a typed answer, between the runs of the question's words, says every point.
    bool saysPoints(const WordedText& typed, qsizetype from, qsizetype to) const;
    // The points that a piece says: its own, and those whose synonyms it holds.
    quint32 pointsOf(QStringView text, quint32 own) const;
    // Whether a typed text is an English name of the answer.
    bool isEnglishName(const WordedText& typed) const;

    bool m_inWords = false;
    bool m_fullStop = false;
    bool m_numberStop = false;    // a number may end with a full stop
    bool m_outputStop = false;    // the blank asks for an output in the question's sentence
    bool m_sentenceStop = false;  // the blank ends the question's sentence
    bool m_count = false;         // an own form is a count
    bool m_qualifies = false;     // the question's words after the blank begin with a word that the answer qualifies
    QChar m_character;            // the character that the blank asks for, if it does
    QStringList m_askedUnits;     // the units that the question asks a count in
    bool m_letters = false;       // the expected answer is a sequence of node letters
    QStringList m_countUnits;     // the units of a count that the blank asks for (Chinese numerals are read)
    WordedText m_question;        // in its worded reading
    QList<WordedText> m_before{WordedText()};  // the runs of words that may stand before the answer, "" first
    QList<WordedText> m_after{WordedText()};
    int m_pointCount = 1;
    quint32 m_all = 1;                // every point
    QHash<QString, Piece> m_pieces;   // by worded text
    QHash<QString, Piece> m_anyCase;  // the abbreviations among them, in lower case
    QSet<QString> m_glosses;          // every synonym, also those that the question names
    qsizetype m_longest = 0;          // the longest piece
    QSet<QString> m_connecting;       // the connecting words, worded
    QSet<QString> m_separators;       // the separators, worded
    QStringList m_english;            // the English names of the answer, in lower case
    const WordedTable* m_table = nullptr;
};

}  // namespace paper_scoring
