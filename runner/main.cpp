// The blank runner: reads the programs to run on its standard input and writes what each did on its standard
// output (Runner.h gives both). The program starts it, one process for each judgement, so that nothing a
// learner's C does can touch the program itself.
#include "Defences.h"
#include "Runner.h"
#include "Sandbox.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
// TinyCC leaves a few of its own blocks behind when a source does not compile (the library's error path, which
// ends the compilation by a long jump); the runner ends after its one request, so they are no leak of ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:tcc_mallocz\nleak:tcc_malloc\nleak:tcc_realloc\n";
}
#endif

namespace {

// The runner's status when it could not fence a run and ran nothing of it.
constexpr int UnfencedExit = 3;

runner::Files filesOf(const QJsonValue& value)
{
    runner::Files files;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it)
        files << qMakePair(it.key(), it.value().toString().toUtf8());
    return files;
}

QJsonArray textsOf(const QStringList& texts)
{
    QJsonArray array;
    for (const QString& text : texts)
        array << text;
    return array;
}

QString base64(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

}  // namespace

int main()
{
    // Nothing of the program that started it reaches the programs it runs.
    for (int fd = 3; fd < 1024; ++fd)
        close(fd);
    defences::read();
    sandbox::prepare();
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return 2;
    QJsonParseError error{};
    const QJsonDocument request = QJsonDocument::fromJson(in.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !request.isObject()) {
        fprintf(stderr, "the request is no JSON object: %s\n", qPrintable(error.errorString()));
        return 2;
    }
    QList<int> patterns;
    for (const QJsonValue& pattern : request[QStringLiteral("patterns")].toArray())
        patterns << (pattern.toInt() & 0xff);
    if (patterns.isEmpty())
        patterns = {0xa5, 0x5a};
    // The scratch folder: beneath the one the request names (whose owner removes it, even when the runner is
    // killed), else, or where that one is unusable, in the first place that takes one of TMPDIR, /tmp, /var/tmp,
    // /dev/shm and the working folder.
    QStringList places;
    const QString given = request[QStringLiteral("scratch")].toString();
    if (!given.isEmpty())
        places << given;
    places << QDir::tempPath() << QStringLiteral("/tmp") << QStringLiteral("/var/tmp") << QStringLiteral("/dev/shm")
           << QDir::currentPath();
    std::unique_ptr<QTemporaryDir> scratch;
    for (const QString& place : std::as_const(places)) {
        scratch = std::make_unique<QTemporaryDir>(QDir(place).filePath(QStringLiteral("exam-runner-XXXXXX")));
        if (scratch->isValid())
            break;
    }
    if (!scratch->isValid()) {
        fprintf(stderr, "no scratch folder: %s\n", qPrintable(scratch->errorString()));
        return 2;
    }

    // Where a run cannot be fenced, nothing runs: the reply says so, and the runner ends as one that could not
    // answer (UnfencedExit).
    if (!sandbox::available(QFile::encodeName(scratch->path()).constData())) {
        const QByteArray reply = QJsonDocument(QJsonObject{{QStringLiteral("programs"), QJsonArray()},
                                                           {QStringLiteral("unsandboxed"), true}})
                                     .toJson(QJsonDocument::Compact);
        fwrite(reply.constData(), 1, size_t(reply.size()), stdout);
        fflush(stdout);
        return UnfencedExit;
    }

    QJsonArray reports;
    bool unsandboxed = false;
    int number = 0;
    for (const QJsonValue& entry : request[QStringLiteral("programs")].toArray()) {
        runner::Program program;
        program.source = entry[QStringLiteral("source")].toString().toUtf8();
        program.files = filesOf(entry[QStringLiteral("files")]);
        program.stopAtFailure = entry[QStringLiteral("stop_at_failure")].toBool();
        for (const QJsonValue& runEntry : entry[QStringLiteral("runs")].toArray()) {
            runner::Run run;
            run.input = runEntry[QStringLiteral("input")].toString().toUtf8();
            for (const QJsonValue& argument : runEntry[QStringLiteral("arguments")].toArray())
                run.arguments << argument.toString();
            run.files = filesOf(runEntry[QStringLiteral("files")]);
            run.outputFile = runEntry[QStringLiteral("output_file")].toString();
            program.runs << run;
        }
        const QString folder = scratch->filePath(QString::number(number++));
        const runner::ProgramResult result = runner::compileAndRun(program, patterns, folder);
        QJsonArray runs;
        for (const runner::RunResult& run : result.runs) {
            QJsonObject report{{QStringLiteral("pattern"), run.pattern},
                               {QStringLiteral("end"), run.end},
                               {QStringLiteral("exit_code"), run.exitCode},
                               {QStringLiteral("output"), base64(run.output)},
                               {QStringLiteral("messages"), QString::fromUtf8(run.messages)}};
            if (run.hasFile)
                report.insert(QStringLiteral("file"), base64(run.file));
            if (run.truncated)
                report.insert(QStringLiteral("truncated"), true);
            unsandboxed = unsandboxed || run.end == QStringLiteral("unsandboxed");
            runs << report;
        }
        reports << QJsonObject{{QStringLiteral("compiled"), result.compiled},
                               {QStringLiteral("errors"), textsOf(result.errors)},
                               {QStringLiteral("warnings"), textsOf(result.warnings)},
                               {QStringLiteral("runs"), runs}};
    }
    QJsonObject top{{QStringLiteral("programs"), reports}};
    if (unsandboxed)
        top.insert(QStringLiteral("unsandboxed"), true);
    const QByteArray reply = QJsonDocument(top).toJson(QJsonDocument::Compact);
    fwrite(reply.constData(), 1, size_t(reply.size()), stdout);
    if (fflush(stdout) != 0)
        return 1;
    return unsandboxed ? UnfencedExit : 0;
}
