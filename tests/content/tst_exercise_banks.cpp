// The error-correction exercises and the programming tasks of the "程序实例" sections: each entry against
// its row of the tables below (written from the banks' own tables, never read back from the content), the
// display conventions of their listings, the entries quoted in full, and every program compiled and run
// (ProgramCheck.h): the program of an exercise shows its fault as given and, corrected by its statements,
// prints the right result; every model program, and every program that a task gives, prints its result.
#include "CoreTestSupport.h"
#include "ProgramCheck.h"
#include "TextChecks.h"

#include "content/ContentLibrary.h"
#include "content/FixExerciseBank.h"
#include "content/ProgramTaskBank.h"

#include <QRegularExpression>

namespace {

const QString CrLf = QStringLiteral("\r\n");

// One exercise: its key, title prefix, program lines, listed corrections and the shape of its answer
// ('2': the wrong and the corrected statements; '3': with the explanation; 'E': the explanation alone).
struct FixRow {
    const char* chapter;
    int set;  // 1 = "第一套"
    const char* prefix;
    int lines;
    int listed;
    char answer;
};

const FixRow FixRows[] = {
    {"C程序设计的初步知识", 1, "2_1.", 6, 3, '2'},
    {"C程序设计的初步知识", 2, "2_2.", 7, 3, '2'},
    {"顺序结构", 1, "3_1.", 13, 4, '2'},
    {"选择结构", 1, "4_1.", 9, 2, '2'},
    {"选择结构", 2, "4_2.", 13, 2, '2'},
    {"循环结构", 1, "5_1.", 11, 1, '3'},
    {"循环结构", 2, "5_2.", 14, 1, '3'},
    {"字符型数据", 1, "6_1.", 9, 1, '3'},
    {"函数", 1, "7_1.", 21, 2, '2'},
    {"函数", 2, "7_2.", 28, 2, '2'},
    {"指针", 1, "8_1.", 20, 2, '2'},
    {"指针", 2, "8_2.", 13, 1, '2'},
    {"数组", 1, "9_1.", 25, 2, '2'},
    {"数组", 2, "9_2.", 24, 2, '2'},
    {"字符串", 1, "10_1.", 20, 1, '2'},
    {"字符串", 2, "10_2.", 29, 2, '2'},
    {"对函数的进一步讨论", 1, "11_1.", 12, 1, '2'},
    {"对函数的进一步讨论", 2, "11_2.", 19, 1, '2'},
    {"C语言中用户标识符的作用域和存储类", 1, "12_1.", 12, 0, 'E'},
    {"编译预处理和动态存储分配", 1, "13_1.", 12, 2, '2'},
    {"结构体、共用体和用户定义类型", 1, "14_1.", 33, 3, '2'},
    {"结构体、共用体和用户定义类型", 2, "14_2.", 22, 1, '3'},
    {"文件", 1, "16_1.", 19, 2, '2'},
};

// One task: its key and title, the lines of its task text and of its model program, the functions the
// model program defines besides main, and whether the task gives a program to run.
struct TaskRow {
    const char* chapter;
    int set;
    const char* title;
    int taskLines;
    int modelLines;
    QStringList functions;
    bool givesProgram = false;
};

const QList<TaskRow>& taskRows()
{
    static const QList<TaskRow> rows{
        {"C程序设计的初步知识", 1, "2_1.", 1, 8, {}},
        {"顺序结构", 1, "3_1.", 1, 9, {}},
        {"顺序结构", 2, "3_2.", 1, 9, {}},
        {"选择结构", 1, "4_1.", 1, 13, {}},
        {"选择结构", 2, "4_2.", 1, 14, {}},
        {"循环结构", 1, "5_1.", 1, 10, {}},
        {"循环结构", 2, "5_2.", 1, 12, {}},
        {"字符型数据", 1, "6_1.", 1, 9, {}},
        {"字符型数据", 2, "6_2.", 5, 14, {}},
        {"函数", 1, "7_1.", 1, 17, {"isprime"}},
        {"函数", 2, "7_2.", 1, 12, {"countch"}},
        {"指针", 1, "8_1.", 1, 13, {"swap", "order"}},
        {"指针", 2, "8_2.", 1, 28, {"gy", "gb", "max", "output"}},
        {"数组", 1, "9_1.", 1, 13, {}},
        {"数组", 2, "9_2.", 1, 9, {}},
        {"字符串", 1, "10_1.", 1, 14, {"scomp"}},
        {"字符串", 2, "10_2.", 1, 30, {"gettext", "puttext"}},
        {"对函数的进一步讨论", 1, "11_1.", 1, 19, {"mult"}},
        {"C语言中用户标识符的作用域和存储类", 1, "12_1.", 15, 15, {"f"}, true},
        {"编译预处理和动态存储分配", 1, "13_1.", 10, 1, {}, true},
        {"结构体、共用体和用户定义类型", 1, "14_1.", 9, 1, {}, true},
        {"结构体、共用体和用户定义类型", 2, "14_2.", 1, 9, {"insert_snode"}},
        {"文件", 1, "16_1.", 1, 13, {}},
    };
    return rows;
}

// The titles after whose point one blank stands.
const QStringList TitlesWithBlank{"2_1.", "3_1.", "3_2.", "4_1."};
const QString CopyAndDebugHint = QStringLiteral("将源程序复制到记事本文档内，并保存起来。然后在C程序下调出调试即可。");

// Exercise 5_1 and task 9_2, quoted in full.
const QStringList Exercise51Lines{
    "#include  <stdio.h>",
    "main()",
    "{ int a,b,c,i;",
    "  a=c=0;",
    "  for(i=0;i<=10;i+=2)",
    "  { a+=i;",
    "  　b=i+2;",
    "  c+=b;}",
    "  printf(“偶数和=%d\\n”,a);",
    "  printf(“奇数和=%d\\n”,c-11);",
    "}",
};
const QStringList Model92Lines{
    "main()",
    "{  int  i,j,m[100][100];",
    "  for(i=0;i<100;i++)",
    "    for(j=0;j<100;j++)",
    "      if(i==j)",
    "        m[i][j]=1;",
    "     else",
    "       m[i][j]=0;",
    " }",
};

// Faults of the display text of both banks: those of every stored text (an optional text may be empty),
// and the ASCII double quote, since string literals stand between “ and ”.
class Faults {
public:
    void operator<<(const QString& fault) { m_faults << fault; }
    bool isEmpty() const { return m_faults.isEmpty(); }
    QString report() const { return m_faults.join(QLatin1Char('\n')); }

    void displayText(const QString& what, const QString& text, bool oneLine)
    {
        const QString fault = text.isEmpty() ? QString() : text_checks::textFault(text, oneLine);
        if (!fault.isEmpty())
            *this << what + QLatin1Char(' ') + fault;
        if (text.contains(QLatin1Char('"')))
            *this << what + QStringLiteral(" holds an ASCII double quote");
    }

    void listing(const QString& what, const QStringList& lines)
    {
        for (int i = 0; i < lines.size(); ++i) {
            const QString line = QStringLiteral("%1 line %2").arg(what).arg(i + 1);
            displayText(line, lines[i], true);
            if (lines[i].trimmed().isEmpty())
                *this << line + QStringLiteral(" is empty");
        }
    }

private:
    QStringList m_faults;
};

// The numbers "（1）", "（2）", ... of a statements line in their order.
QList<int> numbersOf(const QString& statements)
{
    static const QRegularExpression number(QStringLiteral("（(\\d+)）"));
    QList<int> numbers;
    for (const QRegularExpressionMatch& match : number.globalMatch(statements))
        numbers << match.captured(1).toInt();
    return numbers;
}

// The functions a listing defines besides main: a name followed by its parameters at the outer level,
// not ended by a semicolon.
QStringList definedFunctions(const QStringList& lines)
{
    static const QRegularExpression head(
        QStringLiteral("^\\s*(?:[A-Za-z_][\\w\\s]*[\\s*])?([A-Za-z_]\\w*)\\s*\\([^;]*\\)\\s*(\\{.*)?$"));
    static const QRegularExpression literal(QStringLiteral("“[^”]*”|'[^']*'"));
    QStringList names;
    int depth = 0;
    for (QString line : lines) {
        line.remove(literal);
        const QRegularExpressionMatch match = head.match(line);
        if (depth == 0 && match.hasMatch() && match.captured(1) != QLatin1String("main"))
            names << match.captured(1);
        depth += int(line.count(QLatin1Char('{')) - line.count(QLatin1Char('}')));
    }
    return names;
}

// The task bank's listing conventions: include lines with two blanks and the full-width brackets, the
// ASCII apostrophe of character constants, full-width punctuation beside Chinese inside string literals.
void checkTaskListing(Faults& faults, const QString& what, const QStringList& lines)
{
    static const QRegularExpression include(QStringLiteral("^#include  ＜[a-z]+\\.h＞$"));
    static const QRegularExpression literal(QStringLiteral("“([^”]*)”"));
    static const QRegularExpression asciiBesideChinese(
        QStringLiteral("[\\x{4E00}-\\x{9FFF}][,.:;!?()]|[,.:;!?()][\\x{4E00}-\\x{9FFF}]"));
    faults.listing(what, lines);
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const QString where = QStringLiteral("%1 line %2").arg(what).arg(i + 1);
        if (line.contains(QStringLiteral("include")) && !include.match(line).hasMatch())
            faults << where + QStringLiteral(" is no include line of the bank's form: ") + line;
        if (line.contains(QChar(0x2018)) || line.contains(QChar(0x2019)))
            faults << where + QStringLiteral(" holds a typographic apostrophe");
        for (const QRegularExpressionMatch& match : literal.globalMatch(line)) {
            if (asciiBesideChinese.match(match.captured(1)).hasMatch())
                faults << where + QStringLiteral(" has ASCII punctuation beside Chinese text: ") + match.captured(1);
        }
    }
}

}  // namespace

class FixExerciseContentTest : public QObject {
    Q_OBJECT
private slots:
    // The bank holds the exercises of the table and no others; the table's totals are the bank's.
    void holdsExactlyTheTablesExercises()
    {
        ContentLibrary library;
        const FixExerciseBank& bank = FixExerciseBank::of(library);
        int lines = 0, listed = 0, two = 0, three = 0, alone = 0;
        for (const FixRow& row : FixRows) {
            QVERIFY2(bank.find(QString::fromUtf8(row.chapter), row.set - 1), row.prefix);
            lines += row.lines;
            listed += row.listed;
            two += row.answer == '2';
            three += row.answer == '3';
            alone += row.answer == 'E';
        }
        QCOMPARE(bank.exercises().size(), int(std::size(FixRows)));
        QCOMPARE(int(std::size(FixRows)), 23);
        QCOMPARE(lines, 391);
        QCOMPARE(listed, 41);
        QCOMPARE(QList<int>({two, three, alone}), QList<int>({18, 4, 1}));
    }

    void exerciseMatchesItsRow_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(FixRows)); ++i)
            QTest::newRow(FixRows[i].prefix) << i;
    }

    void exerciseMatchesItsRow()
    {
        QFETCH(int, row);
        const FixRow& table = FixRows[row];
        ContentLibrary library;
        const FixExercise* exercise =
            FixExerciseBank::of(library).find(QString::fromUtf8(table.chapter), table.set - 1);
        QVERIFY(exercise);
        Faults faults;
        const QString prefix = QString::fromUtf8(table.prefix);
        if (!exercise->fixTitle.startsWith(prefix) || exercise->fixTitle.size() <= prefix.size() ||
            exercise->fixTitle[prefix.size()].isSpace())
            faults << QStringLiteral("the title is not the prefix and its task: ") + exercise->fixTitle;
        faults.displayText(QStringLiteral("the title"), exercise->fixTitle, true);
        if (exercise->exerciseLines.size() != table.lines)
            faults << QStringLiteral("%1 program lines instead of %2")
                          .arg(exercise->exerciseLines.size())
                          .arg(table.lines);
        faults.listing(QStringLiteral("the program"), exercise->exerciseLines);
        faults.displayText(QStringLiteral("the wrong statements"), exercise->wrongStatements, true);
        faults.displayText(QStringLiteral("the corrected statements"), exercise->correctedStatements, true);
        faults.displayText(QStringLiteral("the explanation"), exercise->fixExplanation, true);

        // The corrections: none, one without a number, or "（1）" to "（n）" in both lines.
        QList<int> numbers;
        for (int n = 1; table.listed > 1 && n <= table.listed; ++n)
            numbers << n;
        if (table.listed == 0 && !(exercise->wrongStatements.isEmpty() && exercise->correctedStatements.isEmpty()))
            faults << QStringLiteral("an exercise without errors has wrong or corrected statements");
        if (table.listed > 0 &&
            (numbersOf(exercise->wrongStatements) != numbers || numbersOf(exercise->correctedStatements) != numbers))
            faults << QStringLiteral("the statements are not numbered (1) to (%1)").arg(table.listed);

        const QStringList answer = exercise->answerText().split(CrLf);
        switch (table.answer) {
        case 'E':
            if (answer != QStringList{exercise->fixExplanation} || exercise->fixExplanation.isEmpty())
                faults << QStringLiteral("the answer is not the explanation alone");
            break;
        case '3':
            if (answer.size() != 3 || exercise->fixExplanation.isEmpty())
                faults << QStringLiteral("the answer is not three lines with the explanation");
            break;
        default:
            if (answer.size() != 2 || !exercise->fixExplanation.isEmpty())
                faults << QStringLiteral("the answer is not the two statement lines alone");
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.report()));
    }

    void quotedEntries()
    {
        ContentLibrary library;
        const FixExercise* loops = FixExerciseBank::of(library).find(QStringLiteral("循环结构"), 0);
        QVERIFY(loops);
        QCOMPARE(loops->fixTitle,
                 QStringLiteral("5_1.下列程序的功能是计算1到10之间的奇数的和及其偶数的和。请改正程序中的错误。"));
        QCOMPARE(loops->exerciseLines, Exercise51Lines);
        QCOMPARE(loops->wrongStatements, QStringLiteral("错误语句：b=i+2;"));
        QCOMPARE(loops->correctedStatements, QStringLiteral("改正语句：b=i+1;"));
        QCOMPARE(loops->fixExplanation,
                 QStringLiteral("本题考查简单的程序运算。题目中循环变量i的值分别为0,2，4,6，8,10，所以a是偶数和，又从"
                                "printf(“奇数和=%d\\n”,c-11);语句可以看出，奇数和是c-11。"));

        // The exercise without errors begins as the task of its chapter does.
        const FixExercise* scope =
            FixExerciseBank::of(library).find(QStringLiteral("C语言中用户标识符的作用域和存储类"), 0);
        const ProgramTask* task =
            ProgramTaskBank::of(library).find(QStringLiteral("C语言中用户标识符的作用域和存储类"), 0);
        QVERIFY(scope && task);
        QCOMPARE(scope->fixTitle, QStringLiteral("12_1.调试下列程序，观看其输出结果。"));
        QCOMPARE(task->taskText.section(CrLf, 0, 0), scope->fixTitle);
    }
};

class ProgramTaskContentTest : public QObject {
    Q_OBJECT
private slots:
    void holdsExactlyTheTablesTasks()
    {
        ContentLibrary library;
        const ProgramTaskBank& bank = ProgramTaskBank::of(library);
        for (const TaskRow& row : taskRows())
            QVERIFY2(bank.find(QString::fromUtf8(row.chapter), row.set - 1), row.title);
        QCOMPARE(bank.tasks().size(), taskRows().size());
        QCOMPARE(taskRows().size(), 23);
    }

    void taskMatchesItsRow_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < taskRows().size(); ++i)
            QTest::newRow(taskRows()[i].title) << i;
    }

    void taskMatchesItsRow()
    {
        QFETCH(int, row);
        const TaskRow& table = taskRows()[row];
        ContentLibrary library;
        const ProgramTask* task = ProgramTaskBank::of(library).find(QString::fromUtf8(table.chapter), table.set - 1);
        QVERIFY(task);
        Faults faults;
        const QString title = QString::fromUtf8(table.title);
        const QStringList taskLines = task->taskText.split(CrLf);
        const QStringList modelLines = task->modelProgram.split(CrLf);

        // The title, the blank after it where the table puts one, and the statement on its line.
        const QString lead = TitlesWithBlank.contains(title) ? title + QLatin1Char(' ') : title;
        if (!taskLines[0].startsWith(lead) || taskLines[0].size() <= lead.size() || taskLines[0][lead.size()].isSpace())
            faults << QStringLiteral("the first line is not \"%1\" and the statement: %2").arg(lead, taskLines[0]);
        if (taskLines.size() != table.taskLines)
            faults << QStringLiteral("%1 task lines instead of %2").arg(taskLines.size()).arg(table.taskLines);
        if (modelLines.size() != table.modelLines)
            faults << QStringLiteral("%1 model lines instead of %2").arg(modelLines.size()).arg(table.modelLines);
        faults.displayText(QStringLiteral("the task"), task->taskText, false);
        faults.displayText(QStringLiteral("the model program"), task->modelProgram, false);

        // What follows the first line: the rule lines of 6_2 or the program the task gives.
        if (title == QLatin1String("6_2.")) {
            for (int i = 1; i < qMin(5, int(taskLines.size())); ++i) {
                if (!taskLines[i].startsWith(QStringLiteral("%1.").arg(i)))
                    faults << QStringLiteral("rule line %1 does not begin with \"%1.\"").arg(i);
            }
        } else if (table.givesProgram) {
            checkTaskListing(faults, QStringLiteral("the given program"), taskLines.mid(1));
        }

        // The model program: the hint, the given program under its statement, or a listing.
        if (table.givesProgram && table.modelLines == 1) {
            if (task->modelProgram != CopyAndDebugHint)
                faults << QStringLiteral("the model program is not the hint to copy and debug");
        } else if (table.givesProgram) {
            if (task->modelProgram != task->taskText.mid(title.size()))
                faults << QStringLiteral("the model program is not the task text after its title");
        } else {
            checkTaskListing(faults, QStringLiteral("the model program"), modelLines);
        }
        const QStringList functions = definedFunctions(table.modelLines == 1 ? QStringList() : modelLines);
        if (functions != table.functions)
            faults << QStringLiteral("the model program defines %1 instead of %2")
                          .arg(functions.join(QStringLiteral(", ")), table.functions.join(QStringLiteral(", ")));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.report()));
    }

    void quotedEntries()
    {
        ContentLibrary library;
        const ProgramTaskBank& bank = ProgramTaskBank::of(library);
        const ProgramTask* diagonal = bank.find(QStringLiteral("数组"), 1);
        QVERIFY(diagonal);
        QCOMPARE(diagonal->taskText, QStringLiteral("9_2.将二维数组的主对角线元素赋值1，其余元素赋值0。"));
        QCOMPARE(diagonal->modelProgram, Model92Lines.join(CrLf));
        QCOMPARE(bank.find(QStringLiteral("结构体、共用体和用户定义类型"), 0)->modelProgram, CopyAndDebugHint);
        QVERIFY(bank.find(QStringLiteral("C语言中用户标识符的作用域和存储类"), 0)
                    ->taskText.startsWith(QStringLiteral("12_1.调试下列程序，观看其输出结果。\r\n")));
    }
};

class ExerciseProgramsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_compiler = program_check::findCompiler();
        QVERIFY2(!m_compiler.isEmpty(), program_check::NoCompiler);
    }

    // A fault that does not show, a correction that does not work or does not stand in the program, a
    // further run that prints something else and missing marks are named; sound exercises and tasks pass,
    // with an indent of ideographic spaces, a remark after a corrected statement, a function with its
    // prelude and driver, and the program that a task gives.
    void faultsAreNamed()
    {
        const program_check::Bank exercises =
            program_check::readFixExercises(QStringLiteral(EXAM_FIXTURES "/program_check/fix_exercises.toml"));
        QCOMPARE(program_check::labels(exercises.problems), (QStringList{"3_2", "6_1", "7_1"}));
        QCOMPARE(
            program_check::labels(program_check::run(exercises.programs, m_compiler, 5000)),
            (QStringList{"2_2 as given", "3_1 corrected", "4_1 as given", "4_2 as given", "4_2 corrected (run 3)"}));

        const program_check::Bank tasks =
            program_check::readProgramTasks(QStringLiteral(EXAM_FIXTURES "/program_check/program_tasks.toml"));
        QCOMPARE(program_check::labels(tasks.problems), QStringList{"5_1"});
        QCOMPARE(program_check::labels(tasks.notCheckable), QStringList{"5_2"});
        QCOMPARE(program_check::labels(program_check::run(tasks.programs, m_compiler, 5000)),
                 (QStringList{"3_1 (run 2)", "4_1"}));
    }

    void everyProgramOfTheBuiltInBanks_data()
    {
        QTest::addColumn<QString>("bank");
        QTest::newRow("error-correction exercises") << FixExerciseBank::RelativePath;
        QTest::newRow("programming tasks") << ProgramTaskBank::RelativePath;
    }

    void everyProgramOfTheBuiltInBanks()
    {
        QFETCH(QString, bank);
        const QString path = ContentLibrary().path(bank);
        const program_check::Bank programs = bank == FixExerciseBank::RelativePath
                                                 ? program_check::readFixExercises(path)
                                                 : program_check::readProgramTasks(path);
        QVERIFY2(programs.problems.isEmpty(), qPrintable(programs.problems.join(QLatin1Char('\n'))));
        QVERIFY2(programs.notCheckable.isEmpty(), qPrintable(programs.notCheckable.join(QLatin1Char('\n'))));
        const QStringList failures = program_check::run(programs.programs, m_compiler);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
        qInfo("%s: %d programs compiled and run", qPrintable(bank), int(programs.programs.size()));
    }

private:
    QString m_compiler;
};

EXAM_TEST(FixExerciseContentTest)
EXAM_TEST(ProgramTaskContentTest)
EXAM_TEST(ExerciseProgramsTest)
#include "tst_exercise_banks.moc"
