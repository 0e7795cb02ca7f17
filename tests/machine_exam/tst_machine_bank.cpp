// The machine set banks: the tails each question type adds, the exact set names, malformed banks, and
// the fixed frames of the question and answer texts.
#include "TestSupport.h"

#include "content/ContentLibrary.h"
#include "content/MachineSet.h"
#include "rules/MachineTexts.h"

// QTest keeps column values by their meta type, so the enum must be declared here, at global
// scope, before addColumn and QFETCH use it.
Q_DECLARE_METATYPE(MachineQuestionType)

namespace {

// A spacer line of forty blanks is not the same as an empty line; the rows below expect one or the
// other, and the comparison tells them apart.
const QString Blanks40(40, QLatin1Char(' '));
const QString DesignInstruction =
    QStringLiteral("请勿改动主函数main()和其他函数中的任何内容,仅在函数fun()的花括号中填入你编写的若干语句.") +
    Blanks40;

}  // namespace

// Well-formed banks are reached through a ContentLibrary on the fixtures, broken ones by handing
// their path straight to MachineSet::load. Each row builds what it needs, so no row depends on
// another.
class MachineBankTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the complete expected lines, the set's own text followed by its tail, so a
    // missing, extra or misplaced line fails as surely as a wrong word.
    void questionLinesEndInTheTailOfTheirType_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<MachineQuestionType>("type");
        QTest::addColumn<QStringList>("lines");
        const QString fillInInstruction =
            QStringLiteral("请在程序的下划线处填入正确的内容并把下划线删除，使程序得出正确的结果。");
        const QString structureRule = QStringLiteral("      不得增行或删行,也不得更改程序的结构。");
        QTest::newRow("fill-in, set 1")
            << 1 << MachineQuestionType::FillIn
            << QStringList{
                   QStringLiteral(
                       "请补充main函数，该函数的功能是：从键盘输入学生成绩，输入负数时结束，输出最高分和最低分。"),
                   QString(), fillInInstruction, QStringLiteral("注意: 源程序存放在考生文件夹下的BLANK1.C中。"),
                   structureRule};
        // Two lines of its own stand here where set 1 has one; the last four lines are the same in
        // both but for the number in the file name.
        QTest::newRow("fill-in, set 14 names its own file")
            << 14 << MachineQuestionType::FillIn
            << QStringList{QStringLiteral("给定程序中，函数fun的功能是：统计字符串ss中大写字母和小写字母的个数。"),
                           QStringLiteral("例如，输入字符串AaaaBBb123CCccccd，则输出upper=5,lower=9。"),
                           QString(),
                           fillInInstruction,
                           QStringLiteral("注意: 源程序存放在考生文件夹下的BLANK14.C中。"),
                           structureRule};
        // The spacer is the forty blanks, and the closing note ends without blanks.
        QTest::newRow("modification with the source note")
            << 1 << MachineQuestionType::Modify
            << QStringList{
                   QStringLiteral("给定程序MODI1.C中,函数fun()的功能是:计算整数n的阶乘."),
                   QStringLiteral("源程序MODI1.C存放在考生文件夹中。请改正程序中的错误,使它能计算出正确的结果."),
                   Blanks40, QStringLiteral("注意: 不要改动main()函数,不得增行或删行,也不得更改程序的结构.")};
        // The other way round from set 1: the spacer is empty and the forty blanks end the note.
        // The note's wording differs as well, 增加或删行 for 增行或删行.
        QTest::newRow("modification of fun()")
            << 5 << MachineQuestionType::Modify
            << QStringList{
                   QStringLiteral("给定程序MODI5.C中，函数fun()"
                                  "的功能是：将m（1≤m≤10）个字符串连接起来，组成一个新串，放入pt所指字符串中。"),
                   QStringLiteral("例如：把三个串abc、CD、EF连接起来，结果是abcCDEF。"),
                   QStringLiteral("请改正函数fun()中的错误,使程序能计算出正确的结果."), QString(),
                   QStringLiteral("注意: 不要改动main()函数,不得增加或删行,也不得更改程序的结构.") + Blanks40};
        // The empty second line is the empty example, which keeps its place and is not dropped.
        // The instruction names createlink() instead of fun().
        QTest::newRow("modification with its own notes and an empty example")
            << 7 << MachineQuestionType::Modify
            << QStringList{
                   QStringLiteral(
                       "给定程序MODI7.C中，函数createlink()的功能是：建立带头结点的单向链表，结点数据域依次为0到m-1。"),
                   QString(), QStringLiteral("请改正函数createlink()中的错误，使它能计算出正确的结果。"), QString(),
                   QStringLiteral("注意：不要改动main()函数，不得增行或删行，也不得更改程序的结构！") + Blanks40};
        // No spacer stands before the note here. The literals around "MODI14." join into one
        // string, so the list has five lines.
        QTest::newRow("modification with the common closing note")
            << 14 << MachineQuestionType::Modify
            << QStringList{
                   QStringLiteral(
                       "给定程序MODI14."
                       "C中，函数fun的功能是：计算n门课程的平均分，返回低于平均分的人数，平均分由形参aver带回。"),
                   QStringLiteral("例如，若有成绩：50  60  70  80  90  100  55  50，"),
                   QStringLiteral("则函数的值为4，平均分为75.5625。"),
                   QStringLiteral("请改正程序中的错误，使程序能统计出正确的结果。"),
                   QStringLiteral("注意：不要改动main函数，不得增行或删行，也不得更改程序的结构！")};
        QTest::newRow("design, set 1")
            << 1 << MachineQuestionType::Design
            << QStringList{QStringLiteral("编写函数fun(),它的功能是:判断字符串是否是回文,若是回文,则返回1,主函数中输出:"
                                          "YES;否则,函数返回0,主函数中输出:NO.回文是指顺读和倒读都一样的字符串."),
                           QStringLiteral("例如:字符串LEVEL是回文,而123312就不是回文."), Blanks40,
                           QStringLiteral("注意:部分源程序存放在考生文件夹下PROG1.C文件中."), DesignInstruction};
        // Without an example the list is one line shorter than that of set 1, and its spacer is
        // empty instead of forty blanks.
        QTest::newRow("design with an empty spacer")
            << 7 << MachineQuestionType::Design
            << QStringList{
                   QStringLiteral("编写函数fun，它的功能是：从输入的若干字符串（以****结束）中找出最长的一个并输出。"),
                   QString(), QStringLiteral("注意:部分源程序存放在考生文件夹下PROG7.C文件中."), DesignInstruction};
        // The blank in "PROG17 .C" belongs to the expected text; removing it makes the row fail.
        QTest::newRow("design with its own file note")
            << 17 << MachineQuestionType::Design
            << QStringList{QStringLiteral("请编写函数fun，它的功能是：求出1到m之间（含m）能被7或11整除的所有整数放在数"
                                          "组a中，通过n返回这些数的个数。"),
                           QStringLiteral("例如，若传送给m的值为50，则程序输出：7 11 14 21 22 28 33 35 42 44 49"),
                           Blanks40, QStringLiteral("注意:部分源程序存放在考生文件夹下PROG17 .C文件中."),
                           DesignInstruction};
    }

    void questionLinesEndInTheTailOfTheirType()
    {
        QFETCH(int, set);
        QFETCH(MachineQuestionType, type);
        QFETCH(QStringList, lines);
        ContentLibrary library(QStringLiteral(EXAM_FIXTURES));
        const MachineSet& bank = MachineSet::of(library, set);
        // Checked first, so that a bank of the wrong set shows as a wrong number and not as a
        // puzzling difference in the text.
        QCOMPARE(bank.number, set);
        // The lists are compared in length and string by string, trailing blanks and full-width
        // punctuation included.
        QCOMPARE(bank.entry(type).questionLines, lines);
    }

    void setNamesCompareExactly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        // The only row that is found. The others show that the name is neither trimmed nor read as
        // a number: "第01套" is not taken for set 1.
        QTest::newRow("set 14") << "第14套" << true;
        QTest::newRow("trailing blank") << "第14套 " << false;
        QTest::newRow("leading blank") << " 第1套" << false;
        QTest::newRow("leading zero") << "第01套" << false;
        QTest::newRow("full-width digit") << "第１套" << false;
        QTest::newRow("set 41") << "第41套" << false;
        QTest::newRow("set 60") << "第60套" << false;
        QTest::newRow("empty") << "" << false;
        // The name is well formed, but the fixtures hold no such bank; the lookup then gives null
        // and no error.
        QTest::newRow("a set without its bank") << "第2套" << false;
    }

    void setNamesCompareExactly()
    {
        QFETCH(QString, name);
        QFETCH(bool, found);
        ContentLibrary library(QStringLiteral(EXAM_FIXTURES));
        // find answers with a pointer, null when there is no match, so the comparison with nullptr
        // gives the bool that the row expects.
        QCOMPARE(MachineSet::find(library, name, MachineQuestionType::Modify) != nullptr, found);
    }

    void malformedBanksNameFileAndLine_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("message");
        // Every file is loaded as set 2, so a bank that calls itself "第3套" is refused.
        QTest::newRow("another set's name") << "wrong_name.toml" << 1 << "the bank of 第2套 is named \"第3套\"";
        QTest::newRow("unknown tail") << "unknown_tail.toml" << 12 << "unknown tail \"closing\"";
        QTest::newRow("own tail without its note") << "own_without_note.toml" << 9 << "missing key \"closing_note\"";
        QTest::newRow("no design question") << "missing_design.toml" << 1 << "missing key \"design\"";
        // One line over the limit of 50, so the row fails if the limit is moved up even by one.
        QTest::newRow("answer of 51 lines") << "long_answer.toml" << 6 << "51 lines, more than 50";
        // The limit of 70 counts the lines after the tail is added, not only those written in the
        // bank.
        QTest::newRow("question of 71 lines") << "long_question.toml" << 3 << "71 lines with its tail, more than 70";
        QTest::newRow("tab") << "tab.toml" << 3 << "tab";
    }

    void malformedBanksNameFileAndLine()
    {
        QFETCH(QString, file);
        QFETCH(int, line);
        QFETCH(QString, message);
        const QString path = QStringLiteral(EXAM_FIXTURES "/broken/") + file;
        // The load is passed as a lambda so that the helper can run it and meet the error itself.
        // The 2 is the set number that the bank's name is held against.
        expectContentError([&] { MachineSet::load(path, 2); }, message, line, path);
    }
};

// These tests need no bank: the entries are made up, and only the functions of machine_texts are
// called.
class MachineTextsTest : public QObject {
    Q_OBJECT
private slots:
    // The rows cover an empty entry, a short one, and one of 70 lines, the most that a bank's
    // question may have; with the three head lines, 70 fill the display's 73 exactly.
    void framesKeepTheirLineCounts_data()
    {
        QTest::addColumn<int>("entryLines");
        QTest::newRow("no entry") << 0;
        QTest::newRow("five lines") << 5;
        QTest::newRow("seventy lines") << 70;
    }

    // The question display always has 73 lines, the answer text 50, joined with CR LF: 72 and 49 line breaks.
    void framesKeepTheirLineCounts()
    {
        QFETCH(int, entryLines);
        QStringList entry;
        for (int i = 1; i <= entryLines; ++i)
            entry << QStringLiteral("第%1行").arg(i);
        const QString question =
            machine_texts::questionText(MachineQuestionType::Design, QStringLiteral("35807953"), entry);
        // Both counts must be 72: the first counts the CR LF pairs, the second every LF, so a line
        // break without its CR would make them differ.
        QCOMPARE(question.count(QStringLiteral("\r\n")), 72);
        QCOMPARE(question.count(QLatin1Char('\n')), 72);
        QVERIFY(question.startsWith(QStringLiteral(
            "三、程序设计题（1小题，计30分）\r\n注意下面出现的“考生文件夹”均为C：\\WEXAM\\35807953\r\n\r\n")));
        // The heading, the folder note and an empty line take indexes 0 to 2, so the entry begins
        // at 3.
        QVERIFY(question.split(QStringLiteral("\r\n")).mid(3, entryLines) == entry);

        const QString answer = machine_texts::answerText(entry.mid(0, 42));
        QCOMPARE(answer.count(QStringLiteral("\r\n")), 49);
        // Nothing stands before the entry in the answer text, so the comparison starts at index 0;
        // what follows the entry is only counted.
        QCOMPARE(answer.split(QStringLiteral("\r\n")).mid(0, qMin(entryLines, 42)), entry.mid(0, 42));
    }

    void candidateFolderNameTakesFourDigitsFromEachEnd()
    {
        // Of 358026417953 the first four digits, 3580, and the last four, 7953, make 35807953; the
        // middle 2641 is dropped.
        QCOMPARE(machine_texts::candidateFolderName(QStringLiteral("358026417953")), QStringLiteral("35807953"));
    }
};

EXAM_TEST(MachineBankTest)
EXAM_TEST(MachineTextsTest)
#include "tst_machine_bank.moc"
