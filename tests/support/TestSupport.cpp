/*
 * Drives a test run as a user would: windows and controls are found by name, and clicks, keys,
 * menu picks and timer ticks are sent to them. Names go through windowId to the registry, which
 * loads, shows and unloads the windows, while control is the shared lookup behind the clicking,
 * typing and choosing actions. An action holds a scrambled_captions::Step for its scope, and steps
 * nest where one action calls another. A failed lookup is recorded with QTest::qFail, which does
 * not leave the function, so each method returns by itself after it. Unloaded windows linger until
 * flushDeletes, which the destructor calls.
 */
#include "TestSupport.h"

#include "ScrambledCaptions.h"

#include "rules/ExamWindows.h"
#include "session/MockExamSession.h"
#include "shell/AllForms.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <utility>

// The registry is built on platform and content, so both must be declared before it in the class:
// members are initialised in the order of declaration.
Harness::Harness(const QString& contentRoot) : content(contentRoot), registry(platform, content)
{
    // filePath only joins the names and creates nothing, so the run starts without this folder.
    platform.candidateRootPath = candidateFolders.filePath(QStringLiteral("wexam"));
    registerAllForms(registry);
}

Harness::~Harness()
{
    // Windows go first, while the registry, content and platform that they may use still exist.
    // flushDeletes then carries out the deletions that unloading left pending.
    registry.unloadAll();
    flushDeletes();
    // Events still posted to objects that outlive the run (the tests run no event loop) would pile up
    // from run to run and make every later deletion slower.
    QCoreApplication::sendPostedEvents();
}

FormWindow* Harness::form(const QString& name)
{
    const std::optional<WindowId> window = windowId(name);
    return window ? registry.get(*window) : nullptr;
}

FormWindow* Harness::show(const QString& name)
{
    // Lives to the end of the method, so the load that showing may bring about falls within the
    // same step.
    const scrambled_captions::Step step;
    const std::optional<WindowId> window = windowId(name);
    return window ? registry.show(*window) : nullptr;
}

void Harness::hide(const QString& name)
{
    const scrambled_captions::Step step;
    if (const std::optional<WindowId> window = windowId(name))
        registry.hide(*window);
}

void Harness::unload(const QString& name)
{
    const scrambled_captions::Step step;
    if (const std::optional<WindowId> window = windowId(name))
        registry.unload(*window);
}

// A pure query: code that must notice an unloaded window, as fireTimer does, uses this and not
// form, which would load it again.
FormWindow* Harness::loaded(const QString& name) const
{
    const std::optional<WindowId> window = windowId(name);
    return window ? registry.loaded(*window) : nullptr;
}

QWidget* Harness::control(const QString& formName, const QString& name)
{
    FormWindow* window = form(formName);
    if (!window) {
        // qFail records the failure and comes back, so callers still receive nullptr and have to
        // allow for it.
        QTest::qFail(qPrintable(QStringLiteral("no window %1").arg(formName)), __FILE__, __LINE__);
        return nullptr;
    }
    // The search goes through all descendants but finds widgets only; menu items and timers are
    // not widgets and are looked up in trigger, timerRuns and fireTimer.
    QWidget* widget = window->findChild<QWidget*>(name);
    if (!widget)
        QTest::qFail(qPrintable(QStringLiteral("no control %1 on %2").arg(name, formName)), __FILE__, __LINE__);
    return widget;
}

// Keeps one entry for each name, so that a position in the result matches the position in names.
QStringList Harness::texts(const QString& form, const QStringList& names)
{
    QStringList shown;
    for (const QString& name : names)
        shown << text(form, name);
    return shown;
}

void Harness::click(const QString& form, const QString& name)
{
    if (QWidget* widget = control(form, name))
        clickWidget(widget);
}

void Harness::type(const QString& form, const QString& name, const QString& text)
{
    // Unlike typeKeys, this works on a window that is not on screen, because no key event is sent.
    const scrambled_captions::Step step;
    QWidget* widget = control(form, name);
    if (auto line = qobject_cast<QLineEdit*>(widget)) {
        line->setFocus();
        line->clear();
        // insert enters the text as an edit at the cursor and validates the result. The clear
        // before it leaves nothing for the new text to be added to.
        line->insert(text);
    } else if (auto edit = qobject_cast<QTextEdit*>(widget)) {
        edit->setFocus();
        edit->clear();
        edit->insertPlainText(text);
    } else if (widget) {
        // Any other kind of control has its text set directly. A null widget falls through all
        // branches, as control has already failed the test.
        forms::setTextOf(widget, text);
    }
}

void Harness::typeKeys(const QString& form, const QString& name, const QString& text)
{
    const scrambled_captions::Step step;
    QWidget* widget = control(form, name);
    if (!widget)
        return;
    QWidget* window = widget->window();
    // Checked before the wait below: a hidden window cannot become active, and the wait would only
    // run into its timeout.
    if (!window->isVisible()) {
        QTest::qFail(qPrintable(QStringLiteral("%1 is not on screen").arg(form)), __FILE__, __LINE__);
        return;
    }
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) {
        QTest::qFail(qPrintable(QStringLiteral("%1 does not become active").arg(form)), __FILE__, __LINE__);
        return;
    }
    widget->setFocus(Qt::OtherFocusReason);
    // A control may hand its focus to a proxy, so either one is accepted. Without this check the
    // keys would go to whichever control kept the focus.
    QWidget* focused = QApplication::focusWidget();
    if (focused != widget && focused != widget->focusProxy()) {
        QTest::qFail(qPrintable(QStringLiteral("%1 of %2 takes no focus").arg(name, form)), __FILE__, __LINE__);
        return;
    }
    // Selects the old text so that the first typed character replaces it. With an empty text
    // nothing is typed and the old contents stay, selected.
    QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
    typeHere(text);
}

void Harness::typeHere(const QString& text)
{
    const scrambled_captions::Step step;
    // Read once: all characters go to this control, even if one of them moves the focus elsewhere.
    QWidget* focused = QApplication::focusWidget();
    if (!focused) {
        QTest::qFail("no control has the focus", __FILE__, __LINE__);
        return;
    }
    for (const QChar character : text) {
        // For example "A" (0x41) goes as an ordinary key click, while "笔" (0x7B14) has no key of
        // its own and is carried as the text of an unknown key.
        if (character.unicode() < 0x80)
            QTest::keyClick(focused, character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, focused, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}

void Harness::choose(const QString& form, const QString& name, const QString& item)
{
    auto box = qobject_cast<QComboBox*>(control(form, name));
    // A missing control, one that is no combo box and an absent item all end as -1 and share the
    // failure below. findText matches the whole text, with case.
    const int index = box ? box->findText(item) : -1;
    if (index < 0) {
        QTest::qFail(qPrintable(QStringLiteral("no item %1 in %2 of %3").arg(item, name, form)), __FILE__, __LINE__);
        return;
    }
    const scrambled_captions::Step step;
    // setCurrentIndex never emits activated, which Qt keeps for picks by the user, so the signal
    // is emitted by hand. It comes second, so that its receivers already find the new choice, and
    // it comes even when the item was chosen before.
    box->setCurrentIndex(index);
    emit box->activated(index);
}

void Harness::pickFromList(const QString& form, const QString& name, const QString& item)
{
    auto box = qobject_cast<QComboBox*>(control(form, name));
    const int index = box ? box->findText(item) : -1;
    if (index < 0) {
        QTest::qFail(qPrintable(QStringLiteral("no item %1 in %2 of %3").arg(item, name, form)), __FILE__, __LINE__);
        return;
    }
    const scrambled_captions::Step step;
    QWidget* window = box->window();
    window->activateWindow();
    // The visibility test stands first so that a hidden window fails at once and is not waited
    // for.
    if (!window->isVisible() || !QTest::qWaitForWindowActive(window)) {
        QTest::qFail(qPrintable(QStringLiteral("%1 is not on screen").arg(form)), __FILE__, __LINE__);
        return;
    }
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    QAbstractItemView* list = box->view();
    if (!list->isVisible()) {
        QTest::qFail(qPrintable(QStringLiteral("the list of %1 of %2 does not open").arg(name, form)), __FILE__,
                     __LINE__);
        return;
    }
    const QModelIndex row = list->model()->index(index, box->modelColumn(), box->rootModelIndex());
    // A row outside the visible part of the list has its rectangle outside the viewport, so the
    // list must scroll before the click point is taken.
    list->scrollTo(row);
    const QPoint centre = list->visualRect(row).center();
    QTest::mouseMove(list->viewport(), centre);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    // Both conditions count: if the item was already the choice, the index alone would match
    // without any pick, and only the closed list shows that the click was taken.
    if (list->isVisible() || box->currentIndex() != index)
        QTest::qFail(
            qPrintable(QStringLiteral("the click on %1 in the list of %2 of %3 picks nothing").arg(item, name, form)),
            __FILE__, __LINE__);
}

void Harness::trigger(const QString& form, const QString& item)
{
    const scrambled_captions::Step step;
    // The parameter form hides the method of the same name, hence this->.
    FormWindow* window = this->form(form);
    QAction* action = window ? window->findChild<QAction*>(item) : nullptr;
    if (!action) {
        QTest::qFail(qPrintable(QStringLiteral("no menu item %1 on %2").arg(item, form)), __FILE__, __LINE__);
        return;
    }
    // Only the menus of a window on screen can be opened; a disabled item takes the pick and does nothing.
    if (!window->isVisible()) {
        QTest::qFail(qPrintable(QStringLiteral("%1 is not on screen: its menu %2 cannot be opened").arg(form, item)),
                     __FILE__, __LINE__);
        return;
    }
    action->trigger();
}

bool Harness::timerRuns(const QString& form, const QString& timer)
{
    FormWindow* window = this->form(form);
    auto found = window ? window->findChild<QTimer*>(timer) : nullptr;
    if (!found)
        QTest::qFail(qPrintable(QStringLiteral("no timer %1 on %2").arg(timer, form)), __FILE__, __LINE__);
    return found && found->isActive();
}

// Window and timer are looked up afresh for each tick, because the tick before may have stopped
// the timer or unloaded the window. With times = 3 and a timer that stops itself on its second
// tick, the test fails at tick 3. With times = 0 nothing is checked.
void Harness::fireTimer(const QString& form, const QString& timer, int times)
{
    for (int tick = 1; tick <= times; ++tick) {
        FormWindow* window = loaded(form);
        auto found = window ? window->findChild<QTimer*>(timer) : nullptr;
        if (!found || !found->isActive()) {
            const QString state = !window  ? QStringLiteral("is not loaded")
                                  : !found ? QStringLiteral("has no %1").arg(timer)
                                           : QStringLiteral("has %1 stopped").arg(timer);
            QTest::qFail(qPrintable(QStringLiteral("%1 %2 at tick %3").arg(form, state).arg(tick)), __FILE__, __LINE__);
            return;
        }
        emitTimeout(found);
    }
}

void Harness::openWrittenPaper(const QString& paperSetName, bool training)
{
    // The session receives its type, mode and set name before the opener is shown, so the opener
    // comes up on a session that is already complete.
    mock_exam_session::setSessionMode(registry, mock_exam_session::ExamType::Written,
                                      training ? mock_exam_session::StudyMode::Training
                                               : mock_exam_session::StudyMode::Exam);
    mock_exam_session::setPaperSetName(registry, paperSetName);
    const QString opener = training ? QStringLiteral("Form10") : QStringLiteral("Form35");
    show(opener);
    click(opener, training ? QStringLiteral("Command2") : QStringLiteral("Command1"));
}

void Harness::openBrowserOn(int chapter, int section)
{
    const QString browser = QStringLiteral("Form2");
    show(browser);
    // The chapter is clicked before the row is set, so the row, counted from 0, refers to the list
    // as that click leaves it.
    click(browser, forms::arrayName(QStringLiteral("Optton"), chapter));
    if (auto sections = control<QListWidget>(browser, QStringLiteral("List1"))) {
        const scrambled_captions::Step step;
        sections->setCurrentRow(section);
    }
}

// Each click needs its control on screen, so the test fails at the first window that the road does
// not bring up.
void Harness::chooseMockExam(const QString& typeOption, const QString& modeOption)
{
    const QString menu = QStringLiteral("Form33");
    show(QStringLiteral("Form59"));
    click(QStringLiteral("Form59"), QStringLiteral("Command4"));
    click(menu, typeOption);
    click(menu, modeOption);
    click(menu, QStringLiteral("Command4"));
}

QStringList Harness::sessionMode()
{
    namespace session = mock_exam_session;
    const QStringList held{session::caption(session::examType(registry)),
                           session::caption(session::studyMode(registry))};
    // Reading the labels loads Form10 if it is not loaded, which then shows in loadedForms.
    const QStringList shown = texts(QStringLiteral("Form10"), {QStringLiteral("Label3"), QStringLiteral("Label4")});
    if (shown != held)
        QTest::qFail(qPrintable(QStringLiteral("the session holds %1, Form10 shows %2")
                                    .arg(held.join(QLatin1Char(' ')), shown.join(QLatin1Char(' ')))),
                     __FILE__, __LINE__);
    return held;
}

namespace {

// The windows of a run: every window is a top-level widget, loaded or not.
QList<FormWindow*> windowsOf(const FormRegistry& registry)
{
    QList<FormWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto window = qobject_cast<FormWindow*>(widget);
        // Registries are compared by address, which leaves out the windows of any other run in the
        // same application.
        if (window && &window->registry() == &registry)
            windows << window;
    }
    return windows;
}

// The names of the windows of the run that pass a test, sorted.
QStringList namesOf(const FormRegistry& registry, const std::function<bool(const FormWindow*)>& passes)
{
    QStringList names;
    for (const FormWindow* window : windowsOf(registry)) {
        if (passes(window))
            names << window->objectName();
    }
    // The order is that of text, not of numbers: "Form10" comes before "Form2".
    names.sort();
    return names;
}

}  // namespace

QStringList Harness::loadedForms() const
{
    // An unloaded window awaiting deletion is still a top-level widget. Asking the registry for
    // the window under that id drops it, even when a newer window has taken the id.
    return namesOf(registry, [this](const FormWindow* window) { return registry.loaded(window->id()) == window; });
}

QStringList Harness::visibleForms() const
{
    return namesOf(registry, [this](const FormWindow* window) {
        return registry.loaded(window->id()) == window && window->isVisible();
    });
}

QStringList Harness::windowsAlive() const
{
    // A name can appear twice: once for an unloaded window and once for the one loaded after it.
    return namesOf(registry, [](const FormWindow*) { return true; });
}

namespace {

// The harness's own key: it registers stand-ins with registries of its runs.
struct StandInKey : FormRegistrationKey {};

}  // namespace

void Harness::standIn(FormRegistry& registry, WindowId window, FormFactory factory)
{
    registry.registerForm(StandInKey(), {window, std::move(factory)});
}

void Harness::flushDeletes()
{
    // The event type is named on purpose: a general sendPostedEvents can leave deferred deletions
    // waiting for an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace mock_exam_session {

void setSessionMode(FormRegistry& registry, const QString& examType, const QString& studyMode)
{
    // Finds a value by comparing captions, so "上机" gives ExamType::Machine and "考试" gives
    // StudyMode::Exam. After a failure it falls back to the first value of the array, so the order
    // of the arrays below matters.
    const auto valueOf = [](const auto& values, const QString& caption) {
        for (const auto value : values) {
            if (mock_exam_session::caption(value) == caption)
                return value;
        }
        QTest::qFail(qPrintable(QStringLiteral("no session value is shown as %1").arg(caption)), __FILE__, __LINE__);
        return values[0];
    };
    const ExamType types[] = {ExamType::Unchosen, ExamType::Written, ExamType::Machine};
    const StudyMode modes[] = {StudyMode::Training, StudyMode::Exam};
    setSessionMode(registry, valueOf(types, examType), valueOf(modes, studyMode));
}

}  // namespace mock_exam_session

void addWrittenPaperReturnRows()
{
    QTest::addColumn<QString>("examType");
    QTest::addColumn<QString>("studyMode");
    QTest::addColumn<QString>("shown");
    // Only this pairing leads to Form10. The last row shows that training alone is not enough:
    // with the machine type the way out is Form34.
    QTest::newRow("written training") << QStringLiteral("笔试") << QStringLiteral("训练") << QStringLiteral("Form10");
    QTest::newRow("timed exam") << QStringLiteral("笔试") << QStringLiteral("考试") << QStringLiteral("Form34");
    QTest::newRow("load values") << QStringLiteral("模拟") << QStringLiteral("考试") << QStringLiteral("Form34");
    QTest::newRow("machine training") << QStringLiteral("上机") << QStringLiteral("训练") << QStringLiteral("Form34");
}

void clickWidget(QWidget* widget)
{
    const scrambled_captions::Step step;
    // The mouse reaches only what is on screen: a control that is hidden, or in a window that is, cannot be
    // clicked, and a test that tries fails. A disabled control takes the click and does nothing.
    if (!widget->isVisible()) {
        QTest::qFail(qPrintable(QStringLiteral("%1 of %2 is not on screen: no click reaches it")
                                    .arg(widget->objectName(), widget->window()->objectName())),
                     __FILE__, __LINE__);
        return;
    }
    // Tested after visibility, so a control that is both hidden and disabled still fails the test.
    if (!widget->isEnabled())
        return;
    if (auto button = qobject_cast<QAbstractButton*>(widget)) {
        // click emits the button's pressed, released and clicked signals and toggles a checkable
        // one, with no need for a position.
        button->click();
        return;
    }
    const QPoint centre = widget->rect().center();
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, centre);
}

// The timer's slots in the same thread have run when this returns, so fireTimer sees their effect
// before its next tick.
void emitTimeout(QTimer* timer)
{
    const scrambled_captions::Step step;
    // The signal is private to QTimer: only its meta-object can emit it from outside.
    QMetaObject::invokeMethod(timer, "timeout");
}

bool requestClose(QWidget* window)
{
    const scrambled_captions::Step step;
    // The handle is the native window behind the widget. Closing through it reaches the widget as
    // a close event, which the widget may refuse.
    QWindow* handle = window->windowHandle();
    if (!handle) {
        QTest::qFail("the window is not on screen", __FILE__, __LINE__);
        return false;
    }
    return handle->close();
}
