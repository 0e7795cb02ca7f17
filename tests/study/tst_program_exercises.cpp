// The error-correction trainer Form7 and the programming trainer Form8 on small fixture banks: their
// set lists, the exercise, task and answer texts, the switch between them and the ways back; and the
// two bank loaders.
#include "StudyFixture.h"
#include "TestSupport.h"

#include "content/ChapterTable.h"
#include "content/FixExerciseBank.h"
#include "content/ProgramTaskBank.h"
#include "session/SharedWindows.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {

const QString Browser = QStringLiteral("Form2");
const QString Fix = QStringLiteral("Form7");
const QString Program = QStringLiteral("Form8");
const QString Answer = QStringLiteral("Form47");

// Exercise 5_1 as the learner sees it.
const QStringList Exercise51{
    "5_1.下列程序的功能是计算1到10之间的奇数的和及其偶数的和。请改正程序中的错误。",
    "#include  <stdio.h>",
    "main()",
    "{ int a,b,c,i;",
    "  a=c=0;",
    "  for(i=0;i<=10;i+=2)",
    "  { a+=i;",
    "  　b=i+2;",
    "  c+=b;}",
    "  printf(“偶数和=%d\\n”,a);",
    "  printf(“奇数和=%d\\n”,c-11);",
    "}",
    "",
    "",
    "提示：启动C程序，新建一个C文件，在其内输入上面源程序，进行调试，并修改程序中的错误。",
    "　　　不要轻易看评析，当自己经过努力调试改对后或最终没有改对时，再看评析！",
};
// The test of the built-in banks compares with this answer too, so a change here needs the same
// change in the fixture bank and in the built-in one. The same holds for the task text of 9_2
// below.
const QStringList Answer51{
    "错误语句：b=i+2;",
    "改正语句：b=i+1;",
    "本题考查简单的程序运算。题目中循环变量i的值分别为0,2，4,6，8,10，所以a是偶数和，又从printf(“奇数和=%d\\n”,c-11);"
    "语句可以看出，奇数和是c-11。",
};
const QString Task92 = QStringLiteral("9_2.将二维数组的主对角线元素赋值1，其余元素赋值0。");
const QStringList Model92{
    "main()",
    "{  int  i,j,m[100][100];",
    "  for(i=0;i<100;i++)",
    "    for(j=0;j<100;j++)",
    "      if(i==j)",
    "        m[i][j]=1;",
    "     else",
    "       m[i][j]=0;",
    " }",
};

// One run on the fixture banks with the browser on screen.
struct TrainerRun {
    // The order of these two members matters: the harness is built from the root of the content
    // folder, so the folder must exist first. On the way out the harness goes first, while its
    // files are still there.
    StudyFixture content;
    Harness run{content.root()};

    TrainerRun() { run.show(Browser); }

    QListWidget* list(const QString& form) { return run.control<QListWidget>(form, QStringLiteral("List1")); }
    QStringList items(const QString& form)
    {
        QStringList texts;
        for (int row = 0; row < list(form)->count(); ++row)
            texts << list(form)->item(row)->text();
        return texts;
    }
    void chooseChapter(int chapter) { run.click(Browser, forms::arrayName(QStringLiteral("Optton"), chapter)); }
    // The browser's training button on the chapter's "程序实例".
    void openProgramExamples(int chapter)
    {
        // Takes the last row without looking at its caption, so it suits chapters 1 to 13 and 15,
        // whose lists end in "程序实例". For chapter 14 it would start training on an ordinary
        // section.
        chooseChapter(chapter);
        list(Browser)->setCurrentRow(list(Browser)->count() - 1);
        run.click(Browser, QStringLiteral("Command1"));
    }
    // Picks an item of the "习题类型" box as the user does.
    void chooseType(const QString& form, const QString& type) { run.choose(form, QStringLiteral("Combo3"), type); }
};

// Text boxes give their lines back with LF, while the bank records join theirs with CR LF;
// comparisons with a box go through here.
QString lines(const QStringList& list)
{
    return list.join(QLatin1Char('\n'));
}

}  // namespace

// Drives the trainers through their windows. Each test makes its own TrainerRun, so no window,
// note or question number carries over from one test to the next.
class ExerciseTrainersTest : public QObject {
    Q_OBJECT
private slots:
    void setListsPerChapter_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("fixSets");
        QTest::addColumn<int>("programSets");
        // Indexed by chapter, with the error-correction sets first and the programming sets
        // second: chapter 2 has {1, 2}, one exercise set and two task sets. Chapters without
        // "程序实例" have {0, 0}.
        const int counts[20][2] = {{0, 0}, {2, 1}, {1, 2}, {2, 2}, {2, 2}, {1, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2},
                                   {2, 1}, {1, 1}, {1, 1}, {2, 2}, {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
        for (int chapter = 0; chapter < 20; ++chapter)
            QTest::addRow("chapter %d", chapter) << chapter << counts[chapter][0] << counts[chapter][1];
    }

    void setListsPerChapter()
    {
        QFETCH(int, chapter);
        QFETCH(int, fixSets);
        QFETCH(int, programSets);
        TrainerRun t;
        // No training is started here: the choice of a chapter in the browser alone has to fill
        // the set lists of both trainers.
        t.chooseChapter(chapter);
        const QStringList sets{"第一套", "第二套"};
        // mid(0, n) keeps the first n captions: 1 leaves "第一套" alone, and 0 gives the empty list.
        QCOMPARE(t.items(Fix), sets.mid(0, fixSets));
        QCOMPARE(t.items(Program), sets.mid(0, programSets));
        for (const QString& trainer : {Fix, Program}) {
            auto types = t.run.control<QComboBox>(trainer, QStringLiteral("Combo3"));
            QCOMPARE(types->count(), 2);
            QCOMPARE(types->itemText(0), QStringLiteral("改错题"));
            QCOMPARE(types->itemText(1), QStringLiteral("编程题"));
        }
        // The banks' own counts must agree with the lists on screen. They do not depend on the
        // entries present: chapter 4 lists two exercise sets, though the fixture bank holds an
        // exercise for the first one alone.
        QCOMPARE(FixExerciseBank::listedSets(chapter), fixSets);
        QCOMPARE(ProgramTaskBank::listedSets(chapter), programSets);
    }

    void exerciseAndAnswerOfLoops()
    {
        TrainerRun t;
        t.openProgramExamples(4);
        QCOMPARE(t.run.text(Fix, QStringLiteral("Label3")), QStringLiteral("循环结构"));
        // Titles count chapters from 1 and the browser counts from 0, so the first exercise of
        // chapter 4 is 5_1.
        QCOMPARE(t.run.text(Fix, QStringLiteral("Text2")), lines(Exercise51));
        t.run.click(Fix, QStringLiteral("Command1"));
        QVERIFY(t.run.form(Answer)->isVisible());
        QCOMPARE(t.run.text(Answer, QStringLiteral("Text1")), lines(Answer51));

        // The record joins with CR LF and ends without a line break.
        const FixExercise* record = FixExerciseBank::of(t.run.content).find(QStringLiteral("循环结构"), 0);
        QCOMPARE(record->exerciseText(), Exercise51.join(QStringLiteral("\r\n")));
        QCOMPARE(record->answerText(), Answer51.join(QStringLiteral("\r\n")));
    }

    void switchingKeepsTheChapterAndShowsTheFirstSet()
    {
        TrainerRun t;
        t.openProgramExamples(8);
        QVERIFY(t.run.text(Fix, QStringLiteral("Text2")).startsWith(QStringLiteral("9_1.")));
        // The second set is shown before the switch, so that the return to row 0 further down is a
        // real change and not the state left over.
        t.list(Fix)->setCurrentRow(1);
        QVERIFY(t.run.text(Fix, QStringLiteral("Text2")).startsWith(QStringLiteral("9_2.下列程序求数组a的元素之和。")));
        // The notes are typed now and read again after the way to Form8 and back. They survive
        // because the switch hides Form7 without unloading it.
        t.run.type(Fix, QStringLiteral("Text1"), QStringLiteral("s未赋初值"));
        t.run.type(Fix, QStringLiteral("Text3"), QStringLiteral("s=0"));
        // The two directions of the switch differ: going to the tasks sets this 3 to 0, while
        // coming back to the exercises leaves the 4 set later untouched.
        t.run.registry.setCurrentQuestionNo(3);

        t.chooseType(Fix, QStringLiteral("编程题"));
        QCOMPARE(t.run.visibleForms(), (QStringList{"Form58", Program}));
        QCOMPARE(t.run.registry.currentQuestionNo(), qint16(0));
        QCOMPARE(t.run.text(Program, QStringLiteral("Label3")), QStringLiteral("数组"));
        QCOMPARE(t.run.text(Program, QStringLiteral("Label4")), QStringLiteral("程序实例"));
        QCOMPARE(t.run.text(Program, QStringLiteral("Combo3")), QStringLiteral("编程题"));
        QCOMPARE(t.list(Program)->currentRow(), 0);
        QCOMPARE(t.run.text(Program, QStringLiteral("Text1")), QStringLiteral("9_1.求5个整数的和。"));
        t.list(Program)->setCurrentRow(1);
        QCOMPARE(t.run.text(Program, QStringLiteral("Text1")), Task92);
        // This opens the answer window, which is why Form47 joins the visible windows after the
        // switch back.
        t.run.click(Program, QStringLiteral("Command1"));
        QCOMPARE(t.run.text(Answer, QStringLiteral("Text1")), lines(Model92));

        // Back to the exercises: the first set again, the notes still there, no new question number.
        t.run.registry.setCurrentQuestionNo(4);
        t.chooseType(Program, QStringLiteral("改错题"));
        QCOMPARE(t.run.visibleForms(), (QStringList{"Form47", "Form58", Fix}));
        QCOMPARE(t.run.registry.currentQuestionNo(), qint16(4));
        QCOMPARE(t.list(Fix)->currentRow(), 0);
        QVERIFY(t.run.text(Fix, QStringLiteral("Text2")).startsWith(QStringLiteral("9_1.")));
        QCOMPARE(t.run.text(Fix, QStringLiteral("Text1")), QStringLiteral("s未赋初值"));
        QCOMPARE(t.run.text(Fix, QStringLiteral("Text3")), QStringLiteral("s=0"));
        QCOMPARE(t.run.text(Fix, QStringLiteral("Combo3")), QStringLiteral("改错题"));

        // And once more to the tasks, which start on the first set although the second was shown.
        t.chooseType(Fix, QStringLiteral("编程题"));
        QCOMPARE(t.list(Program)->currentRow(), 0);
        QCOMPARE(t.run.text(Program, QStringLiteral("Text1")), QStringLiteral("9_1.求5个整数的和。"));
    }

    // Picking the type that is already shown keeps the window and its text, but the trainers treat
    // the question number differently: Form7 sets the 6 to 0, and Form8 leaves it at 6.
    void choosingTheOwnTypeChangesNothingVisible()
    {
        TrainerRun t;
        t.openProgramExamples(4);
        t.run.registry.setCurrentQuestionNo(6);
        t.chooseType(Fix, QStringLiteral("改错题"));
        QCOMPARE(t.run.registry.currentQuestionNo(), qint16(0));
        QCOMPARE(t.run.visibleForms(), (QStringList{"Form58", Fix}));
        QCOMPARE(t.run.text(Fix, QStringLiteral("Text2")), lines(Exercise51));

        t.chooseType(Fix, QStringLiteral("编程题"));
        t.run.registry.setCurrentQuestionNo(6);
        t.chooseType(Program, QStringLiteral("编程题"));
        QCOMPARE(t.run.registry.currentQuestionNo(), qint16(6));
        QCOMPARE(t.run.visibleForms(), (QStringList{"Form58", Program}));
    }

    void setsWithoutAnEntryShowNoOtherAnswer()
    {
        TrainerRun t;
        t.openProgramExamples(4);
        // Fills the answer window with the first set's answer, so that the empty text expected
        // below proves that the old answer was cleared.
        t.run.click(Fix, QStringLiteral("Command1"));
        // The second set of 循环结构 has no exercise in the fixture: the box keeps the first one, and the
        // answer window shows nothing rather than the first set's answer.
        t.list(Fix)->setCurrentRow(1);
        QCOMPARE(t.run.text(Fix, QStringLiteral("Text2")), lines(Exercise51));
        t.run.click(Fix, QStringLiteral("Command1"));
        QCOMPARE(t.run.text(Answer, QStringLiteral("Text1")), QString());

        // Nor are the tasks of 循环结构.
        t.chooseType(Fix, QStringLiteral("编程题"));
        QCOMPARE(t.run.text(Program, QStringLiteral("Text1")), QString());
        // Puts a text into the answer window by hand; without it, an empty box could not be told
        // from one still empty since the switch.
        shared_windows::showAnswer(t.run.registry, QStringLiteral("上一个答案"));
        t.run.click(Program, QStringLiteral("Command1"));
        QVERIFY(t.run.form(Answer)->isVisible());
        QCOMPARE(t.run.text(Answer, QStringLiteral("Text1")), QString());
    }

    // Leaving Form7 unloads that window alone: the answer window keeps its text, Form8 stays
    // loaded, and the question number stays 9. Leaving Form8 does more, as the next test shows.
    void fixTrainerReturnsWithoutTouchingTheRest()
    {
        TrainerRun t;
        t.openProgramExamples(8);
        t.run.click(Fix, QStringLiteral("Command1"));
        t.chooseType(Fix, QStringLiteral("编程题"));
        t.chooseType(Program, QStringLiteral("改错题"));
        t.run.registry.setCurrentQuestionNo(9);
        t.run.click(Fix, QStringLiteral("Command8"));
        QCOMPARE(t.run.visibleForms(), (QStringList{Browser, Answer, "Form58"}));
        QCOMPARE(t.run.registry.currentQuestionNo(), qint16(9));
        QVERIFY(!t.run.isLoaded(Fix));
        QVERIFY(t.run.isLoaded(Program));
        QCOMPARE(t.run.text(Answer, QStringLiteral("Text1")),
                 QStringLiteral("错误语句：for(i=0;i<=3;i++)\n改正语句：for(i=0;i<3;i++)"));
    }

    void programTrainerReturns_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<QStringList>("loaded");
        // The loaded windows after the return, in string order. Form8 is in neither list, as it
        // unloads itself. Chapter 7 belongs to group A, and its Form6 goes as well; chapter 8
        // belongs to group B, and its Form31 remains.
        QTest::newRow("指针: the choice trainer of group A goes") << 7 << QStringList{Browser, Answer, "Form58", Fix};
        QTest::newRow("数组: the choice trainer of group B stays")
            << 8 << QStringList{Browser, "Form31", Answer, "Form58", Fix};
    }

    void programTrainerReturns()
    {
        QFETCH(int, chapter);
        QFETCH(QStringList, loaded);
        TrainerRun t;
        t.openProgramExamples(chapter);
        t.chooseType(Fix, QStringLiteral("编程题"));
        t.run.click(Program, QStringLiteral("Command1"));
        t.run.registry.setCurrentQuestionNo(9);
        t.run.click(Program, QStringLiteral("Command5"));
        QCOMPARE(t.run.loadedForms(), loaded);
        QCOMPARE(t.run.visibleForms(), (QStringList{Browser, Answer, "Form58"}));
        // The 9 set before the click becomes 0 here, unlike on the way back from Form7.
        QCOMPARE(t.run.registry.currentQuestionNo(), qint16(0));
        QVERIFY(!t.run.form(Fix)->isVisible());
    }

    // A guarded box answers a right press with the window's "popmenu" and keeps Qt's own context
    // menu away; the other boxes do neither.
    void onlyTheDisplayBoxesAreGuarded_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("guarded");
        QTest::newRow("exercise") << Fix << "Text2" << true;
        QTest::newRow("wrong statement notes") << Fix << "Text1" << false;
        QTest::newRow("corrected statement notes") << Fix << "Text3" << false;
        QTest::newRow("task") << Program << "Text1" << true;
        QTest::newRow("browser overview") << Browser << "Text1" << false;
    }

    void onlyTheDisplayBoxesAreGuarded()
    {
        QFETCH(QString, form);
        QFETCH(QString, box);
        QFETCH(bool, guarded);
        TrainerRun t;
        t.openProgramExamples(4);
        // Starting the training leaves Form7 on screen, so the rows for Form8 and the browser have
        // to bring their window up first.
        t.run.show(form);
        QWidget* widget = t.run.control(form, box);
        auto area = qobject_cast<QAbstractScrollArea*>(widget);
        // A scrolling text box receives its mouse events on its viewport, so both the press and
        // the policy check must go to that inner widget.
        QWidget* target = area ? area->viewport() : widget;
        const QString before = forms::textOf(widget);
        QTest::mousePress(target, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        // The menu may not exist at all for an unguarded box; a null pointer counts as not shown
        // in the comparison below.
        auto menu = t.run.form(form)->findChild<QMenu*>(QStringLiteral("popmenu"));
        QCOMPARE(menu && menu->isVisible(), guarded);
        QCOMPARE(target->contextMenuPolicy() == Qt::PreventContextMenu, guarded);
        // An open popup takes the mouse and the keyboard, so it is closed before the test goes on.
        if (menu)
            menu->hide();
        QCOMPARE(forms::textOf(widget), before);
    }
};

// Tests the banks straight from a content library, with no window involved, so a failure here
// points to the loading or the lookup and not to the trainers.
class ExerciseBanksTest : public QObject {
    Q_OBJECT
private slots:
    void lookupsCompareExactly()
    {
        StudyFixture content;
        ContentLibrary library(content.root());
        const FixExerciseBank& exercises = FixExerciseBank::of(library);
        const ProgramTaskBank& tasks = ProgramTaskBank::of(library);
        QCOMPARE(exercises.exercises().size(), 4);
        QCOMPARE(tasks.tasks().size(), 3);
        // Lookups count sets from 0, while the bank files count from 1: index 0 finds the entry
        // with set = 1 and a title that starts with "5_1.".
        QVERIFY(exercises.find(QStringLiteral("循环结构"), 0));
        QCOMPARE(tasks.find(QStringLiteral("数组"), 1)->modelProgram, Model92.join(QStringLiteral("\r\n")));
        // Each pair must find nothing in either bank: a trailing blank, an index below or beyond
        // the sets, a chapter without entries and an empty caption. A lookup that trimmed the
        // caption or fell back to the nearest set would fail here.
        const QList<std::pair<QString, int>> absent{{QStringLiteral("循环结构 "), 0}, {QStringLiteral("循环结构"), -1},
                                                    {QStringLiteral("循环结构"), 2},  {QStringLiteral("位运算"), 0},
                                                    {QStringLiteral("数组"), 2},      {QString(), 0}};
        for (const auto& [caption, set] : absent) {
            QVERIFY(!exercises.find(caption, set));
            QVERIFY(!tasks.find(caption, set));
        }
    }

    // An answer is put together from the parts that the entry has, with CR LF between them. The
    // explanation alone therefore stands without a leading line break.
    void answerShapes_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<int>("set");
        QTest::addColumn<QString>("answer");
        QTest::newRow("wrong and corrected")
            << "数组" << 0 << "错误语句：for(i=0;i<=3;i++)\r\n改正语句：for(i=0;i<3;i++)";
        QTest::newRow("with the explanation") << "循环结构" << 0 << Answer51.join(QStringLiteral("\r\n"));
        QTest::newRow("explanation alone") << "C语言中用户标识符的作用域和存储类" << 0
                                           << "本题没有错误。main函数中的局部变量d屏蔽了全局变量d，所以输出2。";
    }

    void answerShapes()
    {
        QFETCH(QString, chapter);
        QFETCH(int, set);
        QFETCH(QString, answer);
        StudyFixture content;
        ContentLibrary library(content.root());
        const FixExercise* exercise = FixExerciseBank::of(library).find(chapter, set);
        QCOMPARE(exercise->answerText(), answer);
        // The footer is the same for every exercise, also for the one without errors.
        QVERIFY(exercise->exerciseText().endsWith(QStringLiteral(
            "}\r\n\r\n\r\n提示：启动C程序，新建一个C文件，在其内输入上面源程序，进行调试，并修改程序中的错误。"
            "\r\n　　　不要轻易看评析，当自己经过努力调试改对后或最终没有改对时，再看评析！")));
    }

    // Each row breaks one rule and names a piece of the message that this rule must give, so an
    // entry refused for some other reason does not pass.
    void malformedBanksNameTheEntry_data()
    {
        QTest::addColumn<QString>("bank");
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("message");
        // The well-formed rest of an exercise, added to the first three rows so that the chapter,
        // the set or the title is all that can be objected to.
        const QByteArray program =
            "exercise_lines = 'main(){}'\nwrong_statements = '错误语句：x'\ncorrected_statements = '改正语句：y'\n";
        // The title must match the chapter and the set: 循环结构 has index 4, so set 1 calls for
        // "5_1.", and "5_2." is refused.
        QTest::newRow("title of another set")
            << "fix"
            << "chapter = \"循环结构\"\nset = 1\nfix_title = '5_2.x'\n" + program << "must start with \"5_1.\"";
        // The title 15_1 is right for chapter 14, so what remains to object to is the chapter's
        // lack of "程序实例".
        QTest::newRow("chapter without 程序实例")
            << "fix"
            << "chapter = \"位运算\"\nset = 1\nfix_title = '15_1.x'\n" + program << "no chapter with";
        // 顺序结构 is chapter 2, which lists one exercise set but two task sets. Set 2 is therefore
        // refused here, and the limit has to come from the exercise counts.
        QTest::newRow("set the trainer does not list")
            << "fix"
            << "chapter = \"顺序结构\"\nset = 2\nfix_title = '3_2.x'\n" + program << "lists no set 2";
        QTest::newRow("corrected statement missing")
            << "fix"
            << QByteArray("chapter = \"顺序结构\"\nset = 1\nfix_title = '3_1.x'\nexercise_lines = 'x'\n"
                          "wrong_statements = '错误语句：x'\n")
            << "come together";
        // With neither a wrong nor a corrected statement, the entry counts as one without errors,
        // and then the explanation is the whole answer and cannot be left out.
        QTest::newRow("no answer at all")
            << "fix" << QByteArray("chapter = \"顺序结构\"\nset = 1\nfix_title = '3_1.x'\nexercise_lines = 'x'\n")
            << "needs its explanation";
        QTest::newRow("task set the trainer does not list")
            << "task" << QByteArray("chapter = \"文件\"\nset = 2\ntask_text = '16_2.x'\nmodel_program = 'x'\n")
            << "lists no set 2";
    }

    void malformedBanksNameTheEntry()
    {
        QFETCH(QString, bank);
        QFETCH(QByteArray, entry);
        QFETCH(QString, message);
        QTemporaryDir root;
        const QString path = root.filePath(QStringLiteral("bank.toml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("# a bank\n\n[[" + QByteArray(bank == QLatin1String("fix") ? "exercise" : "task") + "]]\n" + entry);
        // Closing writes the buffered text to disk; the loader opens the file by its path and
        // would otherwise find it incomplete.
        file.close();
        ContentLibrary library;
        const ChapterTable& chapters = ChapterTable::of(library);
        expectContentError(
            [&] {
                if (bank == QLatin1String("fix"))
                    FixExerciseBank::load(path, chapters);
                else
                    ProgramTaskBank::load(path, chapters);
            },
            message, 3);
    }

    void aSecondEntryForOneSetIsRefused()
    {
        QTemporaryDir root;
        const QString path = root.filePath(QStringLiteral("bank.toml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray task = "[[task]]\nchapter = \"文件\"\nset = 1\ntask_text = '16_1.x'\nmodel_program = 'x'\n";
        file.write(task + "\n" + task);
        file.close();
        ContentLibrary library;
        expectContentError([&] { ProgramTaskBank::load(path, ChapterTable::of(library)); }, QString(), 7);
    }

    // Uses the library's default root in place of the fixtures and samples one entry of each bank.
    // Loading also puts the real files through the checks that the malformed entries above fail.
    void builtInBanksLoad()
    {
        ContentLibrary library;
        QCOMPARE(FixExerciseBank::of(library).find(QStringLiteral("循环结构"), 0)->answerText(),
                 Answer51.join(QStringLiteral("\r\n")));
        QCOMPARE(ProgramTaskBank::of(library).find(QStringLiteral("数组"), 1)->taskText, Task92);
    }
};

EXAM_TEST(ExerciseTrainersTest)
EXAM_TEST(ExerciseBanksTest)
#include "tst_program_exercises.moc"
