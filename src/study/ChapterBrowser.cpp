/*
 * Lets the user choose a chapter and a section and starts a trainer on them. The checked option
 * gives the chapter index and the list row the section within it; both are read back from the
 * widgets, with no second copy to keep in step. A click on a chapter refills the list, and the
 * change of row then writes the overview. The training button unloads the trainers, passes on the
 * chapter caption and opens either the error-correction or the choice trainer; this window hides
 * only once that trainer is shown.
 */
#include "study/ChapterBrowser.h"

#include "content/ChapterTable.h"
#include "content/SectionOverviews.h"
#include "forms/Controls.h"
#include "forms/Design.h"
#include "forms/FormRegistry.h"
#include "rules/WindowIds.h"
#include "study/ChoiceTrainer.h"
#include "study/FixTrainer.h"
#include "study/StudyWindows.h"
#include "study/TrainerHint.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

using namespace forms;

namespace {

const QString FixTrainerHint = QStringLiteral(
    "您现在看到的是“改错题”训练界面，单击习题类型旁的下拉三角按钮，可选择“编程题”切换到“编程题”训练界面。");
const QString ChoiceTrainerHint = QStringLiteral(
    "您现在看到的是“选择题”训练界面，单击习题类型旁的下拉三角按钮，可选择“填空题”切换到“填空题”训练界面。");

// Where each chapter's option stands in Frame3: the basics in two columns at the top, C in two columns below.
const Box ChapterOptionPlaces[ChapterBrowser::ChapterCount] = {
    {480, 2160, 2055, 345},  {480, 2520, 2295, 375},  {480, 2880, 1455, 465},  {480, 3360, 1575, 375},
    {480, 3840, 1455, 375},  {480, 4320, 1335, 375},  {480, 4680, 1575, 375},  {480, 5160, 1695, 255},
    {2880, 2160, 1215, 375}, {2880, 2520, 1215, 375}, {2880, 2880, 1815, 495}, {2880, 3360, 2055, 495},
    {2880, 3840, 1575, 375}, {2880, 4200, 1815, 495}, {2880, 4680, 1455, 375}, {2880, 5160, 1815, 255},
    {480, 720, 1815, 255},   {480, 1200, 1815, 255},  {2880, 720, 1815, 255},  {2880, 1200, 1815, 255},
};

// A group box drawn with five lines whose top edge leaves a gap for the group's caption.
void addGroupBox(QWidget* frame, int firstLine, int top, int bottom)
{
    // Both groups share these edges and the gap from 840 to 2160, so a caller passes only top and
    // bottom. The gap splits the top edge in two, hence five lines for four sides.
    const int left = 240, right = 5040, gapFrom = 840, gapTo = 2160;
    const int edges[5][4] = {
        {left, top, gapFrom, top},     {gapTo, top, right, top},  {right, top, right, bottom},
        {left, bottom, right, bottom}, {left, top, left, bottom},
    };
    // Names run on from firstLine: 2 gives Line2 to Line6 and 7 gives Line7 to Line11, so the two
    // boxes share no name.
    for (int i = 0; i < 5; ++i)
        addLine(frame, QStringLiteral("Line%1").arg(firstLine + i), edges[i][0], edges[i][1], edges[i][2], edges[i][3]);
}

QLabel* addHeading(QWidget* parent, const QString& name, const QString& caption, Box box)
{
    QLabel* label = addLabel(parent, name, caption, box);
    setDesignFont(label, face::Kai, 14.25, true);
    setAlignment(label, AlignCenter);
    setBackColor(label, rgb(192, 192, 192));
    setLabelBorder(label);
    return label;
}

}  // namespace

ChapterBrowser::ChapterBrowser(FormRegistry& registry) : FormWindow(registry)
{
    setDesign(QStringLiteral("学习科目"), 240, 825, 13725, 8520, Border::FixedSingle, false, false);
    QWidget* area = client();
    const ChapterTable& table = ChapterTable::of(registry.content());

    QLabel* intro = addLabel(area, QStringLiteral("Label1"),
                             QStringLiteral("   强化训练：按照考试大纲要求，将考试内容按章节进行习题强化训练，"
                                            "目的使学习者牢固掌握考试要求的知识和技能。"),
                             {120, 120, 13455, 735});
    setDesignFont(intro, face::Kai, 14.25, true);
    setForeColor(intro, rgb(0, 0, 255));
    setBackColor(intro, rgb(255, 192, 128));
    setLabelBorder(intro);
    addLine(area, QStringLiteral("Line1"), 120, 960, 13560, 960, rgb(255, 0, 0), 2);
    addHeading(area, QStringLiteral("Label3"), QStringLiteral("请选择学习章节"), {120, 1080, 7815, 375});
    addHeading(area, QStringLiteral("Label2"), QStringLiteral("本节内容概述"), {8040, 1080, 5535, 375});

    QGroupBox* chapters = addFrame(area, QStringLiteral("Frame3"), QString(), {120, 1440, 7815, 5775});
    QLabel* basics = addLabel(chapters, QStringLiteral("Label4"), ChapterTable::groupCaption(ChapterGroup::Basics),
                              {840, 360, 1335, 255});
    setDesignFont(basics, face::Hei, 10.5);
    addGroupBox(chapters, 2, 480, 1680);
    QLabel* language = addLabel(chapters, QStringLiteral("Label5"), ChapterTable::groupCaption(ChapterGroup::CLanguage),
                                {960, 1800, 1455, 255});
    setDesignFont(language, face::Hei, 10.5);
    // Label5 spans 1800 to 2055 and so straddles this box's top edge at 1920, just as Label4, from
    // 360 to 615, straddles the edge at 480.
    addGroupBox(chapters, 7, 1920, 5520);
    // A caption reaches past the gap its group's top edge leaves; it covers the edge in the frame's colour.
    for (QLabel* caption : {basics, language}) {
        // Label4 ends at 840 + 1335 = 2175 and Label5 at 960 + 1455 = 2415, both beyond the gap's
        // end at 2160. The lines were added after their labels, so without the raise they would
        // lie on top of the captions.
        setBackColor(caption, backColor(chapters));
        caption->raise();
    }
    for (int index = 0; index < ChapterCount; ++index) {
        // A chapter the table does not have still gets an option, with an empty caption, so that
        // the position in m_chapterOptions stays equal to the chapter index.
        const Chapter* chapter = table.byIndex(index);
        QRadioButton* option = addOptionButton(chapters, arrayName(QStringLiteral("Optton"), index),
                                               chapter ? chapter->caption : QString(), ChapterOptionPlaces[index]);
        setDesignFont(option, face::Song, 9, true);
        // Every click lists the chapter's sections, also on the chapter already chosen.
        connect(option, &QRadioButton::clicked, this, &ChapterBrowser::showChapterSections);
        m_chapterOptions << option;
    }
    m_sectionList = addListBox(chapters, QStringLiteral("List1"), {5160, 480, 2415, 5100});
    connect(m_sectionList, &QListWidget::currentRowChanged, this, &ChapterBrowser::showSectionOverview);

    QGroupBox* overviewFrame = addFrame(area, QStringLiteral("Frame1"), QString(), {8040, 1440, 5535, 5775});
    m_overviewBox = addMultiLineBox(overviewFrame, QStringLiteral("Text1"), QString(), {120, 480, 5295, 5055}, true);
    setDesignFont(m_overviewBox, face::Kai, 14.25);

    QPushButton* train =
        addButton(area, QStringLiteral("Command1"), QStringLiteral("本章节同步习题训练"), {4320, 7440, 4815, 615});
    setDesignFont(train, face::Kai, 18, true);
    connect(train, &QPushButton::clicked, this, &ChapterBrowser::onTrainingClicked);
    QPushButton* back = addButton(area, QStringLiteral("Command3"), QStringLiteral("返回"), {12600, 8040, 855, 375});
    setDesignFont(back, face::Kai, 12);
    connect(back, &QPushButton::clicked, this, &ChapterBrowser::onBackClicked);
}

void ChapterBrowser::onLoad()
{
    // The browser always opens on "数据结构与算法" with its first section.
    m_chapterOptions[16]->setChecked(true);
    // setChecked does not emit clicked, so the list has to be filled by a direct call.
    showChapterSections();
    m_sectionList->setCurrentRow(0);
}

int ChapterBrowser::selectedChapter() const
{
    // The options share one parent, so Qt keeps at most one checked and the first hit is the
    // answer. With -1, for none checked, ExerciseTrainer lists no sets.
    for (int index = 0; index < ChapterCount; ++index) {
        if (m_chapterOptions[index]->isChecked())
            return index;
    }
    return -1;
}

void ChapterBrowser::showChapterSections()
{
    // The overview is emptied along with the list because showSectionOverview writes nothing for a
    // section without an overview; the former chapter's text could otherwise stay.
    m_sectionList->clear();
    m_overviewBox->clear();
    if (const Chapter* chapter = ChapterTable::of(registry().content()).byIndex(selectedChapter()))
        m_sectionList->addItems(chapter->sections);
    // Selecting the first row emits currentRowChanged, which brings in its overview. An empty list
    // has no row 0, so nothing is selected.
    m_sectionList->setCurrentRow(0);
}

void ChapterBrowser::showSectionOverview()
{
    // The row can serve as the section index because addItems keeps the order of
    // chapter->sections.
    const std::optional<QString> text =
        SectionOverviews::of(registry().content()).text(selectedChapter(), m_sectionList->currentRow());
    if (text)
        setTextOf(m_overviewBox, *text);
}

void ChapterBrowser::onTrainingClicked()
{
    // The unload comes before any caption is written; a caption put into a window that is then
    // unloaded would be lost with it.
    FormRegistry& forms = registry();
    // Every trainer starts from a fresh load.
    for (const WindowId trainer : {WindowId::ChoiceTrainerA, WindowId::FixTrainer, WindowId::FillTrainer,
                                   WindowId::ProgramTrainer, WindowId::ChoiceTrainerB})
        forms.unload(trainer);
    forms.setCurrentQuestionNo(0);

    // The chapter caption goes to the choice trainer of the chapter's group and, for a chapter of C, to the
    // error-correction trainer, whose load lists the chapter's exercise sets.
    const Chapter* chapter = ChapterTable::of(forms.content()).byIndex(selectedChapter());
    // The chapter may be null here and is passed on before the test below, so choiceTrainerOf has
    // to accept null.
    const WindowId choiceTrainer = study_windows::choiceTrainerOf(chapter);
    if (chapter) {
        const QString& caption = chapter->caption;
        if (auto choice = forms.get<ChoiceTrainer>(choiceTrainer))
            choice->setChapter(caption);
        if (chapter->group == ChapterGroup::CLanguage) {
            if (auto fix = forms.get<FixTrainer>(WindowId::FixTrainer))
                fix->setChapter(caption);
        }
    }

    // The section chosen by its row in the list, which shows the chapter's sections in their order.
    const QString section = chapter ? chapter->sections.value(m_sectionList->currentRow()) : QString();
    // The match is on the section's text, so its row does not matter. With no row selected,
    // value(-1) has given an empty string, which is why no bounds check is needed.
    if (section == ChapterTable::ProgramExamplesSection)
        openFixTrainer();
    else
        openChoiceTrainer(choiceTrainer, section);
}

void ChapterBrowser::openFixTrainer()
{
    // The chapter caption was already written in onTrainingClicked. No section is passed, as
    // ExerciseTrainer looks up its entries by chapter and set row.
    auto fix = registry().show<FixTrainer>(WindowId::FixTrainer);
    if (!fix)
        return;
    hide();
    showTrainerHint(FixTrainerHint);
    fix->showFirstSet(trainer_texts::Opening::Browser);
}

void ChapterBrowser::openChoiceTrainer(WindowId trainer, const QString& section)
{
    FormRegistry& forms = registry();
    auto choice = forms.get<ChoiceTrainer>(trainer);
    if (!choice)
        return;
    // The prompt and the section caption are written before the show, so the window does not
    // appear with its former contents. The question number is already 0 from onTrainingClicked.
    choice->startSection(section, trainer_texts::Opening::Browser);
    // Without a trainer to show, the browser stays on screen.
    if (!forms.show(trainer))
        return;
    hide();
    showTrainerHint(ChoiceTrainerHint);
}

void ChapterBrowser::showTrainerHint(const QString& hint)
{
    if (auto window = registry().show<TrainerHint>(WindowId::TrainerHint))
        window->setHint(hint);
}

void ChapterBrowser::onBackClicked()
{
    switchTo(WindowId::MainMenu);
}
