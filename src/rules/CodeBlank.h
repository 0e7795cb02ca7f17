// The reading of a code blank: where it stands in its question (the C of its line around it, what the
// listing tells of its names), and whether a typed answer, read as C in that place, is the same C as a right
// form there: both are read by the reader of C (CTokens.h, CSyntax.h, CTypes.h) and compared in their
// canonical forms (CRewrites.h). A text that is no C in the place is the same as nothing. Pure text, no
// widgets.
#pragma once

#include "content/BlankMarking.h"
#include "rules/CListing.h"
#include "rules/CSyntax.h"
#include "rules/CTokens.h"
#include "rules/CTypes.h"
#include "rules/MarkedText.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

class PaperSet;

namespace canonical_c {

// The longest text that is read in a slot; a longer one, which no blank's answer comes near, is not read,
// so that a box of any length is marked in little time.
inline constexpr int MaxLength = 2000;

// Where a blank stands: the code of the line before and after it that makes one expression or statement
// with it. A blank inside the brackets of if, while or switch, or in a part of a for header, is an
// expression; a blank in a statement of its own, or one that a statement's other tokens surround, stands in
// statements (with the ";" that ends them).
struct Slot {
    Grammar grammar = Grammar::None;
    QString before;  // tokens joined by a blank
    QString after;
    Listing listing;  // what the program around the blank tells of its names (empty from slotAround)
};

// The slot of a blank from the text of its line before and after its marker (already in the marking's
// characters: ASCII signs and quotes); no slot when the line is no C. A blank right after the "=" of a
// declaration's initializer stands in the assignment of its name: "int i,n=" gives "n =".
Slot slotAround(QStringView before, QStringView after);

// A text put into its slot and read, with the range of tokens that came from the text; nothing when it is
// no C there (its tokens, its grammar or the types of its operands, CTypes.h), nests deeper than MaxDepth
// or is longer than MaxLength.
struct Filled {
    std::vector<Token> tokens;  // each token's begin and end within its own part: before, text or after
    Node tree;
    NodeTypes types;
    int textFirst = 0;  // the text's tokens: [textFirst, textEnd)
    int textEnd = 0;
};
std::optional<Filled> filledIn(const Slot& slot, QStringView text);

// The canonical form of a text in its slot; nothing when it is not C there.
std::optional<QString> canonicalIn(const Slot& slot, QStringView text);

}  // namespace canonical_c

namespace paper_scoring {

// The place of blank `blank` (its paper-wide number) in the text of its question: the C around its marker
// on its line (canonical_c::slotAround), or, for a blank in words whose answer is a whole statement (it ends
// with ";" or "}", or the listing writes the ";" after it), the statement alone, and for one in words that
// the bank marks as an expression, the expression alone. No place (no C) for the rest, and when the text has
// no marker of the blank. A place holds what the question's listing tells of its names (the types that it
// declares, the names that the code after the blank sets first), and a blank whose expected answer is a
// declaration there is read as one.
canonical_c::Slot placeOf(const QString& questionText, int blank, const QString& expected, const BlankMarking& marking);
// The place of a blank (item 51..70) of a paper set.
canonical_c::Slot placeOf(const PaperSet& set, int item);

// Whether the answers typed in a code blank are the same C as one of its right forms in its place.
class CodeReading {
public:
    // forms: the blank's right forms; an exact blank and one that is no C are read by no reader of C.
    CodeReading(const canonical_c::Slot& place, const QStringList& forms, bool exact);

    // Which readings of the answer (its whole text, its text before a full stop) are the same C as a right form.
    Taken takes(const MarkedAnswer& answer) const;

private:
    bool same(const MarkedReading& reading) const;

    const canonical_c::Slot& m_place;
    bool m_read = false;
    QStringList m_forms;  // the canonical forms of the right forms that read as C there
};

}  // namespace paper_scoring
