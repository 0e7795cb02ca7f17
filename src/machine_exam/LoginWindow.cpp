/*
 * Runs the login as two small switches: a flag for each of the two clickable labels decides what a
 * click on it does, and its caption changes with the flag. The first label checks the typed number
 * and, once the candidate has confirmed the details, starts the draw instead. The draw waits on a
 * timer, whose handler picks the paper, sets the session's mode and opens the start screen. The
 * second label goes back to the menu or, after a confirmation, begins the login again.
 */
#include "machine_exam/LoginWindow.h"

#include "content/PaperSetNames.h"
#include "exam_settings.h"
#include "forms/Controls.h"
#include "forms/Design.h"
#include "forms/FormRegistry.h"
#include "platform/Platform.h"
#include "rules/WindowIds.h"
#include "session/MockExamSession.h"

#include <QLineEdit>
#include <QTimer>

using namespace forms;
namespace mb = platform::mb;

namespace {

const QString CheckCaption = QStringLiteral("考号验证");
const QString DrawCaption = QStringLiteral("抽取试题");
const QString LeaveCaption = QStringLiteral("退出登录");
const QString ReenterCaption = QStringLiteral("重输考号");
const QString CandidateName = QStringLiteral("模拟者");

}  // namespace

LoginWindow::LoginWindow(FormRegistry& registry) : FormWindow(registry)
{
    setDesign(QStringLiteral("全国计算机等级考试"), 1500, 1500, 9180, 6510, Border::None);
    setShowInTaskbar(false);
    setBackgroundPicture(QStringLiteral(":/pictures/machine_login.svg"));
    QWidget* area = client();

    m_number = addTextBox(area, QStringLiteral("Text1"), QString(), {4800, 2400, 2775, 495});
    setDesignFont(m_number, face::Song, 15);
    setBackColor(m_number, rgb(0, 0, 192));
    setForeColor(m_number, rgb(255, 255, 255));

    // Both stay empty until the typed number matches: checkCandidateNumber fills them, resetLogin
    // empties them.
    m_name = addLabel(area, QStringLiteral("Label3"), QString(), {4800, 3240, 2775, 375});
    m_idCard = addLabel(area, QStringLiteral("Label4"), QString(), {4800, 3960, 2775, 375});
    for (QLabel* label : {m_name, m_idCard}) {
        setDesignFont(label, face::Song, 14.25);
        setBackColor(label, rgb(128, 255, 255));
        label->setWordWrap(false);
    }

    // The hint reads the same setting that checkCandidateNumber compares with, so the number it
    // shows is the one accepted.
    m_hint = addLabel(area, QStringLiteral("Label5"),
                      QStringLiteral("提示：模拟准考证号为") + settings::simulatedCandidateNumber() +
                          QStringLiteral("，请输入之。正式考试时，请输入你的真实考号。"),
                      {600, 5520, 3975, 615});
    setDesignFont(m_hint, face::Song, 10.5, true);
    setBackColor(m_hint, rgb(0, 192, 192));
    setForeColor(m_hint, rgb(255, 255, 0));

    ClickableLabel* check = addClickableLabel(area, QStringLiteral("Label1"), QString(), {5640, 5760, 975, 255});
    ClickableLabel* leave = addClickableLabel(area, QStringLiteral("Label2"), QString(), {7560, 5760, 975, 255});
    for (ClickableLabel* label : {check, leave}) {
        setDesignFont(label, face::Song, 10.5);
        setBackColor(label, rgb(0, 192, 192));
        setForeColor(label, rgb(255, 255, 255));
        setAlignment(label, AlignCenter);
        label->setCursor(Qt::PointingHandCursor);
    }
    // These must be set before the two calls below, which write the first captions through them.
    // The clicks are connected through the local pointers because the members are plain QLabels,
    // which have no clicked signal.
    m_check = check;
    m_leave = leave;
    setNumberConfirmed(false);
    setLeaveReenters(false);
    connect(check, &ClickableLabel::clicked, this, &LoginWindow::onCheckOrDrawClicked);
    connect(leave, &ClickableLabel::clicked, this, &LoginWindow::onLeaveOrReenterClicked);

    m_drawTimer = addTimer(this, QStringLiteral("Timer1"), 8000, false);
    connect(m_drawTimer, &QTimer::timeout, this, &LoginWindow::onDrawTick);
}

void LoginWindow::onCheckOrDrawClicked()
{
    if (m_numberConfirmed)
        startDraw();
    else
        checkCandidateNumber();
}

void LoginWindow::onLeaveOrReenterClicked()
{
    if (m_leaveReenters)
        resetLogin();
    else
        switchTo(WindowId::MockExamMenu);
}

void LoginWindow::checkCandidateNumber()
{
    platform::Platform& desktop = registry().platform();
    // Compared exactly: no trimming, no folding of case or width.
    const QString typed = m_number->text();
    if (typed == settings::simulatedCandidateNumber()) {
        // Filled in before the question is asked, so the form already holds the details that the
        // box asks about.
        setTextOf(m_name, CandidateName);
        setTextOf(m_idCard, settings::simulatedIdCardNumber());
        const QString confirmation = QStringLiteral("您输入的准考证号是：") + mb::typedText(typed) +
                                     QStringLiteral("\n您的姓名是：") + CandidateName +
                                     QStringLiteral("\n您的身份证号是：") + settings::simulatedIdCardNumber() +
                                     QStringLiteral("\n请问是否正确？");
        // Only a Yes moves both flags on; any other answer leaves them as they were, and the next
        // click on the first label checks the number again.
        if (desktop.messageBox(this, confirmation, mb::YesNo | mb::Exclamation, QStringLiteral("全国计算机等级考试")) ==
            mb::Yes) {
            setNumberConfirmed(true);
            setLeaveReenters(true);
        } else {
            focusNumber();
        }
    } else if (typed.isEmpty()) {
        desktop.messageBox(this, QStringLiteral("准考证号不能为空，请重新登录！"), mb::OkOnly | mb::Exclamation,
                           QString());
        focusNumber();
    } else {
        // A number made only of spaces ends here too: it is not trimmed, so it is neither empty
        // nor a match.
        const QString notFound =
            QStringLiteral("准考证号：") + mb::typedText(typed) + QStringLiteral("不存在，退出登录系统吗？");
        // The second button, No, is the default, so pressing Enter at once stays at the login.
        if (desktop.messageBox(this, notFound, mb::YesNo | mb::Exclamation | mb::DefaultButton2, QString()) == mb::Yes)
            switchTo(WindowId::MockExamMenu);
        else
            focusNumber();
    }
}

void LoginWindow::startDraw()
{
    // Hidden first, so that no click can start a second draw or leave while the timer runs. The
    // banner also needs their place: it reaches from 240 to 8995 across, and the labels stand
    // between 5640 and 8535.
    m_check->setVisible(false);
    m_leave->setVisible(false);
    // The hint turns into the waiting banner across the window.
    m_hint->setGeometry(twipsRect(240, 5520, 8755, 615));
    setForeColor(m_hint, rgb(255, 255, 0));
    setFontSize(m_hint, 20);
    setAlignment(m_hint, AlignCenter);
    setTextOf(m_hint, QStringLiteral("正在抽取试题，请等待……"));
    startDelayedStep(m_drawTimer);
}

void LoginWindow::onDrawTick()
{
    // The timeout alone does not draw: until the step counts as due, nothing changes.
    if (!delayedStepIsDue(m_drawTimer))
        return;
    // Paper and mode are both set before the switch below, so the session is ready when the start
    // screen comes up.
    mock_exam_session::drawPaperSet(registry(), paper_sets::MachineSetCount);
    mock_exam_session::setSessionMode(registry(), mock_exam_session::ExamType::Machine,
                                      mock_exam_session::StudyMode::Exam);
    // The paper-set window keeps the session, loaded and out of sight.
    registry().hide(WindowId::PaperSets);
    // The new paper has a start screen of its own: one that an earlier exam's time's end left goes first.
    registry().unload(WindowId::MachineStart);
    switchTo(WindowId::MachineStart);
}

void LoginWindow::resetLogin()
{
    focusNumber();
    setNumberConfirmed(false);
    setTextOf(m_name, QString());
    setTextOf(m_idCard, QString());
}

void LoginWindow::focusNumber()
{
    // Moves the focus only: the typed text stays and can be corrected.
    m_number->setFocus();
}

// Flag and caption change together here; setting the flag elsewhere would leave a caption that
// promises the wrong step.
void LoginWindow::setNumberConfirmed(bool confirmed)
{
    m_numberConfirmed = confirmed;
    setTextOf(m_check, confirmed ? DrawCaption : CheckCaption);
}

// The same pairing for the second label, read by onLeaveOrReenterClicked.
void LoginWindow::setLeaveReenters(bool reenters)
{
    m_leaveReenters = reenters;
    setTextOf(m_leave, reenters ? ReenterCaption : LeaveCaption);
}
