// Form7 "改错题": the error-correction exercises of a chapter's "程序实例" section. It lists the chapter's
// exercise sets, shows the chosen exercise, offers two boxes for the learner's own notes (never read) and
// shows the stored answer in the answer window on "评析".
#pragma once

#include "study/ExerciseTrainer.h"

class QTextEdit;

class FixTrainer : public ExerciseTrainer {
    Q_OBJECT
public:
    explicit FixTrainer(FormRegistry& registry);

    void onLoad() override;

protected:
    std::optional<EntryTexts> entryTexts(const QString& chapterCaption, int setIndex) const override;

private:
    void onSetPicked();      // the exercise of the chosen set
    void onAnswerClicked();  // 评析
    void onExerciseTypePicked(int index);
    void onBackClicked();

    QTextEdit* m_exerciseBox = nullptr;
};
