// Form8 "应用题": the programming tasks of a chapter's "程序实例" section. It lists the chapter's task
// sets, shows the chosen task and shows its model program in the answer window on "提示". The learner
// writes and runs the program outside; nothing here reads it.
#pragma once

#include "study/ExerciseTrainer.h"

class QTextEdit;

class ProgramTrainer : public ExerciseTrainer {
    Q_OBJECT
public:
    static const QString Instruction;

    explicit ProgramTrainer(FormRegistry& registry);

    void onLoad() override;

protected:
    std::optional<EntryTexts> entryTexts(const QString& chapterCaption, int setIndex) const override;

private:
    void onSetPicked();      // the task of the chosen set
    void onAnswerClicked();  // 提示: the model program
    void onExerciseTypePicked(int index);
    void onBackClicked();

    QTextEdit* m_taskBox = nullptr;
};
