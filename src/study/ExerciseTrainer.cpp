/*
 * Holds what the error-correction and programming trainers share: the captions, the type box, the
 * set list and the switch from one trainer to the other. addHeading has to run first, since the
 * other methods use the controls it makes. The chapter caption and the selected set row together
 * are the key that entryTexts turns into the text to show and its answer.
 */
#include "study/ExerciseTrainer.h"

#include "forms/Controls.h"
#include "forms/Design.h"
#include "forms/FormRegistry.h"
#include "rules/WindowIds.h"
#include "session/SharedWindows.h"
#include "study/StudyWindows.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTextEdit>

using namespace forms;

namespace {

const QString& captionOf(ExerciseTrainer::Type type)
{
    return type == ExerciseTrainer::Type::Fix ? ExerciseTrainer::TypeFix : ExerciseTrainer::TypeProgram;
}

}  // namespace

ExerciseTrainer::ExerciseTrainer(FormRegistry& registry, Type type) : FormWindow(registry), m_type(type) {}

void ExerciseTrainer::addHeading(const caption_frame::Design& captions, Box typeLabel)
{
    m_captions = caption_frame::add(client(), captions);
    QLabel* type = addLabel(client(), QStringLiteral("Label2"), QStringLiteral("习题类型"), typeLabel);
    setDesignFont(type, face::Song, 12, true);
    m_typeBox = addComboBox(client(), QStringLiteral("Combo3"), {8760, 480, 1215, 300}, true);
    m_setList = addListBox(client(), QStringLiteral("List1"), {8760, 840, 1215, 600});
}

void ExerciseTrainer::listTypesAndSets(int (*listedSets)(int chapterIndex))
{
    m_typeBox->clear();
    m_setList->clear();
    m_typeBox->addItems({captionOf(Type::Fix), captionOf(Type::Program)});
    // This casts across from the form to its ChapterChoice side and gives null if there is none.
    // Null and an unchecked chapter both end as -1, for which listedSets is not called and no set
    // is listed.
    const auto browser = dynamic_cast<const study_windows::ChapterChoice*>(registry().get(WindowId::ChapterBrowser));
    const int chapter = browser ? browser->selectedChapter() : -1;
    const int sets = chapter < 0 ? 0 : listedSets(chapter);
    const QString names[] = {QStringLiteral("第一套"), QStringLiteral("第二套")};
    // There are only two names, so a count of 3 would still list two sets.
    for (int set = 0; set < sets && set < 2; ++set)
        m_setList->addItem(names[set]);
}

void ExerciseTrainer::setChapter(const QString& caption)
{
    m_captions.setChapter(caption);
}

void ExerciseTrainer::setSection(const QString& caption)
{
    m_captions.setSection(caption);
}

void ExerciseTrainer::showFirstSet(trainer_texts::Opening opening)
{
    trainer_texts::writeType(m_typeBox, captionOf(m_type), opening);
    m_setList->setCurrentRow(0);
}

void ExerciseTrainer::showEntry(QTextEdit* box)
{
    if (const std::optional<EntryTexts> entry = entryTexts(m_captions.chapter(), m_setList->currentRow()))
        setTextOf(box, entry->shown);
}

void ExerciseTrainer::showEntryAnswer()
{
    const std::optional<EntryTexts> entry = entryTexts(m_captions.chapter(), m_setList->currentRow());
    // A missing entry opens the answer with empty text, whereas showEntry leaves its box as it is.
    shared_windows::showAnswer(registry(), entry ? entry->answer : QString());
}

void ExerciseTrainer::switchToType(WindowId trainer)
{
    FormRegistry& forms = registry();
    auto other = forms.get<ExerciseTrainer>(trainer);
    if (!other)
        return;
    // The captions are written before the other window is shown. This one hides last, so it stays
    // on screen if the show fails.
    other->setChapter(m_captions.chapter());
    other->setSection(m_captions.section());
    if (!forms.show(trainer))
        return;
    other->showFirstSet(trainer_texts::Opening::TypeSwitch);
    hide();
}
