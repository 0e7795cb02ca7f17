/*
 * Shows the exam rules and, on the start button, opens the written exam window for the session's
 * paper set as a timed exam. The constructor only lays out the page; the paper set is read at the
 * click, so a choice made while the notes are open still counts. The notes close once the exam is
 * open, or when another window is left to return to.
 */
#include "shell/ExamNotesWindow.h"

#include "forms/Controls.h"
#include "forms/Design.h"
#include "forms/FormRegistry.h"
#include "rules/ExamWindows.h"
#include "rules/WindowIds.h"
#include "session/MockExamSession.h"
#include "written_exam/WrittenExamWindow.h"

#include <QGroupBox>
#include <QPushButton>

using namespace forms;

ExamNotesWindow::ExamNotesWindow(FormRegistry& registry) : FormWindow(registry)
{
    setDesign(QStringLiteral("考试注意事项"), 0, 0, 7680, 5055);
    setPlacedByDesktop();
    QWidget* area = client();

    QLabel* title = addLabel(area, QStringLiteral("Label1"), QStringLiteral("注意事项"), {2520, 120, 2055, 495});
    setForeColor(title, bgr(0x0000FF));
    setDesignFont(title, face::Hei, 24);
    // Keeps the large title on one line.
    title->setWordWrap(false);

    QGroupBox* frame = addFrame(area, QStringLiteral("Frame1"), QString(), {0, 720, 7575, 3375});
    // The blanks inside the rules belong to them: they push the rest of a line to the next line.
    const struct {
        // The control name, then the place and size inside the frame, then the text; the left edge
        // is 120 for all of them, set in the loop.
        const char* name;
        int top;
        int width;
        int height;
        const char* text;
    } rules[] = {
        {"Label2", 360, 7215, 255, "一、考生应严格遵守考场规则，得到监考人员指令后方可作答。"},
        {"Label3", 720, 7215, 495,
         "二、考生拿到试卷后应首先将自己的姓名，准考证号等内容涂      写在答题卡的相应位置上。"},
        {"Label4", 1320, 7215, 855,
         "三、选择题答案必须用铅笔填涂在答题卡的相应位置上，填空题     "
         "的答案必须用蓝、黑色钢笔或圆珠笔写在答题卡的相应位置"
         "     上，答案写在试卷上无效。"},
        {"Label5", 2160, 7095, 375, "四、注意字迹清楚，保持卷面整洁。"},
        {"Label6", 2640, 7215, 615,
         "五、考试结束将试卷和答题卡放在桌上，不得带走。待监考人员     收毕清点后，方可离场。"},
    };
    for (const auto& rule : rules) {
        // The names are plain ASCII, but the texts are Chinese and must be decoded as UTF-8;
        // fromLatin1 would garble them.
        QLabel* label = addLabel(frame, QString::fromLatin1(rule.name), QString::fromUtf8(rule.text),
                                 {120, rule.top, rule.width, rule.height});
        setForeColor(label, bgr(0xFF0000));
        setDesignFont(label, face::Song, 12, true);
    }

    QPushButton* start =
        addButton(area, QStringLiteral("Command1"), QStringLiteral("开始考试并计时"), {2520, 4320, 2295, 495});
    setDesignFont(start, face::Song, 12);
    connect(start, &QPushButton::clicked, this, &ExamNotesWindow::onStartExamClicked);
}

void ExamNotesWindow::onStartExamClicked()
{
    FormRegistry& forms = registry();
    // Empty when the session's paper set has no exam window; the button then opens nothing.
    const std::optional<WindowId> examWindow = exam_windows::examWindowForSet(mock_exam_session::paperSetName(forms));
    // Null both without an id and when the window cannot be shown, so the single test below covers
    // the two failures.
    auto window = examWindow ? forms.show<WrittenExamWindow>(*examWindow) : nullptr;
    if (window) {
        // Marked only after the window has been shown, and only on this path, so a failed opening
        // starts no timed exam.
        window->markTimedExam();
        // No analysis may be in sight while the exam is timed.
        if (FormWindow* analysis = forms.loaded(WindowId::Analysis))
            analysis->hide();
    }
    // With no exam window to open, the notes stay rather than leave the program with nothing on screen.
    if (window || forms.anyWindowVisibleBesides(this))
        closeSelf();
}
