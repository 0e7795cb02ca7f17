/*
 * Keeps what a bank of C and programming quiz questions is expected to contain: chapters with
 * their sections, the typing habits of the texts, some stems and options in full, and the text
 * shown in a review. The tables are tied together by the chapter constants and by keys made of a
 * chapter name and a question number. Each table is filled at the first call of its function and
 * handed out by reference from then on. The same fact can stand in several tables, such as the
 * length of a stem in conventions(), fixedRows() and reviewShapes(), so a changed question may
 * need more than one edit.
 */
#include "QuizBankTables.h"

namespace quiz_tables {

namespace {

// These names are globals set up at program start, and the tables copy them at their first call,
// so a call from another file's static initializer could come before the names exist. They go into
// the keys and are compared as whole strings in reviewGapPattern(), so rename a chapter here and
// not in a single table.
const QString Basic = QStringLiteral("程序设计基本概念");
const QString First = QStringLiteral("C程序设计的初步知识");
const QString Sequence = QStringLiteral("顺序结构");
const QString Selection = QStringLiteral("选择结构");
const QString Loops = QStringLiteral("循环结构");
const QString Characters = QStringLiteral("字符型数据");
const QString Functions = QStringLiteral("函数");
const QString Pointers = QStringLiteral("指针");
const QString Arrays = QStringLiteral("数组");
const QString Strings = QStringLiteral("字符串");
const QString MoreFunctions = QStringLiteral("对函数的进一步讨论");
const QString Scope = QStringLiteral("C语言中用户标识符的作用域和存储类");
const QString Preprocessing = QStringLiteral("编译预处理和动态存储分配");
const QString Structures = QStringLiteral("结构体、共用体和用户定义类型");
const QString Bits = QStringLiteral("位运算");
const QString Files = QStringLiteral("文件");
const QString DataStructures = QStringLiteral("数据结构与算法");
const QString Programming = QStringLiteral("程序设计基础");
const QString Engineering = QStringLiteral("软件工程基础");
const QString Databases = QStringLiteral("数据库设计基础");

// Lists the numbers from first to last with both ends included, so span(1, 4) gives 1, 2, 3, 4. If
// last is below first, the loop does not run and the list is empty.
QList<int> span(int first, int last)
{
    QList<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers << n;
    return numbers;
}

// "chapter k" for each number.
QStringList rows(const QString& chapter, const QList<int>& numbers)
{
    // The first arg() fills %1 and the second fills %2. This works because no chapter name
    // contains a percent marker, which the second call would otherwise fill too. The order of the
    // numbers and any repeats are kept, and an empty list gives no keys.
    QStringList names;
    for (int n : numbers)
        names << QStringLiteral("%1 %2").arg(chapter).arg(n);
    return names;
}

// Builds one key with the same pattern as rows(), so a key from either function compares equal for
// the same question. Where a single option is meant, the caller appends its letter: row(Selection,
// 9) with 'A' added ends in "9A".
QString row(const QString& chapter, int number)
{
    return QStringLiteral("%1 %2").arg(chapter).arg(number);
}

// Spells out a long run of spaces as a number, since a literal with fifteen or sixteen trailing
// spaces is hard to count and easily damaged by an editor.
QString blanks(int count)
{
    return QString(count, QLatin1Char(' '));
}

// The figure above the stems of the quiz's three questions on pointer arithmetic.
const QStringList PointerFigure{QStringLiteral(" a[0] a[1] a[2] a[3] a[4]"), QString(25, QLatin1Char('_')),
                                QStringLiteral("| 10 | 20 | 30 | 40 | 50 |"),
                                QStringLiteral("|____|____|____|____|____|"), QStringLiteral("       P↑    ")};

}  // namespace

// The rows stand in chapter order, counted from 0, and the group names in conventions() such as
// "chapters 4-7" follow that count: Loops is 4 and Pointers is 7. reviewShapes() repeats the same
// order in its own list.
const QList<ChapterRows>& chapters()
{
    // The number after the chapter is its question count, and the section numbers add up to it:
    // First has 5+3+3+2+2+3+1 = 19. DataStructures differs, with 17 section numbers for 18
    // questions and a 10 where other rows have 0 or nothing. The last list pairs two texts for a
    // place in a question, where 0 to 3 are options A to D and Stem is the stem. Where fixedRows()
    // writes out such a place, it has the second text. Section names are unique only within a
    // chapter, as 算法 occurs in two.
    static const QList<ChapterRows> table{
        {Basic,
         6,
         {{QStringLiteral("程序和程序设计"), {1, 2, 3}},
          {QStringLiteral("算法"), {1}},
          {QStringLiteral("结构化程序设计和模块化结构"), {1, 2}}}},
        {First,
         19,
         {{QStringLiteral("简单C语言程序的构成和格式"), {1, 2, 4, 5, 10}},
          {QStringLiteral("常量、变量和标识符"), {2, 4, 6}},
          {QStringLiteral("整型数据"), {1, 4, 5}},
          {QStringLiteral("实型数据"), {3, 4}},
          {QStringLiteral("算术表达式"), {1, 3}},
          {QStringLiteral("赋值表达式"), {1, 2, 3}},
          {QStringLiteral("自加、自减运算符和逗号运算符"), {1}}},
         0,
         {{2, 1, QStringLiteral("(B)主函数 "), QStringLiteral("(B)主函数main ")},
          {16, Stem, QStringLiteral("是：（）。"), QStringLiteral("是（）。")},
          {18, 3, QStringLiteral("(D)7，4    "), QStringLiteral("(D)7，4 ")},
          {19, 3, QStringLiteral("(D)k+=n+1   "), QStringLiteral("(D)k+=n+1")}}},
        {Sequence,
         14,
         {{QStringLiteral("赋值语句"), {1, 3}},
          {QStringLiteral("数据输出"), {1, 2, 6, 8, 10, 11, 12}},
          {QStringLiteral("数据输入"), {2, 3, 4}},
          {QStringLiteral("复合语句和空语句"), {1, 2}}}},
        {Selection,
         10,
         {{QStringLiteral("关系运算和逻辑运算"), {1, 5, 6, 8}},
          {QStringLiteral("选择结构"), {1, 4, 6, 9, 11}},
          {QStringLiteral("语句标号和goto语句"), {1}}},
         0,
         {{7, 0, QStringLiteral("(A)a=2,b=1") + blanks(16), QStringLiteral("(A)a=2,b=1 ")}}},
        {Loops,
         9,
         {{QStringLiteral("循环结构"), {1, 4, 5, 6}},
          {QStringLiteral("循环结构的嵌套"), {1, 4}},
          {QStringLiteral("break和continue语句作用"), {2, 4, 5}}},
         0,
         {{6, 2, QStringLiteral("(C)ave=sum/4.0  "), QStringLiteral("(C)ave=sum/4.0;  ")}}},
        {Characters,
         10,
         {{QStringLiteral("字符型常量和变量"), {1, 2, 4, 5, 6, 7, 8}}, {QStringLiteral("字符的输入和输出"), {2, 4, 5}}},
         0,
         {{4, Stem, QStringLiteral("a=ˊ\\72ˊ;"), QStringLiteral("a='\\72';")},
          {8, 0, QStringLiteral("(A)A   "), QStringLiteral("(A)A")},
          {8, 1, QStringLiteral("(B)a″"), QStringLiteral("(B)a")}}},
        {Functions,
         5,
         {{QStringLiteral("函数的定义"), {2}},
          {QStringLiteral("函数的调用和说明"), {1}},
          {QStringLiteral("函数间数据的传递"), {1, 2, 4}}},
         0,
         {{1, Stem, QStringLiteral("\r\n{ printf(″%d/n″,x*x);}"), QStringLiteral("\r\n{ printf(″%d\\n″,x*x);}")}}},
        {Pointers,
         12,
         {{QStringLiteral("变量的地址和指针"), {1}},
          {QStringLiteral("指针变量的定义和赋值"), span(1, 4)},
          {QStringLiteral("对指针变量的操作"), span(1, 3)},
          {QStringLiteral("函数之间地址值的传递"), span(1, 4)}}},
        {Arrays,
         21,
         {{QStringLiteral("一维数组"), span(1, 13)}, {QStringLiteral("二维数组"), span(1, 8)}},
         0,
         {{12, Stem, QStringLiteral("12.有以下程序："), QStringLiteral("12.有如下程序：")}}},
        {Strings,
         14,
         {{QStringLiteral("字符串"), span(1, 5)},
          {QStringLiteral("字符串数组"), span(1, 3)},
          {QStringLiteral("用于字符串处理的函数"), span(1, 6)}},
         0,
         {{1, 1, QStringLiteral("(B)char  *s;   s=″good!″  "), QStringLiteral("(B)char  *s;   s=″good!″;  ")},
          {12, 0, QStringLiteral("(A)strcpy(strl,″HELLO1″); "), QStringLiteral("(A)strcpy(strl,″HELLO1″) ")}}},
        {MoreFunctions,
         4,
         {{QStringLiteral("传给main函数的参数"), {1}},
          {QStringLiteral("指向函数的指针变量"), {1}},
          {QStringLiteral("函数的递归调用"), {1, 2}}}},
        {Scope,
         10,
         {{QStringLiteral("局部变量、全局变量和存储分类"), {1, 2}},
          {QStringLiteral("局部变量及其作用域和生存期"), span(1, 5)},
          {QStringLiteral("全局变量及其作用域和生存期"), {1}},
          {QStringLiteral("函数的存储分类"), {1, 2}}}},
        {Preprocessing, 7, {{QStringLiteral("编译预处理"), span(1, 4)}, {QStringLiteral("动态存储分配"), span(1, 3)}}},
        {Structures,
         11,
         {{QStringLiteral("用Typedef说明一种新类型名"), {1}},
          {QStringLiteral("结构体类型"), span(1, 6)},
          {QStringLiteral("共用体"), span(1, 4)}}},
        {Bits, 8, {{QStringLiteral("位运算符"), span(1, 3)}, {QStringLiteral("位运算符的运算功能"), span(1, 5)}}},
        {Files,
         7,
         {{QStringLiteral("文件的概念"), {1, 2}},
          {QStringLiteral("文件的打开和关闭"), {1}},
          {QStringLiteral("文件的输入和输出"), span(1, 3)},
          {QStringLiteral("文件定位函数"), {1}}}},
        {DataStructures,
         18,
         {{QStringLiteral("算法"), {1, 3}},
          {QStringLiteral("数据结构的基本概念"), {1, 2}},
          {QStringLiteral("线性表及其顺序存储结构"), {1}},
          {QStringLiteral("栈和队列"), {1, 3, 4, 5}},
          {QStringLiteral("线性链表"), {2}},
          {QStringLiteral("树与二叉树"), span(1, 4)},
          {QStringLiteral("查找技术"), {1}},
          {QStringLiteral("排序技术"), {1, 2}}},
         10,
         {{6, 1, QStringLiteral("(B) n=i"), QStringLiteral("(B) n+i")},
          {7, 3, QStringLiteral("(D)3，2，4，1"), QStringLiteral("(D) 3，2，4，1")}}},
        {Programming,
         5,
         {{QStringLiteral("程序设计方法与风格"), {1}},
          {QStringLiteral("结构化程序设计"), {1}},
          {QStringLiteral("面向对象的程序设计"), span(1, 3)}}},
        {Engineering,
         18,
         {{QStringLiteral("软件工程基本概念"), span(1, 6)},
          {QStringLiteral("结构化分析方法"), {1, 2, 4, 5}},
          {QStringLiteral("结构化设计方法"), {1}},
          {QStringLiteral("软件测试"), {1, 2, 3, 4, 5, 7}},
          {QStringLiteral("程序调试"), {1}}},
         0,
         {{16, 3, QStringLiteral("(D) 验收测试 "), QStringLiteral("(D) 系统测试 ")}}},
        {Databases,
         15,
         {{QStringLiteral("数据库系统的基本概念"), {1, 2, 3, 5}},
          {QStringLiteral("数据模型"), {1, 2, 3, 5}},
          {QStringLiteral("关系代数"), {1, 2, 4}},
          {QStringLiteral("数据库设计与管理"), span(1, 4)}},
         0,
         {{3, 3, QStringLiteral("(D) 软件工具"), QStringLiteral("(D)软件工具")},
          {6, 3, QStringLiteral("(D)码″"), QStringLiteral("(D)码")}}},
    };
    return table;
}

// Describes how the texts are typed, in five groups of neighbouring chapters that together take in
// all twenty chapters once. General rules such as the usual closings stand beside lists of the
// questions that depart from them, so a new exception belongs in a list and the general rule can
// stay strict.
const QList<Conventions>& conventions()
{
    // The lambda runs once, at the first call, and lets a group be filled by field name. A field
    // that a group leaves out keeps whatever Conventions starts with, so the groups need not set
    // the same fields.
    static const QList<Conventions> table = [] {
        QList<Conventions> groups;

        Conventions c03;
        c03.name = QStringLiteral("chapters 0-3");
        c03.chapters = {Basic, First, Sequence, Selection};
        // These stems have a space between the number's full stop and the text, as fixedRows()
        // shows for question 12 of First.
        c03.blankAfterNumber = rows(First, {12, 13});
        // In this group the one-line stems here and the longer ones in the next list cover every
        // question exactly once: 33 and 16 make the 49 questions of the four chapters. A question
        // that gains or loses lines has to move between the two lists.
        c03.oneLine = rows(Basic, span(1, 6)) + rows(First, span(1, 17)) + rows(First, {19}) +
                      rows(Sequence, {1, 2, 11, 13, 14}) + rows(Selection, {2, 3, 4, 10});
        // The numbers count the question line together with its program lines. Selection 7,
        // written out in fixedRows(), has ten: the question, main() and the eight lines after it,
        // down to the last brace.
        c03.lines = {{row(First, 18), 5},    {row(Sequence, 3), 6},   {row(Sequence, 4), 3},  {row(Sequence, 5), 3},
                     {row(Sequence, 6), 2},  {row(Sequence, 7), 5},   {row(Sequence, 8), 7},  {row(Sequence, 9), 3},
                     {row(Sequence, 10), 6}, {row(Sequence, 12), 2},  {row(Selection, 1), 6}, {row(Selection, 5), 5},
                     {row(Selection, 6), 9}, {row(Selection, 7), 10}, {row(Selection, 8), 8}, {row(Selection, 9), 13}};
        // The limit is reached by the case lines of Selection 7, which are indented by four spaces
        // in fixedRows().
        c03.mostLeadingBlanks = 4;
        c03.mostTrailingBlanksOfALine = 1;
        // The form is what stands for the gap to be filled in. First 2 has a space between its
        // brackets, while the stems of Sequence 13 and Selection 4 in fixedRows() have no brackets
        // at all.
        c03.blankForms = {
            {row(First, 2), QStringLiteral("（ ）")}, {row(Sequence, 13), QString()}, {row(Selection, 4), QString()}};
        // Here the numbered line only introduces the program, and the question itself, with its
        // brackets, comes after the code as the last line of the stem.
        c03.questionLast = {row(First, 18)};
        // A space comes before the opening bracket in these stems, as in Sequence 9, whose first
        // line has one between 是 and （）.
        c03.blankBefore = rows(Sequence, {2, 7, 8, 9});
        c03.closings = {QString(), QStringLiteral("。")};
        // These stems end in something other than a usual closing or are pinned more tightly than
        // the general rule does. First 18, for example, has a space after its full stop, which is
        // easily lost when the line is edited.
        c03.closingOf = {{row(First, 1), QStringLiteral("构成的。")},
                         {row(First, 4), QStringLiteral("结束。")},
                         {row(First, 18), QStringLiteral("。 ")},
                         {row(Selection, 3), QStringLiteral(" ")}};
        // Maps a number of spaces after the option's letter to how many options have it. The
        // counts add up to all options of the group: 150 + 46 = 196, four for each of 49
        // questions. Adding or removing a question therefore changes these totals as well.
        c03.captionsByBlanksAfterPrefix = {{0, 150}, {1, 46}};
        c03.mostTrailingBlanksOfACaption = 4;
        // The key is a question with its option letter. Option A of Selection 9 is followed by 15
        // spaces, far over the limit of 4 set just above, and fixedRows() writes the same 15 with
        // blanks().
        c03.trailingBlanksOf = {{row(Selection, 9) + QLatin1Char('A'), 15}};
        // Links a character to the questions that contain it, since the bank mixes several quote
        // marks that look alike: ″, “ and ' are different characters and must not be unified. The
        // last literal is two backslashes, listed with no question, while a single backslash
        // before n does occur, as in Sequence 9.
        c03.questionsHolding = {{QStringLiteral("″"), rows(Sequence, {3, 5, 6, 11, 12}) + rows(Selection, {6})},
                                {QStringLiteral("'"), rows(Sequence, {8}) + rows(Selection, {2})},
                                {QStringLiteral("〈CR〉"), rows(Sequence, {10})},
                                {QStringLiteral("<CR>"), rows(Sequence, {11, 12})},
                                {QStringLiteral("Ц"), rows(Sequence, {12})},
                                {QStringLiteral("＆"), rows(Sequence, {11})},
                                {QStringLiteral("\\\\"), {}}};
        c03.questionCountHolding = {{QStringLiteral("“"), 12}};
        groups << c03;

        Conventions c47;
        c47.name = QStringLiteral("chapters 4-7");
        c47.chapters = {Loops, Characters, Functions, Pointers};
        // Unlike in the first group, this list and the next name only some of the questions, so a
        // question missing from both has no stated length here.
        c47.oneLine = rows(Pointers, {1, 2}) + rows(Characters, span(1, 7));
        c47.lines = {{row(Loops, 6), 15}, {row(Loops, 1), 5}, {row(Pointers, 6), 6}};
        // Set by the longest stem, Loops 6, which has fifteen lines in the list above. If that
        // stem changes, both numbers have to follow.
        c47.mostLines = 15;
        c47.mostLeadingBlanks = 9;
        c47.endingInBlank = rows(Loops, {5}) + rows(Pointers, {4}) + rows(Functions, {2}) + rows(Characters, {1, 9});
        c47.numberedLine = {{row(Pointers, 6), 6}, {row(Pointers, 7), 6}, {row(Pointers, 8), 6}};
        c47.blankForms = {{row(Pointers, 5), QStringLiteral("( )")}};
        c47.questionLast = {row(Loops, 6), row(Pointers, 5)};
        c47.blankBefore = rows(Loops, {3, 4, 6, 8, 9});
        c47.closings = {QString(), QStringLiteral("。")};
        c47.closingOf = {{row(Characters, 1), QStringLiteral("。 ")}};
        // The counts add up to 144, four options for each of the 36 questions. The two options
        // with two spaces are C and D of Characters 1, which fixedRows() writes out.
        c47.captionsByBlanksAfterPrefix = {{0, 136}, {1, 6}, {2, 2}};
        c47.mostTrailingBlanksOfACaption = 4;
        c47.questionsHolding = {{QStringLiteral("〃"), rows(Loops, {2})},
                                {QStringLiteral("'"), rows(Characters, {1, 2, 4, 8})},
                                {QStringLiteral("′"), rows(Characters, {5, 6, 7, 9})},
                                {QStringLiteral("\\\\"), {}}};
        c47.questionCountHolding = {{QStringLiteral("″"), 16}, {QStringLiteral("“"), 7}};
        groups << c47;

        Conventions c810;
        c810.name = QStringLiteral("chapters 8-10");
        c810.chapters = {Arrays, Strings, MoreFunctions};
        c810.oneLine = rows(Arrays, {1, 11, 13}) + rows(Strings, {1, 4, 5}) + rows(MoreFunctions, {1, 3});
        c810.lines = {{row(Arrays, 9), 14}, {row(Strings, 11), 14}, {row(Strings, 2), 3}};
        c810.mostLines = 14;
        c810.mostLeadingBlanks = 9;
        c810.questionLast = rows(Arrays, {12, 14, 15, 16, 20}) + rows(Strings, {6, 12});
        c810.blankBefore = rows(Arrays, {11, 19});
        c810.closings = {QString()};
        c810.closingOf = {{row(Strings, 9), QStringLiteral(" ")}};
        // These add up to 155, one less than the 156 options of the 39 questions. The one left
        // over is option C of Arrays 6, which lacks its closing bracket and so has its own entry
        // in the next field.
        c810.captionsByBlanksAfterPrefix = {{0, 124}, {1, 31}};
        c810.captionBeginnings = {{row(Arrays, 6) + QLatin1Char('C'), QStringLiteral("(C  4")}};
        c810.mostTrailingBlanksOfACaption = 3;
        c810.questionsHolding = {
            {QStringLiteral("〃"), rows(Arrays, {2, 3})},    {QStringLiteral("′"), rows(Strings, {1})},
            {QStringLiteral("‵"), rows(Strings, {3})},       {QStringLiteral("｛"), rows(Strings, {3})},
            {QStringLiteral("｝"), rows(Strings, {3})},      {QStringLiteral("┆"), rows(MoreFunctions, {2})},
            {QStringLiteral("┅"), rows(MoreFunctions, {2})}, {QStringLiteral("\\\\"), {}}};
        // The counts for this group go into textsHolding, where the two groups before it use
        // questionCountHolding. Keep them apart when copying a group as a starting point.
        c810.textsHolding = {{QStringLiteral("″"), 27}, {QStringLiteral("“"), 8}, {QStringLiteral("'"), 3}};
        groups << c810;

        Conventions c1115;
        c1115.name = QStringLiteral("chapters 11-15");
        c1115.chapters = {Scope, Preprocessing, Structures, Bits, Files};
        c1115.blankAfterNumber = rows(Structures, {1});
        c1115.oneLine = rows(Scope, {1, 2, 9, 10}) + rows(Preprocessing, {4}) + rows(Structures, {1}) +
                        rows(Bits, span(1, 4)) + rows(Files, span(1, 7));
        c1115.lines = {{row(Scope, 5), 14}, {row(Structures, 10), 14}, {row(Bits, 6), 3}};
        // A stem in these chapters has either one line or at least three. Bits 6 sits exactly on
        // the limit, with its question line and two lines of code.
        c1115.fewestLinesOfALongerStem = 3;
        c1115.mostLines = 14;
        c1115.mostLeadingBlanks = 13;
        c1115.mostTrailingBlanksOfALine = 1;
        c1115.blankForms = {{row(Structures, 6), QStringLiteral("()")}, {row(Structures, 7), QStringLiteral("()")}};
        c1115.questionLast = rows(Structures, {6, 7});
        c1115.blankBefore = rows(Scope, {1, 3, 6, 7, 9}) + rows(Preprocessing, {2, 3, 4, 5, 7});
        c1115.closings = {QString()};
        // The general closing of this group has no full stop, so the five stems that do end in one
        // are named here singly.
        c1115.closingOf = {{row(Bits, 1), QStringLiteral("。")},
                           {row(Bits, 2), QStringLiteral("。")},
                           {row(Bits, 3), QStringLiteral("。")},
                           {row(Structures, 6), QStringLiteral("。")},
                           {row(Structures, 7), QStringLiteral("。")}};
        c1115.captionsByBlanksAfterPrefix = {{0, 172}};
        // This map and the one above each cover all 172 options of the group's 43 questions: 15 +
        // 104 + 49 + 2 + 1 + 1. The single options with four and five trailing spaces are option A
        // of Structures 2 and of Structures 3, as written in fixedRows().
        c1115.captionsByTrailingBlanks = {{0, 15}, {1, 104}, {2, 49}, {3, 2}, {4, 1}, {5, 1}};
        c1115.questionsHolding = {
            {QStringLiteral("″"), rows(Scope, span(3, 8)) + rows(Preprocessing, {1, 2, 3, 4, 5, 7})},
            {QStringLiteral("“"), rows(Structures, {2, 4, 5, 8, 9, 10}) + rows(Bits, {5, 7, 8}) + rows(Files, {3})},
            {QStringLiteral("′"), rows(Preprocessing, {3})},
            {QStringLiteral("'"), rows(Structures, {3}) + rows(Bits, {7})},
            {QStringLiteral("；"), rows(Bits, {4}) + rows(Files, {2})},
            {QStringLiteral("\u3000"), rows(Structures, {1})},
            {QStringLiteral("______"), rows(Preprocessing, {6})},
            // The right path of the file question writes its backslashes doubled, as C needs them.
            {QStringLiteral("\\\\"), rows(Files, {3})}};
        groups << c1115;

        Conventions c1619;
        c1619.name = QStringLiteral("chapters 16-19");
        c1619.chapters = {DataStructures, Programming, Engineering, Databases};
        c1619.blankAfterNumber = rows(Engineering, {8}) + rows(Databases, {11});
        // Every stem in these four chapters is a single line, which is why the group needs no
        // lists of one-line and longer stems. reviewShapes() gives 1 for the questions it lists
        // from them.
        c1619.mostLines = 1;
        c1619.endingInBlank = rows(DataStructures, {9, 10, 12, 13, 18}) + rows(Programming, {1, 2, 3}) +
                              rows(Engineering, {6, 9, 11, 17});
        // The width of the gap and the kind of bracket both count: DataStructures 10 has three
        // spaces between full-width brackets, Engineering 13 two spaces between plain ones.
        c1619.blankForms = {
            {row(DataStructures, 3), QStringLiteral("（ ）")},   {row(DataStructures, 5), QStringLiteral("（ ）")},
            {row(DataStructures, 11), QStringLiteral("（  ）")}, {row(DataStructures, 17), QStringLiteral("（  ）")},
            {row(DataStructures, 9), QStringLiteral("（   ）")}, {row(DataStructures, 10), QStringLiteral("（   ）")},
            {row(Engineering, 12), QStringLiteral("(  )")},      {row(Engineering, 13), QStringLiteral("(  )")},
            {row(Engineering, 14), QStringLiteral("(  )")},      {row(Engineering, 15), QStringLiteral("(  )")}};
        c1619.closings = {QString(), QStringLiteral("。"), QStringLiteral(" "), QStringLiteral("。 ")};
        c1619.closingOf = {{row(DataStructures, 13), QStringLiteral("个结点。 ")},
                           {row(Databases, 15), QStringLiteral("阶段。")}};
        // This map and the next both add up to 224, four options for each of the 56 questions: 88
        // + 136 here, and 206 + 17 + 1 below.
        c1619.captionsByBlanksAfterPrefix = {{0, 88}, {1, 136}};
        c1619.captionsByTrailingBlanks = {{0, 206}, {1, 17}, {2, 1}};
        // This is the one option that the map above counts with two trailing spaces.
        c1619.trailingBlanksOf = {{row(Engineering, 15) + QLatin1Char('D'), 2}};
        c1619.questionsHolding = {{QStringLiteral("…"), rows(DataStructures, {6})},
                                  {QStringLiteral("σ"), rows(Databases, {9})},
                                  {QStringLiteral("π"), rows(Databases, {9})}};
        groups << c1619;
        return groups;
    }();
    return table;
}

// Gives the exact text of chosen questions, character for character, including trailing spaces,
// odd brackets and full-width signs. Do not tidy these strings, because their irregularities are
// what the rows pin down.
const QList<FixedRow>& fixedRows()
{
    // A row holds the chapter, the number, the lines of the stem and the options, and either list
    // may be left out. Options, where given, fill four places, with an empty entry holding the
    // place of one that is not written out: Arrays 6 gives only C, in third place. An empty entry
    // in a stem stands in the same way for lines not repeated here, so the length of the list is
    // not the length of the stem. Selection 9 has two entries here but thirteen lines in
    // conventions().
    static const QList<FixedRow> table{
        // Chapters 0-3.
        {Basic,
         2,
         {QStringLiteral("2.C目标文件的扩展名是（）。")},
         {QStringLiteral("(A).C"), QStringLiteral("(B).OBJ"), QStringLiteral("(C).EXE"), QStringLiteral("(D).PRG")}},
        {First, 1, {QStringLiteral("1.C语言源程序是由（）构成的。")}},
        {First,
         2,
         {QStringLiteral("2.一个C程序可以包含任意多个不同名的函数，但有且仅有一个（ ）。")},
         {QStringLiteral("(A)函数"), QStringLiteral("(B)主函数main "), QStringLiteral("(C)include "),
          QStringLiteral("(D)过程 ")}},
        {First, 12, {QStringLiteral("12. 以下选项中不正确的实型常量是（）。")}},
        {First, 16, {QStringLiteral("16.若变量已正确定义并赋值，符合C语言语法的表达式是（）。")}},
        {First,
         18,
         {QStringLiteral("18.若有以下程序：main()   { int k=2,I=2,m;"), QStringLiteral("m=(k+=I* =k);"),
          QStringLiteral(" printf(“%d、%d\\n”、m、I);"), QStringLiteral(" }"),
          QStringLiteral("执行后的输出结果是（）。 ")},
         {QStringLiteral("(A)8，6 "), QStringLiteral("(B)8，3 "), QStringLiteral("(C)6，4 "),
          QStringLiteral("(D)7，4 ")}},
        {Sequence,
         9,
         {QStringLiteral("9.以下程序的输出结果是 （）。"), QStringLiteral("int a=1234;"),
          QStringLiteral("printf(“%2d\\n”,a);")},
         {QStringLiteral("(A)12 "), QStringLiteral("(B)34 "), QStringLiteral("(C)1234 "),
          QStringLiteral("(D)提示出错、无结果 ")}},
        {Sequence, 13, {QStringLiteral("13.以下选项中不是C语句的是")}},
        {Selection,
         4,
         {QStringLiteral("4.为表示关系  x≥y≥z,应使用的C语言表达式是")},
         {QStringLiteral("(A)(x>=y)&&(y>=z)"), QStringLiteral("(B)(x>=y)AND(y>=z)"), QStringLiteral("(C)(x>=y>=z)"),
          QStringLiteral("(D)(x>=y)||(y>=z)")}},
        {Selection,
         7,
         {QStringLiteral("7.以下程序运行后的输出结果是（）。"), QStringLiteral("main() "),
          QStringLiteral("{ int x=1,a=0,b=0;"), QStringLiteral("  switch (x)"), QStringLiteral("    { case 0 : b++;"),
          QStringLiteral("    case 1 : a++;"), QStringLiteral("    case 2 : a++;b++;"), QStringLiteral("}"),
          QStringLiteral("printf(“a=%d,b=%d\\n”,a,b);"), QStringLiteral("}")},
         {QStringLiteral("(A)a=2,b=1 "), QStringLiteral("(B)a=1,b=1 "), QStringLiteral("(C)a=1,b=0 "),
          QStringLiteral("(D)a=2,b=2 ")}},
        {Selection,
         9,
         {QStringLiteral("9.有以下程序，输出结果是（）。"), QString()},
         {QStringLiteral("(A)1") + blanks(15), QString(), QString(), QString()}},
        // Chapters 4-7. The first option of the first figure question reads 30, the value it is keyed
        // with (the trainer's own text), where the quiz's table repeats the figure questions' 20.
        {Pointers,
         6,
         PointerFigure + QStringList{QStringLiteral("6.已知指针p的指向如图所示，则执行语句*p++；后，*p的值是（）")},
         {QStringLiteral("(A)30 "), QStringLiteral("(B)20 "), QStringLiteral("(C)21 "), QStringLiteral("(D)31 ")}},
        {Pointers,
         7,
         PointerFigure + QStringList{QStringLiteral("7.已知指针p的指向如图所示，则表达式*++p的值是（）")},
         {QStringLiteral("(A)20 "), QStringLiteral("(B)30 "), QStringLiteral("(C)21 "), QStringLiteral("(D)31 ")}},
        {Pointers,
         8,
         PointerFigure + QStringList{QStringLiteral("8.已知指针P的指向如图所示，则表达式++*p的值是（）")},
         {QStringLiteral("(A)20 "), QStringLiteral("(B)30 "), QStringLiteral("(C)21 "), QStringLiteral("(D)31 ")}},
        {Pointers, 5, {QStringLiteral("5.有如下程序段："), QString(), QStringLiteral("执行该程序段后，a的值为( )")}},
        {Pointers, 12, {QStringLiteral("12.以下程序的输出结果是（）"), QString()}},
        {Loops,
         1,
         {QStringLiteral("1.以下程序段输出的结果是（）。"), QStringLiteral("int x=3;"), QStringLiteral("do"),
          QStringLiteral(" ｛printf（″%3d″,x-=2）;｝"), QStringLiteral(" while(!(--x));")},
         {QStringLiteral("(A) 1  "), QStringLiteral("(B)3  0   "), QStringLiteral("(C)1   -2 "),
          QStringLiteral("(D) 死循环 ")}},
        {Loops, 3, {QStringLiteral("3.假定a和b为int型变量，则执行以下语句后b的值为 （）。"), QString()}},
        {Loops, 5, {}, {QStringLiteral("(A)9    "), QString(), QString(), QString()}},
        {Loops,
         6,
         {QStringLiteral("6.程序如下 ："), QString()},
         {QString(), QString(), QStringLiteral("(C)ave=sum/4.0;  "), QString()}},
        {Characters,
         1,
         {QStringLiteral("1.下面合法的C语言字符常量是（）。 ")},
         {QStringLiteral("(A) '\\t'"), QStringLiteral("(B) “A”"), QStringLiteral("(C)  65 "),
          QStringLiteral("(D)  A ")}},
        {Characters, 4, {QStringLiteral("4.设有语句char a='\\72';,则变量a（）")}},
        {Characters, 8, {}, {QStringLiteral("(A)A"), QStringLiteral("(B)a"), QString(), QString()}},
        // Chapters 8-10.
        {Strings, 1, {}, {QString(), QStringLiteral("(B)char  *s;   s=″good!″;  "), QString(), QString()}},
        {Strings,
         2,
         {QStringLiteral("2.以下程序段输出的结果是（）"), QStringLiteral("char  str[]=″ABCD″,*p=str; "),
          QStringLiteral("printf(″%d\\n″,*(p+4));")},
         {QStringLiteral("(A) 68"), QStringLiteral("(B) 0"), QStringLiteral("(C) 字符D的地址"),
          QStringLiteral("(D) 不确定的值")}},
        {Strings,
         4,
         {QStringLiteral("4.设有数组定义:char array[]=“China”;则数组array所占的空间为（）")},
         {QStringLiteral("(A)4个字节 "), QStringLiteral("(B)5个字节  "), QStringLiteral("(C)6个字节 "),
          QStringLiteral("(D)7个字节 ")}},
        {Strings,
         12,
         {QStringLiteral("12.有以下定义："), QString()},
         {QStringLiteral("(A)strcpy(strl,″HELLO1″) "), QString(), QString(), QString()}},
        {Arrays, 6, {}, {QString(), QString(), QStringLiteral("(C  4"), QString()}},
        {Arrays, 12, {QStringLiteral("12.有如下程序："), QString(), QStringLiteral("程序运行后的输出结果是（）")}},
        {Arrays,
         14,
         {QStringLiteral("14.若有定义和语句："), QStringLiteral("int c[4][5], (*cp)[5];   cp=c;"),
          QStringLiteral("则对C数组第3行c[3]的引用正确的是（）")},
         {QStringLiteral("(A)cp+1  "), QStringLiteral("(B)*(cp+3)  "), QStringLiteral("(C)*(cp+1)+3  "),
          QStringLiteral("(D)*(*cp+2)  ")}},
        {Arrays, 21, {QStringLiteral("21.以下程序的输出结果是（）"), QString()}},
        {MoreFunctions,
         2,
         {},
         {QStringLiteral("(A)a=fun: *a(w); "), QStringLiteral("(B)a=fun: (*a)(&c); "),
          QStringLiteral("(C)b=fun: *b(w);"), QStringLiteral("(D)fun(b); ")}},
        // Chapters 11-15.
        {Bits,
         2,
         {QStringLiteral("2.下列位运算符中，哪一个为单目运算符（）。")},
         {QStringLiteral("(A)~ "), QStringLiteral("(B)^ "), QStringLiteral("(C)>>"), QStringLiteral("(D)| ")}},
        {Bits,
         6,
         {QStringLiteral("6.以下程序中c的二进制值是（）"), QStringLiteral("char a=3, b=6,c;"),
          QStringLiteral(" c=a^b<<2;")},
         {QStringLiteral("(A)00011011 "), QStringLiteral("(B)00010100 "), QStringLiteral("(C)00011100 "),
          QStringLiteral("(D)00011000 ")}},
        {Structures, 1, {QStringLiteral("1. 下面关于语句typedef  int  INTEGER;的说法中不正确的是（）")}},
        {Structures, 2, {}, {QStringLiteral("(A)0    "), QString(), QString(), QString()}},
        {Structures, 3, {}, {QStringLiteral("(A)p++ ->n     "), QString(), QString(), QString()}},
        {Structures,
         6,
         {QStringLiteral("6.设有以下说明语句"), QString(), QStringLiteral(" 则下面的叙述中不正确的是()。")}},
        {Structures, 7, {QStringLiteral("7.设有以下说明语句"), QString(), QStringLiteral(" 则下面叙述中正确的是()。")}},
        {Files, 3, {}, {QStringLiteral("(A)fopen(“A:\\user\\abc.txt”,“r”)  "), QString(), QString(), QString()}},
        // Chapters 16-19.
        {DataStructures, 6, {}, {QString(), QStringLiteral("(B) n+i"), QString(), QString()}},
        {DataStructures,
         7,
         {},
         {QStringLiteral("(A) 4，3，2，1"), QString(), QString(), QStringLiteral("(D) 3，2，4，1")}},
        {DataStructures,
         10,
         {QStringLiteral("10.下列关于栈的叙述正确的是（   ） ")},
         {QStringLiteral("(A) 栈是非线性结构"), QStringLiteral("(B) 栈是一种树状结构"),
          QStringLiteral("(C) 栈具有先进先出的特征"), QStringLiteral("(D) 栈具有后进先出的特征")}},
        {DataStructures, 13, {QStringLiteral("13.深度为5的二叉树至多有（）个结点。 ")}},
        {Programming,
         2,
         {QStringLiteral("2.以下哪个选项不属于结构化程序设计所规定的三种基本控制结构（） ")},
         {QStringLiteral("(A) 函数"), QStringLiteral("(B) 顺序"), QStringLiteral("(C) 选择"),
          QStringLiteral("(D) 循环")}},
        {Engineering, 8, {QStringLiteral("8. 程序流程图（PFD）中的箭头代表的是（）。")}},
        {Engineering, 13, {QStringLiteral("13.用黑盒技术设计测试用例的方法之一为(  )。")}},
        {Engineering, 16, {}, {QString(), QString(), QString(), QStringLiteral("(D) 系统测试 ")}},
        {Databases, 3, {}, {QString(), QString(), QString(), QStringLiteral("(D)软件工具")}},
        {Databases, 6, {}, {QString(), QString(), QString(), QStringLiteral("(D)码")}},
        {Databases, 9, {}, {QString(), QString(), QStringLiteral("(C)σf（R） "), QStringLiteral("(D)πf（R）")}},
    };
    return table;
}

// Gives review texts as lines, with spacing kept exactly, for layouts with two options a line and
// with one. The layout is not fixed by the chapter: Engineering 2 pairs its options, while
// Engineering 3 has one on each line.
const QList<ReviewText>& reviewTexts()
{
    // The second number is the line, counted from 1, at which the quoted lines start. Rows that
    // start at 1 hold the whole text and end with the key, and the others quote only option lines.
    // Preprocessing 2 starts at 10 because its stem takes nine lines, as reviewShapes() says, and
    // Engineering 16 starts at 3 to give only its second pair of options.
    static const QList<ReviewText> table{
        {Basic,
         1,
         1,
         {QStringLiteral("1.由C语言构成的指令序列称作（）。"), QStringLiteral("(A) C源程序       (B) C语言程序"),
          QStringLiteral("(C) C目标程序       (D) C编译程序"), QStringLiteral("正确答案：A")}},
        {MoreFunctions,
         1,
         1,
         {QStringLiteral("1.以下叙述不正确的是（）"), QStringLiteral("(A)C程序的main函数可以没有参数。"),
          QStringLiteral("(B)C程序的main函数可以有参数"),
          QStringLiteral("(C)C程序的main函数若有参数时，第一个参数的值最少是1。"),
          QStringLiteral("(D)main函数的第一个参数必须是整型，其名字必须是argv：第二个参数可以定义成char*argv[] , "
                         "名字必须是argv。"),
          QStringLiteral("正确答案：D")}},
        {Engineering,
         2,
         1,
         {QStringLiteral("2.在软件生命周期中，能准确地确定软件系统必须做什么和必须具备哪些功能的阶段是（）。"),
          QStringLiteral("(A) 概要设计      (B)详细设计    "), QStringLiteral("(C)可行性分析         (D)需求分析   "),
          QStringLiteral("正确答案：D")}},
        {Sequence,
         2,
         1,
         {QStringLiteral("2.下列语句符合C语言语法的赋值语句是 （）。"), QStringLiteral("(A)a=7+b+c=a+7； "),
          QStringLiteral("(B)a=7+b++=a+7；"), QStringLiteral("(C)a=7+b,b++,a+7"), QStringLiteral("(D)a=7+b,c=a+7；"),
          QStringLiteral("正确答案：D")}},
        {Functions,
         2,
         1,
         {QStringLiteral("2.以下函数调用语句中，含有的实参个数是（）"),
          QStringLiteral("func（（exp1,xep2）,（exp3,exp4,exp5））; "), QStringLiteral("(A)1     (B)2"),
          QStringLiteral("(C)4           (D) 5"), QStringLiteral("正确答案：B")}},
        {Preprocessing, 2, 10, {QStringLiteral("(A)5 　　　(B)6"), QStringLiteral("(C)8　　　　(D)9")}},
        {Bits, 2, 2, {QStringLiteral("(A)~　　　　(B)^ "), QStringLiteral("(C)>> 　　　(D)| ")}},
        // Option D is (x>=y)||(y>=z): the trainer's bank mends (x>=y)&(y>=z), which always had the key's value.
        {Selection,
         4,
         1,
         {QStringLiteral("4.为表示关系  x≥y≥z,应使用的C语言表达式是"),
          QStringLiteral("(A)(x>=y)&&(y>=z)   (B)(x>=y)AND(y>=z)"),
          QStringLiteral("(C)(x>=y>=z)        (D)(x>=y)||(y>=z)"), QStringLiteral("正确答案：A")}},
        {Selection,
         3,
         1,
         {QStringLiteral("3.下列运算符中优先级最高的运算符是（） "), QStringLiteral("(A)!         (B)% "),
          QStringLiteral("(C)-=         (D)&&"), QStringLiteral("正确答案：A")}},
        {Engineering,
         3,
         1,
         {QStringLiteral("3.软件是一种（）"), QStringLiteral("(A) 程序 "), QStringLiteral("(B)数据    "),
          QStringLiteral("(C)逻辑产品"), QStringLiteral("(D)物理产品   "), QStringLiteral("正确答案：C")}},
        {Arrays,
         3,
         1,
         {QStringLiteral("3.以下程序的输出结果是（）"), QStringLiteral("main()"),
          QStringLiteral("{ int a[10]={1,2,3,4,5,6,7,8,9,10},*p=a;"), QStringLiteral(" printf(〃%d\\n〃,*(p+2));"),
          QStringLiteral("}"), QStringLiteral("(A)3        (B)4 "), QStringLiteral("(C)1          (D)2  "),
          QStringLiteral("正确答案：A")}},
        {Loops, 3, 6, {QStringLiteral("(A) 9           (B) －2   "), QStringLiteral("(C) －1          (D) 8  ")}},
        {First,
         14,
         1,
         {QStringLiteral("14.C语言中运算对象必需是整型的运算符是（）。"), QStringLiteral("(A)%       (B) /"),
          QStringLiteral("(C) !       (D)**"), QStringLiteral("正确答案：A")}},
        {Databases,
         14,
         1,
         {QStringLiteral("14.下列叙述中，正确的是（）。"), QStringLiteral("(A)数据库设计是指设计数据库系统 "),
          QStringLiteral(" (B)数据库设计是指设计数据库管理系统"),
          QStringLiteral("(C)数据库设计是指在已有数据库管理系统的基础上建立数据库 "),
          QStringLiteral("(D)以上三种说法都不对"), QStringLiteral("正确答案：C")}},
        {Arrays,
         14,
         1,
         {QStringLiteral("14.若有定义和语句："), QStringLiteral("int c[4][5], (*cp)[5];   cp=c;"),
          QStringLiteral("则对C数组第3行c[3]的引用正确的是（）"), QStringLiteral("(A)cp+1          (B)*(cp+3)   "),
          QStringLiteral("(C)*(cp+1)+3            (D)*(*cp+2) "), QStringLiteral("正确答案：B")}},
        {First, 19, 2, {QStringLiteral("(A)k=n,n=n+1　(B)n=n+1,k=n"), QStringLiteral("(C)k=++n　(D)k+=n+1")}},
        {Engineering, 16, 3, {QStringLiteral("(C)验证测试           (D)验收测试")}},
    };
    return table;
}

// Returns a regular expression for the gap between two options on the same line of a review text.
// The parameter line counts option lines from 0, so 0 is the line with A and B and 1 the line with
// C and D. It matters only for question 2 of two chapters.
QString reviewGapPattern(const QString& chapter, int number, int line)
{
    // The texts of these chapters part their options with ideographic spaces.
    const QStringList ideographic{Preprocessing, Structures, Bits, Files};
    // Question 2 is matched most exactly, down to whether an ordinary space comes before the
    // ideographic ones.
    if (number == 2) {
        if (!ideographic.contains(chapter))
            return QStringLiteral(" +");
        // These are the two lines where the first option is followed by an ordinary space. In
        // reviewTexts() they are "(A)5" of Preprocessing 2 and "(C)>>" of Bits 2, while the other
        // line of each question goes straight on with ideographic spaces.
        const bool afterBlank = (chapter == Preprocessing && line == 0) || (chapter == Bits && line == 1);
        return afterBlank ? QStringLiteral(" \u3000+") : QStringLiteral("\u3000+");
    }
    // Question 3 gets one pattern for all chapters: either ordinary spaces alone, or ideographic
    // spaces with any number of ordinary ones before them. The alternatives are not grouped, so a
    // caller that puts this inside a longer expression must wrap it in a group.
    if (number == 3)
        return QStringLiteral(" +| *\u3000+");
    // The four ideographic chapters have at most eleven questions, so from 14 on the chapter need
    // not be looked up. First 19 is the exception, with exactly one ideographic space between its
    // options.
    if (number >= 14)
        return chapter == First && number == 19 ? QStringLiteral("\u3000") : QStringLiteral(" +");
    // Covers question 1 and questions 4 to 13 with bounded widths, so a gap that is lost or grows
    // too wide does not match. Selection 4 shows both ends of normal use, with three spaces
    // between A and B, the least allowed, and eight between C and D.
    return ideographic.contains(chapter) ? QStringLiteral(" {0,6}\u3000{1,4}") : QStringLiteral(" {3,14}");
}

// Tells how many lines come before the options in a review, for questions 2 and 3 of all chapters
// and for every question from 14 on. With 40 rows for the first part and 28 for the second, the
// list has 68 rows.
const QList<ReviewShape>& reviewShapes()
{
    static const QList<ReviewShape> table = [] {
        // The position in this list is the index into the two number lists below, so all three
        // must keep the same order and the same length of twenty.
        const QStringList order{Basic,    First,  Sequence,       Selection,     Loops,       Characters,    Functions,
                                Pointers, Arrays, Strings,        MoreFunctions, Scope,       Preprocessing, Structures,
                                Bits,     Files,  DataStructures, Programming,   Engineering, Databases};
        // Stem and program lines of questions 2 and 3 of every chapter, in chapter order.
        const QList<int> second{1, 1, 1, 1, 12, 1, 2, 1, 6, 3, 6, 1, 9, 4, 1, 1, 1, 1, 1, 1};
        // A number left out here would shift the values of all later chapters and make the loop
        // read past the end of the list. The values agree with conventions() where both name a
        // question: Sequence 3 has 6 in both.
        const QList<int> third{1, 1, 6, 1, 5, 1, 11, 7, 5, 13, 1, 10, 9, 10, 1, 1, 1, 1, 1, 1};
        QList<ReviewShape> shapes;
        // Even the shortest chapter, MoreFunctions, has four questions, so questions 2 and 3 exist
        // for every chapter and no check is needed.
        for (int i = 0; i < order.size(); ++i)
            shapes << ReviewShape{order[i], 2, second[i]} << ReviewShape{order[i], 3, third[i]};
        // Only seven chapters reach question 14. The rows from here on follow the question counts
        // in chapters(), so a chapter that grows past 13 questions needs rows of its own here.
        shapes << ReviewShape{First, 14, 1} << ReviewShape{Sequence, 14, 1} << ReviewShape{Arrays, 14, 3}
               << ReviewShape{Strings, 14, 6} << ReviewShape{DataStructures, 14, 1} << ReviewShape{Engineering, 14, 1}
               << ReviewShape{Databases, 14, 1} << ReviewShape{First, 15, 1} << ReviewShape{Arrays, 15, 3}
               << ReviewShape{First, 16, 1} << ReviewShape{Arrays, 16, 4} << ReviewShape{First, 17, 1}
               << ReviewShape{Arrays, 17, 11} << ReviewShape{First, 18, 5} << ReviewShape{Arrays, 18, 9}
               << ReviewShape{First, 19, 1} << ReviewShape{Arrays, 19, 5} << ReviewShape{Arrays, 20, 8}
               << ReviewShape{Arrays, 21, 5};
        // Both chapters end at question 18 and have one-line stems throughout, so their last four
        // questions can share one loop. Databases ends at 15 and gets a single row after it.
        for (const QString& chapter : {DataStructures, Engineering}) {
            for (int n = 15; n <= 18; ++n)
                shapes << ReviewShape{chapter, n, 1};
        }
        shapes << ReviewShape{Databases, 15, 1};
        return shapes;
    }();
    return table;
}

// Names two questions by their row() keys. Both also have paired texts in chapters(), for options
// A and B of Characters 8 and for the first stem line of Arrays 12, so look at those pairs when
// changing this list.
const QStringList& changedPrograms()
{
    static const QStringList table{row(Characters, 8), row(Arrays, 12)};
    return table;
}

}  // namespace quiz_tables
