// Every built-in paper set handed in as a learner hands it in, in its own exam window: the keyed bubble of
// every choice question chosen and the expected answer of every blank typed key by key (both from the
// paper's table in tests/content, never from the bank) mark all 70 items right for 100 points; so does
// every other right form of a blank listed below, typed in its place.
#include "../content/PaperSetTables.h"
#include "ExamWindowRun.h"
#include "PaperFixture.h"
#include "PaperLook.h"

#include "content/PaperSet.h"
#include "platform/DesktopPlatform.h"
#include "written_exam/WrittenExamWindow.h"

#include <QLineEdit>

namespace {

// The loops that count the nodes of set 10 [8] other than its expected answer: each condition that a
// node is left, each way of adding one, the two statements in either order.
QStringList countingLoops()
{
    QStringList loops;
    for (const QString condition : {"head!=NULL", "head!=0", "head"}) {
        for (const QString step : {"n++;", "++n;", "n+=1;", "n=n+1;"}) {
            loops << QStringLiteral("while(%1){%2head=head->next;}").arg(condition, step)
                  << QStringLiteral("while(%1){head=head->next;%2}").arg(condition, step);
        }
    }
    loops.removeFirst();  // the expected answer
    return loops;
}

// The right answers of each set other than its expected ones, by blank: what a careful teacher accepts in
// the exam. They are the bank's further accepted answers, the alternatives that an expected answer joins
// with 或 (alone or joined again in another order), forms that differ from the expected answer only in blanks outside
// literals, width or quotes, a statement with one ";" more where the listing writes its own after the blank, conditions
// in another order or form, a worded answer with a full stop, the forms of the table of worded answers, the words of
// the question beside a blank in words, a count with its unit, a half as a teacher writes it, a term without the 型 or
// 性 its key adds, an English name or a lower-case abbreviation of the table, a character as C writes it, a number with
// a full stop, and code that is the same C in the blank's place: redundant brackets, a mirrored comparison or swapped
// operands, an index for a pointer, a constant by its value, a step of one written another way, the size of what a
// pointer points to, a statement in braces.
const QMap<int, QMap<int, QStringList>> OtherForms{
    {1,
     {
         {2, {"物理结构", "数据的存储结构", "物理存储结构"}},
         {3, {"封装性", "封装特性", "encapsulation"}},
         {4, {"G D B F K C A", "GDBFKCA。", "G、D、B、F、K、C、A"}},
         {5, {"驱动程序", "测试驱动模块"}},
         {8,
          {"p=(double*)malloc(sizeof(double))", "p = (double *) malloc(sizeof(double))",
           "p=(double*)malloc(sizeof(double));", "p=malloc(sizeof(double))", "p=malloc(sizeof(double));",
           "p=(double *)malloc(sizeof(*p))"}},
         {10, {"10*t", "(t*10)", "(10*t)"}},
         {13, {"*t!='\\0'", "*t!=0", "*t != '\\0'", "'\\0'!=*t", "t[0]", "*t!='\\000'", "0!=t[0]"}},
         {17, {">=1", "!=0", ">'\\0'"}},
         {19, {"*(a[0]+i)", "i[a[0]]"}},
         {20, {"*(b[i]+0)", "*b[i]"}},
         {1, {"attribute"}},
     }},
    {2,
     {
         {1,
          {"便于插入和删除", "便于插入、删除操作", "插入和删除操作方便", "插入和删除方便", "插入删除方便",
           "便于插入删除", "插入、删除方便", "便于插入、删除", "便于插入删除操作", "便于插入与删除",
           "插入、删除操作方便", "插入删除操作方便", "便于删除和插入"}},
         {3, {"概要设计", "概要设计。"}},
         {5,
          {"1对多", "一对多", "1:N", "1：N", "1:n", "一对多联系", "一对多的联系", "1对N", "一对多关系", "一对多（1:N）",
           "1:M", "一对M"}},
         {6, {"a=1,b=2,c=3", "a=1，b=2，c=3 ", "a=1,b=2,c=3　"}},
         {12, {"(*s-*t)", "*s - *t", "(*s)-(*t)", "*s-(*t)", "s[0]-*t"}},
         {14,
          {"连接两个字符数组中的字符串", "连接两个字符串", "字符串连接", "连接字符串", "字符串的连接",
           "将两个字符串连接起来", "把两个字符串连接起来", "将两个字符串连接"}},
         {18, {"return(j)", "return j;", "return(j);", "return j ;"}},
         {19, {"n/base", "n/16", "n/(16)", "n/16或n/base"}},
         {20, {"*(c+i)", "i[c]"}},
         {11, {"'j'", "字符j"}},
     }},
    {3,
     {
         {1, {"空间复杂度", "空 间 复 杂 度"}},
         {2, {"内模式", "物理模式", "存储模式"}},
         {3, {"白盒测试", "白盒测试方法"}},
         {5, {"选择运算", "选择操作"}},
         {6, {"8,10"}},
         {8,
          {"p=(struct aa *)malloc(sizeof(struct aa))", "p=(struct aa*)malloc(sizeof(struct aa));",
           "p=malloc(sizeof(struct aa));", "p=malloc(sizeof(struct aa))"}},
         {10, {"b=i+1;", "b=1+i", "(b=i+1);"}},
         {13, {"b[i][j]+a[i][j]"}},
         {17, {"0", "'\\000'", "'\\x0'", "'\\00'", "0x0"}},
         {18, {"&s[0]"}},
         {19, {"\"a1.dat\",\"w\"", "\"a1.dat\",\"w+\"", "“a1.dat” , “w+”"}},
         {20, {"++n;", "n+=1;", "n=n+1;"}},
         {4, {"数据的独立性", "data independence"}},
         {16, {"指向", "指向结构体成员", "指向运算符->"}},
     }},
    {4,
     {
         {2, {"软件开发技术"}},
         {3, {"结构化设计方法", "结构化设计方法。"}},
         {4, {"引用完整性", "参照完整性约束"}},
         {5, {"概念模型", "概念数据模型"}},
         {7, {"10　　11", "10 11", " 10  11"}},
         {10, {"n/=10", "n=n/10", "n/=10;", "n=n/10;", "n/=012", "n/=0xA"}},
         {11, {"i%2!=0", "i%2", "i%2==1", "(i%2==1)", "1==i%2", "0!=i%2"}},
         {15, {"\"rb\""}},
         {16,
          {"*++t", "*(++t)!='\\0'", "*++t!='\\0'", "*(++t)!=0", "*++t!=0", "*++t != '\\0'", "(++t)[0]", "'\\0'!=*++t"}},
         {17, {"(x+8)", "( x + 8 )", "8+x"}},
         {20, {"*(s++)"}},
         {1, {"环形链表"}},
     }},
    {5,
     {
         {1, {"取栈顶元素", "读取栈顶元素", "取栈顶", "读栈顶"}},
         {2, {"封装性"}},
         {4,
          {"数据库管理系统", "DBMS", "数据库管理系统（DBMS）", "数据库管理系统(DBMS)", "数据库管理系统。", "dbms",
           "DBMS或数据库管理系统"}},
         {5, {"检索", "查询操作"}},
         {6, {"100  300  400  ", "100　　300　　400", "100 300 400", " 100 300 400"}},
         {17, {"4行"}},
         {18, {"1个", "一个"}},
         {11, {"s=0;"}},
         {13, {"t[3]", "*(t+3)", "*(3+t)", "3[t]", "(*(t+3))", "(t[3])", "* ( t + 3 )", "*(t+3)或t[3]"}},
         {14,
          {"字符串比较", "比较两个字符串", "比较两个字符串的大小", "比较字符串", "比较字符串的大小",
           "比较两个字符串大小", "比较字符串大小"}},
         {15, {"sp=str[0];", "sp=*str"}},
         {16, {"sp=str[i];"}},
         {19, {"double y;", "long double y;"}},
         {20, {"struct stu*"}},
         {3, {"变换"}},
     }},
    {6,
     {
         {2, {"序言性注释"}},
         {4, {"共享", "数据共享"}},
         {6, {"printf(\"a=%d,b=%d\",a,b);", "printf ( \"a=%d,b=%d\" , a , b ) ;", "printf(\"a=%d,b=%d\\n\",a,b);"}},
         {7,
          {"a+b>c&&a+c>b&&b+c>a", "a+b>c&&b+c>a&&c+a>b", "(a+b)>c&&(b+c)>a&&(a+c)>b", "c+a>b&&b+a>c&&c+b>a",
           "((b+a)>c)&&((c+a)>b)&&((c+b)>a)", "c<a+b && b<a+c && a<b+c", "a<(b+c)&&c<(a+b)&&b<(a+c)",
           "(c<b+a)&&(b<c+a)&&(a<c+b)", "b<(c+a)&&a<(c+b)&&c<(b+a)", "(b+c>a)&&(a+c>b)&&(a+b>c)"}},
         {12, {"&p[n]"}},
         {14,
          {"4,不确定", "4,随机值", "4,不定值", "4,不确定值", "4,随机数", "4,不确定的值", "4，不确定的值", "4，不定值。",
           "4,垃圾值"}},
         {15, {"i<=9", "10>i"}},
         {16, {"j%3"}},
         {17, {"return(0)", "return 0;", "return(0);"}},
         {18, {"return(1)", "return 1;", "return(1);"}},
         {19, {"++ch", "ch+=1", "ch=ch+1", "ch++;", "++ch;"}},
         {20, {"putchar('\\n')", "printf(\"\\n\")", "printf(\"\\n\");", "putchar('\\n');"}},
         {1, {"n÷2", "0.5n", "二分之n"}},
         {3, {"逻辑结构", "内部结构", "内部逻辑结构"}},
         {5, {"逻辑联系"}},
     }},
    {7,
     {
         {1,
          {"空间复杂度、时间复杂度", "空间复杂度与时间复杂度", "空间复杂度,时间复杂度", "空间复杂度，时间复杂度",
           "空间复杂度及时间复杂度"}},
         {2, {"物理结构"}},
         {3, {"可复用性", "重用性", "复用性"}},
         {5, {"完善性维护"}},
         {6,
          {"max=(a>b)?a:b", "max=a>b?a:b;", "max=a>b?a:b", "max = (a > b) ? a : b;", "max=(a>b?a:b);", "max=(a>b?a:b)",
           "max=(a<b)?b:a;", "max=(a<b)?b:a", "max=b<a?a:b;"}},
         {7, {"double", "双精度型", "double型", "double类型", "双精度", "双精度类型", "双精度实型", "双精度浮点型"}},
         {14, {"struct st", "ex"}},
         {15, {"*pk=a[i];"}},
         {16, {"pk", "&*pk"}},
         {18, {"02", "0x2", "'\\2'"}},
         {19, {"p", "p!=0", "(p!=NULL)", "NULL!=p"}},
         {20, {"(*p).next", "( * p ) . next", "p[0].next"}},
     }},
    {8,
     {
         {1, {"排错", "程序调试", "纠错"}},
         {2, {"O(nlog₂n)",  "O(nlogn)",    "O(n*log2n)",   "O(n*log₂n)", "O(n log2 n)", "O(n log n)", "O(n  log2  n)",
              "O(n log2n)", "O(nlog2 n)",  "O(n*log2 n)",  "O(n log₂n)", "O(n logn)",   "O(nlog n)",  "O(n*logn)",
              "O(n*log n)", "O(n log₂ n)", "O(n*log2(n))", "nlog2n",     "O(nlog2n)。", "nlog2n次"}},
         {4, {"一对多", "1对多", "1：N", "1:N", "1:n", "1对N", "一对多（1:N）", "一对多联系", "一对多的联系", "1:M"}},
         {5, {"关系数据模型", "关系型", "关系"}},
         {7,
          {"p=(double*)malloc(sizeof(double))", "p=(double *)malloc(sizeof(double));", "p=malloc(sizeof(double))",
           "p=malloc(sizeof(double));"}},
         {10, {"ar=9  ar=9  ar=11  ", "ar=9 ar=9 ar=11", "　ar=9  ar=9  ar=11  "}},
         {11, {"#include <stdio.h>", "#include \"stdio.h\""}},
         {13,
          {"求出数组元素的平均值", "求数组元素的平均值", "求数组元素平均值", "求数组的平均值", "计算数组元素的平均值",
           "求平均值", "求数组a中n个元素的平均值", "求数组的平均数", "求n个数的平均值", "返回数组元素的平均值"}},
         {14, {"*n=j;"}},
         {16, {"a[j]<a[i]", "*(a+i)>*(a+j)"}},
         {17, {"i<=n-1"}},
         {19, {"(feof(fp)==0)", "( !feof(fp) )", "(0==feof(fp))"}},
         {20, {"getc(fp)", "fgetc(fp);", "getc(fp);"}},
     }},
    {9,
     {
         {2, {"层次数据模型", "层次"}},
         {5, {"数据的物理独立性", "物理数据独立性"}},
         {9, {"{k=p;}"}},
         {11, {"#include \"a:\\myfile.txt\"", "#include <a:\\myfile.txt>"}},
         {12, {"high<=low", "(low>=high)"}},
         {15, {"p*=i", "p=p*i;", "p*=i;", "p=i*p"}},
         {16, {"p/=i", "p=p/i;", "p/=i;"}},
         {19, {"(*p).data"}},
         {4, {"变换型数据流图"}},
     }},
    {10,
     {
         {1, {"中序遍历", "inorder"}},
         {3, {"测试用例"}},
         {4, {"概念", "概念级", "概念模式", "概念级模式"}},
         {6, {"a+1", "(1+a)"}},
         {7, {"不确定", "未定义", "结果不确定", "值不确定", "未定义行为"}},
         {8, countingLoops() << "while (head != NULL) { n++; head = head->next; }"},
         {13, {"q<=p+n-1", "p+n>q"}},
         {15, {"b[i][j]<b[i][t]", "*(b[i]+j)<*(b[i]+t)"}},
         {18, {"sub(&a,&b);"}},
         {19, {"struct link* head"}},
         {20, {"(*head).next", "head[0].next"}},
         {2, {"模块化设计"}},
     }},
};

// Forms that a careless folding or rewriting would take and the marking must not: the blanks of a keyboard input
// line changed (a blank before it too: scanf reads it), the numbers of an output run together or printed as a misread
// program prints them, a blank put inside a literal, a header name, an operator or a number, a full-width sign inside
// a literal (the program holds that sign, not its ASCII form); operands swapped where C does not allow it; a
// statement in braces without its ";"; and a form that the question's own words rule out (set 7 [1] names the
// storage first, so the two terms come in that order; set 2 [4] names 确认测试 and asks for its other name; set 7 [6]
// asks for a conditional expression, so an if statement that does the same is wrong); a sequence of nodes
// reversed, another relation, another header, a sum for an average, the smaller for the larger, and an output with
// a full stop; a hedge that joins a wrong form to a right one with 或, a count in another unit, a malformed numeral.
const QMap<int, QMap<int, QStringList>> WrongForms{
    {1, {{4, {"ACKFBDG", "A C K F B D G"}}, {6, {"88。。"}}}},
    {2,
     {{4, {"确认测试"}},
      {5, {"多对一"}},
      {6, {"a=1, b=2, c=3", " a=1,b=2,c=3", "　a=1，b=2，c=3", " a=1，b=2，c=3 "}},
      {12, {"*t-*s"}}}},
    {3, {{9, {"6. 6", "6.6。"}}, {17, {"'＼0'"}}, {19, {"\" a1.dat\",\"w+\""}}}},
    {4, {{7, {"1011", "12 11"}}, {10, {"n/ =10"}}, {11, {"i%2= =1"}}, {20, {"*s+ +"}}}},
    {5,
     {{4, {"数据库管理系统或数据库系统"}},
      {6, {"100300400", "100 200 300"}},
      {13, {"*t+3", "t[3];", "t[3]或t[4]"}},
      {18, {"1个字节", "一字节"}}}},
    {6,
     {{6, {"printf(\"a=%d, b=%d\",a,b);"}},
      {7, {"a+b>c& &a+c>b&&b+c>a"}},
      {15, {"i< =9"}},
      {20, {"printf(\" \\n\")"}}}},
    {7, {{1, {"时间复杂度和空间复杂度"}}, {6, {"if(a>b)max=a;else max=b;", "max=a>b?b:a;"}}, {20, {"p- >next"}}}},
    {8,
     {{4, {"多对一的联系"}},
      {10, {"ar=9ar=9ar=11", "ar=11 ar=9 ar=9"}},
      {11, {"#include < stdio.h>", "#include<stdlib.h>"}},
      {3, {"三十十九"}},
      {13, {"求数组元素之和"}}}},
    {9, {{5, {"物理独立"}}, {9, {"{k=p}"}}, {16, {"p=i/p"}}}},
};

// A timed exam of one built-in set in its own exam window, opened by the exam notes.
class BuiltInPaperRun {
public:
    explicit BuiltInPaperRun(int setNumber)
        : exam(paper_fixture::windowOfSet(setNumber), ExamWindowRun::BuiltInBanks{}), m_setNumber(setNumber)
    {
        m_window = exam.openForExam(paper_fixture::setName(setNumber));
    }

    // Chooses the keyed bubble of every choice question and types every blank's expected answer, both from
    // the paper's table, or the form given instead of a blank's answer; empty when all went in, else what
    // did not.
    // The expected answer of blank j as the paper shows it, with its 或 where it joins right forms ("n/base或n/16",
    // "一对多（或1:N）"): the whole key is right.
    QString expectedForm(int j) const { return paper_tables::table(m_setNumber)->answers.at(j - 1); }

    QString answerFromTable(const QMap<int, QString>& instead = {})
    {
        const paper_tables::SetTable* table = paper_tables::table(m_setNumber);
        if (!table)
            return QStringLiteral("the paper set has no table");
        if (!m_window || !m_window->isVisible())
            return QStringLiteral("the paper set or its exam window is missing");
        for (int q = 1; q <= 50; ++q) {
            exam.clickCell(q);
            exam.choose(q, table->keys.at(q - 1));
        }
        for (int j = 1; j <= 20; ++j) {
            if (!typeBlank(j, instead.value(j, expectedForm(j))))
                return QStringLiteral("blank %1").arg(j);
        }
        return {};
    }

    // Types the text into blank j's box with the keyboard; false when the box does not hold the text then.
    bool typeBlank(int j, const QString& text)
    {
        exam.typeBlankKeys(j, text);
        const QLineEdit* box = exam.blankBox(j);
        return !QTest::currentTestFailed() && box && box->text() == text;
    }

    // Hands the paper in by "交卷"; empty when the exam result shows 70 right, none wrong or unanswered,
    // and 100 points, else the figures and what stands in each blank marked wrong.
    QString handInFaults()
    {
        exam.handIn();
        const QStringList figures = resultFigures();
        if (figures == QStringList{"70", "0", "0", "100"})
            return {};
        QStringList faults{QStringLiteral("set %1: right, wrong, unanswered, score: %2")
                               .arg(m_setNumber)
                               .arg(figures.join(QStringLiteral(", ")))};
        for (const int j : blanksNotRight()) {
            const QLineEdit* box = exam.blankBox(j);
            faults << QStringLiteral("blank %1 \"%2\" is not marked right").arg(j).arg(box ? box->text() : QString());
        }
        return faults.join(QLatin1Char('\n'));
    }

    // What the exam result shows: right, wrong, unanswered, score.
    QStringList resultFigures()
    {
        return exam.run.texts(QStringLiteral("Form13"), {"Label2", "Label4", "Label6", "Label8"});
    }

    // The blanks that the last hand-in did not mark right.
    QList<int> blanksNotRight()
    {
        QList<int> blanks;
        for (int j = 1; j <= 20; ++j) {
            if (forms::foreColor(exam.blankTag(j)) != card_look::Right)
                blanks << j;
        }
        return blanks;
    }

    ExamWindowRun exam;

private:
    int m_setNumber;
    WrittenExamWindow* m_window = nullptr;
};

}  // namespace

class BuiltInPaperHandInTest : public QObject {
    Q_OBJECT
private slots:
    void everyRightAnswerScoresFull_data() { paper_tables::addSetRows(); }

    void everyRightAnswerScoresFull()
    {
        QFETCH(int, setNumber);
        BuiltInPaperRun paper(setNumber);
        const QString answered = paper.answerFromTable();
        QVERIFY2(answered.isEmpty(), qPrintable(answered));
        QString faults = paper.handInFaults();
        QVERIFY2(faults.isEmpty(), qPrintable(faults));

        // Round r types the r-th other form of every blank that has one; the other boxes keep what they hold.
        const QMap<int, QStringList> others = OtherForms.value(setNumber);
        for (int round = 0;; ++round) {
            bool typed = false;
            for (auto blank = others.begin(); blank != others.end(); ++blank) {
                if (round < blank->size()) {
                    QVERIFY2(paper.typeBlank(blank.key(), blank->at(round)),
                             qPrintable(QStringLiteral("blank %1: %2").arg(blank.key()).arg(blank->at(round))));
                    typed = true;
                }
            }
            if (!typed)
                break;
            faults = paper.handInFaults();
            QVERIFY2(faults.isEmpty(), qPrintable(faults));
        }

        // Every further right form that the bank gives stands in the tables above: none is taken
        // unreviewed. An accepted answer stands there as it is, each form of a condition in some form of
        // the blank, and a statement with one ";" more and a wrong form of an exact blank once at least.
        const PaperSet& set = PaperSet::of(paper.exam.run.content, setNumber);
        for (int j = 1; j <= 20; ++j) {
            const BlankMarking marking = set.blankMarking(50 + j);
            const QStringList forms = others.value(j);
            QStringList lacking;
            for (const QString& form : marking.accepted) {
                if (!forms.contains(form))
                    lacking << form;
            }
            for (const QStringList& condition : marking.conditions) {
                for (const QString& form : condition) {
                    if (forms.filter(form).isEmpty())
                        lacking << form;
                }
            }
            if (marking.semicolonAfter && forms.filter(QRegularExpression(QStringLiteral(";\\s*$"))).isEmpty())
                lacking << QStringLiteral("a form with one \";\" more");
            if (marking.exact && !WrongForms.value(setNumber).contains(j))
                lacking << QStringLiteral("a wrong form of its exact blanks");
            QVERIFY2(lacking.isEmpty(), qPrintable(QStringLiteral("blank %1 takes what the test's tables lack: %2")
                                                       .arg(j)
                                                       .arg(lacking.join(QStringLiteral(", ")))));
        }
    }

    void wrongFormsAreMarkedWrong_data()
    {
        QTest::addColumn<int>("setNumber");
        for (auto set = WrongForms.begin(); set != WrongForms.end(); ++set)
            QTest::newRow(qPrintable(QStringLiteral("set %1").arg(set.key()))) << set.key();
    }

    // Each wrong form typed in place of its blank's expected answer is marked wrong, and nothing else. Round
    // r types the r-th wrong form of every blank that has one and the expected answer in every other blank.
    void wrongFormsAreMarkedWrong()
    {
        QFETCH(int, setNumber);
        BuiltInPaperRun paper(setNumber);
        const QMap<int, QStringList> forms = WrongForms.value(setNumber);
        for (int round = 0;; ++round) {
            QMap<int, QString> wrong;
            for (auto blank = forms.begin(); blank != forms.end(); ++blank) {
                if (round < blank->size())
                    wrong.insert(blank.key(), blank->at(round));
            }
            if (wrong.isEmpty())
                break;
            if (round == 0) {
                const QString answered = paper.answerFromTable(wrong);
                QVERIFY2(answered.isEmpty(), qPrintable(answered));
            } else {
                for (const int j : forms.keys())
                    QVERIFY2(paper.typeBlank(j, wrong.value(j, paper.expectedForm(j))), qPrintable(wrong.value(j)));
            }
            paper.exam.handIn();
            QCOMPARE(paper.blanksNotRight(), wrong.keys());
            const int count = int(wrong.size());
            QCOMPARE(paper.resultFigures(), (QStringList{QString::number(70 - count), QString::number(count), "0",
                                                         QString::number(100 - 2 * count)}));
        }
    }

    // Right forms that no reading of C proves the same as the key, which the desktop's runner takes by running
    // the paper's program with them: the hand-in marks the paper full.
    void formsRightByARun_data()
    {
        QTest::addColumn<int>("setNumber");
        QTest::addColumn<int>("blank");
        QTest::addColumn<QString>("form");
        QTest::newRow("a float constant for a float") << 3 << 9 << "6.6f";
        QTest::newRow("a floating constant in a sum of doubles") << 4 << 17 << "x+8.0";
        QTest::newRow("at least for more than") << 7 << 6 << "max=(a>=b)?a:b;";
        QTest::newRow("a tie that changes nothing") << 8 << 16 << "a[i]>=a[j]";
        QTest::newRow("unequal for less in a counting loop") << 8 << 17 << "i!=n";
        QTest::newRow("two names set at once") << 5 << 11 << "s=i=0";
        QTest::newRow("the arguments of a swap the other way") << 10 << 18 << "sub(t2,t1);";
        // Right as the bank's further form prints, with a line's end that the key leaves out.
        QTest::newRow("another conversion with the bank's line's end") << 6 << 6 << "printf(\"a=%i,b=%i\\n\",a,b);";
    }

    void formsRightByARun()
    {
        QFETCH(int, setNumber);
        QFETCH(int, blank);
        QFETCH(QString, form);
        platform::DesktopPlatform desktop;
        BuiltInPaperRun paper(setNumber);
        const PaperSet& set = PaperSet::of(paper.exam.run.content, setNumber);
        const int item = PaperSet::ChoiceCount + blank;
        if (desktop.blankRunner().judge(set, item, paper.expectedForm(blank)) == blank_run::Outcome::NotRun)
            QSKIP("the desktop platform runs no code blank in this build");
        paper.exam.run.platform.runner = &desktop.blankRunner();
        const QString answered = paper.answerFromTable({{blank, form}});
        QVERIFY2(answered.isEmpty(), qPrintable(answered));
        const QString faults = paper.handInFaults();
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }
};

EXAM_TEST(BuiltInPaperHandInTest)
#include "tst_built_in_papers.moc"
