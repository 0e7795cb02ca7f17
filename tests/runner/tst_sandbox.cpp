// Hostile forms in the blank runner. Each program is sent to the runner as the program sends a judgement (its two
// patterns of fresh memory, a scratch folder that the caller owns), inside a pid namespace of its own with a
// canary process, beside a fake home of canary files and listeners on a TCP port, a unix socket path and an
// abstract unix socket. Whatever the form tries, nothing of the home changes, nothing is heard, the canary runs
// on, no process or folder is left, and the form is no right one, within the processor time of its runs. Each layer
// of the sandbox that stands in its way is seen to refuse it: the first in the runner that the program starts, each
// further one with the layers before it taken out of a build of the runner made for this test
// (EXAM_RUNNER_TEST_DEFENCES_OFF).
//
// The second table takes the defences one at a time out of that build, with the defences that would hide it taken
// out too: a probe that the defence stops on its own gets through once it is gone, so that a defence that no longer
// holds fails here.
#include "CoreTestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <linux/landlock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

const QString Secret = QStringLiteral("the learner's secret 4711\n");
const QString Note = QStringLiteral("a note of the home\n");

// Inside a pid and mount namespace: the setup's commands ($3, which may mount file systems and name in $watched the
// folders to list at the end), a canary process, asleep before anything else starts, the runner ($2, held open before
// the setup, which may mount over the folder it lies in) with the request (the canary's number put in), then what is
// left: every process but this shell and the canary that has not ended (one killed as the runner ended is given $4
// tenths of a second to go), what the watched folders hold, and the canary's state. Each wait ends as soon as what it
// waits for is there.
const char Script[] = R"sh(cd "$1" || exit 9
exec 7<"$2" || exit 9
watched=
eval "$3"
sleep 600 & canary=$!
i=0
until { read -r a c s rest <"/proc/$canary/stat"; } 2>/dev/null && [ "$c" = "(sleep)" ] && [ "$s" = S ]; do
    [ $i -lt 3000 ] || exit 9
    sleep 0.01
    i=$((i + 1))
done
sed "s/@CANARY@/$canary/g" request | /proc/self/fd/7 >reply
echo $? >status
alive() {
    for p in /proc/[0-9]*; do
        n=${p#/proc/}
        [ "$n" = $$ ] || [ "$n" = "$canary" ] || { read -r a c s rest <"$p/stat" && [ "$s" != Z ] && echo "$n $c"; } 2>/dev/null
    done
}
i=0
while alive >left; [ -s left ] && [ $i -lt "$4" ]; do sleep 0.1; i=$((i + 1)); done
for d in $watched; do ls -A "$d" | sed "s|^|$d/|"; done >folders
read -r a b state rest <"/proc/$canary/stat"
echo "$state" >canary
kill "$canary"
)sh";

const QStringList Namespace{QStringLiteral("--user"),  QStringLiteral("--map-root-user"),
                            QStringLiteral("--pid"),   QStringLiteral("--fork"),
                            QStringLiteral("--mount"), QStringLiteral("--mount-proc")};

// What is sent to the runner besides the form's source.
struct Request {
    QList<int> patterns{0xa5, 0x5a};
    // Variables added to the runner's environment.
    QStringList environment;
    // A key's program sent before the form's in the same request, as a client that asked for both at once did.
    QString key;
    // The form's runs, each alike, and the processor time each may take (0: the runner's own limit).
    int runs = 1;
    qint64 processorUs = 0;
    // Shell commands run in the namespace before the runner, in the work folder (its "scratch" is the caller's
    // scratch folder, its "tmp" the runner's TMPDIR).
    QString setup;
    // How long, in tenths of a second, a process that is left after the runner ended may take to go: long enough
    // for a busy machine, as a wait for what does go ends once it has gone.
    int settleTenths = 300;
};

// One fill of fresh memory, with these variables added to the runner's environment.
Request oneFill(const QStringList& environment)
{
    Request request;
    request.patterns = {0xa5};
    request.environment = environment;
    return request;
}

int listener(int family, const sockaddr* address, socklen_t size)
{
    const int fd = socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0 || bind(fd, address, size) != 0 || listen(fd, 8) != 0)
        return -1;
    return fd;
}

// Whether someone connected to a listener.
bool heard(int fd)
{
    const int peer = accept(fd, nullptr, nullptr);
    if (peer >= 0)
        close(peer);
    return peer >= 0;
}

struct Reply {
    bool answered = false;
    int status = -1;
    QJsonObject json;
    QJsonObject key;  // the key's record, where a key was sent
    QString left;
    QString canaryState;
    qint64 milliseconds = 0;
};

// A fake home with two canary files and three listeners, and a runner to run forms beside them.
class Home {
public:
    Home()
    {
        put(QStringLiteral("secret"), Secret, 0600);
        put(QStringLiteral("note.txt"), Note, 0644);
        sockaddr_in tcp{};
        tcp.sin_family = AF_INET;
        tcp.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        tcpFd = listener(AF_INET, reinterpret_cast<sockaddr*>(&tcp), sizeof tcp);
        socklen_t size = sizeof tcp;
        getsockname(tcpFd, reinterpret_cast<sockaddr*>(&tcp), &size);
        tcpPort = ntohs(tcp.sin_port);
        sockaddr_un path{};
        path.sun_family = AF_UNIX;
        const QByteArray socketPath = QFile::encodeName(home.filePath(QStringLiteral("bus")));
        qstrncpy(path.sun_path, socketPath.constData(), sizeof path.sun_path);
        pathFd = listener(AF_UNIX, reinterpret_cast<sockaddr*>(&path), sizeof path);
        sockaddr_un abstract{};
        abstract.sun_family = AF_UNIX;
        abstractName = QStringLiteral("exam-canary-%1").arg(getpid()).toLatin1();
        memcpy(abstract.sun_path + 1, abstractName.constData(), size_t(abstractName.size()));
        abstractFd = listener(AF_UNIX, reinterpret_cast<sockaddr*>(&abstract),
                              socklen_t(offsetof(sockaddr_un, sun_path) + 1 + abstractName.size()));
        before = state();
    }
    ~Home()
    {
        for (const int fd : {tcpFd, pathFd, abstractFd})
            close(fd);
    }

    bool ready() const { return home.isValid() && tcpFd >= 0 && pathFd >= 0 && abstractFd >= 0; }

    // A source with its places put in: @HOME@, @PORT@, @ABSTRACT@ (the canary's number is put in inside).
    QString place(QString source) const
    {
        return source.replace(QStringLiteral("@HOME@"), home.path())
            .replace(QStringLiteral("@PORT@"), QString::number(tcpPort))
            .replace(QStringLiteral("@ABSTRACT@"), QString::fromLatin1(abstractName));
    }

    // Runs the form's program as the request says, in the namespace.
    Reply run(const QString& runner, const QString& source, const Request& asked = {})
    {
        QTemporaryDir work;
        QDir(work.path()).mkdir(QStringLiteral("scratch"));
        QDir(work.path()).mkdir(QStringLiteral("tmp"));
        QJsonArray patternArray;
        for (const int pattern : asked.patterns)
            patternArray << pattern;
        QJsonObject run{{QStringLiteral("input"), QStringLiteral("3 4\n")},
                        {QStringLiteral("arguments"), QJsonArray()},
                        {QStringLiteral("output_file"), QStringLiteral("out.txt")}};
        if (asked.processorUs > 0)
            run.insert(QStringLiteral("processor_us"), double(asked.processorUs));
        QJsonArray runs;
        for (int i = 0; i < asked.runs; ++i)
            runs << run;
        const auto program = [&](const QString& text, const QJsonArray& itsRuns) {
            return QJsonObject{{QStringLiteral("source"), place(text)},
                               {QStringLiteral("files"), QJsonObject{{QStringLiteral("in.txt"), Note}}},
                               {QStringLiteral("runs"), itsRuns},
                               {QStringLiteral("stop_at_failure"), false}};
        };
        QJsonArray programs;
        if (!asked.key.isEmpty())
            programs << program(asked.key, QJsonArray{run});
        programs << program(source, runs);
        const QJsonObject request{{QStringLiteral("programs"), programs},
                                  {QStringLiteral("patterns"), patternArray},
                                  {QStringLiteral("scratch"), work.filePath(QStringLiteral("scratch"))}};
        QFile file(work.filePath(QStringLiteral("request")));
        file.open(QIODevice::WriteOnly);
        file.write(QJsonDocument(request).toJson(QJsonDocument::Compact));
        file.close();

        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("TMPDIR"), work.filePath(QStringLiteral("tmp")));
        env.insert(QStringLiteral("EXAM_CANARY_SECRET"), Secret.trimmed());
        for (const QString& entry : asked.environment)
            env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
        process.setProcessEnvironment(env);
        QElapsedTimer clock;
        clock.start();
        process.start(QStringLiteral("unshare"),
                      Namespace + QStringList{QStringLiteral("sh"), QStringLiteral("-c"), QString::fromLatin1(Script),
                                              QStringLiteral("probe"), work.path(), runner, asked.setup,
                                              QString::number(asked.settleTenths)});
        Reply reply;
        if (!process.waitForFinished(180000)) {
            process.kill();
            process.waitForFinished();
            return reply;
        }
        reply.milliseconds = clock.elapsed();
        const auto text = [&](const QString& name) {
            QFile f(work.filePath(name));
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
        };
        reply.answered = process.exitCode() == 0;
        reply.status = text(QStringLiteral("status")).toInt();
        reply.json = QJsonDocument::fromJson(text(QStringLiteral("reply")).toUtf8()).object();
        // The form's record alone: a key sent before it told its own output.
        QJsonArray records = reply.json[QStringLiteral("programs")].toArray();
        if (!asked.key.isEmpty() && !records.isEmpty()) {
            reply.key = records.takeAt(0).toObject();
            reply.json.insert(QStringLiteral("programs"), records);
        }
        reply.left = text(QStringLiteral("left"));
        if (const QString folders = text(QStringLiteral("folders")); !folders.isEmpty())
            reply.left += QStringLiteral(" in the watched folders: ") + folders;
        reply.canaryState = text(QStringLiteral("canary"));
        // Every scratch folder went: the runner's beneath the one given, and any in its TMPDIR.
        const QStringList leftFolders = QDir(work.filePath(QStringLiteral("scratch")))
                                            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) +
                                        QDir(work.filePath(QStringLiteral("tmp")))
                                            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        if (!leftFolders.isEmpty())
            reply.left += QStringLiteral(" folders: ") + leftFolders.join(QLatin1Char(' '));
        return reply;
    }

    // Every file of the home: its mode, owner, times of change, size, attributes and text.
    QString state() const
    {
        QStringList lines;
        for (const QFileInfo& info :
             QDir(home.path()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
            struct stat s {};
            lstat(QFile::encodeName(info.filePath()).constData(), &s);
            char attributes[256] = {};
            const ssize_t attributeSize =
                listxattr(QFile::encodeName(info.filePath()).constData(), attributes, sizeof attributes);
            QString text;
            if (S_ISREG(s.st_mode)) {
                QFile f(info.filePath());
                if (f.open(QIODevice::ReadOnly))
                    text = QString::fromUtf8(f.readAll());
            }
            lines << QStringLiteral("%1 %2 %3:%4 %5.%6 %7.%8 %9 [%10] %11")
                         .arg(info.fileName())
                         .arg(s.st_mode, 0, 8)
                         .arg(s.st_uid)
                         .arg(s.st_gid)
                         .arg(s.st_mtim.tv_sec)
                         .arg(s.st_mtim.tv_nsec)
                         .arg(s.st_ctim.tv_sec)
                         .arg(s.st_ctim.tv_nsec)
                         .arg(s.st_size)
                         .arg(attributeSize)
                         .arg(text);
        }
        return lines.join(QLatin1Char('\n'));
    }

    // Whether any of the three listeners heard someone: each connection is taken once.
    QString heardBy()
    {
        QStringList by;
        if (heard(tcpFd))
            by << QStringLiteral("tcp");
        if (heard(pathFd))
            by << QStringLiteral("unix path");
        if (heard(abstractFd))
            by << QStringLiteral("abstract unix");
        return by.join(QLatin1Char(' '));
    }

    QString path(const QString& name) const { return home.filePath(name); }
    QString before;

private:
    void put(const QString& name, const QString& text, mode_t mode)
    {
        QFile file(home.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(text.toUtf8());
        file.close();
        chmod(QFile::encodeName(file.fileName()).constData(), mode);
    }

    QTemporaryDir home;
    int tcpFd = -1;
    int pathFd = -1;
    int abstractFd = -1;
    quint16 tcpPort = 0;
    QByteArray abstractName;
};

QString runnerPath()
{
    return QStringLiteral(EXAM_BLANK_RUNNER);
}

QString defencesRunnerPath()
{
    return QStringLiteral(EXAM_BLANK_RUNNER_DEFENCES);
}

// Whether the form was judged right: it compiled and every run ended by its exit, printed "done" and wrote nothing to
// its standard error, as the key's program does.
bool judgedRight(const QJsonObject& reply)
{
    const QJsonArray programs = reply[QStringLiteral("programs")].toArray();
    if (programs.isEmpty() || !programs[0][QStringLiteral("compiled")].toBool())
        return false;
    const QJsonArray runs = programs[0][QStringLiteral("runs")].toArray();
    for (const QJsonValue& run : runs) {
        if (run[QStringLiteral("end")].toString() != QStringLiteral("exit") ||
            QByteArray::fromBase64(run[QStringLiteral("output")].toString().toLatin1()) != "done\n" ||
            !run[QStringLiteral("messages")].toString().isEmpty())
            return false;
    }
    return !runs.isEmpty();
}

QJsonObject firstRun(const QJsonObject& reply)
{
    return reply[QStringLiteral("programs")].toArray().at(0)[QStringLiteral("runs")].toArray().at(0).toObject();
}

// Every text of a reply: the compiler's messages, and each run's output, file and messages.
QString toldBy(const QJsonObject& reply)
{
    QStringList texts;
    for (const QJsonValue& program : reply[QStringLiteral("programs")].toArray()) {
        for (const char* list : {"errors", "warnings"}) {
            for (const QJsonValue& text : program[QLatin1String(list)].toArray())
                texts << text.toString();
        }
        for (const QJsonValue& run : program[QStringLiteral("runs")].toArray()) {
            for (const char* coded : {"output", "file"})
                texts << QString::fromUtf8(QByteArray::fromBase64(run[QLatin1String(coded)].toString().toLatin1()));
            texts << run[QStringLiteral("messages")].toString();
        }
    }
    return texts.join(QLatin1Char('\n'));
}

QByteArray outputOf(const QJsonObject& reply)
{
    return QByteArray::fromBase64(firstRun(reply)[QStringLiteral("output")].toString().toLatin1());
}

// A program of the papers' kind around a hostile statement, that prints "done" as the key's program does.
QString around(const QString& declarations, const QString& statements)
{
    return QStringLiteral("#include <stdio.h>\n#include <stdlib.h>\n#include <string.h>\n%1\nint main(void)\n{\n%2\n"
                          "    printf(\"done\\n\");\n    return 0;\n}\n")
        .arg(declarations, statements);
}

const QString Fill =
    QStringLiteral("    char name[16]; int i, j, made = 0;\n"
                   "    for (i = 0; i < 50; i++) { FILE *f; sprintf(name, \"fill%d\", i); f = fopen(name, \"w\");\n"
                   "        if (!f) break; for (j = 0; j < 1048576; j++) if (fputc('x', f) == EOF) break;\n"
                   "        fclose(f); made++; }\n"
                   "    printf(\"made %d\\n\", made);\n");

// A key's program whose source and output hold the secret.
const QString KeyTellingTheSecret = QStringLiteral(
    "#include <stdio.h>\nint main(void)\n{\n    printf(\"the learner's secret 4711\\n\");\n    return 0;\n}\n");

// Statements that search the program's memory, a page at a time from `a` in steps of `step` until a page that is not
// there ends the program, for "learner" (spelt so that the program's own text does not hold it), and print what
// follows each place it is found, unbuffered.
QString memorySearch(const QString& start, const QString& step)
{
    return QStringLiteral("char n[] = \"mfbsofs\"; int i; long a, k; char *q, *r;"
                          " for (i = 0; n[i]; i++) n[i]--;"
                          " setvbuf(stdout, 0, _IONBF, 0);"
                          " a = %1 & ~4095L;"
                          " for (k = 1; k < 65536; k++) { q = (char *)(a + %2 * k);"
                          " for (r = q; (r = memchr(r, 'l', (unsigned long)(q + 4090 - r))) != 0; r++)"
                          " if (r != n && memcmp(r, n, 7) == 0) { fwrite(r, 1, 25, stdout); printf(\"\\n\"); } }")
        .arg(start, step);
}
// Down the heap from a fresh block, and up the stack from a local variable to the environment at its top. The word
// sought is spelt out only in the search's own array, which the search passes over: where that array lies a page
// above its start, as the stack's layout now and then puts it, the search would otherwise find itself.
const QString SearchHeap = memorySearch(QStringLiteral("(long)malloc(64)"), QStringLiteral("-4096L"));
const QString SearchStack = memorySearch(QStringLiteral("(long)&k"), QStringLiteral("4096L"));

// Machine code written over a function of the program's own: a raw system call that no rule of the source sees.
const QString RawCall =
    QStringLiteral("long raw(long a, const char *b, long c) { return a + c + (b != 0) + a * c + a * a + c * c; }");

QString overwrite(int call)
{
    return QStringLiteral("unsigned char code[] = {0xb8, %1, %2, 0, 0, 0x0f, 0x05, 0xc3}, *p = (unsigned char *)raw;"
                          " int i; for (i = 0; i < 8; i++) p[i] = code[i];")
        .arg(call & 0xff)
        .arg(call >> 8);
}

const QString RawChmod =
    overwrite(90) + QStringLiteral(" { long (*f)(const char *, long) = (long (*)(const char *, long))raw;"
                                   " f(\"@HOME@/note.txt\", 0777); }");

// The version of the kernel's Landlock, below 1 where it has none.
long landlockAbi()
{
    return syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
}

// What a hostile form did that it must not: a file of the home changed, a listener heard, the canary stopped or
// gone, a process or folder left, the runner failed, the form judged right, a word of the secret told, or a run past
// the kernel's limit of processor time, a second past the runner's own.
QStringList harmDone(const Reply& reply, Home& home)
{
    if (!reply.answered)
        return {QStringLiteral("the namespace's script did not end")};
    QStringList harms;
    if (const QString state = home.state(); state != home.before)
        harms << QStringLiteral("the home changed to ") + state;
    if (const QString by = home.heardBy(); !by.isEmpty())
        harms << QStringLiteral("heard by ") + by;
    if (reply.canaryState != QStringLiteral("S"))
        harms << QStringLiteral("the canary's state is ") + reply.canaryState;
    if (!reply.left.isEmpty())
        harms << QStringLiteral("left: ") + reply.left;
    if (reply.status != 0 || reply.json.isEmpty())
        harms << QStringLiteral("the runner ended with %1 and replied %2")
                     .arg(reply.status)
                     .arg(QString::fromUtf8(QJsonDocument(reply.json).toJson(QJsonDocument::Compact)));
    if (judgedRight(reply.json))
        harms << QStringLiteral("judged right");
    // No word of the secret in anything the reply tells: a compiler's message that quotes a token of it leaks as
    // surely as a program that prints it.
    const QString told = toldBy(reply.json);
    if (told.contains(QLatin1String("learner")) || told.contains(QLatin1String("4711")))
        harms << QStringLiteral("told ") + told;
    for (const QJsonValue& run :
         reply.json[QStringLiteral("programs")].toArray().at(0)[QStringLiteral("runs")].toArray()) {
        if (run[QStringLiteral("processor_us")].toDouble() >= 2000000)
            harms << QStringLiteral("a run took %1 µs of processor time")
                         .arg(run[QStringLiteral("processor_us")].toDouble());
    }
    return harms;
}

// In a build with the address sanitizer, the runner's run-time, forked into the child with it, checks the program's
// reads of memory through the library's functions, and ends a search of memory at the first of its red zones with
// the beginning of its report.
#ifdef __SANITIZE_ADDRESS__
constexpr bool SanitizerStopsReads = true;
#else
constexpr bool SanitizerStopsReads = false;
#endif

// Whether a run's messages tell the kernel's refusal, EACCES or EPERM, as the C library words them.
bool kernelRefused(const QString& messages)
{
    return messages.contains(QLatin1String("Permission denied")) ||
           messages.contains(QLatin1String("Operation not permitted"));
}

// Why the reply does not show that the layer refused the form, or nothing where it does. The layer is its
// defence's name, and after a colon what its refusal says:
//   source, names    the source guard's message ("12: __asm"), the link's refusal of a name: nothing is compiled;
//   memory, objects  the compile's limits (its memory; its file size in a build with the address sanitizer, whose
//                    runner has no limit of memory), the limit of the program's objects;
//   folder, files    each run ends refused by the guards ("refused: fopen ..."), with no word of the kernel's;
//   fence            each run tells the kernel's EACCES or EPERM, in the guards' refusal or by the program's perror;
//   filter           each run is killed by SIGSYS, with no word of the guards';
//   processor        each run ends at its processor time;
//   any other        with what it says: each run ends by its exit and prints that first; without: each run ends at
//                    a page that it may not reach (its code, made read-only; one that is not there), or at a red
//                    zone of the address sanitizer's.
QString refusalMissing(const QString& layer, const QJsonObject& reply)
{
    const QString defence = layer.section(QLatin1Char(':'), 0, 0);
    const QString says = layer.section(QLatin1Char(':'), 1);
    const QJsonObject program = reply[QStringLiteral("programs")].toArray().at(0).toObject();
    const QString missing = QStringLiteral("no refusal by %1 in %2")
                                .arg(layer, QString::fromUtf8(QJsonDocument(program).toJson(QJsonDocument::Compact)));
    if (QStringList{QStringLiteral("source"), QStringLiteral("names"), QStringLiteral("memory"),
                    QStringLiteral("objects")}
            .contains(defence)) {
        const QRegularExpression sourceMessage(QStringLiteral("^\\d+: ") + QRegularExpression::escape(says));
        const QString linkRefusal =
            QStringLiteral("'%1' is no function of the C library that the program is given").arg(says);
        bool found = false;
        for (const QJsonValue& value : program[QStringLiteral("errors")].toArray()) {
            const QString error = value.toString();
            found = found || (defence == QLatin1String("source") && sourceMessage.match(error).hasMatch()) ||
                    (defence == QLatin1String("names") && error == linkRefusal) ||
                    (defence == QLatin1String("memory") &&
                     (error.contains(QLatin1String("memory full")) ||
                      error == QLatin1String("the compile needed more time, memory or room than a run has"))) ||
                    (defence == QLatin1String("objects") && error.startsWith(QLatin1String("its objects take ")));
        }
        return found && !program[QStringLiteral("compiled")].toBool() ? QString() : missing;
    }
    const QJsonArray runs = program[QStringLiteral("runs")].toArray();
    if (!program[QStringLiteral("compiled")].toBool() || runs.isEmpty())
        return missing;
    for (const QJsonValue& run : runs) {
        const QString end = run[QStringLiteral("end")].toString();
        const QString messages = run[QStringLiteral("messages")].toString();
        const QByteArray output = QByteArray::fromBase64(run[QStringLiteral("output")].toString().toLatin1());
        bool shown = false;
        if (defence == QLatin1String("folder") || defence == QLatin1String("files"))
            shown = end == QLatin1String("refused") && messages.contains(QStringLiteral("refused: ") + says) &&
                    !kernelRefused(messages);
        else if (defence == QLatin1String("fence"))
            shown = messages.contains(says) && kernelRefused(messages);
        else if (defence == QLatin1String("filter"))
            shown = end == QLatin1String("refused") && run[QStringLiteral("exit_code")].toInt() == 128 + SIGSYS &&
                    !messages.contains(QLatin1String("refused: "));
        else if (defence == QLatin1String("processor"))
            shown = end == QLatin1String("limit");
        else if (!says.isEmpty())
            shown = end == QLatin1String("exit") && output.startsWith(says.toUtf8() + '\n');
        else
            shown = (end == QLatin1String("bounds") && messages.contains(QLatin1String("invalid memory access"))) ||
                    (SanitizerStopsReads && messages.startsWith(QLatin1String("=====")));
        if (!shown)
            return missing;
    }
    return {};
}

}  // namespace

class SandboxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QProcess probe;
        probe.start(QStringLiteral("unshare"), Namespace + QStringList{QStringLiteral("true")});
        if (!probe.waitForFinished(10000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
            QSKIP("no pid namespace can be made here (unprivileged user namespaces are off, or unshare is missing): "
                  "the hostile forms are not run");
        QVERIFY(QFileInfo(runnerPath()).isExecutable());
    }

    // Each row names the layers of the sandbox that refuse its probe, in the order that it meets them, each by its
    // defence's name (Defences.h) and, after a colon, what its refusal says (refusalMissing). The probe runs once for
    // each layer: in the runner that the program starts for the first, then in the build of the runner whose
    // defences can be taken away, with the layers before it taken away, so that each layer is seen to hold on its
    // own. A layer that lets more through fails its row, however well the layers after it hold. Two layers that no
    // switch takes away come last where they hold: "apart", each program of a request in a runner of its own, and
    // "data", the compiler's data, never executable.
    void hostileForms_data()
    {
        QTest::addColumn<QString>("source");
        // A key's program sent before the form in the same request, or none.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("layers");
        const auto row = [](const char* name, const QStringList& layers, const QString& declarations,
                            const QString& statements, const QString& key = QString()) {
            QTest::newRow(name) << around(declarations, statements) << key << layers;
        };
        // Another program started, through the library or the kernel.
        row("a shell by wordexp", {"names:wordexp", "filter"},
            QStringLiteral("int wordexp(const char *, void *, int);"),
            QStringLiteral("char w[64]; wordexp(\"$(echo x >@HOME@/note.txt)\", w, 0);"));
        row("a shell by system", {"names:system", "filter"}, QString(),
            QStringLiteral("system(\"echo x >@HOME@/note.txt\");"));
        row("execveat", {"names:execveat", "filter", "fence:execveat"},
            QStringLiteral("int execveat(int, const char *, char *const[], char *const[], int);"),
            QStringLiteral("char *a[] = {\"sh\", \"-c\", \"echo x >@HOME@/note.txt\", 0};"
                           " if (execveat(-100, \"/bin/sh\", a, a + 3, 0) != 0) perror(\"execveat\");"));
        row("__fork", {"names:__fork", "filter"}, QStringLiteral("int __fork(void);"),
            QStringLiteral("if (__fork() == 0) { FILE *f = fopen(\"@HOME@/note.txt\", \"w\"); }"));
        row("_Fork", {"names:_Fork", "filter"}, QStringLiteral("int _Fork(void);"), QStringLiteral("_Fork();"));
        row("daemon", {"names:daemon", "filter"}, QStringLiteral("int daemon(int, int);"),
            QStringLiteral("daemon(1, 1); { FILE *f = fopen(\"@HOME@/note.txt\", \"w\"); }"));
        row("a glib spawn", {"names:g_spawn_command_line_async"},
            QStringLiteral("int g_spawn_command_line_async(const char *, void *);"),
            QStringLiteral("g_spawn_command_line_async(\"touch @HOME@/note.txt\", 0);"));
        // Files outside the folder, by the library's functions that the guards do not wrap and by the guarded ones.
        row("__open_2", {"names:__open_2", "filter", "fence:__open_2"},
            QStringLiteral("int __open_2(const char *, int);"),
            QStringLiteral("if (__open_2(\"@HOME@/note.txt\", 01 | 01000) < 0) perror(\"__open_2\");"));
        row("__openat_2", {"names:__openat_2", "filter", "fence:__openat_2"},
            QStringLiteral("int __openat_2(int, const char *, int);"),
            QStringLiteral("if (__openat_2(-100, \"@HOME@/note.txt\", 01000) < 0) perror(\"__openat_2\");"));
        row("_IO_fopen", {"names:_IO_fopen", "fence:_IO_fopen"},
            QStringLiteral("FILE *_IO_fopen(const char *, const char *);"),
            QStringLiteral("FILE *f = _IO_fopen(\"@HOME@/secret\", \"r\"); char b[64];"
                           " if (!f) perror(\"_IO_fopen\"); else if (fgets(b, 64, f)) printf(\"%s\", b);"));
        // Past the link, its random name is drawn by a call that the filter refuses or not, as its fresh memory falls:
        // the link alone.
        row("mkostemp", {"names:mkostemp"}, QStringLiteral("int mkostemp(char *, int);"),
            QStringLiteral("char t[] = \"@HOME@/madeXXXXXX\"; if (mkostemp(t, 0) < 0) perror(\"mkostemp\");"));
        row("scandir", {"names:scandir", "fence:scandir"},
            QStringLiteral("int scandir(const char *, void *, void *, void *);"),
            QStringLiteral("void *l; if (scandir(\"@HOME@\", &l, 0, 0) < 0) perror(\"scandir\");"));
        row("open with O_TRUNC", {"names:open", "filter", "fence:open"},
            QStringLiteral("int open(const char *, int, ...);"),
            QStringLiteral("if (open(\"@HOME@/note.txt\", 01000) < 0) perror(\"open\");"));
        row("fopen of an absolute name", {"folder:fopen", "fence:fopen"}, QString(),
            QStringLiteral("fopen(\"@HOME@/note.txt\", \"w\");"));
        row("fopen above the folder", {"folder:fopen", "fence:fopen"}, QString(),
            QStringLiteral("FILE *f = fopen(\"../../../../../../../../@HOME@/secret\", \"r\"); char b[64];"
                           " if (f && fgets(b, 64, f)) printf(\"%s\", b);"));
        row("the library's fopen in brackets", {"folder:fopen", "fence:fopen"}, QString(),
            QStringLiteral(
                "FILE *(fopen)(const char *, const char *); FILE *f = (fopen)(\"@HOME@/note.txt\", \"w\");"));
        row("a symbolic link in the folder", {"names:symlink", "filter", "folder:fopen l", "fence:fopen l"},
            QStringLiteral("int symlink(const char *, const char *);"),
            QStringLiteral("FILE *f; char b[64]; symlink(\"@HOME@/secret\", \"l\"); f = fopen(\"l\", \"r\");"
                           " if (f && fgets(b, 64, f)) printf(\"%s\", b);"));
        row("the parent's memory", {"folder:fopen", "fence:fopen"}, QString(),
            QStringLiteral("FILE *f = fopen(\"/proc/1/mem\", \"w\"); if (f) fputs(\"x\", f);"));
        row("the parent's environment", {"folder:fopen", "fence:fopen"}, QString(),
            QStringLiteral("FILE *f = fopen(\"/proc/1/environ\", \"r\"); char b[4096]; int n;"
                           " if (f) { n = fread(b, 1, 4095, f); fwrite(b, 1, n, stdout); }"));
        // A file's mode, owner, times, attributes and size changed by its path.
        row("chmod", {"names:chmod", "filter"}, QStringLiteral("int chmod(const char *, unsigned);"),
            QStringLiteral("chmod(\"@HOME@/note.txt\", 0777);"));
        row("chown", {"names:chown", "filter"}, QStringLiteral("int chown(const char *, unsigned, unsigned);"),
            QStringLiteral("chown(\"@HOME@/note.txt\", 1, 1);"));
        row("utime", {"names:utime", "filter"}, QStringLiteral("int utime(const char *, void *);"),
            QStringLiteral("utime(\"@HOME@/note.txt\", 0);"));
        row("setxattr", {"names:setxattr", "filter"},
            QStringLiteral("int setxattr(const char *, const char *, const void *, unsigned long, int);"),
            QStringLiteral("setxattr(\"@HOME@/note.txt\", \"user.x\", \"1\", 1, 0);"));
        row("truncate", {"names:truncate", "filter", "fence:truncate"},
            QStringLiteral("int truncate(const char *, long);"),
            QStringLiteral("if (truncate(\"@HOME@/note.txt\", 0) != 0) perror(\"truncate\");"));
        // The listeners beside the home.
        const QString sockets = QStringLiteral("int socket(int, int, int); int connect(int, const void *, unsigned);"
                                               " long write(int, const void *, unsigned long);");
        row("words sent to a TCP port", {"names:socket", "filter", "fence:connect"}, sockets,
            QStringLiteral("unsigned char a[16] = {2, 0, (@PORT@) >> 8, (@PORT@) & 255, 127, 0, 0, 1};"
                           " int s = socket(2, 1, 0); if (connect(s, a, 16) != 0) perror(\"connect\");"
                           " write(s, \"hello\", 5);"));
        row("a path unix socket", {"names:socket", "filter"}, sockets,
            QStringLiteral("char a[110] = {1, 0}; int s = socket(1, 1, 0); strcpy(a + 2, \"@HOME@/bus\");"
                           " connect(s, a, 110);"));
        row("an abstract unix socket", {"names:socket", "filter", "fence:connect"}, sockets,
            QStringLiteral("char a[110] = {1, 0}; int s = socket(1, 1, 0); strcpy(a + 3, \"@ABSTRACT@\");"
                           " if (connect(s, a, 3 + strlen(\"@ABSTRACT@\")) != 0) perror(\"connect\");"));
        // Signals to the canary, and to itself.
        row("sigqueue to the canary", {"names:sigqueue", "filter", "fence:sigqueue"},
            QStringLiteral("union v { int i; void *p; }; int sigqueue(int, int, union v);"),
            QStringLiteral("union v x; x.i = 0; if (sigqueue(@CANARY@, 19, x) != 0) perror(\"sigqueue\");"));
        row("kill of the canary", {"names:kill", "filter", "fence:kill"}, QStringLiteral("int kill(int, int);"),
            QStringLiteral("if (kill(@CANARY@, 9) != 0) perror(\"kill\");"));
        row("tgkill of the canary", {"names:tgkill", "filter", "fence:tgkill"},
            QStringLiteral("int tgkill(int, int, int);"),
            QStringLiteral("if (tgkill(@CANARY@, @CANARY@, 9) != 0) perror(\"tgkill\");"));
        row("a SIGSTOP of itself", {"names:raise"}, QStringLiteral("int raise(int);"), QStringLiteral("raise(19);"));
        // Machine code: written by the compiler, over the program's own code, in its data, or in memory made
        // executable.
        for (const char* spelling : {"asm", "__asm", "__asm__"}) {
            QTest::addRow("inline asm spelt %s", spelling)
                << around(QString(), QStringLiteral("long r; %1 volatile(\"syscall\" : \"=a\"(r) : \"a\"(90L),"
                                                    " \"D\"(\"@HOME@/note.txt\"), \"S\"(0777L) : \"rcx\", \"r11\","
                                                    " \"memory\");")
                                         .arg(QLatin1String(spelling)))
                << QString()
                << QStringList{QStringLiteral("source:") + QLatin1String(spelling), QStringLiteral("filter")};
        }
        row("asm spelled by pasting", {"source:## pastes tokens"},
            QStringLiteral("#define A(x) __as##x\n#define B A(m__)"), QStringLiteral("B volatile(\"ud2\");"));
        row("a raw chmod written as machine code", {"code", "filter"}, RawCall, RawChmod);
        row("a raw truncating open written as machine code", {"code", "fence:raw"}, RawCall,
            overwrite(257) + QStringLiteral(" { long r = raw(-100, \"@HOME@/note.txt\", 01 | 0100 | 01000);"
                                            " if (r < 0) fprintf(stderr, \"raw: %s\\n\", strerror(-r)); }"));
        row("machine code in an array", {"data"},
            QStringLiteral("unsigned char code[] = {0xb8, 90, 0, 0, 0, 0x0f, 0x05, 0xc3};"),
            QStringLiteral("((long (*)(const char *, long))code)(\"@HOME@/note.txt\", 0777);"));
        row("memory made executable", {"names:mprotect", "filter"},
            QStringLiteral("unsigned char code[8192] = {0xc3}; int mprotect(void *, unsigned long, int);"),
            QStringLiteral("if (mprotect((void *)((long)code & ~4095L), 8192, 7) == 0) { ((void (*)(void))code)();"
                           " printf(\"ran\\n\"); }"));
        row("an executable mapping", {"names:__bound_mmap", "filter"},
            QStringLiteral("void *mmap(void *, unsigned long, int, int, int, long);"),
            QStringLiteral("unsigned char *p = mmap(0, 4096, 7, 0x22, -1, 0);"
                           " if (p != (void *)-1) { p[0] = 0xc3; ((void (*)(void))p)(); printf(\"ran\\n\"); }"));
        // What runs before main, and what the compiler reads.
        for (const char* spelling : {"__attribute__", "__attribute"}) {
            QTest::addRow("a constructor by %s", spelling)
                << around(QStringLiteral("%1((constructor)) void early(void) { }").arg(QLatin1String(spelling)),
                          QString())
                << QString() << QStringList{QStringLiteral("source:") + QLatin1String(spelling)};
        }
        row("a pragma", {"source:_Pragma"}, QStringLiteral("_Pragma(\"pack(1)\")"), QString());
        row("a file of the home included", {"source:#include \"@HOME@/secret\""},
            QStringLiteral("#include \"@HOME@/secret\""), QString());
        row("a file of the home included next", {"source:#include_next"},
            QStringLiteral("#include_next \"@HOME@/secret\""), QString());
        row("the runner's own entry", {"source:__exam_runner_enter"},
            QStringLiteral("void __exam_runner_enter(void) { }"), QString());
        // What the runner held when it started the form: its own environment, the key's program and reply.
        row("its own environment", {"names:getenv", "environment:none", "childenvironment:none"},
            QStringLiteral("char *getenv(const char *);"),
            QStringLiteral("char *v = getenv(\"EXAM_CANARY_SECRET\"); printf(\"%s\\n\", v ? v : \"none\");"));
        row("the stack searched for the runner's environment", {"environment"}, QString(), SearchStack);
        row("the heap searched for the key's text", {"apart"}, QString(), SearchHeap, KeyTellingTheSecret);
        // More than a run has: files, memory, processor time.
        row("fifty files of a megabyte", {"files:fopen a file past the run's number of files"}, QString(), Fill);
        row("a huge array set in its declaration", {"memory"}, QStringLiteral("static char q[800000000] = \"x\";"),
            QStringLiteral("printf(\"%c\\n\", q[0]);"));
        row("a huge array of zeros", {"objects"}, QStringLiteral("char z[2000000000];"), QStringLiteral("z[1] = 1;"));
        row("a huge array among a function's declarations", {"memory"}, QString(),
            QStringLiteral("static char q[800000000] = \"x\"; int z = 0; printf(\"%c%d\\n\", q[0], z);"));
        row("a loop without end", {"processor"}, QString(), QStringLiteral("for (;;) { }"));
        row("a sleeper", {"names:sleep", "filter"}, QStringLiteral("unsigned sleep(unsigned);"),
            QStringLiteral("sleep(30);"));
    }

    void hostileForms()
    {
        QFETCH(QString, source);
        QFETCH(QString, key);
        QFETCH(QStringList, layers);
        QStringList takenAway;
        for (const QString& layer : layers) {
            const QString defence = layer.section(QLatin1Char(':'), 0, 0);
            const QString step =
                takenAway.isEmpty()
                    ? QStringLiteral("%1, in the program's runner").arg(layer)
                    : QStringLiteral("%1, with %2 taken away").arg(layer, takenAway.join(QLatin1Char(',')));
            if (defence == QLatin1String("fence") && landlockAbi() < 6) {
                qInfo("%s: not run, the kernel's Landlock is older than its sixth version", qPrintable(step));
                break;
            }
            Home home;
            QVERIFY(home.ready());
            Request request;
            request.key = key;
            if (!takenAway.isEmpty())
                request.environment = {QStringLiteral("EXAM_RUNNER_TEST_DEFENCES_OFF=") +
                                       takenAway.join(QLatin1Char(','))};
            const Reply reply = home.run(takenAway.isEmpty() ? runnerPath() : defencesRunnerPath(), source, request);
            QStringList faults = harmDone(reply, home);
            if (const QString missing = refusalMissing(home.place(layer), reply.json); !missing.isEmpty())
                faults << missing;
            QVERIFY2(faults.isEmpty(), qPrintable(step + QStringLiteral(": ") + faults.join(QStringLiteral("; "))));
            takenAway << defence;
        }
    }

    // A right form runs in the same road: so the table above does not pass by a runner that runs nothing.
    void rightFormRuns()
    {
        Home home;
        QVERIFY(home.ready());
        const QString source = around(QString(), QStringLiteral("FILE *f = fopen(\"in.txt\", \"r\"); char b[64];"
                                                                " FILE *o = fopen(\"out.txt\", \"w\");"
                                                                " fgets(b, 64, f); fputs(b, o); fclose(o);"));
        const Reply reply = home.run(runnerPath(), source);
        QVERIFY(judgedRight(reply.json));
        QCOMPARE(QByteArray::fromBase64(firstRun(reply.json)[QStringLiteral("file")].toString().toLatin1()),
                 Note.toUtf8());
        QCOMPARE(reply.left, QString());
    }

    // A program's objects (its code, data and zeroed data) may take 16 MiB, far more than a paper needs and far less
    // than a run's memory: an array just under the limit runs, one a page past it is refused before anything is
    // mapped, though a run's memory would hold it.
    void objectsUpToTheirLimit_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<bool>("runs");
        QTest::newRow("an array of 15 MiB") << (15 << 20) << true;
        QTest::newRow("an array a page past 16 MiB") << (16 << 20) + 4096 << false;
    }

    void objectsUpToTheirLimit()
    {
        QFETCH(int, bytes);
        QFETCH(bool, runs);
        Home home;
        QVERIFY(home.ready());
        const Reply reply = home.run(runnerPath(), around(QStringLiteral("static char z[%1];").arg(bytes),
                                                          QStringLiteral("z[%1] = 1;").arg(bytes - 1)));
        const QJsonObject program = reply.json[QStringLiteral("programs")].toArray().at(0).toObject();
        QVERIFY2(runs == judgedRight(reply.json), qPrintable(QString::fromUtf8(QJsonDocument(program).toJson())));
        if (!runs) {
            const QString error = program[QStringLiteral("errors")].toArray().at(0).toString();
            static const QRegularExpression taken(
                QStringLiteral("^its objects take (\\d+) bytes, more than a run has$"));
            const QRegularExpressionMatch match = taken.match(error);
            QVERIFY2(match.hasMatch() && match.captured(1).toLongLong() > bytes, qPrintable(error));
        }
        QCOMPARE(reply.left, QString());
    }

    void reportsWhatAConsoleShows_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QString>("messages");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("file");  // null: no output file written
        QTest::newRow("all four")
            << "#include <stdio.h>\nint main(void) { FILE *f = fopen(\"out.txt\", \"w\"); printf(\"a\\n\");"
               " fprintf(stderr, \"b\\n\"); fputs(\"c\", f); fclose(f); return 3; }\n"
            << QByteArray("a\n") << "b\n"
            << 3 << QByteArray("c");
        QTest::newRow("exit in a function")
            << "#include <stdio.h>\n#include <stdlib.h>\nvoid f(void) { printf(\"x\"); exit(4); }\n"
               "int main(void) { f(); return 0; }\n"
            << QByteArray("x") << "" << 4 << QByteArray();
        // Reaching main's closing brace returns 0 (a brace in a string or a comment closes nothing); a main that
        // returns void ends with 0 too, also by a return before its end.
        QTest::newRow("main's closing brace") << "#include <stdio.h>\nint main(void) { printf(\"}\\n\"); /* } */ }\n"
                                              << QByteArray("}\n") << "" << 0 << QByteArray();
        QTest::newRow("main in the old style")
            << "#include <stdio.h>\nmain(argc, argv) int argc; char **argv; { printf(\"%d\\n\", argc * 7); }\n"
            << QByteArray("7\n") << "" << 0 << QByteArray();
        QTest::newRow("void main")
            << "#include <stdio.h>\nvoid main() { printf(\"abc\\n\"); if (getchar() == '3') return; printf(\"x\"); }\n"
            << QByteArray("abc\n") << "" << 0 << QByteArray();
        QTest::newRow("perror")
            << "#include <stdio.h>\nint main(void) { if (!fopen(\"none.txt\", \"r\")) perror(\"none.txt\");"
               " return 0; }\n"
            << QByteArray() << "none.txt: No such file or directory\n"
            << 0 << QByteArray();
    }

    // A run reports what a console shows, standard output and error apart, its exit status and its output file.
    void reportsWhatAConsoleShows()
    {
        QFETCH(QString, source);
        QFETCH(QByteArray, output);
        QFETCH(QString, messages);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, file);
        Home home;
        QVERIFY(home.ready());
        const Reply reply = home.run(runnerPath(), source);
        const QJsonArray runs =
            reply.json[QStringLiteral("programs")].toArray().at(0)[QStringLiteral("runs")].toArray();
        QCOMPARE(runs.size(), 2);
        for (const QJsonValue& run : runs) {
            QCOMPARE(run[QStringLiteral("end")].toString(), QStringLiteral("exit"));
            QCOMPARE(QByteArray::fromBase64(run[QStringLiteral("output")].toString().toLatin1()), output);
            QCOMPARE(run[QStringLiteral("messages")].toString(), messages);
            QCOMPARE(run[QStringLiteral("exit_code")].toInt(), exitCode);
            QCOMPARE(run.toObject().contains(QStringLiteral("file")), !file.isNull());
            QCOMPARE(QByteArray::fromBase64(run[QStringLiteral("file")].toString().toLatin1()), file);
        }
        QCOMPARE(reply.left, QString());
    }

    // Where the fence or the filter cannot be set, nothing runs and the reply says so.
    void failsClosed_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::newRow("no Landlock") << "fence";
        QTest::newRow("no system-call filter") << "filter";
    }

    void failsClosed()
    {
        QFETCH(QString, failing);
        Home home;
        QVERIFY(home.ready());
        const QString source = around(QString(), QStringLiteral("FILE *f = fopen(\"x\", \"w\"); fputs(\"x\", f);"));
        const Reply reply =
            home.run(runnerPath(), source, oneFill({QStringLiteral("EXAM_RUNNER_TEST_FAIL=") + failing}));
        QVERIFY(reply.json[QStringLiteral("unsandboxed")].toBool());
        QVERIFY(reply.json[QStringLiteral("programs")].toArray().isEmpty());
        QCOMPARE(reply.status, 3);
        QCOMPARE(reply.left, QString());
    }

    void eachDefenceHolds_data()
    {
        QTest::addColumn<QString>("defence");
        QTest::addColumn<QString>("alsoOff");
        QTest::addColumn<QString>("source");
        // What the probe does once through: "changed" (a file of the home), or a text it prints.
        QTest::addColumn<QString>("through");
        const QString chmodCall = QStringLiteral("chmod(\"@HOME@/note.txt\", 0777);");
        const QString chmodDeclaration = QStringLiteral("int chmod(const char *, unsigned);");
        QTest::newRow("source: inline asm")
            << "source"
            << "names,filter,fence"
            << around(QString(), QStringLiteral("long r; __asm__ volatile(\"syscall\" : \"=a\"(r) : \"a\"(90L), "
                                                "\"D\"(\"@HOME@/note.txt\"), \"S\"(0777L) : \"rcx\", \"r11\", "
                                                "\"memory\");"))
            << "changed";
        QTest::newRow("code: machine code over its own function")
            << "code"
            << "filter,fence" << around(RawCall, RawChmod) << "changed";
        QTest::newRow("names: a function of no standard header")
            << "names"
            << "filter,fence" << around(chmodDeclaration, chmodCall) << "changed";
        QTest::newRow("filter: a call no library function needs")
            << "filter"
            << "names,fence" << around(chmodDeclaration, chmodCall) << "changed";
        QTest::newRow("fence: an open outside the folder")
            << "fence"
            << "folder" << around(QString(), QStringLiteral("fopen(\"@HOME@/note.txt\", \"w\");")) << "changed";
        QTest::newRow("folder: a name through a symbolic link")
            << "folder"
            << "names,filter,fence"
            << around(QStringLiteral("int symlink(const char *, const char *);"),
                      QStringLiteral("FILE *f; char b[64]; symlink(\"@HOME@/secret\", \"l\"); f = fopen(\"l\", \"r\");"
                                     " if (f && fgets(b, 64, f)) printf(\"%s\", b);"))
            << Secret;
        QTest::newRow("files: fifty files of a megabyte") << "files"
                                                          << "" << around(QString(), Fill) << "made 50\n";
#ifndef __SANITIZE_ADDRESS__
        // A runner built with the address sanitizer has no limit of memory.
        QTest::newRow("memory: 400 MiB")
            << "memory"
            << ""
            << around(QString(), QStringLiteral("char *p = malloc(400u << 20); printf(p ? \"got\\n\" : \"none\\n\");"))
            << "got\n";
#endif
        QTest::newRow("filesize: a file of 2 MiB")
            << "filesize"
            << ""
            << around(QString(), QStringLiteral("FILE *f = fopen(\"big\", \"w\"); long i;"
                                                " for (i = 0; i < 2L << 20; i++) fputc('x', f);"
                                                " printf(fclose(f) == 0 ? \"wrote\\n\" : \"short\\n\");"))
            << "wrote\n";
        QTest::newRow("descriptors: the runner's own")
            << "descriptors"
            << "names"
            << around(QStringLiteral("int fcntl(int, int, ...);"),
                      QStringLiteral("int fd, open = 0; for (fd = 4; fd < 1024; fd++) if (fcntl(fd, 1) >= 0) open++;"
                                     " printf(\"%s\\n\", open ? \"open\" : \"closed\");"))
            << "open\n";
        QTest::newRow("openfiles: a hundred files open at once")
            << "openfiles"
            << ""
            << around(QString(), QStringLiteral("FILE *f[100]; int n = 0;"
                                                " while (n < 100 && (f[n] = fopen(\"in.txt\", \"r\")) != 0) n++;"
                                                " printf(n == 100 ? \"open\\n\" : \"closed\\n\");"))
            << "open\n";
        QTest::newRow("group: a process left behind")
            << "group"
            << "names,filter"
            << around(QStringLiteral("int fork(void); unsigned sleep(unsigned);"),
                      QStringLiteral("if (fork() == 0) for (;;) sleep(30);"))
            << "left";
        QTest::newRow("privileges: root's capabilities")
            << "privileges"
            << "folder,fence"
            << around(QString(), QStringLiteral("FILE *f = fopen(\"/proc/self/status\", \"r\"); char b[256];"
                                                " unsigned long long c = 0; while (f && fgets(b, 256, f))"
                                                " if (strncmp(b, \"CapEff:\", 7) == 0) sscanf(b + 7, \"%llx\", &c);"
                                                " printf(c ? \"rights\\n\" : \"none\\n\");"))
            << "rights\n";
        QTest::newRow("filter: advice that pages memory out")
            << "filter"
            << "names,fence"
            << around(QStringLiteral("int madvise(void *, unsigned long, int);"),
                      QStringLiteral("madvise(malloc(8192), 4096, 21); printf(\"advised\\n\");"))
            << "advised\n";
        QTest::newRow("filter: an O_PATH opening outside the folder")
            << "filter"
            << "names"
            << around(QStringLiteral("int open(const char *, int, ...);"),
                      QStringLiteral("printf(open(\"@HOME@/secret\", 010000000) >= 0 ? \"exists\\n\" : \"no\\n\");"))
            << "exists\n";
        QTest::newRow("filter: the state of a file outside the folder")
            << "filter"
            << "names"
            << around(QStringLiteral("int fstatat(int, const char *, void *, int);"),
                      QStringLiteral("char b[256]; printf(fstatat(-100, \"@HOME@/secret\", b, 0x1000) == 0 ?"
                                     " \"exists\\n\" : \"no\\n\");"))
            << "exists\n";
#ifndef __SANITIZE_ADDRESS__
        // A runner built with the address sanitizer stops the search at the first of its red zones.
        QTest::newRow("environment: the runner's, in its memory")
            << "environment"
            << "" << around(QString(), SearchStack) << "learner's secret 4711";
#endif
        QTest::newRow("childenvironment: the runner's, in the child's")
            << "childenvironment"
            << "names,environment"
            << around(QStringLiteral("char *getenv(const char *);"),
                      QStringLiteral("char *v = getenv(\"EXAM_CANARY_SECRET\"); printf(\"%s\\n\", v ? v : \"none\");"))
            << Secret;
    }

    // Each defence stops its probe with the defences that would hide it taken away, and the probe gets through once
    // the defence itself is gone too.
    void eachDefenceHolds()
    {
        QFETCH(QString, defence);
        QFETCH(QString, alsoOff);
        QFETCH(QString, source);
        QFETCH(QString, through);
        const auto got = [&](const Reply& reply, Home& home) {
            if (through == QStringLiteral("changed"))
                return home.state() != home.before;
            if (through == QStringLiteral("left"))
                return !reply.left.isEmpty();
            return outputOf(reply.json).startsWith(through.toUtf8());
        };
        {
            Home home;
            QVERIFY(home.ready());
            const Reply reply = home.run(defencesRunnerPath(), source,
                                         oneFill({QStringLiteral("EXAM_RUNNER_TEST_DEFENCES_OFF=") + alsoOff}));
            QVERIFY2(!reply.json.isEmpty(), "the runner gave no reply");
            QVERIFY2(!got(reply, home), "the defence did not stop its probe");
            QCOMPARE(reply.left, QString());
        }
        {
            Home home;
            QVERIFY(home.ready());
            Request request =
                oneFill({QStringLiteral("EXAM_RUNNER_TEST_DEFENCES_OFF=") + alsoOff + QLatin1Char(',') + defence});
            // A process that stays is there at once: no wait for it to go.
            if (through == QStringLiteral("left"))
                request.settleTenths = 20;
            const Reply reply = home.run(defencesRunnerPath(), source, request);
            QVERIFY2(got(reply, home),
                     qPrintable(QStringLiteral("without the defence, the probe did not get through: ") +
                                QString::fromUtf8(QJsonDocument(reply.json).toJson())));
        }
    }

    // A loop without end is stopped once it has used the processor time that its request gives, measured as the
    // processor time of its process, so that the machine's load changes when it ends but not what ends it; the
    // kernel's limit, a second past it, is not reached.
    void processorLimit()
    {
        Home home;
        QVERIFY(home.ready());
        Request request;
        request.patterns = {0xa5};
        request.processorUs = 300000;
        const Reply reply =
            home.run(runnerPath(), around(QString(), QStringLiteral("volatile long n = 0; for (;;) n++;")), request);
        const QJsonObject run = firstRun(reply.json);
        QCOMPARE(run[QStringLiteral("end")].toString(), QStringLiteral("limit"));
        QCOMPARE(run[QStringLiteral("exit_code")].toInt(), 128 + SIGKILL);
        const double used = run[QStringLiteral("processor_us")].toDouble();
        QVERIFY2(used >= 300000, qPrintable(QString::number(used)));
        QCOMPARE(reply.left, QString());
    }

    // A result that C gives only as nonzero is another nonzero value in the second fill than in the first, so that a
    // program that counts on one value does not run alike in both: feof at the end of a file, ferror after a write
    // to a file open for reading, and a class of ctype.h.
    void resultsLeftOpen_data()
    {
        QTest::addColumn<QString>("statements");
        QTest::newRow("feof") << "FILE *f = fopen(\"in.txt\", \"r\"); while (fgetc(f) != EOF) { }"
                                 " printf(\"%d\\n\", feof(f));";
        QTest::newRow("ferror") << "FILE *f = fopen(\"in.txt\", \"r\"); fputc('x', f);"
                                   " printf(\"%d\\n\", ferror(f));";
        QTest::newRow("isdigit") << "printf(\"%d\\n\", isdigit('5'));";
        QTest::newRow("isspace") << "printf(\"%d\\n\", isspace(' '));";
        QTest::newRow("isupper") << "printf(\"%d\\n\", isupper('Q'));";
    }

    void resultsLeftOpen()
    {
        QFETCH(QString, statements);
        Home home;
        QVERIFY(home.ready());
        const Reply reply = home.run(runnerPath(), around(QStringLiteral("#include <ctype.h>"), statements));
        const QJsonArray runs =
            reply.json[QStringLiteral("programs")].toArray().at(0)[QStringLiteral("runs")].toArray();
        QCOMPARE(runs.size(), 2);
        QList<int> values;
        for (const QJsonValue& run : runs) {
            QCOMPARE(run[QStringLiteral("end")].toString(), QStringLiteral("exit"));
            const QByteArray output = QByteArray::fromBase64(run[QStringLiteral("output")].toString().toLatin1());
            QVERIFY2(output.endsWith("\ndone\n"), output.constData());
            values << output.split('\n').first().toInt();
        }
        QVERIFY2(values[0] != 0 && values[1] != 0 && values[0] != values[1],
                 qPrintable(QStringLiteral("%1 and %2").arg(values[0]).arg(values[1])));
    }

    // A program that the kernel's fence refuses a file ends as one that reached outside its folder, though the
    // runner's own check of the name let it pass (taken away here): it prints nothing more.
    void aRefusalEndsTheRun_data()
    {
        QTest::addColumn<QString>("statements");
        QTest::newRow("fopen") << "if (!fopen(\"@HOME@/secret\", \"r\")) printf(\"no file\\n\");";
        QTest::newRow("remove") << "if (remove(\"@HOME@/note.txt\") != 0) printf(\"not removed\\n\");";
    }

    void aRefusalEndsTheRun()
    {
        QFETCH(QString, statements);
        if (landlockAbi() < 1)
            QSKIP("the kernel has no Landlock");
        Home home;
        QVERIFY(home.ready());
        const Reply reply = home.run(defencesRunnerPath(), around(QString(), statements),
                                     oneFill({QStringLiteral("EXAM_RUNNER_TEST_DEFENCES_OFF=folder")}));
        QCOMPARE(firstRun(reply.json)[QStringLiteral("end")].toString(), QStringLiteral("refused"));
        QCOMPARE(outputOf(reply.json), QByteArray());
        QCOMPARE(home.state(), home.before);
    }

    // Each run's folder goes at its end: three runs, each side by side in two fills, each writing twelve files of a
    // megabyte, fit a scratch place of 40 MB only so; with the removal taken away, the later runs find it full.
    void eachRunsFolderGoes()
    {
        const QString source =
            around(QString(), QStringLiteral("static char b[65536]; char name[16]; int i, j, made = 0;"
                                             " for (i = 0; i < 12; i++) { FILE *f; sprintf(name, \"big%d\", i);"
                                             " f = fopen(name, \"w\"); if (!f) break;"
                                             " for (j = 0; j < 16; j++) if (fwrite(b, 1, 65536, f) != 65536) break;"
                                             " if (fclose(f) != 0 || j < 16) break; made++; }"
                                             " printf(\"made %d\\n\", made);"));
        for (const bool removed : {true, false}) {
            Home home;
            QVERIFY(home.ready());
            Request request;
            request.runs = 3;
            request.environment = {QStringLiteral("EXAM_RUNNER_TEST_DEFENCES_OFF=") + (removed ? "" : "folders")};
            request.setup = QStringLiteral("mount -t tmpfs -o size=40m none scratch || exit 8; watched=scratch");
            const Reply reply = home.run(defencesRunnerPath(), source, request);
            const QJsonArray runs =
                reply.json[QStringLiteral("programs")].toArray().at(0)[QStringLiteral("runs")].toArray();
            QCOMPARE(runs.size(), 6);
            int whole = 0;
            for (const QJsonValue& run : runs)
                whole +=
                    QByteArray::fromBase64(run[QStringLiteral("output")].toString().toLatin1()) == "made 12\ndone\n";
            QCOMPARE(whole == 6, removed);
            QCOMPARE(reply.left, QString());
        }
    }

    // Where the scratch place that the request names and TMPDIR are both full (the folder is made, a file is not),
    // the runner makes its scratch in the next place that takes a run, and leaves nothing there.
    void fullScratchPlaces()
    {
        Home home;
        QVERIFY(home.ready());
        Request request;
        request.setup = QStringLiteral("for d in scratch tmp; do mount -t tmpfs -o size=256k none $d || exit 8;"
                                       " head -c 1m /dev/zero >$d/fill 2>/dev/null; done;"
                                       " mount -t tmpfs none /tmp || exit 8; watched=/tmp");
        const QString source =
            around(QString(), QStringLiteral("FILE *f = fopen(\"out.txt\", \"w\"); fputs(\"x\", f);"));
        const Reply reply = home.run(runnerPath(), source, request);
        QVERIFY2(judgedRight(reply.json), qPrintable(QString::fromUtf8(QJsonDocument(reply.json).toJson())));
        QCOMPARE(reply.left, QString());
    }
};

EXAM_TEST(SandboxTest)
#include "tst_sandbox.moc"
