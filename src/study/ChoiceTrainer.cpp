/*
 * Runs the choice questions of one section in either of two window layouts, picked by a profile.
 * An opener sets the chapter and calls startSection, which puts up a prompt; the first question
 * appears only with a step. Steps work on the question number held in the registry, and the
 * verdict and the analysis look the question up afresh from the two captions and that number.
 * Since the number outlives a change of window, switching the type or going back sets it to 0.
 */
#include "study/ChoiceTrainer.h"

#include "content/ChoiceBank.h"
#include "forms/Design.h"
#include "forms/FormRegistry.h"
#include "rules/WindowIds.h"
#include "session/QuestionStepping.h"
#include "session/SharedTexts.h"
#include "session/SharedWindows.h"
#include "study/CaptionFrame.h"
#include "study/FillTrainer.h"
#include "study/TrainerTexts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

using namespace forms;
using namespace trainer_texts;
using question_stepping::Notice;

const ChoiceTrainerProfile& ChoiceTrainerProfile::groupA()
{
    // The lambda runs once, on the first call, and the static lives until the program ends. That
    // is what lets a ChoiceTrainer keep its profile as a bare reference.
    static const ChoiceTrainerProfile profile = [] {
        ChoiceTrainerProfile p(WindowId::ChoiceTrainerA);
        p.host = HostGroup::A;
        p.width = 10110;
        p.height = 6570;
        p.border = Border::FixedSingle;
        p.stemBackColor = bgr(0x00FFFFFF);
        p.setItemOnLoad = true;
        p.listClickShowsWindow = true;
        p.typeSwitchClosesProgramTrainers = true;
        p.captionFrame = {120, 0, 8535, 1455};
        p.questionFrame = {120, 1560, 9855, 4095};
        p.analysisButton = {8760, 2520, 975, 375};
        p.typeLabel = {8880, 120, 1095, 255};
        p.typeBox = {8760, 480, 1215, 300};
        p.setList = {8760, 840, 1215, 600};
        p.stepFrame = {3600, 5760, 2415, 735};
        p.previousButton = {240, 240, 855, 375};
        p.nextButton = {1320, 240, 855, 375};
        p.backButton = {9000, 6000, 735, 375};
        return p;
    }();
    return profile;
}

const ChoiceTrainerProfile& ChoiceTrainerProfile::groupB()
{
    // What is not set here keeps its default: no set item at load, no reaction to clicks on the
    // set list, no closing of other trainers on a type switch, and an invalid stemBackColor, for
    // which the constructor leaves the box's colour alone.
    static const ChoiceTrainerProfile profile = [] {
        ChoiceTrainerProfile p(WindowId::ChoiceTrainerB);
        p.host = HostGroup::B;
        p.width = 10530;
        p.height = 6615;
        p.border = Border::FixedDialog;
        p.showInTaskbar = false;
        p.backgroundPicture = QStringLiteral(":/pictures/choice_trainer.svg");
        p.stemDesignText = QStringLiteral("Text2");
        p.outerFrame = true;
        p.captionFrame = {240, 360, 8535, 1455};
        p.questionFrame = {240, 1920, 9855, 4095};
        // The button's place now counts from the question frame: 8640, 960 there is 240 + 8640 =
        // 8880 across and 1920 + 960 = 2880 down in Frame1.
        p.analysisInQuestionFrame = true;
        p.analysisButton = {8640, 960, 975, 375};
        p.typeLabel = {9000, 480, 1095, 255};
        p.typeBox = {8880, 840, 1215, 300};
        p.setList = {8880, 1200, 1215, 600};
        p.stepFrame = {3720, 6120, 2415, 735};
        p.previousButton = {360, 240, 855, 375};
        p.nextButton = {1320, 240, 855, 375};
        p.backButton = {9120, 6360, 735, 375};
        return p;
    }();
    return profile;
}

ChoiceTrainer::ChoiceTrainer(FormRegistry& registry, const ChoiceTrainerProfile& profile)
    : FormWindow(registry), m_profile(profile)
{
    setDesign(QStringLiteral("选择题"), 2040, 2325, profile.width, profile.height, profile.border, false, false);
    setShowInTaskbar(profile.showInTaskbar);
    if (!profile.backgroundPicture.isEmpty())
        setBackgroundPicture(profile.backgroundPicture);

    QWidget* root = client();
    // From here on root is the parent of the layout, so group B's places count from this frame.
    // Its top of -240 lifts them: the caption frame at 360 stands at 120 in the client area.
    if (profile.outerFrame)
        root = addFrame(client(), QStringLiteral("Frame1"), QStringLiteral("Frame1"), {0, -240, 10575, 7575});

    caption_frame::Design heading;
    heading.frameName = QStringLiteral("Frame2");
    heading.frame = profile.captionFrame;
    heading.chapterLabel = QStringLiteral("Label3");
    heading.chapter = {240, 480, 3495, 855};
    heading.ruleFrom = 3960;
    heading.ruleTo = 5040;
    heading.sectionLabel = QStringLiteral("Label4");
    heading.section = {5280, 480, 3015, 855};
    m_captions = caption_frame::add(root, heading);

    // The question frame: stem, verdict and the four options.
    QGroupBox* question = addFrame(root, profile.outerFrame ? QStringLiteral("Frame4") : QStringLiteral("Frame1"),
                                   QString(), profile.questionFrame);
    m_stemBox =
        addMultiLineBox(question, QStringLiteral("Text2"), profile.stemDesignText, {120, 240, 8295, 1215}, true);
    setDesignFont(m_stemBox, face::Song, 9);
    setCodeFace(m_stemBox);
    if (profile.stemBackColor.isValid())
        setBackColor(m_stemBox, profile.stemBackColor);
    guardDisplayBox(m_stemBox);
    m_verdictBox = addTextBox(question, QStringLiteral("Text1"), QString(), {8640, 240, 975, 615});
    setDesignFont(m_verdictBox, face::Kai, 18, true);
    setAlignment(m_verdictBox, AlignCenter);
    setBackColor(m_verdictBox, bgr(0x0080C0FF));
    const int optionTops[] = {1560, 2160, 2760, 3360};
    const int optionHeights[] = {540, 495, 495, 540};
    for (int k = 0; k < 4; ++k) {
        QRadioButton* option =
            addOptionButton(question, arrayName(QStringLiteral("Optbutton"), k), shared_texts::OptionPlaceholders[k],
                            {120, optionTops[k], 8295, optionHeights[k]});
        setDesignFont(option, face::Song, 9);
        setCodeFace(option);
        setBackColor(option, inactiveBorderColour());
        // The index is captured by value because the loop variable is gone when the click comes.
        // setChecked does not emit clicked, so a selection changed that way gives no verdict.
        connect(option, &QRadioButton::clicked, this, [this, k] { onOptionClicked(k); });
        m_options << option;
    }

    QPushButton* analysis =
        addColourButton(profile.analysisInQuestionFrame ? question : root, QStringLiteral("Command1"),
                        QStringLiteral("分析"), profile.analysisButton, bgr(0x000080FF));
    setDesignFont(analysis, face::Hei, 10.5, true);
    // In group A the button is a sibling of the question frame, yet its place at 8760, 2520 falls
    // inside the frame, which covers 120 to 9975 across and 1560 to 5655 down. It has to stand
    // above the frame to be seen and clicked.
    analysis->raise();
    connect(analysis, &QPushButton::clicked, this, &ChoiceTrainer::onAnalysisClicked);

    // The type box and the set list.
    QLabel* type = addLabel(root, QStringLiteral("Label2"), QStringLiteral("习题类型"), profile.typeLabel);
    setDesignFont(type, face::Song, 12, true);
    m_typeBox = addComboBox(root, QStringLiteral("Combo3"), profile.typeBox, true);
    onListPick(m_typeBox, [this](int index) { onExerciseTypePicked(index); });
    m_setList = addListBox(root, QStringLiteral("List1"), profile.setList);
    if (profile.listClickShowsWindow)
        connect(m_setList, &QListWidget::itemClicked, this, &ChoiceTrainer::onSetListClicked);

    // The step frame.
    QGroupBox* steps = addFrame(root, QStringLiteral("Frame3"), QString(), profile.stepFrame);
    QPushButton* previous =
        addButton(steps, arrayName(QStringLiteral("cmd"), 0), QStringLiteral("上一题"), profile.previousButton);
    QPushButton* next =
        addButton(steps, arrayName(QStringLiteral("cmd"), 1), QStringLiteral("下一题"), profile.nextButton);
    connect(previous, &QPushButton::clicked, this, [this] { onStepClicked(stepping_rule::Previous); });
    connect(next, &QPushButton::clicked, this, [this] { onStepClicked(stepping_rule::Next); });

    QPushButton* back = addButton(root, QStringLiteral("Command5"), QStringLiteral("返回"), profile.backButton);
    setDesignFont(back, face::Kai, 9);
    connect(back, &QPushButton::clicked, this, &ChoiceTrainer::onBackClicked);
}

void ChoiceTrainer::onLoad()
{
    // Both lists are emptied first so that a repeated load does not list the items twice.
    m_typeBox->clear();
    m_setList->clear();
    if (m_profile.setItemOnLoad)
        m_setList->addItem(SingleSetItem);
    m_typeBox->addItems(ExerciseTypeItems);
}

void ChoiceTrainer::setChapter(const QString& caption)
{
    m_captions.setChapter(caption);
}

void ChoiceTrainer::startSection(const QString& section, Opening opening)
{
    // No question is read here and the question number is left alone; setting it to 0 is up to the
    // opener. The chapter must be set as well before the first step, or section() searches under
    // the design text "Label3".
    m_captions.setSection(section);
    if (opening == Opening::Browser)
        setFontSize(m_stemBox, 18);
    setAlignment(m_stemBox, AlignCenter);
    setTextOf(m_stemBox, StartPromptChoice);
    for (int k = 0; k < 4; ++k)
        setTextOf(m_options[k], shared_texts::OptionPlaceholders[k]);
    writeType(m_typeBox, TypeChoice, opening);
    writeSingleSet(m_setList);
    setTextOf(m_verdictBox, QString());
}

const ChoiceSection* ChoiceTrainer::section() const
{
    // The section is looked up on each call and not cached, so a change of either caption takes
    // effect at once and no pointer can go stale.
    ContentLibrary& content = registry().content();
    return ChoiceBank::of(content).findSection(ChapterTable::of(content), m_profile.host, m_captions.chapter(),
                                               m_captions.section());
}

const ChoiceQuestion* ChoiceTrainer::currentQuestion() const
{
    const ChoiceSection* found = section();
    return found ? found->question(registry().currentQuestionNo()) : nullptr;
}

void ChoiceTrainer::onStepClicked(int index)
{
    // Every step starts from a clean screen: left-aligned stem at 14 points, no verdict, no selection.
    setAlignment(m_stemBox, AlignLeft);
    setFontSize(m_stemBox, 14);
    // Verdict and selection are cleared before the outcome of the step is known. A step that shows
    // no question therefore still clears them, while the stem and the option texts stay.
    setTextOf(m_verdictBox, QString());
    clearOptionSelection(m_options);

    const ChoiceSection* found = section();
    // A count of -1 stands for a section that was not found, as distinct from 0 for one without
    // questions.
    const stepping_rule::Step step = question_stepping::stepAndNotify(registry(), index, found ? found->count() : -1,
                                                                      {ChoiceSetStartMessage, Notice::InNoticeWindow},
                                                                      {ChoiceSetDoneMessage, Notice::InNoticeWindow});
    // Beyond this test found and question are used without a null check, so show must be set only
    // when step.number is a question of an existing section.
    if (!step.show)
        return;
    const ChoiceQuestion* question = found->question(step.number);
    setTextOf(m_stemBox, question->questionText);
    for (int k = 0; k < 4; ++k)
        setTextOf(m_options[k], question->options[size_t(k)]);
}

void ChoiceTrainer::onOptionClicked(int)
{
    // The verdict reads the selection of the key's option, which is the clicked one exactly when it is right.
    const ChoiceQuestion* question = currentQuestion();
    if (!question)
        return;
    // With answerKey 2, a click on option 1 leaves m_options[2] unchecked and gives VerdictWrong;
    // a click on option 2 gives VerdictRight. This rests on the options excluding one another and
    // needs an answerKey from 0 to 3.
    setTextOf(m_verdictBox, m_options[question->answerKey]->isChecked() ? VerdictRight : VerdictWrong);
}

void ChoiceTrainer::onAnalysisClicked()
{
    // A question without an analysis (or no question at all) shows an empty pop-up, never an older text.
    const ChoiceQuestion* question = currentQuestion();
    shared_windows::showAnalysis(registry(), question ? question->questionAnalysis.value_or(QString()) : QString());
}

void ChoiceTrainer::onExerciseTypePicked(int index)
{
    // The result is optional: a pick that has no type matches neither branch and does nothing.
    const std::optional<ExerciseType> type = typeAt<ExerciseType>(index);
    if (type == ExerciseType::Choice) {
        registry().setCurrentQuestionNo(0);
        registry().show(id());
    } else if (type == ExerciseType::Fill) {
        openFillTrainer();
    }
}

void ChoiceTrainer::openFillTrainer()
{
    // The number still holds this trainer's place, so it is reset before the other trainer takes
    // over.
    registry().setCurrentQuestionNo(0);
    auto fill = registry().show<FillTrainer>(WindowId::FillTrainer);
    if (!fill)
        return;
    fill->startSection(m_captions.chapter(), m_captions.section());
    // Only hidden: the fill-in trainer's "选择题" brings this window back.
    hide();
    // This comes last because a failed show has returned by now, with this window still on screen
    // and no trainer closed.
    if (m_profile.typeSwitchClosesProgramTrainers) {
        registry().unload(WindowId::FixTrainer);
        registry().unload(WindowId::ProgramTrainer);
    }
}

void ChoiceTrainer::onBackClicked()
{
    // Without the reset this section's place would still be in the registry after the window is
    // left.
    registry().setCurrentQuestionNo(0);
    switchTo(WindowId::ChapterBrowser);
}

void ChoiceTrainer::onSetListClicked()
{
    // Row 0 is the single set; with nothing selected the row is -1 and the click is ignored.
    if (m_setList->currentRow() == 0)
        registry().show(id());
}
