/*
 * Builds the result window of the written exam, Form13, and handles its two ways out. The
 * constructor lays out a frame with four rows of caption and value, the explanation of the card's
 * colours and two buttons. One button resets the current question and ends the written paper with
 * its windows; the other closes only this window and leaves the paper loaded for review. Both
 * handlers reach the other windows through the registry.
 */
#include "app/ExamResultWindow.h"

#include "app/ExamWindows.h"
#include "app/MockExamSession.h"
#include "app/ResultWindowParts.h"
#include "forms/Controls.h"
#include "forms/Design.h"
#include "forms/FormRegistry.h"

#include <QGroupBox>

using namespace forms;

ExamResultWindow::ExamResultWindow(FormRegistry& registry) : FormWindow(registry, QStringLiteral("Form13"))
{
    setDesign(QStringLiteral("笔试考试结果"), 1560, 1845, 5565, 4005);
    QWidget* area = client();
    setDesignFont(this, face::Song, 9);

    QGroupBox* frame = addFrame(area, QStringLiteral("Frame1"), QStringLiteral("考试结果统计"), {120, 0, 5295, 2295});
    setDesignFont(frame, face::Song, 15, true);
    setForeColor(frame, bgr(0xFF0000));

    // Caption and value side by side; the score row is larger, its value red.
    const struct {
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
        // The captions are Chinese and are read as UTF-8, the names as Latin-1. In the score row
        // the caption ends at 960 + 1575 = 2535, short of its value at 2880.
        QLabel* caption = addLabel(frame, QString::fromLatin1(row.captionName), QString::fromUtf8(row.caption),
                                   {960, row.top, row.score ? 1575 : 1455, height});
        // The value starts with its own name as its text, for example "Label2".
        QLabel* value = addLabel(frame, QString::fromLatin1(row.valueName), QString::fromLatin1(row.valueName),
                                 {2880, row.top, row.score ? 1095 : 975, height});
        for (QLabel* label : {caption, value}) {
            setDesignFont(label, face::Song, 14.25, row.score);
            setForeColor(label, Qt::black);
            label->setWordWrap(false);
        }
        // This must follow the loop above, which sets both labels black. The colour's low byte is
        // red, so 0x0000FF is red, while the frame's 0xFF0000 is blue.
        if (row.score)
            setForeColor(value, bgr(0x0000FF));
    }

    result_windows::addCardExplanation(area, 2400);

    result_windows::addButtons<ExamResultWindow>(
        this, 3480, 1335,
        {
            {"Command2", "查看试题分析", 1200, &ExamResultWindow::onCommand2Click},
            {"Command1", "退出笔试考试", 2760, &ExamResultWindow::onCommand1Click},
        });
}

void ExamResultWindow::onCommand1Click()
{
    // Held in a local so that the steps after closeSelf() need not ask this window for it.
    FormRegistry& forms = registry();
    forms.setCurrentQuestionNo(0);
    closeSelf();
    mock_exam_session::returnFromWrittenPaper(forms);
    // The written paper ends with its window; windows that are not loaded stay so.
    for (const QString& name : exam_windows::writtenExamWindows())
        forms.unload(name);
}

void ExamResultWindow::onCommand2Click()
{
    // The pop-up is brought up before this window closes; no paper window is unloaded here, unlike
    // in onCommand1Click().
    result_windows::showReviewHint(registry());
    closeSelf();
}
