/*
 * Shows the exam information, lets the learner choose a paper set and opens the windows for
 * training on it. The window also holds the session: exam type and mode are set together through
 * setSessionMode, while the set name follows the text of the combo box. The confirm handler asks
 * the session through the registry whether this is written or machine training, checks the set
 * name, and hides this window only if something opened.
 */
#include "shell/PaperSetWindow.h"

#include "content/PaperSetNames.h"
#include "forms/Controls.h"
#include "forms/Design.h"
#include "forms/FormRegistry.h"
#include "machine_exam/MachineExamWindow.h"
#include "machine_exam/TimerBar.h"
#include "rules/ExamWindows.h"
#include "rules/WindowIds.h"
#include "written_exam/WrittenExamWindow.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTextEdit>

using namespace forms;
namespace session = mock_exam_session;

PaperSetWindow::PaperSetWindow(FormRegistry& registry) : FormWindow(registry)
{
    setDesign(QStringLiteral("全国计算机等级考试全真模拟"), 1500, 900, 10200, 7560);
    QWidget* area = client();
    setDesignFont(this, face::Kai, 12);

    QLabel* intro = addLabel(area, QStringLiteral("Label5"),
                             QStringLiteral("   模拟考试：完全按照等级考试的考试模式进行全真模拟，包括笔试和上机，"
                                            "目的使你熟悉考试环境、顺利过关、获得等级证书。"),
                             {240, 120, 9735, 855});
    setBackColor(intro, rgb(255, 192, 128));
    setForeColor(intro, rgb(0, 0, 255));
    setLabelBorder(intro);
    setDesignFont(intro, face::Kai, 14.25, true);
    addLine(area, QStringLiteral("Line5"), 240, 1080, 9960, 1080, rgb(255, 0, 0), 2);

    QLabel* heading =
        addLabel(area, QStringLiteral("Label1"), QStringLiteral("全国计算机等级考试说明"), {3000, 1200, 4215, 375});
    setForeColor(heading, rgb(0, 128, 0));
    setDesignFont(heading, face::Hei, 18, true);
    heading->setWordWrap(false);

    m_information =
        addMultiLineBox(area, QStringLiteral("Text1"), QStringLiteral("Text1\r\n"), {240, 1680, 9735, 3975}, true);

    QGroupBox* choice = addFrame(area, QStringLiteral("Frame2"), QString(), {2160, 5760, 6735, 1695});
    m_listFrame = addFrame(choice, QStringLiteral("Frame3"), QStringLiteral("请选择习题套数"), {360, 240, 4695, 1335});
    m_setBox = addComboBox(m_listFrame, QStringLiteral("Combo1"), {960, 480, 2655, 360}, true);
    // The one place that writes m_paperSetName, so typing, picking and setPaperSetName all end in
    // the same value. The connection has to exist before onLoad sets the first name, or the field
    // would stay empty while the box shows a set.
    connect(m_setBox, &QComboBox::editTextChanged, this, [this](const QString& text) { m_paperSetName = text; });
    QPushButton* ok = addButton(choice, QStringLiteral("Command2"), QStringLiteral("确定"), {5400, 720, 855, 375});
    setDesignFont(ok, face::Song, 9);
    connect(ok, &QPushButton::clicked, this, &PaperSetWindow::onConfirmClicked);
    QPushButton* back = addButton(area, QStringLiteral("Command1"), QStringLiteral("返回"), {9360, 6960, 615, 375});
    setDesignFont(back, face::Song, 9);
    connect(back, &QPushButton::clicked, this, &PaperSetWindow::onBackClicked);

    // The session's exam type and mode in large red characters, framed, at the lower left.
    m_examTypeCaption = addLabel(area, QStringLiteral("Label3"), session::caption(m_examType), {720, 6120, 975, 495});
    m_studyModeCaption = addLabel(area, QStringLiteral("Label4"), session::caption(m_studyMode), {720, 6720, 975, 615});
    for (QLabel* label : {m_examTypeCaption, m_studyModeCaption}) {
        setForeColor(label, rgb(255, 0, 0));
        setDesignFont(label, face::Hei, 21.75);
        label->setWordWrap(false);
    }
    addLine(area, QStringLiteral("Line1"), 600, 6000, 1800, 6000);
    addLine(area, QStringLiteral("Line2"), 1800, 6000, 1800, 7320);
    addLine(area, QStringLiteral("Line3"), 600, 7320, 1800, 7320);
    addLine(area, QStringLiteral("Line4"), 600, 6000, 600, 7320);
}

// Starts with set 1 chosen and the standard text. A later showInformation replaces that text, so
// it has to come after this.
void PaperSetWindow::onLoad()
{
    setPaperSetName(paper_sets::name(1));
    setTextOf(m_information, examInformation());
}

// Joins separate paragraphs with a carriage return and line feed, so the break stands between them
// and not after the last. It is static and uses no window state.
QString PaperSetWindow::examInformation()
{
    const QStringList paragraphs{
        QStringLiteral("    全国计算机等级考试采用由全国统一命题，统一考试时间，纸笔考试和上机操作考试相结合的形式。"),
        QStringLiteral("    等级考试每年举行两次，分别在四月份的第一个星期六和九月份的倒数第二个星期六开考。"
                       "笔试安排在当天上午进行，上机考试从当天下午开始进行。"),
        QStringLiteral(
            "    报名参加考试的人员不受年龄、职业、学历等背景的限制，在职人员、在校学生和社会上的其他人员"
            "都可以根据自己学习和使用计算机的实际情况，选考不同等级的考试。每次考试一名考生只能报考一个等级，"
            "不能同时报考两个或两个以上的等级；一个等级中设有几个科目的，也只能选报其中的一个科目。"
            "已经取得某一等级合格证书的考生，可以在以后的考试中继续报考更高的等级。"),
        QStringLiteral(
            "    考生须在各考点规定的报名时间内，到就近的考点办理报名手续。报名时应当出示本人有效身份证件，"
            "如实填写报名表，交近期一寸免冠照片，并按当地规定缴纳报考费。报名结束后，考点发给每位考生一张准考证，"
            "准考证上写明考生的准考证号以及笔试和上机考试的时间与地点。考生凭准考证和身份证件按时参加考试，"
            "证件不全者一律不得进入考场。"),
        QStringLiteral(
            "    笔试和上机考试都采用百分制评分，成绩只以等级的形式通知考生，共分为四等：九十分至一百分为“优秀”，"
            "八十分至八十九分为“良好”，六十分至七十九分为“及格”，零分至五十九分为“不及格”。"
            "笔试和上机考试成绩均在及格以上的考生，由教育部考试中心颁发相应等级的合格证书；"
            "两项成绩均为“优秀”的，证书上注明“优秀”字样；两项成绩均为“良好”以上的，证书上注明“良好”字样。"
            "两项中只有一项及格的，该项成绩可以保留到下一次考试，下一次只须补考另一项，两项均及格以后即可获得合格证书。"
            "合格证书全国通用，是持有人计算机应用能力的证明，可以作为用人单位录用和考核工作人员的参考。"),
    };
    return paragraphs.join(QStringLiteral("\r\n"));
}

void PaperSetWindow::showInformation(const QString& text)
{
    setTextOf(m_information, text);
}

// Fields and captions change together, so the labels show what examType() and studyMode() return.
void PaperSetWindow::setSessionMode(session::ExamType examType, session::StudyMode studyMode)
{
    m_examType = examType;
    m_studyMode = studyMode;
    setTextOf(m_examTypeCaption, session::caption(examType));
    setTextOf(m_studyModeCaption, session::caption(studyMode));
}

void PaperSetWindow::setPaperSetName(const QString& name)
{
    // The box's text follows, and the value follows the box.
    setTextOf(m_setBox, name);
}

void PaperSetWindow::fillPaperSetList(const QString& frameCaption, int count)
{
    // Set numbers start at 1: a count of 3 appends the names of sets 1, 2 and 3, and a count of 0
    // changes only the caption.
    setTextOf(m_listFrame, frameCaption);
    // The chosen set stays: adding items never changes a box's text.
    for (int k = 1; k <= count; ++k)
        m_setBox->addItem(paper_sets::name(k));
}

// The id comes from the lookup in onConfirmClicked and must belong to a WrittenExamWindow, the
// type asked of show. A null result means nothing was opened, and the caller then leaves the
// paper-set window in sight.
bool PaperSetWindow::enterTrainingMode(WindowId examWindow)
{
    // Shown and put into training within this one handler, so the countdown never ticks.
    auto window = registry().show<WrittenExamWindow>(examWindow);
    if (!window)
        return false;
    window->enterTrainingMode();
    return true;
}

// The result depends on the timer bar alone: it is shown and switched to training first, and
// without it the exam window is not tried. The exam window gets its review hint only if it could
// be shown.
bool PaperSetWindow::enterMachineTrainingMode()
{
    auto timerBar = registry().show<TimerBar>(WindowId::TimerBar);
    if (!timerBar)
        return false;
    timerBar->enterTrainingMode();
    if (auto examWindow = registry().show<MachineExamWindow>(WindowId::MachineExam))
        examWindow->showReviewHint();
    return true;
}

void PaperSetWindow::onConfirmClicked()
{
    FormRegistry& forms = registry();
    // The name need not belong to a set that can be opened, because the box takes typed text and
    // the list can be longer than the sets behind it. With 60 machine sets listed and forty
    // existing, choosing set 41 gives number 0 below and opens nothing.
    const QString setName = paperSetName();
    bool opened = false;
    // The two branches cover training only; in an exam session neither matches and opened stays
    // false.
    if (session::isWrittenTraining(forms)) {
        const std::optional<WindowId> examWindow = exam_windows::examWindowForSet(setName);
        if (examWindow)
            opened = enterTrainingMode(*examWindow);
    } else if (session::isMachineTraining(forms)) {
        // Only a set that exists opens the machine exam window.
        if (paper_sets::number(setName, paper_sets::MachineSetCount) != 0)
            opened = enterMachineTrainingMode();
    }
    // Hidden, not unloaded: the session, the list and the chosen set stay. When nothing was opened the
    // window stays in sight, so the user can pick another set or go back.
    if (opened)
        hide();
}

void PaperSetWindow::onBackClicked()
{
    switchTo(WindowId::MockExamMenu);
}
