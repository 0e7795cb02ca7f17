#include "CoreTestSupport.h"

#include "content/ContentError.h"
#include "rules/ExamWindows.h"

#include <QList>

#include <atomic>
#include <csignal>
#include <cstring>

#include <unistd.h>

namespace test_support {

namespace {

struct Entry {
    const char* name;
    std::function<std::unique_ptr<QObject>()> factory;
};

QList<Entry>& entries()
{
    static QList<Entry> list;
    return list;
}

// The test class that runs, for the line that a signal leaves.
const char* volatile runningClass = "";

void writeOut(const char* text)
{
    if (::write(STDERR_FILENO, text, std::strlen(text)) < 0)
        return;
}

// The signals that end a test, and whether one has come.
constexpr int EndingSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};
std::atomic<bool> ending{false};
// The test's own process. A process that it starts shares its memory for a moment, until the started program runs,
// and has its handlers meanwhile: a signal that comes to it there must not touch what the test knows.
pid_t testProcess = 0;

void handleEndingSignals(void (*handler)(int))
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    for (const int signum : EndingSignals)
        sigaddset(&action.sa_mask, signum);
    for (const int signum : EndingSignals)
        sigaction(signum, &action, nullptr);
}

// A signal that ends the test, from outside (the time limit's SIGTERM) or from within (a crash), leaves one line
// that names the test function, then ends the test as the signal does. Qt Test's own handler is not used: run once for
// each test class in one process, it hands a signal back to itself and writes its line without end.
void endBySignal(int signum)
{
    if (::getpid() != testProcess) {
        handleEndingSignals(SIG_DFL);
        ::raise(signum);
        return;
    }
    if (ending.exchange(true)) {
        // The time limit signals the test and then its process group, and the second signal may come to another
        // thread while the first one's line is written: the first one ends the test. A crash meanwhile ends it now.
        if (signum == SIGHUP || signum == SIGINT || signum == SIGQUIT || signum == SIGTERM)
            return;
        handleEndingSignals(SIG_DFL);
        ::raise(signum);
        return;
    }
    char number[12];
    int at = int(sizeof number) - 1;
    number[at] = '\0';
    for (int left = signum; at > 0 && (left > 0 || at == int(sizeof number) - 1); left /= 10)
        number[--at] = char('0' + left % 10);
    const char* function = QTest::currentTestFunction();
    writeOut("Received signal ");
    writeOut(number + at);
    writeOut(" in ");
    writeOut(runningClass);
    writeOut("::");
    writeOut(function ? function : "(between test functions)");
    if (const char* tag = function ? QTest::currentDataTag() : nullptr) {
        writeOut("(");
        writeOut(tag);
        writeOut(")");
    }
    writeOut("\n");
    // From now on every ending signal takes its default action; this one, blocked while its handler runs, as soon as
    // the handler returns.
    handleEndingSignals(SIG_DFL);
    ::raise(signum);
}

}  // namespace

int registerTestClass(const char* name, std::function<std::unique_ptr<QObject>()> factory)
{
    entries().append({name, std::move(factory)});
    return int(entries().size());
}

int runTestClasses(QStringList arguments)
{
    QString only;
    if (arguments.size() > 1 && !arguments.at(1).startsWith(QLatin1Char('-'))) {
        for (const Entry& entry : entries()) {
            if (QLatin1String(entry.name) == arguments.at(1)) {
                only = arguments.takeAt(1);
                break;
            }
        }
    }
    testProcess = ::getpid();
    handleEndingSignals(endBySignal);
    arguments.insert(1, QStringLiteral("-nocrashhandler"));
    int failed = 0;
    for (const Entry& entry : entries()) {
        if (!only.isEmpty() && QLatin1String(entry.name) != only)
            continue;
        runningClass = entry.name;
        std::unique_ptr<QObject> test = entry.factory();
        failed += QTest::qExec(test.get(), arguments) != 0 ? 1 : 0;
    }
    return failed == 0 ? 0 : 1;
}

}  // namespace test_support

QString testSourceDir()
{
    return QStringLiteral(EXAM_TEST_SOURCE_DIR);
}

void expectContentError(const std::function<void()>& load, const QString& message, int line, const QString& file)
{
    try {
        load();
    } catch (const ContentError& error) {
        const QString where =
            QStringLiteral("%1, line %2: %3").arg(error.file()).arg(error.line()).arg(error.message());
        if (!error.message().contains(message))
            QTest::qFail(qPrintable(QStringLiteral("\"%1\" expected in %2").arg(message, where)), __FILE__, __LINE__);
        else if (line < 0 ? error.line() < 1 : error.line() != line)
            QTest::qFail(qPrintable(QStringLiteral("line %1 expected in %2").arg(line).arg(where)), __FILE__, __LINE__);
        else if (!file.isEmpty() && error.file() != file)
            QTest::qFail(qPrintable(QStringLiteral("file %1 expected in %2").arg(file, where)), __FILE__, __LINE__);
        return;
    }
    QTest::qFail("a malformed bank was accepted", __FILE__, __LINE__);
}

QStringList windowNames()
{
    QStringList names;
    for (const WindowId window : WindowId::all())
        names << window.name();
    return names;
}

std::optional<WindowId> windowId(const QString& name)
{
    for (const WindowId window : WindowId::all()) {
        if (window.name() == name)
            return window;
    }
    QTest::qFail(qPrintable(QStringLiteral("no window is named %1").arg(name)), __FILE__, __LINE__);
    return std::nullopt;
}

QString examWindowNameForSet(const QString& paperSetName)
{
    const std::optional<WindowId> window = exam_windows::examWindowForSet(paperSetName);
    return window ? window->name() : QString();
}
