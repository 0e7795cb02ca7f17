// The mock-exam session: exam type, study mode and paper set, kept in the controls of the paper-set
// window Form10 and nowhere else. Every access goes through the registry, so touching the session while
// Form10 is not loaded loads it hidden, and its load handler runs first. Any window may use these steps;
// none of them shows or hides Form10.
#pragma once

#include <QString>

class FormRegistry;

namespace mock_exam_session {

// What the window that holds the session offers the steps below. The paper-set window of the shell
// implements it over its own controls; the steps find it by its name.
class Holder {
public:
    virtual QString examType() const = 0;
    virtual QString studyMode() const = 0;
    virtual QString paperSetName() const = 0;
    virtual void setSessionMode(const QString& examType, const QString& studyMode) = 0;
    virtual void setPaperSetName(const QString& name) = 0;
    virtual void fillPaperSetList(const QString& frameCaption, int count) = 0;

protected:
    ~Holder() = default;
};

// The values the session holds.
inline const QString Written = QStringLiteral("笔试");
inline const QString Machine = QStringLiteral("上机");
inline const QString Training = QStringLiteral("训练");
inline const QString Exam = QStringLiteral("考试");

// The marks that windows write for the session's road and read back.
// The caption of the timer bar's hand-in label once the machine exam's answers are open (machine training,
// or the review after a hand-in); a click on it leaves the machine exam.
inline const QString ExitMark = QStringLiteral("退出");

QString examType(FormRegistry& registry);
QString studyMode(FormRegistry& registry);
QString paperSetName(FormRegistry& registry);

// ExamType, then StudyMode.
void setSessionMode(FormRegistry& registry, const QString& examType, const QString& studyMode);
void setPaperSetName(FormRegistry& registry, const QString& name);

// The caption of the set list's frame, then the items "第1套" to "第<count>套" appended after any items
// already there. The chosen set (the text of the box) stays as it was.
void fillPaperSetList(FormRegistry& registry, const QString& frameCaption, int count);

// A set drawn at random among "第1套" to "第<count>套": the random source is seeded from the time of
// day, and the drawn name becomes the session's paper set.
void drawPaperSet(FormRegistry& registry, int count);

// Whole, exact comparisons of the session's texts.
bool isWrittenTraining(FormRegistry& registry);
bool isMachineTraining(FormRegistry& registry);

// The way out of a written paper: no current question, and the window the user came from is shown:
// the paper-set window Form10 after written training, the written-paper draw Form34 otherwise.
// Returns whether that window could be shown.
bool returnFromWrittenPaper(FormRegistry& registry);

}  // namespace mock_exam_session
