// Every built-in paper set handed in as a learner hands it in, in its own exam window: the keyed bubble of
// every choice question chosen and the expected answer of every blank typed key by key (both from the
// paper's table in tests/content, never from the bank) mark all 70 items right for 100 points; so does
// every other right form of a blank listed below, typed in its place.
#include "../content/PaperSetTables.h"
#include "ExamWindowRun.h"

#include "content/PaperSet.h"
#include "content/PaperSetNames.h"
#include "session/ExamWindows.h"
#include "written_exam/AnswerCard.h"
#include "written_exam/WrittenExamWindow.h"

#include <QLineEdit>

namespace {

// The right answers of each set other than its expected ones, by blank: what a careful teacher accepts in
// the exam. They are the bank's further accepted answers, the alternatives that an expected answer joins
// with 或, and forms that differ from the expected answer only in blanks, width or quotes.
const QMap<int, QMap<int, QStringList>> OtherForms{
    {1,
     {
         {2, {"物理结构"}},
         {3, {"封装性"}},
         {8, {"p=(double*)malloc(sizeof(double))", "p = (double *) malloc(sizeof(double))"}},
         {10, {"10*t"}},
         {13, {"*t!='\\0'"}},
         {17, {">=1"}},
     }},
    {2,
     {
         {5, {"1对多", "一对多", "1:N", "1：N"}},
         {6, {"a=1,b=2,c=3"}},
         {14, {"连接两个字符数组中的字符串"}},
         {18, {"return(j)"}},
         {19, {"n/base", "n/16"}},
     }},
    {3,
     {
         {2, {"内模式", "物理模式", "存储模式"}},
         {6, {"8,10"}},
         {8, {"p=(struct aa *)malloc(sizeof(struct aa))", "p=(struct aa*)malloc(sizeof(struct aa));"}},
         {17, {"0"}},
         {18, {"&s[0]"}},
         {19, {"\"a1.dat\",\"w\"", "\"a1.dat\",\"w+\""}},
         {20, {"++n;", "n+=1;", "n=n+1;"}},
     }},
    {4,
     {
         {10, {"n/=10", "n=n/10"}},
         {11, {"i%2!=0", "i%2", "i%2==1"}},
         {15, {"\"rb\""}},
         {16, {"*++t"}},
     }},
    {5,
     {
         {4, {"数据库管理系统", "DBMS"}},
         {13, {"t[3]", "*(t+3)"}},
         {19, {"double y;", "long double y;"}},
         {20, {"struct stu*"}},
     }},
    {6,
     {
         {6, {"printf(\"a=%d,b=%d\",a,b);"}},
         {7,
          {"a+b>c&&a+c>b&&b+c>a", "(a+b>c)&&(b+c>a)&&(a+c>b)", "a+b>c&&b+c>a&&a+c>b", "(a+c>b)&&(a+b>c)&&(b+c>a)",
           "a+c>b&&a+b>c&&b+c>a", "(a+c>b)&&(b+c>a)&&(a+b>c)", "a+c>b&&b+c>a&&a+b>c", "(b+c>a)&&(a+b>c)&&(a+c>b)",
           "b+c>a&&a+b>c&&a+c>b", "(b+c>a)&&(a+c>b)&&(a+b>c)", "b+c>a&&a+c>b&&a+b>c", "a+b>c && a+c>b && b+c>a"}},
         {12, {"&p[n]"}},
         {14, {"4,不确定", "4,随机值", "4,不定值"}},
         {15, {"i<=9"}},
         {16, {"j%3"}},
         {17, {"return(0)"}},
         {18, {"return(1)"}},
         {19, {"++ch", "ch+=1", "ch=ch+1"}},
         {20, {"putchar('\\n')", "printf(\"\\n\")"}},
     }},
    {7,
     {
         {2, {"物理结构"}},
         {3, {"可复用性"}},
         {6, {"max=(a>b)?a:b", "max=a>b?a:b;", "max=a>b?a:b", "max = (a > b) ? a : b;"}},
         {7, {"double", "双精度型"}},
         {14, {"struct st", "ex"}},
         {16, {"pk"}},
         {19, {"p"}},
     }},
    {8,
     {
         {1, {"排错", "程序调试"}},
         {2, {"O(nlog₂n)", "O(nlogn)", "O(n*log2n)", "O(n*log₂n)", "O(n log2 n)", "O(n log n)", "O(n  log2  n)"}},
         {4, {"一对多", "1对多", "1：N", "1:N"}},
         {7, {"p=(double*)malloc(sizeof(double))"}},
         {11, {"#include <stdio.h>", "#include \"stdio.h\""}},
         {19, {"(feof(fp)==0)", "( !feof(fp) )"}},
         {20, {"getc(fp)"}},
     }},
    {9,
     {
         {11, {"#include \"a:\\myfile.txt\"", "#include <a:\\myfile.txt>"}},
         {15, {"p*=i"}},
         {16, {"p/=i"}},
         {19, {"(*p).data"}},
     }},
    {10,
     {
         {3, {"测试用例"}},
         {4, {"概念", "概念级"}},
         {6, {"a+1"}},
         {8, {"while(head){n++;head=head->next;}", "while (head != NULL) { n++; head = head->next; }"}},
         {15, {"b[i][j]<b[i][t]"}},
         {18, {"sub(&a,&b);"}},
         {19, {"struct link* head"}},
     }},
};

// A timed exam of one built-in set in its own exam window, opened by the exam notes.
class BuiltInPaperRun {
public:
    explicit BuiltInPaperRun(int setNumber)
        : exam(exam_windows::examWindowForSet(paper_sets::name(setNumber)), ExamWindowRun::BuiltInBanks{}),
          m_setNumber(setNumber)
    {
        m_window = exam.openForExam(paper_sets::name(setNumber));
    }

    WrittenExamWindow* window() const { return m_window; }

    void chooseKeys(const QString& keys)
    {
        for (int q = 1; q <= PaperSet::ChoiceCount; ++q) {
            exam.clickCell(q);
            exam.choose(q, keys.at(q - 1));
        }
    }

    // Types the text into blank j's box with the keyboard; false when the box does not hold the text then.
    bool typeBlank(int j, const QString& text)
    {
        exam.typeBlankKeys(j, text);
        return !QTest::currentTestFailed() && m_window->card().blankBox(j)->text() == text;
    }

    // Hands the paper in by "交卷"; empty when the exam result shows 70 right, none wrong or unanswered,
    // and 100 points, else the figures and what stands in each blank marked wrong.
    QString handInFaults()
    {
        exam.handIn();
        QStringList figures;
        for (const char* label : {"Label2", "Label4", "Label6", "Label8"})
            figures << exam.run.text(QStringLiteral("Form13"), QString::fromLatin1(label));
        if (figures == QStringList{"70", "0", "0", "100"})  // right, wrong, unanswered, score
            return {};
        QStringList faults{QStringLiteral("set %1: right, wrong, unanswered, score: %2")
                               .arg(m_setNumber)
                               .arg(figures.join(QStringLiteral(", ")))};
        for (int j = 1; j <= PaperSet::BlankCount; ++j) {
            if (forms::foreColor(m_window->card().blankTag(j)) != card_colours::Right)
                faults << QStringLiteral("blank %1 \"%2\" is not marked right")
                              .arg(j)
                              .arg(m_window->card().blankBox(j)->text());
        }
        return faults.join(QLatin1Char('\n'));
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
    void everyRightAnswerScoresFull_data()
    {
        QTest::addColumn<int>("setNumber");
        for (int n = 1; n <= 10; ++n)
            QTest::newRow(qPrintable(QStringLiteral("set %1").arg(n))) << n;
    }

    void everyRightAnswerScoresFull()
    {
        QFETCH(int, setNumber);
        const paper_tables::SetTable* table = paper_tables::table(setNumber);
        QVERIFY2(table, "the paper set has no table");
        BuiltInPaperRun paper(setNumber);
        QVERIFY2(paper.window() && paper.window()->isVisible(), "the paper set or its exam window is missing");

        paper.chooseKeys(table->keys);
        for (int j = 1; j <= PaperSet::BlankCount; ++j)
            QVERIFY2(paper.typeBlank(j, table->answers.at(j - 1)), qPrintable(QStringLiteral("blank %1").arg(j)));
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

        // Every further answer that the bank accepts stands in the table above: none is taken unreviewed.
        const PaperSet& set = PaperSet::of(paper.exam.run.content, setNumber);
        for (int j = 1; j <= PaperSet::BlankCount; ++j) {
            for (const QString& form : set.acceptedAnswers(PaperSet::ChoiceCount + j))
                QVERIFY2(others.value(j).contains(form),
                         qPrintable(
                             QStringLiteral("blank %1 accepts \"%2\", which the test's table lacks").arg(j).arg(form)));
        }
    }
};

EXAM_TEST(BuiltInPaperHandInTest)
#include "tst_built_in_papers.moc"
