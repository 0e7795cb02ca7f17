// The choice trainer "选择题": the choice questions of one study section, one at a time, with an
// immediate verdict on the option clicked and the analysis on demand. One design, two windows: Form6
// for the chapters of host group A and Form31 for those of group B; each looks up only its own host group's
// part of the choice bank. What differs between the two is the profile.
//
// The chapter browser and the fill-in trainer open it on a section through setChapter and startSection;
// the window keeps its place in CurrentQuestionNo.
#pragma once

#include "content/ChapterTable.h"
#include "forms/Controls.h"
#include "forms/FormWindow.h"
#include "rules/WindowIds.h"
#include "study/CaptionFrame.h"
#include "study/TrainerTexts.h"

#include <QColor>
#include <QList>

struct ChoiceQuestion;
struct ChoiceSection;
class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTextEdit;

struct ChoiceTrainerProfile {
    explicit ChoiceTrainerProfile(WindowId window) : window(window) {}

    WindowId window;
    HostGroup host = HostGroup::A;

    // The window.
    int width = 0;
    int height = 0;
    forms::Border border = forms::Border::FixedSingle;
    bool showInTaskbar = true;
    QString backgroundPicture;  // empty for none
    // The stem box before anything is written into it.
    QString stemDesignText;
    QColor stemBackColor;  // invalid: the default text-box colour

    // The set list: "共一套" added at load; a click on it shows the window again.
    bool setItemOnLoad = false;
    bool listClickShowsWindow = false;
    // The switch to the fill-in trainer also closes the error-correction and programming trainers.
    bool typeSwitchClosesProgramTrainers = false;

    // Layout in twips. With an outer frame every control but the window stands in Frame1; the question
    // frame is then Frame4, otherwise Frame1.
    bool outerFrame = false;
    forms::Box captionFrame;
    forms::Box questionFrame;
    bool analysisInQuestionFrame = false;
    forms::Box analysisButton;
    forms::Box typeLabel;
    forms::Box typeBox;
    forms::Box setList;
    forms::Box stepFrame;
    forms::Box previousButton;
    forms::Box nextButton;
    forms::Box backButton;

    // Form6, the trainer of host group A, and Form31, that of group B.
    static const ChoiceTrainerProfile& groupA();
    static const ChoiceTrainerProfile& groupB();
};

class ChoiceTrainer : public FormWindow {
    Q_OBJECT
public:
    ChoiceTrainer(FormRegistry& registry, const ChoiceTrainerProfile& profile);

    void onLoad() override;

    // The chapter caption, Label3.
    void setChapter(const QString& caption);
    // The section caption (Label4) and the start of its questions: the start prompt, centred, in the stem
    // box, the placeholder options, "选择题" in the type box, the one set in the set list and no verdict.
    // The options' selection is left as it is. The browser's opening enlarges the start prompt; the fill-in
    // trainer's type switch keeps the size that the last step left, and leaves the type box as its pick.
    void startSection(const QString& section, trainer_texts::Opening opening);

private:
    void onStepClicked(int index);    // 上一题 (0), 下一题 (1)
    void onOptionClicked(int index);  // the verdict
    void onAnalysisClicked();
    void onExerciseTypePicked(int index);
    void onBackClicked();
    void onSetListClicked();  // Form6 only

    // The section of the chapter and section captions in this window's host group, or nullptr.
    const ChoiceSection* section() const;
    const ChoiceQuestion* currentQuestion() const;
    void openFillTrainer();

    const ChoiceTrainerProfile& m_profile;
    caption_frame::Captions m_captions;
    QTextEdit* m_stemBox;
    QLineEdit* m_verdictBox;
    QList<QRadioButton*> m_options;
    QComboBox* m_typeBox;
    QListWidget* m_setList;
};
