// What the quiz bank must hold, written down here from the quiz's own tables and never read back from
// the bank: per chapter its N, the choice bank questions it takes and the texts in which it differs from
// them; per group of chapters the text conventions with their tallies; the rows fixed word for word; and
// the review texts quoted for some questions. The content test compares the bank with these tables.
//
// A question is named "chapter k" (k the quiz number), an option "chapter kX".
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace quiz_tables {

constexpr int Stem = -1;  // the field of a difference or a fixed text: Stem, or 0..3 for (A)..(D)

struct Source {
    QString section;
    QList<int> numbers;
};

// A text in which quiz question `number` differs from its trainer twin: the twin's field holds `twin`
// once (after the quiz number has replaced the twin's), and the quiz shows `quiz` in its place.
struct Difference {
    int number = 0;
    int field = Stem;
    QString twin;
    QString quiz;
};

struct ChapterRows {
    ChapterRows(const QString& caption, int count, const QList<Source>& sources, int ownNumber = 0,
                const QList<Difference>& differences = {})
        : caption(caption), count(count), sources(sources), ownNumber(ownNumber), differences(differences)
    {
    }

    QString caption;
    int count = 0;
    QList<Source> sources;  // in quiz order
    int ownNumber = 0;      // the question of the quiz alone, 0 for none
    QList<Difference> differences;
};

// The text conventions of a group of chapters. Empty lists and maps, counts of -1 and unset optionals are
// not fixed.
struct Conventions {
    QString name;
    QStringList chapters;
    // Stems.
    QStringList blankAfterNumber;        // "k. text": one blank after the full stop
    std::optional<QStringList> oneLine;  // exactly these stems are one line
    QMap<QString, int> lines;            // line counts
    int fewestLinesOfALongerStem = 2;
    int mostLines = -1;
    int mostLeadingBlanks = -1;
    int mostTrailingBlanksOfALine = -1;
    std::optional<QStringList> endingInBlank;  // exactly these stems end in a blank
    QMap<QString, int> numberedLine;           // where the numbered line is not the first: its 1-based line
    // The answer blank: each stem holds exactly one, "（）" unless blankForms gives its form (an empty form:
    // the stem has none). It stands on the numbered line, or on the last line for questionLast.
    QMap<QString, QString> blankForms;
    QStringList questionLast;
    std::optional<QStringList> blankBefore;  // exactly these stems have one blank before it
    QStringList closings;                    // what may follow it on its line
    QMap<QString, QString> closingOf;        // what follows it in these stems
    // Options.
    QMap<int, int> captionsByBlanksAfterPrefix;  // blanks after "(A)" -> captions
    QMap<QString, QString> captionBeginnings;    // captions that do not begin "(A)" .. "(D)", and their start
    QMap<int, int> captionsByTrailingBlanks;
    int mostTrailingBlanksOfACaption = -1;
    QMap<QString, int> trailingBlanksOf;  // captions beyond that most
    // Characters: the questions that hold a text (in the stem or a caption), how many questions hold it,
    // or how many stems and captions.
    QMap<QString, QStringList> questionsHolding;
    QMap<QString, int> questionCountHolding;
    QMap<QString, int> textsHolding;
};

// A question fixed word for word. Its stem lines (a null line stands for any number of lines; no lines: the
// stem is not fixed) and its captions (an empty one is not fixed).
struct FixedRow {
    QString chapter;
    int number = 0;
    QStringList stem;
    QStringList options = {QString(), QString(), QString(), QString()};
};

// Lines of the review text of a question, from line `from` (1-based) on; from 1 the whole text. They are
// compared character for character, blanks and ideographic spaces included.
struct ReviewText {
    QString chapter;
    int number = 0;
    int from = 1;
    QStringList lines;
};

// The number of lines (stem and program) of the question text the review shows.
struct ReviewShape {
    QString chapter;
    int number = 0;
    int lines = 0;
};

const QList<ChapterRows>& chapters();
const QList<Conventions>& conventions();
const QList<FixedRow>& fixedRows();
const QList<ReviewText>& reviewTexts();
const QList<ReviewShape>& reviewShapes();
// The gap between the two options of line `line` (0 or 1) of a review text that shows two options to a
// line: a regular expression for the run of blanks and ideographic spaces before "(B)" or "(D)".
QString reviewGapPattern(const QString& chapter, int number, int line);
// The questions whose program the quiz shows otherwise than the trainer does and that ask what it prints:
// the test compiles and runs them.
const QStringList& changedPrograms();

}  // namespace quiz_tables
