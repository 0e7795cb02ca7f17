// The name of every window of the program, each written here once. A window's name is its object name
// and the key the registry knows it by; every other piece of code reaches a window through these.
#pragma once

#include <QString>
#include <QStringList>

namespace window_names {

// The shell.
inline const QString MainMenu = QStringLiteral("Form59");
inline const QString MockExamMenu = QStringLiteral("Form33");
inline const QString PaperSets = QStringLiteral("Form10");
inline const QString PaperDraw = QStringLiteral("Form34");
inline const QString ExamNotes = QStringLiteral("Form35");

// The small windows that every area writes into.
inline const QString Analysis = QStringLiteral("Form9");
inline const QString Prompt = QStringLiteral("Form19");
inline const QString Notice = QStringLiteral("Form46");
inline const QString TimeAlarm = QStringLiteral("Form17");
inline const QString TimeUp = QStringLiteral("Form18");
inline const QString Answer = QStringLiteral("Form47");

// The written exam: the windows of the paper sets (which set each holds is the table of rules/ExamWindows.h
// alone), and the two result windows.
inline const QString WrittenExamWindow1 = QStringLiteral("Form20");
inline const QString WrittenExamWindow2 = QStringLiteral("Form21");
inline const QString WrittenExamWindow3 = QStringLiteral("Form22");
inline const QString WrittenExamWindow4 = QStringLiteral("Form23");
inline const QString WrittenExamWindow5 = QStringLiteral("Form24");
inline const QString ExamResult = QStringLiteral("Form13");
inline const QString TrainingResult = QStringLiteral("Form49");

// The machine exam.
inline const QString MachineSplash = QStringLiteral("Form12");
inline const QString MachineLogin = QStringLiteral("Form14");
inline const QString MachineStart = QStringLiteral("Form15");
inline const QString MachineExam = QStringLiteral("Form16");
inline const QString TimerBar = QStringLiteral("Form32");
inline const QString MachineHandIn = QStringLiteral("Form38");
inline const QString ReviewPrompt = QStringLiteral("Form39");

// Chapter study: the browser, the trainers (the choice trainer twice, for host groups A and B) and the hint.
inline const QString ChapterBrowser = QStringLiteral("Form2");
inline const QString FillTrainer = QStringLiteral("Form5");
inline const QString ChoiceTrainerA = QStringLiteral("Form6");
inline const QString ChoiceTrainerB = QStringLiteral("Form31");
inline const QString FixTrainer = QStringLiteral("Form7");
inline const QString ProgramTrainer = QStringLiteral("Form8");
inline const QString TrainerHint = QStringLiteral("Form58");

// The chapter quizzes: the quiz window twice, for host groups A and B, and the review.
inline const QString QuizWindowA = QStringLiteral("Form4");
inline const QString QuizWindowB = QStringLiteral("Form29");
inline const QString QuizReview = QStringLiteral("Form3");

// The catalogue: every window above, each once, in the order above.
inline const QStringList& all()
{
    static const QStringList names = [] {
        QStringList list;
        list << MainMenu << MockExamMenu << PaperSets << PaperDraw << ExamNotes;
        list << Analysis << Prompt << Notice << TimeAlarm << TimeUp << Answer;
        list << WrittenExamWindow1 << WrittenExamWindow2 << WrittenExamWindow3 << WrittenExamWindow4
             << WrittenExamWindow5 << ExamResult << TrainingResult;
        list << MachineSplash << MachineLogin << MachineStart << MachineExam << TimerBar << MachineHandIn
             << ReviewPrompt;
        list << ChapterBrowser << FillTrainer << ChoiceTrainerA << ChoiceTrainerB << FixTrainer << ProgramTrainer
             << TrainerHint;
        list << QuizWindowA << QuizWindowB << QuizReview;
        return list;
    }();
    return names;
}

}  // namespace window_names
