/*
 * Shows a chapter's programming tasks and, on request, the model program for the chosen one. It
 * follows the same path as the error-correction trainer: the base class owns the type box and the
 * set list, a change of row leads to showEntry(), and the hint button leads to showEntryAnswer().
 * Both ask entryTexts() here, which draws on the task bank. Leaving for the browser unloads this
 * window and one of the choice trainers as well.
 */
#include "study/ProgramTrainer.h"

#include "content/ProgramTaskBank.h"
#include "forms/Controls.h"
#include "forms/Design.h"
#include "forms/FormRegistry.h"
#include "rules/WindowIds.h"
#include "study/TrainerTexts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

using namespace forms;

// The two adjacent literals form one string. It opens with two full-width blanks, which indent the
// paragraph in the label.
const QString ProgramTrainer::Instruction =
    QStringLiteral("　　从“开始”菜单进入命令窗口，然后调入C程序，并在其内编程调试。（注意C源程序必须在C盘根目录下，"
                   "否则程序调试可能出错），最后再打开“提示”查看正确答案并与你编写的程序进行对照。");

ProgramTrainer::ProgramTrainer(FormRegistry& registry) : ExerciseTrainer(registry, Type::Program)
{
    setDesign(QStringLiteral("应用题"), 2055, 2340, 10140, 6600);
    caption_frame::Design captions;
    captions.frameName = QStringLiteral("Frame2");
    captions.frame = {120, 0, 8535, 1455};
    captions.chapterLabel = QStringLiteral("Label3");
    captions.chapter = {120, 360, 3495, 975};
    captions.ruleFrom = 3840;
    captions.ruleTo = 4920;
    captions.sectionLabel = QStringLiteral("Label4");
    captions.section = {5160, 360, 3135, 975};
    // Creates the type box and the set list, so the connections to them can only follow it.
    addHeading(captions, {8880, 120, 1095, 255});
    onListPick(m_typeBox, [this](int index) { onExerciseTypePicked(index); });
    connect(m_setList, &QListWidget::currentRowChanged, this, &ProgramTrainer::onSetPicked);

    m_taskBox = addMultiLineBox(client(), QStringLiteral("Text1"), QString(), {120, 1560, 9855, 4215}, true);
    setDesignFont(m_taskBox, face::Kai, 14.25);
    setCodeFace(m_taskBox);
    guardDisplayBox(m_taskBox);
    QLabel* instruction = addLabel(client(), QStringLiteral("Label1"), Instruction, {240, 5880, 7335, 615});
    setDesignFont(instruction, face::Song, 9);
    setLabelBorder(instruction);
    // Takes the palette's base colour, the usual background of text fields, instead of a fixed
    // white, so the label follows the colour scheme in use.
    setBackColor(instruction, palette().color(QPalette::Base));
    setForeColor(instruction, rgb(0, 0, 192));

    // The frame is only a surround: the button is its sibling, not its child, and is placed in
    // client coordinates. It spans 7920 to 8895 across, inside the frame's 7800 to 9015, and has
    // to be created after the frame to lie above it.
    addFrame(client(), QStringLiteral("Frame3"), QString(), {7800, 5760, 1215, 735});
    QPushButton* hint = addColourButton(client(), QStringLiteral("Command1"), QStringLiteral("提示"),
                                        {7920, 6000, 975, 375}, rgb(255, 192, 128));
    setDesignFont(hint, face::Song, 10.5);
    connect(hint, &QPushButton::clicked, this, &ProgramTrainer::onAnswerClicked);
    QPushButton* back = addButton(client(), QStringLiteral("Command5"), QStringLiteral("返回"), {9120, 6000, 735, 375});
    setDesignFont(back, face::Kai, 9);
    connect(back, &QPushButton::clicked, this, &ProgramTrainer::onBackClicked);
}

void ProgramTrainer::onLoad()
{
    listTypesAndSets(&ProgramTaskBank::listedSets);
}

void ProgramTrainer::onSetPicked()
{
    showEntry(m_taskBox);
}

void ProgramTrainer::onAnswerClicked()
{
    showEntryAnswer();
}

// The task text goes to the display box and the model program to the answer window. A set without
// a task gives an empty result, which the base class handles for both.
std::optional<ExerciseTrainer::EntryTexts> ProgramTrainer::entryTexts(const QString& chapterCaption, int setIndex) const
{
    if (const ProgramTask* task = ProgramTaskBank::of(registry().content()).find(chapterCaption, setIndex))
        return EntryTexts{task->taskText, task->modelProgram};
    return std::nullopt;
}

// An index outside the two types matches neither branch and does nothing. The question number is
// not reset here; onBackClicked() does that.
void ProgramTrainer::onExerciseTypePicked(int index)
{
    const std::optional<Type> type = trainer_texts::typeAt<Type>(index);
    if (type == Type::Fix)
        switchToType(WindowId::FixTrainer);
    else if (type == Type::Program)
        registry().show(id());
}

void ProgramTrainer::onBackClicked()
{
    // The number is cleared before the browser returns, so a training started from there does not
    // inherit an old position.
    registry().setCurrentQuestionNo(0);
    hide();
    // The browser left the group-A choice trainer loaded and hidden with this chapter when it opened the
    // exercise trainers; it goes now (the group-B one waits for the browser's next training start).
    registry().unload(WindowId::ChoiceTrainerA);
    registry().unload(id());
    registry().show(WindowId::ChapterBrowser);
}
