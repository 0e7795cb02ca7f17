#include "machine_exam/MachineExamWindow.h"

#include "exam_settings.h"
#include "forms/Controls.h"
#include "forms/Design.h"
#include "forms/FormRegistry.h"
#include "machine_exam/SystemColours.h"
#include "machine_exam/TimerBar.h"
#include "platform/Platform.h"
#include "rules/MachineTexts.h"
#include "rules/WindowIds.h"
#include "session/MockExamSession.h"
#include "session/SharedWindows.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>

using namespace forms;
using system_colours::SystemColour;
namespace mb = platform::mb;

namespace {

const MachineQuestionType Types[3] = {MachineQuestionType::FillIn, MachineQuestionType::Modify,
                                      MachineQuestionType::Design};

}  // namespace

MachineExamWindow::MachineExamWindow(FormRegistry& registry) : FormWindow(registry)
{
    setDesign(QStringLiteral("全国计算机等级考试_二级 C--姓名：模拟者，准考证号：") +
                  settings::simulatedCandidateNumber(),
              1560, 2130, 9600, 5700, Border::Sizable);
    system_colours::setBackColour(this, SystemColour::ActiveBorder);
    QWidget* area = client();

    QMenu* answering = menuBar()->addMenu(QStringLiteral("答题"));
    answering->setObjectName(QStringLiteral("KSXM"));
    QAction* shell = answering->addAction(QStringLiteral("进入考生文件夹"));
    shell->setObjectName(QStringLiteral("QDML"));
    connect(shell, &QAction::triggered, this, &MachineExamWindow::onCandidateFolderTriggered);
    QMenu* help = menuBar()->addMenu(QStringLiteral("帮助"));
    help->setObjectName(QStringLiteral("BZ"));
    QAction* about = help->addAction(QStringLiteral("关于"));
    about->setObjectName(QStringLiteral("GY"));
    connect(about, &QAction::triggered, this, &MachineExamWindow::onAboutTriggered);

    QGroupBox* folderFrame = addFrame(area, QStringLiteral("Frame3"), QString(), {120, 120, 3255, 855});
    Label* folderTitle =
        addLabel(folderFrame, QStringLiteral("Label1"), QStringLiteral("考生文件夹"), {1080, 240, 1335, 255});
    // Characters that cannot be seen by their codes, as the boxes show them: a direction control would turn the
    // path around in the label, and a path without it is none that exists.
    const QString folder = mb::visibleText(QDir::toNativeSeparators(candidateFolder()));
    // The label was drawn for the short path of the exam machines ("C:\WEXAM\" and the folder's name); the real
    // path is longer, so it gets the frame's width, centred. A path too long for it is drawn smaller, and where it
    // cannot show whole at a readable size it wraps (at its separators where they fall near a line's end), its box
    // growing into the frame below it, and the frame into the room above the question.
    growWithText(folderFrame);
    Label* folderLabel = addLabel(folderFrame, QStringLiteral("Label6"), folder, {120, 480, 3015, 255});
    setAlignment(folderLabel, AlignCenter);
    for (Label* label : {folderTitle, folderLabel}) {
        setDesignFont(label, face::Song, 10.5);
        setForeColor(label, rgb(0, 0, 255));
    }
    setCodeFace(folderLabel);
    folderTitle->setWordWrap(false);

    QGroupBox* typeFrame = addFrame(area, QStringLiteral("Frame4"), QString(), {3480, 120, 6015, 855});
    const char* const captions[3] = {"程序填空题", "程序修改题", "程序设计题"};
    for (int i = 0; i < 3; ++i) {
        QPushButton* button = addButton(typeFrame, QStringLiteral("Command%1").arg(3 + i),
                                        QString::fromUtf8(captions[i]), {240 + 1920 * i, 240, 1695, 495});
        setDesignFont(button, face::Song, 12);
        connect(button, &QPushButton::clicked, this, [this, i] { onQuestionTypeClicked(Types[i]); });
        m_typeButtons[i] = button;
    }

    m_question = addMultiLineBox(area, QStringLiteral("Text1"), QString(), {120, 1080, 9375, 4095}, true);
    setCodeFace(m_question);
    guardDisplayBox(m_question);

    m_status = addLabel(area, QStringLiteral("Label5"), QStringLiteral("考试平台：Windows2000操作系统"),
                        {2640, 5280, 3615, 255});
    setDesignFont(m_status, face::Kai, 12);
    setBackColor(m_status, rgb(128, 255, 255));
    setForeColor(m_status, rgb(0, 128, 0));
    m_status->setWordWrap(false);

    m_analysisButton = addColourButton(area, QStringLiteral("Command1"), QStringLiteral("试题分析"),
                                       {7680, 5280, 1095, 375}, rgb(255, 192, 128));
    connect(m_analysisButton, &QPushButton::clicked, this, &MachineExamWindow::onAnalysisClicked);

    addLine(area, QStringLiteral("Line1"), 0, 0, 10800, 0);
}

void MachineExamWindow::onLoad()
{
    mock_exam_session::closePaperBefore(registry());
    // Each load starts on the fill-in question, tests the candidate folder again and decides whether the
    // answers are open: only in training and once the review has begun.
    m_type = MachineQuestionType::FillIn;
    colourTypeButtons();
    prepareCandidateFolder();
    showQuestion(MachineQuestionType::FillIn);
    setAnswersOpen(answersOpen(registry()));
}

bool MachineExamWindow::answersOpen(FormRegistry& registry)
{
    if (mock_exam_session::isMachineTraining(registry))
        return true;
    const auto bar = qobject_cast<const TimerBar*>(registry.loaded(WindowId::TimerBar));
    return bar && bar->leadsOut();
}

void MachineExamWindow::setAnswersOpen(bool open)
{
    m_analysisButton->setEnabled(open);
}

void MachineExamWindow::showReviewHint()
{
    setTextOf(m_status, QStringLiteral("单击“评析”按钮可查看试题答案和试题评析！"));
}

void MachineExamWindow::selectFillIn()
{
    m_typeButtons[0]->click();
}

QString MachineExamWindow::candidateFolder() const
{
    const QString root = registry().platform().candidateRoot().path;
    return platform::cleanPath(
        QDir(root).filePath(machine_texts::candidateFolderName(settings::simulatedCandidateNumber())));
}

void MachineExamWindow::showEvent(QShowEvent* event)
{
    FormWindow::showEvent(event);
    tellTimerBar();
}

void MachineExamWindow::hideEvent(QHideEvent* event)
{
    FormWindow::hideEvent(event);
    tellTimerBar();
}

void MachineExamWindow::changeEvent(QEvent* event)
{
    FormWindow::changeEvent(event);
    // Minimized or restored, by the window manager or by the program.
    if (event->type() == QEvent::WindowStateChange)
        tellTimerBar();
}

void MachineExamWindow::tellTimerBar()
{
    if (auto bar = qobject_cast<TimerBar*>(registry().loaded(WindowId::TimerBar)))
        bar->followExamWindow();
}

void MachineExamWindow::onQuestionTypeClicked(MachineQuestionType type)
{
    showQuestion(type);
}

void MachineExamWindow::colourTypeButtons()
{
    for (int i = 0; i < 3; ++i)
        system_colours::setBackColour(m_typeButtons[i], Types[i] == m_type ? SystemColour::Highlight3D
                                                                           : SystemColour::InactiveCaptionText);
}

void MachineExamWindow::showQuestion(MachineQuestionType type)
{
    m_type = type;
    colourTypeButtons();
    const MachineEntry* entry =
        MachineSet::find(registry().content(), mock_exam_session::paperSetName(registry()), type);
    const QString folderName = machine_texts::candidateFolderName(settings::simulatedCandidateNumber());
    setTextOf(m_question, machine_texts::questionText(type, folderName, entry ? entry->questionLines : QStringList()));
}

void MachineExamWindow::onAnalysisClicked()
{
    const MachineEntry* entry =
        MachineSet::find(registry().content(), mock_exam_session::paperSetName(registry()), m_type);
    shared_windows::showAnswer(registry(), machine_texts::answerText(entry ? entry->answerLines : QStringList()));
}

bool MachineExamWindow::prepareCandidateFolder()
{
    const platform::CandidateRoot root = registry().platform().candidateRoot();
    const QString folder = candidateFolder();
    // Nothing is looked at or made under a root that cannot be used.
    const platform::FolderProblem problem =
        root.problem ? root.problem : platform::makeCandidateFolder(platform::cleanPath(root.path), folder);
    if (!problem)
        return true;
    registry().platform().messageBox(this,
                                     QStringLiteral("无法建立考生文件夹 %1\n%2\n试题照常显示，但不能进入考生文件夹。")
                                         .arg(mb::pathText(folder), platform::describe(problem)),
                                     mb::OkOnly | mb::Exclamation, settings::applicationTitle());
    return false;
}

void MachineExamWindow::onCandidateFolderTriggered()
{
    if (!prepareCandidateFolder())
        return;
    // The answer may come later, once the terminal has failed or shown no window in its time: the box comes then,
    // also while the window is hidden, over the window the learner is at.
    registry().platform().startShell(QDir::toNativeSeparators(candidateFolder()), this, [this](bool started) {
        if (started)
            return;
        registry().platform().messageBox(this,
                                         QStringLiteral("无法打开命令窗口，请在文件管理器中进入考生文件夹 %1。")
                                             .arg(mb::pathText(candidateFolder())),
                                         mb::OkOnly | mb::Exclamation, settings::applicationTitle());
    });
}

void MachineExamWindow::onAboutTriggered()
{
    // Nothing: "关于" stands in the menu with no window behind it.
}
