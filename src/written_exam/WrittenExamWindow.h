// The written exam window: one class for the five windows Form20-Form24, each built from its profile.
// It shows one question at a time in a read-only display, collects the answers on the answer card,
// runs the countdown of a timed paper and marks the paper on hand-in. Its mode, exam or training, is a
// value of its own that Label132 only shows.
#pragma once

#include "c_reader/BlankRun.h"
#include "forms/FormWindow.h"
#include "platform/OffThread.h"
#include "written_exam/HandIn.h"
#include "written_exam/WrittenExamProfile.h"

#include <QList>

#include <memory>

class AnswerCard;
class ExamClock;
class PaperSet;
class QLabel;
class QProgressBar;
class QTextEdit;
class QTimer;

class WrittenExamWindow : public FormWindow {
    Q_OBJECT
public:
    // An exam from the load on, the countdown running, until an opener puts the window into training.
    enum class Mode { Exam, Training };

    WrittenExamWindow(FormRegistry& registry, const WrittenExamProfile& profile);

    // A paper opens (mock_exam_session::closePaperBefore): the session's paper set, if it is one of the window's
    // sets.
    void onLoad() override;

    // Written training: the countdown stopped (the opener does it within its own handler, so the clock never
    // ticks), "评析" on the hand-in button, the training mode shown over the clock and no time limit on it.
    void enterTrainingMode();
    // A timed exam: the exam type over the set name, and the examination room in place of the set, so that
    // the drawn set stays unseen. The countdown runs from the load on.
    void markTimedExam();
    // The paper set of that name, if it is one of the window's sets (else none), with the name shown over it.
    void loadPaperSet(const QString& setName);

    // Whether a hand-in is being marked: its forms are run meanwhile, and the window stays usable.
    bool isMarking() const { return m_marking; }
    // The keyboard on the box where a redo of the last hand-in begins.
    void focusRedo();

protected:
    // No way out of the window while a hand-in is marked: the marking would be lost.
    void closeEvent(QCloseEvent* event) override;

private:
    // "上一题" (index 0) and "下一题" (index 1).
    void onStepClicked(int index);
    // A number cell: jumps to its question and recolours the whole card.
    void onCellClicked(int card);
    // A bubble: chosen only in the row of the question on screen.
    void onBubbleClicked(int q, int index);
    // "交卷" / "评析": marks the paper and shows the result window of the mode, once the forms to run have run.
    // Pressed again while the marking runs, it does nothing.
    void onHandInClicked();
    void finishHandIn(const hand_in::Answers& answers, const blank_run::Judgements& runs);
    // Shows, or takes away, that the marking is under way: the busy cursor (the window still works), Label128's
    // text with the blank being marked by running, and the bar of the blanks marked so.
    void showMarking(bool underWay);
    // What the runs have decided so far.
    void showProgress(const blank_run::Judgements& sofar);
    void showMarkingProgress();
    // "返回": leaves the paper without handing it in; while a hand-in is marked it only says so.
    void onBackClicked();

    void buildQuestionArea();
    void applyTabOrder();
    // The question display turns left-aligned at 10 points for good once a question is shown.
    void formatDisplay();
    // Marks the cell current, shows the question, puts the focus in its first box and writes the
    // analysis pop-up's text.
    void showQuestion(int card);
    QString displayText(const CardCell& cell) const;
    QString analysisText(const CardCell& cell) const;

    const WrittenExamProfile& m_profile;
    const QList<CardCell> m_cells;
    AnswerCard* m_card = nullptr;
    // The loaded set; empty when the name was none of the window's sets.
    const PaperSet* m_set;
    QString m_setName;
    QTextEdit* m_display = nullptr;
    QLabel* m_header = nullptr;
    // Label132 over the clock, which shows the mode.
    QLabel* m_modeLabel = nullptr;
    Mode m_mode = Mode::Exam;
    bool m_marking = false;
    // Shows that the marking is under way once it has taken half a second.
    QTimer* m_markingNotice = nullptr;
    bool m_markingShown = false;
    // The forms of the hand-in that is marked that the runs decide, and how many of their blanks they decided.
    QList<blank_run::Ask> m_asks;
    hand_in::Progress m_progress;
    QProgressBar* m_markingBar = nullptr;
    // Where the marking reads the card, off the window's thread.
    std::unique_ptr<platform::OffThread> m_work;
    QString m_hintText;
    int m_firstRedoBlank = 1;
    ExamClock* m_clock = nullptr;
};
