// The built-in machine sets: each against its row (MachineSetTables.cpp): the task lines and the tail
// of every question, the function a statement names, the fill-in answers word for word, the line count
// and layout of every answer, the lines the tables fix; every task line its set's own; and every model
// function that can run compiled with a main that feeds it the task's example (ProgramCheck.h). A
// missing set fails.
#include "CoreTestSupport.h"
#include "MachineSetTables.h"
#include "ProgramCheck.h"

#include <QMap>
#include <QRegularExpression>

#include <algorithm>

#include "content/ContentLibrary.h"
#include "content/MachineSet.h"
#include "content/TomlReader.h"

namespace {

using namespace machine_tables;

// Forty spaces that close some tail lines or stand as a whole line. The tails are compared
// character for character, so trimming these spaces would fail every question that carries them.
const QString Blanks40(40, QLatin1Char(' '));
// U+3000, the full-width blank. It stands in the layout of the fill-in answers of sets 1-10, and
// model functions have it replaced before they are compiled.
const QChar IdeographicSpace(0x3000);

// The text serves in fault messages and also as part of the keys in taskLinesAreTheSetsOwn, so the
// three names must stay distinct.
QString typeName(MachineQuestionType type)
{
    switch (type) {
    case MachineQuestionType::FillIn:
        return QStringLiteral("fill-in");
    case MachineQuestionType::Modify:
        return QStringLiteral("modification");
    case MachineQuestionType::Design:
        break;
    }
    return QStringLiteral("design");
}

// The lines that follow the task lines, as the question banks fix them.
QStringList fillInTail(int set)
{
    // The empty first line separates the task from the tail. With these four lines, a question of
    // 3 task lines must hold 7 in all. Full-width and ASCII punctuation are mixed as the banks
    // have them and must not be evened out.
    return {QString(), QStringLiteral("请在程序的下划线处填入正确的内容并把下划线删除，使程序得出正确的结果。"),
            QStringLiteral("注意: 源程序存放在考生文件夹下的BLANK%1.C中。").arg(set),
            QStringLiteral("      不得增行或删行,也不得更改程序的结构。")};
}

// The row picks the wording of the tail, and with it the length: Plain gives two lines, the other
// kinds three. Faults::question adds that length to the task lines when it checks the line count.
QStringList modifyTail(const ModifyRow& row, int set)
{
    switch (row.tail) {
    case ModifyTail::SourceNote:
        return {QStringLiteral("源程序MODI%1.C存放在考生文件夹中。请改正程序中的错误,使它能计算出正确的结果.").arg(set),
                Blanks40, QStringLiteral("注意: 不要改动main()函数,不得增行或删行,也不得更改程序的结构.")};
    // The closing note differs from the SourceNote one in a word ("增加" for "增行") and in the forty
    // spaces at its end, so the two cannot share one string.
    case ModifyTail::CorrectFun:
        return {QStringLiteral("请改正函数fun()中的错误,使程序能计算出正确的结果."), QString(),
                QStringLiteral("注意: 不要改动main()函数,不得增加或删行,也不得更改程序的结构.") + Blanks40};
    case ModifyTail::Own:
        return {row.instruction, QString(), row.closingNote};
    case ModifyTail::Plain:
        break;
    }
    return {row.instruction, QStringLiteral("注意：不要改动main函数，不得增行或删行，也不得更改程序的结构！")};
}

// The three lines are the row's own spacer, the file note and the closing request. An empty
// fileNote means the usual note with the set number, so set 7 names PROG7.C.
QStringList designTail(const DesignRow& row, int set)
{
    return {row.spacer,
            row.fileNote.isEmpty() ? QStringLiteral("注意:部分源程序存放在考生文件夹下PROG%1.C文件中.").arg(set)
                                   : row.fileNote,
            QStringLiteral("请勿改动主函数main()和其他函数中的任何内容,仅在函数fun()的花括号中填入你编写的若干语句.") +
                Blanks40};
}

// The result refers to the lines inside the set's entry, not to a copy, so it must not be kept
// longer than the set.
const QStringList& lines(const MachineSet& set, MachineQuestionType type, Text text)
{
    const MachineEntry& entry = set.entry(type);
    return text == Text::Question ? entry.questionLines : entry.answerLines;
}

// Collects the faults of one set instead of stopping at the first, so that one test run shows them
// all. It keeps references to the set and its row, and both must outlive it.
class Faults {
public:
    Faults(const MachineSet& set, const SetRow& row) : m_set(set), m_row(row) {}

    void add(MachineQuestionType type, Text text, const QString& message)
    {
        m_faults << QStringLiteral("%1 %2: %3")
                        .arg(typeName(type),
                             text == Text::Question ? QStringLiteral("question") : QStringLiteral("answer"), message);
    }

    bool isEmpty() const { return m_faults.isEmpty(); }
    QString report() const { return m_faults.join(QLatin1Char('\n')); }

    const QStringList& of(MachineQuestionType type, Text text) const { return lines(m_set, type, text); }

    // Tells whether a rule of the row speaks of this line, counted from 1, not whether the line
    // obeys it; that is left to rules(). Callers use it to exempt a line from a general check.
    bool ruled(MachineQuestionType type, Text text, int line) const
    {
        return std::any_of(m_row.rules.begin(), m_row.rules.end(),
                           [&](const LineRule& r) { return r.type == type && r.text == text && r.line == line; });
    }

    // The task lines and the tail after them; the task lines hold text unless a rule fixes them.
    void question(MachineQuestionType type, int taskLines, const QStringList& tail)
    {
        const QStringList& question = of(type, Text::Question);
        // A wrong count ends the check here: the loops below index by taskLines and the tail's
        // size, so a short question would be read past its end, and one line too many would report
        // the whole tail as shifted.
        if (question.size() != taskLines + tail.size()) {
            add(type, Text::Question,
                QStringLiteral("%1 lines instead of %2 task lines and %3 of the tail")
                    .arg(question.size())
                    .arg(taskLines)
                    .arg(tail.size()));
            return;
        }
        for (int i = 0; i < tail.size(); ++i) {
            // Both texts go into one arg call because question text may hold something like "%2d";
            // with chained calls the second text could be put inside the first.
            if (question[taskLines + i] != tail[i])
                add(type, Text::Question,
                    QStringLiteral("line %1 is \"%2\" instead of \"%3\"")
                        .arg(taskLines + i + 1)
                        .arg(question[taskLines + i], tail[i]));
        }
        for (int i = 0; i < taskLines; ++i) {
            // A task line without text passes if a rule names it, since that rule then decides
            // what the line must be.
            if (question[i].trimmed().isEmpty() && !ruled(type, Text::Question, i + 1))
                add(type, Text::Question, QStringLiteral("task line %1 is empty").arg(i + 1));
        }
    }

    void answerLineCount(MachineQuestionType type, int count)
    {
        if (of(type, Text::Answer).size() != count)
            add(type, Text::Answer,
                QStringLiteral("%1 lines instead of %2").arg(of(type, Text::Answer).size()).arg(count));
    }

    // Checks the row's rules one by one, whatever question type they belong to, so it has to run
    // once per set and not once per type.
    void rules()
    {
        for (const LineRule& rule : m_row.rules) {
            const QStringList& text = of(rule.type, rule.text);
            // Rule lines count from 1. A line past the end is replaced by a note, which then goes
            // through the comparison and shows up in the message instead of an index error.
            const QString actual = rule.line <= text.size() ? text[rule.line - 1] : QStringLiteral("(no such line)");
            bool holds = false;
            switch (rule.match) {
            case LineRule::Exact:
                holds = actual == rule.expected;
                break;
            case LineRule::StartsWith:
                holds = actual.startsWith(rule.expected);
                break;
            case LineRule::Pattern:
                // The search may hit anywhere in the line, so a pattern that is to fix the whole
                // line needs its own "^" and "$".
                holds = QRegularExpression(rule.expected).match(actual).hasMatch();
                break;
            }
            if (!holds)
                add(rule.type, rule.text,
                    QStringLiteral("line %1 is \"%2\", not as its rule \"%3\"")
                        .arg(rule.line)
                        .arg(actual, rule.expected));
        }
    }

    void sections()
    {
        // One digit and a full-width or ASCII dot at the start of the line. "2．" and "2." are
        // headings, "12." is not, but a line that begins with "3.14" would count as one.
        static const QRegularExpression heading(QStringLiteral("^\\d[．.]"));
        for (const Sections& sections : m_row.sections) {
            const QStringList& answer = of(sections.type, Text::Answer);
            QList<int> found;
            // The search starts at the row's from line, so numbered lines before it are not taken
            // for headings.
            for (int line = sections.from; line <= answer.size(); ++line) {
                if (heading.match(answer[line - 1]).hasMatch())
                    found << line;
            }
            // The lists must agree in full: an additional heading is as much a fault as one that
            // is missing or has moved.
            if (found != sections.lines) {
                QStringList numbers;
                for (int line : found)
                    numbers << QString::number(line);
                add(sections.type, Text::Answer,
                    QStringLiteral("the analysis has its section headings on lines %1")
                        .arg(numbers.join(QLatin1Char(','))));
            } else if (!found.isEmpty() && !answer[found.last() - 1].contains(QStringLiteral("知识点"))) {
                // Reached when the headings stand where the table has them but the last one lacks
                // "知识点". A row that expects no headings, and finds none, has nothing to check
                // here.
                add(sections.type, Text::Answer, QStringLiteral("the last section is not the knowledge points"));
            }
        }
    }

private:
    const MachineSet& m_set;
    const SetRow& m_row;
    QStringList m_faults;
};

// Whether a statement names the function: the name stands as a word of its own; a bare name is not
// followed by its parameter list.
bool names(const QString& line, const QString& function)
{
    // A bare name is a plain identifier such as "fun". "fun()" or "MODI3.C" is not bare, so no
    // condition is set on what follows it.
    const bool bare = QRegularExpression(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$")).match(function).hasMatch();
    // For "fun" the pattern rejects "myfun", "fun1" and "fun(". The name is escaped because it may
    // hold brackets or a dot, which would otherwise act as pattern syntax.
    const QString pattern =
        QStringLiteral("(?<![A-Za-z0-9_])%1%2")
            .arg(QRegularExpression::escape(function), bare ? QStringLiteral("(?![A-Za-z0-9_(])") : QString());
    return QRegularExpression(pattern).match(line).hasMatch();
}

// Whether a statement names any function ("函数fun", "main函数", "fun()函数").
bool namesAFunction(const QString& line)
{
    // Three ways to name a function: an identifier, with or without "()", before "函数"; a letter or
    // underscore after "函数"; or "fun" as a word of its own. "子函数" alone names none.
    static const QRegularExpression named(QStringLiteral(
        "[A-Za-z_][A-Za-z0-9_]*\\s*(\\(\\))?\\s*函数|函数\\s*[A-Za-z_]|(?<![A-Za-z0-9_])fun(?![A-Za-z0-9_])"));
    return named.match(line).hasMatch();
}

void checkFillIn(const SetRow& row, Faults& faults)
{
    const auto type = MachineQuestionType::FillIn;
    const FillInRow& fillIn = row.fillIn;
    faults.question(type, fillIn.taskLines, fillInTail(row.number));
    const QStringList& question = faults.of(type, Text::Question);
    // The tail has four lines, so the line count has already reported an empty question. Returning
    // here keeps question[0] valid and leaves the answers of such a question unchecked.
    if (question.isEmpty())
        return;
    // An empty function in the row does not switch the check off but turns it round: the statement
    // must then name no function.
    if (fillIn.function.isEmpty() ? namesAFunction(question[0]) : !names(question[0], fillIn.function))
        faults.add(type, Text::Question,
                   fillIn.function.isEmpty() ? QStringLiteral("the statement names a function")
                                             : QStringLiteral("the statement does not name %1").arg(fillIn.function));
    for (int line : fillIn.exampleLines) {
        // The bound is tested first, so an example line beyond the end is a fault and is not read.
        if (line > question.size() || !question[line - 1].startsWith(QStringLiteral("例如")))
            faults.add(type, Text::Question, QStringLiteral("line %1 is no example line").arg(line));
    }

    const QStringList& answer = faults.of(type, Text::Answer);
    // Compares number, order and wording of the answers at once, which is why the fill-in question
    // needs no separate answerLineCount.
    if (answer != fillIn.answer)
        faults.add(type, Text::Answer,
                   QStringLiteral("is \"%1\" instead of \"%2\"")
                       .arg(answer.join(QLatin1Char('|')), fillIn.answer.join(QLatin1Char('|'))));
    // Sets 1-10 list the blanks as "【k】" after "正确答案：", the others label them "第k处填空".
    for (int i = 0; i < answer.size(); ++i) {
        const QString& line = answer[i];
        bool laidOut = false;
        // The layout is checked apart from the comparison above, so a slip that the bank and its
        // table share still shows.
        if (row.number <= 10) {
            // The heading takes index 0, so index and blank number agree: answer[1] must begin
            // with "【1】" and end with an ideographic space. A line of a single ideographic space
            // passes as well.
            laidOut = i == 0 ? line == QStringLiteral("正确答案：")
                             : line == QString(IdeographicSpace) || (line.startsWith(QStringLiteral("【%1】").arg(i)) &&
                                                                     line.endsWith(IdeographicSpace));
        } else {
            // The third label is written with an ASCII colon, the others with a full-width one.
            // There is no heading line here, so index 0 is "第1处填空：".
            laidOut =
                line.startsWith(i == 2 ? QStringLiteral("第3处填空:") : QStringLiteral("第%1处填空：").arg(i + 1));
        }
        if (!laidOut)
            faults.add(type, Text::Answer,
                       QStringLiteral("line %1 \"%2\" is not laid out as its set's answers are").arg(i + 1).arg(line));
    }
}

void checkModify(const SetRow& row, Faults& faults)
{
    const auto type = MachineQuestionType::Modify;
    const ModifyRow& modify = row.modify;
    faults.question(type, modify.taskLines, modifyTail(modify, row.number));
    const QStringList& question = faults.of(type, Text::Question);
    // The file name counts as not bare because of its dot. The escaped dot also keeps MODI1.C from
    // being found in "MODI11.C".
    if (!question.isEmpty() && !names(question[0], QStringLiteral("MODI%1.C").arg(row.number)))
        faults.add(type, Text::Question, QStringLiteral("line 1 does not name MODI%1.C").arg(row.number));

    faults.answerLineCount(type, modify.answerLines);
    const QStringList& answer = faults.of(type, Text::Answer);
    switch (modify.answer) {
    case ModifyAnswer::CorrectedFunction:
        break;  // its heading, sample run and sections are rules of the row
    case ModifyAnswer::ErrorList: {
        const int analysis = int(answer.indexOf(QStringLiteral("试题分析：")));
        // indexOf gives -1 when the analysis heading is missing, so "below 2" covers that case as
        // well as a heading with no error line before it. value(0) yields an empty string for an
        // empty answer.
        if (answer.value(0) != QStringLiteral("错处及改正答案：") || analysis < 2) {
            faults.add(type, Text::Answer, QStringLiteral("does not list the errors before \"试题分析：\""));
            break;
        }
        static const QString circled = QStringLiteral("①②③④⑤");
        for (int i = 1; i < answer.size(); ++i) {
            const bool numbered = i < analysis   ? answer[i].startsWith(QStringLiteral("（%1）").arg(i))
                                  : i > analysis ? answer[i].startsWith(circled.at(qMin(i - analysis - 1, 4)))
                                                 : true;
            if (!numbered)
                faults.add(type, Text::Answer, QStringLiteral("line %1 is out of its numbering").arg(i + 1));
        }
        break;
    }
    case ModifyAnswer::Corrections:
        for (int i = 0; i < answer.size(); ++i) {
            if (faults.ruled(type, Text::Answer, i + 1))
                continue;
            if (!answer[i].startsWith(QStringLiteral("第%1处：").arg(i + 1)) ||
                !answer[i].contains(QStringLiteral("应改为")))
                faults.add(type, Text::Answer,
                           QStringLiteral("line %1 is no correction \"第%1处：...应改为...\"").arg(i + 1));
        }
        break;
    case ModifyAnswer::Sentence:
        // A line that begins with "第" would be in the form of a Corrections answer, so it does not
        // count as a sentence.
        if (answer.size() != 1 || answer[0].startsWith(QStringLiteral("第")))
            faults.add(type, Text::Answer, QStringLiteral("is not one sentence"));
        break;
    }
}

void checkDesign(const SetRow& row, Faults& faults)
{
    const auto type = MachineQuestionType::Design;
    const DesignRow& design = row.design;
    faults.question(type, design.taskLines, designTail(design, row.number));
    const QStringList& question = faults.of(type, Text::Question);
    // statementLine counts from 1. Outside the question value gives an empty string, which fails a
    // row that names a function but passes one that expects no name.
    const QString statement = question.value(design.statementLine - 1);
    if (design.function.isEmpty() ? namesAFunction(statement) : !names(statement, design.function))
        faults.add(type, Text::Question,
                   design.function.isEmpty()
                       ? QStringLiteral("the statement names the function")
                       : QStringLiteral("the statement does not write \"%1\"").arg(design.function));

    faults.answerLineCount(type, design.answerLines);
    const QStringList& answer = faults.of(type, Text::Answer);
    // answer[0] and last() below need at least one line.
    if (answer.isEmpty())
        return;
    // An answer with this heading is checked no further here; the brace and indentation checks
    // below are for an answer that is the function alone.
    if (design.completeFunction) {
        if (answer[0] != QStringLiteral("完整的fun()函数如下："))
            faults.add(type, Text::Answer, QStringLiteral("does not begin with \"完整的fun()函数如下：\""));
        return;
    }
    if (!answer[0].contains(QStringLiteral("fun(")) || answer.last() != QStringLiteral("}"))
        faults.add(type, Text::Answer, QStringLiteral("is not the function alone, from its head to its closing brace"));
    for (int i = 0; i < answer.size(); ++i) {
        // isSpace also accepts the ideographic space, with which the listings are indented.
        const bool indented = !answer[i].isEmpty() && answer[i].at(0).isSpace();
        if (indented != (i + 1 == design.indentedAnswerLine))
            faults.add(
                type, Text::Answer,
                QStringLiteral("line %1 is %2indented").arg(i + 1).arg(indented ? QString() : QStringLiteral("not ")));
    }
}

void addSetRows()
{
    // The column name and type must match the QFETCH of the test that uses these rows.
    QTest::addColumn<int>("setNumber");
    // Adds a row for each number whether or not its bank exists, so a missing set becomes a
    // failure under its own name.
    for (int n = 1; n <= 40; ++n)
        QTest::newRow(qPrintable(QStringLiteral("set %1").arg(n))) << n;
}

// setMatchesItsRow fails when this is false, while the other two tests pass over the set, so a gap
// is reported in one place.
bool written(const ContentLibrary& library, int setNumber)
{
    return library.exists(MachineSet::relativePath(setNumber));
}

}  // namespace

class MachineSetContentTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds the rows by this name: the test's own name followed by "_data".
    void setMatchesItsRow_data() { addSetRows(); }

    void setMatchesItsRow()
    {
        QFETCH(int, setNumber);
        const ContentLibrary library;
        if (!written(library, setNumber))
            QFAIL("the built-in machine set is missing");
        const SetRow* table = machine_tables::row(setNumber);
        QVERIFY2(table, "the set has a bank but no row in MachineSetTables.cpp");
        MachineSet set;
        try {
            set = MachineSet::load(library.path(MachineSet::relativePath(setNumber)), setNumber);
        } catch (const ContentError& error) {
            // A bank that cannot be read fails its own row with the loader's message.
            QFAIL(error.what());
        }
        // Both referents live to the end of the test: the set is a local declared earlier, and the
        // row comes from the tables.
        Faults faults(set, *table);
        checkFillIn(*table, faults);
        checkModify(*table, faults);
        checkDesign(*table, faults);
        faults.rules();
        faults.sections();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.report()));
    }

    // Every set has a task of its own: no task line of a fill-in or a design question stands in two sets.
    void taskLinesAreTheSetsOwn()
    {
        ContentLibrary library;
        // Maps a task line, prefixed with its question type, to the sets that hold it. The prefix
        // lets a fill-in and a design question share a line without a fault.
        QMap<QString, QList<int>> sets;
        for (int n = 1; n <= 40; ++n) {
            const SetRow* table = machine_tables::row(n);
            if (!written(library, n) || !table)
                continue;
            const MachineSet& set = MachineSet::of(library, n);
            for (const auto& [type, count] : {std::pair{MachineQuestionType::FillIn, table->fillIn.taskLines},
                                              std::pair{MachineQuestionType::Design, table->design.taskLines}}) {
                // Cutting at the row's task lines leaves out the tail, which many sets have in
                // common. mid takes what there is if the question is shorter.
                for (const QString& line : set.entry(type).questionLines.mid(0, count)) {
                    // Empty lines recur from set to set and say nothing about the task. The number
                    // is added once per occurrence, so a line that one set holds twice is reported
                    // as well.
                    if (!line.trimmed().isEmpty())
                        sets[typeName(type) + QStringLiteral(": ") + line] << n;
                }
            }
        }
        QStringList shared;
        for (auto it = sets.cbegin(); it != sets.cend(); ++it) {
            if (it.value().size() > 1)
                shared << QStringLiteral("%1 (sets %2)").arg(it.key()).arg(it.value().size());
        }
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char('\n'))));
    }

    // Each model function that the tables can check, compiled into a program with the task's example.
    void modelFunctionsDoWhatTheTaskAsks()
    {
        const QString compiler = program_check::findCompiler();
        // Without a compiler the test fails instead of being skipped, so the model functions
        // cannot go unchecked unnoticed.
        QVERIFY2(!compiler.isEmpty(), program_check::NoCompiler);
        ContentLibrary library;
        QList<program_check::Program> programs;
        for (int n = 1; n <= 40; ++n) {
            const SetRow* table = machine_tables::row(n);
            if (!written(library, n) || !table)
                continue;
            const MachineSet& set = MachineSet::of(library, n);
            QVERIFY2(!set.isEmpty(), qPrintable(QStringLiteral("set %1 does not load").arg(n)));
            for (const ListingCheck& check : table->listings) {
                const QStringList& answer = set.entry(check.type).answerLines;
                // The range counts from 1 and includes both ends: first 2 and last 9 take mid(1,
                // 8). It is checked beforehand because mid would quietly cut a range that runs
                // past the end, and half a function would be compiled.
                QVERIFY2(check.first >= 1 && check.first <= check.last && check.last <= answer.size(),
                         qPrintable(QStringLiteral("set %1: the function's lines lie outside the %2 answer")
                                        .arg(n)
                                        .arg(typeName(check.type))));
                // The listing is indented with ideographic spaces, which the compiler does not take.
                const QString function = answer.mid(check.first - 1, check.last - check.first + 1)
                                             .join(QLatin1Char('\n'))
                                             .replace(IdeographicSpace, QStringLiteral("  "));
                program_check::Program program;
                program.label = QStringLiteral("set %1 %2").arg(n).arg(typeName(check.type));
                // The order matters to C: the prelude comes before the function that may need it,
                // and the function stands before the driver that calls it.
                program.source = program_check::compilable(check.prelude + QLatin1Char('\n') + function +
                                                           QLatin1Char('\n') + check.driver);
                program.accepted << check.expected;
                programs << program;
            }
        }
        // An empty list would give no failures and so pass without having run anything.
        if (programs.isEmpty())
            QFAIL("no built-in machine set to run");
        // The programs run together after the loop, so one failing function does not hide the
        // others.
        const QStringList failures = program_check::run(programs, compiler);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
        qInfo("%d model functions compiled and run", int(programs.size()));
    }
};

EXAM_TEST(MachineSetContentTest)
#include "tst_machine_sets.moc"
