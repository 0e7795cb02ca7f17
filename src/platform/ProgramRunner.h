// The real runner of a code blank's form (rules/BlankRun.h): it makes the paper's program of the blank with the form
// and with the key (rules/PaperProgram.h), has the blank runner (runner/Runner.h, a program of its own beside this
// one) compile and run both, each on the question's own data and on every data set, twice with different contents
// of fresh memory, and compares what they did. The form is the same as the key only when its program compiles,
// draws no warning that the key's does not, ends by its exit in every run and prints exactly what the key's prints
// in the same run (and writes the same output file where the question has one). Nothing is run, and the form stays
// as the reader of C read it, when the blank has no program, the runner cannot be started or does not answer in
// time, or the key's own program does not run cleanly. Every judgement and every key's runs are kept, so no form
// is run twice.
#pragma once

#include "rules/BlankRun.h"
#include "rules/PaperProgram.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

class ProgramRunner final : public blank_run::Runner {
public:
    // What one run of a program did.
    struct RunReport {
        QString end;  // "exit", "crash", "bounds", "limit", "refused", "link" or "none" (runner/Runner.h)
        QByteArray output;
        bool hasFile = false;
        QByteArray file;
    };
    // What the runner did with one program: its warnings without their lines, and each run with each pattern.
    struct ProgramReport {
        bool compiled = false;
        QStringList warnings;
        QList<RunReport> runs;
    };

    // `runnerPath`: the blank runner's executable; empty for none (nothing is run).
    explicit ProgramRunner(QString runnerPath);

    // The blank runner beside this program's executable, else the one the build tree made; empty when neither is
    // there.
    static QString installedPath();

    blank_run::Outcome judge(const PaperSet& set, int item, const QString& form) override;

    // Has the runner compile and run the programs, each run with each pattern of fresh memory, in one start of the
    // runner; one report for each program. The first `runAll` programs run every run; of the others, the runs after
    // the first that fails are left out ("none"), as one failure decides. Nothing when the runner could not be
    // started, failed, or did not answer within its time.
    std::optional<QList<ProgramReport>> run(const QList<paper_program::Program>& programs, int runAll) const;

private:
    QString m_path;
    QHash<QString, blank_run::Outcome> m_judged;
    QHash<QString, std::optional<QList<ProgramReport>>> m_keys;
};

}  // namespace platform
