/*
 * Writes out the expected contents of the choice bank for its middle chapters and joins them with
 * the tables of the chapters before and after into three lists. Key letters per section, text
 * rules per group of chapters and rows fixed word for word describe the same questions from three
 * sides, so a change in one table can make it disagree with another. The tables are linked only by
 * caption text and question number, which the compiler does not check. Callers reach them through
 * three accessors that build their list on the first call and return the same one afterwards.
 */
#include "ChoiceBankTables.h"

namespace choice_tables {

namespace {

// The conversion reads up to the terminating zero, so a text cannot hold a zero character inside
// it. The unnamed namespace keeps this short name local, which lets ChoiceTables0to7.cpp define
// helpers of the same names with other parameters.
QString s(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// A section whose questions all have an analysis beginning with three blanks.
SectionRows section(const char16_t* caption, const char16_t* keys)
{
    SectionRows rows;
    rows.caption = s(caption);
    // The position of a letter is the question number: in "BDDAACAC" question 1 has key B and
    // question 4 key A, and the eight letters mean eight questions. Dropping a letter therefore
    // shifts the keys of all later questions as well as changing the count.
    rows.keys = s(keys);
    return rows;
}

// The defaults leave options, key and analysis unfixed, so a row states only what it pins down;
// passing {} as the stem does the same for the stem. Key and analysis are both QString, so
// swapping the two arguments would still compile.
FixedRow fixed(const char16_t* chapter, const char16_t* section, int number, const QStringList& stem,
               const QStringList& options = {QString(), QString(), QString(), QString()}, const QString& key = {},
               const QString& analysis = {})
{
    // The members are filled by position, so this order must follow the declaration order in
    // FixedRow.
    return FixedRow{s(chapter), s(section), number, stem, options, key, analysis};
}

// The conventions and fixed rows repeat these captions, and they must agree to the character,
// letter case included, as in 用Typedef说明一种新类型名. The first three chapters belong to
// chapters8to10(), the other five to chapters11to15().
QList<ChapterRows> allChapters()
{
    return {
        {s(u"数组"), {section(u"一维数组", u"DAACCABACCDDD"), section(u"二维数组", u"BDDAACAC")}},
        {s(u"字符串"),
         {section(u"字符串", u"BBBCC"), section(u"字符串数组", u"CAC"), section(u"用于字符串处理的函数", u"ACCCAA")}},
        {s(u"对函数的进一步讨论"),
         {section(u"传给main函数的参数", u"D"), section(u"指向函数的指针变量", u"B"),
          section(u"函数的递归调用", u"AC")}},
        {s(u"C语言中用户标识符的作用域和存储类"),
         {section(u"局部变量、全局变量和存储分类", u"DB"), section(u"局部变量及其作用域和生存期", u"BBACD"),
          section(u"全局变量及其作用域和生存期", u"B"), section(u"函数的存储分类", u"AA")}},
        {s(u"编译预处理和动态存储分配"), {section(u"编译预处理", u"ADBC"), section(u"动态存储分配", u"CDD")}},
        {s(u"结构体、共用体和用户定义类型"),
         {section(u"用Typedef说明一种新类型名", u"A"), section(u"结构体类型", u"DCCBBB"), section(u"共用体", u"ACBC")}},
        {s(u"位运算"), {section(u"位运算符", u"CAA"), section(u"位运算符的运算功能", u"DDABA")}},
        {s(u"文件"),
         {section(u"文件的概念", u"DA"), section(u"文件的打开和关闭", u"B"), section(u"文件的输入和输出", u"BCA"),
          section(u"文件定位函数", u"D")}},
    };
}

// By the key strings these chapters hold 13+8+5+3+6+1+1+2 = 39 questions, which with four options
// each makes 156 captions. The tallies below depend on that total, so adding a question means
// adjusting them too.
Conventions chapters8to10()
{
    Conventions group;
    group.name = s(u"chapters 8-10");
    group.chapters = {s(u"数组"), s(u"字符串"), s(u"对函数的进一步讨论")};
    // These are the eight stems listed with a count of 1 in stemLines, so both places change
    // together.
    group.oneLineStems = 8;
    group.mostStemLines = 14;
    group.mostLeadingBlanks = 9;
    // Not every question is listed. A longer stem that is missing here is still bounded by the
    // group limits, from the default minimum of 2 lines up to 14, which 一维数组 9 and 用于字符串处理的函数 3
    // reach.
    group.stemLines = {
        {s(u"一维数组 1"), 1},
        {s(u"一维数组 2"), 6},
        {s(u"一维数组 3"), 5},
        {s(u"一维数组 9"), 14},
        {s(u"一维数组 11"), 1},
        {s(u"一维数组 13"), 1},
        {s(u"二维数组 1"), 3},
        {s(u"二维数组 2"), 3},
        {s(u"二维数组 3"), 4},
        {s(u"二维数组 4"), 11},
        {s(u"二维数组 5"), 9},
        {s(u"二维数组 6"), 5},
        {s(u"二维数组 7"), 8},
        {s(u"二维数组 8"), 5},
        {s(u"字符串 1"), 1},
        {s(u"字符串 2"), 3},
        {s(u"字符串 3"), 13},
        {s(u"字符串 4"), 1},
        {s(u"字符串 5"), 1},
        {s(u"用于字符串处理的函数 3"), 14},
        {s(u"用于字符串处理的函数 6"), 6},
        {s(u"传给main函数的参数 1"), 1},
        {s(u"指向函数的指针变量 1"), 6},
        {s(u"函数的递归调用 1"), 1},
        {s(u"函数的递归调用 2"), 8},
    };
    group.blankClosesQuestion = true;
    // In 二维数组 1 the declarations come before the question proper, so its blank closes the third
    // line. A stem not named here has its blank on the first line, as 指向函数的指针变量 1 does with its
    // listing below the question.
    group.questionLast = {s(u"一维数组 12"),
                          s(u"二维数组 1"),
                          s(u"二维数组 2"),
                          s(u"二维数组 3"),
                          s(u"二维数组 7"),
                          s(u"字符串数组 1"),
                          s(u"用于字符串处理的函数 4")};
    group.blankForms = {
        {s(u"一维数组 11"), s(u" （）")}, {s(u"二维数组 6"), s(u" （）")}, {s(u"用于字符串处理的函数 1"), s(u"（） ")}};
    // The tallies cover every caption of the group: 32+84+38+2 = 156. Trimming a blank from one
    // option moves it from one entry to another and leaves the sum as it is.
    group.captionsByTrailingBlanks = {{0, 32}, {1, 84}, {2, 38}, {3, 2}};
    group.captionsWithBlankAfterPrefix = 31;
    // The name is the question followed by the option letter, here option C of question 6. Its
    // caption has no closing parenthesis after the letter, so the usual "(C)" would not match.
    group.captionBeginnings = {{s(u"一维数组 6C"), s(u"(C  4")}};
    // A count of 0 is a rule in itself: the ASCII quotation mark occurs in no stem or caption.
    // Removing the entry would leave the character unchecked instead.
    group.textsHolding = {{s(u"″"), 27}, {s(u"“"), 8}, {s(u"”"), 8}, {s(u"\""), 0}};
    // Several of these marks look alike but are different characters, so each has its own entry
    // and must be copied, not retyped.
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

// The key strings give 10+7+11+8+7 = 43 questions over the five chapters, hence 172 captions.
Conventions chapters11to15()
{
    Conventions group;
    group.name = s(u"chapters 11-15");
    group.chapters = {s(u"C语言中用户标识符的作用域和存储类"), s(u"编译预处理和动态存储分配"),
                      s(u"结构体、共用体和用户定义类型"), s(u"位运算"), s(u"文件")};
    group.oneLineStems = 17;
    // Raises the default of 2, so a stem of exactly two lines is ruled out in this group.
    group.fewestLinesOfALongerStem = 3;
    group.mostStemLines = 14;
    group.mostLeadingBlanks = 13;
    group.mostTrailingBlanksOfALine = 1;
    group.stemLines = {
        {s(u"局部变量、全局变量和存储分类 1"), 1},
        {s(u"局部变量、全局变量和存储分类 2"), 1},
        {s(u"局部变量及其作用域和生存期 1"), 10},
        {s(u"局部变量及其作用域和生存期 3"), 14},
        {s(u"全局变量及其作用域和生存期 1"), 10},
        {s(u"函数的存储分类 1"), 1},
        {s(u"函数的存储分类 2"), 1},
        {s(u"编译预处理 2"), 9},
        {s(u"编译预处理 3"), 9},
        {s(u"编译预处理 4"), 1},
        {s(u"用Typedef说明一种新类型名 1"), 1},
        {s(u"结构体类型 1"), 4},
        {s(u"结构体类型 2"), 10},
        {s(u"结构体类型 5"), 4},
        {s(u"共用体 3"), 14},
        {s(u"位运算符 1"), 1},
        {s(u"位运算符 2"), 1},
        {s(u"位运算符 3"), 1},
        {s(u"位运算符的运算功能 1"), 1},
        {s(u"位运算符的运算功能 3"), 3},
        {s(u"文件的概念 1"), 1},
        {s(u"文件的概念 2"), 1},
        {s(u"文件的打开和关闭 1"), 1},
        {s(u"文件的输入和输出 1"), 1},
        {s(u"文件的输入和输出 2"), 1},
        {s(u"文件的输入和输出 3"), 1},
        {s(u"文件定位函数 1"), 1},
    };
    // One stem lacks the point after its number, the other has a blank after the point; the usual
    // beginning is the number, a point and the text at once.
    group.stemBeginnings = {{s(u"文件的打开和关闭 1"), s(u"1若要打开")},
                            {s(u"用Typedef说明一种新类型名 1"), s(u"1. 下面")}};
    group.blankClosesQuestion = true;
    group.questionLast = {s(u"结构体类型 5"), s(u"结构体类型 6")};
    // The blank stands before the brackets, not between them.
    const QString blankAfterBlank = s(u" （）");
    group.blankForms = {
        {s(u"局部变量、全局变量和存储分类 1"), blankAfterBlank},
        {s(u"局部变量及其作用域和生存期 1"), blankAfterBlank},
        {s(u"局部变量及其作用域和生存期 4"), blankAfterBlank},
        {s(u"局部变量及其作用域和生存期 5"), blankAfterBlank},
        {s(u"函数的存储分类 1"), blankAfterBlank},
        {s(u"编译预处理 2"), blankAfterBlank},
        {s(u"编译预处理 3"), blankAfterBlank},
        {s(u"编译预处理 4"), blankAfterBlank},
        {s(u"动态存储分配 1"), blankAfterBlank},
        {s(u"动态存储分配 3"), blankAfterBlank},
        {s(u"位运算符 1"), s(u"（）。")},
        {s(u"位运算符 2"), s(u"（）。")},
        {s(u"位运算符 3"), s(u"（）。")},
        {s(u"结构体类型 5"), s(u"()。")},
        {s(u"结构体类型 6"), s(u"()。")},
    };
    // The sum is 15+104+49+2+1+1 = 172. The single captions with four and five blanks are option A
    // of 结构体类型 1 and of 结构体类型 2, both fixed word for word in allFixedRows().
    group.captionsByTrailingBlanks = {{0, 15}, {1, 104}, {2, 49}, {3, 2}, {4, 1}, {5, 1}};
    group.captionsWithBlankAfterPrefix = 0;
    group.textsHolding = {{s(u"\""), 0}};
    // The last key is a full-width space, easily mistaken for an ordinary blank when editing.
    group.questionsHolding = {
        {s(u"″"),
         {s(u"局部变量及其作用域和生存期 1"), s(u"局部变量及其作用域和生存期 2"), s(u"局部变量及其作用域和生存期 3"),
          s(u"局部变量及其作用域和生存期 4"), s(u"局部变量及其作用域和生存期 5"), s(u"全局变量及其作用域和生存期 1"),
          s(u"编译预处理 1"), s(u"编译预处理 2"), s(u"编译预处理 3"), s(u"编译预处理 4"), s(u"动态存储分配 1"),
          s(u"动态存储分配 3")}},
        {s(u"“"),
         {s(u"结构体类型 1"), s(u"结构体类型 3"), s(u"结构体类型 4"), s(u"共用体 1"), s(u"共用体 2"), s(u"共用体 3"),
          s(u"位运算符的运算功能 2"), s(u"位运算符的运算功能 4"), s(u"位运算符的运算功能 5"),
          s(u"文件的打开和关闭 1")}},
        {s(u"′"), {s(u"编译预处理 3")}},
        {s(u"'"), {s(u"结构体类型 2"), s(u"位运算符的运算功能 4")}},
        {s(u"；"), {s(u"文件的概念 2"), s(u"位运算符的运算功能 1")}},
        {s(u"　"), {s(u"用Typedef说明一种新类型名 1")}},
    };
    return group;
}

// Where a row gives a key, it must equal the letter at that position in allChapters(): 结构体类型 5 has
// B, the fifth letter of "DCCBBB". The listings can be checked by hand too: fun2(7,5) uses its
// local m=3 and returns 32, and main divides by the global 13, giving 2, which is option B.
QList<FixedRow> allFixedRows()
{
    // Blanks at line ends and odd spellings belong to the fixed text and must survive
    // reformatting. QString() among stem lines stands for lines left open, so 动态存储分配 2 fixes one
    // line wherever it occurs. A doubled backslash yields the single one shown in the listing.
    return {
        fixed(u"数组", u"一维数组", 3,
              {s(u"3.以下程序的输出结果是（）"), s(u"main()"), s(u"{ int a[10]={1,2,3,4,5,6,7,8,9,10},*p=a;"),
               s(u" printf(〃%d\\n〃,*(p+2));"), s(u"}")},
              {QString(), QString(), QString(), QString()}, s(u"A")),
        fixed(u"数组", u"二维数组", 1,
              {s(u"1.若有定义和语句："), s(u"int c[4][5], (*cp)[5];   cp=c;"),
               s(u"则对C数组第3行c[3]的引用正确的是（）")},
              {s(u"(A)cp+1  "), s(u"(B)*(cp+3)  "), s(u"(C)*(cp+1)+3  "), s(u"(D)*(*cp+2)  ")}, s(u"B"),
              s(u"   cp是指向含5个整型元素的一维数组的行指针，cp=c后cp+3指向C数组的第3行，*(cp+3)就是这一行c[3]，"
                u"正确的形式只能是答案B：*(cp+3)。cp+1指向第1行，*(cp+1)+3是元素c[1][3]的地址，*(*cp+2)是元素c[0]["
                u"2]，都不是c[3]。")),
        fixed(u"字符串", u"字符串", 2,
              {s(u"2.以下程序段输出的结果是（）"), s(u"char  str[]=″ABCD″,*p=str; "), s(u"printf(″%d\\n″,*(p+4));")},
              {s(u"(A) 68"), s(u"(B) 0"), s(u"(C) 字符D的地址"), s(u"(D) 不确定的值")}, s(u"B")),
        fixed(u"字符串", u"字符串", 4, {s(u"4.设有数组定义:char array[]=“China”;则数组array所占的空间为（）")},
              {s(u"(A)4个字节 "), s(u"(B)5个字节  "), s(u"(C)6个字节 "), s(u"(D)7个字节 ")}, s(u"C"),
              s(u"   "
                u"本题是利用字符串初始化字符数组。字符串“china”的存储长度为5个字节，系统自动增加一个‘\\0’，因此数组arra"
                u"y初始化后"
                u"所占的空间应为6个字节。")),
        fixed(u"字符串", u"字符串", 1, {s(u"1.下面能正确进行字符串赋值操作的是（）")},
              {QString(), s(u"(B)char  *s;   s=″good!″  "), QString(), QString()}),
        fixed(u"字符串", u"用于字符串处理的函数", 4, {},
              {s(u"(A)strcpy(strl,″HELLO1″); "), QString(), QString(), QString()}),
        fixed(u"对函数的进一步讨论", u"传给main函数的参数", 1, {s(u"1.以下叙述不正确的是（）")},
              {s(u"(A)C程序的main函数可以没有参数。"), s(u"(B)C程序的main函数可以有参数"),
               s(u"(C)C程序的main函数若有参数时，第一个参数的值最少是1。"),
               s(u"(D)main函数的第一个参数必须是整型，其名字必须是argv：第二个参数可以定义成char*argv[] , "
                 u"名字必须是argv。")},
              s(u"D")),
        fixed(u"对函数的进一步讨论", u"指向函数的指针变量", 1,
              {s(u"1.若有以下说明和定义，则对fun函数的正确调用语句是（）"), s(u"main()"),
               s(u" { int (*a)(int*), *b(), w[10],c;"), s(u"┆"), s(u" }"), s(u" fun(int *c) {┅}")},
              {s(u"(A)a=fun: *a(w); "), s(u"(B)a=fun: (*a)(&c); "), s(u"(C)b=fun: *b(w);"), s(u"(D)fun(b); ")}, s(u"B"),
              s(u"   "
                u"语句a=fun；把fun函数的地址赋予指针变量a，此外，a的类型必须与fun的类型相同。语句(*a)(&c)"
                u"；实现对函数的调用，它相当于"
                u"fun(&c)；")),
        fixed(u"对函数的进一步讨论", u"函数的递归调用", 2,
              {s(u"2.以下程序的输出结果是（）"), s(u"long fib(int n)"), s(u"{ if (n>2)  return(fib(n-1)+fib(n-2));"),
               s(u"else return(2);"), s(u"}"), s(u"main()"), s(u"{ printf(″%ld\\n″,fib(6)); "), s(u"}")},
              {s(u"(A)8  "), s(u"(B)30 "), s(u"(C)16 "), s(u"(D)2 ")}, s(u"C"),
              s(u"   "
                u"这是一个函数递归调用的实例。fib(6)=fib(5)+fib(4)=fib(4)+2fib(3)+fib(2)=3fib(3)+2fib(2)=5fib(2)+3fib("
                u"1)=8*2=16.")),
        fixed(u"C语言中用户标识符的作用域和存储类", u"全局变量及其作用域和生存期", 1,
              {s(u"1.以下程序的输出结果是（）"), s(u"int m=13;"), s(u" int fun2(int x,int y)"), s(u"{ int m=3; "),
               s(u"return(x*y-m);"), s(u"}"), s(u" main()"), s(u" { int a=7,b=5;"), s(u" printf(″%d\\n″,fun2(a,b)/m);"),
               s(u"}")},
              {s(u"(A)1 "), s(u"(B)2 "), s(u"(C)7  "), s(u"(D)10  ")}, s(u"B"),
              s(u"   本题考查的是全局变量的使用，m变量在全部程序内都起作用，运行结果是答案B。")),
        fixed(u"结构体、共用体和用户定义类型", u"用Typedef说明一种新类型名", 1,
              {s(u"1. 下面关于语句typedef  int  INTEGER;的说法中不正确的是（）")}),
        fixed(u"结构体、共用体和用户定义类型", u"结构体类型", 1, {}, {s(u"(A)0    "), QString(), QString(), QString()}),
        fixed(u"结构体、共用体和用户定义类型", u"结构体类型", 2, {},
              {s(u"(A)p++ ->n     "), QString(), QString(), QString()}),
        fixed(u"结构体、共用体和用户定义类型", u"结构体类型", 5,
              {s(u"5.设有以下说明语句"), s(u"struct   ex "), s(u"{ intx;  float y;  char z;}  example;"),
               s(u" 则下面的叙述中不正确的是()。")},
              {s(u"(A)struct是结构体类型的关键字 "), s(u"(B)example是结构体类型名 "), s(u"(C)x,y,z都是结构体成员名 "),
               s(u"(D)struct ex是结构体类型 ")},
              s(u"B"), s(u"   本题中，example是结构体类型struct  ex的变量。")),
        fixed(u"结构体、共用体和用户定义类型", u"结构体类型", 6,
              {s(u"6.设有以下说明语句"), QString(), s(u" 则下面叙述中正确的是()。")}),
        fixed(u"位运算", u"位运算符", 2, {s(u"2.下列位运算符中，哪一个为单目运算符（）。")},
              {s(u"(A)~ "), s(u"(B)^ "), s(u"(C)>>"), s(u"(D)| ")}, s(u"A"),
              s(u"   "
                u"位运算符包括：按位求反（~）、左移（<<）、右移（>>）、按位与（&）、按位异或（^）、按位或（|"
                u"），以上运算符中只有求反"
                u"（~）为单目运算符。")),
        fixed(u"位运算", u"位运算符的运算功能", 3,
              {s(u"3.以下程序中c的二进制值是（）"), s(u"char a=3, b=6,c;"), s(u" c=a^b<<2;")},
              {s(u"(A)00011011 "), s(u"(B)00010100 "), s(u"(C)00011100 "), s(u"(D)00011000 ")}, s(u"A")),
        fixed(u"编译预处理和动态存储分配", u"动态存储分配", 2,
              {QString(), s(u"  p=______malloc(sizeof(double));"), QString()}),
        fixed(u"文件", u"文件的打开和关闭", 1, {},
              {s(u"(A)fopen(“A:\\user\\abc.txt”,“r”)  "), QString(), QString(), QString()}),
    };
}

}  // namespace

QString text(const char16_t* utf16)
{
    return QString::fromUtf16(utf16);
}

// A null pointer must become a null QString, since that is what marks an open line or option; the
// test on each item also keeps null away from text().
QStringList texts(std::initializer_list<const char16_t*> items)
{
    QStringList result;
    for (const char16_t* item : items)
        result << (item ? text(item) : QString());
    return result;
}

QMap<QString, int> counts(std::initializer_list<std::pair<const char16_t*, int>> items)
{
    QMap<QString, int> result;
    // Assignment means that a name given twice keeps its last count, without any warning.
    for (const auto& [name, count] : items)
        result[text(name)] = count;
    return result;
}

const QList<ChapterRows>& chapters()
{
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. The order of the operands puts the chapters in ascending order.
    static const QList<ChapterRows> rows = chapters0to7() + allChapters() + chapters16to19();
    return rows;
}

const QList<Conventions>& conventions()
{
    // The middle builders return one group each, so they are wrapped in a list before joining; the
    // neighbours already return lists.
    static const QList<Conventions> groups =
        conventions0to7() + QList<Conventions>{chapters8to10(), chapters11to15()} + conventions16to19();
    return groups;
}

const QList<FixedRow>& fixedRows()
{
    // Joined from the same three chapter ranges as chapters(), so each fixed row has its section's
    // keys in that list.
    static const QList<FixedRow> rows = fixedRows0to7() + allFixedRows() + fixedRows16to19();
    return rows;
}

}  // namespace choice_tables
