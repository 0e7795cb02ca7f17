/*
 * Records what forty numbered sets of machine exercises must contain and how the C functions in
 * their model answers must behave. One function per set fills a SetRow with the shape of its
 * fill-in, modification and design question, rules for single lines, and listings. A listing names
 * a range of answer lines that hold a function, the declarations it needs, a main to go with it
 * and the output expected from the pair. rows() collects the sets in a map on first use, and row()
 * looks one up by number. Rules, sections and listings count the same answer lines, so an inserted
 * line shifts the numbers in all three.
 */
#include "MachineSetTables.h"

#include <QMap>

namespace machine_tables {

namespace {

using T = MachineQuestionType;
using Rule = LineRule;

// This and the strings below are objects with static storage, while the sets read them later, when
// rows() is first called. A call to row() from the initialiser of a static object in another
// source file could come before these are constructed.
const QString Blanks40(40, QLatin1Char(' '));

const QString AnswerHeading = QStringLiteral("正确答案：");
const QString FunCorrected = QStringLiteral("正确的fun()函数如下：");
const QString ErrorHeading = QStringLiteral("错处及改正答案：");
// These four sentences are shared word for word by several sets. They differ in whether the
// program or fun is to be corrected and in the verb, 得出 or 统计出. Sets 13, 14, 17 and 33 use close
// variants and write them out in place, so replacing those with a constant would change the
// expected text.
const QString CorrectProgram = QStringLiteral("请改正程序中的错误，使它能得出正确的结果。");
const QString CountProgram = QStringLiteral("请改正程序中的错误，使它能统计出正确的结果。");
const QString CountFun = QStringLiteral("请改正函数fun中的错误，使它能统计出正确的结果。");
const QString FunCorrect = QStringLiteral("请改正函数fun中的错误，使它能得出正确的结果。");

// By default the whole line has to agree, including blanks and the width of punctuation. Pattern
// takes a regular expression instead, and StartsWith compares the beginning.
Rule question(T type, int line, const QString& expected, Rule::Match match = Rule::Exact)
{
    return {type, Text::Question, line, expected, match};
}

// Lines count from 1 over the whole answer, with headings and analysis included.
Rule answer(T type, int line, const QString& expected, Rule::Match match = Rule::Exact)
{
    return {type, Text::Answer, line, expected, match};
}

// The sample run of a corrected function: keyboard input ends with "<回车>".
Rule typedLine(int line)
{
    // The pattern has no anchor, so the marker alone is asked for and the typed value stays open.
    // Patterns in this table write ^ or $ where the position matters.
    return answer(T::Modify, line, QStringLiteral("<回车>"), Rule::Pattern);
}

// A main for fun(score, m, below), which returns how many scores lie below the average: it prints the
// count and the scores below.
QString belowAverageDriver(const QString& scores, int count)
{
    // The first arg() fills %1 with the scores and the second puts the count into every %2; the %d
    // of printf is left alone because no digit follows the percent sign. The count must equal the
    // number of scores, as it sizes both arrays. The raw string keeps \n as two characters, which
    // the C compiler of the listing then reads as an escape. For 55, 60, 75, 80, 90 the average is
    // 72 and the output "2: 55 60".
    return QStringLiteral(R"c(int main(void)
{
    int score[%2] = {%1}, below[%2], n, i;
    n = fun(score, %2, below);
    printf("%d:", n);
    for (i = 0; i < n; i++)
        printf(" %d", below[i]);
    printf("\n");
    return 0;
})c")
        .arg(scores)
        .arg(count);
}

// The eight scores of a list with a head node (h points to the head node) and a main that prints what
// fun(h) returns in the given format.
const QString ScoreListPrelude = QStringLiteral(R"c(#define N 8
struct slist
{
    double s;
    struct slist *next;
};
typedef struct slist STREC;)c");

QString scoreListDriver(const QString& format)
{
    // Needs ScoreListPrelude in front of it for N and STREC. nodes[0] is the head node and its
    // score is never set, so fun has to start at h->next; the eight scores sit in nodes[1] to
    // nodes[8], and the last link is null. The format takes the place of %1 and so ends up inside
    // the string of printf. The scores add up to 629, which gives a highest score of 91 and an
    // average of 78.625, the values that sets 16 and 39 expect.
    return QStringLiteral(R"c(int main(void)
{
    double s[N] = {85, 76, 69, 85, 91, 72, 64, 87};
    STREC nodes[N + 1];
    int i;
    for (i = 0; i < N; i++) {
        nodes[i + 1].s = s[i];
        nodes[i].next = &nodes[i + 1];
    }
    nodes[N].next = NULL;
    printf("%1\n", fun(nodes));
    return 0;
})c")
        .arg(format);
}

// The model answers of sets 1 to 10 carry an analysis after the code, and for that reason these
// sets fill in sections; from set 11 on the answer is the code or the corrections alone.
SetRow set01()
{
    SetRow set;
    set.number = 1;
    // The first blank reads "x>=0.0或x>=0": a score of 0 is a score, and only a negative one ends the input.
    set.fillIn = {1,
                  QStringLiteral("main"),
                  {},
                  {AnswerHeading, QStringLiteral("【1】x>=0.0或x>=0　"), QStringLiteral("【2】x<amin或x<=amin　")}};
    set.modify = {1, ModifyTail::SourceNote, {}, {}, ModifyAnswer::CorrectedFunction, 24};
    set.design = {2, 1, QStringLiteral("fun()"), Blanks40, {}, true, 16};
    set.rules = {
        question(T::Modify, 1, QStringLiteral("给定程序MODI1.C中,函数fun()的功能是:计算整数n的阶乘.")),
        question(T::Design, 1,
                 QStringLiteral(
                     "编写函数fun(),它的功能是:判断字符串是否是回文,若是回文,则返回1,主函数中输出:YES;否则,函数返回0,"
                     "主函数中输出:NO.回文是指顺读和倒读都一样的字符串.")),
        question(T::Design, 2, QStringLiteral("例如:字符串LEVEL是回文,而123312就不是回文.")),
        answer(T::Modify, 1, FunCorrected),
        answer(T::Modify, 8, QStringLiteral("程序的运行结果如下：")),
        typedLine(9),
        answer(T::Modify, 11, QStringLiteral("试题分析：")),
        answer(T::Design, 13, QStringLiteral("设计思想")),
    };
    set.sections = {{T::Modify, 12, {12, 15, 20, 21}}, {T::Design, 13, {}}};
    set.listings = {
        {T::Modify,
         2,
         7,
         {},
         QStringLiteral(R"c(int main(void)
{
    printf("%d! = %f\n", 6, fun(6));
    return 0;
})c"),
         QStringLiteral("6! = 720.000000")},
        {T::Design,
         2,
         12,
         {},
         QStringLiteral(R"c(int main(void)
{
    char a[] = "LEVEL", b[] = "123312", c[] = "abcba";
    printf("%s %s %s\n", fun(a) ? "YES" : "NO", fun(b) ? "YES" : "NO", fun(c) ? "YES" : "NO");
    return 0;
})c"),
         QStringLiteral("YES NO YES")},
    };
    return set;
}

SetRow set02()
{
    SetRow set;
    set.number = 2;
    set.fillIn = {1, {}, {}, {AnswerHeading, QStringLiteral("【1】fopen(fname,“w”)　"), QStringLiteral("【2】ch　")}};
    set.modify = {3, ModifyTail::SourceNote, {}, {}, ModifyAnswer::CorrectedFunction, 32};
    // Six blanks stand here where the sets other than 2 and 7 pass Blanks40.
    set.design = {1, 1, QStringLiteral("fun()"), QStringLiteral("      "), {}, true, 15};
    set.rules = {
        question(T::Modify, 2, QStringLiteral("^      \\S"), Rule::Pattern),
        question(T::Modify, 3, QStringLiteral("\\S      $"), Rule::Pattern),
        answer(T::Modify, 1, FunCorrected),
        answer(T::Modify, 13, QStringLiteral("程序的运行结果如下")),
        typedLine(14),
        answer(T::Modify, 15, QStringLiteral("试题分析:")),
        answer(T::Design, 12, QStringLiteral("设计思想")),
    };
    set.sections = {{T::Modify, 16, {16, 19, 29}}, {T::Design, 12, {}}};
    // The value 8.391667 is 2/1 + 3/2 + 5/3 + 8/5 + 13/8, five terms for fun(5). The second
    // program expects the numbers up to 1000 that 7 or 11 divides but not both: 142 + 90 - 2 * 12
    // = 208. It prints samples from the list, of which the eleventh is 49 and the last 994.
    set.listings = {
        {T::Modify,
         2,
         12,
         {},
         QStringLiteral(R"c(int main(void)
{
    printf("%f\n", fun(5));
    return 0;
})c"),
         QStringLiteral("8.391667")},
        {T::Design,
         2,
         11,
         {},
         QStringLiteral(R"c(int main(void)
{
    int a[1000], n;
    fun(a, &n);
    printf("%d %d %d %d %d %d\n", n, a[0], a[1], a[2], a[10], a[n - 1]);
    return 0;
})c"),
         QStringLiteral("208 7 11 14 49 994")},
    };
    return set;
}

SetRow set03()
{
    SetRow set;
    set.number = 3;
    set.fillIn = {1,
                  QStringLiteral("creat"),
                  {},
                  {AnswerHeading, QStringLiteral("【1】(struct list *)　"), QStringLiteral("【2】(struct list *)　"),
                   QStringLiteral("【3】return(h);或return h;　")}};
    set.modify = {3, ModifyTail::SourceNote, {}, {}, ModifyAnswer::CorrectedFunction, 20};
    set.design = {1, 1, QStringLiteral("fun()"), Blanks40, {}, true, 26};
    // The heading of the design analysis begins with a blank and has no colon, while that of the
    // modification ends in an ASCII colon. The rules are exact, so both stay as they are.
    set.rules = {
        question(T::Modify, 3, QString()),
        answer(T::Modify, 1, FunCorrected),
        answer(T::Modify, 8, QStringLiteral("试题分析:")),
        answer(T::Design, 16, QStringLiteral(" 试题分析")),
    };
    set.sections = {{T::Modify, 9, {9, 13, 16}}, {T::Design, 17, {17, 20, 25}}};
    // The swap works through pointers, which the exchanged values after the call prove. The
    // strings for the word count have a double blank inside and a blank at the end, so a function
    // that counts blanks instead of words would miss 5 and 4; "one" covers a line with no blank.
    set.listings = {
        {T::Modify,
         2,
         7,
         {},
         QStringLiteral(R"c(int main(void)
{
    int a = 8, b = 3;
    fun(&a, &b);
    printf("a=%d b=%d\n", a, b);
    return 0;
})c"),
         QStringLiteral("a=3 b=8")},
        {T::Design,
         2,
         15,
         {},
         QStringLiteral(R"c(int main(void)
{
    char a[] = "this is a  short line", b[] = "words  and more words ", c[] = "one";
    printf("%d %d %d\n", fun(a), fun(b), fun(c));
    return 0;
})c"),
         QStringLiteral("5 4 1")},
    };
    return set;
}

SetRow set04()
{
    SetRow set;
    set.number = 4;
    set.fillIn = {1,
                  {},
                  {},
                  {AnswerHeading, QStringLiteral("【1】m<t/2-2;　"), QStringLiteral("【2】n=m+2;　"),
                   QStringLiteral("【3】s[m]>s[n]　")}};
    set.modify = {2, ModifyTail::CorrectFun, {}, {}, ModifyAnswer::CorrectedFunction, 19};
    set.design = {3, 1, QStringLiteral("fun()"), Blanks40, {}, true, 23};
    set.rules = {
        answer(T::Modify, 1, FunCorrected),
        answer(T::Modify, 11, QStringLiteral("试题分析：")),
        answer(T::Design, 12, QStringLiteral("试题分析")),
    };
    set.sections = {{T::Modify, 12, {12, 15, 18}}, {T::Design, 13, {13, 16, 20}}};
    // The first string has six capitals and eight small letters, with digits between that belong
    // to neither. The second array is sorted into ranges of a hundred with 500 and more in the
    // last: 85 and 99 make the first 2, 120 and 199 the second, and 510 and 600 the last. The
    // values 99, 199 and 400 lie at the borders of their ranges.
    set.listings = {
        {T::Modify,
         2,
         10,
         {},
         QStringLiteral(R"c(int main(void)
{
    char s[] = "AAaaBBb123CCccccd";
    int upper = 0, lower = 0;
    fun(s, &upper, &lower);
    printf("upper=%d,lower=%d\n", upper, lower);
    return 0;
})c"),
         QStringLiteral("upper=6,lower=8")},
        {T::Design,
         2,
         11,
         {},
         QStringLiteral(R"c(int main(void)
{
    int a[10] = {85, 120, 230, 345, 460, 510, 99, 199, 400, 600}, b[6], i;
    fun(a, 10, b);
    for (i = 0; i < 6; i++)
        printf(i ? ",%d" : "%d", b[i]);
    printf("\n");
    return 0;
})c"),
         QStringLiteral("2,2,1,1,2,2")},
    };
    return set;
}

SetRow set05()
{
    SetRow set;
    set.number = 5;
    // The last entry is a line with nothing but a full-width blank, and it belongs to the answer
    // like the others, which also end in such a blank.
    set.fillIn = {
        1,
        {},
        {},
        {AnswerHeading, QStringLiteral("【1】a/b　"), QStringLiteral("【2】s=fun(m);　"), QStringLiteral("　")}};
    set.modify = {2, ModifyTail::CorrectFun, {}, {}, ModifyAnswer::CorrectedFunction, 26};
    set.design = {2, 2, QStringLiteral("fun()"), Blanks40, {}, true, 25};
    set.rules = {
        answer(T::Modify, 1, FunCorrected),
        answer(T::Modify, 12, QStringLiteral("试题分析：")),
        answer(T::Design, 12, QStringLiteral("试题分析")),
        answer(T::Design, 25, QStringLiteral("(4)字符串不能采用=进行赋值，只能通过strcpy()函数进行赋值。")),
    };
    set.sections = {{T::Modify, 13, {13, 17, 23}}, {T::Design, 13, {13, 16, 21}}};
    // pt holds 40 characters, enough for the seven joined letters and the terminator. The design
    // listing uses N and STREC without declaring them, so the prelude has to supply both; the
    // highest score, 95, stands in the middle of the array, so neither the first nor the last
    // element is a right answer by chance.
    set.listings = {
        {T::Modify,
         2,
         11,
         {},
         QStringLiteral(R"c(int main(void)
{
    char str[3][10] = {"abc", "CD", "EF"}, pt[40];
    fun(str, 3, pt);
    puts(pt);
    return 0;
})c"),
         QStringLiteral("abcCDEF")},
        {T::Design, 2, 11, QStringLiteral(R"c(#define N 5
typedef struct
{
    char num[10];
    double s;
} STREC;)c"),
         QStringLiteral(R"c(int main(void)
{
    STREC a[N] = {{"GA05", 85}, {"GA03", 76}, {"GA02", 69}, {"GA04", 95}, {"GA01", 91}}, m;
    fun(a, &m);
    printf("%s %.0f\n", m.num, m.s);
    return 0;
})c"),
         QStringLiteral("GA04 95")},
    };
    return set;
}

SetRow set06()
{
    SetRow set;
    set.number = 6;
    set.fillIn = {1,
                  QStringLiteral("select"),
                  {},
                  {AnswerHeading, QStringLiteral("【1】row　"), QStringLiteral("【2】a[row][colum]　")}};
    set.modify = {2, ModifyTail::CorrectFun, {}, {}, ModifyAnswer::CorrectedFunction, 29};
    set.design = {2, 1, QStringLiteral("fun()"), Blanks40, {}, true, 28};
    set.rules = {
        answer(T::Modify, 1, FunCorrected),
        answer(T::Modify, 13, QStringLiteral("程序的运行结束如下:")),
        typedLine(14),
        typedLine(15),
        answer(T::Modify, 17, QStringLiteral("试题分析：")),
        answer(T::Design, 15, QStringLiteral("试题分析")),
    };
    set.sections = {{T::Modify, 18, {18, 21, 27}}, {T::Design, 16, {16, 19, 26}}};
    // "abc" occurs at 0, 4 and 8, hence 3, and a substring longer than the string must give 0. The
    // second program lists the numbers up to 100 whose square ends in the number itself: 25 * 25 =
    // 625 and 76 * 76 = 5776, but 100 * 100 = 10000 does not end in 100.
    set.listings = {
        {T::Modify,
         2,
         12,
         {},
         QStringLiteral(R"c(int main(void)
{
    char str[] = "abcdabcfabcx", sub[] = "abc", longer[] = "abcdefghijklmnop";
    printf("%d %d\n", fun(str, sub), fun(sub, longer));
    return 0;
})c"),
         QStringLiteral("3 0")},
        {T::Design,
         2,
         14,
         {},
         QStringLiteral(R"c(int main(void)
{
    int x, found = 0;
    for (x = 0; x <= 100; x++)
        if (fun(x))
            printf(found++ ? " %d" : "%d", x);
    printf("\n");
    return 0;
})c"),
         QStringLiteral("0 1 5 6 25 76")},
    };
    return set;
}

SetRow set07()
{
    SetRow set;
    set.number = 7;
    set.fillIn = {
        1,
        QStringLiteral("scomp"),
        {},
        {AnswerHeading, QStringLiteral("【1】s1[i]==s2[i]  &&  s1[i]　"), QStringLiteral("【2】scomp(str1,str2)>0　")}};
    // The closing note is nearly the same in sets 7 to 10 but not quite: sets 8 and 10 have a
    // blank after the colon, sets 9 and 10 one before 注意, and sets 7 and 8 end in an exclamation
    // mark, 9 and 10 in a full stop. That is why each set writes its own.
    set.modify = {2,
                  ModifyTail::Own,
                  QStringLiteral("请改正函数createlink()中的错误，使它能计算出正确的结果。"),
                  QStringLiteral("注意：不要改动main()函数，不得增行或删行，也不得更改程序的结构！") + Blanks40,
                  ModifyAnswer::CorrectedFunction,
                  40};
    set.design = {1, 1, QStringLiteral("fun()"), QString(), {}, true, 28};
    set.rules = {
        question(T::Modify, 2, QString()),
        answer(T::Modify, 1, QStringLiteral("正确的createlink () 函数如下：")),
        answer(T::Modify, 17, QStringLiteral("试题分析：")),
        answer(T::Design, 13, QStringLiteral("试题分析")),
    };
    set.sections = {{T::Modify, 18, {18, 21, 22, 33}}, {T::Design, 14, {14, 18, 24}}};
    // createlink(5) returns a list with a head node, so printing starts at h->next and shows 0 to
    // 4. fun gets 4 as the number of strings although five are filled in: "****" lies outside the
    // range, and "a longer one" is the longest of the first four.
    set.listings = {
        {T::Modify, 2, 16, QStringLiteral(R"c(typedef struct aa
{
    int data;
    struct aa *next;
} NODE;)c"),
         QStringLiteral(R"c(int main(void)
{
    NODE *h = createlink(5), *p;
    for (p = h->next; p != NULL; p = p->next)
        printf(p == h->next ? "%d" : " %d", p->data);
    printf("\n");
    return 0;
})c"),
         QStringLiteral("0 1 2 3 4")},
        {T::Design,
         2,
         12,
         {},
         QStringLiteral(R"c(int main(void)
{
    char ss[10][81] = {"abc", "a longer one", "xy", "middle size", "****"};
    char *ps;
    fun(ss, 4, &ps);
    puts(ps);
    return 0;
})c"),
         QStringLiteral("a longer one")},
    };
    return set;
}

SetRow set08()
{
    SetRow set;
    set.number = 8;
    set.fillIn = {
        1, QStringLiteral("fun"), {}, {AnswerHeading, QStringLiteral("【1】0　"), QStringLiteral("【2】&　")}};
    set.modify = {2,
                  ModifyTail::Own,
                  QStringLiteral("请改正程序中的错误，使程序能得到正确的结果。"),
                  QStringLiteral("注意： 不要改动main()函数，不得增行或删行，也不得更改程序的结构！") + Blanks40,
                  ModifyAnswer::CorrectedFunction,
                  24};
    set.design = {1, 1, {}, Blanks40, {}, true, 26};
    set.rules = {
        answer(T::Modify, 1, QStringLiteral("正确的upfst()函数如下：")),
        answer(T::Modify, 2, QStringLiteral("#include"), Rule::StartsWith),
        answer(T::Modify, 15, QStringLiteral("试题分析：")),
        answer(T::Design, 13, QStringLiteral("试题分析")),
    };
    set.sections = {{T::Modify, 16, {16, 18, 23}}, {T::Design, 14, {14, 18, 24}}};
    // The double blank between "take" and "the" must survive, and the letter after it still
    // becomes a capital. The design function returns an index, not a value: the smallest number,
    // 5, stands at index 8, and a smallest first element gives 0.
    set.listings = {
        {T::Modify,
         2,
         14,
         {},
         QStringLiteral(R"c(int main(void)
{
    char s[] = "I am a student to take  the examination.";
    upfst(s);
    puts(s);
    return 0;
})c"),
         QStringLiteral("I Am A Student To Take  The Examination.")},
        {T::Design,
         2,
         12,
         {},
         QStringLiteral(R"c(int main(void)
{
    int a[20] = {42, 17, 93, 8, 56, 71, 23, 64, 5, 38, 90, 12, 77, 49, 31, 66, 84, 19, 58, 27};
    int b[3] = {1, 2, 3};
    int k = fun(a, 20);
    printf("%d %d %d\n", k, a[k], fun(b, 3));
    return 0;
})c"),
         QStringLiteral("8 5 0")},
    };
    return set;
}

SetRow set09()
{
    SetRow set;
    set.number = 9;
    set.fillIn = {1,
                  QStringLiteral("fun"),
                  {},
                  {AnswerHeading, QStringLiteral("【1】fscanf(rf,“%f”,&x);　"), QStringLiteral("【2】fclose(wf);　")}};
    // The answer is a list of errors without a whole function, so this set and the next have no
    // listing and no section for the modification.
    set.modify = {2,
                  ModifyTail::Own,
                  QStringLiteral("请改正sortpb()函数中的错误，使程序能得出正确的结果。"),
                  QStringLiteral(" 注意：不要改动main()函数，不得增行或删行，也不得更改程序的结构。") + Blanks40,
                  ModifyAnswer::ErrorList,
                  7};
    set.design = {2, 1, QStringLiteral("fun()"), Blanks40, {}, true, 22};
    set.rules = {
        answer(T::Modify, 4, QStringLiteral("试题分析：")),
        answer(T::Design, 8, QStringLiteral("试题分析：")),
    };
    set.sections = {{T::Design, 9, {9, 13, 19}}};
    // The third value makes the test strict. 0.125 is exact in binary, and a C library that rounds
    // ties to even would print it as 0.12 with %.2f; the expected 0.13 needs a function that
    // rounds up by itself.
    set.listings = {
        {T::Design,
         2,
         7,
         {},
         QStringLiteral(R"c(int main(void)
{
    printf("%.2f %.2f %.2f\n", fun(8.32433f), fun(8.32533f), fun(0.125f));
    return 0;
})c"),
         QStringLiteral("8.32 8.33 0.13")},
    };
    return set;
}

SetRow set10()
{
    SetRow set;
    set.number = 10;
    set.fillIn = {1, {}, {}, {AnswerHeading, QStringLiteral("【1】!feof(fp)　"), QStringLiteral("【2】num++;　")}};
    set.modify = {2,
                  ModifyTail::Own,
                  QStringLiteral("请改正fun()函数中的错误，使程序能输出正确的结果。"),
                  QStringLiteral(" 注意： 不要改动main()函数，不得增行或删行，也不得更改程序的结构。") + Blanks40,
                  ModifyAnswer::ErrorList,
                  7};
    set.design = {2, 1, QStringLiteral("fun()"), Blanks40, {}, true, 42};
    set.rules = {
        answer(T::Modify, 5, QStringLiteral("试题分析：")),
        answer(T::Design, 16, QStringLiteral("试题分析：")),
    };
    set.sections = {{T::Design, 17, {17, 20, 24, 41}}};
    // The nine scores add up to 650 and average about 72.2, so 45, 70, 65, 55 and 60 lie below.
    // They are expected in the order of the input, not sorted.
    set.listings = {
        {T::Design,
         2,
         15,
         {},
         belowAverageDriver(QStringLiteral("45, 70, 80, 65, 90, 55, 85, 60, 100"), 9),
         QStringLiteral("5: 45 70 65 55 60")},
    };
    return set;
}

SetRow set11()
{
    SetRow set;
    set.number = 11;
    // From this set on the answers use the label 第k处填空. The first two labels have a full-width
    // colon and the third an ASCII one, in the later sets too; the texts are compared as written,
    // so the colons must not be made alike.
    set.fillIn = {1,
                  QStringLiteral("fun"),
                  {},
                  {QStringLiteral("第1处填空：n==0"), QStringLiteral("第2处填空：n==1"),
                   QStringLiteral("第3处填空:fun(n-1)+fun(n-2)")}};
    set.modify = {1, ModifyTail::Plain, CorrectProgram, {}, ModifyAnswer::Corrections, 2};
    set.design = {2, 1, QStringLiteral("fun"), Blanks40, {}, false, 14};
    // The colon after 第1处 is an ASCII one here, whereas sets 14 and 17 write a full-width one. The
    // pattern leaves open what is replaced by what.
    set.rules = {answer(T::Modify, 1, QStringLiteral("^第1处:.+应改为.+"), Rule::Pattern)};
    set.listings = {
        {T::Design, 1, 14, {}, belowAverageDriver(QStringLiteral("55, 60, 75, 80, 90"), 5), QStringLiteral("2: 55 60")},
    };
    return set;
}

SetRow set12()
{
    SetRow set;
    set.number = 12;
    set.fillIn = {2,
                  QStringLiteral("fun"),
                  {2},
                  {QStringLiteral("第1处填空：1"), QStringLiteral("第2处填空：i"), QStringLiteral("第3处填空:a[p+i]")}};
    set.modify = {1, ModifyTail::Plain, CorrectProgram, {}, ModifyAnswer::Corrections, 3};
    set.design = {3, 1, QStringLiteral("void fun(char*tt,int pp[])"), Blanks40, {}, false, 38};
    // The example in the question is the same string of 26 digits that the listing has to print.
    set.rules = {question(T::Design, 3, QStringLiteral("33322110000000000000000000"))};
    // One count per letter is printed without a separator: a, b and c occur three times, d and e
    // twice, f and g once, and the other 19 letters not at all. Counts have to stay below 10 in
    // the test string, or the digits could not be told apart.
    set.listings = {
        {T::Design,
         1,
         38,
         {},
         QStringLiteral(R"c(int main(void)
{
    char tt[] = "abcdefgabcdeabc";
    int pp[26], i;
    fun(tt, pp);
    for (i = 0; i < 26; i++)
        printf("%d", pp[i]);
    printf("\n");
    return 0;
})c"),
         QStringLiteral("33322110000000000000000000")},
    };
    return set;
}

SetRow set13()
{
    SetRow set;
    set.number = 13;
    set.fillIn = {
        2,
        QStringLiteral("fun"),
        {2},
        {QStringLiteral("第1处填空：n%10"), QStringLiteral("第2处填空：break"), QStringLiteral("第3处填空:break")}};
    set.modify = {1,  ModifyTail::Plain,         QStringLiteral("请修改程序中的错误，使它能得出正确的结果。"),
                  {}, ModifyAnswer::Corrections, 2};
    set.design = {2, 1, QStringLiteral("void fun(char a[],char b[],int n)"), Blanks40, {}, false, 11};
    // The third argument is the index of the character to leave out: 3 removes the l of "world"
    // and 0 its first letter. The results go to separate arrays, so the second call still finds
    // the source unchanged.
    set.listings = {
        {T::Design,
         1,
         11,
         {},
         QStringLiteral(R"c(int main(void)
{
    char a[] = "world", b[20], c[20];
    fun(a, b, 3);
    fun(a, c, 0);
    printf("%s %s\n", b, c);
    return 0;
})c"),
         QStringLiteral("word orld")},
    };
    return set;
}

SetRow set14()
{
    SetRow set;
    set.number = 14;
    set.fillIn = {2,
                  {},
                  {2},
                  {QStringLiteral("第1处填空：(*a)++"), QStringLiteral("第2处填空：(*b)++"),
                   QStringLiteral("第3处填空:upper,lower")}};
    set.modify = {3,  ModifyTail::Plain,         QStringLiteral("请改正程序中的错误，使程序能统计出正确的结果。"),
                  {}, ModifyAnswer::Corrections, 2};
    set.design = {1, 1, QStringLiteral("void fun(int tt[M][N],int pp[N])"), Blanks40, {}, false, 14};
    set.rules = {
        question(T::Modify, 3, QStringLiteral("4.+75\\.5625"), Rule::Pattern),
        answer(T::Modify, 1, QStringLiteral("第1处：t=s[k];应改为t+=s[k];")),
        answer(T::Modify, 2, QStringLiteral("第2处：&aver=&ave;应改为*aver=ave;")),
    };
    // M and N have to be defined before the function, as its parameter list uses them. Each result
    // is the smallest number of a column: 22, 19 and 20 give 19, and 45, 33 and 22 give 22. The
    // smallest values come from different rows, so returning one row would not pass.
    set.listings = {
        {T::Design, 1, 14, QStringLiteral("#define M 3\n#define N 4"), QStringLiteral(R"c(int main(void)
{
    int tt[M][N] = {{22, 45, 56, 30}, {19, 33, 45, 38}, {20, 22, 66, 40}}, pp[N], j;
    fun(tt, pp);
    for (j = 0; j < N; j++)
        printf(j ? " %d" : "%d", pp[j]);
    printf("\n");
    return 0;
})c"),
         QStringLiteral("19 22 45 30")},
    };
    return set;
}

SetRow set15()
{
    SetRow set;
    set.number = 15;
    // The answer writes character quotes as the prime sign ′, not as an apostrophe. The same sign
    // returns in sets 22, 23, 29 and 31, and set 24 has the double prime.
    set.fillIn = {2,
                  QStringLiteral("fun"),
                  {2},
                  {QStringLiteral("第1处填空：tt[i]<=′Z′"), QStringLiteral("第2处填空：tt[i]+=32"),
                   QStringLiteral("第3处填空:tt")}};
    set.modify = {1, ModifyTail::Plain, CorrectProgram, {}, ModifyAnswer::Corrections, 2};
    set.design = {2, 1, QStringLiteral("fun(char*s)"), Blanks40, {}, false, 15};
    // The strings have an odd, an even and a zero length. The brackets make the empty result
    // visible, and fun must not step before the start of the string for it.
    set.listings = {
        {T::Design,
         1,
         15,
         {},
         QStringLiteral(R"c(int main(void)
{
    char a[] = "abcdefg", b[] = "ab", c[] = "";
    fun(a);
    fun(b);
    fun(c);
    printf("%s %s [%s]\n", a, b, c);
    return 0;
})c"),
         QStringLiteral("gfedcba ba []")},
    };
    return set;
}

SetRow set16()
{
    SetRow set;
    set.number = 16;
    set.fillIn = {
        1,
        {},
        {},
        {QStringLiteral("第1处填空：!="), QStringLiteral("第2处填空：str[1]"), QStringLiteral("第3处填空:s,c")}};
    set.modify = {2, ModifyTail::Plain, CorrectProgram, {}, ModifyAnswer::Corrections, 2};
    set.design = {1, 1, QStringLiteral("fun"), Blanks40, {}, false, 14};
    // The highest of the eight scores, 91, printed with one decimal.
    set.listings = {
        {T::Design, 1, 14, ScoreListPrelude, scoreListDriver(QStringLiteral("%.1f")), QStringLiteral("91.0")},
    };
    return set;
}

SetRow set17()
{
    SetRow set;
    set.number = 17;
    set.fillIn = {2,
                  QStringLiteral("fun"),
                  {2},
                  {QStringLiteral("第1处填空：n % 100 !=0或n % 100"), QStringLiteral("第2处填空：n % 400 == 0"),
                   QStringLiteral("第3处填空:flag")}};
    set.modify = {1,  ModifyTail::Plain,         QStringLiteral("请改正程序中的错误，使它能得出正确的操作。"),
                  {}, ModifyAnswer::Corrections, 3};
    // The note in the fifth place is part of the expected statement, with the blank before ".C"
    // included.
    set.design = {
        2,     1, QStringLiteral("fun"), Blanks40, QStringLiteral("注意:部分源程序存放在考生文件夹下PROG17 .C文件中."),
        false, 11};
    set.rules = {answer(T::Modify, 3, QStringLiteral("^第3处：.+应改为.+或者改为.+"), Rule::Pattern)};
    // The numbers up to 50 that 7 or 11 divides; 77, the first that both divide, lies beyond the
    // limit, so this run does not exercise that case. Set 2 covers it with its count up to 1000.
    set.listings = {
        {T::Design,
         1,
         11,
         {},
         QStringLiteral(R"c(int main(void)
{
    int a[100], n, i;
    fun(50, a, &n);
    for (i = 0; i < n; i++)
        printf(i ? " %d" : "%d", a[i]);
    printf("\n");
    return 0;
})c"),
         QStringLiteral("7 11 14 21 22 28 33 35 42 44 49")},
    };
    return set;
}

SetRow set18()
{
    SetRow set;
    set.number = 18;
    set.fillIn = {2,
                  {},
                  {2},
                  {QStringLiteral("第1处填空：n"), QStringLiteral("第2处填空：else"), QStringLiteral("第3处填空:a,b")}};
    set.modify = {1,  ModifyTail::Plain,         QStringLiteral("请改正函数Creatlink 中的错误，使它能得出正确的结果。"),
                  {}, ModifyAnswer::Corrections, 3};
    set.design = {2, 1, QStringLiteral("fun"), Blanks40, {}, false, 12};
    // A character is kept when its index and its code are both even. The 2 stands at index 8 with
    // code 50 and stays; B has code 66 but stands at index 1 and goes. That leaves 246.
    set.listings = {
        {T::Design,
         1,
         12,
         {},
         QStringLiteral(R"c(int main(void)
{
    char s[] = "ABCDEFG123456", t[100];
    fun(s, t);
    puts(t);
    return 0;
})c"),
         QStringLiteral("246")},
    };
    return set;
}

SetRow set19()
{
    SetRow set;
    set.number = 19;
    set.fillIn = {2,
                  {},
                  {2},
                  {QStringLiteral("第1处填空：score[i]"), QStringLiteral("第2处填空：below"),
                   QStringLiteral("第3处填空:below[i]")}};
    set.modify = {1,
                  ModifyTail::Plain,
                  QStringLiteral("请改正程序中的错误或在横线处填上适当的内容并把横线删除，使程序能得出正确的结果。"),
                  {},
                  ModifyAnswer::Corrections,
                  2};
    set.design = {1, 1, QStringLiteral("fun"), Blanks40, {}, false, 14};
    set.rules = {answer(T::Modify, 2, QStringLiteral("第2处：应加一个}"))};
    // Three records share the top score of 91, so the function has to return all of them and their
    // number. h has room for N records, since all of them could tie.
    set.listings = {
        {T::Design, 1, 14, QStringLiteral(R"c(#define N 6
typedef struct
{
    char num[10];
    int s;
} STREC;)c"),
         QStringLiteral(R"c(int main(void)
{
    STREC s[N] = {{"GA05", 85}, {"GA03", 91}, {"GA02", 69}, {"GA04", 91}, {"GA01", 78}, {"GA07", 91}}, h[N];
    int n = fun(s, h), i;
    printf("%d", n);
    for (i = 0; i < n; i++)
        printf(" %s", h[i].num);
    printf("\n");
    return 0;
})c"),
         QStringLiteral("3 GA03 GA04 GA07")},
    };
    return set;
}

SetRow set20()
{
    SetRow set;
    set.number = 20;
    set.fillIn = {2,
                  QStringLiteral("fun"),
                  {2},
                  {QStringLiteral("第1处填空：&"), QStringLiteral("第2处填空：0"), QStringLiteral("第3处填空:s[j]")}};
    set.modify = {1, ModifyTail::Plain, CorrectProgram, {}, ModifyAnswer::Corrections, 2};
    set.design = {2, 1, QStringLiteral("fun"), Blanks40, {}, false, 24};
    set.rules = {
        question(T::FillIn, 1,
                 QStringLiteral("给定程序中，函数fun的功能是：在形参s所指字符串中的每个数字字符之后插入一个*号。")),
        question(T::FillIn, 2,
                 QStringLiteral("例如，形参s所指的字符串为：def35adh3kjsdf7。执行结果为：def3*5*adh3*kjsdf7*。")),
    };
    // The seven leading stars move to the end behind the four that stand there, which makes
    // eleven, while the stars between the letters keep their places. "AB*" has no leading star and
    // must come back unchanged.
    set.listings = {
        {T::Design,
         1,
         24,
         {},
         QStringLiteral(R"c(int main(void)
{
    char a[] = "*******A*BC*DEF*G****", b[] = "AB*";
    fun(a);
    fun(b);
    printf("%s %s\n", a, b);
    return 0;
})c"),
         QStringLiteral("A*BC*DEF*G*********** AB*")},
    };
    return set;
}

// Answer lines of a one-statement model: its head, the braces and the statement, word for word.
QList<Rule> oneStatementFunction(const QString& head, const QString& statement)
{
    // This fixes the whole model answer of four lines, so the design part of a set that uses it
    // has 4 answer lines and a listing from 1 to 4. The head is passed in because its spacing
    // varies: sets 24 and 33 write "long*c", sets 36 and 37 "long *c".
    return {answer(T::Design, 1, head), answer(T::Design, 2, QStringLiteral("{")), answer(T::Design, 3, statement),
            answer(T::Design, 4, QStringLiteral("}"))};
}

// A main for fun(a, b, &c), which joins the digits of two two-digit numbers: a = 45, b = 12.
const QString JoinDigitsDriver = QStringLiteral(R"c(int main(void)
{
    long c;
    fun(45, 12, &c);
    printf("%ld\n", c);
    return 0;
})c");

// A string of letters and '*' with four leading and seven trailing stars; its first letter is at 4,
// its last at 13.
const QString StarString = QStringLiteral("****A*BC*DEF*G*******");

// A main for double fun(int n): it prints fun(first) and fun(second).
QString valuesOfFunDriver(int first, int second)
{
    // Two arg() calls fill the lower and then the higher placeholder with the numbers; the "%f %f"
    // of printf has no digit after the percent sign and stays as it is. The output has six
    // decimals.
    return QStringLiteral(R"c(int main(void)
{
    printf("%f %f\n", fun(%1), fun(%2));
    return 0;
})c")
        .arg(first)
        .arg(second);
}

// A modification statement that names its file after an introductory sentence.
Rule fileAfterIntroduction(int set)
{
    // At least one character other than a blank and then a full-width comma or full stop must come
    // before the file name, so a statement that opens with the name does not match. The set number
    // goes into the name, MODI21 for set 21.
    return question(T::Modify, 1, QStringLiteral("^\\S+[，。]给定程序MODI%1\\.C中").arg(set), Rule::Pattern);
}

// A fill-in statement that begins with one blank.
Rule fillInLeadingBlank()
{
    // The \S right after the blank makes it exactly one.
    return question(T::FillIn, 1, QStringLiteral("^ \\S"), Rule::Pattern);
}

SetRow set21()
{
    SetRow set;
    set.number = 21;
    set.fillIn = {2,
                  QStringLiteral("fun"),
                  {2},
                  {QStringLiteral("第1处填空：i=1"), QStringLiteral("第2处填空：k%i==0 && i%2==0"),
                   QStringLiteral("第3处填空:--j")}};
    set.modify = {2, ModifyTail::Plain, CorrectProgram, {}, ModifyAnswer::Corrections, 2};
    set.design = {2, 1, QStringLiteral("fun"), Blanks40, {}, false, 16};
    // For the first correction just the beginning is fixed, up to 应改为; the new function head after
    // it stays open.
    set.rules = {
        fileAfterIntroduction(21),
        answer(T::Modify, 1, QStringLiteral("第1处：void fun(int a[],int m)应改为"), Rule::StartsWith),
    };
    // The second argument is an index: elements 0 to 3 move behind the rest, so 1 2 3 4 ends up
    // last. With index 2 in an array of three everything moves, and the order stays the same. The
    // bar separates the two results in the output.
    set.listings = {
        {T::Design, 1, 16, QStringLiteral("#define N 80"), QStringLiteral(R"c(int main(void)
{
    int w[N] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, v[N] = {1, 2, 3}, i;
    fun(w, 3, 10);
    fun(v, 2, 3);
    for (i = 0; i < 10; i++)
        printf("%d ", w[i]);
    printf("| %d %d %d\n", v[0], v[1], v[2]);
    return 0;
})c"),
         QStringLiteral("5 6 7 8 9 10 1 2 3 4 | 1 2 3")},
    };
    return set;
}

SetRow set22()
{
    SetRow set;
    set.number = 22;
    set.fillIn = {
        2,
        QStringLiteral("fun"),
        {2},
        {QStringLiteral("第1处填空：--i"), QStringLiteral("第2处填空：s[i]-′0′"), QStringLiteral("第3处填空:t*10+k")}};
    set.modify = {3, ModifyTail::Plain, CorrectProgram, {}, ModifyAnswer::Corrections, 2};
    set.design = {3, 1, {}, Blanks40, {}, false, 10};
    // The design statement has three lines, of which the rules fix the two standard ones after the
    // task itself.
    set.rules = {
        question(T::Modify, 3, QStringLiteral("^例如.+1\\.463611"), Rule::Pattern),
        question(T::Design, 2, QStringLiteral("注意：部分源程序给出如下。")),
        question(
            T::Design, 3,
            QStringLiteral("请勿改动主函数main和其他函数中的任何内容，仅在函数fun的花括号中填入所编写的若干语句。")),
    };
    // Besides the string the program prints its row, the distance from a[0] divided by the row
    // length of 81. That gives 1 only when fun returns a pointer into the array and not one to a
    // copy.
    set.listings = {
        {T::Design,
         1,
         10,
         {},
         QStringLiteral(R"c(int main(void)
{
    char a[][81] = {"abc", "abcdefg", "ab", "abcde", "abcdef"};
    char *longest = fun(a, 5);
    printf("%s %d\n", longest, (int)(longest - a[0]) / 81);
    return 0;
})c"),
         QStringLiteral("abcdefg 1")},
    };
    return set;
}

SetRow set23()
{
    SetRow set;
    set.number = 23;
    set.fillIn = {2,
                  QStringLiteral("fun"),
                  {2},
                  {QStringLiteral("第1处填空：s[i]>=′0′&&s[i]<=′9′"), QStringLiteral("第2处填空：s[i]-′0′"),
                   QStringLiteral("第3处填空:n")}};
    set.modify = {1, ModifyTail::Plain, CorrectProgram, {}, ModifyAnswer::Corrections, 2};
    set.design = {2, 1, QStringLiteral("fun"), Blanks40, {}, false, 11};
    // The arguments after the string are its length and the numbers of leading and trailing stars:
    // 21, 4 and 7 for StarString, which leaves the part from A to G with the stars inside. The
    // call with 2, 0, 0 checks that nothing is cut when there is nothing to cut.
    set.listings = {
        {T::Design,
         1,
         11,
         {},
         QStringLiteral(R"c(int main(void)
{
    char a[] = "%1", b[] = "AB";
    fun(a, 21, 4, 7);
    fun(b, 2, 0, 0);
    printf("%s %s\n", a, b);
    return 0;
})c")
             .arg(StarString),
         QStringLiteral("A*BC*DEF*G AB")},
    };
    return set;
}

SetRow set24()
{
    SetRow set;
    set.number = 24;
    // The second blank reads "n=-n;": the statement that makes the number its absolute value.
    set.fillIn = {2,
                  QStringLiteral("main"),
                  {2},
                  {QStringLiteral("第1处填空：″%ld″,&n"), QStringLiteral("第2处填空：n=-n;"),
                   QStringLiteral("第3处填空:″%ld″,n")}};
    set.modify = {1,
                  ModifyTail::Plain,
                  QStringLiteral("请修改函数fun中的错误或在横线处填上适当的内容并把横线删除，使它能得出正确的结果。"),
                  {},
                  ModifyAnswer::Corrections,
                  2};
    set.design = {2, 1, QStringLiteral("fun"), Blanks40, {}, false, 4};
    set.rules = {answer(T::Modify, 1, QStringLiteral("第1处：填空 sum = 0"))};
    // The four lines are appended, as an assignment would drop the rule for the modification set
    // just before.
    set.rules << oneStatementFunction(QStringLiteral("void fun(int a,int b,long*c)"),
                                      QStringLiteral("*c=(a/10)*1000+(b/10)*100+(a%10)*10+b%10;"));
    // The tens of a come first, then the tens of b, the units of a and the units of b: 45 and 12
    // give 4152. The four digits differ, so each of the four orders used in sets 24, 33, 36 and 37
    // has a number of its own.
    set.listings = {{T::Design, 1, 4, {}, JoinDigitsDriver, QStringLiteral("4152")}};
    return set;
}

SetRow set25()
{
    SetRow set;
    set.number = 25;
    set.fillIn = {
        2, QStringLiteral("fun"), {2}, {QStringLiteral("第1处填空：sl-i-1"), QStringLiteral("第2处填空：2*sl")}};
    set.modify = {1, ModifyTail::Plain, CountProgram, {}, ModifyAnswer::Corrections, 2};
    set.design = {2, 1, QStringLiteral("fun"), Blanks40, {}, false, 20};
    // The composite numbers below 17, of which there are nine. Neither 1 nor a prime may appear,
    // and 16 shows that the search goes up to the number just before the limit.
    set.listings = {
        {T::Design,
         1,
         20,
         {},
         QStringLiteral(R"c(int main(void)
{
    int xx[100], k, i;
    fun(17, &k, xx);
    printf("%d:", k);
    for (i = 0; i < k; i++)
        printf(" %d", xx[i]);
    printf("\n");
    return 0;
})c"),
         QStringLiteral("9: 4 6 8 9 10 12 14 15 16")},
    };
    return set;
}

SetRow set26()
{
    SetRow set;
    set.number = 26;
    set.fillIn = {
        2,
        QStringLiteral("fun"),
        {2},
        {QStringLiteral("第1处填空：x>y"), QStringLiteral("第2处填空：x>z"), QStringLiteral("第3处填空:y>z")}};
    set.modify = {1, ModifyTail::Plain, CountFun, {}, ModifyAnswer::Corrections, 2};
    set.design = {1, 1, QStringLiteral("fun"), Blanks40, {}, false, 14};
    // The pattern asks for a correction with at least three accepted forms, joined by 或, without
    // fixing them.
    set.rules = {answer(T::Modify, 1, QStringLiteral("^第1处：.+应改为.+或.+或.+"), Rule::Pattern)};
    // The scores average 78.625, and four records lie below. They have to keep the order of the
    // input, GA03 first. The average is the return value, while the count comes back through a
    // pointer.
    set.listings = {
        {T::Design, 1, 14, QStringLiteral(R"c(#define N 8
typedef struct
{
    char num[10];
    double s;
} STREC;)c"),
         QStringLiteral(R"c(int main(void)
{
    STREC s[N] = {{"GA05", 85}, {"GA03", 76}, {"GA02", 69}, {"GA04", 85},
                  {"GA01", 91}, {"GA07", 72}, {"GA08", 64}, {"GA06", 87}}, h[N];
    int n, i;
    double ave = fun(s, h, &n);
    printf("%.3f %d:", ave, n);
    for (i = 0; i < n; i++)
        printf(" %s", h[i].num);
    printf("\n");
    return 0;
})c"),
         QStringLiteral("78.625 4: GA03 GA02 GA07 GA08")},
    };
    return set;
}

SetRow set27()
{
    SetRow set;
    set.number = 27;
    set.fillIn = {
        3,
        QStringLiteral("fun"),
        {3},
        {QStringLiteral("第1处填空：double"), QStringLiteral("第2处填空：double"), QStringLiteral("第3处填空:double")}};
    set.modify = {1, ModifyTail::Plain, CountProgram, {}, ModifyAnswer::Corrections, 2};
    set.design = {2, 1, QStringLiteral("fun"), Blanks40, {}, false, 21};
    set.rules = {question(T::FillIn, 2, QStringLiteral("2/1，3/2，5/3，8/5，13/8，21/13，…"), Rule::Pattern)};
    // The second argument points to the last letter, index 13 of StarString. Stars before it are
    // removed and those after it stay, so seven remain at the end. In "AB**" no star stands before
    // the last letter, and the string stays the same.
    set.listings = {
        {T::Design,
         1,
         21,
         {},
         QStringLiteral(R"c(int main(void)
{
    char a[] = "%1", b[] = "AB**";
    fun(a, a + 13);
    fun(b, b + 1);
    printf("%s %s\n", a, b);
    return 0;
})c")
             .arg(StarString),
         QStringLiteral("ABCDEFG******* AB**")},
    };
    return set;
}

SetRow set28()
{
    SetRow set;
    set.number = 28;
    set.fillIn = {
        1,
        QStringLiteral("main"),
        {},
        {QStringLiteral("第1处填空：2"), QStringLiteral("第2处填空：i"), QStringLiteral("第3处填空:&stud[i]")}};
    set.modify = {1, ModifyTail::Plain, CountProgram, {}, ModifyAnswer::Corrections, 2};
    set.design = {2, 1, QStringLiteral("fun"), Blanks40, {}, false, 11};
    // Both limits belong to the range: 60 and 69 are expected in the result, while their
    // neighbours 59 and 70 are not.
    set.listings = {
        {T::Design, 1, 11, QStringLiteral(R"c(#define N 8
typedef struct
{
    char num[10];
    int s;
} STREC;)c"),
         QStringLiteral(R"c(int main(void)
{
    STREC s[N] = {{"GA005", 85}, {"GA003", 76}, {"GA002", 69}, {"GA004", 60},
                  {"GA001", 59}, {"GA007", 72}, {"GA008", 64}, {"GA006", 70}}, h[N];
    int n = fun(s, h, 60, 69), i;
    printf("%d:", n);
    for (i = 0; i < n; i++)
        printf(" %s", h[i].num);
    printf("\n");
    return 0;
})c"),
         QStringLiteral("3: GA002 GA004 GA008")},
    };
    return set;
}

SetRow set29()
{
    SetRow set;
    set.number = 29;
    set.fillIn = {
        1,
        QStringLiteral("main"),
        {},
        {QStringLiteral("第1处填空：break"), QStringLiteral("第2处填空：′\\0′"), QStringLiteral("第3处填空:*p++")}};
    set.modify = {1, ModifyTail::Plain, CountProgram, {}, ModifyAnswer::Corrections, 2};
    set.design = {2, 1, QStringLiteral("fun"), Blanks40, {}, false, 10};
    set.rules = {fillInLeadingBlank()};
    // fun(n) is the square root of the sum of the multiples of 21 below n. For 1000 there are 47
    // of them with the sum 21 * 1128 = 23688, whose root is 153.909064. The call with 21 gives 0,
    // which shows that n itself is left out.
    set.listings = {{T::Design, 1, 10, {}, valuesOfFunDriver(1000, 21), QStringLiteral("153.909064 0.000000")}};
    return set;
}

SetRow set30()
{
    SetRow set;
    set.number = 30;
    set.fillIn = {
        1, QStringLiteral("main"), {}, {QStringLiteral("第1处填空：j=0,--i"), QStringLiteral("第2处填空：j++,i--")}};
    set.modify = {1, ModifyTail::Plain, CountFun, {}, ModifyAnswer::Corrections, 2};
    // The 8 at the end is the number of the answer line that the second rule below fixes with its
    // leading blank.
    set.design = {5, 1, QStringLiteral("fun"), Blanks40, {}, false, 17, 8};
    set.rules = {
        question(T::Modify, 1, QStringLiteral("给定程序MODI30.C的功能是："), Rule::StartsWith),
        answer(T::Design, 8, QStringLiteral(" continue;")),
    };
    // The input is sorted, so equal numbers stand side by side, in runs of one to four. fun packs
    // the nine different values at the front of the same array and returns their number; the
    // elements after them are not looked at.
    set.listings = {
        {T::Design,
         1,
         17,
         {},
         QStringLiteral(R"c(int main(void)
{
    int a[] = {2, 2, 2, 3, 4, 4, 5, 6, 6, 6, 6, 7, 7, 8, 9, 9, 10, 10, 10}, n, i;
    n = fun(a, 19);
    printf("%d:", n);
    for (i = 0; i < n; i++)
        printf(" %d", a[i]);
    printf("\n");
    return 0;
})c"),
         QStringLiteral("9: 2 3 4 5 6 7 8 9 10")},
    };
    return set;
}

SetRow set31()
{
    SetRow set;
    set.number = 31;
    set.fillIn = {2,
                  QStringLiteral("main"),
                  {2},
                  {QStringLiteral("第1处填空：s[i]!=′\\0′"), QStringLiteral("第2处填空：′\\0′"),
                   QStringLiteral("第3处填空:break")}};
    set.modify = {1, ModifyTail::Plain, CountFun, {}, ModifyAnswer::Corrections, 2};
    set.design = {1, 1, QStringLiteral("fun"), Blanks40, {}, false, 29};
    set.rules = {fileAfterIntroduction(31)};
    // The first ten counters take one decade each and the eleventh everything from 100 up. 9 and
    // 10 fall on two sides of a border, as do 99 and 100, and no age lies in the twenties, so one
    // counter has to be set to 0.
    set.listings = {
        {T::Design, 1, 29, QStringLiteral("#define N 12"), QStringLiteral(R"c(int main(void)
{
    int age[N] = {0, 9, 10, 35, 99, 100, 105, 47, 50, 61, 78, 89}, d[11], i;
    fun(age, d);
    for (i = 0; i < 11; i++)
        printf(i ? " %d" : "%d", d[i]);
    printf("\n");
    return 0;
})c"),
         QStringLiteral("2 1 0 1 1 1 1 1 1 1 2")},
    };
    return set;
}

SetRow set32()
{
    SetRow set;
    set.number = 32;
    set.fillIn = {9,
                  QStringLiteral("fun"),
                  {2},
                  {QStringLiteral("第1处填空：N"), QStringLiteral("第2处填空：N-1"), QStringLiteral("第3处填空:0")}};
    set.modify = {1, ModifyTail::Plain, CountFun, {}, ModifyAnswer::Corrections, 2};
    set.design = {1, 1, QStringLiteral("fun"), Blanks40, {}, false, 10};
    // arg() returns a new string and leaves this template unchanged, so it serves all six matrix
    // lines. The blanks before and between the numbers are part of the expected lines.
    const QString row = QStringLiteral("        %1   %2   %3");
    set.rules = {
        question(T::FillIn, 2, QStringLiteral("例如，N=3，有下列矩阵：")),
        question(T::FillIn, 3, row.arg(1).arg(2).arg(3)),
        question(T::FillIn, 4, row.arg(4).arg(5).arg(6)),
        question(T::FillIn, 5, row.arg(7).arg(8).arg(9)),
        question(T::FillIn, 6, QStringLiteral("计算结果为：")),
        question(T::FillIn, 7, row.arg(3).arg(1).arg(2)),
        question(T::FillIn, 8, row.arg(6).arg(4).arg(5)),
        question(T::FillIn, 9, row.arg(9).arg(7).arg(8)),
    };
    // The double blank in "two  words" must not count as an extra word.
    set.listings = {
        {T::Design,
         1,
         10,
         {},
         QStringLiteral(R"c(int main(void)
{
    char a[] = "this is a short line", b[] = "one", c[] = "two  words";
    printf("%d %d %d\n", fun(a), fun(b), fun(c));
    return 0;
})c"),
         QStringLiteral("5 1 2")},
    };
    return set;
}

SetRow set33()
{
    SetRow set;
    set.number = 33;
    // The first blank compares both pairs of digits: "g==s&&s==b".
    set.fillIn = {1,
                  QStringLiteral("main"),
                  {},
                  {QStringLiteral("第1处填空：g==s&&s==b"), QStringLiteral("第2处填空：g+s*10+b*100")}};
    set.modify = {1,  ModifyTail::Plain,      QStringLiteral("请改正程序中的错误，使程序能得出正确的结果。"),
                  {}, ModifyAnswer::Sentence, 1};
    set.design = {2, 1, QStringLiteral("fun"), Blanks40, {}, false, 4};
    set.rules = {question(T::FillIn, 1, QStringLiteral("111 222 333 444 555 666 777 888 999$"), Rule::Pattern)};
    // Appended so that the rule for the fill-in statement above is kept.
    set.rules << oneStatementFunction(QStringLiteral("void fun(int a,int b,long*c)"),
                                      QStringLiteral("*c=(b%10)*1000+(a/10)*100+(b/10)*10+a%10;"));
    // Here the units of b lead: 2, then 4, 1 and 5 give 2415.
    set.listings = {{T::Design, 1, 4, {}, JoinDigitsDriver, QStringLiteral("2415")}};
    return set;
}

SetRow set34()
{
    SetRow set;
    set.number = 34;
    set.fillIn = {1,
                  QStringLiteral("fun"),
                  {},
                  {QStringLiteral("第1处填空：i=1,j=0"), QStringLiteral("第2处填空：bb[j++]=i"),
                   QStringLiteral("第3处填空:return j")}};
    set.modify = {1, ModifyTail::Plain, CorrectProgram, {}, ModifyAnswer::Corrections, 3};
    set.design = {4, 1, QStringLiteral("fun"), Blanks40, {}, false, 10};
    set.rules = {fillInLeadingBlank()};
    // fun(n) adds 1/k! for k from 0 to n: 1 + 1 + 1/2 is 2.5 for n = 2, and 15 terms after the
    // first reach e to the six decimals printed.
    set.listings = {{T::Design, 1, 10, {}, valuesOfFunDriver(15, 2), QStringLiteral("2.718282 2.500000")}};
    return set;
}

SetRow set35()
{
    SetRow set;
    set.number = 35;
    set.fillIn = {2,
                  QStringLiteral("fun"),
                  {2},
                  {QStringLiteral("第1处填空：aa[max]<aa[i]"), QStringLiteral("第2处填空：aa[min]>aa[i]"),
                   QStringLiteral("第3处填空:aa[max]=aa[min]")}};
    set.modify = {1, ModifyTail::Plain, CorrectProgram, {}, ModifyAnswer::Sentence, 1};
    set.design = {2, 1, QStringLiteral("fun"), Blanks40, {}, false, 27};
    // Two pointers mark the first and the last letter, here index 4 and 13. Just the stars between
    // them go, so the four before and the seven after remain, unlike in set 27. In "A*B" the
    // letters are the ends of the string, which tests the case with no outer stars.
    set.listings = {
        {T::Design,
         1,
         27,
         {},
         QStringLiteral(R"c(int main(void)
{
    char a[] = "%1", b[] = "A*B";
    fun(a, a + 4, a + 13);
    fun(b, b, b + 2);
    printf("%s %s\n", a, b);
    return 0;
})c")
             .arg(StarString),
         QStringLiteral("****ABCDEFG******* AB")},
    };
    return set;
}

SetRow set36()
{
    SetRow set;
    set.number = 36;
    set.fillIn = {
        2, QStringLiteral("fun"), {2}, {QStringLiteral("第1处填空：aa[k++]=t"), QStringLiteral("第2处填空：i<j")}};
    set.modify = {1, ModifyTail::Plain, FunCorrect, {}, ModifyAnswer::Corrections, 2};
    set.design = {2, 1, QStringLiteral("fun"), Blanks40, {}, false, 4};
    // No other rule is set, so the four lines are assigned directly. The order is units of b,
    // units of a, tens of b, tens of a, and 45 and 12 give 2514.
    set.rules = oneStatementFunction(QStringLiteral("void fun(int a,int b,long *c)"),
                                     QStringLiteral("*c=(b%10)*1000+(a%10)*100+(b/10)*10+a/10;"));
    set.listings = {{T::Design, 1, 4, {}, JoinDigitsDriver, QStringLiteral("2514")}};
    return set;
}

SetRow set37()
{
    SetRow set;
    set.number = 37;
    set.fillIn = {1,
                  QStringLiteral("main"),
                  {},
                  {QStringLiteral("第1处填空：j%i==0"), QStringLiteral("第2处填空：flag==1"),
                   QStringLiteral("第3处填空:aver/n")}};
    set.modify = {1, ModifyTail::Plain, CorrectProgram, {}, ModifyAnswer::Corrections, 2};
    set.design = {2, 1, QStringLiteral("fun"), Blanks40, {}, false, 4};
    // The order is tens of b, tens of a, units of b, units of a: 1, 4, 2 and 5 give 1425.
    set.rules = oneStatementFunction(QStringLiteral("void fun(int a,int b,long *c)"),
                                     QStringLiteral("*c=(b/10)*1000+(a/10)*100+(b%10)*10+a%10;"));
    set.listings = {{T::Design, 1, 4, {}, JoinDigitsDriver, QStringLiteral("1425")}};
    return set;
}

SetRow set38()
{
    SetRow set;
    set.number = 38;
    set.fillIn = {2,
                  QStringLiteral("fun"),
                  {2},
                  {QStringLiteral("第1处填空：i<=n"), QStringLiteral("第2处填空：i%3==0||i%7==0"),
                   QStringLiteral("第3处填空:1.0/i或1/(double)i")}};
    set.modify = {1, ModifyTail::Plain, CorrectProgram, {}, ModifyAnswer::Corrections, 4};
    set.design = {2, 1, QStringLiteral("fun"), Blanks40, {}, false, 9, 6};
    set.rules = {answer(T::Design, 6, QStringLiteral("^    \\S"), Rule::Pattern)};
    // The five marks add up to 359, which makes an average of 71.80.
    set.listings = {
        {T::Design,
         1,
         9,
         {},
         QStringLiteral(R"c(int main(void)
{
    float a[5] = {90.5, 72, 80, 61.5, 55};
    printf("%.2f\n", fun(a, 5));
    return 0;
})c"),
         QStringLiteral("71.80")},
    };
    return set;
}

SetRow set39()
{
    SetRow set;
    set.number = 39;
    set.fillIn = {2,
                  QStringLiteral("main"),
                  {2},
                  {QStringLiteral("第1处填空：&num[i]"), QStringLiteral("第2处填空：max<num[i]?"),
                   QStringLiteral("第3处填空:num[i]!=0")}};
    set.modify = {1, ModifyTail::Plain, FunCorrect, {}, ModifyAnswer::Corrections, 2};
    set.design = {2, 1, QStringLiteral("fun"), Blanks40, {}, false, 11};
    // The average of the eight scores, 629 / 8; the three decimals show it in full.
    set.listings = {
        {T::Design, 1, 11, ScoreListPrelude, scoreListDriver(QStringLiteral("%.3f")), QStringLiteral("78.625")}};
    return set;
}

SetRow set40()
{
    SetRow set;
    set.number = 40;
    set.fillIn = {
        2,
        QStringLiteral("fun"),
        {2},
        {QStringLiteral("第1处填空：j++"), QStringLiteral("第2处填空：s[i]=tl[i]"), QStringLiteral("第3处填空:j")}};
    set.modify = {1, ModifyTail::Plain, FunCorrect, {}, ModifyAnswer::Corrections, 2};
    set.design = {2, 1, QStringLiteral("fun"), Blanks40, {}, false, 12};
    // The nine numbers make eight pairs of neighbours, and the sum runs over the square roots of
    // their averages: the first pair, 12 and 34, adds the root of 23, about 4.796. The total is
    // 35.951014, so fun has to stop at the pair that ends in the last element.
    set.listings = {
        {T::Design,
         1,
         12,
         {},
         QStringLiteral(R"c(int main(void)
{
    double x[9] = {12.0, 34.0, 4.0, 23.0, 34.0, 45.0, 18.0, 3.0, 11.0};
    printf("s=%f\n", fun(x));
    return 0;
})c"),
         QStringLiteral("s=35.951014")},
    };
    return set;
}

const QMap<int, SetRow>& rows()
{
    // The lambda runs once, on the first call, and its result is never changed afterwards.
    static const QMap<int, SetRow> all = [] {
        QMap<int, SetRow> map;
        // A new set has to be added to this list, otherwise row() does not find it.
        for (const SetRow& set :
             {set01(), set02(), set03(), set04(), set05(), set06(), set07(), set08(), set09(), set10(),
              set11(), set12(), set13(), set14(), set15(), set16(), set17(), set18(), set19(), set20(),
              set21(), set22(), set23(), set24(), set25(), set26(), set27(), set28(), set29(), set30(),
              set31(), set32(), set33(), set34(), set35(), set36(), set37(), set38(), set39(), set40()})
            map.insert(set.number, set);
        // The key is the number written inside each set function, not its place in the list.
        // insert() replaces an earlier entry with the same key, so a number copied by mistake
        // would make a set disappear without notice.
        return map;
    }();
    return all;
}

}  // namespace

const SetRow* row(int setNumber)
{
    // A number without a set gives a null pointer, which the caller has to test for. Otherwise the
    // pointer leads into the static map and stays valid until the program ends.
    const auto it = rows().constFind(setNumber);
    return it == rows().cend() ? nullptr : &it.value();
}

}  // namespace machine_tables
