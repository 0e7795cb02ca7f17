#include "FakePlatform.h"

bool FakePlatform::openDocument(const QString& target, int showCommand, QWidget* owner)
{
    openCalls.append({target, showCommand, owner ? owner->objectName() : QString()});
    return openSucceeds;
}

void FakePlatform::keepOnTop(QWidget* window)
{
    keptOnTop.append(window);
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

int FakePlatform::messageBox(QWidget*, const QString& text, int flags, const QString& title)
{
    messages.append({text, flags, title});
    return messageAnswers.isEmpty() ? platform::mb::defaultAnswer(flags) : messageAnswers.dequeue();
}

double FakePlatform::randomFraction()
{
    ++randomCalls;
    return randomFractions.isEmpty() ? 0.0 : randomFractions.dequeue();
}

bool FakePlatform::startShell(const QString& folder)
{
    shellFolders.append(folder);
    return shellStarts;
}
