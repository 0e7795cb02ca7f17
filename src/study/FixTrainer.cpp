/*
 * Lets the learner work through a chapter's error-correction exercises and compare with the stored
 * answer. The base class holds the heading, the type box and the set list, and this class supplies
 * the lookup in the exercise bank through entryTexts(). Choosing a set runs showEntry(), and the
 * answer button runs showEntryAnswer(); both go by the chapter caption and the chosen row, so
 * neither needs an exercise remembered here.
 */
#include "study/FixTrainer.h"

#include "content/ChapterTable.h"
#include "content/FixExerciseBank.h"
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

FixTrainer::FixTrainer(FormRegistry& registry) : ExerciseTrainer(registry, Type::Fix)
{
    setDesign(QStringLiteral("改错题"), 2055, 2340, 10140, 6600);
    caption_frame::Design captions;
    captions.frameName = QStringLiteral("Frame4");
    captions.frame = {120, 0, 8535, 1455};
    captions.chapterLabel = QStringLiteral("Label3");
    captions.chapter = {240, 360, 4095, 975};
    captions.ruleFrom = 4440;
    captions.ruleTo = 5520;
    captions.sectionLabel = QStringLiteral("Label4");
    captions.section = {6240, 360, 1935, 975};
    captions.sectionDesignText = ChapterTable::ProgramExamplesSection;
    // Has to come before the two connections below: it creates the type box and the set list,
    // whose pointers are null until then.
    addHeading(captions, {8760, 120, 1215, 255});
    onListPick(m_typeBox, [this](int index) { onExerciseTypePicked(index); });
    // The signal's row number is dropped, since showEntry() works from the chosen set itself. A
    // selection made by code, such as the first set on opening, arrives here just like a click.
    connect(m_setList, &QListWidget::currentRowChanged, this, &FixTrainer::onSetPicked);

    QGroupBox* work = addFrame(client(), QStringLiteral("Frame3"), QString(), {120, 1560, 9855, 4455});
    m_exerciseBox = addMultiLineBox(work, QStringLiteral("Text2"), QString(), {120, 240, 9615, 2895}, true);
    setDesignFont(m_exerciseBox, face::Song, 10.5);
    setCodeFace(m_exerciseBox);
    guardDisplayBox(m_exerciseBox);
    QLabel* wrong = addLabel(work, QStringLiteral("Label6"), QStringLiteral("错误语句："), {120, 3360, 1215, 375});
    setDesignFont(wrong, face::Song, 12);
    addTextBox(work, QStringLiteral("Text1"), QString(), {1320, 3240, 7455, 495});
    QLabel* corrected = addLabel(work, QStringLiteral("Label7"), QStringLiteral("改正语句："), {120, 3960, 1215, 375});
    setDesignFont(corrected, face::Song, 12);
    QTextEdit* notes = addMultiLineBox(work, QStringLiteral("Text3"), QString(), {1320, 3840, 7455, 495}, false);
    notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setCodeFace(notes);
    QPushButton* answer = addColourButton(work, QStringLiteral("Command1"), QStringLiteral("评析"),
                                          {8880, 3600, 855, 495}, rgb(255, 192, 128));
    setDesignFont(answer, face::Song, 12);
    connect(answer, &QPushButton::clicked, this, &FixTrainer::onAnswerClicked);

    QPushButton* back = addButton(client(), QStringLiteral("Command8"), QStringLiteral("返回"), {9240, 6120, 735, 375});
    setDesignFont(back, face::Kai, 9);
    connect(back, &QPushButton::clicked, this, &FixTrainer::onBackClicked);
}

// The base class fills both lists; the bank's function is passed along to tell it how many sets
// the chapter has.
void FixTrainer::onLoad()
{
    listTypesAndSets(&FixExerciseBank::listedSets);
}

void FixTrainer::onSetPicked()
{
    showEntry(m_exerciseBox);
}

void FixTrainer::onAnswerClicked()
{
    showEntryAnswer();
}

// An empty result is the normal answer for a chapter or set that the bank does not hold. The base
// class then leaves the exercise box alone, or shows the answer window empty.
std::optional<ExerciseTrainer::EntryTexts> FixTrainer::entryTexts(const QString& chapterCaption, int setIndex) const
{
    if (const FixExercise* exercise = FixExerciseBank::of(registry().content()).find(chapterCaption, setIndex))
        return EntryTexts{exercise->exerciseText(), exercise->answerText()};
    return std::nullopt;
}

// Both branches zero the shared question number first. Picking the own type only shows this window
// again, while the other type goes through switchToType(), which also hides this one.
void FixTrainer::onExerciseTypePicked(int index)
{
    const std::optional<Type> type = trainer_texts::typeAt<Type>(index);
    if (type == Type::Fix) {
        registry().setCurrentQuestionNo(0);
        registry().show(id());
    } else if (type == Type::Program) {
        registry().setCurrentQuestionNo(0);
        switchToType(WindowId::ProgramTrainer);
    }
}

void FixTrainer::onBackClicked()
{
    // The registry is reached through this object again after the close, so closing must not
    // destroy the object at once.
    closeSelf();
    registry().show(WindowId::ChapterBrowser);
}
