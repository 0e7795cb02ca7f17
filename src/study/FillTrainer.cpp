/*
 * Runs one section's fill-in questions, one at a time, beside a free answer box. startSection()
 * writes the two captions, and section() looks the questions up by those captions at every use, so
 * what the heading shows decides which section is active. The current question number is kept in
 * the registry and shared with other trainers; 0 means that no question has been reached yet. Step
 * clicks move the number and show a question, the report click reads it again to find the stored
 * answer, and openChoiceTrainer() zeroes it before handing both captions to the choice trainer.
 */
#include "study/FillTrainer.h"

#include "content/ChapterTable.h"
#include "content/FillBank.h"
#include "forms/Controls.h"
#include "forms/Design.h"
#include "forms/FormRegistry.h"
#include "rules/WindowIds.h"
#include "session/QuestionStepping.h"
#include "session/SharedWindows.h"
#include "study/CaptionFrame.h"
#include "study/ChoiceTrainer.h"
#include "study/StudyWindows.h"
#include "study/TrainerTexts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

using namespace forms;
using namespace trainer_texts;
using question_stepping::Notice;

namespace {

// The text "评析" shows: the typed answer and the stored one, joined by LF alone, ending in one blank.
QString answerReport(const QString& typed, const QString& answer)
{
    // With 8 typed and 9 stored, the lines are the prompt with 8, an empty line, 9, an empty line
    // and a single blank.
    return QStringLiteral("你输入的答案是：") + typed + QStringLiteral("\n\n") + answer + QStringLiteral("\n\n ");
}

}  // namespace

// Builds the controls only. The type items come from onLoad(), and the captions, the prompt and
// the one set from startSection(), so the window has to be loaded before a section is started.
FillTrainer::FillTrainer(FormRegistry& registry) : FormWindow(registry)
{
    setDesign(QStringLiteral("填空题"), 2040, 2325, 10140, 6600, Border::FixedSingle, false, false);
    QWidget* area = client();

    caption_frame::Design heading;
    heading.frameName = QStringLiteral("Frame1");
    heading.frame = {120, 120, 8535, 1455};
    heading.chapterLabel = QStringLiteral("Label6");
    heading.chapter = {120, 480, 3735, 855};
    heading.ruleFrom = 3960;
    heading.ruleTo = 5040;
    heading.sectionLabel = QStringLiteral("Label3");
    heading.section = {5160, 480, 3135, 855};
    m_captions = caption_frame::add(area, heading);

    QLabel* type = addLabel(area, QStringLiteral("Label1"), QStringLiteral("习题类型"), {8880, 240, 1095, 255});
    setDesignFont(type, face::Hei, 12, true);
    // The substitute of the bold face runs taller than the design's label: let it show whole.
    type->resize(type->width(), qMax(type->height(), type->sizeHint().height()));
    m_typeBox = addComboBox(area, QStringLiteral("Combo3"), {8760, 600, 1215, 300}, true);
    onListPick(m_typeBox, [this](int index) { onExerciseTypePicked(index); });
    m_setList = addListBox(area, QStringLiteral("List1"), {8760, 960, 1215, 600});
    connect(m_setList, &QListWidget::itemDoubleClicked, this, &FillTrainer::onSetListDoubleClicked);

    // The question frame: the text, the answer box and "评析".
    QGroupBox* question = addFrame(area, QStringLiteral("Frame2"), QString(), {120, 1680, 9855, 3855});
    QLabel* instruction =
        addLabel(question, QStringLiteral("Label4"),
                 QStringLiteral("  请仔细阅读填空题题目，然后将答案写在题后的答案处："), {120, 240, 8055, 375});
    setDesignFont(instruction, face::Kai, 12);
    setBackColor(instruction, rgb(224, 224, 224));
    setForeColor(instruction, rgb(0, 0, 0));
    setLabelBorder(instruction);
    instruction->setAutoFillBackground(true);
    m_questionBox = addMultiLineBox(question, QStringLiteral("Text2"), QString(), {120, 720, 8055, 3015}, true);
    // Size 18 serves the start prompt; the first step click brings the box down to 14 for the
    // questions.
    setDesignFont(m_questionBox, face::Song, 18);
    setCodeFace(m_questionBox);
    guardDisplayBox(m_questionBox);
    QLabel* answerTag = addLabel(question, QStringLiteral("Label5"), QStringLiteral("答案"), {8400, 240, 1335, 375});
    setDesignFont(answerTag, face::Song, 14.25, true);
    setForeColor(answerTag, rgb(0, 0, 255));
    setLabelBorder(answerTag);
    setAlignment(answerTag, AlignCenter);
    m_answerBox = addTextBox(question, QStringLiteral("Text1"), QString(), {8400, 600, 1335, 585});
    setDesignFont(m_answerBox, face::Song, 14.25);
    setBackColor(m_answerBox, rgb(255, 192, 128));
    QPushButton* report = addColourButton(question, QStringLiteral("Command2"), QStringLiteral("评析"),
                                          {8520, 1320, 1095, 495}, rgb(255, 128, 0));
    setDesignFont(report, face::Song, 10.5);
    connect(report, &QPushButton::clicked, this, &FillTrainer::onCompareClicked);

    // The step frame.
    QGroupBox* steps = addFrame(area, QStringLiteral("Frame3"), QString(), {3720, 5640, 2415, 735});
    QPushButton* previous =
        addButton(steps, arrayName(QStringLiteral("Command1"), 0), QStringLiteral("上一题"), {240, 240, 855, 375});
    QPushButton* next =
        addButton(steps, arrayName(QStringLiteral("Command1"), 1), QStringLiteral("下一题"), {1320, 240, 855, 375});
    // The lambdas supply the direction, since the clicked signal carries none and both buttons
    // share one handler.
    connect(previous, &QPushButton::clicked, this, [this] { onStepClicked(stepping_rule::Previous); });
    connect(next, &QPushButton::clicked, this, [this] { onStepClicked(stepping_rule::Next); });

    QPushButton* back = addButton(area, QStringLiteral("Command3"), QStringLiteral("返回"), {9120, 6000, 735, 375});
    setDesignFont(back, face::Kai, 10.5);
    connect(back, &QPushButton::clicked, this, &FillTrainer::onBackClicked);
}

// Both lists are emptied first, so that a repeated load does not double their items. The set list
// stays empty here until startSection() writes its single item.
void FillTrainer::onLoad()
{
    m_typeBox->clear();
    m_setList->clear();
    m_typeBox->addItems(ExerciseTypeItems);
}

// The question number is not touched here: whoever opens the trainer has to have it at 0 for the
// first "下一题" to reach question 1.
void FillTrainer::startSection(const QString& chapter, const QString& section)
{
    m_captions.setChapter(chapter);
    m_captions.setSection(section);
    setAlignment(m_questionBox, AlignCenter);
    setTextOf(m_questionBox, StartPromptFill);
    writeType(m_typeBox, TypeFill, Opening::TypeSwitch);
    writeSingleSet(m_setList);
    setTextOf(m_answerBox, QString());
}

// Null means that the shown pair of captions names no section, so callers test the result before
// they use it.
const FillSection* FillTrainer::section() const
{
    return FillBank::of(registry().content()).findSection(m_captions.chapter(), m_captions.section());
}

// Undoes the look of the start prompt on every click, then steps the shared number and shows the
// question it lands on.
void FillTrainer::onStepClicked(int index)
{
    setAlignment(m_questionBox, AlignLeft);
    setFontSize(m_questionBox, 14);

    const FillSection* found = section();
    // A count of -1 stands for captions without a section. The question is read through `found`
    // below with no further test, so `show` must never be set for that count.
    const stepping_rule::Step step = question_stepping::stepAndNotify(registry(), index, found ? found->count() : -1,
                                                                      {FillSetStartMessage, Notice::InNoticeWindow},
                                                                      {FillSetDoneMessage, Notice::InNoticeWindow});
    if (step.show)
        setTextOf(m_questionBox, found->question(step.number)->blankQuestionText);
    // Every step clears the typed answer, also one that only shows a notice.
    setTextOf(m_answerBox, QString());
}

void FillTrainer::onCompareClicked()
{
    // With no question on screen the pop-up comes up empty rather than with an older text.
    const FillSection* found = section();
    // The null test covers two cases at once: captions without a section, and a number for which
    // the section has no question.
    const FillQuestion* question = found ? found->question(registry().currentQuestionNo()) : nullptr;
    shared_windows::showAnalysis(registry(),
                                 question ? answerReport(textOf(m_answerBox), question->answer) : QString());
}

// A place outside the two types gives no type and the pick is ignored. Picking the fill-in type
// while already here puts the number back to 0, so that the next "下一题" begins with question 1.
void FillTrainer::onExerciseTypePicked(int index)
{
    const std::optional<ExerciseType> type = typeAt<ExerciseType>(index);
    if (type == ExerciseType::Choice) {
        openChoiceTrainer();
    } else if (type == ExerciseType::Fill) {
        registry().setCurrentQuestionNo(0);
        registry().show(id());
    }
}

void FillTrainer::onSetListDoubleClicked()
{
    // The one set of the section is the choice set of the same chapter and section.
    openChoiceTrainer();
}

void FillTrainer::openChoiceTrainer()
{
    const QString chapter = m_captions.chapter();
    const QString sectionCaption = m_captions.section();
    const Chapter* entry = ChapterTable::of(registry().content()).byCaption(chapter);
    // The lookup may find no chapter; choiceTrainerOf() accepts null and then names
    // ChoiceTrainerB.
    const WindowId target = study_windows::choiceTrainerOf(entry);

    // Zeroed before the other trainer appears, because both count with this one number: left at 7,
    // the first "下一题" there would go on to 8.
    registry().setCurrentQuestionNo(0);
    // When no window comes back, this trainer stays visible. Otherwise it hides last, after the
    // choice trainer has its chapter and its section.
    auto choice = registry().show<ChoiceTrainer>(target);
    if (!choice)
        return;
    choice->setChapter(chapter);
    choice->startSection(sectionCaption, Opening::TypeSwitch);
    hide();
}

void FillTrainer::onBackClicked()
{
    switchTo(WindowId::ChapterBrowser);
}
