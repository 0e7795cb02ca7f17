// What the tests of the windows share, beyond what every test shares: a harness that holds one run of the
// program on a fake platform, and user actions on controls found by name.
#pragma once

#include "CoreTestSupport.h"
#include "FakePlatform.h"

#include "content/ContentLibrary.h"
#include "forms/Design.h"
#include "forms/FormRegistry.h"
#include "forms/FormWindow.h"

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

class QTimer;

// One run of the program: a fake platform, a content library and the registry with every window known. Each action
// of the learner is a step of scrambled_captions (ScrambledCaptions.h).
class Harness {
public:
    // contentRoot: a folder of fixture banks laid out like content/, or the built-in banks.
    explicit Harness(const QString& contentRoot = ContentLibrary::builtInRoot());
    ~Harness();

    // Candidate folders of the run go to a temporary folder: platform.candidateRootPath is its
    // subfolder "wexam", which does not exist at first.
    QTemporaryDir candidateFolders;
    FakePlatform platform;
    ContentLibrary content;
    FormRegistry registry;

    // The windows of the run by their names ("Form16"), each reached by its id, which the list of windows gives
    // for the name; a name that no window has fails the test. form loads the window when it is not loaded.
    FormWindow* form(const QString& name);
    template <class Window> Window* form(const QString& name) { return qobject_cast<Window*>(form(name)); }
    FormWindow* show(const QString& name);
    template <class Window> Window* show(const QString& name) { return qobject_cast<Window*>(show(name)); }
    void hide(const QString& name);
    void unload(const QString& name);
    // The window when it is loaded, or nullptr; never loads.
    FormWindow* loaded(const QString& name) const;
    bool isLoaded(const QString& name) const { return loaded(name) != nullptr; }
    // A control of a window (loading the window when needed); fails the test when it does not exist.
    QWidget* control(const QString& form, const QString& name);
    template <class T> T* control(const QString& form, const QString& name)
    {
        return qobject_cast<T*>(control(form, name));
    }
    QString text(const QString& form, const QString& name) { return forms::textOf(control(form, name)); }
    // The texts of several controls of a window, in the order named.
    QStringList texts(const QString& form, const QStringList& names);
    // Clicks a button, option button, clickable label or list item as the user does with the mouse: the control
    // must be on screen (the test fails otherwise); a disabled one takes the click and does nothing.
    void click(const QString& form, const QString& name);
    // Replaces the text of a text box as if typed.
    void type(const QString& form, const QString& name, const QString& text);
    // Types with the keyboard, one key event a character, into a box of a visible window: the window is
    // made active and the box takes the focus, Ctrl+A selects what it holds, and the typed text replaces it.
    // A character beyond ASCII comes as the key event of an input method's commit does, with its text only.
    void typeKeys(const QString& form, const QString& name, const QString& text);
    // Types with the keyboard into the control that has the focus, where its cursor stands: nothing is selected
    // first. Characters beyond ASCII come as typeKeys sends them.
    void typeHere(const QString& text);
    // Makes the item of that text a combo box's choice and tells the box's window of the pick, as a pick from the
    // drop-down list does, whether the window is on screen or not.
    void choose(const QString& form, const QString& name, const QString& item);
    // Picks the item of that text from the drop-down list of a combo box on screen, as the learner does: F4 opens
    // the list, which shows the item, and a click of the mouse on the item picks it. Fails the test when the list
    // does not open or the click picks nothing.
    void pickFromList(const QString& form, const QString& name, const QString& item);
    // Picks the item of that name from the menus of a window on screen, as the user does (the test fails when the
    // window is not on screen); a disabled item does nothing.
    void trigger(const QString& form, const QString& item);
    // Whether a timer of a window (loading the window when needed) is running; fails the test when the
    // window has no such timer.
    bool timerRuns(const QString& form, const QString& timer);
    // Lets a timer of a window run out `times` times, as the event loop does: its timeout signal, each
    // time only while the window is loaded and the timer runs; fails the test otherwise.
    void fireTimer(const QString& form, const QString& timer, int times = 1);
    // Roads that the tests of several areas walk. A written paper on the set named, opened as the shell opens
    // it: for training by the paper-set window's "确定", for a timed exam by the exam notes' "开始考试并计时".
    void openWrittenPaper(const QString& paperSetName, bool training);
    // The chapter browser on screen with a chapter and a row of its section list chosen, as the user leaves it.
    void openBrowserOn(int chapter, int section);
    // From the main menu's "模拟考试" to the mock-exam menu's "确定" with its options chosen: the type
    // (Option2_0 笔试, Option2_1 上机) and the mode (Option1_0 训练, Option1_1 考试).
    void chooseMockExam(const QString& typeOption, const QString& modeOption);

    // The session's exam type and study mode by their captions ("笔试", "训练"): the values that the session
    // holds, which the paper-set window's Label3 and Label4 must show (the test fails where they do not).
    QStringList sessionMode();

    // The windows of the run that are loaded, by name, sorted: each window that the registry holds under its id.
    QStringList loadedForms() const;
    // The windows on screen, sorted by name.
    QStringList visibleForms() const;
    // Every window of the run that is still there, loaded or unloaded but not yet deleted, by name, sorted, one
    // entry a window: a window loaded within a step shows here even when the step unloaded it again (the tests run
    // no event loop, so it stays until flushDeletes).
    QStringList windowsAlive() const;
    // Lets the windows unloaded so far be deleted.
    static void flushDeletes();
    // Puts a window that the factory builds in place of a window's registration with a registry (a stand-in, or a
    // window of a test's own): the harness alone registers windows beside the program's one registration.
    static void standIn(FormRegistry& registry, WindowId window, FormFactory factory);
};

namespace mock_exam_session {

// The session as the tables of the tests give it, by the captions that show its values: "模拟" (no exam type chosen),
// "笔试" or "上机"; "训练" or "考试". A text that is no caption of a value fails the test.
void setSessionMode(FormRegistry& registry, const QString& examType, const QString& studyMode);

}  // namespace mock_exam_session

// The columns examType, studyMode and shown of a data table, with one row for each kind of session: the
// window that the way out of a written paper shows for it (the paper-set window after written training,
// the written-paper draw otherwise).
void addWrittenPaperReturnRows();

// Clicks any clickable control on screen with the left mouse button, as Harness::click does.
void clickWidget(QWidget* widget);

// Emits a timer's timeout whether it runs or not: a tick that was already on its way when the timer
// stopped. Harness::fireTimer is the tick of a running timer.
void emitTimeout(QTimer* timer);

// A close request on a window on screen, as the desktop sends it for the title bar's close button or Alt+F4.
// Returns whether the window took it.
bool requestClose(QWidget* window);
