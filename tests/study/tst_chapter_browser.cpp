// The chapter browser Form2: chapters, sections and overviews, the start of training on a section with
// the hint window Form58, and the ways back.
#include "TestSupport.h"

#include "forms/Controls.h"

#include "content/ChapterTable.h"
#include "content/SectionOverviews.h"

#include <QImage>
#include <QListWidget>
#include <QRadioButton>
#include <QTextEdit>

namespace {

const QString Browser = QStringLiteral("Form2");
const QString ProgramExamplesOverview =
    QStringLiteral("    本部分主要通过程序实例对本章内容进行综合训练。包括改错题和编程题两种类型。");

QListWidget* sectionList(Harness& run)
{
    return run.control<QListWidget>(Browser, QStringLiteral("List1"));
}

// Gives the captions in row order, so that a comparison checks the order as well as the contents.
QStringList items(QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// A chapter's index is also the index of its button, so a test can pass the same number here and
// to the chapter table.
void chooseChapter(Harness& run, int chapter)
{
    run.click(Browser, forms::arrayName(QStringLiteral("Optton"), chapter));
}

QString overview(Harness& run)
{
    return run.text(Browser, QStringLiteral("Text1"));
}

}  // namespace

class ChapterBrowserTest : public QObject {
    Q_OBJECT
private slots:
    // Form2 opens with chapter 16 chosen and its first section selected. Other tests build on this
    // starting point, such as the one that selects row 5 before it clicks a chapter.
    void opensOnTheFirstSectionOfDataStructures()
    {
        Harness run;
        run.show(Browser);
        auto chosen = run.control<QRadioButton>(Browser, QStringLiteral("Optton_16"));
        QVERIFY(chosen->isChecked());
        QCOMPARE(forms::textOf(chosen), QStringLiteral("数据结构与算法"));
        QCOMPARE(items(sectionList(run)), (QStringList{"算法", "数据结构的基本概念", "线性表及其顺序存储结构",
                                                       "栈和队列", "线性链表", "树与二叉树", "查找技术", "排序技术"}));
        QCOMPARE(sectionList(run)->currentRow(), 0);
        QCOMPARE(
            overview(run),
            QStringLiteral("    本部分主要掌握算法的基本概念，算法复杂度（时间复杂度和空间复杂度）的概念和意义。"));
        QCOMPARE(run.text(Browser, QStringLiteral("Label4")), QStringLiteral("公共基础知识"));
        QCOMPARE(run.text(Browser, QStringLiteral("Label5")), QStringLiteral("C语言程序设计"));
    }

    // A group's caption stands whole above its group's top edge: in the frame, nothing covers the caption.
    void groupCaptionsLieOverTheirEdges()
    {
        Harness run;
        run.show(Browser);
        // Both pictures are brought to one pixel format, because images of different formats do
        // not compare equal even when they look the same.
        const QImage frame =
            run.control(Browser, QStringLiteral("Frame3"))->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (const QString& name : {QStringLiteral("Label4"), QStringLiteral("Label5")}) {
            QWidget* caption = run.control(Browser, name);
            // The caption is drawn once as part of the frame and once alone; a neighbour lying
            // over it would change pixels in the first picture. The geometry is relative to the
            // caption's parent, so the cut fits as long as the caption is a direct child of
            // Frame3.
            QCOMPARE(frame.copy(caption->geometry()), caption->grab().toImage().convertToFormat(QImage::Format_RGB32));
        }
    }

    void everyChapterListsItsSectionsAndSelectsTheFirst_data()
    {
        QTest::addColumn<int>("chapter");
        for (int chapter = 0; chapter < 20; ++chapter)
            QTest::addRow("chapter %d", chapter) << chapter;
    }

    void everyChapterListsItsSectionsAndSelectsTheFirst()
    {
        QFETCH(int, chapter);
        Harness run;
        run.show(Browser);
        // The previous chapter's section choice is not kept.
        sectionList(run)->setCurrentRow(5);
        // For chapter 16 the button is already checked when the browser opens, so that row also
        // demands that a click on the chosen chapter moves the selection from row 5 back to row 0.
        chooseChapter(run, chapter);
        const Chapter* expected = ChapterTable::of(run.content).byIndex(chapter);
        QCOMPARE(run.text(Browser, forms::arrayName(QStringLiteral("Optton"), chapter)), expected->caption);
        QCOMPARE(items(sectionList(run)), expected->sections);
        QCOMPARE(sectionList(run)->currentRow(), 0);
        // The box's text is wrapped in an optional to match the lookup's result. A section without
        // an overview then fails the comparison instead of passing as an empty text.
        QCOMPARE(std::optional<QString>(overview(run)), SectionOverviews::of(run.content).text(chapter, 0));
    }

    // Chapters 0 and 14 are the two below 16 whose lists do not end in "程序实例"; the loop over the
    // shared overview in the next test leaves them out for that reason.
    void chaptersWithoutProgramExamples()
    {
        Harness run;
        run.show(Browser);
        chooseChapter(run, 14);
        QCOMPARE(items(sectionList(run)), (QStringList{"位运算符", "位运算符的运算功能"}));
        chooseChapter(run, 0);
        QCOMPARE(items(sectionList(run)), (QStringList{"程序和程序设计", "算法", "结构化程序设计和模块化结构"}));
    }

    void overviewFollowsThePositionNotTheCaption()
    {
        Harness run;
        run.show(Browser);
        // This is the overview of chapter 16, row 0, whose caption is "算法". Chapter 0 has the same
        // caption in row 1, so a lookup by caption would give one text for both; the lookup has to
        // go by chapter and row.
        const QString basicsAlgorithm = overview(run);
        chooseChapter(run, 0);
        sectionList(run)->setCurrentRow(1);
        QCOMPARE(forms::textOf(sectionList(run)), QStringLiteral("算法"));
        QCOMPARE(overview(run), QStringLiteral("    本部分主要了解什么是算法以及算法的基本特性。"));
        QVERIFY(overview(run) != basicsAlgorithm);

        // Every "程序实例" shows the shared text, whatever its position.
        for (int chapter : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15}) {
            chooseChapter(run, chapter);
            sectionList(run)->setCurrentRow(sectionList(run)->count() - 1);
            QCOMPARE(forms::textOf(sectionList(run)), QStringLiteral("程序实例"));
            QCOMPARE(overview(run), ProgramExamplesOverview);
        }
    }

    // A plain section leads to a choice trainer, Form6 for group A or Form31 for group B, and
    // "程序实例" leads to Form7 in both groups. The column hiddenWithCaption names the trainers that
    // are loaded with the chapter's caption but not shown; the basics chapter has none.
    void trainingOpensTheTrainerOfTheSection_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("trainer");
        QTest::addColumn<QStringList>("hiddenWithCaption");
        QTest::addColumn<QString>("hint");
        const QString choiceHint = QStringLiteral(
            "您现在看到的是“选择题”训练界面，单击习题类型旁的下拉三角按钮，可选择“填空题”切换到“填空题”训练界面。");
        const QString fixHint = QStringLiteral(
            "您现在看到的是“改错题”训练界面，单击习题类型旁的下拉三角按钮，可选择“编程题”切换到“编程题”训练界面。");
        QTest::newRow("选择结构, a section of C in group A") << 3 << 1 << "Form6" << QStringList{"Form7"} << choiceHint;
        QTest::newRow("数组, a section of C in group B") << 8 << 0 << "Form31" << QStringList{"Form7"} << choiceHint;
        QTest::newRow("软件工程基础, a basics chapter") << 18 << 4 << "Form31" << QStringList{} << choiceHint;
        // Row 2 of chapter 8 and row 7 of chapter 1 are these chapters' "程序实例". The choice trainer
        // of the chapter's group is now the hidden one.
        QTest::newRow("程序实例 of 数组") << 8 << 2 << "Form7" << QStringList{"Form31"} << fixHint;
        QTest::newRow("程序实例 of C程序设计的初步知识") << 1 << 7 << "Form7" << QStringList{"Form6"} << fixHint;
    }

    void trainingOpensTheTrainerOfTheSection()
    {
        QFETCH(int, chapter);
        QFETCH(int, section);
        QFETCH(QString, trainer);
        QFETCH(QStringList, hiddenWithCaption);
        QFETCH(QString, hint);
        Harness run;
        run.openBrowserOn(chapter, section);
        // A number other than 0 is set first, so that the 0 expected below can only come from the
        // start of training.
        run.registry.setCurrentQuestionNo(12);
        const QString caption = run.text(Browser, forms::arrayName(QStringLiteral("Optton"), chapter));
        const QString sectionCaption = forms::textOf(sectionList(run));

        run.click(Browser, QStringLiteral("Command1"));

        // The expected names are sorted as strings to match the harness's lists: "Form58" comes
        // before "Form7" but after "Form31".
        QStringList visible{trainer, "Form58"};
        visible.sort();
        QCOMPARE(run.visibleForms(), visible);
        QVERIFY(run.isLoaded(Browser));
        QCOMPARE(run.registry.currentQuestionNo(), qint16(0));
        QCOMPARE(run.text(trainer, QStringLiteral("Label3")), caption);
        QCOMPARE(run.text(QStringLiteral("Form58"), QStringLiteral("Label1")), hint);
        // The browser is hidden but stays loaded, so it belongs in this list although it is
        // missing from the visible one.
        QStringList loaded = QStringList{Browser, "Form58", trainer} + hiddenWithCaption;
        loaded.sort();
        QCOMPARE(run.loadedForms(), loaded);
        for (const QString& hidden : hiddenWithCaption)
            QCOMPARE(run.text(hidden, QStringLiteral("Label3")), caption);

        auto sets = run.control<QListWidget>(trainer, QStringLiteral("List1"));
        QCOMPARE(sets->currentRow(), 0);
        // The error-correction trainer has no option buttons and no opening prompt, so its part of
        // the test ends here; what follows fits the choice trainers.
        if (trainer == QLatin1String("Form7")) {
            QCOMPARE(run.text(trainer, QStringLiteral("Combo3")), QStringLiteral("改错题"));
            QCOMPARE(run.text(trainer, QStringLiteral("Label4")), QStringLiteral("程序实例"));
            return;
        }
        QCOMPARE(run.text(trainer, QStringLiteral("Label4")), sectionCaption);
        auto prompt = run.control<QTextEdit>(trainer, QStringLiteral("Text2"));
        QCOMPARE(forms::textOf(prompt), QStringLiteral("请单击“下一题”按钮开始做第一套题"));
        QCOMPARE(forms::alignment(prompt), int(forms::AlignCenter));
        QCOMPARE(prompt->font().pointSizeF(), 18.0);
        const QStringList placeholders{"第一个答案", "第二个答案", "第三个答案", "第四个答案"};
        for (int i = 0; i < 4; ++i) {
            auto option = run.control<QRadioButton>(trainer, forms::arrayName(QStringLiteral("Optbutton"), i));
            QCOMPARE(forms::textOf(option), placeholders[i]);
            QVERIFY(!option->isChecked());
        }
        QCOMPARE(run.text(trainer, QStringLiteral("Combo3")), QStringLiteral("选择题"));
        QCOMPARE(items(sets), QStringList{"共一套"});
    }

    // The way back through the trainer's Command8 must leave the browser's chapter, section and
    // overview as they were, although the trainer itself is given up.
    void returnFromATrainerKeepsTheChoiceAndTrainingStartsAfresh()
    {
        Harness run;
        run.openBrowserOn(8, 2);
        run.click(Browser, QStringLiteral("Command1"));
        // The note marks this instance of the trainer: the box must be empty after the second
        // start, which shows that a fresh window was loaded.
        run.type(QStringLiteral("Form7"), QStringLiteral("Text1"), QStringLiteral("我的笔记"));
        run.click(QStringLiteral("Form7"), QStringLiteral("Command8"));

        // The hint window outlives the trainer and stays beside the browser until its own button
        // closes it.
        QCOMPARE(run.visibleForms(), (QStringList{Browser, "Form58"}));
        QVERIFY(run.control<QRadioButton>(Browser, QStringLiteral("Optton_8"))->isChecked());
        QCOMPARE(sectionList(run)->currentRow(), 2);
        QCOMPARE(overview(run), ProgramExamplesOverview);

        // Started again, the trainer is loaded afresh and the open hint only changes its text.
        FormWindow* hint = run.form(QStringLiteral("Form58"));
        run.click(Browser, QStringLiteral("Command1"));
        QCOMPARE(run.text(QStringLiteral("Form7"), QStringLiteral("Text1")), QString());
        // The same address shows that the open hint window was used again and not replaced.
        QCOMPARE(run.form(QStringLiteral("Form58")), hint);
        QCOMPARE(run.visibleForms(), (QStringList{"Form58", "Form7"}));

        run.click(QStringLiteral("Form58"), QStringLiteral("Command1"));
        QVERIFY(!run.isLoaded(QStringLiteral("Form58")));
    }

    // Chapter 5, section 1 is chosen so that a kept choice would show. The return unloads the
    // browser, and the main menu's Command1 brings up a new one, which starts on chapter 16, row 0
    // again.
    void returnLeadsToTheMainMenuAndReopensOnDataStructures()
    {
        Harness run;
        run.openBrowserOn(5, 1);
        run.click(Browser, QStringLiteral("Command3"));
        QCOMPARE(run.visibleForms(), QStringList{"Form59"});
        QVERIFY(!run.isLoaded(Browser));
        run.click(QStringLiteral("Form59"), QStringLiteral("Command1"));
        QVERIFY(run.control<QRadioButton>(Browser, QStringLiteral("Optton_16"))->isChecked());
        QCOMPARE(sectionList(run)->currentRow(), 0);
    }
};

EXAM_TEST(ChapterBrowserTest)
#include "tst_chapter_browser.moc"
