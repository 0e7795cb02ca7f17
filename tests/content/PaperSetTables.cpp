/*
 * These tables record what ten built-in exam papers must hold, so that a data-driven Qt test can
 * be run over them. A builder for each paper fills a SetTable with answer letters, blank answers,
 * line counts, marker forms and selected passages of text. The builders run once, when the shared
 * static list is first asked for; later lookups search that list by paper number and hand out
 * pointers into it. The test rows carry just the number, so a test fetches the number first and
 * then looks up the table. A new paper has to join both the list and the row loop.
 */
#include "PaperSetTables.h"

#include <QTest>

namespace paper_tables {

namespace {

using Fixed = FixedText;

// Shows the numbering that the other builders share. Questions 1 to 50 are multiple choice, and
// the fill-in part restarts its question numbers at 1. Analyses run on through both parts, so the
// one for blank n has number 50 + n: analysis 56 explains blank 6, whose answer is 88, because
// octal 0210 is 2*64 + 1*8 = 136, which is 88 in hexadecimal.
SetTable set01()
{
    SetTable set;
    set.number = 1;
    // Counts fill-in questions, not blanks. The 20 blanks are spread over 18 questions, because a
    // question may hold more than one: question 17 below holds both 【17】 and 【18】. From there on a
    // question number and a blank number are no longer the same, so check which of the two a field
    // uses before editing it.
    set.fillInCount = 18;
    // Fifty letters in five rows of ten, so question q has the letter at index q - 1. Question 37
    // is the seventh letter of the fourth row, C, and its option C below reads 14, the sum 6 + 8
    // that the analysis works out.
    set.keys = QStringLiteral("ADACDBCBBD"
                              "ACBBACCDCB"
                              "DCABCDDABD"
                              "BCCBADCCAD"
                              "ADBACDABAD");
    // The letter counts of the key string, which add up to 50. They are a second record of the
    // same fact: a letter mistyped in the keys shifts two counts, though two letters swapped with
    // each other leave them unchanged. Change the keys and the tally together.
    set.tally = {{u'A', 12}, {u'B', 12}, {u'C', 13}, {u'D', 13}};
    // Listed by blank number, so index n - 1 belongs to blank n. In question 17 blank 17 follows
    // the letter j, so ">0" completes the condition j>0, and blank 18 is i: with j = 4 and i = 1
    // the listing computes (4-1)*4 + 1 = 13, the first number of the square.
    set.answers = {
        QStringLiteral("属性"),        QStringLiteral("存储结构"),
        QStringLiteral("封装"),        QStringLiteral("GDBFKCA"),
        QStringLiteral("驱动模块"),    QStringLiteral("88"),
        QStringLiteral("1"),           QStringLiteral("p=(double * )malloc(sizeof(double))"),
        QStringLiteral("2 20.000000"), QStringLiteral("t*10"),
        QStringLiteral("67 G"),        QStringLiteral("10"),
        QStringLiteral("*t"),          QStringLiteral("bcdefgha"),
        QStringLiteral("15"),          QStringLiteral("5"),
        QStringLiteral(">0"),          QStringLiteral("i"),
        QStringLiteral("a[0][i]"),     QStringLiteral("b[i][0]"),
    };
    // Pairs of question number and number of text lines. A question of one line is left out, as
    // question 1 is here. Question 37 has 8 lines, and its fixed text below lists exactly 8
    // strings, so a line added to one must be counted in the other.
    set.questionLines = {{16, 5},  {21, 8},  {24, 4},  {25, 5},  {26, 5},  {30, 3},  {31, 6},  {32, 6}, {33, 8},
                         {34, 6},  {35, 8},  {36, 15}, {37, 8},  {38, 14}, {39, 10}, {40, 15}, {41, 7}, {42, 15},
                         {43, 15}, {44, 14}, {45, 15}, {46, 15}, {47, 16}, {48, 13}, {49, 7},  {50, 14}};
    // The same kind of pair for the fill-in part, keyed by question number and not by blank
    // number. Question 17 counts 16 lines: the sentence, four rows of the square, the request to
    // fill in, and ten lines of listing.
    set.fillInLines = {{6, 4},  {7, 6},   {9, 7},  {10, 7},  {11, 6},  {12, 9},
                       {13, 7}, {14, 14}, {15, 9}, {16, 12}, {17, 16}, {18, 7}};
    // One count that serves all four options of a question. Where the options differ in length,
    // other sets give four separate counts in optionLinesEach instead.
    set.optionLines = {{25, 2}, {27, 2}};
    // Keyed by the running analysis number, so keys above 50 in other sets belong to blanks. An
    // analysis of a single line is not listed, even when that line is long: the one for question
    // 37 is built from two adjacent literals, which the compiler joins into one string.
    set.analysisLines = {{44, 2}, {45, 2}};
    // Passages given word for word. An entry without a place, like those here, gives the whole
    // text with one string per line. Half-width and full-width brackets, curly quotes and runs of
    // blanks are part of the text: option A is "(A) " in question 1 but "（A）" in question 37. The
    // doubled backslash in the printf line stands for a single one.
    set.fixedTexts = {
        {Fixed::QuestionText, 1, {QStringLiteral("1.数据库管理系统支持的数据模型有（）。")}},
        {Fixed::OptionA, 1, {QStringLiteral("(A) 层次模型、网状模型、关系模型")}},
        {Fixed::OptionB, 1, {QStringLiteral("(B) 网状模型、关系模型")}},
        {Fixed::OptionC, 1, {QStringLiteral("(C) 层次模型、网状模型")}},
        {Fixed::OptionD, 1, {QStringLiteral("(D) 层次模型、关系模型")}},
        {Fixed::Analysis, 1, {QStringLiteral("数据库管理系统支持的数据模型有层次模型、网状模型、关系模型三种类型。")}},
        {Fixed::QuestionText,
         37,
         {QStringLiteral("37.有以下程序"), QStringLiteral("main( )"),
          QStringLiteral("{   int a[ ] = {2,4,6,8,10}, y =0, x, *p;"), QStringLiteral("    p =&a[1];"),
          QStringLiteral("    for(x=1; x<3; x++) y+=p[x];"), QStringLiteral("    printf(“%d\\n”,y);"),
          QStringLiteral("}"), QStringLiteral("程序运行后的输出结果是（）")}},
        {Fixed::OptionA, 37, {QStringLiteral("（A）10")}},
        {Fixed::OptionB, 37, {QStringLiteral("（B）11")}},
        {Fixed::OptionC, 37, {QStringLiteral("（C）14")}},
        {Fixed::OptionD, 37, {QStringLiteral("（D）15")}},
        {Fixed::Analysis,
         37,
         {QStringLiteral("p为指向数组元素的指针，p=&a[1],即p指向a数组中下标为1的元素“4”，p[x]与*(p+x)等价，所以p[1]指向"
                         "a数组中下标为2的元素“6”，p[2]指向a数组中下标为3的元素“8”，所以y=6+8=14，答案为选项C。")}},
        {Fixed::Analysis,
         56,
         {QStringLiteral(
             "以0开头的数是八进制数。所以x=0210表示八进制数210。“%X”表示以16进制的形式输出，所以输出结果为88。")}},
        {Fixed::BlankQuestionText,
         17,
         {QStringLiteral("17.以下程序的功能是输出如下形式的方阵："), QStringLiteral("13    14   15   16"),
          QStringLiteral(" 9    10   11   12"), QStringLiteral(" 5     6    7    8"),
          QStringLiteral(" 1     2    3    4"), QStringLiteral("请填空。"), QStringLiteral("main()"),
          QStringLiteral("{  int i,j,x;"), QStringLiteral("   for(j=4;j__【17】__; j--)"),
          QStringLiteral("   {  for( i=1;i<=4;i++)"), QStringLiteral("      {  x=(j-1)*4 +__【18】__;"),
          QStringLiteral("        printf(“%4d”,x);"), QStringLiteral("      }"), QStringLiteral("  printf(“\\n”);"),
          QStringLiteral("   }"), QStringLiteral("}")}},
        {Fixed::Analysis, 67, {QStringLiteral("第一个for循环为行循环，第二个for循环为列循环。")}},
    };
    return set;
}

// Fixes two of its listings completely, question 16 and fill-in question 12, whose line counts of
// 12 and 7 can be checked against the strings given for them.
SetTable set02()
{
    SetTable set;
    set.number = 2;
    set.fillInCount = 18;
    set.keys = QStringLiteral("AADBBCDBCD"
                              "BDDBBCDDCA"
                              "ABBABDCDBB"
                              "AAABBBDDCB"
                              "ADCCCDCBDC");
    set.tally = {{u'A', 9}, {u'B', 16}, {u'C', 11}, {u'D', 14}};
    // Where several answers are accepted they stay in one string with 或 between them, as in blank
    // 19, so the list still has one entry per blank. Splitting such an entry would move the later
    // answers to the wrong blanks.
    set.answers = {
        QStringLiteral("便于插入和删除操作"),
        QStringLiteral("过程"),
        QStringLiteral("概要"),
        QStringLiteral("有效性测试"),
        QStringLiteral("一对多（或1:N）"),
        QStringLiteral("a=1，b=2，c=3"),
        QStringLiteral("9"),
        QStringLiteral("0"),
        QStringLiteral("28"),
        QStringLiteral("0918273645"),
        QStringLiteral("j"),
        QStringLiteral("*s-*t"),
        QStringLiteral("31"),
        QStringLiteral("连接两个字符数组中的字符"),
        QStringLiteral("13715"),
        QStringLiteral("2 4 6"),
        QStringLiteral("!="),
        QStringLiteral("return j"),
        QStringLiteral("n/base或n/16"),
        QStringLiteral("c[i]"),
    };
    set.questionLines = {{16, 12}, {17, 3}, {19, 3},  {23, 5}, {24, 2}, {26, 3}, {28, 3}, {29, 6},
                         {31, 12}, {32, 5}, {33, 21}, {34, 3}, {35, 7}, {36, 4}, {37, 5}, {38, 4},
                         {40, 6},  {42, 7}, {43, 3},  {45, 3}, {46, 7}, {47, 6}};
    set.fillInLines = {{6, 5},  {7, 6},  {8, 6},   {9, 6},   {10, 7}, {12, 7},
                       {13, 8}, {15, 8}, {16, 10}, {17, 20}, {18, 12}};
    // Key 58 is the analysis of blank 8, not of a question 58.
    set.analysisLines = {{22, 2}, {36, 3}, {58, 4}};
    // The passages agree with the keys and answers above. In question 16, 'A' + 13 is 'N', which
    // is option C, the sixteenth letter of the keys. Fill-in question 12 returns the difference of
    // the first unequal characters, so blank 12 is *s-*t and its analysis has number 62. Change
    // these together.
    set.fixedTexts = {
        {Fixed::QuestionText, 1, {QStringLiteral("1.下列叙述中正确的是（）。")}},
        {Fixed::OptionA, 1, {QStringLiteral("(A) 线性表是线性结构")}},
        {Fixed::OptionB, 1, {QStringLiteral("(B) 栈与队列是非线性结构")}},
        {Fixed::OptionC, 1, {QStringLiteral("(C) 线性链表是非线性结构")}},
        {Fixed::OptionD, 1, {QStringLiteral("(D) 二叉树是线性结构")}},
        {Fixed::Analysis, 1, {QStringLiteral("线性表、栈、队列与线性链表都是线性结构，树与二叉树不是线性结构。")}},
        {Fixed::QuestionText,
         16,
         {QStringLiteral("16.阅读下面程序段，则执行后输出的结果是（）"), QStringLiteral("#include<stdio.h>"),
          QStringLiteral("main()"), QStringLiteral("{  char fun(char,int);"), QStringLiteral("   char a='A';"),
          QStringLiteral("   int b=13;"), QStringLiteral("   a=fun(a,b);"), QStringLiteral("   putchar(a);}"),
          QStringLiteral("char fun(char a,int b)"), QStringLiteral("{  char k;"), QStringLiteral("   k=a+b;"),
          QStringLiteral("   return k;}")}},
        {Fixed::OptionA, 16, {QStringLiteral("（A）A")}},
        {Fixed::OptionB, 16, {QStringLiteral("（B）M")}},
        {Fixed::OptionC, 16, {QStringLiteral("（C）N")}},
        {Fixed::OptionD, 16, {QStringLiteral("（D）L")}},
        {Fixed::Analysis,
         16,
         {QStringLiteral(
             "函数说明语句中的类型名必须与函数返回值的类型一致。本题实现的是在字符'A'的ASCII码值上加上一个常数，"
             "使之变成另一个ASCII码值，从而输出字符。")}},
        {Fixed::BlankQuestionText,
         12,
         {QStringLiteral("12.函数my_cmp()的功能是比较字符串s和t的大小，当s等于t时返回0，否则返回s和t的第一个不同字符的"
                         "ASCII码差值，即s>t时返回正值，当s<t时返回负值，请填空。"),
          QStringLiteral("my_cmp(char *s,char *t)"), QStringLiteral("{  while(*s==*t)"),
          QStringLiteral("   {  if(*s=='\\0') return 0;"), QStringLiteral("      ++s; ++t;"),
          QStringLiteral("   } return___【12】___;"), QStringLiteral("}")}},
        {Fixed::Analysis,
         62,
         {QStringLiteral(
             "两字符串大小比较必须从它们的首字符开始，在对应字符相等情况下循环，直至不相等结束。相等时，若字符串已到了"
             "字符串的结束标记符，则两字符串相同，函数返回0值；如还有后继字符，则准备比较下一对字符。对应字符不相同，"
             "循环结束。循环结束时，就以两个当前字符的差返回。所以在空框处应填入*s-*t，保证在s>t时返回正值，当s<t时"
             "返回负值。")}},
        {Fixed::Analysis, 68, {QStringLiteral("字符串的综合运用。")}},
        {Fixed::QuestionText, 41, {QStringLiteral("41.下列说法中错误的是（）")}},
        {Fixed::OptionA, 41, {QStringLiteral("（A）只能在循环体内使用break语句")}},
        {Fixed::OptionB,
         41,
         {QStringLiteral("（B）在循环体内使用break语句可以使流程跳出本层循环体，从而提前结束本层循环")}},
        {Fixed::OptionC, 41, {QStringLiteral("（C）在while和do…while循环中， continue语句并没有使整个循环终止")}},
        {Fixed::OptionD,
         41,
         {QStringLiteral(
             "（D）continue的作用是结束本次循环，即跳过本次循环体中余下尚未执行的语句，接着再一次进行循环判断")}},
    };
    return set;
}

// This set departs from the first two in layout: its option brackets, its blank markers and the
// words that open some analyses need settings of their own, made after the line counts.
SetTable set03()
{
    SetTable set;
    set.number = 3;
    set.fillInCount = 18;
    set.keys = QStringLiteral("CCCCDBDBCB"
                              "CDDCDCADBB"
                              "ABBADCDBCB"
                              "CDADDCDBCC"
                              "DCACDDDCCD");
    set.tally = {{u'A', 5}, {u'B', 10}, {u'C', 18}, {u'D', 17}};
    // Punctuation belongs to the answer: blanks 8 and 20 end in a semicolon while blank 10 does
    // not. The entry '\\0' yields a single backslash between two apostrophes, and the file name
    // and mode of blank 19 stand in curly quotes, which need no escaping in C++.
    set.answers = {
        QStringLiteral("空间"),
        QStringLiteral("内模式 或 物理模式 或 存储模式"),
        QStringLiteral("白盒"),
        QStringLiteral("数据独立性"),
        QStringLiteral("选择"),
        QStringLiteral("8，10"),
        QStringLiteral("585858"),
        QStringLiteral("p=(struct aa *)malloc(sizeof(struct aa));"),
        QStringLiteral("6.6"),
        QStringLiteral("b=i+1"),
        QStringLiteral("a b c d e f g l k j i h"),
        QStringLiteral("48"),
        QStringLiteral("a[i][j]+b[i][j]"),
        QStringLiteral("strlen(str)-1"),
        QStringLiteral("8"),
        QStringLiteral("->"),
        QStringLiteral("'\\0'"),
        QStringLiteral("s"),
        QStringLiteral("“a1.dat”,“w+”"),
        QStringLiteral("n++;"),
    };
    set.questionLines = {{13, 5}, {16, 8},  {22, 3},  {25, 9}, {27, 14}, {28, 4},  {29, 7},  {30, 4},
                         {31, 4}, {33, 8},  {36, 10}, {37, 8}, {38, 8},  {39, 12}, {40, 12}, {41, 6},
                         {42, 7}, {43, 12}, {45, 11}, {46, 7}, {47, 6},  {50, 20}};
    // The text lines of a fill-in question: its question sentence and the lines of its listing.
    set.fillInLines = {{6, 4},   {7, 7},  {9, 6},   {10, 11}, {11, 15}, {12, 9},
                       {13, 13}, {14, 7}, {15, 13}, {17, 9},  {18, 12}};
    set.analysisLines = {{17, 6}, {19, 5}, {21, 7}, {22, 2}, {34, 5}, {42, 4}, {52, 3}, {59, 5}, {62, 8}};
    // Zero means that no question has its option letters in half-width brackets. Sets 9 and 10 use
    // the same value, and their fixed options show the result: question 2 of set 9 already has
    // "（A）", where question 1 of set 1 has "(A) ".
    set.halfWidthOptionsUpTo = 0;
    // Lowers the number of underscores asked for in front of a blank's number to one. Sets 9 and
    // 10 do the same, and their marker lists contain forms such as "_【3】__" that a higher minimum
    // would turn away.
    set.fewestUnderscoresBeforeMarker = 1;
    set.listingGaps = {{25, QStringLiteral("_______")}};
    // Questions 3 to 9 have a blank in front of the lead-in; 1, 2 and 10 do not. For q = 2 the
    // first comparison fails and for q = 10 the second one does, so both take the form without the
    // blank. The conditional binds tighter than the assignment, so it chooses the string and not
    // the element.
    for (int q = 1; q <= 10; ++q)
        set.analysisLeadIns[q] = q >= 3 && q <= 9 ? QStringLiteral(" 评析：") : QStringLiteral("评析：");
    // Just the question sentences are fixed here, not their options. Both are single lines and so
    // are missing from questionLines.
    set.fixedTexts = {
        {Fixed::QuestionText, 26, {QStringLiteral("26.以下描述中正确的是（）")}},
        {Fixed::QuestionText, 49, {QStringLiteral("49.已知int a=1,b=3则a^b的值为（）")}},
    };
    return set;
}

// Has no fixed texts at all, so its row consists of the keys, the answers, the line counts and the
// settings for prefixes and lead-ins.
SetTable set04()
{
    SetTable set;
    set.number = 4;
    set.fillInCount = 18;
    set.keys = QStringLiteral("DBCDADCBDB"
                              "ADDADDCBAC"
                              "DACBCDBCAC"
                              "CDBADBBADC"
                              "CABCDBBBDB");
    set.tally = {{u'A', 9}, {u'B', 14}, {u'C', 12}, {u'D', 15}};
    // Inner blanks are part of an answer: blank 7 has two between its numbers, while blanks 9 and
    // 13 have one. Tidying the spacing would change the recorded program output.
    set.answers = {
        QStringLiteral("循环链表"),    QStringLiteral("软件开发"),
        QStringLiteral("结构化设计"),  QStringLiteral("参照完整性"),
        QStringLiteral("概念"),        QStringLiteral("123.460000"),
        QStringLiteral("10  11"),      QStringLiteral("1"),
        QStringLiteral("1 1"),         QStringLiteral("n/=10或n=n/10"),
        QStringLiteral("i%2或i%2==1"), QStringLiteral("18"),
        QStringLiteral("16 11"),       QStringLiteral("->next->data"),
        QStringLiteral("“rb”"),        QStringLiteral("*(++t)"),
        QStringLiteral("x+8"),         QStringLiteral("sin(x)"),
        QStringLiteral("s-1"),         QStringLiteral("*s++"),
    };
    set.questionLines = {{3, 4},   {17, 8},  {19, 8}, {22, 7}, {23, 10}, {25, 8}, {26, 7}, {27, 11},
                         {28, 10}, {30, 8},  {32, 3}, {34, 9}, {36, 7},  {37, 6}, {40, 8}, {41, 10},
                         {42, 10}, {43, 12}, {44, 4}, {45, 8}, {46, 5},  {47, 5}, {48, 2}, {50, 13}};
    set.fillInLines = {{6, 2},   {7, 5},   {8, 6},   {9, 10}, {10, 11}, {11, 22}, {12, 12},
                       {13, 14}, {14, 16}, {15, 14}, {16, 9}, {17, 13}, {18, 13}};
    // Four counts in the order A, B, C, D: in question 35 the first two options take two lines and
    // the last two take one. A single count in optionLines could not express this.
    set.optionLinesEach = {{35, {2, 2, 1, 1}}};
    set.analysisLines = {{51, 3}, {54, 4}, {55, 4}};
    // Names the question whose options have no blank after the letter. Set 5 has the same entry,
    // and its fixed option reads "(A)软件结构定义", against "(A) 确定性" in question 1.
    set.unspacedPrefixes = {5};
    // Analyses 1 to 10 share one lead-in without a leading blank, unlike some of those in set 3.
    for (int card = 1; card <= 10; ++card)
        set.analysisLeadIns.insert(card, QStringLiteral("评析："));
    // A different word from the one in the loop. Since 23 lies outside 1 to 10, this adds an
    // entry; an insert for a key already present would replace its value.
    set.analysisLeadIns.insert(23, QStringLiteral("解析："));
    return set;
}

// Fixes many single options instead of whole questions, so most of its entries pin down one short
// line each.
SetTable set05()
{
    SetTable set;
    set.number = 5;
    set.fillInCount = 17;
    set.keys = QStringLiteral("CBCBBCCBCB"
                              "CACBCACBBA"
                              "DABDBBDCCA"
                              "ACBAAABAAB"
                              "BADBBBCCBB");
    // D occurs just four times: three times in the third row of keys and once in the fifth. Such
    // an uneven spread is what the keys give, not a sign that the counts are off.
    set.tally = {{u'A', 12}, {u'B', 20}, {u'C', 14}, {u'D', 4}};
    set.answers = {
        QStringLiteral("读栈顶元素"),
        QStringLiteral("封装"),
        QStringLiteral("变换型"),
        QStringLiteral("数据库管理系统 或 DBMS"),
        QStringLiteral("查询"),
        QStringLiteral("100  300  400"),
        QStringLiteral("c"),
        QStringLiteral("1,0"),
        QStringLiteral("16"),
        QStringLiteral("0416"),
        QStringLiteral("s=0"),
        QStringLiteral("7"),
        QStringLiteral("t[3]或*(t+3)"),
        QStringLiteral("字符串的比较"),
        QStringLiteral("sp=str[0]"),
        QStringLiteral("sp=str[i]"),
        QStringLiteral("4"),
        QStringLiteral("1"),
        QStringLiteral("float y;"),
        QStringLiteral("struct stu *"),
    };
    set.questionLines = {{16, 4},  {17, 6}, {20, 7},  {21, 7}, {22, 6}, {23, 5}, {24, 8}, {26, 7}, {27, 3}, {28, 10},
                         {29, 9},  {31, 7}, {32, 10}, {33, 9}, {34, 4}, {35, 6}, {37, 8}, {38, 8}, {39, 6}, {40, 6},
                         {41, 10}, {42, 4}, {43, 5},  {44, 5}, {45, 3}, {47, 8}, {48, 6}, {50, 8}};
    set.fillInLines = {{6, 5},   {7, 6},  {8, 7},   {9, 5},  {10, 11}, {11, 10},
                       {12, 18}, {13, 3}, {15, 14}, {16, 7}, {17, 5}};
    // The fixed option A of question 43 has four strings, which matches the first count here.
    set.optionLinesEach = {{43, {4, 4, 3, 3}}};
    // Covers both parts of the paper: keys up to 49 are questions, while 51 to 62 are blanks 1 to
    // 12.
    set.analysisLines = {{5, 4},  {26, 7}, {29, 2}, {32, 3}, {48, 6}, {49, 3},
                         {51, 4}, {53, 3}, {55, 5}, {57, 3}, {59, 5}, {62, 2}};
    set.unspacedPrefixes = {5};
    set.placeholderLines = {{44, 4}};
    // Entries with First or Last pin one end of a text and leave its middle to the line count, so
    // a question can have one of each, as 21 does. Blanks at the end of a string count as text
    // too, as in option C of question 21. Question 36 is complete: 0x13 is 10011 and 0x17 is 10111
    // in binary, they differ in the bit worth 4, and option A is 0x04, as the keys say.
    set.fixedTexts = {
        {Fixed::QuestionText, 1, {QStringLiteral("1.在下列选项中,（）不是一个算法一般应该具有的基本特征。")}},
        {Fixed::OptionA, 1, {QStringLiteral("(A) 确定性")}},
        {Fixed::OptionA, 5, {QStringLiteral("(A)软件结构定义")}},
        {Fixed::OptionC, 9, {QStringLiteral("(C) бf(R)")}},
        {Fixed::QuestionText, 21, {QStringLiteral("21.有以下程序：")}, Fixed::First},
        {Fixed::QuestionText, 21, {QStringLiteral("程序的输出结果是（）")}, Fixed::Last},
        {Fixed::OptionC, 21, {QStringLiteral("（C）1 ")}},
        {Fixed::QuestionText,
         22,
         {QStringLiteral("22.若运行时给变量x输入12，则以下程序的运行结果是（）")},
         Fixed::First},
        {Fixed::QuestionText, 26, {QStringLiteral("26.有以下程序")}, Fixed::First},
        {Fixed::OptionB, 26, {QStringLiteral("（B）9")}},
        {Fixed::OptionC, 28, {QStringLiteral("（C）35745")}},
        {Fixed::OptionC, 29, {QStringLiteral("（C）0")}},
        {Fixed::OptionA, 31, {QStringLiteral("（A）6")}},
        {Fixed::OptionC, 32, {QStringLiteral("（C）6385")}},
        {Fixed::OptionB, 33, {QStringLiteral("（B）abcDDfefDbD")}},
        {Fixed::OptionA, 34, {QStringLiteral("（A）3")}},
        {Fixed::OptionA, 35, {QStringLiteral("（A）12")}},
        {Fixed::QuestionText, 36, {QStringLiteral("36.表达式0x13^0x17的值是（）")}},
        {Fixed::OptionA, 36, {QStringLiteral("（A）0x04")}},
        {Fixed::OptionB, 36, {QStringLiteral("（B）0x13")}},
        {Fixed::OptionC, 36, {QStringLiteral("（C）0xE8")}},
        {Fixed::OptionD, 36, {QStringLiteral("（D）0x17")}},
        {Fixed::OptionB, 37, {QStringLiteral("（B）6")}},
        {Fixed::OptionA, 38, {QStringLiteral("（A）13")}},
        {Fixed::OptionB, 41, {QStringLiteral("（B）a=4,b=5")}},
        {Fixed::OptionA,
         43,
         {QStringLiteral("（A）ABCD"), QStringLiteral("   BCD"), QStringLiteral("   CD"), QStringLiteral("   D")}},
        {Fixed::OptionB, 44, {QStringLiteral("（B）9 5 1")}},
        {Fixed::OptionB, 45, {QStringLiteral("（B）0")}},
        {Fixed::QuestionText, 47, {QStringLiteral("程序运行后的输出结果是（）。")}, Fixed::Last},
        {Fixed::OptionC, 47, {QStringLiteral("（C）abcdEEffgEE")}},
        {Fixed::OptionB, 50, {QStringLiteral("（B）7字节、5字节")}},
    };
    return set;
}

// Its run of similar program questions, 29 to 42, shares opening and closing lines, so those
// entries are generated by two loops after the written list.
SetTable set06()
{
    SetTable set;
    set.number = 6;
    set.fillInCount = 17;
    set.keys = QStringLiteral("CCACCBDDDC"
                              "CCADDBBBCA"
                              "CABDCCBDDB"
                              "DBCBBCACAC"
                              "ACADBDADBA");
    set.tally = {{u'A', 10}, {u'B', 12}, {u'C', 16}, {u'D', 12}};
    set.answers = {
        QStringLiteral("n/2"),
        QStringLiteral("序言性"),
        QStringLiteral("结构"),
        QStringLiteral("共享性"),
        QStringLiteral("逻辑关系"),
        QStringLiteral("printf(“a=%d,b=%d”,a,b);"),
        QStringLiteral("(a+b>c)&&(a+c>b)&&(b+c>a)"),
        QStringLiteral("30"),
        QStringLiteral("a*b*c*d*"),
        QStringLiteral("11"),
        QStringLiteral("!knahT"),
        QStringLiteral("p+n"),
        QStringLiteral("7"),
        QStringLiteral("4，不定值"),
        QStringLiteral("i<10"),
        QStringLiteral("j%3!=0"),
        QStringLiteral("return 0"),
        QStringLiteral("return 1"),
        QStringLiteral("ch++"),
        QStringLiteral("printf(“\\n”)"),
    };
    set.questionLines = {{23, 4},  {25, 5},  {26, 7},  {28, 4},  {29, 13}, {30, 6},  {31, 8},
                         {32, 14}, {33, 9},  {34, 6},  {35, 12}, {36, 7},  {37, 12}, {38, 10},
                         {39, 11}, {40, 11}, {41, 10}, {42, 14}, {43, 12}, {47, 4}};
    set.fillInLines = {{7, 7},  {8, 6},  {9, 12}, {10, 11}, {11, 13}, {12, 8},
                       {13, 6}, {14, 5}, {15, 9}, {16, 7},  {17, 22}};
    // Questions 18 and 19 have options of equal length, whereas question 20 needs four counts:
    // three lines for A and B, four for C and D.
    set.optionLines = {{18, 4}, {19, 3}};
    set.optionLinesEach = {{20, {3, 3, 4, 4}}};
    set.analysisLines = {{45, 6}};
    set.unspacedPrefixes = {1};
    // Questions whose text has no empty answer brackets. The fixed closing lines show why: 31 ends
    // in "程序输出" and 43 ends in a closing brace.
    set.withoutPlaceholder = {31, 43};
    // This assignment replaces the whole list, so the two loops that append to it have to come
    // afterwards; run earlier, their entries would be lost. Within is used for a piece that lies
    // inside a text, such as the ellipsis in question 33, and its position is not stated.
    set.fixedTexts = {
        {Fixed::OptionD, 2, {QStringLiteral("(D) 3，4，2，1 ")}},
        {Fixed::QuestionText, 26, {QStringLiteral("26.有以下程序段")}, Fixed::First},
        {Fixed::QuestionText, 28, {QStringLiteral("28.设有以下语句")}, Fixed::First},
        {Fixed::QuestionText, 29, {QStringLiteral("则输出结果是（）")}, Fixed::Last},
        {Fixed::QuestionText, 31, {QStringLiteral("程序输出")}, Fixed::Last},
        {Fixed::QuestionText, 33, {QStringLiteral("……")}, Fixed::Within},
        {Fixed::QuestionText, 36, {QStringLiteral("printf(“%d\\n”,s);")}, Fixed::Within},
        {Fixed::QuestionText, 41, {QStringLiteral("在16位编译系统上，程序执行后的输出结果是（）")}, Fixed::Last},
        {Fixed::QuestionText, 43, {QStringLiteral("}")}, Fixed::Last},
        {Fixed::QuestionText, 47, {QStringLiteral("47.设有以下定义和语句 ")}, Fixed::First},
        {Fixed::Analysis, 45, {QStringLiteral("算法应该具有下列五个特性：")}, Fixed::First},
        {Fixed::BlankQuestionText,
         1,
         {QStringLiteral(
             "1.对于长度为n的顺序存储的线性表，当随机插入和删除一个元素时，需平均移动元素的个数为___【1】____。")}},
    };
    // Adds 14 entries. The number replaces %1, so q = 29 gives "29.有以下程序". Question 26 is not in
    // the range because its opening line has one more character and stands in the list above.
    for (int q = 29; q <= 42; ++q)
        set.fixedTexts.append({Fixed::QuestionText, q, {QStringLiteral("%1.有以下程序").arg(q)}, Fixed::First});
    // Questions 29, 31 and 41 are left out because the list above gives them other closing lines.
    // Questions 33 and 39 get no closing line here, so do not turn this list into a plain range.
    for (int q : {30, 32, 34, 35, 36, 37, 38, 40, 42})
        set.fixedTexts.append({Fixed::QuestionText, q, {QStringLiteral("程序执行后的输出结果是（）")}, Fixed::Last});
    return set;
}

// Mixes options of equal and unequal length, and has by far the longest analysis of the ten
// tables, number 23 with 27 lines.
SetTable set07()
{
    SetTable set;
    set.number = 7;
    set.fillInCount = 17;
    set.keys = QStringLiteral("CCADABDCCB"
                              "DDACBBDCDD"
                              "ABDDDCBCBB"
                              "DCCACCDDCC"
                              "DCACCADADA");
    set.tally = {{u'A', 9}, {u'B', 8}, {u'C', 17}, {u'D', 16}};
    set.answers = {
        QStringLiteral("空间复杂度和时间复杂度"),
        QStringLiteral("存储结构"),
        QStringLiteral("可重用性"),
        QStringLiteral("类"),
        QStringLiteral("完善性"),
        QStringLiteral("max=(a>b)?a:b;"),
        QStringLiteral("double或双精度型"),
        QStringLiteral("12"),
        QStringLiteral("1.000000"),
        QStringLiteral("30"),
        QStringLiteral("2"),
        QStringLiteral("max is 2"),
        QStringLiteral("4321"),
        QStringLiteral("struct st 或ex"),
        QStringLiteral("*pk=a[i]"),
        QStringLiteral("&(*pk)"),
        QStringLiteral("2"),
        QStringLiteral("2"),
        QStringLiteral("p!=NULL"),
        QStringLiteral("p->next"),
    };
    set.questionLines = {{11, 7}, {14, 5}, {15, 6},  {18, 5}, {20, 8}, {21, 11}, {22, 5}, {26, 12}, {27, 8},
                         {28, 6}, {31, 7}, {32, 12}, {33, 2}, {34, 3}, {37, 4},  {38, 3}, {39, 14}, {40, 10},
                         {41, 7}, {43, 8}, {44, 7},  {45, 9}, {46, 6}, {47, 7},  {48, 7}};
    // Questions 1 to 5, 9 and 11 are missing because they have one line. Question 6 has three, the
    // sentence and the two lines of the if statement, and all three are fixed below.
    set.fillInLines = {{6, 3}, {7, 4}, {8, 9}, {10, 9}, {12, 10}, {13, 15}, {14, 6}, {15, 13}, {16, 8}, {17, 11}};
    set.optionLines = {{27, 2}};
    // The counts follow the order A to D. In question 17 options A to C take two lines, and the
    // second line of A is where the indented 20.0 of the fixed text belongs.
    set.optionLinesEach = {{17, {2, 2, 2, 1}}, {31, {3, 4, 3, 2}}};
    set.analysisLines = {{12, 2}, {20, 12}, {23, 27}, {25, 3}, {26, 3}, {27, 2}, {50, 2}};
    set.unspacedPrefixes = {5};
    set.withoutPlaceholder = {32};
    // Among is used for whole lines that stand somewhere in a listing, with their indentation
    // kept. The signs ＞ and ＜ in questions 39 and 40 are full-width characters, different from the
    // ASCII ones used in fill-in question 6, so retyping them would change the comparison. The if
    // statement of question 6 matches blank 6, max=(a>b)?a:b;.
    set.fixedTexts = {
        {Fixed::QuestionText, 11, {QStringLiteral("main() ")}, Fixed::Among},
        {Fixed::QuestionText, 11, {QStringLiteral("出错的原因是（）")}, Fixed::Last},
        {Fixed::OptionA, 17, {QStringLiteral("   20.0<回车>")}, Fixed::Within},
        {Fixed::QuestionText, 20, {QStringLiteral("20.有如下程序")}, Fixed::First},
        {Fixed::QuestionText, 20, {QStringLiteral("该程序的输出结果是（）")}, Fixed::Last},
        {Fixed::QuestionText, 21, {QStringLiteral("#include<stdio.h>")}, Fixed::Among},
        {Fixed::QuestionText, 22, {QStringLiteral("22.设有以下程序段")}, Fixed::First},
        {Fixed::QuestionText, 22, {QStringLiteral("则（）")}, Fixed::Last},
        {Fixed::QuestionText, 39, {QStringLiteral(" }while(a＞0);")}, Fixed::Among},
        {Fixed::QuestionText, 40, {QStringLiteral("   for(i=0;j＜2;i++)")}, Fixed::Among},
        {Fixed::BlankQuestionText,
         6,
         {QStringLiteral("6.将以下程序写成三目运算表达式是__【6】__。"), QStringLiteral("if(a>b) max=a;"),
          QStringLiteral("else max=b;")}},
        {Fixed::BlankQuestionText, 7, {QStringLiteral("7.若有以下定义：")}, Fixed::First},
        {Fixed::BlankQuestionText, 17, {QStringLiteral("    …")}, Fixed::Among},
    };
    return set;
}

// Uses full-width option brackets throughout, and has lead-ins for analyses of blanks instead of
// questions.
SetTable set08()
{
    SetTable set;
    set.number = 8;
    set.fillInCount = 17;
    set.keys = QStringLiteral("DCBADACDBC"
                              "DAAABCBBDC"
                              "CDACDBDBBC"
                              "BBCACABDBA"
                              "CCABBABBDB");
    set.tally = {{u'A', 11}, {u'B', 17}, {u'C', 12}, {u'D', 10}};
    set.answers = {
        QStringLiteral("调试"),
        QStringLiteral("O(nlog2n)"),
        QStringLiteral("29"),
        QStringLiteral("1对多 或 1：N"),
        QStringLiteral("关系模型"),
        QStringLiteral("7"),
        QStringLiteral("p=(double *)malloc(sizeof(double))"),
        QStringLiteral("0"),
        QStringLiteral("0"),
        QStringLiteral("ar=9  ar=9  ar=11"),
        QStringLiteral("#include<stdio.h>"),
        QStringLiteral("84"),
        QStringLiteral("求出数组元素平均值"),
        QStringLiteral("*n=j"),
        QStringLiteral("strlen(a)"),
        QStringLiteral("a[i]>a[j]"),
        QStringLiteral("i<n"),
        QStringLiteral("a[i]"),
        QStringLiteral("(!feof(fp))"),
        QStringLiteral("fgetc(fp)"),
    };
    set.questionLines = {{19, 5}, {20, 8}, {21, 11}, {26, 2}, {28, 12}, {33, 3}, {36, 11}, {38, 20},
                         {39, 9}, {41, 4}, {43, 8},  {44, 7}, {45, 10}, {47, 5}, {48, 12}};
    set.fillInLines = {{8, 3}, {9, 4}, {10, 9}, {12, 8}, {13, 7}, {14, 21}, {15, 14}, {16, 18}, {17, 17}};
    // The length of an option says nothing about the length of its question: 22 has a single line
    // of text, and so is not in questionLines, yet its option A takes five lines.
    set.optionLinesEach = {{17, {3, 1, 2, 2}}, {21, {1, 2, 3, 2}}, {22, {5, 1, 2, 2}}};
    set.analysisLines = {{13, 8}, {44, 3}};
    set.halfWidthOptionsUpTo = 0;
    // Numbers 51 to 55 are the analyses of blanks 1 to 5, so this loop does not touch the
    // multiple-choice part.
    for (int card = 51; card <= 55; ++card)
        set.analysisLeadIns.insert(card, QStringLiteral("评析："));
    // Several entries exist for their punctuation alone. The answer brackets hold a blank in
    // question 2, are followed by a full-width stop in 10 and 23, and by an ASCII point in 35.
    // Fill-in question 3 encloses its string in double prime marks, not in quotation marks.
    set.fixedTexts = {
        {Fixed::QuestionText, 2, {QStringLiteral("（ ）")}, Fixed::Within},
        {Fixed::QuestionText, 10, {QStringLiteral("（）。")}, Fixed::Within},
        {Fixed::QuestionText, 19, {QStringLiteral("19.有如下程序段")}, Fixed::First},
        {Fixed::QuestionText, 20, {QStringLiteral("20.有如下程序")}, Fixed::First},
        {Fixed::QuestionText, 23, {QStringLiteral("（）。")}, Fixed::Within},
        {Fixed::QuestionText, 35, {QStringLiteral("（）.")}, Fixed::Within},
        {Fixed::QuestionText, 38, {QStringLiteral("38.现有如下程序段")}, Fixed::First},
        {Fixed::QuestionText, 38, {QStringLiteral("则输出结果是（）")}, Fixed::Last},
        {Fixed::QuestionText, 38, {QStringLiteral("/*这里是有序的字符序列*/")}, Fixed::Within},
        {Fixed::BlankQuestionText, 3, {QStringLiteral("若串S=″Program″")}, Fixed::Within},
        {Fixed::BlankQuestionText, 9, {QStringLiteral("9.若有以下程序段：")}, Fixed::First},
        {Fixed::BlankQuestionText,
         14,
         {QStringLiteral("请按题意，完成填空。"), QStringLiteral("试题程序：")},
         Fixed::Among},
    };
    return set;
}

// Here the exact form of all 20 blank markers is written down, in addition to the line counts and
// the longest list of fixed texts but one.
SetTable set09()
{
    SetTable set;
    set.number = 9;
    set.fillInCount = 17;
    set.keys = QStringLiteral("ADBCBCAABC"
                              "BCAACCAAAB"
                              "DABDCACCAB"
                              "CACADDDCBA"
                              "DBABCDCBDA");
    set.tally = {{u'A', 16}, {u'B', 11}, {u'C', 14}, {u'D', 9}};
    set.answers = {
        QStringLiteral("n/2"),
        QStringLiteral("层次模型"),
        QStringLiteral("实例"),
        QStringLiteral("变换型"),
        QStringLiteral("物理独立性"),
        QStringLiteral("1234"),
        QStringLiteral("1"),
        QStringLiteral("60"),
        QStringLiteral("k=p;"),
        QStringLiteral("k=5"),
        QStringLiteral("#include<a:\\myfile.txt>"),
        QStringLiteral("low>=high"),
        QStringLiteral("1000 10"),
        QStringLiteral("246"),
        QStringLiteral("p=p*i"),
        QStringLiteral("p=p/i"),
        QStringLiteral("n-1"),
        QStringLiteral("j"),
        QStringLiteral("p->data"),
        QStringLiteral("q"),
    };
    set.questionLines = {{19, 9}, {20, 4}, {22, 15}, {25, 7}, {26, 6},  {28, 3},  {29, 11},
                         {30, 5}, {31, 8}, {32, 8},  {33, 4}, {34, 7},  {35, 10}, {36, 2},
                         {37, 8}, {39, 9}, {41, 9},  {42, 6}, {43, 11}, {47, 4},  {48, 9}};
    set.fillInLines = {{6, 3},   {8, 3},  {9, 6},   {10, 12}, {11, 6}, {12, 11},
                       {13, 10}, {14, 9}, {15, 17}, {16, 11}, {17, 13}};
    set.optionLinesEach = {{38, {3, 3, 6, 7}}};
    set.analysisLines = {{39, 4}, {43, 2}, {47, 2}};
    set.halfWidthOptionsUpTo = 0;
    set.withoutPlaceholder = {36};
    set.fewestUnderscoresBeforeMarker = 1;
    // The underscores vary from blank to blank, and some markers include a blank in front, so no
    // common pattern could replace the list. Position 1 in the text is index 0 here. The array
    // takes its size from its strings while the loop below runs to 20, so removing a string would
    // make the loop read past the end.
    const char* const markers[] = {
        "_【1】__",    " __【2】__", "_【3】__",      "_【4】__",    " __【5】__",  " __【6】__",  "____【7】____",
        "___【8】___", " __【9】__", "__【10】__",    "___【11】__", "___【12】__", "__【13】__",  "__【14】__",
        "__【15】__",  "__【16】__", "___【17】____", "_【18】__",   "__【19】__",  " __【20】__",
    };
    // Keys count from 1 like the blanks, hence markers[j - 1]. QStringLiteral accepts just a
    // literal, so strings picked from an array at run time are converted with fromUtf8, which
    // relies on the source literals being UTF-8.
    for (int j = 1; j <= 20; ++j)
        set.blankMarkers.insert(j, QString::fromUtf8(markers[j - 1]));
    // Markers appear here as well as in the list above, for example " __【6】__", so both places
    // must be changed together. Several analyses confirm the answers: for blank 1, n = 4 gives
    // (4+3+2+1+0)/5 = 2, which is n/2; for blank 7, !10 is 0 and 0 < 20 gives 1. Question 15 holds
    // blanks 15 and 16, and its formula is kept as three lines whose leading blanks align the
    // fraction.
    set.fixedTexts = {
        {Fixed::QuestionText, 2, {QStringLiteral("2.串的长度是（）")}},
        {Fixed::OptionA, 2, {QStringLiteral("（A）串中不同字符的个数")}},
        {Fixed::OptionB, 2, {QStringLiteral("（B）串中不同字母的个数")}},
        {Fixed::OptionC, 2, {QStringLiteral("（C）串中所含字符的个数且字符个数大于零")}},
        {Fixed::OptionD, 2, {QStringLiteral("（D）串中所含字符的个数")}},
        {Fixed::Analysis, 2, {QStringLiteral("串的长度指的是串中的字符的个数，且其字符个数可以为零。")}},
        {Fixed::QuestionText,
         20,
         {QStringLiteral("20.有以下函数"), QStringLiteral("char fun(char *p)"), QStringLiteral("{return p;}"),
          QStringLiteral("该函数的返回值是（）")}},
        {Fixed::QuestionText,
         22,
         {QStringLiteral("从第一列开始输入以下数据<CR>代表一个回车符。"), QStringLiteral("2743<CR>")},
         Fixed::Among},
        {Fixed::QuestionText, 29, {QStringLiteral("（空格）")}, Fixed::Within},
        {Fixed::QuestionText,
         28,
         {QStringLiteral("28.以下程序的输出结果是（）"), QStringLiteral("main()"),
          QStringLiteral("{ int c=35;printf(“%d\\n”,c&c);}")}},
        {Fixed::OptionC, 28, {QStringLiteral("（C）35")}},
        {Fixed::QuestionText,
         36,
         {QStringLiteral("36.有以下语句，则对a数组元素的引用不正确的是(0≤i≤9)"),
          QStringLiteral("int a[10]={0，1，2，3，4，5，6，7，8，9},*p=a; ")}},
        {Fixed::QuestionText, 38, {QStringLiteral("38.请选出正确的程序段（）")}},
        {Fixed::OptionA,
         38,
         {QStringLiteral("（A）int *p;"), QStringLiteral("   scanf(“%d”,p);"), QStringLiteral("   …")}},
        {Fixed::OptionA, 38, {QStringLiteral("   …")}, Fixed::Last},
        {Fixed::OptionB, 38, {QStringLiteral("   …")}, Fixed::Last},
        {Fixed::OptionC, 38, {QStringLiteral("   …")}, Fixed::Last},
        {Fixed::OptionD, 38, {QStringLiteral("   …")}, Fixed::Last},
        {Fixed::Analysis,
         39,
         {QStringLiteral("在main函数中，对f(1)和f(2)的值进行了累加。"), QStringLiteral("f(1)=1"),
          QStringLiteral("f(2)=f(1)+1=2"), QStringLiteral("最后，j的值为1+2=3")}},
        {Fixed::QuestionText, 40, {QStringLiteral("40.在C语言中，变量的隐含存储类别是（）")}},
        {Fixed::OptionA, 40, {QStringLiteral("（A）auto")}},
        {Fixed::OptionB, 40, {QStringLiteral("（B）static")}},
        {Fixed::OptionC, 40, {QStringLiteral("（C）extern")}},
        {Fixed::OptionD, 40, {QStringLiteral("（D）无存储类别")}},
        {Fixed::BlankQuestionText, 4, {QStringLiteral("4.数据流图的类型有_【4】__和事务型。")}},
        {Fixed::BlankQuestionText,
         6,
         {QStringLiteral("6.以下程序的输出结果是 __【6】__。"), QStringLiteral("int a=1234;"),
          QStringLiteral("printf(“%2d\\n”,a);  ")}},
        {Fixed::BlankQuestionText, 9, {QStringLiteral("    if(s[p]>s[k]) __【9】__")}, Fixed::Among},
        {Fixed::BlankQuestionText, 11, {QStringLiteral("___【11】__")}, Fixed::Among},
        {Fixed::BlankQuestionText, 11, {QStringLiteral("___【11】__"), QStringLiteral("main()")}, Fixed::Among},
        {Fixed::BlankQuestionText,
         15,
         {QStringLiteral("              m!           "), QStringLiteral("        p=---------"),
          QStringLiteral("           n!(m-n)!")},
         Fixed::Among},
        {Fixed::BlankQuestionText, 15, {QStringLiteral("  for(i=1;i<=m;i++)__【15】__;")}, Fixed::Among},
        {Fixed::BlankQuestionText, 15, {QStringLiteral("  for(i=1;i<=n;i++)__【16】__;")}, Fixed::Among},
        {Fixed::Analysis, 51, {QStringLiteral("E=1/(n+1)∑（n-i+1）=n/2。")}, Fixed::Ending},
        {Fixed::Analysis,
         57,
         {QStringLiteral(
             "计算表达式!a<b，先计算!a，因a的值为10，!a的值为0。关系表达式0<20为真，所以表达式!a<b的值为1。")}},
        {Fixed::Analysis, 59, {QStringLiteral("所以在空框处应填入代码“k=p;”。")}, Fixed::Ending},
        {Fixed::Analysis, 63, {QStringLiteral("1000/s(N)<--->1000/10*10=1000，1000/f(N)<-->1000/(10*10)=10。")}},
        {Fixed::Analysis, 65, {QStringLiteral("本题中，预求p的值，需要先求m,n,m-n的阶乘值，可用循环语句实现。")}},
    };
    return set;
}

// The tables of the other sets follow in the same manner, one function each.

SetTable set10()
{
    // Combines most of the settings used before: full-width option brackets, exact markers, a
    // question without answer brackets and many partial texts. Two of its fixed lines and one
    // answer are given in a corrected form, so they must not be set back to the wording described
    // beside them.
    SetTable set;
    set.number = 10;
    set.fillInCount = 17;
    set.keys = QStringLiteral("CABBDADAAA"
                              "CABDBBDCDC"
                              "AABDCBDBDD"
                              "CDDCACBBBC"
                              "DBBBBCDDDD");
    set.tally = {{u'A', 9}, {u'B', 15}, {u'C', 10}, {u'D', 16}};
    set.answers = {
        QStringLiteral("中序"),
        QStringLiteral("模块化"),
        QStringLiteral("测试实例"),
        QStringLiteral("概念 或 概念级"),
        QStringLiteral("数据存储"),
        QStringLiteral("1+a"),
        QStringLiteral("25"),
        // The loop that counts the nodes through head, written as valid C.
        QStringLiteral("while(head!=NULL){n++;head=head->next;}"),
        QStringLiteral("0.000000"),
        QStringLiteral("s=3"),
        QStringLiteral("getchar"),
        QStringLiteral("&s,&t"),
        QStringLiteral("q<p+n"),
        QStringLiteral("a=6"),
        QStringLiteral("b[i][t]>b[i][j]"),
        QStringLiteral("b[i][t]"),
        QStringLiteral("int z;"),
        QStringLiteral("sub(t1,t2);"),
        QStringLiteral("struct link *head"),
        QStringLiteral("head->next"),
    };
    set.questionLines = {{14, 2}, {17, 8}, {18, 3},  {20, 5}, {21, 12}, {25, 8}, {26, 8},  {28, 10},
                         {29, 9}, {31, 6}, {32, 7},  {34, 4}, {35, 8},  {37, 3}, {38, 5},  {39, 14},
                         {40, 7}, {42, 9}, {43, 15}, {44, 7}, {45, 6},  {46, 4}, {47, 10}, {48, 12}};
    // Questions 7 and 9 are absent because they have one line, as do 1 to 5. The keys are question
    // numbers: the 11 lines under 16 belong to the question that holds blanks 17 and 18.
    set.fillInLines = {{6, 2}, {8, 10}, {10, 15}, {11, 14}, {12, 11}, {13, 8}, {14, 21}, {15, 11}, {16, 11}, {17, 13}};
    set.optionLines = {{20, 2}, {36, 2}};
    set.analysisLines = {{5, 8}, {15, 3}, {51, 4}, {52, 5}, {54, 4}};
    set.halfWidthOptionsUpTo = 0;
    set.fewestUnderscoresBeforeMarker = 1;
    set.placeholderLines = {{31, 4}, {48, 8}};
    // Question 34 ends with the printf statement it asks about, as its fixed last line shows, and
    // has no answer brackets there.
    set.withoutPlaceholder = {34};
    // Indexed like the list in set 9, with blank j at j - 1, and again the loop depends on there
    // being 20 strings. The forms differ from those of set 9, so the two arrays cannot be shared.
    const char* const markers[] = {
        "___【1】___", "____【2】___", "_【3】__",   "_【4】__",    "_【5】__",    "__【6】__",   "__【7】__",
        "__【8】__",   " __【9】__",   "__【10】__", "___【11】__", "___【12】__", "___【13】__", "__【14】__",
        "__【15】__",  "__【16】__",   "__【17】__", "__【18】__",  "__【19】__",  "__【20】__",
    };
    for (int j = 1; j <= 20; ++j)
        set.blankMarkers.insert(j, QString::fromUtf8(markers[j - 1]));
    // First may cover several opening lines, as in fill-in question 14, where four strings give
    // the sentence, both input lines and the closing remark. Ending fixes how a text stops,
    // trailing blank included in question 8. In question 6 blank 6 is 1+a: for a = -3 the other
    // branch gives 1-(-3) = 4, which is 1+|a|. Analysis 52 has two entries, one for its first line
    // and one for its last.
    set.fixedTexts = {
        {Fixed::QuestionText, 1, {QStringLiteral("1.算法的时间复杂度是指（）")}},
        {Fixed::QuestionText, 9, {QStringLiteral("9.关系表中的每一横行称为一个（）")}},
        {Fixed::OptionA, 9, {QStringLiteral("（A）元组")}},
        {Fixed::OptionB, 9, {QStringLiteral("（B）字段")}},
        {Fixed::OptionC, 9, {QStringLiteral("（C）属性")}},
        {Fixed::OptionD, 9, {QStringLiteral("（D）码")}},
        {Fixed::Analysis, 5, {QStringLiteral(" 软件生命周期的主要活动阶段为：")}, Fixed::Among},
        {Fixed::Analysis, 13, {QStringLiteral("所以正确答案为B。")}, Fixed::Ending},
        {Fixed::Analysis,
         15,
         {QStringLiteral("scanf函数的一般格式是："), QStringLiteral("scanf（格式控制，地址表列）"),
          QStringLiteral("该格式中，地址表列中应是变量地址，而不是变量名。")}},
        {Fixed::QuestionText,
         18,
         {QStringLiteral("18.以下程序段的输出结果是（） "), QStringLiteral("int a=1234;"),
          QStringLiteral("printf(“%2d\\n”,a); ")}},
        {Fixed::OptionA, 18, {QStringLiteral("（A）12")}},
        {Fixed::OptionB, 18, {QStringLiteral("（B）34")}},
        {Fixed::OptionC, 18, {QStringLiteral("（C）1234")}},
        {Fixed::OptionD, 18, {QStringLiteral("（D）提示出错、无结果")}},
        {Fixed::QuestionText, 20, {QStringLiteral("该语句所表示的含义是()")}, Fixed::Last},
        {Fixed::OptionA, 20, {QStringLiteral("（A）当a<b且c=d时，y=0 "), QStringLiteral("   当a≥b时，y=1")}},
        {Fixed::Analysis, 20, {QStringLiteral("所以答案为选项C。")}, Fixed::Ending},
        {Fixed::QuestionText, 26, {QStringLiteral("26.有以下程序：")}, Fixed::First},
        {Fixed::QuestionText, 28, {QStringLiteral("(    )")}, Fixed::Within},
        {Fixed::QuestionText, 29, {QStringLiteral("（每行程序前面的数字表示符号）")}, Fixed::Within},
        {Fixed::QuestionText, 30, {QStringLiteral("30.下列二维数组初始化语句中，不正确的是（）")}},
        {Fixed::Analysis, 31, {QStringLiteral("题中通过二维数组的行、列下标来定位元素的位置，从而实现元素的引用。")}},
        {Fixed::QuestionText, 34, {QStringLiteral("则语句printf(“%o\\n”, *q);")}, Fixed::Last},
        {Fixed::OptionB, 36, {QStringLiteral("（B）char *p;"), QStringLiteral("   scanf(“%s”,p);")}},
        {Fixed::QuestionText, 42, {QStringLiteral("______")}, Fixed::Within},
        {Fixed::Analysis, 38, {QStringLiteral("所以答案为B。")}, Fixed::Ending},
        {Fixed::BlankQuestionText,
         6,
         {QStringLiteral("6.以下条件表达式可计算：1+|a|的值，请填空。"), QStringLiteral("a>=0?__【6】__：1-a")}},
        {Fixed::BlankQuestionText,
         7,
         {QStringLiteral("7.定义int a=5,b;则执行表达式b=++a*--a之后，变量b的值为__【7】__。")}},
        {Fixed::BlankQuestionText, 8, {QStringLiteral("return n; } ")}, Fixed::Ending},
        // Mended: the line stands with a stray " ]" after the brace, which no compiler accepts.
        {Fixed::BlankQuestionText, 10, {QStringLiteral("          case 5:s+=2;break;}")}, Fixed::Among},
        {Fixed::BlankQuestionText, 11, {QStringLiteral("空白处需要填入的内容是（）。")}, Fixed::Within},
        {Fixed::BlankQuestionText, 11, {QStringLiteral("  ch= ___【11】__;")}, Fixed::Among},
        // Mended: the line closes the quote after the variables ("%d%d,a,b"), so it would print no value.
        {Fixed::BlankQuestionText, 12, {QStringLiteral("   printf(“%d%d”,a,b);}")}, Fixed::Among},
        {Fixed::BlankQuestionText,
         14,
         {QStringLiteral("14.当运行以下程序时，从键盘输入："), QStringLiteral("abcdabcdef<CR>"),
          QStringLiteral("cde<CR>"), QStringLiteral("(<CR>表示回车)，则下面程序的运行结果是__【14】__。")},
         Fixed::First},
        {Fixed::BlankQuestionText, 16, {QStringLiteral("{__【17】__")}, Fixed::Among},
        {Fixed::BlankQuestionText, 16, {QStringLiteral("  __【18】__")}, Fixed::Among},
        {Fixed::BlankQuestionText, 17, {QStringLiteral("    ┇")}, Fixed::Among},
        {Fixed::BlankQuestionText, 17, {QStringLiteral("    ┇ }")}, Fixed::Among},
        {Fixed::Analysis,
         52,
         {QStringLiteral("结构化程序设计方法的主要原则可概括自顶向下、逐步求精、模块化和限制使用goto语句。")},
         Fixed::First},
        {Fixed::Analysis, 52, {QStringLiteral("限制使用goto语句")}, Fixed::Last},
        {Fixed::Analysis, 63, {QStringLiteral("通过地址传递可以在被调函数中对调用函数中的变量进行引用。")}},
    };
    return set;
}

// Builds the list at the first call and keeps it until the program ends, so the builders do not
// run again for later calls. The list is a const local static: its elements do not move, which is
// what lets table() return pointers to them, and C++ guarantees that its initialization happens
// once even with several threads. A new builder has no effect until it is added here.
const QList<SetTable>& tables()
{
    static const QList<SetTable> all{set01(), set02(), set03(), set04(), set05(),
                                     set06(), set07(), set08(), set09(), set10()};
    return all;
}

}  // namespace

// Searches by the number stored in the table, not by position, so the order of the list does not
// matter. If two tables carried the same number, the first would be returned and the second could
// not be reached. The pointer refers to the static list: the caller must not delete it and may
// keep it.
const SetTable* table(int setNumber)
{
    // Iterates by const reference. A copy in the loop variable would make the returned address
    // point at a local object that is gone after the return.
    for (const SetTable& set : tables()) {
        if (set.number == setNumber)
            return &set;
    }
    // Reached for a number outside 1 to 10, so a caller has to check the pointer before using it.
    return nullptr;
}

// Meant to be called from the _data function of a Qt test, since columns and rows can be added
// just while Qt Test collects a test's data. The test then runs once per row and reads the number
// with QFETCH(int, setNumber), so the column's name and type have to match there.
void addSetRows()
{
    // The column must exist before the first row is added, and its type must be that of the value
    // streamed in below, an int.
    QTest::addColumn<int>("setNumber");
    // The bounds are written out and not taken from the list, so a paper added to tables() gets no
    // row until the upper bound is raised, and a row beyond the list makes table() return nullptr.
    // Row names run from "set 1" to "set 10" and identify the paper in the test output.
    for (int n = 1; n <= 10; ++n)
        QTest::newRow(qPrintable(QStringLiteral("set %1").arg(n))) << n;
}

}  // namespace paper_tables
