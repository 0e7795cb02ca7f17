/*
 * Turns a window's profile into widgets and drives a paper from opening to marking. A number cell
 * or a step button yields a card number, and both paths end in showQuestion, which fills the
 * display and the analysis text from m_cells and m_set. A hand-in copies the answers off the card,
 * picks the forms to run, lets the blank runner judge them and ends in finishHandIn, which paints
 * the card and opens the result. Between the press and finishHandIn m_marking is set; it holds off
 * a second hand-in, closing and the way back, while the progress display follows the runs.
 */
#include "written_exam/WrittenExamWindow.h"

#include "content/PaperSet.h"
#include "forms/Controls.h"
#include "forms/Design.h"
#include "forms/FormRegistry.h"
#include "platform/Platform.h"
#include "rules/ExamCountdown.h"
#include "rules/ExamWindows.h"
#include "session/ExamClock.h"
#include "session/MockExamSession.h"
#include "session/QuestionStepping.h"
#include "session/SharedWindows.h"
#include "written_exam/AnswerCard.h"
#include "written_exam/CardLayout.h"
#include "written_exam/HandIn.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <optional>

using namespace forms;
using question_stepping::Notice;

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QColor Grey(224, 224, 224);
const QColor Orange(255, 192, 128);
const QColor Navy(0, 0, 128);

struct FontDesign {
    double points;
    bool bold;
};

// One label of the question area as designed.
struct LabelDesign {
    const char* name;
    QString caption;
    Box box;
    QColor back;
    std::optional<FontDesign> font = std::nullopt;
    int alignment = AlignLeft;
};

// What Label132 shows of the mode.
QString modeCaption(WrittenExamWindow::Mode mode)
{
    return mode == WrittenExamWindow::Mode::Training ? QStringLiteral("笔试训练模式") : QStringLiteral("考试剩余时间");
}

// Gives m_set something to point to while no set is loaded, so displayText and analysisText need
// no null check. The object is static, so the pointer stays valid for as long as a window can hold
// it.
const PaperSet& noPaperSet()
{
    static const PaperSet empty;
    return empty;
}

}  // namespace

// The profile is kept by reference and must outlive the window. The order of the body matters:
// places, tab order and clock look up controls by name, so the question area and the card have to
// exist first.
WrittenExamWindow::WrittenExamWindow(FormRegistry& registry, const WrittenExamProfile& profile)
    : FormWindow(registry), m_profile(profile), m_cells(cellTable(profile)), m_set(&noPaperSet()),
      m_work(std::make_unique<platform::OffThread>())
{
    setDesign(QStringLiteral("笔试模拟"), 855, 750, profile.clientWidth, profile.clientHeight);
    buildQuestionArea();
    m_card = new AnswerCard(client(), *profile.layout);
    connect(m_card, &AnswerCard::cellClicked, this, &WrittenExamWindow::onCellClicked);
    connect(m_card, &AnswerCard::bubbleClicked, this, &WrittenExamWindow::onBubbleClicked);
    connect(m_card->handInButton(), &QPushButton::clicked, this, &WrittenExamWindow::onHandInClicked);
    // Runs after the shared design has been built and so overrides it; a name without a control is
    // passed over.
    for (const ControlPlace& place : profile.places) {
        if (QWidget* widget = control(place.control))
            placeTwips(widget, place.box.left, place.box.top, place.box.width, place.box.height);
    }
    applyTabOrder();

    // The clock is handed the three labels that buildQuestionArea has made and writes the time
    // into them.
    m_clock = new ExamClock(this, exam_countdown::WrittenExamMinutes,
                            {control<QLabel>(QStringLiteral("Label129")), control<QLabel>(QStringLiteral("Label130")),
                             control<QLabel>(QStringLiteral("Label131"))});
    // The registry is captured by reference and must outlive the connection, which ends with the
    // window because this is its context.
    connect(m_clock, &ExamClock::alarm, this, [&registry] { shared_windows::showTimeAlarm(registry); });
    connect(m_clock, &ExamClock::timeUp, this, [&registry] { shared_windows::showTimeUp(registry); });

    // finishHandIn reaches showMarking(false), which stops this timer, so a marking that ends
    // before it fires leaves the hint and the cursor untouched.
    m_markingNotice = new QTimer(this);
    m_markingNotice->setSingleShot(true);
    m_markingNotice->setInterval(500);
    connect(m_markingNotice, &QTimer::timeout, this, [this] { showMarking(true); });
}

// Boxes are left, top, width and height in twips, counted from the corner of Frame1 for its
// children. Labels come from one table; what the table cannot say, such as text colours and the
// border of Label133, is set afterwards by name.
void WrittenExamWindow::buildQuestionArea()
{
    QGroupBox* area = addFrame(client(), QStringLiteral("Frame1"), QString(), {120, 0, 10335, 3375});
    setBackColor(area, Grey);

    const QPalette system = QApplication::palette();
    const LabelDesign labels[] = {
        {"Label7", QStringLiteral("笔试题目套数："), {240, 240, 1575, 255}, Grey, FontDesign{10.5, true}},
        {"Label133",
         QStringLiteral("Label133"),
         {240, 480, 1335, 375},
         system.color(QPalette::Base),
         FontDesign{10.5, false},
         AlignCenter},
        {"Label1",
         QStringLiteral("全国计算机等级考试二级C语言笔试模拟试题"),
         {2280, 240, 5655, 375},
         Grey,
         FontDesign{12, false},
         AlignCenter},
        {"Label2", QStringLiteral("（考试时间120分钟、满分100分）"), {3720, 600, 2895, 375}, Grey},
        {"Label3", written_texts::ChoiceHeaderDesign, {240, 960, 9495, 375}, Grey},
        {"Label128",
         QStringLiteral("提示：单击答题卡上的题号可迅速转至该题，并在上面显示该题的内容"),
         {480, 3000, 5655, 255},
         QColor(0, 255, 0)},
        {"Label132", modeCaption(m_mode), {8520, 240, 1095, 255}, Orange},
        {"Label129",
         QString::number(exam_countdown::WrittenExamMinutes),
         {8520, 480, 495, 255},
         Orange,
         FontDesign{12, true},
         AlignRight},
        {"Label130", QStringLiteral(":"), {9000, 480, 135, 255}, Orange, FontDesign{12, true}},
        {"Label131",
         QString::number(exam_countdown::StartSeconds),
         {9120, 480, 495, 255},
         Orange,
         FontDesign{12, true}},
    };
    for (const LabelDesign& design : labels) {
        QLabel* label = addLabel(area, QString::fromLatin1(design.name), design.caption, design.box);
        setBackColor(label, design.back);
        // An entry without a font, such as Label2 or Label3, keeps the one that addLabel gives it.
        if (design.font)
            setDesignFont(label, face::Song, design.font->points, design.font->bold);
        setAlignment(label, design.alignment);
    }
    QLabel* setName = control<QLabel>(QStringLiteral("Label133"));
    setForeColor(setName, system.color(QPalette::Text));
    setLabelBorder(setName);
    setForeColor(control<QLabel>(QStringLiteral("Label128")), Qt::black);
    m_header = control<QLabel>(QStringLiteral("Label3"));
    // The bar of the blanks marked by running, in the free strip over Label128, while a hand-in is marked.
    m_markingBar = new QProgressBar(area);
    m_markingBar->setObjectName(QStringLiteral("MarkingBar"));
    m_markingBar->setTextVisible(false);
    // The strip runs from 2805 to 2805 + 165 = 2970, between the display, which ends at 1440 +
    // 1335 = 2775, and Label128, which begins at 3000.
    placeTwips(m_markingBar, 480, 2805, 5655, 165);
    m_markingBar->hide();
    m_modeLabel = control<QLabel>(QStringLiteral("Label132"));

    // A rectangle about the three clock figures.
    addLine(area, QStringLiteral("Line14"), 8520, 480, 9600, 480);
    addLine(area, QStringLiteral("Line13"), 8520, 720, 9600, 720);
    addLine(area, QStringLiteral("Line15"), 8520, 480, 8520, 720);
    addLine(area, QStringLiteral("Line16"), 9600, 480, 9600, 720);

    m_display =
        addMultiLineBox(area, QStringLiteral("Text18"), written_texts::StartPrompt, {240, 1440, 9855, 1335}, true);
    setDesignFont(m_display, face::Song, 12);
    setCodeFace(m_display);
    setForeColor(m_display, Navy);
    setAlignment(m_display, AlignCenter);
    guardDisplayBox(m_display);

    // The suffix in Command1_0 and Command1_1 is the index by which control() finds the two step
    // buttons below, so the names must keep this pattern.
    const struct {
        const char* name;
        const char* caption;
        Box box;
    } buttons[] = {
        {"Command1_0", "上一题", {6960, 2880, 735, 375}},
        {"Command1_1", "下一题", {7800, 2880, 735, 375}},
        {"Command3", "返回", {8880, 2880, 495, 375}},
    };
    for (const auto& design : buttons)
        addButton(area, QString::fromLatin1(design.name), QString::fromUtf8(design.caption), design.box);
    connect(control<QPushButton>(QStringLiteral("Command1"), 0), &QPushButton::clicked, this,
            [this] { onStepClicked(0); });
    connect(control<QPushButton>(QStringLiteral("Command1"), 1), &QPushButton::clicked, this,
            [this] { onStepClicked(1); });
    connect(control<QPushButton>(QStringLiteral("Command3")), &QPushButton::clicked, this,
            &WrittenExamWindow::onBackClicked);
}

// Links each control found to the one found before it. A name without a control drops out and its
// neighbours are joined: of A, X, B without an X, B follows A.
void WrittenExamWindow::applyTabOrder()
{
    QWidget* previous = nullptr;
    for (const QString& name : m_profile.tabOrder) {
        QWidget* widget = control(name);
        if (!widget)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    // Only the first name can take the opening focus; if it has no control, no later one steps in.
    if (QWidget* first = control(m_profile.tabOrder.value(0)))
        first->setFocus();
}

void WrittenExamWindow::onLoad()
{
    FormRegistry& forms = registry();
    mock_exam_session::closePaperBefore(forms);
    loadPaperSet(mock_exam_session::paperSetName(forms));
    // A fresh window starts before the first question, whatever another window left.
    forms.setCurrentQuestionNo(0);
}

// The name is shown and stored even when the set belongs to another window; m_set then points to
// the empty set.
void WrittenExamWindow::loadPaperSet(const QString& setName)
{
    m_setName = setName;
    setTextOf(control(QStringLiteral("Label133")), setName);
    // The window is compared first, so the set number is asked for only when the name belongs to
    // this window.
    m_set = exam_windows::examWindowForSet(setName) == m_profile.window
                ? &PaperSet::of(registry().content(), exam_windows::setNumber(setName))
                : &noPaperSet();
}

// m_mode has to change before modeCaption reads it. Nothing in the class sets it back to Exam, and
// from here on a hand-in leaves the clock alone and opens the training result.
void WrittenExamWindow::enterTrainingMode()
{
    m_clock->showUntimed(10, ExamClock::Untimed::UnlimitedOverMinutes);
    setTextOf(m_card->handInButton(), QStringLiteral("评析"));
    m_mode = Mode::Training;
    setTextOf(m_modeLabel, modeCaption(m_mode));
}

// Only labels change: m_setName keeps the real name for the result window. Call it after
// loadPaperSet, which writes the set name into Label133 again.
void WrittenExamWindow::markTimedExam()
{
    setTextOf(control(QStringLiteral("Label7")), QStringLiteral("笔试考试"));
    setTextOf(control(QStringLiteral("Label133")), QStringLiteral("模拟考场"));
}

void WrittenExamWindow::formatDisplay()
{
    setAlignment(m_display, AlignLeft);
    setFontSize(m_display, 10);
}

// A choice question becomes five lines, its text and the options for letters 0 to 3; a fill-in
// question is one ready text.
QString WrittenExamWindow::displayText(const CardCell& cell) const
{
    if (!cell.choice)
        return m_set->blankQuestionText(cell.question);
    QStringList lines{m_set->questionText(cell.question)};
    for (int letter = 0; letter < 4; ++letter)
        lines << m_set->option(cell.question, letter);
    return lines.join(CrLf);
}

// Keys are looked up by item number but the analysis by card number, so the two must not be
// exchanged. With two items the text reads 答案：, first key, line break, second key, line break, 分析：
// and the analysis.
QString WrittenExamWindow::analysisText(const CardCell& cell) const
{
    QStringList answers;
    for (int item : cell.answerItems)
        answers << m_set->answerKey(item);
    return QStringLiteral("答案：") + answers.join(CrLf) + CrLf + QStringLiteral("分析：") +
           m_set->questionAnalysis(cell.card);
}

// Expects card within 1 to m_cells.size() and does not check it: onCellClicked tests the range
// beforehand, and onStepClicked calls only when the step says that there is a question to show.
void WrittenExamWindow::showQuestion(int card)
{
    const CardCell& cell = m_cells[card - 1];
    m_card->markCurrent(card);
    setTextOf(m_display, displayText(cell));
    if (!cell.choice) {
        if (QWidget* box = control(cell.focusBox))
            box->setFocus();
    }
    shared_windows::setPaperAnalysisText(registry(), analysisText(cell));
}

void WrittenExamWindow::onCellClicked(int card)
{
    if (card < 1 || card > m_cells.size())
        return;
    formatDisplay();
    registry().setCurrentQuestionNo(qint16(card));
    setTextOf(m_header, m_cells[card - 1].header);
    showQuestion(card);
    m_card->recolourCard(card);
}

// Steps write one of two fixed headers, whereas a number cell writes the header of its own entry
// in m_cells.
void WrittenExamWindow::onStepClicked(int index)
{
    formatDisplay();
    const stepping_rule::Step step = question_stepping::stepAndNotify(
        registry(), index, int(m_cells.size()), {written_texts::PaperStartPrompt, Notice::InPrompt},
        {written_texts::PaperEndPrompt, Notice::InPrompt});
    // Comes before the test of step.show, so the header is written even when the step runs past
    // either end and no question is shown.
    setTextOf(m_header,
              step.number > PaperSet::ChoiceCount ? written_texts::FillInHeader : written_texts::ChoiceHeader10);
    if (!step.show)
        return;
    showQuestion(step.number);
    m_card->recolourNeighbours(step.number);
}

// The current number is a card number, so no bubble row matches while a fill-in question is on
// screen. Here index counts from 1, while displayText counts its letters from 0.
void WrittenExamWindow::onBubbleClicked(int q, int index)
{
    if (registry().currentQuestionNo() != q || index < 1 || index > 4)
        return;
    m_card->chooseBubble(q, index);
}

// The answers are copied at once and that same copy goes on to finishHandIn. The window stays
// usable meanwhile, so what is typed during the marking does not change what is marked.
void WrittenExamWindow::onHandInClicked()
{
    if (m_marking)
        return;
    const hand_in::Answers answers = hand_in::answersOf(*m_card);
    // The countdown ends with the hand-in: no time-up while it is marked.
    if (m_mode == Mode::Exam)
        m_clock->stop();
    m_marking = true;
    m_markingNotice->start();
    // Clears the counts of an earlier hand-in, which would otherwise show if the notice appears
    // while the forms are still being picked.
    m_progress = {};
    const PaperSet* set = m_set;
    const paper_scoring::WordedTable* worded = &paper_scoring::WordedTable::of(registry().content());
    m_asks = m_work->wait([answers, set, worded] { return hand_in::formsToRun(answers, *set, *worded); });
    m_progress = hand_in::progressOf(m_asks, {});
    showMarkingProgress();
    // The first callback ends the marking, the second reports on the way. The answers are captured
    // by value because the callback may outlast this call.
    registry().platform().blankRunner().judgeAll(
        *set, m_asks, this, [this, answers](const blank_run::Judgements& runs) { finishHandIn(answers, runs); },
        [this](const blank_run::Judgements& sofar) { showProgress(sofar); });
}

// The marking state is cleared before the test for an unloaded window, so that m_marking cannot
// stay set and block closing or the next hand-in.
void WrittenExamWindow::finishHandIn(const hand_in::Answers& answers, const blank_run::Judgements& runs)
{
    const PaperSet* set = m_set;
    const paper_scoring::WordedTable* worded = &paper_scoring::WordedTable::of(registry().content());
    const hand_in::Marking marking =
        m_work->wait([answers, set, worded, runs] { return hand_in::markPaper(answers, *set, *worded, runs); });
    showMarking(false);
    m_marking = false;
    m_asks.clear();
    if (isUnloaded())
        return;
    hand_in::paintMarking(*m_card, marking);
    // Stored before a result window opens, since focusRedo reads it to find the box for the redo.
    m_firstRedoBlank = marking.firstRedoBlank;
    if (m_mode == Mode::Training)
        hand_in::showTrainingResult(registry(), marking, {m_profile.window, m_setName});
    else
        hand_in::showExamResult(registry(), marking, {m_profile.window, m_setName});
}

void WrittenExamWindow::showProgress(const blank_run::Judgements& sofar)
{
    m_progress = hand_in::progressOf(m_asks, sofar);
    showMarkingProgress();
}

// Does nothing until the notice is up; the counts in m_progress still advance and are drawn when
// showMarking(true) calls here.
void WrittenExamWindow::showMarkingProgress()
{
    if (!m_markingShown)
        return;
    QLabel* hint = control<QLabel>(QStringLiteral("Label128"));
    if (m_progress.blanks == 0) {
        setTextOf(hint, QStringLiteral("正在评分，请稍候……"));
        m_markingBar->hide();
        return;
    }
    // The text names the blank in work, the bar those finished: with 2 of 5 decided it says
    // 第3空，共5空 and the bar stands at 2. Once all 5 are decided, min keeps the text at 5 rather than
    // 6.
    setTextOf(hint, QStringLiteral("正在评分：第%1空，共%2空")
                        .arg(std::min(m_progress.decided + 1, m_progress.blanks))
                        .arg(m_progress.blanks));
    m_markingBar->setRange(0, m_progress.blanks);
    m_markingBar->setValue(m_progress.decided);
    m_markingBar->show();
}

// Stopping the timer first means that a notice forced early by closeEvent or onBackClicked is not
// raised again by it. The early return on an unchanged state protects m_hintText: a second
// showMarking(true) would save the progress text as the hint to restore.
void WrittenExamWindow::showMarking(bool underWay)
{
    m_markingNotice->stop();
    QLabel* hint = control<QLabel>(QStringLiteral("Label128"));
    if (underWay == m_markingShown)
        return;
    // Must be set before showMarkingProgress, which returns at once while it is false.
    m_markingShown = underWay;
    if (underWay) {
        setCursor(Qt::BusyCursor);
        m_hintText = hint->text();
        showMarkingProgress();
    } else {
        unsetCursor();
        setTextOf(hint, m_hintText);
        m_markingBar->hide();
    }
}

// Begins at blank 1 until a hand-in has been marked; a number without a box leaves the focus where
// it is.
void WrittenExamWindow::focusRedo()
{
    if (QLineEdit* box = m_card->blankBox(m_firstRedoBlank))
        box->setFocus();
}

void WrittenExamWindow::closeEvent(QCloseEvent* event)
{
    if (m_marking) {
        // The window stays until the marking has answered, and says why at once.
        event->ignore();
        showMarking(true);
        return;
    }
    FormWindow::closeEvent(event);
}

// Tests m_marking before touching the session: closeEvent would refuse to close, and the paper
// would already have been left.
void WrittenExamWindow::onBackClicked()
{
    if (m_marking) {
        showMarking(true);
        return;
    }
    FormRegistry& forms = registry();
    mock_exam_session::returnFromWrittenPaper(forms);
    shared_windows::closeAnalysis(forms);
    closeSelf();
}
