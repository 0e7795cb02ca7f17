/*
 * Builds the result window from a small table of caption and value labels, and fills the values
 * later by label name. The constructor only lays out the controls; the numbers arrive through
 * showFigures. Both buttons end by closing this window: one opens the review hint first, the other
 * leaves the written paper and unloads its windows.
 */
#include "written_exam/ExamResultWindow.h"

#include "forms/Controls.h"
#include "forms/Design.h"
#include "forms/FormRegistry.h"
#include "rules/ExamWindows.h"
#include "session/MockExamSession.h"
#include "written_exam/ResultWindows.h"

#include <QGroupBox>

using namespace forms;

ExamResultWindow::ExamResultWindow(FormRegistry& registry) : ResultWindow(registry)
{
    setDesign(QStringLiteral("笔试考试结果"), 1560, 1845, 5565, 4005);
    QWidget* area = client();
    setDesignFont(this, face::Song, 9);

    QGroupBox* frame = result_windows::addFiguresFrame(area, QStringLiteral("考试结果统计"), {120, 0, 5295, 2295});
    addReadOnlyLine(frame, 2055);
    // The score row is larger and bold, its value red.
    const struct {
        // The two names in each row are the control names. showFigures finds the value labels by
        // them, so a renamed or swapped valueName must be changed there too.
        const char* caption;
        const char* captionName;
        const char* valueName;
        int top;
        bool score;
    } rows[] = {
        {"做对题数：", "Label1", "Label2", 480, false},
        {"做错题数：", "Label3", "Label4", 840, false},
        {"未做题数：", "Label5", "Label6", 1200, false},
        {"考试得分：", "Label7", "Label8", 1680, true},
    };
    for (const auto& row : rows) {
        const int height = row.score ? 375 : 255;
        const result_windows::Figure figure = result_windows::addFigure(
            frame, row.captionName, row.caption, {960, row.top, row.score ? 1575 : 1455, height}, row.valueName,
            {2880, row.top, row.score ? 1095 : 975, height});
        setDesignFont(figure.caption, face::Song, 14.25, row.score);
        setDesignFont(figure.value, face::Song, 14.25, row.score);
        if (row.score)
            setForeColor(figure.value, bgr(0x0000FF));
    }

    result_windows::addCardExplanation(area, 2400);

    addButtons<ExamResultWindow>(this, 3480, 1335,
                                 {
                                     {"Command2", "查看试题分析", 1200, &ExamResultWindow::onAnalysisClicked},
                                     {"Command1", "退出笔试考试", 2760, &ExamResultWindow::onLeaveExamClicked},
                                 });
}

void ExamResultWindow::showFigures(const paper_scoring::Tally& tally)
{
    // Each figure is paired with its label by name, so the order here is free: Label8, the score,
    // comes before Label6, the unanswered count, though it stands lower in the window.
    writeFigures({{QStringLiteral("Label2"), QString::number(tally.right)},
                  {QStringLiteral("Label4"), QString::number(tally.wrong)},
                  {QStringLiteral("Label8"), QString::number(tally.score)},
                  {QStringLiteral("Label6"), QString::number(tally.unanswered)}});
}

void ExamResultWindow::onLeaveExamClicked()
{
    // Taken before closeSelf, so that the steps after it work on the registry alone and do not
    // reach through a window that has been closed.
    FormRegistry& forms = registry();
    closeSelf();
    mock_exam_session::returnFromWrittenPaper(forms);
    // The written paper ends with its window; windows that are not loaded stay so.
    for (const WindowId window : exam_windows::writtenExamWindows())
        forms.unload(window);
}

void ExamResultWindow::onAnalysisClicked()
{
    paper(false);
    // The hint goes up while this window is still open, as its registry is needed for it.
    result_windows::showReviewHint(registry());
    closeSelf();
}
