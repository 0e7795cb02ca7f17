// A platform that records every call and answers from a script: no browser, shell, real message box or
// clock is ever touched by a test.
#pragma once

#include "platform/Platform.h"

#include <QList>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QWidget>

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
    bool startShell(const QString& folder) override;
    QString candidateRoot() const override { return candidateRootPath; }
    void endProcess() override { ++endProcessCalls; }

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
    QString candidateRootPath;
    // Answers of the coming message boxes, in order; without one a box answers with its default button.
    QQueue<int> messageAnswers;
    // Fractions of the coming draws, in order; without one a draw gets 0.
    QQueue<double> randomFractions;
};
