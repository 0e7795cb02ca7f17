/*
 * Runs a chapter quiz up to the hand-over for marking. A pick from the list resets this window or
 * passes the chapter to its twin, a step loads a question, and a click on an option stores a
 * letter under the registry's current question number. That number belongs to the registry, not to
 * a window, so a pick sets it to 0 for both twins. Letters go through recordAnswer, which keeps
 * m_answers and the sheet's cells alike.
 */
#include "quiz/QuizWindow.h"

#include "content/ContentLibrary.h"
#include "content/QuizBank.h"
#include "content/QuizKeyTable.h"
#include "forms/Controls.h"
#include "forms/Design.h"
#include "forms/FormRegistry.h"
#include "quiz/QuizGrids.h"
#include "quiz/ReviewWindow.h"
#include "rules/WindowIds.h"
#include "session/QuestionStepping.h"
#include "session/SharedTexts.h"
#include "session/SharedWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

using namespace forms;
using question_stepping::Notice;

namespace {

const QString Banner =
    QStringLiteral("   测验评析：对你的学习训练效果进行全面测试，并给出细致反馈意见，以便加强自己的薄弱环节。");
const QString QuizIntroText =
    QStringLiteral("  注意：开始测验前，必须先选择测验项目，单击上面列表框右侧的下拉箭头即可选择测验项目。");
const QString StartPromptQuiz = QStringLiteral("提示：请单击“下一题”按钮开始测验");
// The placeholder of option i after a chapter choice, lettered: "（A）第一个答案".
QString letteredPlaceholder(int i)
{
    // Adds i to the code of 'A', so i must be 0 to 3: i = 2 gives “（C）” followed by the third
    // placeholder. The constructor shows the same placeholders without a letter.
    return QStringLiteral("（%1）").arg(QChar(u'A' + i)) + shared_texts::OptionPlaceholders[i];
}
const QString QuizFirstQuestionMessage = QStringLiteral("请单击“下一题”按钮");
const QString QuizDoneMessage =
    QStringLiteral("本章测验完毕！，如果想重做，请单击“上一题”按钮。单击“评析”按钮可查看测验结果。");
const QString NoQuizChapterMessage = QStringLiteral("请先选择测验章节！");
const QString Letters = QStringLiteral("ABCD");

}  // namespace

const QuizWindowProfile& QuizWindowProfile::groupA()
{
    // The lambda runs once, at the first call, and the profile then lasts until the program ends.
    // QuizWindow keeps a reference to it, so a temporary would not do.
    static const QuizWindowProfile profile = [] {
        QuizWindowProfile p(WindowId::QuizWindowA, WindowId::QuizWindowB);
        p.host = HostGroup::A;
        p.place = {840, 825, 11655, 7785};
        p.sizable = false;
        p.chapterLabelLeft = 2520;
        p.chapterBoxLeft = 5160;
        p.stepFrame = {4080, 3840, 2415, 735};
        p.previousButtonLeft = 240;
        p.nextButtonLeft = 1320;
        p.noReviewChapterMessage = QStringLiteral("你必须先选择测验章节！");
        p.noReviewChapterAsPrompt = true;
        return p;
    }();
    return profile;
}

const QuizWindowProfile& QuizWindowProfile::groupB()
{
    static const QuizWindowProfile profile = [] {
        QuizWindowProfile p(WindowId::QuizWindowB, WindowId::QuizWindowA);
        p.host = HostGroup::B;
        p.place = {1560, 1845, 11625, 7785};
        p.sizable = true;
        p.chapterLabelLeft = 3000;
        p.chapterBoxLeft = 5640;
        p.stepFrame = {4320, 3840, 2175, 735};
        p.previousButtonLeft = 120;
        p.nextButtonLeft = 1200;
        p.optionBack = inactiveBorderColour();
        p.noReviewChapterMessage = QStringLiteral("你必须先选择测验评析项目！");
        p.noReviewChapterAsPrompt = false;
        return p;
    }();
    return profile;
}

// m_answers starts with 40 empty strings, so recordAnswer can assign to any index from 0 to 39
// without growing the list.
QuizWindow::QuizWindow(FormRegistry& registry, const QuizWindowProfile& profile)
    : FormWindow(registry), m_profile(profile), m_answers(quiz_grids::Cells, QString())
{
    const Box& place = profile.place;
    if (profile.sizable)
        setDesign(QStringLiteral("测验"), place.left, place.top, place.width, place.height);
    else
        setDesign(QStringLiteral("测验"), place.left, place.top, place.width, place.height, Border::FixedSingle, false,
                  false);
    QWidget* area = client();

    QLabel* banner = addLabel(area, QStringLiteral("Label85"), Banner, {120, 120, 11295, 735});
    setDesignFont(banner, face::Kai, 14.25, true);
    setBackColor(banner, rgb(255, 192, 128));
    setForeColor(banner, rgb(0, 0, 255));
    setLabelBorder(banner);

    QWidget* chapterFrame = addFrame(area, QStringLiteral("Frame1"), QString(), {120, 960, 11295, 735});
    QLabel* chooseLabel = addLabel(chapterFrame, QStringLiteral("Label2"), QStringLiteral("请选择测验章节："),
                                   {profile.chapterLabelLeft, 240, 2535, 375});
    setDesignFont(chooseLabel, face::Song, 15, true);
    setBackColor(chooseLabel, rgb(255, 224, 192));
    setAlignment(chooseLabel, AlignCenter);
    m_chapterBox = addComboBox(chapterFrame, QStringLiteral("Combo1"), {profile.chapterBoxLeft, 240, 2655, 300}, true);
    // Only a pick from the list chooses a chapter; typed text is used by the steps and the marking alone.
    onListPick(m_chapterBox, [this](int) { onChapterPicked(); });

    QWidget* questionFrame = addFrame(area, QStringLiteral("Frame2"), QString(), {120, 1800, 11295, 4695});
    m_questionBox =
        addMultiLineBox(questionFrame, QStringLiteral("Text2"), QuizIntroText, {120, 240, 10935, 1215}, true);
    setDesignFont(m_questionBox, face::Song, 14.25);
    setCodeFace(m_questionBox);
    guardDisplayBox(m_questionBox);
    for (int i = 0; i < 4; ++i) {
        QRadioButton* option = addOptionButton(questionFrame, arrayName(QStringLiteral("Optbutton"), i),
                                               shared_texts::OptionPlaceholders[i], {120, 1560 + 600 * i, 10935, 495});
        setCodeFace(option);
        setBackColor(option, profile.optionBack.value_or(QApplication::palette().color(QPalette::Button)));
        // QRadioButton emits clicked when the user clicks but not when code calls setChecked(), so
        // a selection changed that way records no letter.
        connect(option, &QRadioButton::clicked, this, [this, i] { onOptionClicked(i); });
        m_options << option;
    }
    QWidget* stepFrame = addFrame(questionFrame, QStringLiteral("Frame4"), QString(), profile.stepFrame);
    const QString stepCaptions[] = {QStringLiteral("上一题"), QStringLiteral("下一题")};
    const int stepLefts[] = {profile.previousButtonLeft, profile.nextButtonLeft};
    for (int i = 0; i < 2; ++i) {
        QPushButton* step =
            addButton(stepFrame, arrayName(QStringLiteral("cmd"), i), stepCaptions[i], {stepLefts[i], 240, 855, 375});
        connect(step, &QPushButton::clicked, this, [this, i] { onStepClicked(i); });
    }

    buildAnswerSheet(addFrame(area, QStringLiteral("Frame3"), QString(), {120, 6600, 10455, 1095}));

    QPushButton* review = addColourButton(area, QStringLiteral("Command1"), QStringLiteral("评析"),
                                          {10680, 6720, 735, 495}, rgb(255, 128, 0));
    setDesignFont(review, face::Hei, 10.5);
    connect(review, &QPushButton::clicked, this, &QuizWindow::onReviewClicked);
    QPushButton* back = addButton(area, QStringLiteral("Command2"), QStringLiteral("返回"), {10800, 7320, 615, 375});
    setDesignFont(back, face::Kai, 10.5);
    connect(back, &QPushButton::clicked, this, &QuizWindow::onBackClicked);
}

void QuizWindow::buildAnswerSheet(QWidget* frame)
{
    addLabel(frame, QStringLiteral("Label8"), QStringLiteral("题号"), {240, 360, 375, 255});
    setAlignment(addLabel(frame, QStringLiteral("Label10"), QStringLiteral("答案"), {240, 600, 375, 255}), AlignCenter);
    QList<QLabel*> numbers;
    for (int q = 1; q <= quiz_grids::Cells; ++q) {
        // The step of 240 is less than the cell width of 255, so neighbours overlap by 15 and
        // leave no gap. Cell 40 starts at 720 + 240 * 39 = 10080 and ends at 10335, inside the
        // frame's 10455.
        const int left = 720 + 240 * (q - 1);
        QLabel* number = addLabel(frame, quiz_grids::sheetNumberLabel(q), QString::number(q), {left, 360, 255, 255});
        setBackColor(number, rgb(192, 192, 192));
        setAlignment(number, AlignCenter);
        numbers << number;
        QLabel* answer = addLabel(frame, quiz_grids::sheetAnswerCell(q), QString(), {left, 600, 255, 255});
        setBackColor(answer, rgb(255, 224, 192));
        setLabelBorder(answer);
        setAlignment(answer, AlignCenter);
    }
    // One size and weight for the row, each number two pixels from each edge of its cell, so that neighbouring
    // numbers stand apart in any face; in the code face, whose digits keep their strokes at the 10 pixels that two
    // digits in a cell come to, where some Chinese faces' digits grey.
    for (QLabel* number : std::as_const(numbers))
        setCodeFace(number);
    giveRowOneFont(numbers, numbers.first()->font(), 2);
}

void QuizWindow::onLoad()
{
    const ChapterTable& chapters = ChapterTable::of(registry().content());
    // The list holds captions alone, so later lookups go from the caption back to the chapter.
    // Each index in quizOrder() must name a chapter of the table, because the result of byIndex is
    // dereferenced at once.
    for (int index : chapters.quizOrder())
        m_chapterBox->addItem(chapters.byIndex(index)->caption);
    clearAnswerSheet();
}

// q must be 1 to 40: clearAnswerSheet keeps to that by its loop, onOptionClicked by its test.
// Question 1 goes to index 0, question 40 to index 39.
void QuizWindow::recordAnswer(int q, const QString& letter)
{
    m_answers[q - 1] = letter;
    setTextOf(control(quiz_grids::sheetAnswerCell(q)), letter);
}

void QuizWindow::clearAnswerSheet()
{
    for (int q = 1; q <= quiz_grids::Cells; ++q)
        recordAnswer(q, QString());
}

// Leaves the chapter field and the registry's question number alone; onChapterPicked sets the
// number to 0 before either twin is reset.
void QuizWindow::resetQuizWindow()
{
    setTextOf(m_questionBox, StartPromptQuiz);
    for (int i = 0; i < 4; ++i)
        setTextOf(m_options[i], letteredPlaceholder(i));
    clearAnswerSheet();
}

void QuizWindow::takeChapter(const QString& chapter)
{
    resetQuizWindow();
    takePickedText(m_chapterBox, chapter);
}

QString QuizWindow::chapterText() const
{
    return textOf(m_chapterBox);
}

void QuizWindow::onChapterPicked()
{
    const QString chosen = chapterText();
    // At 0 a click on an option records nothing, so no letter lands on the emptied sheet before a
    // question has been reached. It comes before the branch because both twins read the same
    // number.
    registry().setCurrentQuestionNo(0);
    const Chapter* chapter = ChapterTable::of(registry().content()).byCaption(chosen);
    // Another group's chapter fails this test, and so does a text that the table does not know;
    // both go on to the twin.
    if (chapter && chapter->host == m_profile.host) {
        resetQuizWindow();
        registry().hide(m_profile.twin);
        return;
    }
    // The twin gets the chapter before it is shown, so it appears already reset, and this window
    // is hidden last. Without a twin this window stays in view, with its sheet untouched.
    auto twin = registry().get<QuizWindow>(m_profile.twin);
    if (!twin)
        return;
    twin->takeChapter(chosen);
    registry().show(m_profile.twin);
    registry().hide(id());
}

void QuizWindow::onStepClicked(int index)
{
    if (chapterText().isEmpty())
        shared_windows::showPrompt(registry(), NoQuizChapterMessage);
    setAlignment(m_questionBox, AlignLeft);
    // Without this the option picked for one question would stay selected under the next. After a
    // step back the options are also unselected, while the letter stays on the sheet until a new
    // click replaces it.
    clearOptionSelection(m_options);
    ContentLibrary& content = registry().content();
    const QString chapter = chapterText();
    const QuizKeyEntry* entry = QuizKeyTable::of(content).find(ChapterTable::of(content), m_profile.host, chapter);
    const stepping_rule::Step step = question_stepping::stepAndNotify(registry(), index, entry ? entry->count() : -1,
                                                                      {QuizFirstQuestionMessage, Notice::InPrompt},
                                                                      {QuizDoneMessage, Notice::InNoticeWindow});
    if (!step.show)
        return;
    const QuizQuestion* found = QuizBank::of(content).question(chapter, step.number);
    // A question missing from the bank becomes a default-constructed one, so the texts of the
    // question before do not stay on screen.
    const QuizQuestion question = found ? *found : QuizQuestion();
    setTextOf(m_questionBox, question.questionText);
    for (int i = 0; i < 4; ++i)
        setTextOf(m_options[i], question.options[size_t(i)]);
}

// The registry's number decides which question is answered, and the checked button decides the
// letter. At question 3 with the third option checked, i is 2, Letters.mid(2, 1) is "C", and it
// goes to m_answers[2].
void QuizWindow::onOptionClicked(int)
{
    const int k = registry().currentQuestionNo();
    // 0 means that no question has been reached yet. Above 40 there is no answer cell, and
    // recordAnswer would index past the end of m_answers.
    if (k < 1 || k > quiz_grids::Cells)
        return;
    for (int i = 0; i < 4; ++i) {
        if (m_options[i]->isChecked()) {
            recordAnswer(k, Letters.mid(i, 1));
            return;
        }
    }
}

void QuizWindow::onReviewClicked()
{
    const QString chapter = chapterText();
    if (chapter.isEmpty()) {
        if (m_profile.noReviewChapterAsPrompt)
            shared_windows::showPrompt(registry(), m_profile.noReviewChapterMessage);
        else
            shared_windows::showNotice(registry(), m_profile.noReviewChapterMessage);
        return;
    }
    registry().hide(id());
    auto review = registry().show<ReviewWindow>(WindowId::QuizReview);
    if (!review)
        return;
    // m_answers goes by reference, so the marking has to be done while this window is still
    // loaded; the unloading therefore comes after it.
    review->showMarking(chapter, m_profile.host, m_answers);
    // What the quiz's steps said goes with the quiz: the notice after its last question, which sends the learner to
    // "评析", and the prompt before its first.
    registry().unload(WindowId::Notice);
    registry().unload(WindowId::Prompt);
    registry().unload(id());
}

// Both twins go because a change of chapter only hides the one left behind, with its answers still
// in it.
void QuizWindow::onBackClicked()
{
    registry().unload(WindowId::QuizReview);
    registry().unload(WindowId::QuizWindowA);
    registry().unload(WindowId::QuizWindowB);
    registry().show(WindowId::MainMenu);
}
