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

public slots:
    void onList1Click();     // the exercise of the chosen set
    void onCommand1Click();  // 评析
    void onCombo3Click();    // 习题类型
    void onCommand8Click();  // 返回

protected:
    std::optional<EntryTexts> entryTexts(const QString& chapterCaption, int setIndex) const override;

private:
    QTextEdit* m_exercise = nullptr;
};
