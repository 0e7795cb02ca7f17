// The table of worded answers: how its patterns spell out their forms, the banks it refuses, and the built-in
// table, in which no form stands in two answers. Then the blanks in words of the ten built-in papers, marked
// as the hand-in marks them: for each, the forms a careful teacher takes and the close forms that are wrong
// (another word that means something else, another relation, another order where the order counts). The
// blanks that ask for code or for a program's output take no words of the question; an output in the question's
// sentence takes its full stop, and so does code where the blank ends the sentence, but not where the sentence goes
// on after it (set 1 [8], set 3 [16]) nor in a line of a listing (set 9 [11]).
#include "CoreTestSupport.h"

#include "content/ContentLibrary.h"
#include "content/PaperSet.h"
#include "content/WordedAnswers.h"
#include "rules/PaperScoring.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <tuple>

// Makes the verdict storable in a QVariant, which addColumn and QFETCH need for the "verdict"
// column of formsAreMarked. The macro specialises a Qt template, so it has to stand at global
// scope, outside the unnamed namespace, and before the first use of the type as a column.
Q_DECLARE_METATYPE(paper_scoring::Verdict)

namespace {

// The joiners of the built-in table, in its order.
const QStringList Joiners{"和", "与", "及", "以及", "、", ","};

// The plain words and numerals that every bank of worded answers holds, as the built-in one writes them.
const QString WordsAndNumerals = QStringLiteral(
    "[words]\nparticle = \"的\"\nparticles = [\"和\"]\nfunction_words = [\"是\"]\nconnecting = [\"进行\"]\n"
    "separators = [\"、\"]\nglosses = [\"又称\"]\njoiners = [\"和\"]\nsuffixes = [\"性\"]\npredicates = [\"是\"]\n"
    "outputs = [\"输出\"]\nresult = \"结果\"\ncharacter = \"字符\"\nstring = \"字符串\"\n\n"
    "[numerals]\ndigits = \"零一二三四五六七八九\"\nzero = \"〇\"\ntwo = \"两\"\nunits = \"十百千万\"\nover = "
    "\"分之\"\n"
    "half = \"一半\"\n\n");

// One blank and the answers tried on it. formsAreMarked_data turns each string of both lists into
// a row of its own, and everyBlankInWordsIsListedWithItsPoints uses only the set and blank
// numbers, to see that the blank is covered.
struct BlankForms {
    // Runs from 1 to 10 and is handed to PaperSet::of as it stands.
    int set;
    // The number within the paper, counted from 1. The tests add 50 to get the item number, so
    // blank 14 is item 64.
    int blank;
    // Each of these must be judged Right exactly as typed here, with its full stops, blanks and
    // full-width signs.
    QStringList right;
    // Each of these must be judged Wrong. A string put in both lists of one blank would fail in
    // one of its two rows, since the same text is then expected to get both verdicts.
    QStringList wrong;
};

// The rows are found by their two numbers, so their order is free: set 9 [11] stands before set 9
// [1]. Blanks of code and of output may be listed too, but only blanks in words have to be. The
// wrong forms lie close to the right ones on purpose: in set 1 [4] the letters may be parted by
// commas, as in "G,D,B,F,K,C,A", but "G.D.B.F.K.C.A" is wrong, and so is a string with two letters
// swapped.
const QList<BlankForms> Blanks{
    {1,
     1,
     {"属性", "属性。", "字段", "属性（attribute）", "字段(field)", "attribute", "属性(列)", "属性（列）", "ATTRIBUTE",
      "Attribute"},
     {"元组", "记录", "域", "列", "属性（tuple）", "属性（元组）", "属性(行)", "行", "列(属性)", "tuple",
      "属性（TUPLE）", "属性和列"}},
    {1,
     2,
     {"存储结构", "物理结构", "数据的存储结构", "数据的物理结构", "存储结构。", "存储结构（物理结构）", "存贮结构",
      "数据的存贮结构", "存储的结构", "存储结构（storage structure）", "存储结构(又称物理结构)",
      "存储结构（即物理结构）"},
     {"逻辑结构", "数据的逻辑结构", "链式结构", "顺序结构", "存储空间", "存的储结构", "据存储结构", "据的存储结构",
      "数据的存的储结构", "的存储结构", "存储结构的", "存储结构（logical structure）", "存储结构(又称逻辑结构)",
      "存储结构和逻辑结构", "不是存储结构"}},
    {1,
     3,
     {"封装", "封装性", "对象的封装性", "封装。", "封装（encapsulation）"},
     {"继承", "继承性", "多态性", "抽象", "信息隐蔽", "象封装性", "象的封装性", "封的装"}},
    {1,
     4,
     {"GDBFKCA", "G D B F K C A", "GDBFKCA。", "G D B F K C A。", "ＧＤＢＦＫＣＡ", "G,D,B,F,K,C,A",
      "G，D，B，F，K，C，A", "G、D、B、F、K、C、A", "G, D, B, F, K, C, A"},
     {"ACKFBDG", "A C K F B D G", "GDBKFCA", "GDBFKC", "G D B F K C", "gdbfkca", "ABDGCFK", "GDBAFCK", "G,D,B,K,F,C,A",
      "A、C、K、F、B、D、G", "G.D.B.F.K.C.A", "G、D、B、F、K、C"}},
    {1, 5, {"驱动模块", "驱动程序", "驱动模块。"}, {"桩模块", "存根模块", "桩程序", "主模块", "上级模块"}},
    {1, 6, {"88", "88。"}, {"88。。", "结果是88", "8 8。"}},
    {1, 8, {"p=malloc(sizeof(double))"}, {"p=malloc(sizeof(double))。", "语句是p=malloc(sizeof(double))"}},
    {2,
     1,
     {"便于插入和删除操作",
      "便于删除和插入",
      "便于删除和插入操作",
      "插入和删除方便",
      "删除和插入操作方便",
      "便于插入、删除",
      "插入删除方便",
      "便于插入与删除",
      "方便插入和删除",
      "易于插入和删除",
      "插入和删除时不需要移动元素",
      "便于插入和删除操作。",
      "插入和删除时不必移动大量元素",
      "便于进行插入和删除操作",
      "插入和删除操作效率高",
      "插入和删除只需修改指针",
      "插入、删除时只需要修改有关结点的指针",
      "插入删除快",
      "便于插入和删除数据",
      "进行插入和删除操作时不需要移动元素",
      "插入和删除不需要移动元素，效率高",
      "不必移动数据元素，便于插入和删除"},
     {"便于查找", "便于随机存取", "节省存储空间", "便于插入", "便于删除", "存储密度大", "便于查找和插入",
      "插入和删除需要移动大量元素", "插入和删除操作效率低", "便于进行查找", "查找效率高", "不便于插入和删除",
      "可能便于插入和删除", "插入和删除需要移动元素", "便于插入和查找", "插入快，删除慢"}},
    {2, 2, {"过程", "过程。"}, {"子程序", "主程序", "函数", "模块"}},
    {2,
     3,
     {"概要", "概要设计", "概要设计。", "概要设计阶段", "概要的设计阶段", "概要（总体设计）"},
     {"详细", "详细设计", "总体", "总体设计", "需求分析", "总体设计阶段", "总体的设计阶段", "总体设计阶段（概要）",
      "总体设计阶段。", "总体设计（概要设计阶段）"}},
    {2,
     4,
     {"有效性测试", "有效性测试。", "有效性测试（确认测试）", "有效性测试(确认测试)", "validation testing"},
     {"确认测试", "集成测试", "系统测试", "单元测试", "有效性测试（集成测试）", "确认测试（有效性测试）"}},
    {2,
     5,
     {"一对多", "1对多", "1:N", "1：N", "1:n", "1对N", "一对多联系", "一对多的联系", "一对多关系", "一对多（1:N）",
      "一对多（或1:N）", "一对多。", "1:N联系", "一对多（one-to-many）", "1∶N", "一对多（1∶N）", "一对多(1:N)联系",
      "一对多（一对多）"},
     {"多对一", "一对一", "多对多", "N:1", "1:1", "M:N", "一对多对多", "多对一联系", "一对的多",
      "一对多（many-to-many）", "N∶1", "1∶1", "M∶N", "一对多(M:N)联系", "一对多、多对多"}},
    {2, 11, {"j", "j。", "'j'。"}, {"字符是j", "k。"}},
    {2,
     14,
     {"连接两个字符数组中的字符", "连接两个字符串", "字符串连接", "把字符数组2连接到字符数组1后面",
      "将字符数组2中的字符串连接到字符数组1中字符串的后面", "拼接两个字符串", "连接字符数组1和字符数组2",
      "把两个字符串连接起来", "将第二个字符串连接到第一个字符串的后面", "连接两个字符串。",
      "连接两个字符串，结果放在字符数组1中", "把字符数组2连接到字符数组1中", "将两个字符串连接成一个字符串",
      "连接两个字符数组的字符串", "将字符数组2连接到字符数组1", "字符串连接（拼接）"},
     {"把字符数组1连接到字符数组2后面", "连接字符数组2和字符数组1", "复制字符串", "比较两个字符串", "求字符串长度",
      "字符串复制", "将字符数组2复制到字符数组1中", "把字符数组1连接到字符数组2中", "将字符数组1连接到字符数组2",
      "复制两个字符串", "字符串连接（复制）", "不连接两个字符串"}},
    {3,
     1,
     {"空间", "空间复杂度", "空间。", "space", "Space", "space complexity"},
     {"时间", "时间复杂度", "空间时间", "time", "space time"}},
    {3,
     2,
     {"内模式", "物理模式", "存储模式", "内模式。", "内模式（存储模式）", "内部模式", "存贮模式",
      "内模式（internal schema）", "内模式、物理模式", "内模式/存储模式"},
     {"外模式", "概念模式", "模式", "子模式", "逻辑模式", "外部模式", "内的模式", "内模式（external schema）",
      "内模式、外模式", "内模式/外模式", "外模式、内模式"}},
    {3, 3, {"白盒", "白盒测试", "白盒测试方法", "白盒法", "白盒。"}, {"黑盒", "黑盒测试", "功能测试", "灰盒"}},
    {3,
     4,
     {"数据独立性", "数据独立性。", "逻辑独立性和物理独立性", "物理独立性与逻辑独立性", "数据的逻辑独立性和物理独立性",
      "逻辑和物理独立性", "独立性（数据独立性）"},
     {"物理独立性", "逻辑独立性", "数据共享性", "逻辑独立性和共享性", "物理独立性和安全性", "独立性（数据共享性）"}},
    {3, 5, {"选择", "选择运算", "选择操作", "选择。"}, {"投影", "投影运算", "连接", "查询", "选择投影"}},
    {3,
     8,
     {"p=(struct aa *)malloc(sizeof(struct aa));。", "p=malloc(sizeof(struct aa))。"},
     {"p=(struct aa *)malloc(sizeof(struct aa));。。", "语句是p=malloc(sizeof(struct aa))"}},
    {3, 11, {"a b c d e f g l k j i h", "a b c d e f g l k j i h。"}, {"abcdefglkjih", "abcdefglkjih。"}},
    {3, 16, {"->", "->运算符", "－＞"}, {".", ".运算符", "->>", "->。", "*运算符"}},
    {4,
     1,
     {"循环链表", "循环单链表", "单循环链表", "带头结点的循环链表", "带表头结点的循环单链表", "带头节点的循环链表",
      "循环链表（circular linked list）", "循环链表(带头结点)", "循环链表（带表头结点）"},
     {"双向链表", "单链表", "线性链表", "双向循环链表", "带头结点的单链表", "循环的链表", "带头结点的双向链表",
      "循环链表(双向)", "链表(带头结点)"}},
    {4,
     2,
     {"软件开发", "软件开发技术"},
     {"软件设计", "软件测试", "软件工程", "软件开", "软件开发技术和软", "软件开发技术和软件工"}},
    {4,
     3,
     {"结构化设计", "结构化设计方法", "结构化设计（SD）", "结构化设计方法（SD）", "结构化设计（structured design）",
      "结构化设计（SD）方法"},
     {"结构化分析", "结构化程序设计", "面向对象设计", "结构化设计（SA）", "结构化分析（SD）", "结构化设计（OOD）",
      "结构化设计（SA）方法", "结构化分析（SD）方法"}},
    {4,
     4,
     {"参照完整性", "引用完整性", "参照完整性约束", "参照完整性规则"},
     {"实体完整性", "用户定义完整性", "域完整性", "完整性约束", "实体完整性约束"}},
    {4,
     5,
     {"概念", "概念数据模型", "概念模型", "conceptual", "Conceptual"},
     {"逻辑", "物理", "概念模式", "关系", "层次", "logical", "physical", "concept"}},
    {5,
     1,
     {"读栈顶元素", "取栈顶元素", "读取栈顶元素", "取栈顶", "读栈顶", "获取栈顶元素", "查看栈顶元素", "取栈顶元素值",
      "读栈顶数据元素"},
     {"出栈", "清空栈", "判栈空", "初始化栈", "读栈底元素", "删除栈顶元素", "取出栈顶元素", "修改栈顶元素", "栈顶元素",
      "读栈底数据元素"}},
    {5, 2, {"封装", "封装性"}, {"继承", "多态", "隐蔽", "抽象"}},
    {5,
     3,
     {"变换型", "变换流", "变换型数据流", "变换型（transform flow）", "变换"},
     {"事务型", "事务流", "事务", "变换型和事", "变换型和事务", "变的换型", "变换型（transaction flow）"}},
    {5,
     4,
     {"数据库管理系统", "DBMS", "数据库管理系统（DBMS）", "DBMS（数据库管理系统）", "数据库管理系统。",
      "数据库管理系统(DataBase Management System)", "Dbms"},
     {"数据库系统", "DBS", "操作系统", "数据库", "数据库系统（DBMS）", "数据库管理系统(Database System)",
      "DBS（数据库系统）"}},
    {5, 5, {"查询", "检索", "查询操作", "检索操作"}, {"插入", "增加", "删除", "修改", "更新", "增加操作"}},
    {5, 13, {"t[3]。", "*(t+3)。"}, {"t[4]。", "t[3]。。", "t[3];。"}},
    {5,
     14,
     {"字符串的比较", "比较两个字符串", "比较s1和s2", "比较字符串s1和s2的大小", "比较两个字符串的大小",
      "对两个字符串进行比较", "字符串比较", "比较s1与s2两个字符串", "比较两字符串的大小", "按ASCII码比较两个字符串",
      "compare two strings", "Compare two strings"},
     {"比较两个字符串的长度", "连接两个字符串", "复制字符串", "判断两个字符串是否相等", "比较s1和s2的长度",
      "比较s2和s1", "连接s1和s2", "compare two numbers", "不比较两个字符串"}},
    {5, 17, {"4", "4行", "四", "四行"}, {"5行", "4个", "3行", "3", "五行", "四个", "4的行", "十四"}},
    {5, 18, {"1", "1个", "1个数", "一", "一个", "一个数"}, {"2个", "1行", "3个", "两个", "一行"}},
    {6,
     1,
     {"n/2", "n/2个", "n/2。", "(n)/2", "n/(2)", "n/2次", "二分之n次", "n/2个元素"},
     {"(n-1)/2", "n", "(n+1)/2", "(n+1)/2次", "n/2行", "(n)/3", "n/2次个", "n/2个结点"}},
    {6,
     2,
     {"序言性", "序言性注释", "序言", "prologue", "序言性的"},
     {"功能性", "功能性注释", "说明性", "功能", "序", "说明", "序言的性", "功能性的"}},
    {6,
     3,
     {"结构", "逻辑结构", "内部结构", "内部逻辑结构", "程序的内部结构", "程序内部结构", "内部的结构", "程序结构"},
     {"功能", "性能", "外部结构", "内部功能", "程序的外部结构", "程序功能"}},
    {6, 4, {"共享性", "共享", "高共享性", "数据的高共享性"}, {"独立性", "冗余性", "集成性", "安全性", "高冗余性"}},
    {6,
     5,
     {"逻辑关系", "前后件关系", "逻辑联系"},
     {"逻辑结构", "物理关系", "存储结构", "关系", "前件关系", "后件关系", "前后件结构"}},
    {6, 14, {"4，不定值", "4,不确定", "4，不定值。"}, {"4,6", "4"}},
    {7,
     1,
     {"空间复杂度和时间复杂度", "空间复杂度与时间复杂度", "空间复杂度、时间复杂度", "空间复杂度及时间复杂度",
      "空间复杂度以及时间复杂度", "空间复杂度，时间复杂度", "空间和时间复杂度", "空间复杂度和时间复杂度。"},
     {"时间复杂度和空间复杂度", "时间和空间复杂度", "空间复杂度", "时间复杂度", "时间复杂度、空间复杂度"}},
    {7, 2, {"存储结构", "物理结构", "数据的存储结构"}, {"逻辑结构", "运算", "操作"}},
    {7,
     3,
     {"可重用性", "可复用性", "重用性", "复用性", "软件的可重用性"},
     {"可维护性", "可靠性", "继承性", "可移植性"}},
    {7,
     4,
     {"类", "对象和类", "类（class）", "类(Class)", "类（或class）"},
     {"实例", "方法", "属性", "消息", "类（object）", "对象（class）", "类（", "类（）"}},
    {7,
     5,
     {"完善性", "完善性维护", "完善", "perfective", "完善性的"},
     {"预防性", "改正性", "预防", "改正", "纠错性", "完善性维护和预", "完善性维护和预防", "改正性的"}},
    {7,
     7,
     {"double", "双精度型", "double型", "double类型", "双精度", "双精度浮点型", "双精度实型", "double。"},
     {"float", "int", "char", "单精度型", "long double", "整型"}},
    {7, 9, {"1.000000", "1.000000。"}, {"1.000000。。", "结果是1.000000", "1。"}},
    {7,
     11,
     {"2", "2个字节", "2字节", "2。", "2个", "两个字节", "二", "两", "两字节", "二个字节"},
     {"1", "1个字节", "2位", "一个字节", "三个", "两位", "2的个字节"}},
    {8,
     1,
     {"调试", "程序调试", "排错", "纠错", "软件调试", "调试（Debug）", "调试(debug)", "程序调试（debugging）",
      "程序的调试"},
     {"测试", "程序测试", "维护", "编码", "软件测试", "软件维护", "调试（test）", "测试（Debug）", "调的试"}},
    {8,
     2,
     {"O(nlog2n)", "O(nlog₂n)", "O(n log n)", "O(nlogn)", "O(n*log2n)", "nlog2n", "O(nlog2n)。", "O(n log₂ n)",
      "nlog2n次", "O(nlog_2n)", "O(n log_2 n)", "O(nlog_{2}n)", "nlog_2n次", "O(n·log₂n)", "O(n×log2n)"},
     {"O(n^2)", "O(n2)", "O(n)", "O(log2n)", "O(n²)", "n(n-1)/2", "O(2n)", "O(nlog2n)次", "nlog2n行", "O(nlog_3n)",
      "O(n·log₃n)", "O(n×n)", "O(log_2n)", "O(n_2)", "O(n^_2)"}},
    {8,
     3,
     {"29", "29个", "二十九", "二十九个", "29个子串", "二十九个子串"},
     {"28", "36", "29次", "2的9", "2的9个", "29的个", "二九", "二十八", "二十九次", "的29", "29个字符", "28个子串"}},
    {8,
     4,
     {"1对多", "1：N", "一对多", "1:N", "1:n", "1对N", "一对多（1:N）", "一对多联系", "一对多的联系", "一对多关系",
      "一对多（或1:N）", "1∶N"},
     {"多对一", "N:1", "一对一", "多对多", "1:1", "M:N", "多对一的联系", "N∶1"}},
    {8, 5, {"关系模型", "关系数据模型", "关系"}, {"关", "层次", "层次模型", "网状模型", "面向对象模型", "关系模式"}},
    {8, 6, {"7", "7。"}, {"8", "6", "9"}},
    {8, 8, {"0", "0。"}, {"1", "k=0"}},
    {8, 9, {"0", "0。"}, {"1", "c=0"}},
    {8,
     11,
     {"#include<stdio.h>", "#include<stdio.h>。", "#include \"stdio.h\"。"},
     {"#include<stdio.h>。。", "命令是#include<stdio.h>"}},
    {8,
     13,
     {"求出数组元素平均值",
      "求数组元素的平均值",
      "求n个数的平均值",
      "返回数组元素的平均值",
      "计算数组a中n个元素的平均值",
      "求a数组中n个元素的平均值",
      "求平均值",
      "求数组的平均数",
      "求数组a前n个元素的平均值",
      "求a中n个数的平均值",
      "计算平均值并返回",
      "计算并返回数组元素的平均值",
      "求出并返回n个数的平均值",
      "求数组中各元素的平均值",
      "求a数组中所有元素的平均值",
      "求数组中前n个数的平均值",
      "求数组元素的算术平均值",
      "求数组a的前n个元素的平均值",
      "返回数组a的前n个元素的平均值",
      "求数组元素的平均值，并返回",
      "求数组元素平均值并返回"},
     {"求数组元素之和", "求和", "求数组元素的和", "求最大值", "求数组元素个数", "求n的平均值", "求数组a中n个元素的和",
      "计算并返回数组元素的和", "求出并返回最大值", "求中前平均值", "求中平均值", "求前平均值", "求前n个平均值",
      "求n个平均值", "求中n个数的平均值", "求的平均值", "求数组元素的最大值", "求数组元素的平均值，并输出",
      "不求平均值"}},
    {9, 11, {"#include<a:\\myfile.txt>"}, {"#include<a:\\myfile.txt>。"}},
    {9, 1, {"n/2", "n/2个", "n/2次", "(n)/2", "n/2个元素"}, {"(n+1)/2", "n", "(n-1)/2", "(n-1)/2次"}},
    {9, 2, {"层次模型", "层次数据模型", "层次"}, {"网状模型", "关系模型", "网状", "层"}},
    {9, 3, {"实例"}, {"对象", "子类", "属性", "实体"}},
    {9, 4, {"变换型", "变换流"}, {"事务型", "事务型数据流", "变换型和事", "变换型和事务"}},
    {9,
     5,
     {"物理独立性", "数据的物理独立性", "数据物理独立性", "物理的独立性", "数据的物理的独立性"},
     {"逻辑独立性", "数据独立性", "数据的逻辑独立性", "逻辑独立性和物理独立性", "逻辑的独立性", "物理的独立"}},
    {9, 7, {"1", "1。"}, {"0", "10"}},
    {9, 8, {"60", "60。"}, {"50", "70"}},
    {10, 1, {"中序", "中序遍历", "中根遍历", "中根"}, {"先序", "前序", "后序", "层次", "后序遍历"}},
    {10,
     2,
     {"模块化", "模块化（modularity）", "modular", "modularity", "模块化（modular）", "模块化程序设计", "模块化设计"},
     {"结构化", "模块", "面向对象", "模块化（top-down）", "structured", "module", "结构化程序设计", "模块程序设计"}},
    {10, 3, {"测试实例", "测试用例"}, {"测试数据", "测试程序", "测试计划"}},
    {10,
     4,
     {"概念", "概念级", "概念模式", "概念级模式", "逻辑模式", "conceptual", "conceptual schema"},
     {"内部级", "外部级", "内", "外", "逻辑级", "物理", "internal", "external"}},
    {10, 5, {"数据存储"}, {"数据处理", "处理过程", "数据流", "外部实体"}},
    {10, 7, {"25"}, {"30", "36"}},
};

}  // namespace

// Qt Test runs each private slot as a test, and calls the slot of the same name ending in _data
// first to fill its table of rows. A slot and its _data partner must therefore be renamed
// together. The pattern and bank tests work on text given here, while the last three tests work on
// the library's own table and papers.
class WordedBlanksTest : public QObject {
    Q_OBJECT
private slots:
    // The expected forms stand in the order in which expand must return them, since the lists are
    // compared element by element.
    void patternsSpellOutTheirForms_data()
    {
        // QFETCH finds a column by this name and type, so a change here needs the same change in
        // the test slot.
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("forms");
        QTest::newRow("a word") << "一对多" << QStringList{"一对多"};
        // The first group varies slowest: both endings of the first choice come before those of
        // the second, so two groups of two choices give 2 x 2 = 4 forms. The empty choice keeps
        // its place in the order, which puts the form without the ending second.
        QTest::newRow("choices, one of them empty")
            << "{一对多|1:N}{联系|}" << QStringList{"一对多联系", "一对多", "1:N联系", "1:N"};
        // Each order takes the six joiners and then no joiner at all, so it gives 7 forms. The "&"
        // sign gives both orders, 14 forms in all, with the written order finished before the
        // reverse one begins.
        QTest::newRow("two parts in either order")
            << "{插入&删除}" << QStringList{"插入和删除",   "插入与删除", "插入及删除", "插入以及删除", "插入、删除",
                                            "插入,删除",    "插入删除",   "删除和插入", "删除与插入",   "删除及插入",
                                            "删除以及插入", "删除、插入", "删除,插入",  "删除插入"};
        // The "+" sign keeps the written order only, which leaves 7 forms: six with a joiner and
        // one without. The text after the group is added to each of them.
        QTest::newRow("two parts in their order")
            << "{空间+时间}复杂度"
            << QStringList{"空间和时间复杂度", "空间与时间复杂度", "空间及时间复杂度", "空间以及时间复杂度",
                           "空间、时间复杂度", "空间,时间复杂度",  "空间时间复杂度"};
        // A group may be a choice of another group. The plain choice gives 1 form and the join 7,
        // so 8 are expected. The marks <1> and <2> pass through expand unchanged, like ordinary
        // text.
        QTest::newRow("a join inside a choice")
            << "比较{字符串|{<1>+<2>}}" << QStringList{"比较字符串",     "比较<1>和<2>", "比较<1>与<2>", "比较<1>及<2>",
                                                       "比较<1>以及<2>", "比较<1>、<2>", "比较<1>,<2>",  "比较<1><2>"};
        // Outside a group "&" and "+" are plain characters, unlike "|" and "}", which are faults
        // there. Round brackets and "*" have no meaning of their own, inside a group or outside
        // it.
        QTest::newRow("brackets and signs stand for themselves")
            << "O(n{*|}log n)&+" << QStringList{"O(n*log n)&+", "O(nlog n)&+"};
        // A form reached by two choices is returned once, so the size of the result can be smaller
        // than the product of the choices.
        QTest::newRow("the same form spelt twice") << "{a|a}" << QStringList{"a"};
        // The blank is dropped from the forms, so a pattern can mark where one word ends without
        // asking for a blank in the answer.
        QTest::newRow("a blank between two Chinese characters parts two words")
            << "{数据的|}物理 独立性" << QStringList{"数据的物理独立性", "物理独立性"};
        // The counterpart of the row above: between Latin letters the blank belongs to the form
        // and must survive.
        QTest::newRow("a blank between two English words stays")
            << "space complexity" << QStringList{"space complexity"};
    }

    void patternsSpellOutTheirForms()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, forms);
        QString fault;
        // Comparing whole lists also checks order and number, so a repeated form or one too many
        // fails just as a missing one does.
        QCOMPARE(WordedAnswers::expand(pattern, Joiners, &fault), forms);
        // A good pattern must leave the fault text untouched, because
        // everyBlankInWordsIsListedWithItsPoints prints that text next to a pattern that spells
        // out nothing.
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Positions in the messages count characters from 1. For a fault of a whole group the position
    // is that of its opening brace, not of the sign that breaks the rule: "x{a|b&c}" is reported
    // at 2, though the "&" is the sixth character. A stray sign is reported where it stands, so
    // the second brace of "{a|b}}" is at 6.
    void malformedPatternsAreNamed_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("fault");
        QTest::newRow("a group left open") << "{一对多|1:N"
                                           << "the group at 1 is not closed";
        QTest::newRow("a group closed twice") << "{a|b}}"
                                              << "\"}\" at 6 outside a group";
        QTest::newRow("a choice outside a group") << "a|b"
                                                  << "\"|\" at 2 outside a group";
        QTest::newRow("choices and a join in one group") << "x{a|b&c}"
                                                         << "the group at 2 mixes \"|\" and \"&\"";
        QTest::newRow("two kinds of join in one group") << "{a&b+c}"
                                                        << "the group at 1 mixes \"&\" and \"+\"";
        // Five groups of ten choices would give 10 x 10 x 10 x 10 x 10 = 100000 forms, beyond the
        // limit of 20000 that the message names. The limit concerns the pattern as a whole, so no
        // position is given.
        QTest::newRow("too many forms") << "{0|1|2|3|4|5|6|7|8|9}{0|1|2|3|4|5|6|7|8|9}{0|1|2|3|4|5|6|7|8|9}"
                                           "{0|1|2|3|4|5|6|7|8|9}{0|1|2|3|4|5|6|7|8|9}"
                                        << "stands for more than 20000 forms";
    }

    void malformedPatternsAreNamed()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, fault);
        QString named;
        // A faulty pattern gives an empty list and no partial result. Callers can therefore take
        // an empty list as the sign of failure and read the reason from the last argument.
        QVERIFY(WordedAnswers::expand(pattern, Joiners, &named).isEmpty());
        QCOMPARE(named, fault);
    }

    // A bank of worded answers is read with its plain words, numerals, English names, units and variants; one that
    // lacks a word or a list of them, has a particle of two characters or too few digits, a malformed or empty form
    // or English name, an answer without forms, a unit or a variant without one is refused, with its line.
    void banksAreReadAndFaultyOnesRefused()
    {
        // The directory and the bank in it are removed when this object goes out of scope, so it
        // has to outlive every load below.
        QTemporaryDir root;
        const QString path = root.filePath(QStringLiteral("worded_answers.toml"));
        // Replaces the bank at the one path that all cases share. Truncate matters because the
        // texts differ in length: without it the end of a longer bank could remain behind a
        // shorter one. The file is local to the lambda, so it is closed, and its contents written
        // out, before load opens the path.
        const auto write = [&](const QString& text) {
            QFile file(path);
            // On failure QVERIFY returns from the lambda only; the test itself goes on to the load
            // that follows.
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(text.toUtf8());
        };
        // The two patterns overlap on purpose. The first spells out two forms, the second repeats
        // one of them and adds one, so the answer must end with three forms and not four.
        write(WordsAndNumerals + QStringLiteral("[[answer]]\nforms = [\"{存储|物理}结构\", \"存储{结构|方式}\"]\n"
                                                "english = [\"{s|S}torage structure\"]\n\n"
                                                "[[unit]]\nforms = [\"行\"]\nasked = [\"行数\"]\n\n"
                                                "[[variant]]\nstandard = \"存储\"\nforms = [\"存贮\"]\n"));
        const WordedAnswers bank = WordedAnswers::load(path);
        QCOMPARE(bank.answers.size(), 1);
        // The forms of all patterns are merged into one list, in the order in which they are first
        // met.
        QCOMPARE(bank.answers[0].forms, (QStringList{"存储结构", "物理结构", "存储方式"}));
        QCOMPARE(bank.units.size(), 1);
        QCOMPARE(bank.units[0].forms, QStringList{"行"});
        QCOMPARE(bank.units[0].asked, QStringList{"行数"});
        // English names are written in the same pattern language, so the group "{s|S}" gives the
        // small letter first and then the capital.
        QCOMPARE(bank.answers[0].english, (QStringList{"storage structure", "Storage structure"}));
        QCOMPARE(bank.variants.size(), 1);
        QCOMPARE(bank.variants[0].standard, QStringLiteral("存储"));
        QCOMPARE(bank.variants[0].forms, QStringList{"存贮"});
        QCOMPARE(bank.words.particle, QStringLiteral("的"));
        QCOMPARE(bank.words.connecting, QStringList{"进行"});
        QCOMPARE(bank.words.string, QStringLiteral("字符串"));
        QCOMPARE(bank.numerals.digits, QStringLiteral("零一二三四五六七八九"));
        QCOMPARE(bank.numerals.half, QStringLiteral("一半"));
        // The plain words and the numerals, each missing or malformed.
        const QString lines = WordsAndNumerals;
        const QList<std::tuple<QString, QString, int>> wordFaults{
            {QString(lines).replace(QStringLiteral("connecting = [\"进行\"]"), QStringLiteral("connecting = []")),
             "a list of words needs one word at least", 5},
            {QString(lines).replace(QStringLiteral("particle = \"的\""), QStringLiteral("particle = \"的的\"")),
             "a particle or a function word is one character", 1},
            {QString(lines).remove(QStringLiteral("result = \"结果\"\n")), "missing key \"result\"", 1},
            {QString(lines).replace(QStringLiteral("零一二三四五六七八九"), QStringLiteral("一二三四五六七八九")),
             "the numerals need ten digits", 16},
            {lines.sliced(lines.indexOf(QStringLiteral("[numerals]"))), "missing key \"words\"", 1},
        };
        for (const auto& [text, message, line] : wordFaults) {
            write(text);
            expectContentError([&] { WordedAnswers::load(path); }, message, line, path);
        }
        const int prelude = int(WordsAndNumerals.count(u'\n'));
        // The expected line is that of the header of the faulty table. In the first text a sound
        // answer comes before the faulty one, which shows that the line belongs to the second
        // answer and not to the first. In the second text "{a|}" spells out "a" but also nothing,
        // and an answer may not have an empty form. In the last one the variant has one character
        // and its standard form two.
        const QList<QPair<QString, QString>> faults{
            {"[[answer]]\nforms = [\"a\"]\n\n[[answer]]\nforms = [\"{a|b\"]\n", "is not closed"},
            {"\n[[answer]]\nforms = [\"{a|}\", \"{|}\"]\n", "stands for an empty answer"},
            {"\n[[answer]]\nforms = []\n", "needs one form at least"},
            {"\n[[unit]]\nforms = []\nasked = [\"个数\"]\n", "a unit needs one form at least"},
            {"\n[[answer]]\nforms = [\"类\"]\nenglish = [\"{class\"]\n", "the English name \"{class\" the group"},
            {"\n[[variant]]\nstandard = \"存储\"\nforms = []\n", "a variant needs its standard form"},
            {"\n[[variant]]\nstandard = \"存储\"\nforms = [\"存\"]\n", "a variant form is as long as its standard"},
        };
        for (const auto& [text, message] : faults) {
            write(WordsAndNumerals + text);
            // All texts but the first begin with an empty line, so their faulty header is the
            // second line added: 23 + 2 = 25. In the first text the second [[answer]] is the
            // fourth line added: 23 + 4 = 27. A new text must follow one of these two layouts, or
            // its expected line will be wrong.
            expectContentError([&] { WordedAnswers::load(path); }, message, prelude + (text.startsWith(u'\n') ? 2 : 4),
                               path);
        }
    }

    // No form of the built-in table stands in two answers, as the marking compares them.
    void noFormStandsInTwoAnswers()
    {
        // The bank gives the forms as the patterns spell them, and the table turns each into the
        // text used for comparison. Two forms spelt differently may meet in that text, so
        // comparing the bare spellings would not be enough.
        const WordedAnswers& bank = WordedAnswers::of(m_library);
        const paper_scoring::WordedTable& table = paper_scoring::WordedTable::of(m_library);
        // With an empty bank the loops below would run over nothing and the test would pass
        // without checking a form.
        QVERIFY(!bank.answers.isEmpty());
        // Maps the compared text of a form to the index of the answer that held it last.
        QHash<QString, int> answerOf;
        QStringList faults;
        for (int i = 0; i < bank.answers.size(); ++i) {
            for (const QString& form : bank.answers[i].forms) {
                const QString worded = table.wordedForm(form);
                // The default is the current index, so a form not seen before counts as belonging
                // to this answer. A form repeated within one answer gives the same index and
                // passes too. If answer 3 held the text and answer 7 brings it again, the lookup
                // gives 3, which differs from 7, and the clash is noted.
                const int other = answerOf.value(worded, i);
                if (other != i)
                    faults << QStringLiteral("\"%1\" of %2 and of %3")
                                  .arg(form, bank.answers[i].patterns.first(), bank.answers[other].patterns.first());
                // The insert comes after the lookup; done before it, the lookup would find the
                // current index every time and no clash would show. It replaces the older index,
                // so a third answer with the same text is reported against the second.
                answerOf.insert(worded, i);
            }
        }
        // The clashes are gathered and shown together, one to a line, so that a single run names
        // them all.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Every blank in words of the ten papers stands in the list above: none is marked unreviewed. Each whose key is
    // no number names the points of its key, and every pattern of a point spells out forms with the table's joiners;
    // no blank of code or of an output names points.
    void everyBlankInWordsIsListedWithItsPoints()
    {
        const paper_scoring::WordedTable& table = paper_scoring::WordedTable::of(m_library);
        // The joiners come from the loaded table and not from the constant above, so the patterns
        // of the papers are checked with the joiners of the built-in table itself.
        const QStringList& joiners = WordedAnswers::of(m_library).words.joiners;
        // Matches keys made of the digits 0 to 9 alone. Such a key, for example "29", is excused
        // from naming points, while "n/2" is not.
        static const QRegularExpression number(QStringLiteral("^[0-9]+$"));
        QStringList faults;
        // Ten papers with twenty blanks each make 200 blanks, items 51 to 70 of every paper.
        for (int set = 1; set <= 10; ++set) {
            const PaperSet& paper = PaperSet::of(m_library, set);
            for (int blank = 1; blank <= 20; ++blank) {
                const int item = 50 + blank;
                const BlankMarking marking = paper.blankMarking(item);
                // Whether a blank is in words is asked of the WordedBlank itself, built from the
                // paper's key, marking, place and wording, so the list above is held against the
                // program's own decision. The boolean argument is true when the item's place has a
                // grammar other than None.
                const paper_scoring::WordedBlank words(paper.answerKey(item), {}, marking,
                                                       paper_scoring::placeOf(paper, item).grammar !=
                                                           canonical_c::Grammar::None,
                                                       paper_scoring::wordingOf(paper, item, table));
                const QString name = QStringLiteral("set %1 [%2]").arg(set).arg(blank);
                // One entry with both numbers is enough. The search says nothing about how many
                // forms the entry holds, so an entry with empty lists would also count as listed.
                const bool listed = std::any_of(Blanks.begin(), Blanks.end(), [&](const BlankForms& forms) {
                    return forms.set == set && forms.blank == blank;
                });
                // The check runs one way only: an entry for a blank that is not in words is no
                // fault, and the list has several of them, such as set 1 [8].
                if (words.isInWords() && !listed)
                    faults << name + QStringLiteral(" is not listed");
                if (words.isInWords() && marking.points.isEmpty() && !number.match(paper.answerKey(item)).hasMatch())
                    faults << name + QStringLiteral(" names no points");
                // The reverse of the check before it. English names count here as well as points,
                // since neither has a place on a blank of code or output.
                if (!words.isInWords() && (!marking.points.isEmpty() || !marking.english.isEmpty()))
                    faults << name + QStringLiteral(" is no blank in words but names points");
                // A point is a list of patterns, and each pattern is expanded on its own, so a
                // fault is reported with the exact pattern that caused it. For a blank without
                // points the loop does nothing.
                for (const QStringList& point : marking.points) {
                    for (const QString& pattern : point) {
                        QString fault;
                        if (WordedAnswers::expand(pattern, joiners, &fault).isEmpty())
                            faults << name + QStringLiteral(": ") + pattern + QStringLiteral(" ") + fault;
                    }
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
    }

    void formsAreMarked_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("blank");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<paper_scoring::Verdict>("verdict");
        // Every typed form becomes a row, so a wrong verdict on one form does not hide the
        // verdicts on the others.
        for (const BlankForms& forms : Blanks) {
            // Pairs each list with the verdict expected of it, so that one loop serves both. The
            // pairs hold pointers, which spares copying the lists; they point into Blanks, which
            // outlives the loop.
            for (const auto& [list, verdict] : {std::pair{&forms.right, paper_scoring::Verdict::Right},
                                                std::pair{&forms.wrong, paper_scoring::Verdict::Wrong}}) {
                for (const QString& typed : *list) {
                    // The row's name carries the set, the blank and the typed text, enough to find
                    // the failing entry in the list. The typed text is filled in last, because a
                    // later arg call would also replace a marker such as "%1" inside it. Since the
                    // name holds no verdict, a form listed twice for one blank gives two rows of
                    // the same name.
                    QTest::newRow(
                        qPrintable(QStringLiteral("set %1 [%2] %3").arg(forms.set).arg(forms.blank).arg(typed)))
                        << forms.set << forms.blank << typed << verdict;
                }
            }
        }
    }

    void formsAreMarked()
    {
        QFETCH(int, set);
        QFETCH(int, blank);
        QFETCH(QString, typed);
        QFETCH(paper_scoring::Verdict, verdict);
        const PaperSet& paper = PaperSet::of(m_library, set);
        // Stops the row here if the set number leads to no paper, so the failure names the missing
        // paper and not a wrong verdict.
        QVERIFY(!paper.isEmpty());
        // The typed text goes in unchanged, without trimming or dropping a full stop, so the judge
        // alone decides what to overlook: "88。" is right for set 1 [6] and "88。。" is wrong.
        QCOMPARE(paper_scoring::judgeBlank(typed, paper, 50 + blank, paper_scoring::WordedTable::of(m_library),
                                           blank_run::noRuns()),
                 verdict);
    }

private:
    // One library serves all the slots that read the built-in table or the papers. As a member it
    // lives as long as the test object, and so longer than the references those slots take from
    // the of() calls.
    ContentLibrary m_library;
};

// The moc file included after this line holds the meta-object code for the Q_OBJECT class. The
// class is declared in a source file and not in a header, so that code has to be included here,
// after the declaration, or the slots could not be found and run.
EXAM_TEST(WordedBlanksTest)
#include "tst_worded_blanks.moc"
