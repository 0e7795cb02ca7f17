// The first step of the marking of a typed blank: its characters folded. Every character is read in its
// marked form, blanks are dropped where they part nothing, and what the readings after this step read of an
// answer (the comparison with the right forms, the reader of C, the words) is made here once
// (markedAnswer). Pure text, no widgets. docs/MARKING.md describes the marking.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace paper_scoring {

// A decimal digit.
inline bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A character of a name of C (also of a number): an ASCII letter, a digit or "_".
inline bool isNameCharacter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_' || isDigit(c);
}

// A blank of any kind: the ASCII blank, a tab, a line break (LF, CR, NEL, the line and paragraph
// separators), the no-break space and every other space of Unicode (U+1680, U+2000-U+200A, U+202F, U+205F,
// the ideographic space U+3000). A one-line box keeps a tab or a line break that is pasted into it.
bool isBlank(QChar c);

// Whether a typed text holds nothing to read: it is empty, or holds blanks of any kind and the characters that a
// paste brings and nobody sees alone. Such a box is unanswered, as an empty one is.
bool holdsNothing(const QString& typed);

// The text with every character in its marked form outside string and character literals: the full-width
// forms of ASCII characters (U+FF01-U+FF5E) as ASCII, a blank of any kind as the ASCII blank, typographic
// quotes as ASCII quotes; the characters that a paste brings and nobody sees dropped. Inside a literal every
// character stands as typed, but the quote that closes it; a CR LF is one line break.
QString markedForms(const QString& text);

// The text as the marking compares it: every character in its marked form, blanks only where they part
// what they stand between (see MarkedText.cpp).
QString foldedForMarking(const QString& text);

// The text of an exact blank as the marking compares it: every character in its marked form, every blank
// kept but those after the whole text.
QString exactForMarking(const QString& text);

// One way of reading a typed text, as each reading after the folding takes it.
struct MarkedReading {
    // The text folded (exactly, for an exact blank) and, where the listing writes its own ";" after the blank,
    // the text without the one ";" more that ends it: what is compared with the right forms, folded alike.
    QStringList folded;
    // The same two in their marked forms without the blanks around them: what the reader of C reads.
    QStringList code;
    // The text folded, never exactly: what the reading of words reads.
    QString worded;
    qsizetype length = 0;  // the length of the text as typed
};

// A typed answer as the marking reads it: the whole text and, when it ends with the full stop "。" of a
// sentence (blanks after it aside) and holds something else, the text before the full stop.
struct MarkedAnswer {
    MarkedReading whole;
    std::optional<MarkedReading> unstopped;
};

MarkedAnswer markedAnswer(const QString& typed, bool exact, bool semicolonAfter);

// What a reading after the folding takes of an answer: its whole text, its text before the full stop.
struct Taken {
    bool whole = false;
    bool unstopped = false;
};

}  // namespace paper_scoring
