/*
 * Lays out five small pop-ups and gives three of them setters for their text. Each constructor
 * fixes the design and names its controls, and the setters look those controls up by the same
 * names, so a renamed control must be changed in both places. The alarm and time-up windows carry
 * fixed texts and take no message. Four of the windows have a button that closes them through
 * closeSelf; the analysis window has none.
 */
#include "session/MessageWindows.h"

#include "forms/Controls.h"
#include "forms/Design.h"
#include "forms/FormRegistry.h"
#include "platform/Platform.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTextEdit>

using namespace forms;

AnalysisWindow::AnalysisWindow(FormRegistry& registry) : FormWindow(registry)
{
    setDesign(QStringLiteral("评析"), 4050, 4335, 5880, 3675, Border::FixedSingle, false, false);
    setBackColor(this, bgr(0xC0E0FF));
    QTextEdit* text =
        addMultiLineBox(client(), QStringLiteral("Text1"), QStringLiteral("Text1"), {120, 120, 5655, 3375}, false);
    setDesignFont(text, face::Kai, 14.25);
    setCodeFace(text);
    guardDisplayBox(text);
}

void AnalysisWindow::onLoad()
{
    // Done on load rather than in the constructor, so a pop-up that was unloaded is raised above
    // the others again each time it is loaded.
    registry().platform().keepOnTop(this);
}

void AnalysisWindow::setAnalysis(const QString& text, bool ofPaper)
{
    setTextOf(control(QStringLiteral("Text1")), text);
    // The flag changes together with the text, so explainsPaper() describes the text on screen;
    // closePaperAnalysis depends on that when it decides whether to close the pop-up.
    m_ofPaper = ofPaper;
}

PromptWindow::PromptWindow(FormRegistry& registry) : FormWindow(registry)
{
    setDesign(QStringLiteral("提示"), 2055, 2340, 6510, 1305, Border::Sizable, true, true);
    setBackColor(this, bgr(0xC0FFFF));
    // The caption starts empty and is filled by setMessage before the window is shown.
    QLabel* label = addLabel(client(), QStringLiteral("Label1"), QString(), {120, 120, 6255, 495});
    // The label repeats the window's colour so that it does not stand out as a box; change the two
    // together.
    setBackColor(label, bgr(0xC0FFFF));
    setDesignFont(label, face::Kai, 12);
    QPushButton* close =
        addButton(client(), QStringLiteral("Command1"), QStringLiteral("关闭"), {2880, 840, 1095, 375});
    connect(close, &QPushButton::clicked, this, &FormWindow::closeSelf);
}

void PromptWindow::setMessage(const QString& text)
{
    setTextOf(control(QStringLiteral("Label1")), text);
}

void PromptWindow::centreMessage()
{
    // The alignment belongs to the label and not to the message, so it holds for later messages
    // too, until the window is unloaded.
    setAlignment(control(QStringLiteral("Label1")), AlignCenter);
}

NoticeWindow::NoticeWindow(FormRegistry& registry) : FormWindow(registry)
{
    setDesign(QStringLiteral("提示"), 4050, 4335, 8130, 1635, Border::FixedSingle, false, false);
    // Larger than the window on every side: it runs from -120 to 8175 across a width of 8130, and
    // from -240 to 1695 down a height of 1635. Its borders and title are therefore cut off, and
    // only its colour shows as a background.
    QGroupBox* frame = addFrame(client(), QStringLiteral("Frame1"), QStringLiteral("Frame1"), {-120, -240, 8295, 1935});
    setBackColor(frame, bgr(0x80C0FF));
    // Placed relative to the frame, so a top of 360 appears 120 below the window's upper edge.
    QLabel* label = addLabel(frame, QStringLiteral("Label1"), QStringLiteral("Label1"), {600, 360, 6975, 735});
    setBackColor(label, bgr(0x80C0FF));
    setForeColor(label, bgr(0x000080));
    setDesignFont(label, face::Kai, 12);
    QPushButton* ok = addButton(frame, QStringLiteral("Command1"), QStringLiteral("确定"), {3480, 1320, 1215, 375});
    connect(ok, &QPushButton::clicked, this, &FormWindow::closeSelf);
}

void NoticeWindow::setMessage(const QString& text)
{
    setTextOf(control(QStringLiteral("Label1")), text);
}

AlarmWindow::AlarmWindow(FormRegistry& registry) : FormWindow(registry)
{
    setDesign(QStringLiteral("报警"), 2055, 2340, 3960, 1980, Border::Sizable, true, true);
    QLabel* label = addLabel(client(), QStringLiteral("Label1"), QStringLiteral("  考试时间还有最后5分钟！"),
                             {600, 480, 2895, 255});
    setDesignFont(label, face::Song, 12);
    // Keeps the warning on one line; with wrapping on, a second line would not fit the label's
    // height of 255.
    label->setWordWrap(false);
    QPushButton* close =
        addButton(client(), QStringLiteral("Command1"), QStringLiteral("关闭窗口"), {1200, 1320, 1455, 375});
    connect(close, &QPushButton::clicked, this, &FormWindow::closeSelf);
}

TimeUpWindow::TimeUpWindow(FormRegistry& registry) : FormWindow(registry)
{
    setDesign(QStringLiteral("考试结束"), 2055, 2340, 4035, 1920, Border::Sizable, true, true);
    QLabel* label =
        addLabel(client(), QStringLiteral("Label1"), QStringLiteral("考试时间已到，请交卷！"), {840, 480, 2655, 255});
    setDesignFont(label, face::Song, 12);
    // One line only, as in the alarm window, since this label is just as low.
    label->setWordWrap(false);
    QPushButton* ok = addButton(client(), QStringLiteral("Command1"), QStringLiteral("确定"), {1440, 1320, 855, 375});
    setDesignFont(ok, face::Song, 10.5);
    connect(ok, &QPushButton::clicked, this, &FormWindow::closeSelf);
}
