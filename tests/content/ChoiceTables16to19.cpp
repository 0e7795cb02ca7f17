// The tables of the choice bank's chapters 16-19 (the basics chapters of the trainer Form31), in the form
// of ChoiceBankTables.h. The chapter quizzes take most of these rows and show some of them word for word;
// those texts are fixed here too.
#include "ChoiceBankTables.h"

namespace choice_tables {

namespace {

// The argument must not be null: fixed() tests its optional pointers before calling this, and the
// tables pass literals.
QString s(const char16_t* utf16)
{
    return text(utf16);
}

// The keys hold one letter per question, so the string also tells how many questions the section
// has: u"CDCD" stands for four, the first with key C. analysisBlanks is the number of blanks that
// open an analysis, 4 for 算法, whose fixed analysis begins with four, and 3 by default.
// withoutAnalysis takes question numbers counted from 1.
SectionRows section(const char16_t* caption, const char16_t* keys, int analysisBlanks = 3,
                    QList<int> withoutAnalysis = {})
{
    SectionRows rows;
    rows.caption = s(caption);
    rows.keys = s(keys);
    rows.analysisBlanks = analysisBlanks;
    rows.withoutAnalysis = withoutAnalysis;
    return rows;
}

// A row with a one-line stem (null: not fixed); null options, an empty key or analysis are not fixed.
FixedRow fixed(const char16_t* chapter, const char16_t* section, int number, const char16_t* stem,
               std::initializer_list<const char16_t*> options = {nullptr, nullptr, nullptr, nullptr},
               const char16_t* key = nullptr, const char16_t* analysis = nullptr)
{
    FixedRow row;
    row.chapter = s(chapter);
    row.section = s(section);
    row.number = number;
    // A null stem becomes a list without lines, not a list with one empty line, so "not fixed"
    // stays distinct from a fixed text.
    row.stem = stem ? QStringList{s(stem)} : QStringList();
    row.options = texts(options);
    // A null key or analysis becomes an empty string, which means "not fixed". A row therefore
    // cannot demand that a key is empty.
    row.key = key ? s(key) : QString();
    row.analysis = analysis ? s(analysis) : QString();
    return row;
}

Conventions chapters16to17()
{
    Conventions group;
    group.name = s(u"chapters 16-17");
    group.chapters = {s(u"数据结构与算法"), s(u"程序设计基础")};
    // This is the number of questions in the two chapters, 26 + 8, and must follow the key strings
    // in chapters16to19(): a question added there raises it by one.
    group.oneLineStems = 34;
    group.mostStemLines = 1;
    group.oneAnswerBlank = true;
    // These are the questions whose blank is not the plain （）. The number of blanks between the
    // parentheses is what differs (one, two or three), so the strings must not be evened out.
    group.answerBlanks = {{s(u"数据结构的基本概念 1"), s(u"（ ）")}, {s(u"线性表及其顺序存储结构 1"), s(u"（ ）")},
                          {s(u"线性链表 2"), s(u"（  ）")},          {s(u"线性链表 3"), s(u"（  ）")},
                          {s(u"排序技术 1"), s(u"（  ）")},          {s(u"栈和队列 5"), s(u"（   ）")}};
    // The stems are sorted by the blanks after their last character, and 24 + 10 gives the 34
    // stems above. The fixed stem of 树与二叉树 2 is one of the ten that end in a blank.
    group.stemsByTrailingBlanks = {{0, 24}, {1, 10}};
    // An option is named by section, question number and letter. 查找技术 2A is listed because its
    // text is "(A)1 ", with nothing between "(A)" and the 1.
    group.captionsWithoutBlankAfterPrefix =
        texts({u"线性链表 2A", u"线性链表 2B", u"线性链表 2C",   u"线性链表 2D",   u"线性链表 3A",   u"线性链表 3B",
               u"线性链表 3C", u"线性链表 3D", u"树与二叉树 1A", u"树与二叉树 1B", u"树与二叉树 1C", u"树与二叉树 1D",
               u"查找技术 2A", u"查找技术 2B", u"查找技术 2C",   u"查找技术 2D",   u"查找技术 3A",   u"查找技术 3B",
               u"查找技术 3C", u"查找技术 3D", u"栈和队列 3D",   u"查找技术 1D"});
    // The number is the count of blanks at the end of the option: "(A)1 " of 查找技术 2 ends in one.
    group.captionsEndingInBlanks =
        counts({{u"查找技术 1B", 1}, {u"查找技术 2A", 1}, {u"查找技术 3D", 1}, {u"排序技术 1A", 1}});
    // The quiz shows the stack question with its ellipsis.
    group.questionsHolding = {{s(u"…"), texts({u"栈和队列 1"})}};
    return group;
}

Conventions chapters18to19()
{
    Conventions group;
    group.name = s(u"chapters 18-19");
    group.chapters = {s(u"软件工程基础"), s(u"数据库设计基础")};
    // Again the sum of the key letters of both chapters, 22 + 21.
    group.oneLineStems = 43;
    group.mostStemLines = 1;
    // These two stems have a blank after the number, as the fixed row "2. 程序流程图" shows; the other
    // fixed stems of this group go straight on with the text.
    group.stemBeginnings = {{s(u"结构化分析方法 2"), s(u"2. ")}, {s(u"关系代数 4"), s(u"4. ")}};
    group.oneAnswerBlank = true;
    const QString halfWidth = s(u"(  )");
    // The first four test questions write the blank with ASCII parentheses around two blanks, as
    // fixed rows 2 and 4 of that section do.
    group.answerBlanks = {{s(u"软件测试 1"), halfWidth},
                          {s(u"软件测试 2"), halfWidth},
                          {s(u"软件测试 3"), halfWidth},
                          {s(u"软件测试 4"), halfWidth}};
    // Each symbol is tied to the question that holds it; the fixed options C and D of 关系代数 1 show
    // σ and π, and option D of 数据模型 2 the double prime.
    group.questionsHolding = {
        {s(u"σ"), texts({u"关系代数 1"})}, {s(u"π"), texts({u"关系代数 1"})}, {s(u"″"), texts({u"数据模型 2"})}};
    return group;
}

QList<FixedRow> rows16to17()
{
    // The texts are literal down to blanks at the end and missing blanks after "(D)". A change
    // here has to agree with the lists in chapters16to17() and with the key letters: 栈和队列 3 has
    // key B, the third letter of "CCBAC".
    return {
        fixed(u"数据结构与算法", u"算法", 1, u"1.下列哪一项不是算法的基本特征（）。",
              {u"(A) 可行性", u"(B) 确定性", u"(C) 无穷性", u"(D) 拥有足够的情报"}, u"C",
              u"    作为一个算法，一般应具有以下几个基本特征：可行性、确定性、有穷性、拥有足够的情报。"),
        // One stem, two sections, two keys.
        fixed(u"数据结构与算法", u"数据结构的基本概念", 1, u"1.下列叙述中，错误的是（ ）",
              {nullptr, nullptr, nullptr, nullptr}, u"B"),
        fixed(u"数据结构与算法", u"线性表及其顺序存储结构", 1, u"1.下列叙述中，错误的是（ ）",
              {nullptr, nullptr, nullptr, nullptr}, u"C"),
        fixed(u"数据结构与算法", u"栈和队列", 1, nullptr, {nullptr, u"(B) n=i", nullptr, nullptr}),
        fixed(u"数据结构与算法", u"栈和队列", 3, u"3.一个队列的入列序是1，2，3，4，则队列的输出序列是（）",
              {u"(A) 4，3，2，1", u"(B) 1，2，3，4", u"(C) 1，4，3，2", u"(D)3，2，4，1"}, u"B",
              u"   队列的数据元素按“先进先出”方式操作。本题正确答案是B。"),
        fixed(u"数据结构与算法", u"树与二叉树", 2, u"2.深度为5的二叉树至多有（）个结点。 "),
        fixed(u"数据结构与算法", u"查找技术", 2,
              u"2.有一个有序表为{1，3，9，12，32，41，45，62，75，77，82，95，100}"
              u"，当二分查找为82的结点时，（）次比较后查找成功。 ",
              {u"(A)1 ", u"(B)2", u"(C)4", u"(D)8"}, u"C", u"   此有序表的长度为13，按比较次数log2n计算应该是4。"),
        fixed(u"程序设计基础", u"结构化程序设计", 1, u"1.以下哪个选项不属于结构化程序设计所规定的三种基本控制结构（） ",
              {u"(A) 函数", u"(B) 顺序", u"(C) 选择", u"(D) 循环"}, u"A"),
    };
}

QList<FixedRow> rows18to19()
{
    // Rows with a null stem fix just the options or key they give. 数据模型 6 gives no analysis, in
    // line with the {6, 7} listed for that section.
    return {
        fixed(u"软件工程基础", u"软件工程基本概念", 1, u"1.下面不属于软件工程的3个要素的是（）。",
              {u"(A) 工具", u"(B) 过程", u"(C) 方法", u"(D) 环境"}, u"D",
              u"   软件工程包括3个要素：方法、工具和过程。"),
        fixed(u"软件工程基础", u"软件工程基本概念", 2,
              u"2.在软件生命周期中，能准确地确定软件系统必须做什么和必须具备哪些功能的阶段是（）。"),
        fixed(u"软件工程基础", u"软件工程基本概念", 3, u"3.软件是一种（）"),
        fixed(u"软件工程基础", u"结构化分析方法", 2, u"2. 程序流程图（PFD）中的箭头代表的是（）。",
              {u"(A)数据流 ", u"(B)控制流", u"(C)调用关系", u"(D)组成关系 "}, u"B",
              u"   程序流程图（PFD）中的箭头代表的是控制流。"),
        fixed(u"软件工程基础", u"软件测试", 2, u"2.用黑盒技术设计测试用例的方法之一为(  )。"),
        fixed(u"软件工程基础", u"软件测试", 4, u"4.行单元测试时，常用的方法是(  )。",
              {u"(A) 用白盒测试，辅之以黑盒测试", u"(B) 采用黑盒测试，辅之以白盒测试", u"(C) 只使用白盒测试",
               u"(D) 只使用黑盒测试  "},
              u"A", u"   单元测试的技术可以采用静态分析和动态测试。对动态测试通常以白盒动态测试为主，辅之以黑盒测试。"),
        fixed(u"软件工程基础", u"软件测试", 5, nullptr, {nullptr, nullptr, nullptr, u"(D) 验收测试 "}),
        fixed(u"软件工程基础", u"程序调试", 1, nullptr, {nullptr, u"(B)改正错误", nullptr, nullptr}, u"B"),
        fixed(u"数据库设计基础", u"数据库系统的基本概念", 3, nullptr, {nullptr, nullptr, nullptr, u"(D) 软件工具"}),
        fixed(u"数据库设计基础", u"数据模型", 2, nullptr, {nullptr, nullptr, nullptr, u"(D)码″"}),
        fixed(u"数据库设计基础", u"数据模型", 6, u"6.在关系模型中，下列叙述中正确的是（）。",
              {u"(A)为了建立一个关系，首先要构造数据的逻辑关系",
               u"(B)表示关系的二维表中各元组的每一个分量还可以分成若干数据项", u"(C)一个关系的属性名表称为关系模式",
               u"(D)一个关系可以包括多个二维表"},
              u"C"),
        fixed(u"数据库设计基础", u"关系代数", 1, nullptr, {nullptr, nullptr, u"(C)σf（R） ", u"(D)πf（R）"}),
        fixed(u"数据库设计基础", u"数据库设计与管理", 3, u"3.下列叙述中，正确的是（）。"),
    };
}

}  // namespace

QList<ChapterRows> chapters16to19()
{
    // Sections stand in question order by key letter, and the length of a key string feeds the
    // totals 34 and 43 in the conventions. Change both together.
    return {
        {s(u"数据结构与算法"),
         {section(u"算法", u"CDCD", 4), section(u"数据结构的基本概念", u"BBB", 4),
          section(u"线性表及其顺序存储结构", u"CD", 4), section(u"栈和队列", u"CCBAC"), section(u"线性链表", u"DDB"),
          section(u"树与二叉树", u"DCDB"), section(u"查找技术", u"ACA"), section(u"排序技术", u"DB")}},
        {s(u"程序设计基础"),
         {section(u"程序设计方法与风格", u"CC"), section(u"结构化程序设计", u"ABD"),
          section(u"面向对象的程序设计", u"DAA")}},
        {s(u"软件工程基础"),
         {section(u"软件工程基本概念", u"DDCCDC"), section(u"结构化分析方法", u"ABDBD"),
          section(u"结构化设计方法", u"BCA"), section(u"软件测试", u"DACAADA"), section(u"程序调试", u"B")}},
        {s(u"数据库设计基础"),
         {section(u"数据库系统的基本概念", u"AAABD"), section(u"数据模型", u"BADDACC", 3, {6, 7}),
          section(u"关系代数", u"CBCBA"), section(u"数据库设计与管理", u"ABCD")}},
    };
}

QList<Conventions> conventions16to19()
{
    return {chapters16to17(), chapters18to19()};
}

QList<FixedRow> fixedRows16to19()
{
    // The lists are built anew on every call, here and in the two functions above, so a caller
    // gets its own copy.
    return rows16to17() + rows18to19();
}

}  // namespace choice_tables
