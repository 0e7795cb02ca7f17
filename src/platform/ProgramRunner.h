// The real runner of a code blank's form (c_reader/BlankRun.h): it makes the paper's program of the blank with the form
// and with the key (c_reader/PaperProgram.h), has the blank runner (runner/Runner.h, a program of its own beside this
// one) compile and run both, each on the question's own data and on every data set, twice with different contents
// of fresh memory, and compares what they did. The form is the same as the key only when its program compiles,
// draws no warning that the key's does not, and in every run ends as the key's does, with the same exit status,
// prints exactly what the key's prints on its standard output and error (and writes the same output file where the
// question has one), reads as much of its standard input and meets its end as often, and leaves the files of its
// folder as the key's leaves them (each there or not, with the same content).
//
// Every start of the runner holds one program: the key's or a form's, never both, so that no form runs in a
// process that held another program's source or runs. Each of the key's programs runs in two starts (each with the
// layout of memory of its own) and counts only when both ran cleanly and alike; so kept, it serves every later form
// and hand-in. A form's program starts once the key's has run, each run within a multiple of the processor time
// that the key's took (with a floor), so that a form without end costs little processor time whatever the
// machine's load. Each start is a process group of its own with its own scratch folder (in the first of TMPDIR,
// /tmp, /var/tmp, /dev/shm that takes a run; the runner's only variable of the environment names it), started
// without waiting: as many at once as the machine has cores, the key's first, and once a form differs from the
// key the rest of its starts are killed, never waited for. A run is stopped by its own limits (processor time, memory,
// output), never by the clock: a form whose run passes its processor time is run once more with a limit far above
// what any right form takes before it is called too slow, so that its verdict is the same on an idle machine and a
// busy one. A start whose processes use no processor time for a long while, waiting for none (stopped, or blocked),
// is ended by a backstop; the hand-in waits for every start it made. Nothing is run, and the form stays as the
// reader of C read it, when the blank has no program, the runner cannot be started, fails, could not fence its
// runs, stalls, or the key's own program does not run cleanly. Only what was decided is kept: a form's judgement
// once its runs told it, the key's runs once two starts agreed; so no form is run twice, and a runner that failed
// leaves nothing behind for the next form. The programs of the forms are made on a thread of work, off the
// window's thread.
#pragma once

#include "c_reader/BlankRun.h"
#include "c_reader/PaperProgram.h"
#include "platform/OffThread.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace platform {

class ProgramRunner final : public blank_run::Runner {
public:
    // What one run of a program did.
    struct RunReport {
        QString end;  // "exit", "crash", "bounds", "limit", "refused", "link" or "none" (runner/Runner.h)
        int exitCode = 0;
        QByteArray output;
        QByteArray messages;  // its standard error
        bool hasFile = false;
        QByteArray file;
        // The runner kept only the start of what the run printed or wrote.
        bool truncated = false;
        // The processor time that the run took, in microseconds.
        qint64 processorUs = 0;
        // How far it read its standard input, and the reads that met its end (each a wait for a key where the
        // input is typed).
        qint64 inputRead = 0;
        int inputEnds = 0;
        // Every file of its folder as it left it: name and digest of its content.
        QMap<QString, QString> files;
    };
    // What the runner did with one program: its warnings without their lines, and each run with each pattern.
    struct ProgramReport {
        bool compiled = false;
        QStringList warnings;
        QList<RunReport> runs;
    };
    // How long, in milliseconds, a start of the runner may use no processor time while none of its processes waits
    // for a processor, before it is ended: far past the runner's own backstop of each child.
    static constexpr int StillMilliseconds = 30000;
    // The most of a reply that is read; a longer one is a failed run of its form.
    static constexpr qint64 ReplyLimit = 4 * 1024 * 1024;

    // `runnerPath`: the blank runner's executable; empty for none (nothing is run).
    // `stillMilliseconds`: the backstop of a start that uses no processor time.
    explicit ProgramRunner(QString runnerPath, int stillMilliseconds = StillMilliseconds);
    ~ProgramRunner() override;

    // The blank runner beside this program's executable, else the one the build tree made; empty when neither is
    // there.
    static QString installedPath();

    // Waits for the judgement.
    blank_run::Outcome judge(const PaperSet& set, int item, const QString& form) override;
    blank_run::Outcome judgeAgainst(const PaperSet& set, int item, const QString& form,
                                    const QString& against) override;
    // Judges the forms without waiting; the answer comes from the event loop.
    void judgeAll(const PaperSet& set, const QList<blank_run::Ask>& asks, QObject* context,
                  std::function<void(const blank_run::Judgements&)> done, blank_run::Progress progress) override;

    // Has the runner compile and run the programs, each run with each pattern of fresh memory, in one start of the
    // runner (each program in a runner process of its own), waiting for it; one report for each program. The first
    // `runAll` programs run every run; of the others, the runs after the first that fails are left out ("none"), as
    // one failure decides. Nothing when the runner could not be started, failed, could not fence its runs, replied
    // more than ReplyLimit or stalled. Each call is a start of its own, with a layout of
    // memory of its own.
    std::optional<QList<ProgramReport>> run(const QList<paper_program::Program>& programs, int runAll) const;

private:
    class Judging;

    QString m_path;
    QHash<QString, blank_run::Outcome> m_judged;
    // The key's runs of one program of a blank, by the key's judgement and the program's place, kept once two
    // starts ran them cleanly and alike.
    QHash<QString, ProgramReport> m_oracles;
    // The parent of the runner's processes that a stopped start lets go before their end: they go with the runner
    // at the latest, after the judgings.
    std::unique_ptr<QObject> m_endings;
    // The watch of the starts under way for a start that uses no processor time.
    std::unique_ptr<QObject> m_still;
    // The parent of the judgings under way: they end with the runner.
    std::unique_ptr<QObject> m_judgings;
    // Where the programs of the forms are made; its end waits for work under way.
    std::unique_ptr<OffThread> m_work;
};

}  // namespace platform
