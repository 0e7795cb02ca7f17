// The mock-exam session: exam type, study mode and paper set, held by the paper-set window Form10 and
// nowhere else, which shows them in its captions and its set box. Every access goes through the registry, so
// touching the session while Form10 is not loaded loads it hidden, and its load handler runs first. Any window
// may use these steps; none of them shows or hides Form10.
#pragma once

#include <QString>

class FormRegistry;

namespace mock_exam_session {

// The exam type: none chosen yet (as the paper-set window loads), the written or the machine exam.
enum class ExamType { Unchosen, Written, Machine };
// The study mode; an exam as the paper-set window loads.
enum class StudyMode { Training, Exam };

// The captions that show them: "模拟" (none chosen), "笔试", "上机"; "训练", "考试".
QString caption(ExamType type);
QString caption(StudyMode mode);

// What the window that holds the session offers the steps below. The paper-set window of the shell
// implements it; the steps find it by its id (WindowId::PaperSets).
class Holder {
public:
    virtual ExamType examType() const = 0;
    virtual StudyMode studyMode() const = 0;
    virtual QString paperSetName() const = 0;
    virtual void setSessionMode(ExamType examType, StudyMode studyMode) = 0;
    virtual void setPaperSetName(const QString& name) = 0;
    virtual void fillPaperSetList(const QString& frameCaption, int count) = 0;

protected:
    ~Holder() = default;
};

ExamType examType(FormRegistry& registry);
StudyMode studyMode(FormRegistry& registry);
// The paper set as the learner typed or picked it, or as the program wrote it: compared whole and exactly by
// whoever reads it.
QString paperSetName(FormRegistry& registry);

void setSessionMode(FormRegistry& registry, ExamType examType, StudyMode studyMode);
void setPaperSetName(FormRegistry& registry, const QString& name);

// The caption of the set list's frame, then the items "第1套" to "第<count>套" appended after any items
// already there. The chosen set stays as it was.
void fillPaperSetList(FormRegistry& registry, const QString& frameCaption, int count);

// A set drawn at random among "第1套" to "第<count>套": the random source is seeded from the time of
// day, and the drawn name becomes the session's paper set.
void drawPaperSet(FormRegistry& registry, int count);

bool isWrittenTraining(FormRegistry& registry);
bool isMachineTraining(FormRegistry& registry);

// The result windows of a written hand-in close, so that no button of theirs leads into its paper: the training
// result Form49 hidden, keeping its figures, the exam result Form13 unloaded.
void closeWrittenResults(FormRegistry& registry);
// A paper opens, written or machine, on whatever road: what belongs to the paper before goes, so that nothing shows or
// acts on a paper that is gone: the result windows of a written hand-in, and the analysis pop-up where it explains a
// written paper. A result window whose button opens its own paper again (its card fresh) leaves so anyway.
void closePaperBefore(FormRegistry& registry);

// The way out of a written paper: no current question, and the window the user came from is shown:
// the paper-set window Form10 after written training, the written-paper draw Form34 otherwise.
// Returns whether that window could be shown.
bool returnFromWrittenPaper(FormRegistry& registry);

}  // namespace mock_exam_session
