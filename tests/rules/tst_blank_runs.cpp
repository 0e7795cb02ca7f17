// Which typed code forms of the built-in papers the marking decides by a run, and what the run decides: what the
// reader of C proves the same is right and what it proves different wrong, neither reaching the runner; the rest
// reaches it once, as read, and takes its outcome.
#include "CoreTestSupport.h"

#include "c_reader/BlankRun.h"
#include "content/ContentLibrary.h"
#include "content/PaperSet.h"
#include "rules/PaperScoring.h"

using namespace paper_scoring;

// Feeds typed answers to judgeBlank and checks two things together: the verdict, and which forms
// were handed over to be run. Nothing is compiled here, since a recording runner or a lambda
// stands where the run would be and answers with an outcome the test has chosen. The table slots
// fill in set, blank, typed text and expectation, and the slot of the same name without _data
// judges each row. Answers from the paper sets go through a Runner, while the small made-up
// questions go through a FormRun callback with a place worked out by placeOf. The metatype lets
// Verdict be a column of a table.
Q_DECLARE_METATYPE(paper_scoring::Verdict)

namespace {

// A runner that answers every form with one outcome and records what reached it.
class RecordingRunner final : public blank_run::Runner {
public:
    explicit RecordingRunner(blank_run::Outcome outcome) : m_outcome(outcome) {}

    // Logs the call before answering, so a test can check both how often the run was asked and
    // with what. The set is kept by address, which lets the test ask for the very same object and
    // not an equal one.
    blank_run::Outcome judge(const PaperSet& set, int item, const QString& form) override
    {
        sets << &set;
        items << item;
        forms << form;
        return m_outcome;
    }

    // Joins the two forms into one string, so that a single list comparison checks the pairs and
    // their order. It has an outcome of its own, apart from the one that judge gives.
    blank_run::Outcome judgeAgainst(const PaperSet&, int, const QString& form, const QString& against) override
    {
        againstForms << form + QStringLiteral(" against ") + against;
        return againstOutcome;
    }

    // With this default no further right form can turn a verdict to right, so in codeForm the
    // outcome of judge alone decides. A test of the further forms sets it before judging.
    blank_run::Outcome againstOutcome = blank_run::Outcome::NotRun;
    QStringList againstForms;
    QList<const PaperSet*> sets;
    QList<int> items;
    QStringList forms;

private:
    blank_run::Outcome m_outcome;
};

}  // namespace

// Qt Test calls the private slots and pairs a slot with the one named after it plus _data, so the
// two names have to change together. The columns are fetched by name and type, so these have to
// agree as well.
class BlankRunTest : public QObject {
    Q_OBJECT
private slots:
    // The groups follow what the reader can prove. An empty run column says that the runner must
    // stay untouched, and then the without column is compared; otherwise the run column holds the
    // exact text that must arrive there.
    void codeForm_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("blank");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("run");      // the form that reaches the runner; none when the reader decides
        QTest::addColumn<Verdict>("without");  // the verdict when nothing is run
        const auto right = Verdict::Right;
        const auto wrong = Verdict::Wrong;

        // The reader proves them the same: right, and nothing runs.
        QTest::newRow("a floating constant by its value") << 3 << 9 << "6.60"
                                                          << "" << right;
        // b<a asks the same as a>b: with a=5 and b=3 both hold and 5 is taken.
        QTest::newRow("a comparison mirrored") << 7 << 6 << "max=(b<a)?a:b;"
                                               << "" << right;
        // 或 is the word for "or" that joins alternative forms in an answer; here one alternative
        // is typed alone.
        QTest::newRow("the second form of 或") << 2 << 19 << "n/16"
                                               << "" << right;
        // Assigned to a double*, p makes *p a double, so sizeof(*p) is sizeof(double); the operand
        // of sizeof is not evaluated, so p need not point anywhere yet.
        QTest::newRow("the size of what the pointer points to") << 1 << 8 << "p=(double*)malloc(sizeof(*p))"
                                                                << "" << right;

        QTest::newRow("the whole key with its 或") << 2 << 19 << "n/base或n/16"
                                                   << "" << right;
        // 3[t] means *(3+t), so all three forms name the one element and the joined answer holds
        // nothing but right forms.
        QTest::newRow("right forms joined by 或") << 5 << 13 << "*(t+3)或t[3]或3[t]"
                                                  << "" << right;

        // It proves them different: wrong, and nothing runs.
        QTest::newRow("a hedge with a wrong form") << 5 << 13 << "t[3]或t[4]"
                                                   << "" << wrong;
        // Where a pointer and a double both take 8 bytes, a run would print the same for this
        // form, so the difference has to be found by reading.
        QTest::newRow("the size of the pointer") << 1 << 8 << "p=(double*)malloc(sizeof(p))"
                                                 << "" << wrong;
        QTest::newRow("a cast to a type that p does not take") << 1 << 8 << "p=(int*)malloc(sizeof(double))"
                                                               << "" << wrong;
        // calloc(1,sizeof(double)) gives a block of the same size, so the output could not show
        // the difference; what counts is the function that the question names.
        QTest::newRow("no malloc where the question asks for it") << 1 << 8 << "p=(double*)calloc(1,sizeof(double))"
                                                                  << "" << wrong;
        // The answer turns on the way to the element and not on its value, which a comparison of
        // output would not show.
        QTest::newRow("not through t where the question asks for it") << 5 << 13 << "*(a+3)"
                                                                      << "" << wrong;
        QTest::newRow("a constant of another value") << 3 << 9 << "6.06"
                                                     << "" << wrong;
        QTest::newRow("a whole constant of another value") << 3 << 9 << "6"
                                                           << "" << wrong;
        QTest::newRow("another constant in a sum") << 4 << 17 << "x+9"
                                                   << "" << wrong;
        QTest::newRow("another type declared") << 10 << 17 << "long z;"
                                               << "" << wrong;
        // The ideographic full stop is not dropped as punctuation after the answer, although
        // full-width letters and digits are read as plain ones further down.
        QTest::newRow("a full stop after code") << 3 << 9 << "6.6f。"
                                                << "" << wrong;

        // No C as the standard defines it, though a compiler may take it: wrong, and nothing runs.
        QTest::newRow("a variable stepped and assigned at once") << 3 << 20 << "n=++n;"
                                                                 << "" << wrong;
        QTest::newRow("a variable assigned its own step") << 3 << 20 << "n=n++;"
                                                          << "" << wrong;
        QTest::newRow("a character stepped and assigned at once") << 6 << 19 << "ch=++ch"
                                                                  << "" << wrong;
        // The blank follows a printed t=, so the statement becomes t=t=t*10 and changes t twice.
        // The form is harmless alone and fails only in its place, which is why the reader needs
        // the line around the blank.
        QTest::newRow("an assignment after the paper's own t=") << 1 << 10 << "t=t*10"
                                                                << "" << wrong;
        // In its line this reads n=n/=base, again two changes of one variable in one expression.
        QTest::newRow("a division assigned after the paper's own n=") << 2 << 19 << "n/=base"
                                                                      << "" << wrong;
        QTest::newRow("the next node assigned after the paper's own p=") << 7 << 20 << "p=p->next"
                                                                         << "" << wrong;
        // In its line this reads s=--s, the same fault as n=++n though the typed part holds a
        // single step.
        QTest::newRow("a step back after the paper's own s=") << 4 << 19 << "--s"
                                                              << "" << wrong;
        // C orders pointers only within one object, and NULL points into none, so > has no defined
        // result here even where a compiler gives the one hoped for.
        QTest::newRow("a pointer ordered against NULL") << 7 << 19 << "p>NULL"
                                                        << "" << wrong;
        QTest::newRow("a loop on a pointer ordered against NULL") << 10 << 8 << "while(head>NULL){n++;head=head->next;}"
                                                                  << "" << wrong;
        // NULL may be defined as a pointer, and C does not compare a character with a pointer; the
        // plain constant 0 would be the form for it.
        QTest::newRow("a character compared with NULL") << 1 << 13 << "*t!=NULL"
                                                        << "" << wrong;
        // The name of a function turns into a pointer to it, and C has no arithmetic on such
        // pointers. The address &getchar, further down, is valid C and goes to the run.
        QTest::newRow("a sum of a function") << 10 << 11 << "getchar+0"
                                             << "" << wrong;
        // Unary minus takes an arithmetic operand, so it cannot stand before a pointer.
        QTest::newRow("a minus sign before a pointer") << 8 << 14 << "*(-n)=j"
                                                       << "" << wrong;
        // C lists the mode strings of fopen one by one, and a library may do as it likes with
        // others. A run would show just what one library does, so the text of the mode decides.
        QTest::newRow("a mode of fopen that C does not list") << 3 << 19 << "\"a1.dat\",\"w-\""
                                                              << "" << wrong;
        QTest::newRow("a mode of fopen with a blank after it") << 3 << 19 << "\"a1.dat\",\"w \""
                                                               << "" << wrong;
        QTest::newRow("a mode of fopen with a blank inside it") << 4 << 15 << "\"r b\""
                                                                << "" << wrong;
        // The letter t is an extension of some C libraries and not part of the standard's list, so
        // it is refused even where it would open the file.
        QTest::newRow("a text mode of fopen that C does not list") << 4 << 15 << "\"rt\""
                                                                   << "" << wrong;
        QTest::newRow("a text mode of fopen for writing") << 3 << 19 << "\"a1.dat\",\"wt\""
                                                          << "" << wrong;

        // Another statement where the question asks for one while statement: wrong, and nothing runs.
        QTest::newRow("a for statement for the while asked for") << 10 << 8 << "for(;head!=NULL;){n++;head=head->next;}"
                                                                 << "" << wrong;
        QTest::newRow("the question's own if and do-while typed back")
            << 10 << 8 << "if(head!=NULL)do{n++;head=head->next;}while(head!=NULL);"
            << "" << wrong;
        // n=n; changes nothing, yet it makes two statements where one was asked for.
        QTest::newRow("a while statement and a second statement")
            << 10 << 8 << "while(head!=NULL){n++;head=head->next;}n=n;"
            << "" << wrong;

        // What is the compiler's and no C that a program writes: wrong, and nothing runs.
        QTest::newRow("inline assembly in a statement") << 8 << 14 << "__asm__(\"syscall\")"
                                                        << "" << wrong;
        // The call after the assembly is a plain one, so this row shows that a usual statement
        // beside it does not let the assembly through to the runner.
        QTest::newRow("inline assembly before the call") << 10 << 18 << "asm(\"nop\");sub(t1,t2);"
                                                         << "" << wrong;
        QTest::newRow("a pragma before the call") << 10 << 18 << "_Pragma(\"GCC poison z\") sub(t1,t2);"
                                                  << "" << wrong;

        // It proves them neither way: the run decides, the form as the marking reads it.
        QTest::newRow("a constant for the sum of the matrices") << 3 << 13 << "13"
                                                                << "13" << wrong;
        // printf treats %i and %d alike, but they are different string literals, and literals are
        // compared as written.
        QTest::newRow("another conversion that prints the same") << 6 << 6 << "printf(\"a=%i,b=%i\",a,b);"
                                                                 << "printf(\"a=%i,b=%i\",a,b);" << wrong;
        QTest::newRow("the absolute value by its function") << 10 << 6 << "1+abs(a)"
                                                            << "1+abs(a)" << wrong;
        // a-(-1) has the value of a+1, but the reader does not do this arithmetic, so the equality
        // is left to the run.
        QTest::newRow("a negative number taken away") << 10 << 6 << "a-(-1)"
                                                      << "a-(-1)" << wrong;
        QTest::newRow("the temporary of a macro through its address") << 5 << 7 << "*&c"
                                                                      << "*&c" << wrong;
        // Braces around the one while statement do not count as another kind of statement, unlike
        // the for and do-while forms above; the body joined by a comma is left to the run.
        QTest::newRow("the while statement asked for in braces of its own")
            << 10 << 8 << "{while(head)n++,head=head->next;}"
            << "{while(head)n++,head=head->next;}" << wrong;
        QTest::newRow("another index that the words only mention") << 7 << 15 << "*pk=a[n-1]"
                                                                   << "*pk=a[n-1]" << wrong;
        QTest::newRow("the while statement asked for, its body another way")
            << 10 << 8 << "while(head!=NULL)n++,head=head->next;"
            << "while(head!=NULL)n++,head=head->next;" << wrong;
        // Exclusive mode is in the standard's list since C11, so it is not refused by its text as
        // "w-" is.
        QTest::newRow("an exclusive mode of fopen") << 3 << 19 << "\"a1.dat\",\"wx\""
                                                    << "\"a1.dat\",\"wx\"" << wrong;
        QTest::newRow("an append mode of fopen") << 3 << 19 << "\"a1.dat\",\"ab+\""
                                                 << "\"a1.dat\",\"ab+\"" << wrong;
        QTest::newRow("the function's address") << 10 << 11 << "&getchar"
                                                << "&getchar" << wrong;
        // 6.6 has no exact binary form, so 6.6f and 6.6 differ in value as well as in type. Stored
        // in a float they can still come out equal, which is for the run to show.
        QTest::newRow("a float constant for a float") << 3 << 9 << "6.6f"
                                                      << "6.6f" << wrong;
        // The runner must get the text in plain letters, as the reader has read it, and not as it
        // was typed.
        QTest::newRow("a float constant in full-width letters") << 3 << 9 << "６.６ｆ"
                                                                << "6.6f" << wrong;
        QTest::newRow("a floating constant in a sum of doubles") << 4 << 17 << "x+8.0"
                                                                 << "x+8.0" << wrong;
        // The two conditions part only on a tie: with a=b=4 one takes a and the other b, and both
        // are 4.
        QTest::newRow("at least for more than") << 7 << 6 << "max=(a>=b)?a:b;"
                                                << "max=(a>=b)?a:b;" << wrong;
        QTest::newRow("a tie that changes nothing") << 8 << 16 << "a[i]>=a[j]"
                                                    << "a[i]>=a[j]" << wrong;
        // i!=n and i<n stop a loop at the same turn when i climbs by one from no more than n; that
        // depends on the loop around the blank, so it is run.
        QTest::newRow("unequal for less in a counting loop") << 8 << 17 << "i!=n"
                                                             << "i!=n" << wrong;
        QTest::newRow("one bound less") << 8 << 17 << "i<n-1"
                                        << "i<n-1" << wrong;
        QTest::newRow("two names set at once") << 5 << 11 << "s=i=0"
                                               << "s=i=0" << wrong;
        // The empty run column makes this row expect Wrong with the runner untouched, whatever the
        // rows beside it do.
        QTest::newRow("a variable left unset") << 5 << 11 << "s"
                                               << "" << wrong;
        // signed alone declares an int, whereas long z; above is another type and is refused
        // without a run.
        QTest::newRow("the type declared in other words") << 10 << 17 << "signed z;"
                                                          << "signed z;" << wrong;
        QTest::newRow("the arguments of a swap the other way") << 10 << 18 << "sub(t2,t1);"
                                                               << "sub(t2,t1);" << wrong;
        QTest::newRow("the addresses of a swap the other way") << 10 << 18 << "sub(&b,&a);"
                                                               << "sub(&b,&a);" << wrong;
        // Each form joined by 或 is read on its own: the one that the reader leaves open is run.
        QTest::newRow("a joined form that the run decides") << 3 << 9 << "6.6 或 6.6f"
                                                            << "6.6f" << wrong;
    }

    // Judges a row under each of the three outcomes. For a proved form the verdict must stay the
    // same through all three, which shows that the outcome has no say in it.
    void codeForm()
    {
        QFETCH(int, set);
        QFETCH(int, blank);
        QFETCH(QString, typed);
        QFETCH(QString, run);
        QFETCH(Verdict, without);
        // Static, because the slot is called again for each row and the library then has to be
        // built just once.
        static ContentLibrary library;
        const PaperSet& paper = PaperSet::of(library, set);
        QVERIFY(!paper.isEmpty());
        // Items count the choice questions first, so blank 8 of a set is item ChoiceCount + 8.
        const int item = PaperSet::ChoiceCount + blank;
        for (const auto outcome :
             {blank_run::Outcome::SameAsKey, blank_run::Outcome::Differs, blank_run::Outcome::NotRun}) {
            RecordingRunner runner(outcome);
            const Verdict verdict = judgeBlank(typed, paper, item, WordedTable::of(library), runner);
            if (run.isEmpty()) {
                QCOMPARE(runner.forms, QStringList());
                QCOMPARE(verdict, without);
            } else {
                // Comparing with a list of one element checks the text and also that the runner
                // was asked no second time.
                QCOMPARE(runner.forms, QStringList{run});
                QCOMPARE(runner.items, QList<int>{item});
                QCOMPARE(runner.sets, QList<const PaperSet*>{&paper});
                // A form that could not be run counts as wrong, just like one that prints
                // something else.
                QCOMPARE(verdict, outcome == blank_run::Outcome::SameAsKey ? Verdict::Right : Verdict::Wrong);
            }
        }
    }

    // A form that the run decides is run against the key, then against each further right form of the bank that the
    // reader does not prove the same as the key, as it reads it; it is right when one of them prints what it prints.
    void againstFurtherRightForms_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("blank");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("against");
        QTest::newRow("a statement that the bank gives with a line's end")
            << 6 << 6 << "printf(\"a=%i,b=%i\\n\",a,b);"
            << QStringList{"printf(\"a=%i,b=%i\\n\",a,b); against printf(\"a=%d,b=%d\\n\",a,b);"};
        // After a plain operand of 3 the three tests +4>4, >=1 and !=0 all hold, and after 0 none
        // does. Both pairs are expected in this order when no run finds the same.
        QTest::newRow("each further form in turn")
            << 1 << 17 << "+4>4" << QStringList{"+4>4 against >=1", "+4>4 against !=0"};
    }

    void againstFurtherRightForms()
    {
        QFETCH(int, set);
        QFETCH(int, blank);
        QFETCH(QString, typed);
        QFETCH(QStringList, against);
        static ContentLibrary library;
        const PaperSet& paper = PaperSet::of(library, set);
        for (const auto outcome : {blank_run::Outcome::SameAsKey, blank_run::Outcome::Differs}) {
            // The run against the key must differ, or the further forms would not be needed; only
            // then does againstOutcome come into play.
            RecordingRunner runner(blank_run::Outcome::Differs);
            runner.againstOutcome = outcome;
            const Verdict verdict =
                judgeBlank(typed, paper, PaperSet::ChoiceCount + blank, WordedTable::of(library), runner);
            QCOMPARE(runner.forms, QStringList{typed});
            // A run that finds the same ends it.
            QCOMPARE(runner.againstForms, outcome == blank_run::Outcome::SameAsKey ? against.mid(0, 1) : against);
            QCOMPARE(verdict, outcome == blank_run::Outcome::SameAsKey ? Verdict::Right : Verdict::Wrong);
        }
    }

    // A further right form that the reader proves the same as the key runs as the key does: no form is run
    // against it.
    void notAgainstAFormTheSameAsTheKey()
    {
        const QString question = QStringLiteral("7.请填空。\r\nint f(int x)\r\n{  return ____【1】____;\r\n}");
        BlankMarking marking;
        // 1+x is the key x+1 with its operands swapped, which the reader proves the same;
        // (x+1)%1000 is another expression and stays to be tried.
        marking.accepted = {QStringLiteral("1+x"), QStringLiteral("(x+1)%1000")};
        QStringList ran;
        // An empty against stands for the key itself, so the first entry expected below ends after
        // the word against.
        const FormRun run = [&](const QString& form, const QString& against) {
            ran << form + QStringLiteral(" against ") + against;
            return blank_run::Outcome::Differs;
        };
        const Verdict verdict = judgeBlank("x-(-1)", "x+1", marking, placeOf(question, 1, "x+1", marking), {}, run);
        QCOMPARE(ran, (QStringList{"x-(-1) against ", "x-(-1) against (x+1)%1000"}));
        QCOMPARE(verdict, Verdict::Wrong);
    }

    // What C keeps apart only for a NaN is proved different, as the reader refuses it on purpose; a comparison
    // negated into another is left to the run, and so is the address of another element. Each question holds
    // blank 1.
    void refusedOnPurpose_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("runs");
        // arg puts the type in all three places of %1, so a, b and c share it and one template
        // serves for float and int.
        const auto sides = [](const QString& type) {
            return QStringLiteral(
                       "7.请填空。\r\nint f(%1 a,%1 b,%1 c)\r\n{  if(____【1】____) return 1;\r\n   return 0;\r\n}")
                .arg(type);
        };
        // If a is a NaN, a+b>c is false and a+b<=c is false too, so the negated form is true.
        QTest::newRow("floating sides negated") << sides("float") << "a+b>c"
                                                << "!(a+b<=c)" << false;
        // !(a+b<c) also holds on a tie: with 1+2 and 3 it is true while a+b>c is false. A
        // difference in ordinary values is left to the run, even for floating sides.
        QTest::newRow("floating sides negated the other way") << sides("float") << "a+b>c"
                                                              << "!(a+b<c)" << true;
        QTest::newRow("whole sides negated the other way") << sides("int") << "a+b>c"
                                                           << "!(a+b<c)" << true;
        const QString pointer =
            QStringLiteral("18.请填空。\r\nvoid f(char *p)\r\n{  char s[21],*q;\r\n   q=___【1】___;\r\n}");
        // &p[1] is p+1, one element further on; whether that changes the output is left to the
        // run.
        QTest::newRow("the second element of a pointer") << pointer << "p"
                                                         << "&p[1]" << true;
    }

    // The run always answers SameAsKey here, so a Wrong verdict can come from the reader alone,
    // and a Right one shows that the run was heeded.
    void refusedOnPurpose()
    {
        QFETCH(QString, question);
        QFETCH(QString, expected);
        QFETCH(QString, typed);
        QFETCH(bool, runs);
        QStringList ran;
        const FormRun run = [&](const QString& form, const QString&) {
            ran << form;
            return blank_run::Outcome::SameAsKey;
        };
        const Verdict verdict = judgeBlank(typed, expected, {}, placeOf(question, 1, expected, {}), {}, run);
        QCOMPARE(ran, runs ? QStringList{typed} : QStringList());
        QCOMPARE(verdict, runs ? Verdict::Right : Verdict::Wrong);
    }
};

EXAM_TEST(BlankRunTest)
#include "tst_blank_runs.moc"
