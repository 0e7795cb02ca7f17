/*
 * Holds the expected content of the fill-in bank as plain data: question counts per section,
 * tallies and exceptions per group of chapters, and rows fixed word for word. The small helpers at
 * the top turn UTF-16 literals into the structs, one function per group fills a Conventions, and
 * three accessors hand out the finished lists. The parts depend on each other by arithmetic: the
 * section counts of a group add up to its tallies of one-per-question tags, so a question added or
 * removed changes both. Exceptions refer to questions as "section n", which is unique within a
 * group but not across groups.
 */
#include "FillBankTables.h"

namespace fill_tables {

namespace {

QString s(const char16_t* text)
{
    // fromUtf16 without a length reads up to the terminating zero, so the argument must be a
    // null-terminated literal and not null.
    return QString::fromUtf16(text);
}

SectionRows section(const char16_t* caption, int count)
{
    // This is aggregate initialisation: the values follow the order in which SectionRows declares
    // its members, caption first.
    return SectionRows{s(caption), count};
}

QStringList names(std::initializer_list<const char16_t*> list)
{
    QStringList result;
    for (const char16_t* name : list)
        result << s(name);
    return result;
}

FixedRow fixed(const char16_t* chapter, const char16_t* section, int number, const QStringList& text,
               const QString& answer = {})
{
    // linesAt stays empty here; a row that fixes lines by position sets it afterwards, as twoMains
    // does in allFixedRows(). An empty text or answer leaves that part of the row open.
    FixedRow row;
    row.chapter = s(chapter);
    row.section = s(section);
    row.number = number;
    row.text = text;
    row.answer = answer;
    return row;
}

QList<ChapterRows> allChapters()
{
    // The twenty chapters stand in the order of their numbers 0 to 19. Their counts add up to 68
    // for chapters 0-7, 49 for 8-15, and 23, 12, 18 and 14 for chapters 16, 17, 18 and 19, the
    // totals on which the tallies further down rest. The section 算法 appears in two chapters, which
    // is why fixed rows name the chapter as well.
    return {
        {s(u"程序设计基本概念"),
         {section(u"程序和程序设计", 3), section(u"算法", 1), section(u"结构化程序设计和模块化结构", 1)}},
        {s(u"C程序设计的初步知识"),
         {section(u"简单C语言程序的构成和格式", 2), section(u"常量、变量和标识符", 3), section(u"整型数据", 3),
          section(u"实型数据", 2), section(u"算术表达式", 3), section(u"赋值表达式", 3),
          section(u"自加、自减运算符和逗号运算符", 4)}},
        {s(u"顺序结构"),
         {section(u"赋值语句", 1), section(u"数据输出", 3), section(u"数据输入", 3), section(u"复合语句和空语句", 2)}},
        {s(u"选择结构"),
         {section(u"关系运算和逻辑运算", 3), section(u"选择结构", 3), section(u"语句标号和goto语句", 2)}},
        {s(u"循环结构"),
         {section(u"循环结构", 3), section(u"循环结构的嵌套", 1), section(u"break和continue语句作用", 2)}},
        {s(u"字符型数据"), {section(u"字符型常量和变量", 2), section(u"字符的输入和输出", 2)}},
        {s(u"函数"), {section(u"函数的定义", 2), section(u"函数的调用和说明", 2), section(u"函数间数据的传递", 3)}},
        {s(u"指针"),
         {section(u"变量的地址和指针", 2), section(u"指针变量的定义和赋值", 2), section(u"对指针变量的操作", 2),
          section(u"函数之间地址值的传递", 3)}},
        {s(u"数组"), {section(u"一维数组", 7), section(u"二维数组", 2)}},
        {s(u"字符串"), {section(u"字符串", 3), section(u"字符串数组", 1), section(u"用于字符串处理的函数", 2)}},
        {s(u"对函数的进一步讨论"),
         {section(u"传给main函数的参数", 1), section(u"指向函数的指针变量", 1), section(u"函数的递归调用", 2)}},
        {s(u"C语言中用户标识符的作用域和存储类"),
         {section(u"局部变量、全局变量和存储分类", 2), section(u"局部变量及其作用域和生存期", 2),
          section(u"全局变量及其作用域和生存期", 2), section(u"函数的存储分类", 1)}},
        {s(u"编译预处理和动态存储分配"), {section(u"编译预处理", 2), section(u"动态存储分配", 2)}},
        {s(u"结构体、共用体和用户定义类型"),
         {section(u"用Typedef说明一种新类型名", 1), section(u"结构体类型", 4), section(u"共用体", 3)}},
        {s(u"位运算"), {section(u"位运算符", 2), section(u"位运算符的运算功能", 2)}},
        {s(u"文件"),
         {section(u"文件的概念", 2), section(u"文件的打开和关闭", 2), section(u"文件的输入和输出", 2),
          section(u"文件定位函数", 1)}},
        {s(u"数据结构与算法"),
         {section(u"算法", 2), section(u"数据结构的基本概念", 2), section(u"线性表及其顺序存储结构", 2),
          section(u"栈和队列", 5), section(u"线性链表", 2), section(u"树与二叉树", 5), section(u"查找技术", 2),
          section(u"排序技术", 3)}},
        {s(u"程序设计基础"),
         {section(u"程序设计方法与风格", 3), section(u"结构化程序设计", 2), section(u"面向对象的程序设计", 7)}},
        {s(u"软件工程基础"),
         {section(u"软件工程基本概念", 5), section(u"结构化分析方法", 4), section(u"结构化设计方法", 3),
          section(u"软件测试", 3), section(u"程序调试", 3)}},
        {s(u"数据库设计基础"),
         {section(u"数据库系统的基本概念", 3), section(u"数据模型", 6), section(u"关系代数", 3),
          section(u"数据库设计与管理", 2)}},
    };
}

// Chapters 0-7: no indentation, the blank markers in parentheses or, inside program lines, underscores;
// listings written for reading, with full-width quotes.
Conventions chapters0to7()
{
    Conventions group;
    group.name = s(u"chapters 0-7");
    group.chapters = {s(u"程序设计基本概念"), s(u"C程序设计的初步知识"), s(u"顺序结构"), s(u"选择结构"),
                      s(u"循环结构"),         s(u"字符型数据"),          s(u"函数"),     s(u"指针")};
    group.counts = {
        {s(u"indent:"), 68},
        {s(u"after number:text"), 68},
        {s(u"end:。"), 35},
        {s(u"end:."), 30},
        {s(u"end:）"), 3},
        {s(u"lines:one"), 39},
        {s(u"lines:more"), 29},
        {s(u"marker:（）"), 24},
        {s(u"marker:（　）"), 5},
        {s(u"marker:（　　）"), 41},
        {s(u"marker:（　　　）"), 7},
        {s(u"marker:（  ）"), 1},
        {s(u"marker:（   ）"), 1},
        {s(u"blanks:0"), 1},
        {s(u"blanks:1"), 53},
        {s(u"blanks:2"), 9},
        {s(u"blanks:3"), 3},
        {s(u"blanks:4"), 2},
    };
    // Where a tag is also tallied above, the number of names equals the tally: three texts end in
    // ）, two have four blanks.
    group.tagged = {
        {s(u"end:）"), names({u"关系运算和逻辑运算 2", u"函数之间地址值的传递 2", u"函数之间地址值的传递 3"})},
        {s(u"marker:（  ）"), names({u"字符型常量和变量 1"})},
        {s(u"marker:（   ）"), names({u"函数的调用和说明 1"})},
        // The two the bank's notes name, the two whose blanks its notes place in later lines, and the
        // numbered loop question, whose blanks are in its program lines.
        {s(u"first line:no blank"),
         names({u"数据输入 2", u"字符的输入和输出 2", u"循环结构的嵌套 1", u"对指针变量的操作 1", u"循环结构 2"})},
        {s(u"blanks:4"), names({u"实型数据 1", u"数据输入 2"})},
    };
    // An empty list means that no question of the group may hold the text. ASCII quotes and tabs
    // are ruled out this way, since the listings here use full-width quotes.
    group.textsHolding = {
        {s(u"＜1＞"), names({u"程序和程序设计 3"})},
        {s(u"＜5＞"), names({u"程序和程序设计 3"})},
        {s(u"＜CR＞"), names({u"对指针变量的操作 2"})},
        {s(u"\""), {}},
        {s(u"'"), {}},
        {s(u"\t"), {}},
    };
    // No answer of these chapters holds an ampersand.
    group.answersHolding = {{s(u"&"), {}}};
    group.shortestRun = 6;
    group.longestRun = 10;
    // This is the largest value in lineCounts, reached by the nested loop and the question with
    // two main() lines.
    group.mostLines = 16;
    group.mostLeadingBlanks = 10;
    group.lineCounts = {
        {s(u"赋值表达式 2"), 6},      {s(u"对指针变量的操作 1"), 8},  {s(u"对指针变量的操作 2"), 6},
        {s(u"循环结构的嵌套 1"), 16}, {s(u"函数的调用和说明 1"), 16},
    };
    group.separators = {
        {s(u"、"), QString(), names({u"结构化程序设计和模块化结构 1"})},
        {s(u"　{1,2}"), QString(), names({u"常量、变量和标识符 1", u"程序和程序设计 2", u"整型数据 1", u"选择结构 1"})},
        {s(u" {2,3}"), QString(), names({u"简单C语言程序的构成和格式 2", u"函数的定义 1"})},
        {s(u"　　|　|  "), QString(), names({u"实型数据 1"})},
        {s(u","), QString(), names({u"自加、自减运算符和逗号运算符 1", u"赋值表达式 3"})},
        {s(u"，"), QString(), names({u"常量、变量和标识符 3"})},
        {s(u"  "), s(u"(%1)"), names({u"对指针变量的操作 1"})},
        {s(u"  "), s(u"（%1）"), names({u"循环结构 2"})},
        {s(u" 　"), s(u"(%1)"), names({u"数据输入 2"})},
    };
    group.quotedAnswers = {
        s(u"正确答案是：.C  .OBJ  .EXE"),
        s(u"正确答案是：add   双精度"),
        s(u"正确答案是：单精度型　双精度型　　float  double"),
        s(u"正确答案是：11,12"),
        s(u"正确答案是：4.2,4.2"),
        s(u"正确答案是：先定义，后使用，int"),
        s(u"正确答案是：（1）x>=0  （2）x<amin"),
        s(u"正确答案是：three  four  error!"),
        s(u"正确答案是：a=5,b=5,c=4"),
    };
    // The fixed row of this question has the bare answer "j<=M".
    group.withoutPrefix = {s(u"循环结构的嵌套 1")};
    group.notCheckable = {s(u"赋值表达式 2"), s(u"选择结构 2"), s(u"函数的调用和说明 1")};
    return group;
}

// Chapters 8-15: no indentation, "（　　）" as the usual blank marker, listings with full-width quotes
// around strings and ASCII apostrophes around characters.
Conventions chapters8to15()
{
    Conventions group;
    group.name = s(u"chapters 8-15");
    group.chapters = {s(u"数组"),
                      s(u"字符串"),
                      s(u"对函数的进一步讨论"),
                      s(u"C语言中用户标识符的作用域和存储类"),
                      s(u"编译预处理和动态存储分配"),
                      s(u"结构体、共用体和用户定义类型"),
                      s(u"位运算"),
                      s(u"文件")};
    // The sums are the cross-check: 30 + 15 + 3 + 1 ends and 36 + 9 + 2 + 2 blank counts both give
    // 49 questions. The blank counts amount to 68 markers, the same as 48 + 4 + 5 + 9 + 2 by form.
    group.counts = {
        {s(u"indent:"), 49},
        {s(u"closing blank:no"), 49},
        {s(u"lines:one"), 22},
        {s(u"lines:more"), 27},
        {s(u"end:。"), 30},
        {s(u"end:."), 15},
        {s(u"end:："), 3},
        {s(u"end:）"), 1},
        {s(u"marker:（　　）"), 48},
        {s(u"marker:（　）"), 4},
        {s(u"marker:（　　　）"), 5},
        {s(u"underscores:any"), 9},
        {s(u"marker:(     )"), 2},
        {s(u"blanks:1"), 36},
        {s(u"blanks:2"), 9},
        {s(u"blanks:3"), 2},
        {s(u"blanks:4"), 2},
    };
    // These are numbers of texts, not of markers: the 48 markers of the usual form stand in 37
    // texts, and the nine runs of underscores in four.
    group.textsWithMarker = {{s(u"（　　）"), 37}, {s(u"_"), 4}};
    group.tagged = {
        {s(u"marker:(     )"), names({u"结构体类型 3", u"文件的输入和输出 2"})},
        {s(u"end:："), names({u"一维数组 1", u"结构体类型 4", u"共用体 2"})},
        {s(u"blanks:4"), names({u"一维数组 3", u"动态存储分配 2"})},
    };
    // The two forms differ in the last character alone, a full-width or an ASCII full stop, and
    // are tallied apart.
    group.firstLines = {{s(u"以下程序的输出结果是（　　）。"), 10}, {s(u"以下程序的输出结果是（　　）."), 6}};
    group.textsHolding = {
        {s(u"＜CR＞"), names({u"传给main函数的参数 1"})},
        {s(u"　"), names({u"传给main函数的参数 1"})},
        {s(u"\""), {}},
        {s(u"‘"), {}},
        {s(u"’"), {}},
    };
    group.shortestRun = 8;
    group.longestRun = 11;
    group.mostLeadingBlanks = 10;
    group.lineCounts = {{s(u"字符串 1"), 6}, {s(u"一维数组 3"), 15}};
    // Here the full-width blank and the pair of them are separate patterns, each bound to the
    // answers that use it. A single-blank pattern on an answer with double blanks would produce an
    // empty part.
    group.separators = {
        {s(u"、"), QString(), names({u"动态存储分配 2"})},
        {s(u"　"), QString(),
         names({u"局部变量、全局变量和存储分类 1", u"局部变量、全局变量和存储分类 2", u"一维数组 5"})},
        {s(u"　　"), QString(), names({u"用于字符串处理的函数 2", u"编译预处理 2"})},
        {s(u"  "), QString(), names({u"一维数组 1"})},
        {s(u","), QString(), names({u"二维数组 1", u"文件的打开和关闭 2"})},
        {s(u"，"), QString(), names({u"结构体类型 2"})},
        {s(u"和"), QString(), names({u"文件的概念 1"})},
        {s(u"  "), s(u"(%1)"), names({u"一维数组 3"})},
        {s(u"　"), s(u"（%1）"), names({u"字符串 3"})},
    };
    return group;
}

// Chapters 16-19: one line each, the indentation, the blank after "k.", the blank markers and the ends
// differing by chapter.
Conventions chapter16()
{
    Conventions group;
    group.name = s(u"chapter 16");
    group.chapters = {s(u"数据结构与算法")};
    // The four indents 16 + 1 + 3 + 3 cover the 23 questions. The zero for underscores is an entry
    // on purpose: a family that is listed is complete, so it states that no such run occurs, while
    // the two markers with circled digits count as markers of their own.
    group.counts = {
        {s(u"indent:   "), 16},
        {s(u"indent:     "), 1},
        {s(u"indent:　 "), 3},
        {s(u"indent:"), 3},
        {s(u"after number:text"), 23},
        {s(u"marker:（）"), 32},
        {s(u"marker:____①____"), 1},
        {s(u"marker:____②____"), 1},
        {s(u"underscores:any"), 0},
        {s(u"end:."), 13},
        {s(u"end:。"), 9},
        {s(u"end:none"), 1},
    };
    group.tagged = {
        {s(u"indent:     "), names({u"栈和队列 5"})},
        {s(u"indent:　 "), names({u"树与二叉树 2", u"查找技术 1", u"查找技术 2"})},
        {s(u"indent:"), names({u"排序技术 1", u"排序技术 2", u"排序技术 3"})},
        {s(u"marker:____①____"), names({u"排序技术 2"})},
        {s(u"end:none"), names({u"排序技术 2"})},
    };
    return group;
}

Conventions chapter17()
{
    Conventions group;
    group.name = s(u"chapter 17");
    group.chapters = {s(u"程序设计基础")};
    // Blank or text after the number splits the twelve questions 8 + 4, and the ends split them 9
    // + 2 + 1.
    group.counts = {
        {s(u"indent:"), 12},    {s(u"after number:blank"), 8}, {s(u"after number:text"), 4},
        {s(u"marker:（）"), 5}, {s(u"underscores:any"), 8},    {s(u"end:。"), 9},
        {s(u"end:."), 2},       {s(u"end:none"), 1},
    };
    group.tagged = {{s(u"end:none"), names({u"程序设计方法与风格 2"})}};
    group.shortestRun = 7;
    group.longestRun = 8;
    return group;
}

Conventions chapter18()
{
    Conventions group;
    group.name = s(u"chapter 18");
    group.chapters = {s(u"软件工程基础")};
    // Eighteen questions: 10 + 8 by what follows the number, 16 + 2 by the end.
    group.counts = {
        {s(u"indent:"), 18},     {s(u"after number:blank"), 10}, {s(u"after number:text"), 8},
        {s(u"marker:（）"), 13}, {s(u"underscores:any"), 10},    {s(u"end:。"), 16},
        {s(u"end:."), 2},
    };
    group.shortestRun = 8;
    group.longestRun = 10;
    return group;
}

Conventions chapter19()
{
    Conventions group;
    group.name = s(u"chapter 19");
    group.chapters = {s(u"数据库设计基础")};
    // Fourteen questions: 3 + 11 by what follows the number, 13 + 1 by the end. The run lengths
    // below reach from 5 to 8, a wider range downwards than in the two chapters before.
    group.counts = {
        {s(u"indent:"), 14},    {s(u"after number:blank"), 3}, {s(u"after number:text"), 11},
        {s(u"marker:（）"), 1}, {s(u"underscores:any"), 15},   {s(u"end:。"), 13},
        {s(u"end:."), 1},
    };
    group.shortestRun = 5;
    group.longestRun = 8;
    return group;
}

// What holds over chapters 16-19 together.
Conventions chapters16to19()
{
    Conventions group;
    group.name = s(u"chapters 16-19");
    group.chapters = {s(u"数据结构与算法"), s(u"程序设计基础"), s(u"软件工程基础"), s(u"数据库设计基础")};
    // These totals join the four groups above: 23 + 12 + 18 + 14 = 67 questions. The run lengths
    // add up to 33, the 8 + 10 + 15 underscore markers of chapters 17, 18 and 19. A change in one
    // chapter has to be carried over to this group.
    group.counts = {
        {s(u"lines:one"), 67},
        {s(u"closing blank:yes"), 14},
        {s(u"closing blank:no"), 53},
        {s(u"blanks:1"), 52},
        {s(u"blanks:2"), 11},
        {s(u"blanks:3"), 4},
        {s(u"run:8"), 22},
        {s(u"run:7"), 6},
        {s(u"run:6"), 3},
        {s(u"run:10"), 1},
        {s(u"run:5"), 1},
    };
    // The separator 、 holds for answers of several blanks unless the list below names them.
    // "线性结构与非线性结构" is such an exception: cut at 与 it gives its two parts.
    group.separator = s(u"、");
    group.separators = {{s(u"与"), QString(), names({u"数据结构的基本概念 2"})}};
    return group;
}

QList<FixedRow> allFixedRows()
{
    // The null lines before and after let the loop header stand at any place in the text, so just
    // this one line of the listing is fixed, with its seven leading blanks and eight underscores.
    FixedRow nested = fixed(u"循环结构", u"循环结构的嵌套", 1,
                            {QString(), s(u"       for(j=1; ________;  j++)"), QString()}, s(u"j<=M"));
    FixedRow twoMains = fixed(u"函数", u"函数的调用和说明", 1, {});
    twoMains.linesAt = {{13, s(u"main()")}, {14, s(u"main()")}};
    // A row without an answer fixes the text alone, and a row with {} as text fixes the answer
    // alone. Line counts and separators above refer to some of these questions too, so a row
    // edited here may need a change there: 赋值表达式 2 has six lines in both places.
    return {
        fixed(u"C语言中用户标识符的作用域和存储类", u"局部变量、全局变量和存储分类", 1,
              {s(u"1.局部变量也被称为（　　），全局变量也被称为（　　）.")}, s(u"正确答案是：内部变量　外部变量")),
        fixed(u"字符串", u"字符串", 1,
              {s(u"1.以下程序的输出结果是（　　）。"), s(u"main()"), s(u"{  char  s[]=“abcdef”;"), s(u"   s[3]='\\0';"),
               s(u"   printf(“%s\\n”,s);"), s(u"}")},
              s(u"正确答案是：abc")),
        fixed(u"位运算", u"位运算符", 1, {s(u"1.与表达式a<<=2等价的表达式是__________.")}, s(u"正确答案是：a=a<<2")),
        fixed(u"编译预处理和动态存储分配", u"动态存储分配", 2, {},
              s(u"正确答案是：一维数组、一维数组的大小、数组元素的类型、数组的首地址")),
        fixed(u"数组", u"一维数组", 3, {}, s(u"正确答案是：(1)=a  (2)a  (3)sum/n  (4)(x[i]<ave)")),
        fixed(u"程序设计基本概念", u"算法", 1,
              {s(u"1.一个算法应当具有以下五个特点：有穷性、确定性、（　）、有零个或多个输入、有一个或多个输出.")}),
        fixed(u"程序设计基本概念", u"结构化程序设计和模块化结构", 1,
              {s(u"1.结构化程序由（　　）、（　　）、（　　）三种基本结构组成。")},
              s(u"正确答案是：顺序结构、选择结构、循环结构")),
        fixed(u"C程序设计的初步知识", u"简单C语言程序的构成和格式", 1, {s(u"1.C语言规定必须用（　　）作为主函数名.")},
              s(u"正确答案是：main")),
        fixed(u"C程序设计的初步知识", u"常量、变量和标识符", 1,
              {s(u"1.在C语言中，标识符由字母、数字和（）组成，并且第一个字符必须为（）.")},
              s(u"正确答案是：下划线　　字母或下划线")),
        fixed(u"C程序设计的初步知识", u"赋值表达式", 2,
              {s(u"2.以下程序的输出结果是（）。"), s(u"main()"), s(u"{int a=0;"), s(u" a+=(a=8);"),
               s(u" printf(“%d\\n”,a);"), s(u"}")},
              s(u"正确答案是：16")),
        fixed(u"指针", u"对指针变量的操作", 1,
              {s(u"1.若有如下图所示5个连续的int类型的存储单元并赋值如下图，a[0]的地址小于a[4]"
                 u"的地址。p和s是基类型为int的指针变量。"
                 u"请对以下问题进行填空。."),
               s(u" a[0] a[1] a[2] a[3] a[4]"), s(u"_________________________"), s(u"| 22 | 33 | 44 | 55 | 66 |"),
               s(u"|____|____|____|____|____|"), s(u"       P↑    "),
               s(u"（1）若p已指向存储单元a[1]，通过指针p给s赋值，使s指向最后一个存储单元a[4]的语句是（　　）。"),
               s(u"（2）若指针s已指向存储单元a[2]，p指向存储单元a[0]，表达式s-p的值是（　　）。")},
              s(u"正确答案是：(1)s=p+3  (2)2")),
        nested,
        twoMains,
        fixed(u"数据结构与算法", u"算法", 1, {s(u"   1.一个算法通常由两种基本要素组成：一是（），二是（）.")}),
        fixed(u"数据结构与算法", u"算法", 2, {s(u"   2.算法的复杂度主要包括（）和（）.")},
              s(u"正确答案是：时间复杂度、空间复杂度")),
        fixed(u"数据结构与算法", u"查找技术", 1,
              {s(u"　 1.在长度为n的有序线性表中进行二分查找，需要的比较次数为（）。")}, s(u"正确答案是：log2n")),
        fixed(u"数据结构与算法", u"栈和队列", 5,
              {s(u"     5.在一个容量为25的循环队列中，若头指针front=6,尾指针rear=9，则该循环队列中共有（）个元素。 ")},
              s(u"正确答案是：3")),
        fixed(u"数据结构与算法", u"数据结构的基本概念", 2, {s(u"   2.一般将数据结构分为两大类型：（）和（）.")},
              s(u"正确答案是：线性结构与非线性结构")),
        fixed(u"数据结构与算法", u"排序技术", 2, {}, s(u"正确答案是：快速排序、基数排序")),
        fixed(u"程序设计基础", u"面向对象的程序设计", 3,
              {s(u"3. 在面向对象方法中，信息隐藏是通过对象的________性来实现的。")}, s(u"正确答案是：封装")),
    };
}

}  // namespace

const QList<ChapterRows>& chapters()
{
    // Built on the first call and kept until the program ends, so the reference stays valid and
    // later calls cost nothing.
    static const QList<ChapterRows> rows = allChapters();
    return rows;
}

const QList<Conventions>& conventions()
{
    // The chapters from 16 on belong to two groups, their own and the last one, and have to meet
    // the conventions of both.
    static const QList<Conventions> groups{chapters0to7(), chapters8to15(), chapter16(),     chapter17(),
                                           chapter18(),    chapter19(),     chapters16to19()};
    return groups;
}

const QList<FixedRow>& fixedRows()
{
    // Built once like the two lists above, from the literals in allFixedRows().
    static const QList<FixedRow> rows = allFixedRows();
    return rows;
}

}  // namespace fill_tables
