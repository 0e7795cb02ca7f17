// Every window of the program, listed once: its id, by which the registry and every other window reach it,
// and its name, which is its object name ("Form59"). An id is made here alone: none comes from a string or a
// number, so a name put together at run time, or an id worked out by arithmetic, reaches no window.
#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>

// The list: WINDOW(id, name) for each window, in groups. Read by this header and by WindowIds.cpp alone.
#define EXAM_WINDOWS(WINDOW)                                                                                           \
    /* The shell. */                                                                                                   \
    WINDOW(MainMenu, "Form59")                                                                                         \
    WINDOW(MockExamMenu, "Form33")                                                                                     \
    WINDOW(PaperSets, "Form10")                                                                                        \
    WINDOW(PaperDraw, "Form34")                                                                                        \
    WINDOW(ExamNotes, "Form35")                                                                                        \
    /* The small windows that every area writes into. */                                                               \
    WINDOW(Analysis, "Form9")                                                                                          \
    WINDOW(Prompt, "Form19")                                                                                           \
    WINDOW(Notice, "Form46")                                                                                           \
    WINDOW(TimeAlarm, "Form17")                                                                                        \
    WINDOW(TimeUp, "Form18")                                                                                           \
    WINDOW(Answer, "Form47")                                                                                           \
    /* The written exam: the windows of the paper sets (which set each holds is the table of                           \
       rules/ExamWindows.cpp alone), and the two result windows. */                                                    \
    WINDOW(WrittenExamWindow1, "Form20")                                                                               \
    WINDOW(WrittenExamWindow2, "Form21")                                                                               \
    WINDOW(WrittenExamWindow3, "Form22")                                                                               \
    WINDOW(WrittenExamWindow4, "Form23")                                                                               \
    WINDOW(WrittenExamWindow5, "Form24")                                                                               \
    WINDOW(ExamResult, "Form13")                                                                                       \
    WINDOW(TrainingResult, "Form49")                                                                                   \
    /* The machine exam. */                                                                                            \
    WINDOW(MachineSplash, "Form12")                                                                                    \
    WINDOW(MachineLogin, "Form14")                                                                                     \
    WINDOW(MachineStart, "Form15")                                                                                     \
    WINDOW(MachineExam, "Form16")                                                                                      \
    WINDOW(TimerBar, "Form32")                                                                                         \
    WINDOW(MachineHandIn, "Form38")                                                                                    \
    WINDOW(ReviewPrompt, "Form39")                                                                                     \
    /* Chapter study: the browser, the trainers (the choice trainer twice, for host groups A and B), the hint. */      \
    WINDOW(ChapterBrowser, "Form2")                                                                                    \
    WINDOW(FillTrainer, "Form5")                                                                                       \
    WINDOW(ChoiceTrainerA, "Form6")                                                                                    \
    WINDOW(ChoiceTrainerB, "Form31")                                                                                   \
    WINDOW(FixTrainer, "Form7")                                                                                        \
    WINDOW(ProgramTrainer, "Form8")                                                                                    \
    WINDOW(TrainerHint, "Form58")                                                                                      \
    /* The chapter quizzes: the quiz window twice, for host groups A and B, and the review. */                         \
    WINDOW(QuizWindowA, "Form4")                                                                                       \
    WINDOW(QuizWindowB, "Form29")                                                                                      \
    WINDOW(QuizReview, "Form3")

class WindowId {
public:
#define EXAM_WINDOW_ID(id, name) static const WindowId id;
    EXAM_WINDOWS(EXAM_WINDOW_ID)
#undef EXAM_WINDOW_ID

    // Every window of the list, each once, in the list's order.
    static const QList<WindowId>& all();

    // The window's name: its object name.
    QString name() const;

    bool operator==(WindowId other) const
    {
        return m_row == other.m_row;
    }
    bool operator!=(WindowId other) const
    {
        return m_row != other.m_row;
    }
    friend size_t qHash(WindowId window, size_t seed = 0) noexcept
    {
        return qHash(window.m_row, seed);
    }

private:
    constexpr explicit WindowId(int row) : m_row(row) {}

    int m_row;  // the window's place in the list
};
