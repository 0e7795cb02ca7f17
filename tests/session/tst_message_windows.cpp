// The shared small windows and the steps that write into them.
#include "TestSupport.h"

#include "forms/Controls.h"
#include "session/SharedWindows.h"

#include <QTextEdit>

// Each test builds its own Harness, so no window or text is carried from one to the next. The
// steps of shared_windows write through the harness's registry, and the harness then finds the
// window and its controls by name to read back what they hold. Most checks turn on whether a
// window is still loaded, and so keeps what was set on it, or is loaded afresh with its design
// values.
class MessageWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void fixedTexts_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("button");
        // QtTest turns plain literals into QString, read as UTF-8, so they fit the columns.
        QTest::newRow("alarm") << "Form17"
                               << "报警"
                               << "  考试时间还有最后5分钟！"
                               << "关闭窗口";
        QTest::newRow("time up") << "Form18"
                                 << "考试结束"
                                 << "考试时间已到，请交卷！"
                                 << "确定";
        // The prompt's label is empty until a step writes into it.
        QTest::newRow("prompt") << "Form19"
                                << "提示"
                                << ""
                                << "关闭";
        // The notice still holds its design text here, as no step has written to it.
        QTest::newRow("notice") << "Form46"
                                << "提示"
                                << "Label1"
                                << "确定";
    }

    void fixedTexts()
    {
        QFETCH(QString, form);
        QFETCH(QString, title);
        QFETCH(QString, label);
        QFETCH(QString, button);
        Harness run;
        run.show(form);
        QCOMPARE(run.form(form)->windowTitle(), title);
        QCOMPARE(run.text(form, QStringLiteral("Label1")), label);
        QCOMPARE(run.text(form, QStringLiteral("Command1")), button);
        // The button closes the window: hidden and unloaded.
        run.click(form, QStringLiteral("Command1"));
        QVERIFY(!run.isLoaded(form));
    }

    // The alignment belongs to the loaded window, not to the text, so the same unaligned hint
    // looks different depending on what was shown before it. The order of the steps is therefore
    // the test: fresh window, centred prompt, hint on the open window, then a hint after closing.
    void promptIsCentredButTheUnalignedHintIsNot()
    {
        Harness run;
        shared_windows::showPromptUnaligned(run.registry, QStringLiteral("提示一"));
        QCOMPARE(forms::alignment(run.control(QStringLiteral("Form19"), QStringLiteral("Label1"))),
                 int(forms::AlignLeft));

        // The window is still open from the first hint, so the centring here comes from showPrompt
        // and not from a fresh load.
        shared_windows::showPrompt(run.registry, QStringLiteral("已经是第一题了！"));
        QWidget* label = run.control(QStringLiteral("Form19"), QStringLiteral("Label1"));
        QCOMPARE(forms::textOf(label), QStringLiteral("已经是第一题了！"));
        QCOMPARE(forms::alignment(label), int(forms::AlignCenter));
        QVERIFY(run.form(QStringLiteral("Form19"))->isVisible());

        // An open prompt keeps its centring for a hint that sets none ...
        shared_windows::showPromptUnaligned(run.registry, QStringLiteral("提示二"));
        QCOMPARE(forms::alignment(run.control(QStringLiteral("Form19"), QStringLiteral("Label1"))),
                 int(forms::AlignCenter));
        // ... a freshly loaded one shows it left-aligned.
        run.click(QStringLiteral("Form19"), QStringLiteral("Command1"));
        // The click on the button unloaded the window, and the centring went with it.
        shared_windows::showPromptUnaligned(run.registry, QStringLiteral("提示三"));
        QCOMPARE(forms::alignment(run.control(QStringLiteral("Form19"), QStringLiteral("Label1"))),
                 int(forms::AlignLeft));
    }

    void noticeReplacesTheOpenOne()
    {
        Harness run;
        shared_windows::showNotice(run.registry, QStringLiteral("第一条"));
        FormWindow* first = run.form(QStringLiteral("Form46"));
        shared_windows::showNotice(run.registry, QStringLiteral("第二条 <b>不是粗体</b>"));
        // The same pointer shows that the second notice was written into the open window, with no
        // second one loaded.
        QCOMPARE(run.form(QStringLiteral("Form46")), first);
        QCOMPARE(run.text(QStringLiteral("Form46"), QStringLiteral("Label1")),
                 QStringLiteral("第二条 <b>不是粗体</b>"));
    }

    // Follows one popup through loading, showing, closing and loading again. The text is set while
    // the popup is hidden, and only showAnalysis makes it visible.
    void analysisPopupLoadsHiddenAndStaysOnTop()
    {
        Harness run;
        shared_windows::setAnalysisText(run.registry, QStringLiteral("答案：A\r\n分析：a<b"));
        // Looks the popup up as setAnalysisText left it; the check for null comes first, so that a
        // popup that was not loaded fails the test instead of crashing it.
        FormWindow* popup = run.loaded(QStringLiteral("Form9"));
        QVERIFY(popup && !popup->isVisible());
        QVERIFY(popup->windowFlags() & Qt::WindowStaysOnTopHint);
        // The harness's platform notes each request to keep a window on top; the one load so far
        // made one.
        QCOMPARE(run.platform.keptOnTop.size(), 1);
        // The line break written as \r\n reads back as \n, and the < stays a plain character.
        QCOMPARE(run.text(QStringLiteral("Form9"), QStringLiteral("Text1")), QStringLiteral("答案：A\n分析：a<b"));

        shared_windows::showAnalysis(run.registry, QStringLiteral("新的分析"));
        QVERIFY(popup->isVisible());
        QCOMPARE(run.text(QStringLiteral("Form9"), QStringLiteral("Text1")), QStringLiteral("新的分析"));

        // Closed by its title bar it is unloaded; the next write loads it afresh, on top again.
        run.show(QStringLiteral("Form59"));
        // Form59 is open at this point, and closing the popup beside it must unload the popup
        // alone: the count of calls that end the process stays at 0.
        popup->close();
        QVERIFY(!run.isLoaded(QStringLiteral("Form9")));
        QCOMPARE(run.platform.endProcessCalls, 0);
        // Called for its effect: the popup was unloaded just before, and asking for the form loads
        // it again, with the design text Text1 in place of the last analysis.
        run.form(QStringLiteral("Form9"));
        QCOMPARE(run.text(QStringLiteral("Form9"), QStringLiteral("Text1")), QStringLiteral("Text1"));
        // Two loads, two requests: a popup loaded again has to be put on top again, as the first
        // request went to the window that is gone.
        QCOMPARE(run.platform.keptOnTop.size(), 2);
    }

    // The second answer replaces the first instead of being added below it, so the whole text is
    // compared and not just its end.
    void answerWindowShowsOnlyTheLastAnswer()
    {
        Harness run;
        shared_windows::showAnswer(run.registry, QStringLiteral("第一个答案"));
        shared_windows::showAnswer(run.registry, QStringLiteral("#include <stdio.h>\r\nmain()"));
        QVERIFY(run.form(QStringLiteral("Form47"))->isVisible());
        QCOMPARE(run.text(QStringLiteral("Form47"), QStringLiteral("Text1")),
                 QStringLiteral("#include <stdio.h>\nmain()"));
        QVERIFY(run.control<QTextEdit>(QStringLiteral("Form47"), QStringLiteral("Text1"))->isReadOnly());
        // The menu is looked up by its object name among the window's children; a null result
        // fails the check.
        QVERIFY(run.form(QStringLiteral("Form47"))->findChild<QWidget*>(QStringLiteral("popmenu")));
    }
};

EXAM_TEST(MessageWindowsTest)
#include "tst_message_windows.moc"
