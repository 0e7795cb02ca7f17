// The real desktop services.
#pragma once

#include "platform/Platform.h"
#include "platform/ProgramRunner.h"

#include <QRandomGenerator>

#include <optional>

namespace platform {

class DesktopPlatform : public Platform {
public:
    bool openDocument(const QString& target, int showCommand, QWidget* owner) override;
    void keepOnTop(QWidget* window) override;
    int messageBox(QWidget* parent, const QString& text, int flags, const QString& title) override;
    void randomize() override;
    double randomFraction() override;
    void startShell(const QString& folder, QObject* context, std::function<void(bool started)> answered) override;
    CandidateRoot candidateRoot() const override;
    void endProcess() override;
    // The blank runner beside the program (ProgramRunner::installedPath): a form is run only when it is there.
    // One for the life of this platform, found on first use, so that no form is run twice.
    blank_run::Runner& blankRunner() override;

private:
    QRandomGenerator m_random{0u};
    std::optional<ProgramRunner> m_runner;
};

}  // namespace platform
