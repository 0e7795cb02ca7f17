// The tables of the choice bank's chapters 0-7 (the trainer Form6), in the form of ChoiceBankTables.h.
#include "ChoiceBankTables.h"

namespace choice_tables {

namespace {

// Every literal passed here must be a real, zero-terminated text; null items are dealt with in
// lines() before this call.
QString s(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// Turns nullptr into a null QString, which in a stem stands for any number of lines and among
// options for one that is not fixed. The parameter and the loop variable hide the namespace
// functions texts() and text(), so neither can be called by its plain name in here.
QStringList lines(std::initializer_list<const char16_t*> texts)
{
    QStringList result;
    for (const char16_t* text : texts)
        result << (text ? s(text) : QString());
    return result;
}

// Unlike the helper in ChoiceBankTables.cpp, this one asks for the number of leading blanks,
// because the sections of these chapters differ: 2, 3 and 4 all occur. The length of keys is again
// the number of questions.
SectionRows section(const char16_t* caption, const char16_t* keys, int analysisBlanks)
{
    SectionRows rows;
    rows.caption = s(caption);
    rows.keys = s(keys);
    rows.analysisBlanks = analysisBlanks;
    return rows;
}

// There is no key parameter, so row.key stays empty and the keys of these chapters are stated only
// in chapters0to7(). The argument after the options is the analysis, whereas the helper of the
// same name in ChoiceBankTables.cpp expects the key there.
FixedRow fixed(const char16_t* chapter, const char16_t* section, int number, const QStringList& stem,
               const QStringList& options = {QString(), QString(), QString(), QString()}, const QString& analysis = {})
{
    FixedRow row;
    row.chapter = s(chapter);
    row.section = s(section);
    row.number = number;
    row.stem = stem;
    // Lets a caller write {} to skip the options and still give an analysis, as 循环结构的嵌套 3 does.
    // The row then has four null options, one for each letter, instead of an empty list.
    row.options = options.isEmpty() ? QStringList{QString(), QString(), QString(), QString()} : options;
    row.analysis = analysis;
    return row;
}

// The figure above every stem of "对指针变量的操作": an array and the pointer p below a[1].
QStringList arrayFigure()
{
    return lines({u" a[0] a[1] a[2] a[3] a[4]", u"_________________________", u"| 10 | 20 | 30 | 40 | 50 |",
                  u"|____|____|____|____|____|", u"       P↑    "});
}

// The texts of several lines, and those that the chapter quizzes show in one line, by "section n".
QMap<QString, int> lineCounts(std::initializer_list<std::pair<const char16_t*, int>> counts)
{
    QMap<QString, int> result;
    for (const auto& [name, count] : counts)
        result[s(name)] = count;
    return result;
}

// These chapters hold 6+36 = 42 questions by their key strings. Since blankClosesQuestion stays
// false, the position of the answer blank is not fixed here; some stems have it in mid-sentence,
// as in "由（）构成的".
Conventions chapters0to1()
{
    Conventions group;
    group.name = s(u"chapters 0-1");
    group.chapters = {s(u"程序设计基本概念"), s(u"C程序设计的初步知识")};
    // With the two longer stems named in stemLines this accounts for all 42 questions, so turning
    // a stem into several lines changes both fields.
    group.oneLineStems = 40;
    group.mostStemLines = 5;
    group.stemLines = lineCounts({{u"整型数据 7", 3}, {u"赋值表达式 3", 5}});
    // Both beginnings have a blank after the point, where the usual form lets the text follow at
    // once.
    group.stemBeginnings = {{s(u"实型数据 3"), s(u"3. ")}, {s(u"实型数据 4"), s(u"4. ")}};
    // The sum is 75+86+4+3 = 168, four captions for each of the 42 questions. No caption ends in
    // exactly two blanks, so that number has no entry.
    group.captionsByTrailingBlanks = {{0, 75}, {1, 86}, {3, 4}, {4, 3}};
    group.notCheckable = {s(u"赋值表达式 3")};
    return group;
}

// Only the listed line counts and one beginning are fixed for this group; the other counts keep -1
// and are not compared. Stems such as 复合语句和空语句 1 have no answer blank at all, so
// blankClosesQuestion could not hold here.
Conventions chapters2to3()
{
    Conventions group;
    group.name = s(u"chapters 2-3");
    group.chapters = {s(u"顺序结构"), s(u"选择结构")};
    group.stemLines =
        lineCounts({{u"赋值语句 1", 1},           {u"赋值语句 3", 1},           {u"数据输出 1", 6},
                    {u"数据输出 2", 3},           {u"数据输出 6", 3},           {u"数据输出 8", 2},
                    {u"数据输出 10", 5},          {u"数据输出 11", 7},          {u"数据输出 12", 3},
                    {u"数据输入 2", 6},           {u"数据输入 3", 1},           {u"数据输入 4", 2},
                    {u"复合语句和空语句 1", 1},   {u"复合语句和空语句 2", 1},   {u"关系运算和逻辑运算 1", 6},
                    {u"关系运算和逻辑运算 5", 1}, {u"关系运算和逻辑运算 6", 1}, {u"关系运算和逻辑运算 8", 1},
                    {u"选择结构 1", 5},           {u"选择结构 4", 9},           {u"选择结构 6", 10},
                    {u"选择结构 9", 8},           {u"选择结构 11", 13},         {u"语句标号和goto语句 1", 1}});
    // The number is followed directly by the text, without a point.
    group.stemBeginnings = {{s(u"选择结构 12"), s(u"12阅读")}};
    return group;
}

// The key strings give 16+13+7+12 = 48 questions for these four chapters, hence 192 captions.
Conventions chapters4to7()
{
    Conventions group;
    group.name = s(u"chapters 4-7");
    group.chapters = {s(u"循环结构"), s(u"字符型数据"), s(u"函数"), s(u"指针")};
    // Nine one-line stems are named in stemLines below; the other three are covered by this total
    // alone.
    group.oneLineStems = 12;
    group.mostStemLines = 15;
    group.mostLeadingBlanks = 9;
    // The three stems of 对指针变量的操作 have 6 lines each: the five of arrayFigure() and the question
    // under them. Adding a line to the figure means raising these counts.
    group.stemLines = lineCounts({{u"循环结构 1", 5},
                                  {u"循环结构 4", 12},
                                  {u"循环结构 5", 5},
                                  {u"循环结构的嵌套 4", 15},
                                  {u"字符型常量和变量 1", 1},
                                  {u"字符型常量和变量 2", 1},
                                  {u"字符型常量和变量 4", 1},
                                  {u"字符型常量和变量 5", 1},
                                  {u"字符型常量和变量 6", 1},
                                  {u"字符型常量和变量 7", 1},
                                  {u"字符型常量和变量 8", 1},
                                  {u"函数的调用和说明 1", 2},
                                  {u"函数间数据的传递 1", 11},
                                  {u"变量的地址和指针 1", 1},
                                  {u"指针变量的定义和赋值 1", 1},
                                  {u"指针变量的定义和赋值 2", 7},
                                  {u"指针变量的定义和赋值 4", 4},
                                  {u"对指针变量的操作 1", 6},
                                  {u"对指针变量的操作 2", 6},
                                  {u"对指针变量的操作 3", 6},
                                  {u"函数之间地址值的传递 2", 7}});
    // In the three pointer questions the figure comes first and the number only on the sixth line,
    // so the stem begins with the figure's top line. Taking it from arrayFigure() keeps the two
    // texts equal, and storing it as a QString keeps the text after the temporary list is gone.
    const QString figureTop = arrayFigure().first();
    group.stemBeginnings = {{s(u"循环结构 3"), s(u"3. ")},
                            {s(u"循环结构的嵌套 2"), s(u"2. ")},
                            {s(u"对指针变量的操作 1"), figureTop},
                            {s(u"对指针变量的操作 2"), figureTop},
                            {s(u"对指针变量的操作 3"), figureTop}};
    // The sum is 28+133+28+2+1 = 192. The one caption with four blanks is option A of 循环结构的嵌套 1;
    // the two with three are option B of 循环结构 1 and option A of 字符的输入和输出 2. All three are fixed in
    // rows4to7().
    group.captionsByTrailingBlanks = {{0, 28}, {1, 133}, {2, 28}, {3, 2}, {4, 1}};
    // The eight can be found in rows4to7(): options A and D of 循环结构 1, B and C of 循环结构 5, and all
    // four of 字符型常量和变量 1.
    group.captionsWithBlankAfterPrefix = 8;
    // Zero forbids the ASCII quotation mark; the listings use marks such as ″ and 〃 in its place.
    group.textsHolding = {{s(u"\""), 0}};
    // The ASCII apostrophe stands in three stems and in one caption.
    group.questionsHolding = {
        {s(u"'"),
         {s(u"字符型常量和变量 1"), s(u"字符型常量和变量 2"), s(u"字符的输入和输出 1"), s(u"字符的输入和输出 2")}}};
    group.notCheckable = {s(u"循环结构 1"), s(u"循环结构的嵌套 4"), s(u"字符的输入和输出 2"),
                          s(u"函数之间地址值的传递 2")};
    return group;
}

// An analysis fixed here must begin with as many blanks as its section states in chapters0to7():
// four for 赋值语句 1, two for 选择结构 6. The stem of 选择结构 6 likewise has the 10 lines that
// chapters2to3() gives for it.
QList<FixedRow> rows0to3()
{
    // A nullptr before and after a line, as in 选择结构 2, fixes that line without saying where in the
    // stem it stands. Option A of 选择结构 11 is put together at run time: "(A)1" and 15 blanks make
    // 19 characters, a number easier to check than a run of blanks in a literal.
    return {
        fixed(u"程序设计基本概念", u"程序和程序设计", 1, lines({u"1.由C语言构成的指令序列称作（）。"}),
              lines({u"(A) C源程序", u"(B) C语言程序", u"(C) C目标程序", u"(D) C编译程序"})),
        fixed(u"程序设计基本概念", u"程序和程序设计", 2, lines({u"2.C目标文件的扩展名是（）。"}),
              lines({u"(A).C", u"(B).OBJ", u"(C).EXE", u"(D).PRG"}),
              s(u"    C语言源程序经过C语言编译程序编译之后生成一个后缀为.OBJ的二进制文件，称作目标文件。")),
        fixed(u"C程序设计的初步知识", u"简单C语言程序的构成和格式", 1, lines({u"1.C语言源程序是由（）构成的。"})),
        fixed(u"C程序设计的初步知识", u"简单C语言程序的构成和格式", 2,
              lines({u"2.一个C程序可以包含任意多个不同名的函数，但有且仅有一个（ ）。"}),
              lines({u"(A)函数", u"(B)主函数 ", u"(C)include ", u"(D)过程 "}),
              s(u"   一个C程序可以包含任意多个不同名的函数，但有且仅有一个主函数。")),
        fixed(u"C程序设计的初步知识", u"常量、变量和标识符", 4, {},
              lines({u"(A)VAR", nullptr, nullptr, u"(D)default"})),
        fixed(u"C程序设计的初步知识", u"实型数据", 3, lines({u"3. 以下选项中不正确的实型常量是（）。"})),
        fixed(u"C程序设计的初步知识", u"算术表达式", 1, lines({u"1.C语言中运算对象必需是整型的运算符是（）。"}),
              lines({u"(A)%", u"(B) /", u"(C) !", u"(D)**"})),
        fixed(u"C程序设计的初步知识", u"赋值表达式", 1,
              lines({u"1.若变量已正确定义并赋值，符合C语言语法的表达式是：（）。"})),
        fixed(u"C程序设计的初步知识", u"赋值表达式", 3,
              lines({u"3.若有以下程序：main()   { int k=2,I=2,m;", u"m=(k+=I* =k);", u" printf(“%d、%d\\n”、m、I);",
                     u" }", u"执行后的输出结果是（）。 "}),
              lines({u"(A)8，6 ", u"(B)8，3 ", u"(C)6，4 ", u"(D)7，4    "}),
              s(u"    "
                u"本题考查复合赋值运算符的结合方向。复合赋值运算符的结合方向是自右向左，表达式k+=i*=k可按运算顺序写成i="
                u"i*k，"
                u"和k=k+i两个表达式，先将i*k的值4赋给i，再将k+i的值6赋给k，最后把k的值6赋给m，最后输出应为6,4。")),
        fixed(u"C程序设计的初步知识", u"自加、自减运算符和逗号运算符", 1, {},
              lines({u"(A)k=n,n=n+1", u"(B)n=n+1,k=n", u"(C)k=++n", u"(D)k+=n+1   "})),
        fixed(u"顺序结构", u"赋值语句", 1,
              lines({u"1.若a、b、c、d都是int类型变量且初值为0，以下选项中不正确的赋值语句是（）。"}),
              lines({u"(A) a=b=c=100;", u"(B) d++;", u"(C) c+b; ", u"(D) d=(c=22)-(b++);"}),
              s(u"    "
                u"在赋值表达式的尾部加上一个“；”号，就构成了赋值语句也称表达式语句。c+b不是赋值表达式，所以c+"
                u"b；不是赋值语句。.")),
        fixed(u"顺序结构", u"赋值语句", 3, lines({u"3.下列语句符合C语言语法的赋值语句是 （）。"}),
              lines({u"(A)a=7+b+c=a+7； ", u"(B)a=7+b++=a+7；", u"(C)a=7+b,b++,a+7", u"(D)a=7+b,c=a+7；"})),
        fixed(u"顺序结构", u"数据输出", 12,
              lines({u"12.以下程序的输出结果是 （）。", u"int a=1234;", u"printf(“%2d\\n”,a);"}),
              lines({u"(A)12 ", u"(B)34 ", u"(C)1234 ", u"(D)提示出错、无结果 "})),
        fixed(u"顺序结构", u"复合语句和空语句", 1, lines({u"1.以下选项中不是C语句的是"})),
        fixed(u"选择结构", u"关系运算和逻辑运算", 6, lines({u"6.下列运算符中优先级最高的运算符是（） "}),
              lines({u"(A)!", u"(B)% ", u"(C)-=", u"(D)&&"})),
        fixed(u"选择结构", u"关系运算和逻辑运算", 8, lines({u"8.为表示关系  x≥y≥z,应使用的C语言表达式是"})),
        // Questions 2 and 10 hold one program. Its else belongs to the inner if, so c keeps its value 2:
        // question 2 offers 2 as its keyed option D and its analysis ends with that value.
        fixed(u"选择结构", u"选择结构", 2, lines({nullptr, u"      else c+=1;", nullptr}),
              lines({u"(A)0", u"(B)1", u"(C)3", u"(D)2"}),
              s(u"  本题考查if与else的配对。else总是与它前面最近的、还没有配对的if配对，所以else "
                u"c+=1;属于内层的if(b<0)，与书写的"
                u"缩进无关。外层条件a<b不成立，内层的if语句整个不执行，c保持原值，计算结果为2.")),
        fixed(u"选择结构", u"选择结构", 6,
              lines({u"6.以下程序运行后的输出结果是（）。", u"main() ", u"{ int x=1,a=0,b=0;", u"  switch (x)",
                     u"    { case 0 : b++;", u"    case 1 : a++;", u"    case 2 : a++;b++;", u"}",
                     u"printf(“a=%d,b=%d\\n”,a,b);", u"}"}),
              lines({u"(A)a=2,b=1                ", u"(B)a=1,b=1 ", u"(C)a=1,b=0 ", u"(D)a=2,b=2 "}),
              s(u"  "
                u"本题考查switch-case语句格式。因为x=1，所以执行case1分支，执行a++，使a="
                u"1。由于该分支没有break语句，继续执行"
                u"分支case2后面的语句，使a=2,b=1。")),
        fixed(u"选择结构", u"选择结构", 10, lines({nullptr, u"else c++;", nullptr}),
              lines({u"(A)0", u"(B)1", u"(C)2", u"(D)3"})),
        fixed(u"选择结构", u"选择结构", 11, lines({u"11.有以下程序，输出结果是（）。", nullptr}),
              {s(u"(A)1") + QString(15, QLatin1Char(' ')), QString(), QString(), QString()}),
        fixed(u"选择结构", u"选择结构", 12,
              lines({u"12阅读以下程序：", nullptr, u"程序运行后，如果从键盘上输入5，则输出结果是（）。 "})),
    };
}

// Some results can be traced to their keys. In 循环结构 1, x goes from 3 to 1 and is printed, --x
// gives 0 and the loop repeats; then -2 is printed and --x gives -3, which ends it. The output 1
// and -2 is option C, the first key of that section.
QList<FixedRow> rows4to7()
{
    // Each pointer question appends its own last line to this list; operator+ returns a new list,
    // so the shared figure is not altered.
    const QStringList figure = arrayFigure();
    // Shared by questions 2 and 3 only, because question 1 has 30 and 20 the other way round. With
    // p at a[1], *++p reads a[2] and gives 30, option B, while ++*p raises 20 to 21, option C;
    // both agree with the section's keys "ABC".
    const QStringList figureOptions = lines({u"(A)20 ", u"(B)30 ", u"(C)21 ", u"(D)31 "});
    return {
        fixed(u"循环结构", u"循环结构", 1,
              lines({u"1.以下程序段输出的结果是（）。", u"int x=3;", u"do", u" ｛printf（″%3d″,x-=2）;｝",
                     u" while(!(--x));"}),
              lines({u"(A) 1  ", u"(B)3  0   ", u"(C)1   -2 ", u"(D) 死循环 "})),
        fixed(u"循环结构", u"循环结构", 4, lines({nullptr, u"  printf(〃%d〃,x);", u"}"})),
        // The quiz's review writes the minus signs of options B and C full-width: one minus each.
        fixed(u"循环结构", u"循环结构", 5, lines({u"5.假定a和b为int型变量，则执行以下语句后b的值为 （）。", nullptr}),
              lines({u"(A)9  ", u"(B) -2 ", u"(C) -1 ", u"(D)8  "})),
        fixed(u"循环结构", u"循环结构的嵌套", 1, {}, lines({u"(A)9    ", nullptr, nullptr, nullptr})),
        fixed(u"循环结构", u"循环结构的嵌套", 2, lines({u"2. 以下程序段的输出结果是（）", nullptr}), {},
              s(u"   本题考查的也是for语句的二重循环嵌套。")),
        fixed(u"循环结构", u"循环结构的嵌套", 3, {}, {}, s(u"   本题考查的也是for语句的二重循环嵌套。")),
        fixed(u"循环结构", u"循环结构的嵌套", 4, lines({u"4.程序如下 ：", nullptr}),
              lines({nullptr, nullptr, u"(C)ave=sum/4.0  ", nullptr})),
        fixed(u"字符型数据", u"字符型常量和变量", 1, lines({u"1.下面合法的C语言字符常量是（）。 "}),
              lines({u"(A) '\\t'", u"(B) “A”", u"(C)  65 ", u"(D)  A "})),
        fixed(u"字符型数据", u"字符型常量和变量", 4,
              lines({u"4.C语言中，字符（char）型数据在微机内存中的存储形式是（）"}),
              lines({u"(A)反码 ", u"(B)补码 ", u"(C)EBCDIC码 ", u"(D)ASCII码 "}),
              s(u"   C语言中，字符型数据在微机内存中的存储形式是ASCII码。")),
        fixed(u"字符型数据", u"字符型常量和变量", 5, lines({u"5.设有语句char a=ˊ\\72ˊ;,则变量a（）"})),
        fixed(u"字符型数据", u"字符的输入和输出", 2, {}, lines({u"(A)A   ", u"(B)a″", nullptr, nullptr})),
        fixed(u"函数", u"函数的定义", 2, lines({u"2.以下函数值的类型是（）", nullptr, u"{ printf(″%d/n″,x*x);}"})),
        fixed(u"函数", u"函数的调用和说明", 1,
              lines({u"1.以下函数调用语句中，含有的实参个数是（）", u"func（（exp1,xep2）,（exp3,exp4,exp5））; "}),
              lines({u"(A)1 ", u"(B)2 ", u"(C)4 ", u"(D)5 "}), s(u"  函数的参数是两个逗号表达式，其实参个数为2个。")),
        fixed(u"指针", u"指针变量的定义和赋值", 4,
              lines({u"4.有如下程序段：", nullptr, u"执行该程序段后，a的值为( )"})),
        // After *p++ the pointer stands at a[2], so *p is 30: question 1 offers 30 as its keyed option A.
        fixed(u"指针", u"对指针变量的操作", 1,
              figure + lines({u"1.已知指针p的指向如图所示，则执行语句*p++；后，*p的值是（）"}),
              lines({u"(A)30 ", u"(B)20 ", u"(C)21 ", u"(D)31 "})),
        fixed(u"指针", u"对指针变量的操作", 2, figure + lines({u"2.已知指针p的指向如图所示，则表达式*++p的值是（）"}),
              figureOptions, s(u"   表达式*++p代表指针变量p本身增加1后所指存储单元的内容，即*(p+1)的内容，为30。")),
        fixed(u"指针", u"对指针变量的操作", 3, figure + lines({u"3.已知指针P的指向如图所示，则表达式++*p的值是（）"}),
              figureOptions),
        fixed(u"指针", u"函数之间地址值的传递", 2,
              lines({u"2.以下程序的输出结果是（）", u"void prtv(int *x)", u"{ printf(″%d\\n″,++*x);}", u"Main()",
                     u" { int a=25;", u" prtv(&a);", u"}"}),
              lines({u"(A)23  ", u"(B)24 ", u"(C)25 ", u"(D)26 "}),
              s(u"   执行函数prtv(＆a)后，*x=a=25，则++*x的值为26。")),
    };
}

}  // namespace

// The third argument of each section is the number of blanks its analyses begin with. It can
// differ within a chapter: in C程序设计的初步知识 both 3 and 4 occur, so a new section must be given its
// own value and not its neighbour's.
QList<ChapterRows> chapters0to7()
{
    // Several captions, such as 选择结构 and 循环结构, name both a chapter and one of its sections. The
    // nesting tells them apart here, and a fixed row does so by giving chapter and section
    // separately.
    return {
        {s(u"程序设计基本概念"),
         {section(u"程序和程序设计", u"ABB", 4), section(u"算法", u"D", 4),
          section(u"结构化程序设计和模块化结构", u"DC", 4)}},
        {s(u"C程序设计的初步知识"),
         {section(u"简单C语言程序的构成和格式", u"ABCDCCACCC", 3), section(u"常量、变量和标识符", u"ACADBBAB", 4),
          section(u"整型数据", u"BBBAADB", 4), section(u"实型数据", u"CDBC", 4), section(u"算术表达式", u"ADD", 3),
          section(u"赋值表达式", u"BBC", 4), section(u"自加、自减运算符和逗号运算符", u"A", 3)}},
        {s(u"顺序结构"),
         {section(u"赋值语句", u"CDDC", 4), section(u"数据输出", u"CDBDDACCCAAC", 3),
          section(u"数据输入", u"DCCCBD", 3), section(u"复合语句和空语句", u"CC", 2)}},
        {s(u"选择结构"),
         {section(u"关系运算和逻辑运算", u"ACADDAAAD", 3), section(u"选择结构", u"CDABAACACCABC", 2),
          section(u"语句标号和goto语句", u"C", 2)}},
        {s(u"循环结构"),
         {section(u"循环结构", u"CCDDDAC", 3), section(u"循环结构的嵌套", u"DCCA", 3),
          section(u"break和continue语句作用", u"BADBD", 3)}},
        {s(u"字符型数据"), {section(u"字符型常量和变量", u"AABDAABD", 3), section(u"字符的输入和输出", u"DBAAB", 3)}},
        {s(u"函数"),
         {section(u"函数的定义", u"CC", 2), section(u"函数的调用和说明", u"B", 2),
          section(u"函数间数据的传递", u"CADA", 3)}},
        {s(u"指针"),
         {section(u"变量的地址和指针", u"A", 3), section(u"指针变量的定义和赋值", u"ACBB", 3),
          section(u"对指针变量的操作", u"ABC", 3), section(u"函数之间地址值的传递", u"BDCA", 3)}},
    };
}

// The groups take 2+2+4 = 8 chapters, so every chapter of chapters0to7() belongs to one group. A
// chapter added there also needs a place in a group's chapters list, or no conventions apply to
// it.
QList<Conventions> conventions0to7()
{
    return {chapters0to1(), chapters2to3(), chapters4to7()};
}

// The split follows the chapters, with 循环结构 as the first one in rows4to7(); a new row belongs in
// the half that covers its chapter.
QList<FixedRow> fixedRows0to7()
{
    return rows0to3() + rows4to7();
}

}  // namespace choice_tables
