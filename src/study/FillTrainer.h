// Form5 "填空题", the fill-in trainer: the fill-in questions of one study section, one at a time; the
// learner may type an answer and "评析" shows it beside the stored answer, with no marking. It is opened
// only by a choice trainer's type box, on that trainer's chapter and section; its own type box and its set
// list lead back to the choice trainer of the chapter's group.
#pragma once

#include "forms/FormWindow.h"
#include "study/CaptionFrame.h"

struct FillQuestion;
struct FillSection;
class QComboBox;
class QLineEdit;
class QListWidget;
class QTextEdit;

class FillTrainer : public FormWindow {
    Q_OBJECT
public:
    explicit FillTrainer(FormRegistry& registry);

    void onLoad() override;

    // The chapter caption (Label6), the section caption (Label3) and the start of its questions: the start
    // prompt, centred, "填空题" in the type box, the one set in the set list and no typed answer.
    void startSection(const QString& chapter, const QString& section);

private:
    void onStepClicked(int index);  // 上一题 (0), 下一题 (1)
    void onCompareClicked();        // 评析: the typed answer beside the stored one
    void onExerciseTypePicked(int index);
    void onSetListDoubleClicked();
    void onBackClicked();

    const FillSection* section() const;
    // Back to the choice trainer of the chapter's group, on the same chapter and section, from the start.
    void openChoiceTrainer();

    caption_frame::Captions m_captions;
    QTextEdit* m_questionBox;
    QLineEdit* m_answerBox;
    QComboBox* m_typeBox;
    QListWidget* m_setList;
};
