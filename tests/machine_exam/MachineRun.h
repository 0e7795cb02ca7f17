// A run of the program on the fixture machine banks, with the session and the timers at hand.
#pragma once

#include "TestSupport.h"

class QMessageBox;

class MachineRun : public Harness {
public:
    MachineRun() : Harness(QStringLiteral(EXAM_FIXTURES)) {}

    // The session in the paper-set window, given by its captions, written as the mock-exam menu and the draw write it.
    void setSession(const QString& examType, const QString& studyMode, const QString& paperSetName);
    QString paperSetName() { return text(QStringLiteral("Form10"), QStringLiteral("Combo1")); }
    // A timed exam on a set, as the start screen begins it: the timer bar and the exam window.
    void startExam(const QString& paperSetName);
    // The bar's "交卷" answered with OK: the hand-in screen comes up.
    void confirmHandIn();
    // The hand-in screen's processing over and the invigilator's password given: the review prompt comes up.
    void givePassword();
    // From the main menu's "模拟考试" to the mock-exam menu's "确定" for "上机" with "训练" or "考试".
    void chooseMachineRoad(bool training);
    // The candidate folder of the run's candidate number under the fake root.
    QString candidateFolder() const;
    // The way back from the first window of a machine road: the mock-exam menu shows the road's choice
    // as it was left, and its "返回" leads to the main menu.
    void leaveForTheMainMenu(const QString& typeOption, const QString& modeOption);
};

// What is wrong with a real message box as the user sees it, or nothing: the box and its buttons must lie on the
// screen, and on every line of its text the box's own words, outside the isolates that hold what it quotes, must
// read as written, left to right, and so must each code that shows a character that cannot be seen ("<U+200B>");
// every isolate must be closed on its line.
QString boxFault(const QMessageBox& box);

// A relative path of that many characters, in folders of at most 200.
QString deepFolders(qsizetype length);
