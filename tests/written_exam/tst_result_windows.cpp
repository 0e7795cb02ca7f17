// The exam result and the training result: their figures and buttons, the review hint, and the way out
// of a written exam by session.
#include "TestSupport.h"

#include "forms/Controls.h"
#include "session/MockExamSession.h"
#include "session/SharedWindows.h"

#include <QRegularExpression>

namespace session = mock_exam_session;

namespace {

// Opens the two result windows through a Harness and checks what their labels show and what their
// buttons do to the other windows. Figures are written straight into the labels, so no paper is
// marked here. Either button of the exam result unloads it, while the training result is just
// hidden and keeps its figures. Every slot makes its own Harness, so windows and session choices
// do not carry over from one row to the next.
const QString ExamResult = QStringLiteral("Form13");
const QString TrainingResult = QStringLiteral("Form49");
const QString ReviewHint = QStringLiteral("单击“上一题”、“下一题”按钮，或单击答题卡上的题号可迅速查看试题分析！");
const QString RedoHint = QStringLiteral("用鼠标单击“题号”可迅速转到‘未做题’或‘做错题’处，以便做题！");

// The two lists run in parallel and the loop goes by the labels, so there must be at least as many
// values as labels.
void write(Harness& run, const QString& form, const QStringList& labels, const QStringList& values)
{
    for (int i = 0; i < labels.size(); ++i)
        forms::setTextOf(run.control(form, labels[i]), values[i]);
}

}  // namespace

class ResultWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void figuresStandBesideTheirCaptions_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("figures");
        QTest::newRow("exam") << ExamResult << QStringList{"Label1", "Label3", "Label5", "Label7"}
                              << QStringList{"Label2", "Label4", "Label6", "Label8"}
                              << QStringList{"做对题数：", "做错题数：", "未做题数：", "考试得分："};
        // The i-th entries of the three lists belong together, and label numbers do not follow
        // that order: Label5 is the caption of Label11. The accuracy pair has to stay last,
        // because the slot looks for the red colour on the last value.
        QTest::newRow("training") << TrainingResult << QStringList{"Label2", "Label3", "Label4", "Label6", "Label5"}
                                  << QStringList{"Label7", "Label8", "Label9", "Label10", "Label11"}
                                  << QStringList{"做对题数：", "做错题数：", "未做题数：", "总题数：", "正确率："};
    }

    void figuresStandBesideTheirCaptions()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, values);
        QFETCH(QStringList, figures);
        Harness run;
        run.show(form);
        for (int i = 0; i < captions.size(); ++i) {
            QWidget* caption = run.control(form, captions[i]);
            QWidget* value = run.control(form, values[i]);
            QCOMPARE(forms::textOf(caption), figures[i]);
            // y() and x() are relative to the parent widget: an equal y puts the figure on its
            // caption's line, and a greater x puts it to the right.
            QCOMPARE(value->y(), caption->y());
            QVERIFY(value->x() > caption->x());
        }
        // The last figure (score, accuracy) stands out in red.
        QCOMPARE(forms::foreColor(run.control(form, values.last())), QColor(255, 0, 0));
        QCOMPARE(run.text(form, QStringLiteral("Label129")),
                 QStringLiteral("说明：答题卡中题号底纹为白色的表示已做题，其中题号字体为红色---表示做对的题；"
                                "              题号字体为蓝色---表示做错的题；"));
    }

    void examResultOpensTheReviewOnTheExamWindow()
    {
        Harness run;
        run.show(QStringLiteral("Form22"));
        run.show(ExamResult);
        write(run, ExamResult, {"Label2", "Label4", "Label8", "Label6"}, {"41", "19", "98", "10"});
        run.click(ExamResult, QStringLiteral("Command2"));
        QVERIFY(!run.isLoaded(ExamResult));
        QCOMPARE(run.visibleForms(), (QStringList{"Form22", "Form9"}));
        QCOMPARE(run.text(QStringLiteral("Form9"), QStringLiteral("Text1")), ReviewHint);
        QCOMPARE(run.platform.keptOnTop.size(), 1);
    }

    // The rows come from a shared helper, which has to supply the three columns fetched below:
    // examType, studyMode and shown.
    void leavingTheWrittenExamFollowsTheSession_data() { addWrittenPaperReturnRows(); }

    void leavingTheWrittenExamFollowsTheSession()
    {
        QFETCH(QString, examType);
        QFETCH(QString, studyMode);
        QFETCH(QString, shown);
        Harness run;
        // The session is chosen before the button is clicked, as the way out depends on it: shown
        // is the window that this exam type and study mode lead back to.
        session::setSessionMode(run.registry, examType, studyMode);
        run.show(QStringLiteral("Form21"));
        run.form(QStringLiteral("Form23"));  // loaded hidden
        shared_windows::showAnalysis(run.registry, QStringLiteral("答案：C"));
        run.show(ExamResult);
        // Any number but 0 would do. It makes the reset to 0 after the click visible.
        run.registry.setCurrentQuestionNo(61);
        // Deletions left over from setting up are carried out first, so that the windows found
        // alive at the end can be traced to the click.
        Harness::flushDeletes();

        run.click(ExamResult, QStringLiteral("Command1"));
        QCOMPARE(run.registry.currentQuestionNo(), qint16(0));
        // Every exam window that was loaded is gone, and none was loaded on the way; the pop-up is untouched.
        QStringList loaded{"Form10", shown, "Form9"};
        // Where shown is Form10 itself the list would name it twice, though a form is loaded once.
        // The sort is by text, which puts "Form10" before "Form9".
        loaded.removeDuplicates();
        loaded.sort();
        QCOMPARE(run.loadedForms(), loaded);
        QCOMPARE(run.visibleForms(), (QStringList{shown, "Form9"}));
        QCOMPARE(run.text(QStringLiteral("Form9"), QStringLiteral("Text1")), QStringLiteral("答案：C"));
        // The only exam windows still about are the two that were loaded, now unloaded.
        const QStringList examWindows = run.windowsAlive().filter(QRegularExpression(QStringLiteral("^Form2[0-4]$")));
        // No deletions are flushed after the click, so an unloaded window still exists as an
        // object. An exam window loaded and dropped on the way would therefore turn up in this
        // list, though loadedForms() no longer names it.
        QCOMPARE(examWindows, (QStringList{"Form21", "Form23"}));
    }

    void trainingResultButtonsHideIt()
    {
        Harness run;
        run.show(QStringLiteral("Form20"));
        run.show(TrainingResult);
        // The figures agree with each other: 50 + 12 + 8 = 70, and 50 of 70 is 71.4 percent, cut
        // to 71.
        write(run, TrainingResult, {"Label7", "Label8", "Label9", "Label10", "Label11"},
              {"50", "12", "8", "70", " 71%"});

        // "重做错题": the hint in a fresh prompt window keeps the prompt's own left alignment.
        run.click(TrainingResult, QStringLiteral("Command1"));
        QCOMPARE(run.visibleForms(), (QStringList{"Form19", "Form20"}));
        QCOMPARE(run.text(QStringLiteral("Form19"), QStringLiteral("Label1")), RedoHint);
        QCOMPARE(forms::alignment(run.control(QStringLiteral("Form19"), QStringLiteral("Label1"))),
                 int(forms::AlignLeft));
        // ... and a prompt still open keeps its centring.
        shared_windows::showPrompt(run.registry, QStringLiteral("已经是最后一题了！"));
        // The first click hid the result, so it has to be shown again before its button can be
        // used a second time.
        run.show(TrainingResult);
        run.click(TrainingResult, QStringLiteral("Command1"));
        QCOMPARE(run.text(QStringLiteral("Form19"), QStringLiteral("Label1")), RedoHint);
        QCOMPARE(forms::alignment(run.control(QStringLiteral("Form19"), QStringLiteral("Label1"))),
                 int(forms::AlignCenter));

        // "试题分析": the review hint in the pop-up; the result keeps its figures, only hidden.
        run.show(TrainingResult);
        run.click(TrainingResult, QStringLiteral("Command2"));
        // This has to be asked before form() is called. form() loads a window that is not loaded
        // and leaves it hidden, so an unloaded result would otherwise pass the next check.
        QVERIFY(run.isLoaded(TrainingResult));
        QVERIFY(!run.form(TrainingResult)->isVisible());
        QVERIFY(run.form(QStringLiteral("Form9"))->isVisible());
        QCOMPARE(run.text(QStringLiteral("Form9"), QStringLiteral("Text1")), ReviewHint);
        QCOMPARE(run.text(TrainingResult, QStringLiteral("Label11")), QStringLiteral(" 71%"));
        QVERIFY(run.form(QStringLiteral("Form20"))->isVisible());
    }
};

EXAM_TEST(ResultWindowsTest)
#include "tst_result_windows.moc"
