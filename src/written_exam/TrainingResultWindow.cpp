/*
 * Shows the figures of a training hand-in and offers two ways back into the paper. The constructor
 * lays out the frame, its rows and the buttons; showFigures then finds the value labels by name,
 * so the names in the row table and in showFigures must agree. Both buttons hide the window, bring
 * up the paper through paper(true), which reopens it in training mode if it is no longer loaded,
 * and end with a hint.
 */
#include "written_exam/TrainingResultWindow.h"

#include "forms/Controls.h"
#include "forms/Design.h"
#include "forms/FormRegistry.h"
#include "session/SharedWindows.h"
#include "written_exam/ResultWindows.h"
#include "written_exam/WrittenExamWindow.h"

#include <QGroupBox>

using namespace forms;

TrainingResultWindow::TrainingResultWindow(FormRegistry& registry) : ResultWindow(registry)
{
    setDesign(QStringLiteral("笔试训练结果"), 0, 0, 5595, 4065);
    setPlacedByDesktop();
    QWidget* area = client();
    setDesignFont(this, face::Song, 9);

    QGroupBox* frame = result_windows::addFiguresFrame(area, QStringLiteral("训练结果统计"), {0, 0, 5535, 2535});
    // The line is 225 high and ends at 2520, just inside the frame's height of 2535.
    addReadOnlyLine(frame, 2295);
    // Rows are 360 apart and 255 high. The last ends at 2040 + 255 = 2295, exactly where the
    // read-only line begins, so another row would need that line and the frame moved too.
    const struct {
        const char* caption;
        const char* captionName;
        const char* valueName;
        int top;
    } rows[] = {
        {"做对题数：", "Label2", "Label7", 600},  {"做错题数：", "Label3", "Label8", 960},
        {"未做题数：", "Label4", "Label9", 1320}, {"总题数：", "Label6", "Label10", 1680},
        {"正确率：", "Label5", "Label11", 2040},
    };
    for (const auto& row : rows) {
        const result_windows::Figure figure = result_windows::addFigure(
            frame, row.captionName, row.caption, {960, row.top, 1455, 255}, row.valueName, {2760, row.top, 1095, 255});
        // The captions in the window's own font, not the frame's.
        setDesignFont(figure.caption, face::Song, 9);
        setDesignFont(figure.value, face::Song, 10.5, true);
    }
    // The accuracy stands out in red.
    setForeColor(control(QStringLiteral("Label11")), bgr(0x0000FF));

    // At 855 high it ends at 3495, above the buttons at 3600.
    result_windows::addCardExplanation(area, 2640);

    addButtons<TrainingResultWindow>(this, 3600, 1095,
                                     {
                                         {"Command1", "重做错题", 1320, &TrainingResultWindow::onRedoClicked},
                                         {"Command2", "试题分析", 2880, &TrainingResultWindow::onAnalysisClicked},
                                     });
}

void TrainingResultWindow::showFigures(const paper_scoring::Tally& tally)
{
    // Label10 is the sum of the three counts above it. The accuracy is cut to a whole percent: 2
    // right of 3 gives " 66%".
    writeFigures({{QStringLiteral("Label7"), QString::number(tally.right)},
                  {QStringLiteral("Label8"), QString::number(tally.wrong)},
                  {QStringLiteral("Label9"), QString::number(tally.unanswered)},
                  {QStringLiteral("Label10"), QString::number(tally.total())},
                  {QStringLiteral("Label11"), paper_scoring::accuracyText(tally.accuracyPercent())}});
}

void TrainingResultWindow::onRedoClicked()
{
    // Hiding keeps the labels and their figures, which closing might not.
    hide();
    // The keyboard waits where the redo begins, for when the hint has gone.
    if (WrittenExamWindow* window = paper(true))
        window->focusRedo();
    // No alignment of its own: the hint takes whatever the prompt window has.
    shared_windows::showPromptUnaligned(registry(),
                                        QStringLiteral("用鼠标单击“题号”可迅速转到‘未做题’或‘做错题’处，以便做题！"));
}

void TrainingResultWindow::onAnalysisClicked()
{
    hide();
    // Called only to have the paper open behind the analysis; the returned window is not needed.
    paper(true);
    result_windows::showReviewHint(registry());
}
