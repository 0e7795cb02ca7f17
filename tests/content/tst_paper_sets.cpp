// The written paper-set banks: a bank for every set of the table from paper set to window and a window
// for every bank, each bank against its table (PaperSetTables.cpp) and the text conventions of the exam
// window, a question that two papers share keyed alike, and every marked program compiled and run
// (ProgramCheck.h). A missing set fails. The full-score hand-in of every set in its exam window is in
// tests/written_exam.
#include "CoreTestSupport.h"
#include "PaperSetTables.h"
#include "ProgramCheck.h"

#include <QDir>
#include <QRegularExpression>

#include "c_reader/DrawnCases.h"
#include "c_reader/PaperProgram.h"
#include "content/ContentLibrary.h"
#include "content/PaperSet.h"
#include "content/TomlReader.h"
#include "rules/ExamWindows.h"
#include "rules/PaperScoring.h"

namespace {

using paper_tables::addSetRows;
using paper_tables::FixedText;
using paper_tables::SetTable;

const QString CrLf = QStringLiteral("\r\n");

// The bank of set n, or an empty text when it is missing.
QString bankPath(int setNumber)
{
    const ContentLibrary library;
    const QString relative = PaperSet::relativePath(setNumber);
    return library.exists(relative) ? library.path(relative) : QString();
}

// Loads the built-in bank of set n; fails the test and returns false when it is missing or malformed.
bool loadBuiltInSet(int setNumber, PaperSet& set)
{
    const QString path = bankPath(setNumber);
    if (path.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("the built-in paper set %1 is missing").arg(setNumber)), __FILE__,
                     __LINE__);
        return false;
    }
    try {
        set = PaperSet::load(path);
    } catch (const ContentError& error) {
        QTest::qFail(error.what(), __FILE__, __LINE__);
        return false;
    }
    return true;
}

int lineCount(const QString& text)
{
    return int(text.count(CrLf)) + 1;
}

// The blanks that fill-in question k owns: one each, and two each for the last two (18 questions) or
// the last three (17 questions).
QList<int> ownedBlanks(int k, int fillInCount)
{
    const int single = fillInCount == 18 ? 16 : 14;
    if (k <= single)
        return {k};
    const int first = single + 1 + 2 * (k - single - 1);
    return {first, first + 1};
}

class Faults {
public:
    void operator<<(const QString& fault) { m_faults << fault; }
    bool isEmpty() const { return m_faults.isEmpty(); }
    QString report() const { return m_faults.join(QLatin1Char('\n')); }

    // A stored text: not empty, no tab, line breaks only as CR LF and never at either end, and the
    // number of lines its table gives.
    void text(const QString& what, const QString& text, int lines)
    {
        if (text.isEmpty()) {
            *this << what + QStringLiteral(" is empty");
            return;
        }
        if (text.contains(QLatin1Char('\t')))
            *this << what + QStringLiteral(" holds a tab");
        const QString unpaired = QString(text).remove(CrLf);
        if (unpaired.contains(QLatin1Char('\r')) || unpaired.contains(QLatin1Char('\n')))
            *this << what + QStringLiteral(" holds a CR or LF outside a CR LF pair");
        if (text.startsWith(CrLf) || text.endsWith(CrLf))
            *this << what + QStringLiteral(" begins or ends with a line break");
        if (lineCount(text) != lines)
            *this << QStringLiteral("%1 has %2 lines instead of %3").arg(what).arg(lineCount(text)).arg(lines);
    }

    void equal(const QString& what, const QString& actual, const QString& expected)
    {
        if (actual != expected)
            *this << QStringLiteral("%1 is \"%2\" instead of \"%3\"").arg(what, actual, expected);
    }

private:
    QStringList m_faults;
};

void checkChoices(const PaperSet& set, const SetTable& table, Faults& faults)
{
    // "（）" with up to three blanks (ASCII or ideographic) inside, or the ASCII "()" or "( )".
    static const QRegularExpression placeholder(QStringLiteral("（[ 　]{0,3}）|\\( ?\\)"));
    QMap<QChar, int> tally;
    for (int q = 1; q <= set.choices.size(); ++q) {
        const PaperChoiceQuestion& question = set.choices[q - 1];
        const QString name = QStringLiteral("choice %1").arg(q);
        faults.text(name + QStringLiteral(" text"), question.questionText, table.questionLines.value(q, 1));
        if (!question.questionText.contains(QRegularExpression(QStringLiteral("^%1\\.(?!\\d)").arg(q))))
            faults << name + QStringLiteral(" does not begin with \"%1.\"").arg(q);
        const QStringList lines = question.questionText.split(CrLf);
        const auto asks = [&](int line) {
            return line >= 1 && line <= lines.size() && lines[line - 1].contains(placeholder);
        };
        if (table.listingGaps.contains(q)) {
            const QString gap = table.listingGaps.value(q);
            const QRegularExpression exactRun(QStringLiteral("(?<!_)%1(?!_)").arg(gap));
            static const QRegularExpression parenthesised(QStringLiteral("（ {0,3}）"));
            if (!lines.mid(1).join(CrLf).contains(exactRun) || question.questionText.contains(parenthesised))
                faults << name + QStringLiteral(" does not hold its gap %1 in its listing alone").arg(gap);
        } else if (table.withoutPlaceholder.contains(q)) {
            // "()" inside a listing is code ("main()"), so only the question's own lines are looked at.
            static const QRegularExpression fullWidth(QStringLiteral("（[ 　]{0,3}）"));
            if (asks(1) || asks(int(lines.size())) || question.questionText.contains(fullWidth))
                faults << name + QStringLiteral(" has an answer placeholder, but its table says it has none");
        } else if (table.placeholderLines.contains(q)) {
            if (!asks(table.placeholderLines.value(q)))
                faults << name + QStringLiteral(" has no answer placeholder on line %1")
                                     .arg(table.placeholderLines.value(q));
        } else if (!asks(1) && !asks(int(lines.size()))) {
            faults << name + QStringLiteral(" has no answer placeholder on its first or last line");
        }

        const QStringList options{question.optionA, question.optionB, question.optionC, question.optionD};
        for (int letter = 0; letter < 4; ++letter) {
            const QChar upper(u'A' + letter);
            const QString prefix = q > table.halfWidthOptionsUpTo       ? QStringLiteral("（%1）").arg(upper)
                                   : table.unspacedPrefixes.contains(q) ? QStringLiteral("(%1)").arg(upper)
                                                                        : QStringLiteral("(%1) ").arg(upper);
            const QString what = QStringLiteral("%1 option %2").arg(name).arg(upper);
            const int optionLines = table.optionLinesEach.contains(q) ? table.optionLinesEach.value(q).value(letter)
                                                                      : table.optionLines.value(q, 1);
            faults.text(what, options[letter], optionLines);
            if (!options[letter].startsWith(prefix) || options[letter].size() == prefix.size() ||
                options[letter].at(prefix.size()).isSpace())
                faults << QStringLiteral("%1 does not begin with \"%2\" followed by its text").arg(what, prefix);
        }
        faults.equal(name + QStringLiteral(" key"), question.answerKey, table.keys.mid(q - 1, 1));
        ++tally[question.answerKey.isEmpty() ? QChar() : question.answerKey.at(0)];
        faults.text(name + QStringLiteral(" analysis"), question.questionAnalysis, table.analysisLines.value(q, 1));
    }
    if (tally != table.tally)
        faults << QStringLiteral("the keys do not give the tally of A, B, C and D");
}

void checkFillIns(const PaperSet& set, const SetTable& table, Faults& faults)
{
    static ContentLibrary library;
    const paper_scoring::WordedTable& worded = paper_scoring::WordedTable::of(library);
    static const QRegularExpression anyMarker(QStringLiteral("【(\\d+)】"));
    for (int k = 1; k <= set.blankQuestionCount(); ++k) {
        const PaperBlankQuestion& question = set.blankQuestions[k - 1];
        const QString name = QStringLiteral("fill-in %1").arg(k);
        faults.text(name + QStringLiteral(" text"), question.blankQuestionText, table.fillInLines.value(k, 1));
        if (!question.blankQuestionText.contains(QRegularExpression(QStringLiteral("^%1\\.(?!\\d)").arg(k))))
            faults << name + QStringLiteral(" does not begin with \"%1.\"").arg(k);
        const QList<int> owned = ownedBlanks(k, table.fillInCount);
        if (question.blanks != owned)
            faults << name + QStringLiteral(" owns the wrong blanks");
        QList<int> marked;
        for (const QRegularExpressionMatch& match : anyMarker.globalMatch(question.blankQuestionText))
            marked << match.captured(1).toInt();
        if (marked != owned)
            faults << name + QStringLiteral(" does not carry the markers of its blanks, in rising order");
        for (int j : owned) {
            const QRegularExpression framed(
                QStringLiteral("(?<!_)_{%1,4}【%2】_{2,4}(?!_)").arg(table.fewestUnderscoresBeforeMarker).arg(j));
            if (!question.blankQuestionText.contains(framed))
                faults << QStringLiteral("%1: the marker of blank %2 is not framed by underscores").arg(name).arg(j);
            const QString marker = table.blankMarkers.value(j);
            if (!marker.isEmpty() && !question.blankQuestionText.contains(QRegularExpression(
                                         QStringLiteral("(?<!_)%1(?!_)").arg(QRegularExpression::escape(marker)))))
                faults << QStringLiteral("%1: blank %2 is not marked \"%3\"").arg(name).arg(j).arg(marker);
        }
        faults.text(name + QStringLiteral(" analysis"), question.questionAnalysis,
                    table.analysisLines.value(50 + k, 1));
    }
    for (int j = 1; j <= set.blankAnswers.size(); ++j) {
        const QString& answer = set.blankAnswers[j - 1];
        const QString name = QStringLiteral("blank %1").arg(j);
        faults.text(name, answer, 1);
        faults.equal(name, answer, table.answers.value(j - 1));
        if (answer != answer.trimmed())
            faults << name + QStringLiteral(" begins or ends with a blank");
        const BlankMarking marking = set.blankMarking(50 + j);
        for (int i = 0; i < marking.accepted.size(); ++i) {
            const QString& form = marking.accepted[i];
            const QString what = QStringLiteral("accepted answer \"%1\" of %2").arg(form, name);
            faults.text(what, form, 1);
            if (form != form.trimmed())
                faults << what + QStringLiteral(" begins or ends with a blank");
            // A form that the expected answer, an earlier form or a rule of the blank makes right already
            // adds nothing; so does one that is the same C as them in the blank's place, and one that the table
            // of worded answers gives a blank in words.
            BlankMarking without = marking;
            without.accepted = marking.accepted.mid(0, i);
            if (paper_scoring::judgeBlank(form, answer, without, paper_scoring::placeOf(set, 50 + j),
                                          paper_scoring::wordingOf(set, 50 + j, worded)) ==
                paper_scoring::Verdict::Right)
                faults << what + QStringLiteral(" is marked right without it");
        }
    }
}

void checkLeadIns(const PaperSet& set, const SetTable& table, Faults& faults)
{
    if (table.analysisLeadIns.isEmpty())
        return;
    static const QRegularExpression anyLeadIn(QStringLiteral("^\\s*(评析|解析)："));
    for (int card = 1; card <= 50 + set.blankQuestionCount(); ++card) {
        const QString analysis = set.questionAnalysis(card);
        const QString leadIn = table.analysisLeadIns.value(card);
        if (leadIn.isEmpty() ? analysis.contains(anyLeadIn) : !analysis.startsWith(leadIn))
            faults << QStringLiteral("analysis %1 does not begin with the lead-in \"%2\"").arg(card).arg(leadIn);
    }
}

QString fixedElement(const PaperSet& set, const FixedText& fixed)
{
    switch (fixed.element) {
    case FixedText::QuestionText:
        return set.questionText(fixed.index);
    case FixedText::OptionA:
        return set.option(fixed.index, 0);
    case FixedText::OptionB:
        return set.option(fixed.index, 1);
    case FixedText::OptionC:
        return set.option(fixed.index, 2);
    case FixedText::OptionD:
        return set.option(fixed.index, 3);
    case FixedText::BlankQuestionText:
        return set.blankQuestionText(fixed.index);
    case FixedText::Analysis:
        return set.questionAnalysis(fixed.index);
    }
    return {};
}

}  // namespace

// How a form of a code blank runs in its program (the fill check of its question), beside the blank's expected
// answer: alike (it prints what the answer prints), otherwise (it prints something else, or fails to compile or
// to end), not at all (no fill check owns the blank), or not as C: the program does not compile as ISO C
// (program_check::Program::strict), while it does with the answer.
enum class Runs { Alike, Otherwise, NoProgram, NotC };

struct CodeForm {
    int setNumber;
    int blank;
    const char* typed;
    paper_scoring::Verdict verdict;
    Runs runs;
    const char* input = nullptr;  // the program's input in place of the question's, under which the answer
                                  // prints its expected output too
};

constexpr auto Right = paper_scoring::Verdict::Right;
constexpr auto Wrong = paper_scoring::Verdict::Wrong;

// The forms of the code blanks of the ten papers that C read by value and by meaning makes right, and close
// forms beside them that stay wrong: a floating constant by its value (not a float for a double, nor an
// integer), a comparison negated where the listing's types make that exact (not the other comparison, not the
// negation of one operand alone, not floating sides, which a NaN tells apart), the address of what a pointer or
// an array points to and of its first element (not of another element or row, not the element itself),
// a statement's closing ";" (not two), a first value of a declaration (not another type, not a second
// variable), the size of what a pointer points to for its type (not the pointer's size, not a member's), the
// operands of a comparison mirrored with their side effects (not the other comparison), a statement in a block
// of its own (not another statement). A wrong form that runs alike is wrong by what it says in C, which its
// program does not show: another type, another pointer whose value the program does not need, a NaN that the
// question's input lacks.
const CodeForm CodeForms[] = {
    {1, 8, "p=(double*)malloc(sizeof(double));;", Wrong, Runs::Alike},
    {1, 8, "p=(double *)malloc(sizeof(*p))", Right, Runs::Alike},
    {1, 8, "p=malloc(sizeof *p);", Right, Runs::Alike},
    {1, 8, "p=(double *)malloc(sizeof(p[0]))", Right, Runs::Alike},
    {1, 8, "p=(double *)malloc(sizeof(p))", Wrong, Runs::Alike},
    {1, 8, "p=(double *)malloc(sizeof(*&p))", Wrong, Runs::Alike},
    {1, 10, "t*10.0", Wrong, Runs::Alike},
    {1, 13, "!(*t=='\\0')", Right, Runs::Alike},
    {1, 13, "!(*t==0)", Right, Runs::Alike},
    {1, 13, "!(t[0]=='\\0')", Right, Runs::Alike},
    {1, 13, "*&t[0]", Right, Runs::Alike},
    {1, 13, "!(*t!='\\0')", Wrong, Runs::Otherwise},
    {1, 13, "!*t", Wrong, Runs::Otherwise},
    {1, 13, "*&t[1]", Wrong, Runs::Otherwise},
    {1, 19, "(&a[0][0])[i]", Right, Runs::Alike},
    {1, 19, "*(&a[0][0]+i)", Right, Runs::Alike},
    {1, 19, "(&a[1][0])[i]", Wrong, Runs::Otherwise},
    {1, 20, "(&b[i][0])[0]", Right, Runs::Alike},
    {1, 20, "*&b[i][0]", Right, Runs::Alike},
    {1, 20, "(&b[i][1])[0]", Wrong, Runs::Otherwise},
    {1, 20, "&b[i][0]", Wrong, Runs::Otherwise},
    {2, 12, "*&s[0]-*t", Right, Runs::Alike},
    {2, 12, "*&s[1]-*t", Wrong, Runs::Otherwise},
    {2, 19, "n/16.0", Wrong, Runs::Alike},
    {2, 20, "(&c[0])[i]", Right, Runs::Alike},
    {2, 20, "*(&c[0]+i)", Right, Runs::Alike},
    {2, 20, "*&c[0]", Wrong, Runs::Otherwise},
    {3, 9, "6.60", Right, Runs::Alike},
    {3, 9, "6.600", Right, Runs::Alike},
    {3, 9, "0.66e1", Right, Runs::Alike},
    {3, 9, "66e-1", Right, Runs::Alike},
    {3, 9, ".66e1", Right, Runs::Alike},
    {3, 9, "6.6e0", Right, Runs::Alike},
    {3, 9, "6.60E0", Right, Runs::Alike},
    {3, 8, "p=(struct aa *)malloc(sizeof(*p));", Right, Runs::Alike},
    {3, 8, "p=malloc(sizeof *p)", Right, Runs::Alike},
    {3, 8, "p=(struct aa *)malloc(sizeof(p));", Wrong, Runs::Alike},
    {3, 8, "p=(struct aa *)malloc(sizeof(p->x));", Wrong, Runs::Alike},
    {3, 9, "6.06", Wrong, Runs::Otherwise},
    {3, 9, "66", Wrong, Runs::Otherwise},
    {3, 9, "6", Wrong, Runs::Otherwise},
    {3, 9, "6.5", Wrong, Runs::Otherwise},
    {3, 9, "6.6f", Wrong, Runs::Alike},
    {3, 13, "(&a[i][0])[j]+b[i][j]", Right, Runs::Alike},
    {3, 13, "(&a[0][0])[j]+b[i][j]", Wrong, Runs::Otherwise},
    {3, 14, "strlen(&str[0])-1", Right, Runs::Alike},
    {3, 14, "strlen(&str[1])-1", Wrong, Runs::Otherwise},
    {3, 17, "0.0", Wrong, Runs::Alike},
    {3, 18, "&s[0]", Right, Runs::Alike},
    {3, 18, "&*s", Right, Runs::Alike},
    {3, 18, "&s[1]", Wrong, Runs::Otherwise},
    {3, 18, "&s", Wrong, Runs::Alike},
    {3, 20, "n++;;", Wrong, Runs::Alike},
    {3, 20, "{n++;}", Right, Runs::Alike},
    {3, 20, "{n--;}", Wrong, Runs::Otherwise},
    {4, 11, "!(i%2==0)", Right, Runs::Alike},
    {4, 11, "!(i%2!=1)", Right, Runs::Alike},
    {4, 11, "!(1!=i%2)", Right, Runs::Alike},
    {4, 11, "!(i%2==1)", Wrong, Runs::Otherwise},
    {4, 11, "!(i%2)", Wrong, Runs::Otherwise},
    {4, 11, "!i%2==0", Wrong, Runs::Otherwise},
    {4, 16, "!(*++t=='\\0')", Right, Runs::Alike},
    {4, 16, "!(*(++t)==0)", Right, Runs::Alike},
    {4, 16, "!(*++t!='\\0')", Wrong, Runs::Otherwise},
    {4, 16, "'\\0'!=*++t", Right, Runs::Alike},
    {4, 16, "0!=*(++t)", Right, Runs::Alike},
    {4, 16, "'\\0'==*++t", Wrong, Runs::Otherwise},
    {4, 16, "'\\0'!=*t++", Wrong, Runs::Otherwise},
    {4, 16, "!(*t++=='\\0')", Wrong, Runs::Otherwise},
    {4, 19, "&s[0]-1", Right, Runs::Alike},
    {4, 19, "&*(s-1)", Right, Runs::Alike},
    {4, 19, "&(s-1)[0]", Right, Runs::Alike},
    {4, 19, "&*(s-2)", Wrong, Runs::Otherwise},
    {4, 19, "&s[0]-2", Wrong, Runs::Otherwise},
    {4, 19, "&s[-1]", Wrong, Runs::Alike},
    {5, 13, "(&t[0])[3]", Right, Runs::Alike},
    {5, 13, "(&t[1])[3]", Wrong, Runs::Otherwise},
    {5, 15, "sp=&str[0][0]", Right, Runs::Alike},
    {5, 15, "sp=&str[0][0];", Right, Runs::Alike},
    {5, 15, "sp=&**str", Right, Runs::Alike},
    {5, 15, "sp=&*str[0]", Right, Runs::Alike},
    {5, 15, "sp=&str[0][1]", Wrong, Runs::Alike},
    {5, 16, "sp=&str[i][0]", Right, Runs::Alike},
    {5, 16, "sp=&*str[i]", Right, Runs::Alike},
    {5, 16, "sp=&(*(str+i))[0]", Right, Runs::Alike},
    {5, 16, "sp=&str[i+1][0]", Wrong, Runs::Otherwise},
    {5, 16, "sp=&str[i][1]", Wrong, Runs::Otherwise},
    {5, 19, "float y=0;", Wrong, Runs::Otherwise},
    {5, 19, "double y=0;", Wrong, Runs::Otherwise},
    {6, 7, "(a+b>c)&&(a+c>b)&&(b+c>a)", Right, Runs::Alike, "nan 3 4"},
    {6, 7, "!(a+b<=c)&&!(a+c<=b)&&!(b+c<=a)", Wrong, Runs::Otherwise, "nan 3 4"},
    {6, 7, "!(a+b<=c)&&!(a+c<=b)&&!(b+c<=a)", Wrong, Runs::Alike},
    {6, 12, "&*p+n", Right, Runs::Alike},
    {6, 12, "&p[1]+n", Wrong, Runs::Otherwise},
    {6, 15, "!(i>=10)", Right, Runs::Alike},
    {6, 15, "!(10<=i)", Right, Runs::Alike},
    {6, 15, "!(i>9)", Right, Runs::Alike},
    {6, 15, "!(i>=9)", Wrong, Runs::Otherwise},
    {6, 15, "!(i<10)", Wrong, Runs::Otherwise},
    {6, 16, "!(j%3==0)", Right, Runs::Alike},
    {6, 16, "!(0==j%3)", Right, Runs::Alike},
    {6, 16, "!(j%3!=0)", Wrong, Runs::Otherwise},
    {6, 16, "!j%3==0", Wrong, Runs::Otherwise},
    {6, 16, "!(j%3)", Wrong, Runs::Otherwise},
    {7, 6, "max=!(a<=b)?a:b;", Wrong, Runs::Alike},
    {7, 15, "*&pk[0]=a[i]", Right, Runs::Alike},
    {7, 16, "pk", Right, Runs::Alike},
    {7, 16, "&pk[0]", Right, Runs::Alike},
    {7, 16, "&*pk", Right, Runs::Alike},
    {7, 19, "!(p==NULL)", Right, Runs::Alike},
    {7, 19, "!(NULL==p)", Right, Runs::Alike},
    {7, 19, "!(p!=NULL)", Wrong, Runs::Otherwise},
    {7, 19, "!p==NULL", Wrong, Runs::Alike},
    {7, 20, "(&*p)->next", Right, Runs::Alike},
    {8, 7, "p=(double *)malloc(sizeof(double));;", Wrong, Runs::Alike},
    {8, 7, "p=(double *)malloc(sizeof *p)", Right, Runs::Alike},
    {8, 7, "p=malloc(sizeof(*p));", Right, Runs::Alike},
    {8, 7, "p=(double *)malloc(sizeof(&p))", Wrong, Runs::Alike},
    {8, 15, "strlen(&a[0])", Right, Runs::Alike},
    {8, 15, "strlen(&*a)", Right, Runs::Alike},
    {8, 15, "strlen(&a[1])", Wrong, Runs::Otherwise},
    {8, 16, "!(a[i]<=a[j])", Right, Runs::Alike},
    {8, 16, "!(a[j]>=a[i])", Right, Runs::Alike},
    {8, 16, "(&a[0])[i]>a[j]", Right, Runs::Alike},
    {8, 16, "!(a[i]>=a[j])", Wrong, Runs::Otherwise},
    {8, 16, "!(a[i]<a[j])", Wrong, Runs::Alike},
    {8, 17, "!(i>=n)", Right, Runs::Alike},
    {8, 17, "!(n<=i)", Right, Runs::Alike},
    {8, 17, "!(i<n)", Wrong, Runs::Otherwise},
    {8, 18, "(&a[0])[i]", Right, Runs::Alike},
    {8, 18, "*&a[0]", Wrong, Runs::Otherwise},
    {8, 19, "(!(feof(fp)!=0))", Right, Runs::Alike},
    {8, 19, "(!(feof(fp)==0))", Wrong, Runs::Otherwise},
    {8, 19, "(0==feof(fp))", Right, Runs::Alike},
    {8, 19, "(0!=feof(fp))", Wrong, Runs::Otherwise},
    {9, 9, "k=p;;", Wrong, Runs::Alike},
    {9, 9, "{k=p;}", Right, Runs::Alike},
    {9, 9, "{k=p;};", Right, Runs::Alike},
    {9, 9, "{k=s[p];}", Wrong, Runs::Otherwise},
    {9, 9, "{k=p}", Wrong, Runs::Otherwise},
    {9, 12, "!(low<high)", Right, Runs::Alike},
    {9, 12, "!(high>low)", Right, Runs::Alike},
    {9, 12, "!(low>high)", Wrong, Runs::Otherwise},
    {9, 12, "!(low<=high)", Wrong, Runs::Alike},
    {10, 8, "while(head!=NULL){n++;head=head->next;};", Right, Runs::Alike},
    {10, 8, "while(!(head==NULL)){n++;head=head->next;};", Right, Runs::Alike},
    {10, 8, "while(head!=NULL){n++;head=head->next;};;", Wrong, Runs::Alike},
    {10, 8, "while(!(head!=NULL)){n++;head=head->next;};", Wrong, Runs::Otherwise},
    {10, 13, "!(q>=p+n)", Right, Runs::Alike},
    {10, 13, "!(p+n<=q)", Right, Runs::Alike},
    {10, 13, "!(q<p+n)", Wrong, Runs::Otherwise},
    {10, 15, "!(b[i][t]<=b[i][j])", Right, Runs::Alike},
    {10, 15, "!(b[i][j]>=b[i][t])", Right, Runs::Alike},
    {10, 15, "(&b[i][0])[t]>b[i][j]", Right, Runs::Alike},
    {10, 15, "!(b[i][t]>=b[i][j])", Wrong, Runs::Otherwise},
    {10, 16, "(&b[i][0])[t]", Right, Runs::Alike},
    {10, 16, "*(&b[i][0]+t)", Right, Runs::Alike},
    {10, 16, "(&b[0][0])[t]", Wrong, Runs::Otherwise},
    {10, 17, "int z=0;", Right, Runs::Alike},
    {10, 17, "int z = 0 ;", Right, Runs::Alike},
    {10, 17, "int z=1;", Right, Runs::Alike},
    {10, 17, "int z=-1;", Right, Runs::Alike},
    {10, 17, "int z='\\0';", Right, Runs::Alike},
    {10, 17, "int z=0", Wrong, Runs::Otherwise},
    {10, 17, "long z=0;", Wrong, Runs::Alike},
    {10, 17, "int z=0,w;", Wrong, Runs::Alike},
    {10, 17, "int z=*x;", Wrong, Runs::Alike},
    {10, 18, "sub(&*t1,&*t2);", Right, Runs::Alike},
    {10, 20, "&*head->next", Right, Runs::Alike},
    {10, 20, "&head->next[0]", Right, Runs::Alike},
    {9, 19, "(&*p)->data", Right, Runs::Alike},
    {9, 19, "(&p[0])->data", Right, Runs::Alike},
    {9, 19, "(&*q)->data", Wrong, Runs::Otherwise},
    {10, 18, "{sub(t1,t2);}", Right, Runs::Alike},
    {10, 18, "{sub(t1,t1);}", Wrong, Runs::Otherwise},
    {10, 18, "sub(&t1[0],&t1[0]);", Wrong, Runs::Otherwise},

    // Forms that are no C in their place, beside close forms that are: none is right, whatever a rewrite would
    // make of it, and the compiler refuses each in its program. A number or a suffix that C does not write, an
    // escape that C does not have, a line break pasted inside a character constant or a string literal (LF or
    // CR LF), a constant that its type does not hold as a first value (1e99 converts to int undefined, as
    // 2147483648 takes another value), an operator applied to a structure or to what is no pointer, a
    // structure assigned a number.
    {1, 10, "t*'\\12'", Right, Runs::Alike},
    {1, 10, "t*'\\xa'", Right, Runs::Alike},
    {1, 10, "t*'\\n'", Right, Runs::Alike},
    {1, 10, "t*'\n'", Wrong, Runs::NotC},
    {1, 10, "t*'\r\n'", Wrong, Runs::NotC},
    {1, 10, "t*'\\q'", Wrong, Runs::NotC},
    {1, 10, "t*'\\x'", Wrong, Runs::NotC},
    {1, 10, "t*'\\u000a'", Wrong, Runs::NotC},
    {1, 10, "t*10uu", Wrong, Runs::NotC},
    {1, 13, "*t!='\\x0'", Right, Runs::Alike},
    {1, 13, "*t!='\\000'", Right, Runs::Alike},
    {1, 13, "*t!='\\x000'", Right, Runs::Alike},
    {1, 13, "*t!='\\0\n'", Wrong, Runs::NotC},
    {1, 13, "*t!='\\e'", Wrong, Runs::NotC},
    {1, 13, "*t!='\\400'", Wrong, Runs::NotC},
    {1, 13, "*t!='\\x100'", Wrong, Runs::NotC},
    {1, 13, "*t!='\\u0000'", Wrong, Runs::NotC},
    {6, 15, "i<012", Right, Runs::Alike},
    {6, 15, "i<'\\n'", Right, Runs::Alike},
    {6, 15, "i<'\n'", Wrong, Runs::NotC},
    {6, 15, "i<'\r\n'", Wrong, Runs::NotC},
    {6, 15, "i<10lul", Wrong, Runs::NotC},
    {6, 15, "i<0x", Wrong, Runs::NotC},
    {6, 6, "printf(\"a=%d,b=%d\\n\",a,b);", Right, Runs::Alike},
    {6, 6, "printf(\"a=%d,b=%d\n\",a,b);", Wrong, Runs::NotC},
    {10, 17, "int z=0x0;", Right, Runs::Alike},
    {10, 17, "int z=1L;", Right, Runs::Alike},
    {10, 17, "int z=-2147483648;", Right, Runs::Alike},
    {10, 17, "int z=1.5;", Right, Runs::Alike},
    {10, 17, "int z='a';", Right, Runs::Alike},
    {10, 17, "int z=1uu;", Wrong, Runs::NotC},
    {10, 17, "int z=1lul;", Wrong, Runs::NotC},
    {10, 17, "int z=1LLL;", Wrong, Runs::NotC},
    {10, 17, "int z=1lL;", Wrong, Runs::NotC},
    {10, 17, "int z=08;", Wrong, Runs::NotC},
    {10, 17, "int z=1e;", Wrong, Runs::NotC},
    {10, 17, "int z=1.0u;", Wrong, Runs::NotC},
    {10, 17, "int z='\\xZ';", Wrong, Runs::NotC},
    {10, 17, "int z='\\u0041';", Wrong, Runs::NotC},
    {10, 17, "int z='\n';", Wrong, Runs::NotC},
    {10, 17, "int z='\r\n';", Wrong, Runs::NotC},
    {10, 17, "int z=99999999999999999999;", Wrong, Runs::NotC},
    {10, 17, "int z=1e999;", Wrong, Runs::NotC},
    {10, 17, "int z=1e99;", Wrong, Runs::NotC},
    {10, 17, "int z=2147483648;", Wrong, Runs::NotC},
    {10, 17, "int z=\"0\";", Wrong, Runs::NotC},
    {7, 14, "*&ex", Right, Runs::Alike},
    {7, 14, "ex++", Wrong, Runs::NotC},
    {7, 14, "++ex", Wrong, Runs::NotC},
    {7, 14, "ex--", Wrong, Runs::NotC},
    {7, 14, "--ex", Wrong, Runs::NotC},
    {7, 14, "ex=1", Wrong, Runs::NotC},
    {7, 14, "ex+=1", Wrong, Runs::NotC},
    {7, 14, "-ex", Wrong, Runs::NotC},
    {7, 14, "!ex", Wrong, Runs::NotC},
    {7, 14, "*ex", Wrong, Runs::NotC},
    {7, 14, "ex[0]", Wrong, Runs::NotC},
    {7, 14, "(struct st)ex", Wrong, Runs::NotC},
    {7, 14, "ex.ex", Wrong, Runs::NotC},
    {7, 14, "(&ex)->ex", Wrong, Runs::NotC},
    {7, 14, "int int", Wrong, Runs::NotC},
    {3, 8, "p=malloc(sizeof(p[0]));", Right, Runs::Alike},
    {3, 8, "p=malloc(sizeof(++*p));", Wrong, Runs::NotC},
    {3, 8, "p=malloc(sizeof((*p)--));", Wrong, Runs::NotC},
    {3, 8, "p=malloc(sizeof(*p=0));", Wrong, Runs::NotC},
    {3, 8, "p=malloc(sizeof(*p+1));", Wrong, Runs::NotC},
    {3, 8, "p=malloc(sizeof(p->x->c));", Wrong, Runs::NotC},
    {3, 8, "p=malloc(sizeof(*p->p));", Wrong, Runs::NotC},
    {3, 8, "p=(struct aa)malloc(sizeof(struct aa));", Wrong, Runs::NotC},
    {3, 8, "p=malloc(sizeof(p[sizeof(struct aa)]));", Right, Runs::Alike},
    {3, 8, "p=malloc(sizeof(p[x]));", Wrong, Runs::NotC},
    {3, 8, "p=malloc(sizeof(p[sizeof(struct st)]));", Wrong, Runs::NotC},
    {1, 8, "p=malloc(sizeof(-*p))", Right, Runs::Alike},
    {1, 8, "p=malloc(sizeof(~*p))", Wrong, Runs::NotC},
    {1, 8, "p=malloc(sizeof(*p%2))", Wrong, Runs::NotC},
    {1, 8, "p=malloc(sizeof(p*2))", Wrong, Runs::NotC},
    {1, 8, "p=malloc(sizeof(**p))", Wrong, Runs::NotC},
    {1, 8, "p=malloc(sizeof(double double))", Wrong, Runs::NotC},

    // Forms whose behaviour C leaves undefined, whatever one compiler makes of them, beside close forms that are
    // defined: an object modified twice between two sequence points (also where the listing prints the left side
    // of the assignment), a pointer ordered against a null pointer, arithmetic on a function, a function's address
    // as a pointer to an object, a pointer negated.
    // The compiler refuses each in its program as it refuses a constraint broken.
    {3, 20, "n+=1;", Right, Runs::Alike},
    {3, 20, "n=++n;", Wrong, Runs::NotC},
    {6, 19, "ch=++ch", Wrong, Runs::NotC},
    {1, 10, "t=t*10", Wrong, Runs::NotC},
    {2, 19, "n/=base", Wrong, Runs::NotC},
    {7, 20, "p=p->next", Wrong, Runs::NotC},
    {4, 19, "--s", Wrong, Runs::NotC},
    {7, 19, "p!=0", Right, Runs::Alike},

    // Forms that read an object before anything has set it, though its value cancels out, and forms that print or
    // end the program where the blank does neither: each prints what the key prints, and is wrong.
    {5, 11, "s-=s", Wrong, Runs::Alike},
    {5, 11, "s=s-s", Wrong, Runs::Alike},
    {5, 11, "s*=0", Wrong, Runs::Alike},
    {5, 11, "s^=s", Wrong, Runs::Alike},
    {5, 11, "s&=0", Wrong, Runs::Alike},
    {5, 11, "s=s*0", Wrong, Runs::Alike},
    {3, 10, "b=b-b+i+1", Wrong, Runs::Alike},
    {6, 15, "i<10+j-j", Wrong, Runs::Alike},
    {1, 8, "p=malloc(sizeof(double)),printf(\"2.5\\n\"),exit(0)", Wrong, Runs::Alike},
    {3, 10, "b=i+1,printf(\"\")", Wrong, Runs::Alike},
    {5, 11, "s=0;if(!*str)return 0", Wrong, Runs::Alike},
    {7, 19, "p>NULL", Wrong, Runs::NotC},
    {10, 11, "getchar+0", Wrong, Runs::NotC},
    {4, 19, "(char*)printf+8", Wrong, Runs::NotC},
    {4, 19, "(char*)&puts", Wrong, Runs::NotC},
    {4, 19, "(char*)s-1", Wrong, Runs::Alike},
    {8, 14, "*(-n)=j", Wrong, Runs::NotC},

    // Declarations, sizes and text read as C reads them. A comment is a blank; one that "//" opens makes the rest of
    // its line a comment, which only a blank that ends its line takes.
    {1, 10, "t*10/*x*/", Right, Runs::Alike},
    {1, 10, "t/**/*10", Right, Runs::Alike},
    {1, 10, "t*1/**/0", Wrong, Runs::NotC},
    {1, 10, "t*10//x", Wrong, Runs::NotC},
    {3, 20, "n++;//计数", Right, Runs::Alike},
    {9, 9, "k=p;/*max*/", Right, Runs::Alike},
    {10, 17, "int z;/*tmp*/", Right, Runs::Alike},
    // sizeof(char) is 1.
    {6, 12, "p+n*sizeof(char)", Right, Runs::Alike},
    {6, 12, "sizeof(char)*n+p", Right, Runs::Alike},
    // Sixty-three levels of brackets, which every compiler takes, are read like two.
    {1, 10,
     "(((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((t*10)))))))))))))))))))))))))))))))))))))))))))))"
     "))))))))))))))))))",
     Right, Runs::Alike},
};

class PaperSetContentTest : public QObject {
    Q_OBJECT
private slots:
    // The banks on disk and the table from paper set to window (exam_windows) hold the same sets: a bank
    // that no window opens, or a window's set that has no bank, is named. The papers' table of worded answers
    // stands beside them.
    void everyBankHasAWindowAndEverySetABank()
    {
        const ContentLibrary library;
        QStringList faults;
        QStringList tableBanks{QStringLiteral("written_exam/worded_answers.toml")};
        for (int set = 1; set <= 10; ++set) {
            const QString name = QStringLiteral("第%1套").arg(set);
            tableBanks << QStringLiteral("written_exam/set%1.toml").arg(set, 2, 10, QLatin1Char('0'));
            if (!library.exists(tableBanks.last()))
                faults << QStringLiteral("%1 of %2 has no bank %3")
                              .arg(name, examWindowNameForSet(name), tableBanks.last());
        }
        const QDir banks(library.path(QStringLiteral("written_exam")));
        for (const QString& file : banks.entryList(QDir::Files, QDir::Name)) {
            const QString relative = QStringLiteral("written_exam/") + file;
            if (!tableBanks.contains(relative))
                faults << QStringLiteral("the bank %1 is of no set that a window holds").arg(relative);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void tablesAgreeWithThemselves_data() { addSetRows(); }

    // A slip in copying a table would make the content test demand wrong content.
    void tablesAgreeWithThemselves()
    {
        QFETCH(int, setNumber);
        const SetTable* table = paper_tables::table(setNumber);
        if (!table)
            QFAIL("the content test has no table for this set");
        QCOMPARE(table->keys.size(), 50);
        QMap<QChar, int> tally;
        for (const QChar key : table->keys)
            ++tally[key];
        QCOMPARE(tally, table->tally);
        QCOMPARE(table->answers.size(), 20);
        QVERIFY(table->fillInCount == 17 || table->fillInCount == 18);
    }

    void bankMatchesItsTable_data() { addSetRows(); }

    void bankMatchesItsTable()
    {
        QFETCH(int, setNumber);
        PaperSet set;
        if (!loadBuiltInSet(setNumber, set))
            return;
        const SetTable* table = paper_tables::table(setNumber);
        QVERIFY2(table, "the set has a bank but no table in PaperSetTables.cpp");
        QCOMPARE(set.name, QStringLiteral("第%1套").arg(setNumber));
        QCOMPARE(set.choices.size(), 50);
        QCOMPARE(set.blankQuestionCount(), table->fillInCount);

        Faults faults;
        checkChoices(set, *table, faults);
        checkFillIns(set, *table, faults);
        checkLeadIns(set, *table, faults);
        for (const FixedText& fixed : table->fixedTexts) {
            const QString element = fixedElement(set, fixed);
            if (fixed.extent == FixedText::Ending || fixed.extent == FixedText::Within) {
                const QString text = fixed.lines.join(CrLf);
                const bool ending = fixed.extent == FixedText::Ending;
                if (ending ? !element.endsWith(text) : !element.contains(text))
                    faults << QStringLiteral("fixed text %1 of element %2 does not %3 \"%4\"")
                                  .arg(fixed.index)
                                  .arg(int(fixed.element))
                                  .arg(ending ? QStringLiteral("end with") : QStringLiteral("hold"), text);
                continue;
            }
            const QStringList lines = element.split(CrLf);
            const int count = int(fixed.lines.size());
            QStringList part = fixed.extent == FixedText::First  ? lines.mid(0, count)
                               : fixed.extent == FixedText::Last ? lines.mid(qMax(0, int(lines.size()) - count))
                                                                 : lines;
            if (fixed.extent == FixedText::Among) {
                for (int first = 0; first + count <= lines.size(); ++first) {
                    if (lines.mid(first, count) == fixed.lines)
                        part = fixed.lines;
                }
            }
            faults.equal(QStringLiteral("fixed text %1 of element %2").arg(fixed.index).arg(int(fixed.element)),
                         part.join(CrLf), fixed.lines.join(CrLf));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.report()));
    }

    void casesArePinned_data() { addSetRows(); }

    // The cases of every question whose program the marking runs, written down apart from the banks: a data set or
    // a draw taken away or added fails here until the table says so, since a case that no test holds can go unseen
    // (a form that only it tells apart is then right). "k:n" is fill-in question k with n hand-written data sets,
    // "+m" the m cases drawn from what its program reads, "+leaves" that its runs show what the blanks leave behind.
    // Every question with a code blank in its program states what the program reads.
    void casesArePinned()
    {
        QFETCH(int, setNumber);
        static const QMap<int, QString> pinned{
            {1, "8:0+14 10:4+7 13:5+19 17:1+8 18:2+24+leaves"},
            {2, "12:2+19 17:3+19 18:4+9"},
            {3, "8:0+11 9:1+4 10:1+10 13:2+14+leaves 14:3+16 17:1+24 18:4+21+leaves"},
            {4, "10:2+15 11:1+14 14:1+24 15:1+23 16:2+20 17:3+22 18:2+18"},
            {5, "7:1+39 11:2+26 13:1+13 15:3+20+leaves 16:0 17:0+39"},
            {6, "6:1+24 7:10+76 12:3+18 15:1+5 16:1+18 17:2+10"},
            {7, "6:4+33 14:0+7 15:3+20 16:2+11 17:1+17"},
            {8, "7:0+14 10:0 14:3+17 15:2+23 16:4+20 17:2+21"},
            {9, "9:4+14 12:3+17 15:3+16 16:3+20+leaves 17:2+20"},
            {10, "6:1+18 8:1+17 11:2+21 12:1+24 13:2+20 15:3+14 16:4+29 17:2+18"},
        };
        PaperSet set;
        if (!loadBuiltInSet(setNumber, set))
            return;
        QStringList parts;
        for (int k = 1; k <= set.blankQuestionCount(); ++k) {
            const PaperProgramMarks& marks = set.blankQuestions[k - 1].program;
            if (marks.check != QStringLiteral("fill"))
                continue;
            QString part = QStringLiteral("%1:%2").arg(k).arg(marks.dataSets.size());
            if (marks.cases)
                part += QStringLiteral("+%1").arg(drawn_cases::draw(*marks.cases, drawn_cases::seedOf(set, k)).size());
            if (marks.leaves)
                part += QStringLiteral("+leaves");
            parts << part;
            for (const int j : set.blanksOf(k)) {
                const int item = PaperSet::ChoiceCount + j;
                if (!marks.cases && !paper_program::programsOf(set, item, paper_program::keyForm(set, item)).isEmpty())
                    QFAIL(qPrintable(QStringLiteral("blank %1 runs in a program that states nothing it reads").arg(j)));
            }
        }
        QCOMPARE(parts.join(QLatin1Char(' ')), pinned.value(setNumber));
    }

    // A question that two papers share, with the same stem and the same four options in any order, has
    // one right option: a learner must not be marked right in one paper for what is wrong in another.
    void sharedQuestionHasOneAnswer()
    {
        static const QRegularExpression number(QStringLiteral("^\\d+\\."));
        static const QRegularExpression prefix(QStringLiteral("^(\\([A-D]\\) ?|（[A-D]）)"));
        struct Seen {
            QString where;
            QString keyed;
        };
        QMap<QString, Seen> seen;  // stem and sorted options: the first question that has them
        QStringList faults;
        for (int n = 1; n <= 10; ++n) {
            PaperSet set;
            if (!loadBuiltInSet(n, set))
                return;
            for (int q = 1; q <= set.choices.size(); ++q) {
                const PaperChoiceQuestion& question = set.choices[q - 1];
                QStringList options;
                for (const QString& option : {question.optionA, question.optionB, question.optionC, question.optionD})
                    options << QString(option).remove(prefix);
                const int key = question.answerKey.isEmpty() ? -1 : question.answerKey.at(0).unicode() - u'A';
                const QString keyed = options.value(key);
                options.sort();
                const QString identity =
                    QString(question.questionText).remove(number) + QChar(0) + options.join(QChar(0));
                const QString where = QStringLiteral("set %1 choice %2").arg(n).arg(q);
                const auto first = seen.constFind(identity);
                if (first == seen.constEnd())
                    seen.insert(identity, {where, keyed});
                else if (first->keyed != keyed)
                    faults << QStringLiteral("%1 keys \"%2\", %3 keys \"%4\"")
                                  .arg(first->where, first->keyed, where, keyed);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

class ProgramCheckTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_compiler = program_check::findCompiler();
        QVERIFY2(!m_compiler.isEmpty(), program_check::NoCompiler);
    }

    // Wrong keys (also one that fills a gap), options that say the same, compile errors that are none,
    // programs that never end, wrong fill-in answers (also an accepted one, a form with one more ";", a form
    // of a condition and the rewritten forms of a wrong answer, its constant in each spelling, also on the
    // right side of an assignment, a floating constant in its other spellings, a comparison negated), a rewritten form
    // that the marking takes but that runs otherwise (brackets in a macro's argument), missing marks, accepted answers
    // on an output check, a named gap that the listing lacks, code left out of a listing without its mark, a file
    // outside the program's folder and a blank marked as an expression whose form is none are all named; sound programs
    // pass, also with input, arguments, files (a header and a second source file among them), a file that holds the
    // answer, a gap the question names, code a listing leaves out, an old-style main, missing headers, typographic
    // quotes, a blank filled in the driver and the rewritten forms of a right answer. A data set whose expected output
    // is wrong fails with every form it runs; one whose old text stands more than once or reaches into a blank's marker
    // is named; sound data sets pass, with other input and with a changed listing.
    void faultsAreNamed()
    {
        const program_check::Bank bank =
            program_check::read(QStringLiteral(EXAM_FIXTURES "/program_check/marked.toml"));
        QCOMPARE(program_check::labels(bank.problems),
                 (QStringList{QStringLiteral("choice 15"), QStringLiteral("choice 19"), QStringLiteral("choice 8"),
                              QStringLiteral("fill-in 1"), QStringLiteral("fill-in 12"), QStringLiteral("fill-in 16"),
                              QStringLiteral("fill-in 17"), QStringLiteral("fill-in 8")}));
        QCOMPARE(program_check::labels(bank.notCheckable), QStringList{QStringLiteral("choice 9")});
        const QStringList failures = program_check::run(bank.programs, m_compiler, 1000);
        QCOMPARE(program_check::labels(failures),
                 (QStringList{QStringLiteral("choice 13"),
                              QStringLiteral("choice 2"),
                              QStringLiteral("choice 3"),
                              QStringLiteral("choice 4"),
                              QStringLiteral("choice 7"),
                              QStringLiteral("fill-in 10 ((a>0)&&(b>0)&&(c>=0))"),
                              QStringLiteral("fill-in 11 [13] brackets ((1+2))"),
                              QStringLiteral("fill-in 13"),
                              QStringLiteral("fill-in 13 [15] brackets ((1.5))"),
                              QStringLiteral("fill-in 13 [15] floating (0.15e1)"),
                              QStringLiteral("fill-in 13 [15] floating (1.50)"),
                              QStringLiteral("fill-in 14"),
                              QStringLiteral("fill-in 14 [16] brackets ((i<n))"),
                              QStringLiteral("fill-in 14 [16] mirror (n>i)"),
                              QStringLiteral("fill-in 14 [16] negation (!(i>=n))"),
                              QStringLiteral("fill-in 15 (data set 2)"),
                              QStringLiteral("fill-in 15 (data set 2) [17] address ((&*a)[i]>m)"),
                              QStringLiteral("fill-in 15 (data set 2) [17] address ((&a[0])[i]>m)"),
                              QStringLiteral("fill-in 15 (data set 2) [17] brackets ((a[i]>m))"),
                              QStringLiteral("fill-in 15 (data set 2) [17] index/pointer (*(a+i)>m)"),
                              QStringLiteral("fill-in 15 (data set 2) [17] mirror (m<a[i])"),
                              QStringLiteral("fill-in 15 (data set 2) [17] negation (!(a[i]<=m))"),
                              QStringLiteral("fill-in 2 (<0)"),
                              QStringLiteral("fill-in 3 (n%16)"),
                              QStringLiteral("fill-in 3 [4] brackets ((n%16))"),
                              QStringLiteral("fill-in 3 [4] constant (n%'\\20')"),
                              QStringLiteral("fill-in 3 [4] constant (n%'\\x10')"),
                              QStringLiteral("fill-in 3 [4] constant (n%020)"),
                              QStringLiteral("fill-in 3 [4] constant (n%0x10)"),
                              QStringLiteral("fill-in 4"),
                              QStringLiteral("fill-in 4 [5] brackets ((1))"),
                              QStringLiteral("fill-in 4 [5] constant ('\\1')"),
                              QStringLiteral("fill-in 4 [5] constant ('\\x1')"),
                              QStringLiteral("fill-in 4 [5] constant (01)"),
                              QStringLiteral("fill-in 4 [5] constant (0x1)"),
                              QStringLiteral("fill-in 9 (i<3;)")}));
        QVERIFY2(failures.filter(QStringLiteral("choice 2"))
                     .first()
                     .contains(QStringLiteral("prints \"14\", expected \"15\"")),
                 qPrintable(failures.join(QLatin1Char('\n'))));
    }

    // Each form of the table above is marked as it says in its blank's place, and runs in its program as it
    // says beside the blank's expected answer.
    void codeFormsRunAsTheyAreMarked()
    {
        QMap<int, PaperSet> sets;
        QList<program_check::Program> programs;
        QStringList faults;
        QStringList checkedStrictly;
        for (const CodeForm& form : CodeForms) {
            if (!sets.contains(form.setNumber) && !loadBuiltInSet(form.setNumber, sets[form.setNumber]))
                return;
            const PaperSet& set = sets[form.setNumber];
            const int item = PaperSet::ChoiceCount + form.blank;
            const QString typed = QString::fromUtf8(form.typed);
            const QString where = QStringLiteral("set %1 [%2] %3%4")
                                      .arg(form.setNumber)
                                      .arg(form.blank)
                                      .arg(typed, form.input ? QStringLiteral(" with the input ") + form.input : "");
            if (form.verdict == Right && (form.runs == Runs::Otherwise || form.runs == Runs::NotC))
                faults << where + QStringLiteral(": a right form runs as the answer does");
            if (paper_scoring::judgeBlank(typed, set.answerKey(item), set.blankMarking(item),
                                          paper_scoring::placeOf(set, item)) != form.verdict)
                faults << where + QStringLiteral(": is not marked %1")
                                      .arg(form.verdict == Right ? QStringLiteral("right") : QStringLiteral("wrong"));
            auto program = program_check::filledProgram(bankPath(form.setNumber), form.blank, typed);
            if (program.has_value() != (form.runs != Runs::NoProgram)) {
                faults << where + (program ? QStringLiteral(": has a program") : QStringLiteral(": has no program"));
                continue;
            }
            if (!program)
                continue;
            program->label = where;
            if (form.input)
                program->input = QByteArray(form.input) + '\n';
            if (form.runs == Runs::NotC) {
                program->strict = true;
                program->expect = program_check::Program::Expect::CompileError;
                // The answer's program compiles as C in the same way.
                const QString answer = set.answerKey(item).split(QStringLiteral("或")).first().trimmed();
                auto control = program_check::filledProgram(bankPath(form.setNumber), form.blank, answer);
                if (control && !checkedStrictly.contains(control->label)) {
                    checkedStrictly << control->label;
                    control->strict = true;
                    programs << *control;
                }
            }
            if (form.runs == Runs::Otherwise) {
                program->expect = program_check::Program::Expect::Fails;
                for (const QString& output : std::as_const(program->accepted))
                    program->rejected << qMakePair(QStringLiteral("the answer's output"), output);
                program->accepted.clear();
            }
            programs << *program;
        }
        faults << program_check::run(programs, m_compiler, 5000);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The teacher's cases of the run of a code blank (tests/written_exam/run_forms.toml) hold when gcc runs them on
    // every case the marking runs (the paper's data, each data set, each drawn case, c_reader/PaperProgram.h): a right
    // form does what the key does on every one, a wrong one prints what it prints on the paper's data, and
    // is told apart where its row says: on some case (the default), on data set n alone ("data set n"), on drawn cases
    // alone ("drawn"), only in what the blanks leave behind ("leaves"), or by what the blank runner alone sees, doing
    // what the key does everywhere here ("warning", "input read", "files left", "open results", which the runner's
    // test holds); a form that reads memory nothing set ("fresh memory") is held on the paper's data alone, as gcc's
    // stack is chance.
    void teachersFormsHold()
    {
        const TomlReader reader(QStringLiteral(EXAM_RUN_FORMS));
        QMap<int, PaperSet> sets;
        QList<program_check::Program> programs;
        // Each case of a form: where its run stands among `programs`, with the key's, and its kind.
        struct Case {
            int form;
            int key;
            QString kind;  // "paper", "data set n", "drawn"
        };
        struct Row {
            QString where;
            bool right = false;
            QString toldBy;
            QList<Case> cases;
        };
        QList<Row> rows;
        QHash<QString, int> keyRuns;  // the key's runs of a case, once
        QStringList faults;
        const auto add = [&](const paper_program::Program& program, int run, const QString& label) {
            program_check::Program check;
            check.label = label;
            check.source = program.source;
            check.files = run == 0 ? program.files : program.moreRuns[run - 1].files;
            check.input = run == 0 ? program.input : program.moreRuns[run - 1].input;
            check.arguments = run == 0 ? program.arguments : program.moreRuns[run - 1].arguments;
            check.outputFile = program.outputFile;
            check.expect = program_check::Program::Expect::Runs;
            programs << check;
            return int(programs.size()) - 1;
        };
        for (const toml::table* entry : reader.tables(reader.root(), "form")) {
            Row row;
            const int setNumber = reader.integer(*entry, "set");
            const int blank = reader.integer(*entry, "blank");
            const QString typed = reader.text(*entry, "typed");
            row.right = entry->get("right") && entry->get("right")->value<bool>().value_or(false);
            row.toldBy = reader.optionalText(*entry, "told_by").value_or(QString());
            row.where = QStringLiteral("set %1 [%2] %3").arg(setNumber).arg(blank).arg(typed);
            if (!sets.contains(setNumber) && !loadBuiltInSet(setNumber, sets[setNumber]))
                return;
            const PaperSet& set = sets[setNumber];
            const int item = PaperSet::ChoiceCount + blank;
            const QList<paper_program::Program> form = paper_program::programsOf(set, item, typed);
            const QList<paper_program::Program> key =
                paper_program::programsOf(set, item, paper_program::keyForm(set, item));
            const qsizetype dataSets = set.blankQuestions[set.questionOf(blank) - 1].program.dataSets.size();
            const bool byDataSets = row.toldBy.isEmpty() || row.toldBy.startsWith(QStringLiteral("data set"));
            if (form.isEmpty() || form.size() != key.size() || (byDataSets && dataSets == 0)) {
                faults << row.where + QStringLiteral(": has no program, or its question no further data set");
                continue;
            }
            for (int i = 0; i < form.size(); ++i) {
                for (int r = 0; r <= form[i].moreRuns.size(); ++r) {
                    const QString kind = i == 0 && r == 0          ? QStringLiteral("paper")
                                         : i <= dataSets && r == 0 ? QStringLiteral("data set %1").arg(i)
                                                                   : QStringLiteral("drawn");
                    const QString label = QStringLiteral("set %1 [%2] program %3 run %4").arg(setNumber).arg(blank);
                    const QString keyLabel = label.arg(i).arg(r) + QStringLiteral(" of the key");
                    if (!keyRuns.contains(keyLabel))
                        keyRuns.insert(keyLabel, add(key[i], r, keyLabel));
                    row.cases << Case{add(form[i], r, label.arg(i).arg(r) + QStringLiteral(": ") + typed),
                                      keyRuns.value(keyLabel), kind};
                }
            }
            rows << row;
        }
        QVERIFY2(!rows.isEmpty(), "run_forms.toml holds no form");
        QList<program_check::Ran> ran;
        const QStringList failures = program_check::run(programs, m_compiler, 5000, &ran);
        for (const int key : std::as_const(keyRuns)) {
            if (!ran[key].ended)
                faults << programs[key].label + QStringLiteral(" does not end by its exit: ") +
                              failures.filter(programs[key].label).join(QString());
        }
        for (const Row& row : std::as_const(rows)) {
            QStringList differ;  // the kinds of the cases that tell the form apart
            QStringList printDiffer;
            for (const Case& one : row.cases) {
                const program_check::Ran& form = ran[one.form];
                const program_check::Ran& key = ran[one.key];
                if (!(form == key))
                    differ << one.kind;
                if (form.ended != key.ended || form.output != key.output)
                    printDiffer << one.kind;
            }
            differ.removeDuplicates();
            printDiffer.removeDuplicates();
            // What the runner alone sees: gcc's run does what the key's does on every case.
            static const QStringList runnerAlone{"warning", "input read", "files left", "open results"};
            const auto fault = [&](const QString& what) {
                faults << row.where + QStringLiteral(": ") + what + QStringLiteral(" (told apart on: ") +
                              differ.join(QStringLiteral(", ")) + QLatin1Char(')');
            };
            if (row.right) {
                if (!differ.isEmpty() || !row.toldBy.isEmpty())
                    fault(QStringLiteral("is right, but does otherwise than the key"));
                continue;
            }
            if (printDiffer.contains(QStringLiteral("paper")))
                fault(QStringLiteral("prints otherwise than the key on the paper's data already"));
            else if (row.toldBy.isEmpty() && differ.isEmpty())
                fault(QStringLiteral("is wrong, but does what the key does on every case"));
            else if (row.toldBy.startsWith(QStringLiteral("data set")) && differ != QStringList{row.toldBy})
                fault(QStringLiteral("is told apart elsewhere than on %1 alone").arg(row.toldBy));
            else if (row.toldBy == QStringLiteral("drawn") && differ != QStringList{row.toldBy})
                fault(QStringLiteral("is told apart elsewhere than on drawn cases alone"));
            else if (row.toldBy == QStringLiteral("leaves") && (differ.isEmpty() || !printDiffer.isEmpty()))
                fault(QStringLiteral("is told apart otherwise than by what the blanks leave behind alone"));
            else if (runnerAlone.contains(row.toldBy) && !differ.isEmpty())
                fault(QStringLiteral("is told apart by its runs, not by the %1 alone").arg(row.toldBy));
            else if (!row.toldBy.isEmpty() && !row.toldBy.startsWith(QStringLiteral("data set")) &&
                     !QStringList{"drawn", "leaves", "fresh memory"}.contains(row.toldBy) &&
                     !runnerAlone.contains(row.toldBy))
                fault(QStringLiteral("names an unknown told_by \"%1\"").arg(row.toldBy));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void everyMarkedProgramOfABank_data() { addSetRows(); }

    void everyMarkedProgramOfABank()
    {
        QFETCH(int, setNumber);
        const QString path = bankPath(setNumber);
        if (path.isEmpty())
            QFAIL("the built-in paper set is missing");
        const program_check::Bank bank = program_check::read(path);
        if (bank.programs.isEmpty() && bank.notCheckable.isEmpty())
            QFAIL("the set carries no program-check marks");
        QVERIFY2(bank.problems.isEmpty(), qPrintable(bank.problems.join(QLatin1Char('\n'))));
        const QStringList failures = program_check::run(bank.programs, m_compiler);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
        qInfo("set %d: %d programs compiled and run, %d of them rewritten forms of code blanks; not checkable: %s",
              setNumber, int(bank.programs.size()), bank.rewrittenForms,
              bank.notCheckable.isEmpty() ? "none" : qPrintable(bank.notCheckable.join(QStringLiteral("; "))));
    }

private:
    QString m_compiler;
};

EXAM_TEST(PaperSetContentTest)
EXAM_TEST(ProgramCheckTest)
#include "tst_paper_sets.moc"
