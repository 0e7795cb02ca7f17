#include "machine_exam/TimerBar.h"

#include "exam_settings.h"
#include "forms/Controls.h"
#include "forms/Design.h"
#include "forms/FormRegistry.h"
#include "machine_exam/StartScreen.h"
#include "machine_exam/SystemColours.h"
#include "platform/Platform.h"
#include "rules/ExamCountdown.h"
#include "rules/WindowIds.h"
#include "session/ExamClock.h"
#include "session/MockExamSession.h"
#include "session/SharedWindows.h"

#include <QGroupBox>

using namespace forms;
namespace mb = platform::mb;

namespace {

const QString HideCaption = QStringLiteral("隐藏窗口");
const QString ShowCaption = QStringLiteral("显示窗口");
const QString HandInCaption = QStringLiteral("交卷");
// Once the machine exam's answers are open (machine training, or the review after a hand-in): a click leaves the
// machine exam.
const QString ExitCaption = QStringLiteral("退出");

}  // namespace

TimerBar::TimerBar(FormRegistry& registry) : FormWindow(registry)
{
    // No title bar shows a caption: the desktop lists the window under the application's title.
    setDesign(QString(), 3750, 0, 6585, 690, Border::None);
    setShowInTaskbar(false);
    // Without the bar the exam could not be handed in: only its own 交卷 or 退出 takes it away.
    ignoreCloseRequests();
    QWidget* area = client();

    struct Place {
        const char* frame;
        int frameLeft;
        int frameWidth;
    };
    const Place frames[4] = {
        {"Frame1", 0, 1575}, {"Frame2", 1560, 2295}, {"Frame3", 3840, 1455}, {"Frame4", 5280, 1215}};
    QGroupBox* frame[4];
    for (int i = 0; i < 4; ++i)
        frame[i] = addFrame(area, QString::fromLatin1(frames[i].frame), QString(),
                            {frames[i].frameLeft, 0, frames[i].frameWidth, 615});

    auto label = [](QWidget* parent, const QString& name, const QString& caption, Box box, bool bold, int align) {
        QLabel* result = addClickableLabel(parent, name, caption, box);
        setDesignFont(result, face::Song, 12, bold);
        setForeColor(result, rgb(0, 0, 255));
        setAlignment(result, align);
        result->setWordWrap(false);
        return result;
    };
    m_toggle = label(frame[0], QStringLiteral("Label1"), m_clickHides ? HideCaption : ShowCaption,
                     {120, 240, 1335, 255}, false, AlignCenter);
    label(frame[1], QStringLiteral("Label2"), settings::simulatedCandidateNumber() + QStringLiteral("|模拟"),
          {120, 240, 2055, 255}, false, AlignCenter);
    const ExamClock::Labels clock{
        label(frame[2], QStringLiteral("Label5"), QString::number(exam_countdown::MachineExamMinutes),
              {240, 240, 375, 255}, true, AlignRight),
        label(frame[2], QStringLiteral("Label4"), QStringLiteral(":"), {600, 240, 255, 255}, true, AlignCenter),
        label(frame[2], QStringLiteral("Label3"), QString::number(exam_countdown::StartSeconds), {840, 240, 375, 255},
              true, AlignLeft)};
    for (QLabel* figure : {clock.minutes, clock.colon, clock.seconds})
        system_colours::setBackColour(figure, system_colours::SystemColour::WindowBackground);
    m_handIn = label(frame[3], QStringLiteral("Label6"), m_leadsOut ? ExitCaption : HandInCaption, {120, 240, 975, 255},
                     false, AlignCenter);
    for (QLabel* button : {m_toggle, m_handIn}) {
        button->setCursor(Qt::PointingHandCursor);
        connect(static_cast<ClickableLabel*>(button), &ClickableLabel::clicked, this,
                button == m_toggle ? &TimerBar::onWindowToggleClicked : &TimerBar::onHandInClicked);
    }

    m_clock = new ExamClock(this, exam_countdown::MachineExamMinutes, clock);
    connect(m_clock, &ExamClock::alarm, this, [&registry] { shared_windows::showTimeAlarm(registry); });
    connect(m_clock, &ExamClock::timeUp, this, &TimerBar::endExamTime);
}

void TimerBar::onLoad()
{
    registry().platform().keepOnTop(this);
}

void TimerBar::enterTrainingMode()
{
    m_clock->showUntimed(8, ExamClock::Untimed::UnlimitedOverSeconds);
    leadOut();
}

void TimerBar::beginReview()
{
    leadOut();
    m_clock->stop();
}

void TimerBar::leadOut()
{
    m_leadsOut = true;
    setTextOf(m_handIn, ExitCaption);
}

void TimerBar::followExamWindow()
{
    // A minimized window is not on screen either: the click brings it back.
    const FormWindow* examWindow = registry().loaded(WindowId::MachineExam);
    m_clickHides = examWindow && examWindow->isVisible() && !examWindow->isMinimized();
    setTextOf(m_toggle, m_clickHides ? HideCaption : ShowCaption);
}

void TimerBar::onWindowToggleClicked()
{
    if (m_clickHides)
        registry().hide(WindowId::MachineExam);
    else
        registry().show(WindowId::MachineExam);
    // The caption follows what came of the click: a load cut short by the time-up beneath its box shows nothing.
    followExamWindow();
}

void TimerBar::onHandInClicked()
{
    if (leadsOut())
        returnFromMachineExam();
    else
        confirmHandIn();
}

void TimerBar::endExamTime()
{
    // The exam ends with whatever it was asking: a box open on one of its windows is closed as by Escape, so
    // that its handler takes nothing further (the hand-in's question hands nothing in).
    for (WindowId window : {WindowId::TimerBar, WindowId::MachineExam, WindowId::MachineHandIn}) {
        if (FormWindow* open = registry().loaded(window))
            open->closeOpenBoxes();
    }
    registry().platform().messageBox(this, QStringLiteral("时间已到，考试结束！"), mb::OkOnly,
                                     settings::applicationTitle());
    // A bar that went while its box was open has no exam left to end.
    if (isUnloaded())
        return;
    registry().unload(WindowId::MachineExam);
    // An exam window that went before it ever came up (beneath a box of its load) told the bar nothing.
    followExamWindow();
    if (auto start = registry().show<StartScreen>(WindowId::MachineStart))
        start->leadBackInto(this);
}

void TimerBar::confirmHandIn()
{
    // One hand-in at a time: a review prompt still open from the last one is closed as its title bar closes it,
    // choosing neither, and the exam is handed in again from the start.
    registry().unload(WindowId::ReviewPrompt);
    const int answer =
        registry().platform().messageBox(this, QStringLiteral("确认要交卷吗？若要交卷，则考生不能再次进入！"),
                                         mb::OkCancel | mb::Question, QStringLiteral("全国计算机等级考试_信息提示"));
    if (answer != mb::Ok || isUnloaded())
        return;
    // The clock runs on behind the hand-in screen.
    hide();
    registry().show(WindowId::MachineHandIn);
}

void TimerBar::returnFromMachineExam()
{
    // The way out always leaves: the exam window and the bar go on every road. A session that leads to no
    // window shows none, and when nothing else is on screen the program ends, as after any last window.
    registry().unload(WindowId::MachineExam);
    closeSelf();
    namespace session = mock_exam_session;
    if (session::examType(registry()) != session::ExamType::Machine)
        return;
    registry().show(session::studyMode(registry()) == session::StudyMode::Training ? WindowId::PaperSets
                                                                                   : WindowId::MachineSplash);
}
