#include "PaperSetTables.h"

namespace paper_tables {

namespace {

using Fixed = FixedText;

SetTable set01()
{
    SetTable set;
    set.number = 1;
    set.fillInCount = 18;
    set.keys = QStringLiteral("ADACDBCBBD" "ACBBACCDCB" "DCABCDDABD" "BCCBADCCAD" "ADBACDABAD");
    set.tally = {{u'A', 12}, {u'B', 12}, {u'C', 13}, {u'D', 13}};
    set.answers = {
        QStringLiteral("属性"), QStringLiteral("存储结构"), QStringLiteral("封装"), QStringLiteral("GDBFKCA"),
        QStringLiteral("驱动模块"), QStringLiteral("88"), QStringLiteral("1"),
        QStringLiteral("p=(double * )malloc(sizeof(double))"), QStringLiteral("2 20.000000"), QStringLiteral("t*10"),
        QStringLiteral("67 G"), QStringLiteral("10"), QStringLiteral("*t"), QStringLiteral("bcdefgha"),
        QStringLiteral("15"), QStringLiteral("5"), QStringLiteral(">0"), QStringLiteral("i"),
        QStringLiteral("a[0][i]"), QStringLiteral("b[i][0]"),
    };
    set.questionLines = {{16, 5},  {21, 8},  {24, 4},  {25, 5},  {26, 5},  {30, 3},  {31, 6},  {32, 6},  {33, 8},
                         {34, 6},  {35, 8},  {36, 15}, {37, 8},  {38, 14}, {39, 10}, {40, 15}, {41, 7},  {42, 15},
                         {43, 15}, {44, 14}, {45, 15}, {46, 15}, {47, 16}, {48, 13}, {49, 7},  {50, 14}};
    set.fillInLines = {{6, 4},   {7, 6},   {9, 7},   {10, 7},  {11, 6},  {12, 9},
                       {13, 7},  {14, 14}, {15, 9},  {16, 12}, {17, 16}, {18, 7}};
    set.optionLines = {{25, 2}, {27, 2}};
    set.analysisLines = {{44, 2}, {45, 2}};
    set.fixedTexts = {
        {Fixed::QuestionText, 1, {QStringLiteral("1.数据库管理系统支持的数据模型有（）。")}},
        {Fixed::OptionA, 1, {QStringLiteral("(A) 层次模型、网状模型、关系模型")}},
        {Fixed::OptionB, 1, {QStringLiteral("(B) 网状模型、关系模型")}},
        {Fixed::OptionC, 1, {QStringLiteral("(C) 层次模型、网状模型")}},
        {Fixed::OptionD, 1, {QStringLiteral("(D) 层次模型、关系模型")}},
        {Fixed::Analysis, 1, {QStringLiteral("数据库管理系统支持的数据模型有层次模型、网状模型、关系模型三种类型。")}},
        {Fixed::QuestionText, 37,
         {QStringLiteral("37.有以下程序"), QStringLiteral("main( )"),
          QStringLiteral("{   int a[ ] = {2,4,6,8,10}, y =0, x, *p;"), QStringLiteral("    p =&a[1];"),
          QStringLiteral("    for(x=1; x<3; x++) y+=p[x];"), QStringLiteral("    printf(“%d\\n”,y);"),
          QStringLiteral("}"), QStringLiteral("程序运行后的输出结果是（）")}},
        {Fixed::OptionA, 37, {QStringLiteral("（A）10")}},
        {Fixed::OptionB, 37, {QStringLiteral("（B）11")}},
        {Fixed::OptionC, 37, {QStringLiteral("（C）14")}},
        {Fixed::OptionD, 37, {QStringLiteral("（D）15")}},
        {Fixed::Analysis, 37,
         {QStringLiteral("p为指向数组元素的指针，p=&a[1],即p指向a数组中下标为1的元素“4”，p[x]与*(p+x)等价，所以p[1]指向"
                         "a数组中下标为2的元素“6”，p[2]指向a数组中下标为3的元素“8”，所以y=6+8=14，答案为选项C。")}},
        {Fixed::Analysis, 56,
         {QStringLiteral("以0开头的数是八进制数。所以x=0210表示八进制数210。“%X”表示以16进制的形式输出，所以输出结果为88。")}},
        {Fixed::BlankQuestionText, 17,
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

// The tables of the other sets follow set01() in the same manner, one function each.

const QList<SetTable>& tables()
{
    static const QList<SetTable> all{set01()};
    return all;
}

}  // namespace

const SetTable* table(int setNumber)
{
    for (const SetTable& set : tables()) {
        if (set.number == setNumber)
            return &set;
    }
    return nullptr;
}

}  // namespace paper_tables
