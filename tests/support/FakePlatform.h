// A platform that records every call and answers from a script: no browser, shell or clock is ever touched
// by a test, and no real message box unless the test asks to meet them.
#pragma once

#include "platform/DesktopPlatform.h"
#include "platform/Platform.h"

#include <QList>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QWidget>

#include <functional>

class QMessageBox;

class FakePlatform : public platform::Platform {
public:
    struct OpenCall {
        QString target;
        int showCommand;
        QString ownerName;  // objectName of the owner window, empty for none
    };
    struct MessageCall {
        QString text;
        int flags;
        QString title;
    };

    bool openDocument(const QString& target, int showCommand, QWidget* owner) override;
    void keepOnTop(QWidget* window) override;
    int messageBox(QWidget* parent, const QString& text, int flags, const QString& title) override;
    void randomize() override { ++randomizeCalls; }
    double randomFraction() override;
    void startShell(const QString& folder, QObject* context, std::function<void(bool started)> answered) override;
    platform::CandidateRoot candidateRoot() const override { return {candidateRootPath, candidateRootProblem}; }
    void endProcess() override { ++endProcessCalls; }
    // The runner that the test sets, or else the real runner of code blanks, as the desktop gives it: the windows
    // mark a typed form as the program does.
    blank_run::Runner& blankRunner() override;

    // What the calls were.
    QList<OpenCall> openCalls;
    QList<QPointer<QWidget>> keptOnTop;
    QList<MessageCall> messages;
    QStringList shellFolders;
    int randomizeCalls = 0;
    int randomCalls = 0;
    int endProcessCalls = 0;

    // What the fake answers.
    bool openSucceeds = true;
    bool shellStarts = true;
    // When set, the shell starts as the desktop starts it, with the terminals that TERMINAL and PATH name; its
    // answers, as they come, are kept here.
    bool realShell = false;
    QList<bool> shellAnswers;
    QString candidateRootPath;
    platform::FolderProblem candidateRootProblem;
    // Answers of the coming message boxes, in order; without one a box answers with its default button.
    QQueue<int> messageAnswers;
    // When set, message boxes are shown for real, as the desktop shows them: this meets each box on screen,
    // reads it and answers it as the user does, and the box's answer is the answer.
    std::function<void(QMessageBox&)> meetRealBox;
    // How long a real box may stay open once it has been met before the test fails and closes it.
    int realBoxTimeLimit = 5000;
    // What runs the code blanks of a hand-in in place of the desktop's runner, when set.
    blank_run::Runner* runner = nullptr;
    // Fractions of the coming draws, in order; without one a draw gets 0.
    QQueue<double> randomFractions;

private:
    // The desktop whose runner runs the code blanks when the test sets none.
    platform::DesktopPlatform m_desktop;
};
