/*
 * Records what a test makes the program ask of the desktop, and answers from values and queues the
 * test fills beforehand. Message boxes and shells can go to a real DesktopPlatform instead.
 */
#include "FakePlatform.h"

#include "platform/DesktopPlatform.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

bool FakePlatform::openDocument(const QString& target, int showCommand, QWidget* owner)
{
    // Keeps the owner's name, not its pointer, so the record outlives the widget.
    openCalls.append({target, showCommand, owner ? owner->objectName() : QString()});
    return openSucceeds;
}

void FakePlatform::keepOnTop(QWidget* window)
{
    keptOnTop.append(window);
    // Qt hides a visible window when its flags change, so it must be shown again afterwards.
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

int FakePlatform::messageBox(QWidget* parent, const QString& text, int flags, const QString& title)
{
    messages.append({text, flags, title});
    if (meetRealBox) {
        // Queued before the box opens, because the call below blocks; the box's own event loop
        // fires it.
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY2(box, "no message box on screen");
            // The test meets the box at its own pace, each of its waits bounded. A box that a failed check left
            // unanswered goes at once; an answered one that stays open fails the test rather than wait for ever.
            meetRealBox(*box);
            if (QTest::currentTestFailed()) {
                box->reject();
                return;
            }
            // With the box as context, the timer dies with it.
            QTimer::singleShot(realBoxTimeLimit, box, [box] {
                QTest::qFail("the message box was left open", __FILE__, __LINE__);
                box->reject();
            });
        });
        return platform::DesktopPlatform().messageBox(parent, text, flags, title);
    }
    return messageAnswers.isEmpty() ? platform::mb::defaultAnswer(flags) : messageAnswers.dequeue();
}

double FakePlatform::randomFraction()
{
    ++randomCalls;
    // With only 0.25 queued, the first call gives 0.25 and later ones 0.0.
    return randomFractions.isEmpty() ? 0.0 : randomFractions.dequeue();
}

void FakePlatform::startShell(const QString& folder, QObject* context, std::function<void(bool started)> answered)
{
    shellFolders.append(folder);
    if (!realShell) {
        // Answers before startShell returns.
        answered(shellStarts);
        return;
    }
    platform::DesktopPlatform().startShell(folder, context, [this, answered](bool started) {
        shellAnswers.append(started);
        answered(started);
    });
}

blank_run::Runner& FakePlatform::blankRunner()
{
    return runner ? *runner : m_desktop.blankRunner();
}
