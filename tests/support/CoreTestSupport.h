// What every test shares, the tests of the core among them, which see only the core and Qt Core: the run of
// the test classes of an executable, the check of a loader's refusal, the folder of the test sources and the
// windows of the list of windows by their names.
#pragma once

#include "rules/WindowIds.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

namespace test_support {

// Registers a test class with the executable's main; every registered class runs in turn.
// Run one class alone by naming it as the first argument.
int registerTestClass(const char* name, std::function<std::unique_ptr<QObject>()> factory);

// Runs the registered test classes with the program's arguments (the first naming one class runs it alone);
// returns the exit code of the executable.
int runTestClasses(QStringList arguments);

}  // namespace test_support

#define EXAM_TEST(Class)                                                                                               \
    static const int exam_test_registered_##Class =                                                                    \
        test_support::registerTestClass(#Class, [] { return std::unique_ptr<QObject>(new Class); });

// Runs a loader on a malformed bank, which it must refuse: a ContentError whose message holds `message`,
// at `line` (any line from 1 when -1; 0 for the file as a whole) of `file` (any file when empty). Fails
// the test otherwise.
void expectContentError(const std::function<void()>& load, const QString& message, int line = -1,
                        const QString& file = QString());

// The directory of the test sources, for fixture banks.
QString testSourceDir();

// The names of the windows of the list of windows, in its order.
QStringList windowNames();
// The id of the window of that name ("Form16") in the list of windows; fails the test when no window has it.
std::optional<WindowId> windowId(const QString& name);
// The name of the written exam window that holds a paper set by the set table; empty for none.
QString examWindowNameForSet(const QString& paperSetName);
