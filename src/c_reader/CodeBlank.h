// The reading of a code blank: where it stands in its question (the C of its line around it, what the
// listing tells of its names), and what the reader of C proves of a typed answer read as C in that place: the
// same C as a right form there, different from every right form, or neither. Both are read by the reader of C
// (CTokens.h, CSyntax.h, CTypes.h) and compared in their canonical forms (CRewrites.h). A text that is no C in
// the place is different from every form. What the reader proves neither way is run in the paper's program
// (BlankRun.h, PaperScoring.h). Pure text, no widgets.
#pragma once

#include "c_reader/CListing.h"
#include "c_reader/CSyntax.h"
#include "c_reader/CTokens.h"
#include "c_reader/CTypes.h"
#include "c_reader/CUnsetReads.h"
#include "c_reader/MarkedText.h"
#include "content/BlankMarking.h"

#include <QHash>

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
    // Whether nothing but blanks follows the blank on its line: only there may a text end with a comment that
    // "//" opens, which would make the rest of the line a comment too.
    bool endsLine = false;
    // Whether the text is worked out as the program runs: it stands in a function's body, or is a statement or an
    // expression that the words ask for, which a program runs there (false from slotAround). A text outside every
    // function is a constant that C works out as the program compiles.
    bool evaluated = false;
    Listing listing;  // what the program around the blank tells of its names (empty from slotAround)
    // The names that the question's words ask a form to use (empty from slotAround): a name of C right after
    // 用 or 通过, blanks aside ("通过t引用", "用malloc函数"), and "?" where the words name the conditional operator
    // ("写成三目运算表达式"). A right form that uses one asks for it. A name that the words only mention ("从下标i到
    // 下标n-1") asks for nothing.
    QStringList given;
    // The statement that the question's words ask for, by its keyword: "while" for 一个while语句, "do" for a
    // do-while statement, also "for", "if" and "switch"; empty where they ask for none. A right form that is one
    // such statement asks for it.
    QString statement;
    // The name of the function whose body holds the blank, and that body around it (empty from slotAround, and
    // where none does).
    QString function;
    Body body;
};

// The slot of a blank from the text of its line before and after its marker (already in the marking's
// characters: ASCII signs and quotes); no slot when the line is no C. A blank right after the "=" of a
// declaration's initializer stands in that declaration where its ";" ends the line ("int i,n=" before ",m;" is
// read as a declaration), else in the assignment of its name ("int i,n=" alone gives "n =").
Slot slotAround(QStringView before, QStringView after);

// A text put into its slot and read, with the range of tokens that came from the text; nothing when it is
// no C there (its tokens, its grammar or the types of its operands, CTypes.h; a comment that "//" opens at its
// end where the line goes on after the blank), nests deeper than MaxDepth or is longer than MaxLength.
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

// The canonical form of a text in its slot, and its loose form (Reading::loose); nothing when it is not C there.
struct Canonical {
    QString form;
    QString loose;
    QString statement;  // the keyword of the statement that the text is where it is one of them (Slot::statement)
    // Whether the text itself prints or ends the program: a call of printf, puts, putchar or perror, of fprintf,
    // fputs, fputc, putc or fwrite to stdout or stderr, of exit or abort, or a return where the blank stands in
    // main.
    bool acts = false;
    // The objects that the text itself declares: the declarators whose name it writes ("6.6,w" in "float x=____,y;"
    // declares w).
    int declared = 0;
    // Whether the text gives a declarator a first value that its type does not hold (NodeTypes::overflows).
    bool overflows = false;
    // The sizes that its calls of malloc, calloc and realloc ask for, in order: each a sum of counts of the sizes of
    // types and of bytes ("10 double" for 10*sizeof(double), "1 double" for sizeof(double[1]) and for sizeof(*p)
    // where p is a double *, "1 + 1 double" for sizeof(double)+1), "?" where the reader does not count it (the size
    // of a variable).
    QStringList allocations;
};
std::optional<Canonical> canonicalFormsIn(const Slot& slot, QStringView text);

// The names of C that a question's words give (Slot::given), and the statement that they ask for
// (Slot::statement).
QStringList givenNames(const QString& questionText);
QString askedStatement(const QString& questionText);

}  // namespace canonical_c

namespace paper_scoring {

// The place of blank `blank` (its paper-wide number) in the text of its question: the C around its marker
// on its line (canonical_c::slotAround), or, for a blank in words whose answer is a whole statement (it ends
// with ";" or "}", or the listing writes the ";" after it), the statement alone, and for one in words that
// the bank marks as an expression, the expression alone. No place (no C) for the rest, and when the text has
// no marker of the blank. A place holds what the question's listing tells of its names (the types that it
// declares, the names that the code after the blank sets first), the function whose body holds it with that
// body (the question's other blanks holding the keys `keys` gives by their numbers; a blank without one holds
// no code), and a blank whose expected answer is a declaration there is read as one (in a function's body, one that
// empty statements may follow, as statements may stand there).
canonical_c::Slot placeOf(const QString& questionText, int blank, const QString& expected, const BlankMarking& marking,
                          const QHash<int, QString>& keys = {});
// The place of a blank (item 51..70) of a paper set.
canonical_c::Slot placeOf(const PaperSet& set, int item);

// What the reader of C proves of a reading of a typed code blank.
enum class Proof {
    // The same C as a right form in its place: right.
    Same,
    // Wrong without a run: no C in its place (or no place that the reader reads: a blank in words, an exact
    // one, a text past MaxLength), or different from every right form that reads as C there. A form is
    // proved different from a right form where it leaves out a name that the question gives and the form uses
    // (Slot::given), where it takes the sizes of other types (sizeof(p), that is sizeof(double *), for
    // sizeof(double)), where the right form is the statement that the question asks for and the typed one is not
    // (a for statement where a while statement is asked for), where the two differ in one constant alone and its values
    // differ (t*100 for t*10, 6 for
    // 6.6; 6.6f and 8.0 are the values 6.6 and 8), where they differ inside a type name alone (a cast's, a
    // declaration's: (int *) for (double *), long z; for int z;, a qualifier that the right form's type does not
    // have: const float y; for float y;), and where they are
    // one in their loose forms alone (Reading::loose: !(a<b) for a>=b of floating operands). A form that prints or
    // ends the program (Canonical::acts) where no right form does either is different from every one, and so is a
    // form that reads an object of its function before anything has set it (canonical_c::readsUnset), one that
    // gives a declarator a first value that its type does not hold (Canonical::overflows), and one that declares
    // another count of objects than the right form (Canonical::declared: a second declarator where it declares one).
    Different,
    // Valid C in its place that the reader proves neither the same nor different: decided by a run.
    Unknown,
};

// A reading's proof, with the text that the reader read as C: what a run puts into the blank.
struct Proved {
    Proof proof = Proof::Different;
    QString text;
};

// The proofs of an answer's readings: its whole text, its text before a full stop (Different when it has none).
struct ProvedAnswer {
    Proved whole;
    Proved unstopped;
};

// What the reader of C proves of the answers typed in a code blank, against its right forms in its place.
class CodeReading {
public:
    // forms: the blank's right forms; an exact blank and one that is no C are read by no reader of C.
    CodeReading(const canonical_c::Slot& place, const QStringList& forms, bool exact);

    ProvedAnswer proofs(const MarkedAnswer& answer) const;

private:
    struct RightCode {
        canonical_c::Canonical canonical;
        QStringList given;  // the names that the question gives and the form uses
    };

    Proved proofOf(const MarkedReading& reading) const;
    bool provedApart(const canonical_c::Canonical& typed, const RightCode& form) const;

    const canonical_c::Slot& m_place;
    bool m_read = false;
    bool m_acts = false;             // a right form prints or ends the program
    std::vector<RightCode> m_forms;  // the right forms that read as C there
};

}  // namespace paper_scoring
