#include "FillBankTables.h"

namespace fill_tables {

namespace {

QString s(const char16_t* text)
{
    return QString::fromUtf16(text);
}

SectionRows section(const char16_t* caption, int count)
{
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
    return {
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

// Chapters 16-19: one line each, the indentation, the blank after "k.", the blank markers and the ends
// differing by chapter.
Conventions chapter16()
{
    Conventions group;
    group.name = s(u"chapter 16");
    group.chapters = {s(u"数据结构与算法")};
    group.counts = {
        {s(u"indent:   "), 16}, {s(u"indent:     "), 1}, {s(u"indent:　 "), 3}, {s(u"indent:"), 3},
        {s(u"after number:text"), 23},
        {s(u"marker:（）"), 32}, {s(u"marker:____①____"), 1}, {s(u"marker:____②____"), 1}, {s(u"underscores:any"), 0},
        {s(u"end:."), 13}, {s(u"end:。"), 9}, {s(u"end:none"), 1},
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
    group.counts = {
        {s(u"indent:"), 12},
        {s(u"after number:blank"), 8}, {s(u"after number:text"), 4},
        {s(u"marker:（）"), 5}, {s(u"underscores:any"), 8},
        {s(u"end:。"), 9}, {s(u"end:."), 2}, {s(u"end:none"), 1},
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
    group.counts = {
        {s(u"indent:"), 18},
        {s(u"after number:blank"), 10}, {s(u"after number:text"), 8},
        {s(u"marker:（）"), 13}, {s(u"underscores:any"), 10},
        {s(u"end:。"), 16}, {s(u"end:."), 2},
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
    group.counts = {
        {s(u"indent:"), 14},
        {s(u"after number:blank"), 3}, {s(u"after number:text"), 11},
        {s(u"marker:（）"), 1}, {s(u"underscores:any"), 15},
        {s(u"end:。"), 13}, {s(u"end:."), 1},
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
    group.counts = {
        {s(u"lines:one"), 67},
        {s(u"closing blank:yes"), 14}, {s(u"closing blank:no"), 53},
        {s(u"blanks:1"), 52}, {s(u"blanks:2"), 11}, {s(u"blanks:3"), 4},
        {s(u"run:8"), 22}, {s(u"run:7"), 6}, {s(u"run:6"), 3}, {s(u"run:10"), 1}, {s(u"run:5"), 1},
    };
    group.separator = s(u"、");
    group.separators = {{s(u"与"), QString(), names({u"数据结构的基本概念 2"})}};
    return group;
}

QList<FixedRow> allFixedRows()
{
    return {
        fixed(u"数据结构与算法", u"算法", 1, {s(u"   1.一个算法通常由两种基本要素组成：一是（），二是（）.")}),
        fixed(u"数据结构与算法", u"算法", 2, {s(u"   2.算法的复杂度主要包括（）和（）.")},
              s(u"正确答案是：时间复杂度、空间复杂度")),
        fixed(u"数据结构与算法", u"查找技术", 1, {s(u"　 1.在长度为n的有序线性表中进行二分查找，需要的比较次数为（）。")},
              s(u"正确答案是：log2n")),
        fixed(u"数据结构与算法", u"栈和队列", 5,
              {s(u"     5.在一个容量为25的循环队列中，若头指针front=6,尾指针rear=9，则该循环队列中共有（）个元素。 ")},
              s(u"正确答案是：3")),
        fixed(u"数据结构与算法", u"数据结构的基本概念", 2, {s(u"   2.一般将数据结构分为两大类型：（）和（）.")},
              s(u"正确答案是：线性结构与非线性结构")),
        fixed(u"数据结构与算法", u"排序技术", 2, {}, s(u"正确答案是：快速排序、基数排序")),
        fixed(u"程序设计基础", u"面向对象的程序设计", 3, {s(u"3. 在面向对象方法中，信息隐藏是通过对象的________性来实现的。")},
              s(u"正确答案是：封装")),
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
    static const QList<Conventions> groups{chapter16(), chapter17(), chapter18(), chapter19(), chapters16to19()};
    return groups;
}

const QList<FixedRow>& fixedRows()
{
    static const QList<FixedRow> rows = allFixedRows();
    return rows;
}

}  // namespace fill_tables
