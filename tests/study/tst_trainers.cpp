// The choice trainers Form6 and Form31 and the fill-in trainer Form5, driven as a learner does, on the
// small fixture banks.
#include "StudyFixture.h"
#include "TestSupport.h"

#include "content/ChapterTable.h"
#include "forms/Controls.h"
#include "session/SharedWindows.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QTextEdit>

namespace {

// The texts of the trainers as the learner reads them.
const QString TypeChoice = QStringLiteral("选择题");
const QString TypeFill = QStringLiteral("填空题");
const QString SingleSetItem = QStringLiteral("共一套");
const QString StartPromptChoice = QStringLiteral("请单击“下一题”按钮开始做第一套题");
const QString StartPromptFill = QStringLiteral("请单击“下一题”按钮开始做填空题");
// This notice answers a step back when there is no earlier question. A choice set and a fill-in
// set have their own wording, so a test must pick the text by the kind of trainer and not just by
// the situation.
const QString ChoiceSetStartMessage = QStringLiteral(
    "如果想重做本套题，请单击“下一题”按钮。单击习题类型下拉三角按钮选择“填空题”可切换到“填空题”训练界面。");
const QString ChoiceSetDoneMessage = QStringLiteral("本套选择题已做完！，如果想重做，请单击“上一题”按钮。单击习题类型下"
                                                    "拉三角按钮选择“填空题”可切换到“填空题”训练界面。");
const QString FillSetStartMessage =
    QStringLiteral("如果想重做本套题，请单击“下一题”按钮。单击“习题类型”下拉三角按钮选择“选择题”可切换到“选择题”训练"
                   "界面。单击“返回”按钮，可选择其它章节进行训练。");
const QString FillSetDoneMessage =
    QStringLiteral("本套填空题已做完！，如果想重做，请单击“上一题”按钮。单击“习题类型”下拉三角按钮选择“选择题”可切换到"
                   "“选择题”训练界面。单击“返回”按钮，可选择其它章节进行训练。");
const QString VerdictRight = QStringLiteral("正确");
const QString VerdictWrong = QStringLiteral("错误");
// The captions of the four options while no question is shown, and their back colour, the classic
// desktop's inactive-border colour.
const QStringList OptionPlaceholders{QStringLiteral("第一个答案"), QStringLiteral("第二个答案"),
                                     QStringLiteral("第三个答案"), QStringLiteral("第四个答案")};
// Compared with the back colour of each option on load, so the colour is fixed by value and does
// not depend on the palette of the machine that runs the tests.
const QColor OptionBack(212, 208, 200);

const QString Form5 = QStringLiteral("Form5");
const QString Form6 = QStringLiteral("Form6");
const QString Form31 = QStringLiteral("Form31");
const QString Form7 = QStringLiteral("Form7");
const QString Form8 = QStringLiteral("Form8");

// One run on the fixture banks.
struct Trainers {
    // The order of these two members matters. Members are initialised as declared, and the harness
    // needs the root of a fixture that exists already; on destruction the harness goes first,
    // while its fixture is still there.
    StudyFixture fixture;
    Harness run{fixture.root()};

    // The question number lives in the registry and not in a window, so the choice and fill-in
    // trainers share it. Tests can set it directly to act as another window that has moved it.
    qint16 number() const { return run.registry.currentQuestionNo(); }
    QTextEdit* stem(const QString& form) { return run.control<QTextEdit>(form, QStringLiteral("Text2")); }
    QRadioButton* option(const QString& form, int k)
    {
        return run.control<QRadioButton>(form, forms::arrayName(QStringLiteral("Optbutton"), k));
    }
    QString verdict(const QString& form) { return run.text(form, QStringLiteral("Text1")); }
    // Reads the analysis pop-up. A pop-up that is missing or hidden gives "(hidden)", which keeps
    // it apart from one that is on screen with empty text; several tests depend on that
    // difference.
    QString analysis()
    {
        FormWindow* popup = run.loaded(QStringLiteral("Form9"));
        return popup && popup->isVisible() ? run.text(QStringLiteral("Form9"), QStringLiteral("Text1"))
                                           : QStringLiteral("(hidden)");
    }

    // The chapter browser's "本章节同步习题训练" on a chapter and section; its hint is closed at once.
    void openFromBrowser(const QString& form, const QString& chapter, const QString& section)
    {
        const Chapter* entry = ChapterTable::of(run.content).byCaption(chapter);
        QVERIFY(entry);
        // The browser is driven by row numbers, so the section's name is turned into its position
        // in the chapter's list. A name that is not in the list gives -1, so callers must spell it
        // exactly as the table does.
        run.openBrowserOn(entry->index, int(entry->sections.indexOf(section)));
        run.click(QStringLiteral("Form2"), QStringLiteral("Command1"));
        run.unload(QStringLiteral("Form58"));
        QCOMPARE(run.visibleForms(), QStringList{form});
    }

    // A choice from a trainer's "习题类型" drop-down list.
    void chooseType(const QString& form, const QString& type) { run.choose(form, QStringLiteral("Combo3"), type); }

    // Presses "上一题" for P and "下一题" for any other letter. The buttons are members 0 and 1 of an
    // array called Command1 in the fill-in trainer and cmd in the choice trainers, so "N" on Form6
    // clicks cmd_1.
    void step(const QString& form, QChar click)
    {
        const QString button = form == Form5 ? QStringLiteral("Command1") : QStringLiteral("cmd");
        run.click(form, forms::arrayName(button, click == QLatin1Char('P') ? 0 : 1));
    }

    // The notice on screen, or nothing; closing it lets the next step show whether it raised one.
    QString takeNotice()
    {
        const QString name = QStringLiteral("Form46");
        FormWindow* notice = run.loaded(name);
        const QString text = notice && notice->isVisible() ? run.text(name, QStringLiteral("Label1")) : QString();
        run.unload(name);
        return text;
    }

    // Looks at the four options by index and stops at the first one that is checked. Used to show
    // that a step starts the next question without a selection.
    bool anyOptionSelected(const QString& form)
    {
        for (int k = 0; k < 4; ++k) {
            if (option(form, k)->isChecked())
                return true;
        }
        return false;
    }
};

}  // namespace

class TrainerSteppingTest : public QObject {
    Q_OBJECT
private slots:
    void stepsStayWithinTheSection_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("clicks");  // P = 上一题, N = 下一题
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("notice");  // what the last click raised: start, done or nothing
        QTest::addColumn<QString>("stem");    // empty: the start prompt stays

        const QString basics = QStringLiteral("程序设计基本概念");
        const QString structures = QStringLiteral("数据结构与算法");
        const QString algorithm = QStringLiteral("算法");
        const QString one = QStringLiteral("1.程序设计基本概念／算法 第1题（）");
        // The plain literals in these rows end up as QString, because the stream operator of a
        // test row converts them. The columns have to stay QString for that, or the types would no
        // longer match.
        QTest::newRow("choice: previous before the first") << Form6 << basics << algorithm << "P" << 0 << "start"
                                                           << "";
        QTest::newRow("choice: next from the start") << Form6 << basics << algorithm << "N" << 1 << "" << one;
        QTest::newRow("choice: previous at question 1") << Form6 << basics << algorithm << "NP" << 1 << "start" << one;
        // The section holds one question. The second N finds no further one, so the number stays
        // at 1, the stem stays and the "done" notice comes up.
        QTest::newRow("choice: next past a one-question section")
            << Form6 << basics << algorithm << "NN" << 1 << "done" << one;
        QTest::newRow("choice: next past question 4 of 4")
            << Form31 << structures << algorithm << "NNNNN" << 4 << "done"
            << "4.数据结构与算法／算法 第4题（）";
        // Five steps forward in a section of four stop at 4 with the "done" notice. The step back
        // then starts from 4 and not from 5, so it shows question 3 and raises nothing.
        QTest::newRow("choice: previous after the done notice")
            << Form31 << structures << algorithm << "NNNNNP" << 3 << ""
            << "3.数据结构与算法／算法 第3题（）";
        // With no rows for the section there is no last question to stop at. Two steps bring the
        // number to 2 without a notice, and the start prompt is still in the box.
        QTest::newRow("choice: a section without rows moves but shows nothing") << Form6 << "指针"
                                                                                << "变量的地址和指针"
                                                                                << "NN" << 2 << ""
                                                                                << "";

        const QString assignment = QStringLiteral("赋值表达式");
        const QString chapter1 = QStringLiteral("C程序设计的初步知识");
        QTest::newRow("fill: previous before the first") << Form5 << chapter1 << assignment << "P" << 0 << "start"
                                                         << "";
        QTest::newRow("fill: previous at question 1") << Form5 << chapter1 << assignment << "NP" << 1 << "start"
                                                      << "1.赋值表达式 填空第1题（　　）。";
        QTest::newRow("fill: next past question 3 of 3") << Form5 << chapter1 << assignment << "NNNN" << 3 << "done"
                                                         << "3.赋值表达式 填空第3题（　　）。";
        QTest::newRow("fill: previous after the done notice")
            << Form5 << chapter1 << assignment << "NNNNP" << 2 << ""
            << "2.以下程序的输出结果是（）。\nmain()\n{int a=0;\n a+=(a=8);\n printf(“%d\\n”,a);\n}";
        // Chapters 0 and 16 both have a section called "算法". The row opens it under chapter 16 and
        // expects that chapter's question, so a lookup by the section's name alone would not do.
        QTest::newRow("fill: namesake section of chapter 16")
            << Form5 << structures << algorithm << "N" << 1 << ""
            << "   1.一个算法通常由两种基本要素组成：一是（），二是（）.";
    }

    void stepsStayWithinTheSection()
    {
        QFETCH(QString, form);
        QFETCH(QString, chapter);
        QFETCH(QString, section);
        QFETCH(QString, clicks);
        QFETCH(int, number);
        QFETCH(QString, notice);
        QFETCH(QString, stem);
        Trainers t;
        const bool fill = form == Form5;
        // The fill-in trainer is reached through the choice trainer of the chapter's group.
        const QString opener = fill ? (chapter == QStringLiteral("数据结构与算法") ? Form31 : Form6) : form;
        t.openFromBrowser(opener, chapter, section);
        if (fill)
            t.chooseType(opener, TypeFill);
        const QString prompt = fill ? StartPromptFill : StartPromptChoice;
        QCOMPARE(t.stem(form)->toPlainText(), prompt);
        QCOMPARE(forms::alignment(t.stem(form)), int(forms::AlignCenter));

        // The notice is taken away before every click, so what remains at the end belongs to the
        // last click. In "NNNNNP" the fifth N raises "done", which is removed before P, and the
        // final check expects none.
        for (const QChar click : clicks) {
            t.takeNotice();
            // Something is typed before each step so that the empty answer box checked at the end
            // proves that the step cleared it. Without this the box would be empty anyway.
            if (fill)
                t.run.type(form, QStringLiteral("Text1"), QStringLiteral("x"));
            t.step(form, click);
        }

        QCOMPARE(int(t.number()), number);
        const QString start = fill ? FillSetStartMessage : ChoiceSetStartMessage;
        const QString done = fill ? FillSetDoneMessage : ChoiceSetDoneMessage;
        QCOMPARE(t.takeNotice(), notice == QLatin1String("start")  ? start
                                 : notice == QLatin1String("done") ? done
                                                                   : QString());
        // An empty stem column stands for the start prompt, which is the case when no question has
        // been shown yet. The prompt compared is the one read before the first click.
        QCOMPARE(t.stem(form)->toPlainText(), stem.isEmpty() ? prompt : stem);
        // Whatever the step did, the box is left-aligned at 14 points and the typed answer or verdict is gone.
        QCOMPARE(forms::alignment(t.stem(form)), int(forms::AlignLeft));
        QCOMPARE(t.stem(form)->font().pointSizeF(), 14.0);
        QCOMPARE(t.run.text(form, QStringLiteral("Text1")), QString());
        if (!fill)
            QVERIFY(!t.anyOptionSelected(form));
    }

    // However often "下一题" is pressed where the captions name no section, the number stays a valid 16-bit value.
    void numberNeverOverflows_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("choice trainer") << Form6;
        QTest::newRow("fill-in trainer") << Form5;
    }

    void numberNeverOverflows()
    {
        QFETCH(QString, form);
        Trainers t;
        t.run.show(form);
        // Starts two below the largest signed 16-bit value. The four steps give 32766, 32767,
        // 32767 and 32767, so the last two must hold the number where it is instead of wrapping to
        // a negative one.
        t.run.registry.setCurrentQuestionNo(32765);
        for (int i = 0; i < 4; ++i)
            t.step(form, QLatin1Char('N'));
        QCOMPARE(int(t.number()), 32767);
        // The upper limit must not be a dead end: one step back from 32767 has to count down
        // normally to 32766.
        t.step(form, QLatin1Char('P'));
        QCOMPARE(int(t.number()), 32766);
    }

    // Only a pick from the "习题类型" list counts: the text of an item typed into the box, then confirmed with
    // Return or left by a change of focus, switches nothing and leaves the number alone.
    void typingIntoTheTypeBoxIsNoChoice_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("target");  // where a pick of the item leads
        const QString basics = QStringLiteral("程序设计基本概念");
        const QString algorithm = QStringLiteral("算法");
        QTest::newRow("Form6") << Form6 << basics << algorithm << TypeFill << Form5;
        QTest::newRow("Form31") << Form31 << "数据结构与算法" << algorithm << TypeFill << Form5;
        QTest::newRow("Form5") << Form5 << basics << algorithm << TypeChoice << Form6;
        QTest::newRow("Form7") << Form7 << "循环结构"
                               << "程序实例"
                               << "编程题" << Form8;
        QTest::newRow("Form8") << Form8 << "循环结构"
                               << "程序实例"
                               << "改错题" << Form7;
    }

    void typingIntoTheTypeBoxIsNoChoice()
    {
        QFETCH(QString, form);
        QFETCH(QString, chapter);
        QFETCH(QString, section);
        QFETCH(QString, item);
        QFETCH(QString, target);
        Trainers t;
        // Form5 and Form8 are not opened by the browser directly. They are reached by a choice in
        // Form6 and Form7, so those serve as openers and the type is switched before the actual
        // test begins.
        const QString opener = form == Form5 ? Form6 : form == Form8 ? Form7 : form;
        t.openFromBrowser(opener, chapter, section);
        if (form != opener)
            t.chooseType(opener, form == Form5 ? TypeFill : QStringLiteral("编程题"));
        // The number 5 is a marker. A switch of type sets the shared number back to 0, so finding
        // 5 afterwards shows that the typed text did not start one, not even a switch to the same
        // window.
        t.run.registry.setCurrentQuestionNo(5);
        auto box = t.run.control<QComboBox>(form, QStringLiteral("Combo3"));
        for (const bool byReturn : {true, false}) {
            // Clears the selection left by the previous way of confirming, so that the typed text
            // meets a box with no current item in both rounds and the second is not helped by the
            // first.
            box->setCurrentIndex(-1);
            t.run.type(form, QStringLiteral("Combo3"), item);
            if (byReturn) {
                QTest::keyClick(box->lineEdit(), Qt::Key_Return);
            } else {
                // The event goes straight to the line edit and is handled before sendEvent
                // returns. It may live on the stack, because sendEvent, unlike postEvent, does not
                // take it over.
                QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
                QCoreApplication::sendEvent(box->lineEdit(), &leave);
            }
            QCOMPARE(t.run.visibleForms(), QStringList{form});
            QCOMPARE(int(t.number()), 5);
            // An editable combo box can add a typed text to its list on its own. Two entries
            // before and after show that Return did not insert a duplicate.
            QCOMPARE(box->count(), 2);
        }
        // The counter-check: picking the very same text from the list does switch. Without it, an
        // item that leads nowhere at all would pass the checks above.
        t.chooseType(form, item);
        QCOMPARE(t.run.visibleForms(), QStringList{target});
    }

    // A pick from a "习题类型" list that opens the trainer of the other type leaves that trainer's box as a pick
    // leaves a box: its text selected and with the focus, so that the keys typed next replace it and go on where
    // they stand. There and back, and there again, where the window comes up once more.
    void typingAfterASwitchReplacesTheType_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("ownType");
        QTest::addColumn<QString>("otherType");
        const QString algorithm = QStringLiteral("算法");
        QTest::newRow("Form6 and Form5") << Form6 << "程序设计基本概念" << algorithm << Form5 << TypeChoice << TypeFill;
        QTest::newRow("Form31 and Form5") << Form31 << "数据结构与算法" << algorithm << Form5 << TypeChoice << TypeFill;
        QTest::newRow("Form7 and Form8") << Form7 << "循环结构"
                                         << "程序实例" << Form8 << "改错题"
                                         << "编程题";
    }

    void typingAfterASwitchReplacesTheType()
    {
        QFETCH(QString, form);
        QFETCH(QString, chapter);
        QFETCH(QString, section);
        QFETCH(QString, other);
        QFETCH(QString, ownType);
        QFETCH(QString, otherType);
        Trainers t;
        const Chapter* entry = ChapterTable::of(t.run.content).byCaption(chapter);
        QVERIFY(entry);
        // The road is spelled out here so that the hint can be closed by its own button. What
        // follows depends on the focus, and the one visible window must be the trainer before the
        // first pick.
        t.run.openBrowserOn(entry->index, int(entry->sections.indexOf(section)));
        t.run.click(QStringLiteral("Form2"), QStringLiteral("Command1"));
        t.run.click(QStringLiteral("Form58"), QStringLiteral("Command1"));
        QCOMPARE(t.run.visibleForms(), QStringList{form});

        // Each step names the window picked in, the window expected, the item and the keys typed
        // afterwards. The typed texts differ, so a box that still shows an earlier step's text is
        // noticed.
        const struct {
            QString from;
            QString to;
            QString item;
            QString typed;
        } switches[] = {{form, other, otherType, QStringLiteral("ab")},
                        {other, form, ownType, QStringLiteral("cd")},
                        {form, other, otherType, QStringLiteral("ef")}};
        for (const auto& step : switches) {
            // The pick has to go through the list itself, as the behaviour under test is what a
            // pick leaves behind: the focus and the selected text. The box is first checked to
            // read the item that was picked.
            t.run.pickFromList(step.from, QStringLiteral("Combo3"), step.item);
            QCOMPARE(t.run.visibleForms(), QStringList{step.to});
            QCOMPARE(t.run.text(step.to, QStringLiteral("Combo3")), step.item);
            // A window becomes active some time after it is shown, and keys go to the widget with
            // the focus. Typing without this wait could lose the letters or send them elsewhere.
            QVERIFY(QTest::qWaitForWindowActive(t.run.form(step.to)));
            t.run.typeHere(step.typed);
            QCOMPARE(t.run.text(step.to, QStringLiteral("Combo3")), step.typed);
            // The first keys replace the selected text, so "填空题" becomes "ab". The further key
            // must be added to give "abz"; a box that selected its text again in between would
            // read just "z".
            t.run.typeHere(QStringLiteral("z"));
            QCOMPARE(t.run.text(step.to, QStringLiteral("Combo3")), step.typed + QLatin1Char('z'));
        }
    }

    void stemBoxesCarryTheReadOnlyGuard_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("Form5") << Form5;
        QTest::newRow("Form6") << Form6;
        QTest::newRow("Form31") << Form31;
    }

    void stemBoxesCarryTheReadOnlyGuard()
    {
        QFETCH(QString, form);
        Trainers t;
        t.run.show(form);
        QTextEdit* box = t.stem(form);
        QVERIFY(box->isReadOnly());
        // The press goes to the viewport, because that is the widget of a text box that receives
        // the mouse. The menu must be open as soon as the press returns, so it must not block the
        // test while it is shown.
        QTest::mousePress(box->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        auto menu = t.run.form(form)->findChild<QMenu*>(QStringLiteral("popmenu"));
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("内容不可改动"));
        // The menu is hidden at the end, since an open pop-up would otherwise hold on to mouse and
        // keyboard input after the checks.
        menu->hide();
    }
};

class ChoiceTrainerTest : public QObject {
    Q_OBJECT
private slots:
    // Both windows carry the same controls and differ in three points when loaded: the text in the
    // stem box, whether the set list is filled already, and whether the window has a place in the
    // taskbar.
    void twinsDifferByTheirProfile_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("stemDesignText");
        QTest::addColumn<QStringList>("setsOnLoad");
        QTest::addColumn<bool>("inTaskbar");
        QTest::newRow("Form6") << Form6 << "" << QStringList{SingleSetItem} << true;
        QTest::newRow("Form31") << Form31 << "Text2" << QStringList{} << false;
    }

    void twinsDifferByTheirProfile()
    {
        QFETCH(QString, form);
        QFETCH(QString, stemDesignText);
        QFETCH(QStringList, setsOnLoad);
        QFETCH(bool, inTaskbar);
        Trainers t;
        FormWindow* window = t.run.form(form);
        QCOMPARE(window->windowTitle(), QStringLiteral("选择题"));
        QCOMPARE(t.stem(form)->toPlainText(), stemDesignText);
        // A window without a taskbar entry is recognised by its type Qt::Tool. Both sides are
        // truth values, so Form6 must not be a tool window and Form31 must be one.
        QCOMPARE(window->windowType() == Qt::Tool, !inTaskbar);
        QStringList sets;
        auto list = t.run.control<QListWidget>(form, QStringLiteral("List1"));
        for (int i = 0; i < list->count(); ++i)
            sets << list->item(i)->text();
        QCOMPARE(sets, setsOnLoad);
        auto types = t.run.control<QComboBox>(form, QStringLiteral("Combo3"));
        QCOMPARE(types->count(), 2);
        QCOMPARE(types->itemText(0), TypeChoice);
        QCOMPARE(types->itemText(1), TypeFill);
        // The type box offers two items but none is chosen on load. The text appears when the
        // trainer is opened on a section, so a current item at this point would be one that nobody
        // picked.
        QCOMPARE(types->currentText(), QString());
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(forms::textOf(t.option(form, k)), OptionPlaceholders[k]);
            QCOMPARE(forms::backColor(t.option(form, k)), OptionBack);
        }
    }

    // The rows keep irregular spacing, full-width signs, trailing blanks and line breaks as they
    // are. The comparison is exact, so tidying these strings would make the test fail.
    void questionsShowAsStored_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("a listing") << Form6 << "C程序设计的初步知识"
                                   << "赋值表达式" << 3
                                   << "3.若有以下程序：main()   { int k=2,I=2,m;\nm=(k+=I* =k);\n "
                                      "printf(“%d、%d\\n”、m、I);\n }\n执行后的输出结果是（）。 "
                                   << QStringList{"(A)8，6 ", "(B)8，3 ", "(C)6，4 ", "(D)7，4    "};
        QTest::newRow("a stem under the section's figure")
            << Form6 << "指针"
            << "对指针变量的操作" << 2
            << " a[0] a[1] a[2] a[3] a[4]\n_________________________\n| 10 | 20 | 30 | 40 | 50 "
               "|\n|____|____|____|____|____|\n       P↑    \n2.已知指针p的指向如图所示，则表达式*++p的值是（）"
            << QStringList{"(A)20 ", "(B)30 ", "(C)21 ", "(D)31 "};
        // A single & in the text of a Qt button marks a shortcut letter and < can be taken for
        // markup. Options such as "a&b" and "a<b" therefore show whether a caption reads back as
        // it was stored.
        QTest::newRow("ampersands and angle brackets") << Form31 << "数据结构与算法"
                                                       << "算法" << 2 << "2.数据结构与算法／算法 第2题（）"
                                                       << QStringList{"(A)a&&b ", "(B)a&b", "(C)a<b", "(D)a|b"};
        QTest::newRow("a call through a pointer")
            << Form31 << "对函数的进一步讨论"
            << "指向函数的指针变量" << 1
            << "1.若有以下说明和定义，则对fun函数的正确调用语句是（）\nmain()\n { int (*a)(int*), *b(), w[10],c;\n┆\n "
               "}\n fun(int *c) {┅}"
            << QStringList{"(A)a=fun: *a(w); ", "(B)a=fun: (*a)(&c); ", "(C)b=fun: *b(w);", "(D)fun(b); "};
    }

    void questionsShowAsStored()
    {
        QFETCH(QString, form);
        QFETCH(QString, chapter);
        QFETCH(QString, section);
        QFETCH(int, number);
        QFETCH(QString, stem);
        QFETCH(QStringList, options);
        Trainers t;
        t.openFromBrowser(form, chapter, section);
        // The number column is also the count of steps: starting from 0, three presses of N reach
        // question 3. It must stay within the section, or the last step would stop at the final
        // question.
        for (int i = 0; i < number; ++i)
            t.step(form, QLatin1Char('N'));
        QCOMPARE(t.stem(form)->toPlainText(), stem);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(forms::textOf(t.option(form, k)), options[k]);
    }

    void verdictReadsTheKeysOption()
    {
        Trainers t;
        // Question 1 of chapter 16's "算法" is keyed C.
        t.openFromBrowser(Form31, QStringLiteral("数据结构与算法"), QStringLiteral("算法"));
        // Clicked before any question is on screen, so there is no key to judge by and the verdict
        // must stay empty, although index 2 would be right for question 1.
        t.run.click(Form31, QStringLiteral("Optbutton_2"));
        QCOMPARE(t.verdict(Form31), QString());  // no question yet

        t.step(Form31, QLatin1Char('N'));
        QStringList verdicts;
        // Key C is index 2. The clicks on 2, 0 and 2 give right, wrong and right, which shows that
        // each click is judged anew and that a wrong answer does not lock the question.
        for (const int k : {2, 0, 2}) {
            t.run.click(Form31, forms::arrayName(QStringLiteral("Optbutton"), k));
            verdicts << t.verdict(Form31);
        }
        QCOMPARE(verdicts, (QStringList{VerdictRight, VerdictWrong, VerdictRight}));

        // Another window moved the shared number past the section: no key, so the verdict stays.
        t.run.registry.setCurrentQuestionNo(9);
        t.run.click(Form31, QStringLiteral("Optbutton_1"));
        QCOMPARE(t.verdict(Form31), VerdictRight);
        // The next step comes back to the last question with a clean slate, and judges it by its own key (D).
        t.step(Form31, QLatin1Char('N'));
        QCOMPARE(int(t.number()), 4);
        QCOMPARE(t.verdict(Form31), QString());
        QVERIFY(!t.anyOptionSelected(Form31));
        t.run.click(Form31, QStringLiteral("Optbutton_3"));
        QCOMPARE(t.verdict(Form31), VerdictRight);
    }

    void analysisIsTheQuestionsOwnOrEmpty()
    {
        Trainers t;
        t.openFromBrowser(Form31, QStringLiteral("数据库设计基础"), QStringLiteral("数据模型"));
        // Fills the pop-up with a foreign text first. An empty result after the click then proves
        // that the trainer replaced the text, and not merely that the pop-up had never been
        // filled.
        shared_windows::showAnalysis(t.run.registry, QStringLiteral("另一道题的分析"));
        t.run.click(Form31, QStringLiteral("Command1"));
        QCOMPARE(t.analysis(), QString());  // before the first question

        for (int i = 0; i < 5; ++i)
            t.step(Form31, QLatin1Char('N'));
        t.run.click(Form31, QStringLiteral("Command1"));
        QCOMPARE(t.analysis(), QStringLiteral("   数据库设计基础／数据模型 第5题的分析"));
        // Question 6 exists but carries no analysis. The pop-up still shows the text of question 5
        // from the click before, so it has to be emptied and not left as it is.
        t.step(Form31, QLatin1Char('N'));
        t.run.click(Form31, QStringLiteral("Command1"));
        QCOMPARE(t.analysis(), QString());  // question 6 has none: not question 5's
    }

    void ownTypeBoxRestartsTheSet()
    {
        Trainers t;
        t.openFromBrowser(Form31, QStringLiteral("数据结构与算法"), QStringLiteral("算法"));
        t.step(Form31, QLatin1Char('N'));
        t.step(Form31, QLatin1Char('N'));
        // Choosing the type that is already on resets the number and nothing else: the stem of
        // question 2 stays on screen with the number at 0. The next step counts from there and
        // shows question 1.
        t.chooseType(Form31, TypeChoice);
        QCOMPARE(int(t.number()), 0);
        QCOMPARE(t.stem(Form31)->toPlainText(), QStringLiteral("2.数据结构与算法／算法 第2题（）"));
        QVERIFY(t.run.form(Form31)->isVisible());
        t.step(Form31, QLatin1Char('N'));
        QCOMPARE(t.stem(Form31)->toPlainText(), QStringLiteral("1.下列哪一项不是算法的基本特征（）。"));
    }

    // The captions only show the chapter and section opened: the questions and the switch to the fill-in
    // trainer go by what the opener gave, whatever the caption labels come to read.
    void captionsOnlyShowTheOpenedSection()
    {
        Trainers t;
        t.openFromBrowser(Form6, QStringLiteral("程序设计基本概念"), QStringLiteral("算法"));
        // The labels are overwritten with a chapter and section that exist, so a trainer that read
        // them back would find a real place and show its state there instead of question 1 of
        // "算法".
        forms::setTextOf(t.run.control(Form6, QStringLiteral("Label3")), QStringLiteral("指针"));
        forms::setTextOf(t.run.control(Form6, QStringLiteral("Label4")), QStringLiteral("变量的地址和指针"));
        t.step(Form6, QLatin1Char('N'));
        QCOMPARE(t.stem(Form6)->toPlainText(), QStringLiteral("1.程序设计基本概念／算法 第1题（）"));
        t.chooseType(Form6, TypeFill);
        QCOMPARE(t.run.text(Form5, QStringLiteral("Label6")), QStringLiteral("程序设计基本概念"));
        QCOMPARE(t.run.text(Form5, QStringLiteral("Label3")), QStringLiteral("算法"));
    }

    // Choice -> fill-in -> choice: the same chapter and section, from the start.
    void typeSwitchesKeepChapterAndSection_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("section");
        QTest::addColumn<bool>("closesProgramTrainers");
        QTest::newRow("Form6") << Form6 << "程序设计基本概念"
                               << "算法" << true;
        QTest::newRow("Form31") << Form31 << "数据结构与算法"
                                << "算法" << false;
    }

    void typeSwitchesKeepChapterAndSection()
    {
        QFETCH(QString, form);
        QFETCH(QString, chapter);
        QFETCH(QString, section);
        QFETCH(bool, closesProgramTrainers);
        Trainers t;
        t.openFromBrowser(form, chapter, section);
        // Both program trainers are loaded without being shown, so that the switch of type has
        // something to close. Form6 closes them and Form31 leaves them loaded; the last column of
        // the rows says which is expected.
        t.run.form(QStringLiteral("Form7"));
        t.run.form(QStringLiteral("Form8"));
        t.step(form, QLatin1Char('N'));
        // Leaves a selection and a verdict behind. After the way back the verdict must be gone,
        // while the selection on option 1 is still there until the next step clears it.
        t.run.click(form, QStringLiteral("Optbutton_1"));

        t.chooseType(form, TypeFill);
        QCOMPARE(t.run.visibleForms(), QStringList{Form5});
        // The choice trainer is hidden by the switch and not unloaded, and the same holds for the
        // fill-in trainer on the way back. State such as the checked option lasts because of this.
        QVERIFY(t.run.isLoaded(form));
        QCOMPARE(int(t.number()), 0);
        QCOMPARE(t.run.text(Form5, QStringLiteral("Label6")), chapter);
        QCOMPARE(t.run.text(Form5, QStringLiteral("Label3")), section);
        QCOMPARE(t.stem(Form5)->toPlainText(), StartPromptFill);
        QCOMPARE(forms::alignment(t.stem(Form5)), int(forms::AlignCenter));
        QCOMPARE(t.run.text(Form5, QStringLiteral("Combo3")), TypeFill);
        QCOMPARE(t.run.text(Form5, QStringLiteral("List1")), SingleSetItem);
        QCOMPARE(t.run.control<QListWidget>(Form5, QStringLiteral("List1"))->count(), 1);
        QCOMPARE(t.run.text(Form5, QStringLiteral("Text1")), QString());
        QCOMPARE(t.run.isLoaded(QStringLiteral("Form7")), !closesProgramTrainers);
        QCOMPARE(t.run.isLoaded(QStringLiteral("Form8")), !closesProgramTrainers);

        // Moves the shared number to 1 and types an answer, so that the number 0 and the start
        // state expected after the switch back are real resets and not values that were never
        // changed.
        t.step(Form5, QLatin1Char('N'));
        t.run.type(Form5, QStringLiteral("Text1"), QStringLiteral("abc"));
        t.chooseType(Form5, TypeChoice);
        QCOMPARE(t.run.visibleForms(), QStringList{form});
        QVERIFY(t.run.isLoaded(Form5));
        QCOMPARE(int(t.number()), 0);
        QCOMPARE(t.run.text(form, QStringLiteral("Label3")), chapter);
        QCOMPARE(t.run.text(form, QStringLiteral("Label4")), section);
        QCOMPARE(t.run.text(form, QStringLiteral("Combo3")), TypeChoice);
        QCOMPARE(t.stem(form)->toPlainText(), StartPromptChoice);
        QCOMPARE(forms::alignment(t.stem(form)), int(forms::AlignCenter));
        QCOMPARE(t.stem(form)->font().pointSizeF(), 14.0);  // the size of the last step, not set again
        for (int k = 0; k < 4; ++k)
            QCOMPARE(forms::textOf(t.option(form, k)), OptionPlaceholders[k]);
        QVERIFY(t.option(form, 1)->isChecked());  // no option's selection is touched
        QCOMPARE(t.verdict(form), QString());
        QCOMPARE(t.run.text(form, QStringLiteral("List1")), SingleSetItem);

        // The first step after the return counts from 0 to question 1, and it is this step that
        // removes the old selection.
        t.step(form, QLatin1Char('N'));
        QCOMPARE(int(t.number()), 1);
        QVERIFY(!t.anyOptionSelected(form));
    }

    void returnGoesBackToTheBrowser()
    {
        Trainers t;
        t.openFromBrowser(Form6, QStringLiteral("程序设计基本概念"), QStringLiteral("算法"));
        t.step(Form6, QLatin1Char('N'));
        t.run.click(Form6, QStringLiteral("Command5"));
        // Leaving a choice trainer sets the number to 0 and unloads the window. The fill-in
        // trainer differs: it keeps the number when it is left.
        QCOMPARE(int(t.number()), 0);
        QVERIFY(!t.run.isLoaded(Form6));
        // The browser comes back as it was left.
        QCOMPARE(t.run.visibleForms(), QStringList{QStringLiteral("Form2")});
        QVERIFY(t.run.control<QRadioButton>(QStringLiteral("Form2"), QStringLiteral("Optton_0"))->isChecked());
        // The text of a list is that of its selected row, so this checks that the section chosen
        // before the training is still selected in the browser.
        QCOMPARE(t.run.text(QStringLiteral("Form2"), QStringLiteral("List1")), QStringLiteral("算法"));
    }
};

class FillTrainerTest : public QObject {
    Q_OBJECT
private slots:
    void reportShowsTypedAndStoredAnswer()
    {
        Trainers t;
        t.openFromBrowser(Form6, QStringLiteral("循环结构"), QStringLiteral("循环结构的嵌套"));
        t.chooseType(Form6, TypeFill);
        t.run.click(Form5, QStringLiteral("Command2"));
        // An empty text and not "(hidden)": the click has to bring the pop-up up even though there
        // is nothing to report.
        QCOMPARE(t.analysis(), QString());  // no question yet: an empty pop-up

        t.step(Form5, QLatin1Char('N'));
        t.run.type(Form5, QStringLiteral("Text1"), QStringLiteral("j<M"));
        t.run.click(Form5, QStringLiteral("Command2"));
        // The report holds the typed answer, a blank line and the stored answer. The typed "j<M"
        // differs from the stored "j<=M", and the report sets them side by side without a verdict.
        QCOMPARE(t.analysis(), QStringLiteral("你输入的答案是：j<M\n\nj<=M\n\n "));
        // Nothing is marked and nothing moves.
        QCOMPARE(t.run.text(Form5, QStringLiteral("Text1")), QStringLiteral("j<M"));
        QCOMPARE(int(t.number()), 1);
    }

    // "选择题" in the type box, and a double click on the set list, lead to the choice trainer of the
    // chapter's own group, on the same section, from the start.
    void choiceTrainerOfTheChaptersGroup_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("chapter");  // empty: the opener in its design state
        QTest::addColumn<QString>("section");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<QString>("target");
        // "指针" and "数组" are neighbouring chapters, at index 7 and 8, and belong to different
        // choice trainers. The two rows thus check the border between the groups from both sides.
        QTest::newRow("指针, type box") << Form6 << "指针"
                                        << "对指针变量的操作" << false << Form6;
        QTest::newRow("数组, type box") << Form31 << "数组"
                                        << "一维数组" << false << Form31;
        QTest::newRow("程序设计基本概念, set list") << Form6 << "程序设计基本概念"
                                                    << "算法" << true << Form6;
        QTest::newRow("数据结构与算法, set list") << Form31 << "数据结构与算法"
                                                  << "算法" << true << Form31;
        // With the design captions no chapter is open, and the way back leads to Form31 even
        // though the learner came from Form6. This is the one row in which opener and target
        // differ.
        QTest::newRow("design captions, type box") << Form6 << ""
                                                   << "" << false << Form31;
    }

    void choiceTrainerOfTheChaptersGroup()
    {
        QFETCH(QString, opener);
        QFETCH(QString, chapter);
        QFETCH(QString, section);
        QFETCH(bool, doubleClick);
        QFETCH(QString, target);
        Trainers t;
        if (chapter.isEmpty())
            t.run.show(opener);
        else
            t.openFromBrowser(opener, chapter, section);
        // The captions are read before the switch, while the opener is still as it was shown. This
        // covers the design row too, where they are the placeholders and no names come from the
        // table.
        const QString shownChapter = t.run.text(opener, QStringLiteral("Label3"));
        const QString shownSection = t.run.text(opener, QStringLiteral("Label4"));
        t.chooseType(opener, TypeFill);
        // Two steps move the number off 0 so that its reset can be seen. In a short section the
        // second one raises the "done" notice, which is taken away further down before the visible
        // windows are compared.
        t.step(Form5, QLatin1Char('N'));
        t.step(Form5, QLatin1Char('N'));

        if (doubleClick) {
            auto sets = t.run.control<QListWidget>(Form5, QStringLiteral("List1"));
            // A double click is a click followed by a second press that the system reports as double.
            const QPoint at = sets->visualItemRect(sets->item(0)).center();
            QTest::mouseClick(sets->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(sets->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        } else {
            t.chooseType(Form5, TypeChoice);
        }
        t.takeNotice();
        QCOMPARE(t.run.visibleForms(), QStringList{target});
        QVERIFY(t.run.isLoaded(Form5));
        const QString twin = target == Form6 ? Form31 : Form6;
        // The other choice trainer may be loaded just when it was the opener, as in the design
        // row, where Form6 stays loaded behind Form31. In the other rows a loaded twin would mean
        // that the wrong trainer had been touched.
        QCOMPARE(t.run.isLoaded(twin), twin == opener);
        QCOMPARE(int(t.number()), 0);
        QCOMPARE(t.run.text(target, QStringLiteral("Label3")), shownChapter);
        QCOMPARE(t.run.text(target, QStringLiteral("Label4")), shownSection);
        QCOMPARE(t.stem(target)->toPlainText(), StartPromptChoice);
        QCOMPARE(t.run.text(target, QStringLiteral("Text1")), QString());
        QCOMPARE(forms::textOf(t.option(target, 3)), OptionPlaceholders[3]);
    }

    void ownTypeBoxRestartsTheSet()
    {
        Trainers t;
        t.openFromBrowser(Form6, QStringLiteral("C程序设计的初步知识"), QStringLiteral("赋值表达式"));
        t.chooseType(Form6, TypeFill);
        t.step(Form5, QLatin1Char('N'));
        t.step(Form5, QLatin1Char('N'));
        t.run.type(Form5, QStringLiteral("Text1"), QStringLiteral("16"));
        // Picking the type that is already on restarts the count but clears nothing: the stem of
        // question 2 and the typed "16" stay until the next step, which then shows question 1.
        t.chooseType(Form5, TypeFill);
        QCOMPARE(int(t.number()), 0);
        QVERIFY(t.stem(Form5)->toPlainText().startsWith(QStringLiteral("2.以下程序的输出结果是")));
        QCOMPARE(t.run.text(Form5, QStringLiteral("Text1")), QStringLiteral("16"));
        t.step(Form5, QLatin1Char('N'));
        QCOMPARE(t.stem(Form5)->toPlainText(), QStringLiteral("1.赋值表达式 填空第1题（　　）。"));
    }

    void returnGoesBackToTheBrowser()
    {
        Trainers t;
        t.openFromBrowser(Form6, QStringLiteral("C程序设计的初步知识"), QStringLiteral("赋值表达式"));
        t.chooseType(Form6, TypeFill);
        t.step(Form5, QLatin1Char('N'));
        t.step(Form5, QLatin1Char('N'));
        t.run.click(Form5, QStringLiteral("Command3"));
        QVERIFY(!t.run.isLoaded(Form5));
        // Only the presence of the browser is asked for here, not that it is the sole window on
        // screen.
        QVERIFY(t.run.visibleForms().contains(QStringLiteral("Form2")));
        QCOMPARE(int(t.number()), 2);  // the browser resets it when it next opens a trainer
    }
};

EXAM_TEST(TrainerSteppingTest)
EXAM_TEST(ChoiceTrainerTest)
EXAM_TEST(FillTrainerTest)

#include "tst_trainers.moc"
