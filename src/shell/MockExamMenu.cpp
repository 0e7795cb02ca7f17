/*
 * Lets the learner choose written or machine, training or exam, and starts the matching road. The
 * option buttons feed showModeDescription through toggled, and the confirm handler reads them when
 * pressed; the menu bar items pass the options by and go straight to a road. Both training roads
 * meet in openTrainingList, which shows the paper-set window, writes the session and fills the
 * list, in that order. The exam roads open the written draw or the machine splash window instead.
 */
#include "shell/MockExamMenu.h"

#include "content/PaperSetNames.h"
#include "forms/Controls.h"
#include "forms/Design.h"
#include "forms/FormRegistry.h"
#include "quiz/ReviewWindow.h"
#include "rules/ExamWindows.h"
#include "rules/WindowIds.h"
#include "session/MockExamSession.h"
#include "shell/Links.h"
#include "shell/PaperSetWindow.h"

#include <QAction>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

using namespace forms;
namespace session = mock_exam_session;

namespace {

// Adds a menu to a menu bar or a submenu to a menu, and gives the menu and its action the same
// object name, so either can be found by it. The parent must be a QMenuBar or a QMenu, because
// whatever is not a bar is treated as a QMenu; the callers here pass the bar and the 学习模式 menu.
QMenu* addNamedMenu(QWidget* parent, const char* name, const QString& caption)
{
    QMenu* menu = nullptr;
    if (auto bar = qobject_cast<QMenuBar*>(parent))
        menu = bar->addMenu(caption);
    else
        menu = static_cast<QMenu*>(parent)->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

}  // namespace

MockExamMenu::MockExamMenu(FormRegistry& registry) : FormWindow(registry)
{
    setDesign(QStringLiteral("模拟考试"), 3000, 2400, 6780, 4635);

    // The menu bar first, so that the client area keeps its design size below it.
    QMenuBar* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("menuBar"));
    setMenuBar(bar);
    const struct {
        const char* name;
        const char* caption;
        void (MockExamMenu::*handler)();
    } roads[] = {
        {"BSXL", "训练", &MockExamMenu::onWrittenTrainingTriggered},
        {"BSKS", "考试", &MockExamMenu::onWrittenExamTriggered},
        {"SJXL", "训练", &MockExamMenu::onMachineTrainingTriggered},
        {"SJKS", "考试", &MockExamMenu::onMachineExamTriggered},
        {"KSDG", "二级C语言考试大纲", &MockExamMenu::onSyllabusTriggered},
        {"JCWZ", "霁川网址", &MockExamMenu::onWebSiteTriggered},
        {"LXYS", "联系邮箱", &MockExamMenu::onContactMailTriggered},
    };
    QMenu* studyModes = addNamedMenu(bar, "XXMS", QStringLiteral("学习模式"));
    QMenu* written = addNamedMenu(studyModes, "BS", QStringLiteral("笔试"));
    QMenu* machine = addNamedMenu(studyModes, "SJ", QStringLiteral("上机"));
    QMenu* help = addNamedMenu(bar, "BZ", QStringLiteral("帮助"));
    // Parallel to roads: owners[i] is the menu that takes roads[i]. Item 2, SJXL, lands under 上机,
    // and item 4, KSDG, under 帮助. Both arrays and the loop bound 7 have to change together when an
    // entry is added or moved.
    QMenu* owners[] = {written, written, machine, machine, help, help, help};
    for (int i = 0; i < 7; ++i) {
        QAction* item = owners[i]->addAction(QString::fromUtf8(roads[i].caption));
        item->setObjectName(QString::fromLatin1(roads[i].name));
        connect(item, &QAction::triggered, this, roads[i].handler);
    }

    QWidget* area = client();
    addLine(area, QStringLiteral("Line1"), 0, 0, 6720, 0);
    QGroupBox* choice = addFrame(area, QStringLiteral("Frame3"), QString(), {240, 240, 5775, 3735});

    // Two exclusive groups of two option buttons, each in its own frame.
    const auto addGroup = [choice](const char* frameName, const QString& caption, Box frameBox, const char* optionName,
                                   const QString(&captions)[2], const Box(&boxes)[2], QRadioButton** options) {
        // Qt makes radio buttons exclude each other among children of one parent, so a frame per
        // group lets an exam type and a mode be checked at the same time.
        QGroupBox* frame = addFrame(choice, QString::fromLatin1(frameName), caption, frameBox);
        setDesignFont(frame, face::Kai, 14.25);
        for (int index = 0; index < 2; ++index)
            options[index] = addOptionButton(frame, arrayName(QString::fromLatin1(optionName), index), captions[index],
                                             boxes[index]);
    };
    QRadioButton* types[2];
    addGroup("Frame4", QStringLiteral("考试类型"), {480, 360, 4695, 1095}, "Option2",
             {QStringLiteral("笔试"), QStringLiteral("上机")}, {{600, 480, 975, 255}, {2400, 480, 975, 255}}, types);
    QRadioButton* modes[2];
    addGroup("Frame1", QStringLiteral("学习模式"), {480, 1680, 4695, 1095}, "Option1",
             {QStringLiteral("训练"), QStringLiteral("考试")}, {{600, 480, 1335, 375}, {2400, 480, 1695, 375}}, modes);
    // The position in each pair gives the meaning: index 0 is 笔试 or 训练, index 1 is 上机 or 考试, in
    // the order of the captions passed above.
    m_written = types[0];
    m_machine = types[1];
    m_training = modes[0];
    m_exam = modes[1];

    // A choice made in code describes itself just like a click, so both go through toggled().
    for (QRadioButton* option : {m_written, m_machine, m_training, m_exam}) {
        setDesignFont(option, face::Kai, 12);
        connect(option, &QRadioButton::toggled, this, [this](bool checked) {
            // Changing a choice emits toggled for the option going off as well as for the one
            // going on; only the second counts, so the description is looked up once per change.
            if (checked)
                showModeDescription();
        });
    }

    QLabel* description = addLabel(choice, QStringLiteral("Label2"), QStringLiteral("Label4"), {480, 3000, 3975, 615});
    setBackColor(description, rgb(255, 255, 128));
    setLabelBorder(description);
    setDesignFont(description, face::Kai, 10.5);

    QPushButton* ok = addColourButton(choice, QStringLiteral("Command4"), QStringLiteral("确定"),
                                      {4560, 3120, 615, 375}, rgb(255, 255, 192));
    setDesignFont(ok, face::Kai, 12);
    connect(ok, &QPushButton::clicked, this, &MockExamMenu::onConfirmClicked);
    QPushButton* back = addColourButton(area, QStringLiteral("Command3"), QStringLiteral("返回"),
                                        {6120, 4200, 615, 375}, rgb(255, 128, 0));
    setDesignFont(back, face::Kai, 9);
    connect(back, &QPushButton::clicked, this, &MockExamMenu::onBackClicked);
}

void MockExamMenu::onLoad()
{
    // The mode first: with no exam type chosen yet, the description keeps its design text until the
    // exam type is chosen too.
    m_training->setChecked(true);
    m_written->setChecked(true);
}

void MockExamMenu::showModeDescription()
{
    // The rows cover the four combinations, and as a group has at most one checked button, no more
    // than one row can match. With 上机 and 训练 checked, the first two rows fail on the type and the
    // third supplies the text.
    const struct {
        QRadioButton* type;
        QRadioButton* mode;
        const char* text;
    } descriptions[] = {
        {m_written, m_training, "直接进入做题界面，不作时间限制，可随时进行试题评析，并可进行错题重做。"},
        {m_written, m_exam, "模拟笔试考场，有时间限制，交卷后方可查看试题评析，并可评分。"},
        {m_machine, m_training, "直接进入做题界面，不作时间限制，可随时进行试题评析。"},
        {m_machine, m_exam, "全真模拟上机考试形式，有时间限制，交卷后方可查看试题评析。"},
    };
    for (const auto& entry : descriptions) {
        if (entry.type->isChecked() && entry.mode->isChecked()) {
            // Found by object name, so this string and the name given in the constructor must stay
            // the same.
            setTextOf(control(QStringLiteral("Label2")), QString::fromUtf8(entry.text));
            return;
        }
    }
}

// The paper-set window is shown first because it holds the session and the list. If it cannot be
// shown, nothing is written and the false result makes the callers keep this menu open.
bool MockExamMenu::openTrainingList(session::ExamType examType, const QString& information, int sets)
{
    auto paperSets = registry().show<PaperSetWindow>(WindowId::PaperSets);
    if (!paperSets)
        return false;
    session::setSessionMode(registry(), examType, session::StudyMode::Training);
    // A null string means keep the text that is there. The test is isNull, not isEmpty, so an
    // empty but non-null string would still replace the text.
    if (!information.isNull())
        paperSets->showInformation(information);
    session::fillPaperSetList(
        registry(), QStringLiteral("请选择训练题(共%1套%2题)").arg(sets).arg(session::caption(examType)), sets);
    return true;
}

// Maps the two groups to four roads, the last branch taking whatever is neither written nor
// training. The exam branches write the session before showing their window, while the training
// branches leave that to openTrainingList, which shows first and writes afterwards.
void MockExamMenu::onConfirmClicked()
{
    const bool written = m_written->isChecked();
    const bool training = m_training->isChecked();
    bool opened = false;
    if (written && training) {
        opened = openTrainingList(session::ExamType::Written, QString(), exam_windows::writtenSetCount());
    } else if (written) {
        session::setSessionMode(registry(), session::ExamType::Written, session::StudyMode::Exam);
        opened = registry().show(WindowId::PaperDraw) != nullptr;
    } else if (training) {
        opened = openTrainingList(session::ExamType::Machine, QString(), paper_sets::MachineSetCount);
    } else {
        session::setSessionMode(registry(), session::ExamType::Machine, session::StudyMode::Exam);
        opened = registry().show(WindowId::MachineSplash) != nullptr;
    }
    // Only hidden: the choice and its description are still here when the menu is shown again.
    if (opened)
        hide();
}

void MockExamMenu::onBackClicked()
{
    switchTo(WindowId::MainMenu);
}

// Reads and changes no option button. On success the menu is closed, not hidden as it is after
// "确定".
void MockExamMenu::onWrittenTrainingTriggered()
{
    // Unlike "确定", the shortcut lists 30 sets, of which only those of the set table open a window (for another
    // the paper-set window stays), and puts a bare code in place of the exam information: shown, never read back.
    if (openTrainingList(session::ExamType::Written, QStringLiteral("1233"), 30))
        closeSelf();
}

void MockExamMenu::onWrittenExamTriggered()
{
    // The written draw writes the session itself.
    switchTo(WindowId::PaperDraw);
}

void MockExamMenu::onMachineTrainingTriggered()
{
    // Likewise: 60 sets, of which only the forty machine sets open a window, and a bare code of its own.
    if (openTrainingList(session::ExamType::Machine, QStringLiteral("78888985"), 60))
        closeSelf();
}

void MockExamMenu::onMachineExamTriggered()
{
    // The machine draw writes the session itself.
    switchTo(WindowId::MachineSplash);
}

// Fetches the review window with get and leaves the rest to showSyllabus; when get returns null
// the click does nothing. The handler neither hides nor closes this menu.
void MockExamMenu::onSyllabusTriggered()
{
    if (auto review = registry().get<ReviewWindow>(WindowId::QuizReview))
        review->showSyllabus();
}

void MockExamMenu::onWebSiteTriggered()
{
    links::openWebSite(registry(), this);
}

void MockExamMenu::onContactMailTriggered()
{
    links::openContactMail(registry(), this);
}
