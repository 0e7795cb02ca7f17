#include "ChoiceBankTables.h"

namespace choice_tables {

namespace {

QString s(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// A section whose questions all have an analysis beginning with three blanks.
SectionRows section(const char16_t* caption, const char16_t* keys)
{
    SectionRows rows;
    rows.caption = s(caption);
    rows.keys = s(keys);
    return rows;
}

FixedRow fixed(const char16_t* chapter, const char16_t* section, int number, const QStringList& stem,
               const QStringList& options = {QString(), QString(), QString(), QString()}, const QString& key = {},
               const QString& analysis = {})
{
    return FixedRow{s(chapter), s(section), number, stem, options, key, analysis};
}

QList<ChapterRows> allChapters()
{
    return {
        {s(u"数组"),
         {section(u"一维数组", u"DAACCABACCDDD"), section(u"二维数组", u"BDDAACAC")}},
        {s(u"字符串"),
         {section(u"字符串", u"BBBCC"), section(u"字符串数组", u"CAC"), section(u"用于字符串处理的函数", u"ACCCAA")}},
        {s(u"对函数的进一步讨论"),
         {section(u"传给main函数的参数", u"D"), section(u"指向函数的指针变量", u"B"), section(u"函数的递归调用", u"AC")}},
    };
}

Conventions chapters8to10()
{
    Conventions group;
    group.name = s(u"chapters 8-10");
    group.chapters = {s(u"数组"), s(u"字符串"), s(u"对函数的进一步讨论")};
    group.oneLineStems = 8;
    group.mostStemLines = 14;
    group.mostLeadingBlanks = 9;
    group.stemLines = {
        {s(u"一维数组 1"), 1},  {s(u"一维数组 2"), 6},  {s(u"一维数组 3"), 5},  {s(u"一维数组 9"), 14},
        {s(u"一维数组 11"), 1}, {s(u"一维数组 13"), 1}, {s(u"二维数组 1"), 3},  {s(u"二维数组 2"), 3},
        {s(u"二维数组 3"), 4},  {s(u"二维数组 4"), 11}, {s(u"二维数组 5"), 9},  {s(u"二维数组 6"), 5},
        {s(u"二维数组 7"), 8},  {s(u"二维数组 8"), 5},  {s(u"字符串 1"), 1},    {s(u"字符串 2"), 3},
        {s(u"字符串 3"), 13},   {s(u"字符串 4"), 1},    {s(u"字符串 5"), 1},    {s(u"用于字符串处理的函数 3"), 14},
        {s(u"用于字符串处理的函数 6"), 6}, {s(u"传给main函数的参数 1"), 1}, {s(u"指向函数的指针变量 1"), 6},
        {s(u"函数的递归调用 1"), 1}, {s(u"函数的递归调用 2"), 8},
    };
    group.blankClosesQuestion = true;
    group.questionLast = {s(u"一维数组 12"), s(u"二维数组 1"), s(u"二维数组 2"), s(u"二维数组 3"), s(u"二维数组 7"),
                          s(u"字符串数组 1"), s(u"用于字符串处理的函数 4")};
    group.blankForms = {{s(u"一维数组 11"), s(u" （）")}, {s(u"二维数组 6"), s(u" （）")},
                        {s(u"用于字符串处理的函数 1"), s(u"（） ")}};
    group.captionsByTrailingBlanks = {{0, 32}, {1, 84}, {2, 38}, {3, 2}};
    group.captionsWithBlankAfterPrefix = 31;
    group.captionBeginnings = {{s(u"一维数组 6C"), s(u"(C  4")}};
    group.textsHolding = {{s(u"″"), 27}, {s(u"“"), 8}, {s(u"”"), 8}, {s(u"\""), 0}};
    group.questionsHolding = {
        {s(u"〃"), {s(u"一维数组 2"), s(u"一维数组 3")}},
        {s(u"'"), {s(u"一维数组 10"), s(u"字符串数组 2"), s(u"用于字符串处理的函数 2")}},
        {s(u"′"), {s(u"字符串 1")}},
        {s(u"‵"), {s(u"字符串 3")}},
        {s(u"｛"), {s(u"字符串 3")}},
        {s(u"┆"), {s(u"指向函数的指针变量 1")}},
    };
    group.analysesEndWithoutBlank = true;
    group.notCheckable = {s(u"字符串 3"), s(u"指向函数的指针变量 1")};
    return group;
}

QList<FixedRow> allFixedRows()
{
    return {
        fixed(u"数组", u"一维数组", 3,
         {s(u"3.以下程序的输出结果是（）"), s(u"main()"), s(u"{ int a[10]={1,2,3,4,5,6,7,8,9,10},*p=a;"),
          s(u" printf(〃%d\\n〃,*(p+2));"), s(u"}")},
         {QString(), QString(), QString(), QString()},
         s(u"A")),
        fixed(u"数组", u"二维数组", 1,
         {s(u"1.若有定义和语句："), s(u"int c[4][5], (*cp)[5];   cp=c;"), s(u"则对C数组元素的引用正确的是（）")},
         {s(u"(A)cp+1  "), s(u"(B)*(cp+3)  "), s(u"(C)*(cp+1)+3  "), s(u"(D)*(*cp+2)  ")},
         s(u"B"),
         s(u"   通过建立一个行指针来引用二维数组元素，正确的形式只能是答案B：*(cp+3)。")),
        fixed(u"字符串", u"字符串", 2,
         {s(u"2.以下程序段输出的结果是（）"), s(u"char  str[]=″ABCD″,*p=str; "), s(u"printf(″%d\\n″,*(p+4));")},
         {s(u"(A) 68"), s(u"(B) 0"), s(u"(C) 字符D的地址"), s(u"(D) 不确定的值")},
         s(u"B")),
        fixed(u"字符串", u"字符串", 4,
         {s(u"4.设有数组定义:char array[]=“China”;则数组array所占的空间为（）")},
         {s(u"(A)4个字节 "), s(u"(B)5个字节  "), s(u"(C)6个字节 "), s(u"(D)7个字节 ")},
         s(u"C"),
         s(u"   本题是利用字符串初始化字符数组。字符串“china”的存储长度为5个字节，系统自动增加一个‘\\0’，因此数组array初始化后"
           u"所占的空间应为6个字节。")),
        fixed(u"字符串", u"字符串", 1, {s(u"1.下面能正确进行字符串赋值操作的是（）")},
         {QString(), s(u"(B)char  *s;   s=″good!″  "), QString(), QString()}),
        fixed(u"字符串", u"用于字符串处理的函数", 4,
         {},
         {s(u"(A)strcpy(strl,″HELLO1″); "), QString(), QString(), QString()}),
        fixed(u"对函数的进一步讨论", u"传给main函数的参数", 1, {s(u"1.以下叙述不正确的是（）")},
         {s(u"(A)C程序的main函数可以没有参数。"), s(u"(B)C程序的main函数可以有参数"),
          s(u"(C)C程序的main函数若有参数时，第一个参数的值最少是1。"),
          s(u"(D)main函数的第一个参数必须是整型，其名字必须是argv：第二个参数可以定义成char*argv[] , 名字必须是argv。")},
         s(u"D")),
        fixed(u"对函数的进一步讨论", u"指向函数的指针变量", 1,
         {s(u"1.若有以下说明和定义，则对fun函数的正确调用语句是（）"), s(u"main()"), s(u" { int (*a)(int*), *b(), w[10],c;"),
          s(u"┆"), s(u" }"), s(u" fun(int *c) {┅}")},
         {s(u"(A)a=fun: a(w); "), s(u"(B)a=fun: (*a)(&c); "), s(u"(C)b=fun: *b(w);"), s(u"(D)fun(b); ")},
         s(u"B"),
         s(u"   语句a=fun；把fun函数的地址赋予指针变量a，此外，a的类型必须与fun的类型相同。语句(*a)(&c)；实现对函数的调用，它相当于"
           u"fun(&c)；")),
        fixed(u"对函数的进一步讨论", u"函数的递归调用", 2,
         {s(u"2.以下程序的输出结果是（）"), s(u"long fib(int n)"), s(u"{ if (n>2)  return(fib(n-1)+fib(n-2));"),
          s(u"else return(2);"), s(u"}"), s(u"main()"), s(u"{ printf(″%ld\\n″,fib(6)); "), s(u"}")},
         {s(u"(A)8  "), s(u"(B)30 "), s(u"(C)16 "), s(u"(D)2 ")},
         s(u"C"),
         s(u"   这是一个函数递归调用的实例。fib(6)=fib(5)+fib(4)=fib(4)+2fib(3)+fib(2)=3fib(3)+2fib(2)=5fib(2)+3fib(1)=8*2=16.")),
    };
}

}  // namespace

const QList<ChapterRows>& chapters()
{
    static const QList<ChapterRows> rows = allChapters();
    return rows;
}

const QList<Conventions>& conventions()
{
    static const QList<Conventions> groups{chapters8to10()};
    return groups;
}

const QList<FixedRow>& fixedRows()
{
    static const QList<FixedRow> rows = allFixedRows();
    return rows;
}

}  // namespace choice_tables
