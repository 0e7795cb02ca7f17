// The window framework: the load / show / hide / unload life of the registry, the read-only guard,
// and the design helpers that every window relies on.
#include "TestSupport.h"

#include "forms/Controls.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>

namespace {

// Shared by every CountingForm, whichever registry made it, so a test that reads it sets it to
// zero first. It lives outside the window because a reload builds a new object, in which a counter
// of its own would start again.
int g_loads = 0;

// A window with one piece of state, a text box, and a load handler that counts its runs.
class CountingForm : public FormWindow {
public:
    explicit CountingForm(FormRegistry& registry) : FormWindow(registry)
    {
        // Positions and sizes here are in twips, 15 to a pixel, so the window is 200 pixels wide.
        setDesign(QStringLiteral("counting"), 0, 0, 3000, 2000);
        // The text "design" marks a freshly built window: the life test tells a reload from a kept
        // window by whether this text or "typed" stands in the box.
        forms::addTextBox(client(), QStringLiteral("Text1"), QStringLiteral("design"), {120, 120, 2000, 300});
    }
    void onLoad() override { ++g_loads; }

    // A handler that unloads its own window and goes on using it and the registry.
    void leaveAndGoOn()
    {
        // Closing takes the window out of the registry but must leave this object alive until the
        // pending deletes are flushed, since the next two lines still use its text box and its
        // registry. Deleting it at once would make them touch freed memory.
        closeSelf();
        forms::setTextOf(control(QStringLiteral("Text1")), QStringLiteral("after unload"));
        registry().setCurrentQuestionNo(3);
    }
};

// A window with one button, that counts its presses.
class ButtonForm : public FormWindow {
public:
    explicit ButtonForm(FormRegistry& registry) : FormWindow(registry)
    {
        setDesign(QStringLiteral("button"), 0, 0, 3000, 2000);
        QPushButton* button =
            forms::addButton(client(), QStringLiteral("Command1"), QStringLiteral("确定"), {120, 120, 1200, 400});
        // The window is the connection's context object, so the connection ends with the window
        // whose member the lambda changes.
        connect(button, &QPushButton::clicked, this, [this] { ++presses; });
    }
    int presses = 0;
};

// The window whose registration the tests of the registry give to a counting form instead.
const QString Counting = QStringLiteral("Form47");

// Gives the registry a factory for Form47 in place of the shipped window. A test that needs more
// than the plain counting window, such as one with a timer, passes its own factory; the life test
// casts the window to CountingForm, so a factory used there must build one.
void addCounting(
    FormRegistry& registry, FormFactory factory = [](FormRegistry& r) { return new CountingForm(r); })
{
    Harness::standIn(registry, *windowId(Counting), std::move(factory));
}

}  // namespace

// Tests when windows come into being and go. Loading runs the factory and the load handler, hiding
// keeps the object and its state, and unloading drops it from the registry at once while the
// object itself goes only when the deferred deletes are flushed.
class RegistryTest : public QObject {
    Q_OBJECT
private slots:
    // Each row is a list of steps and the outcome after the last one. The load count tells a kept
    // window from a rebuilt one: show, write, unload, touch gives two loads and the text "design"
    // again, while show, write, hide, show gives one load and "typed".
    void life_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("loads");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("state");  // the text box after the steps, when loaded

        QTest::newRow("touch loads hidden") << QStringList{"touch"} << 1 << true << false << "design";
        QTest::newRow("second touch does not reload")
            << QStringList{"touch", "touch"} << 1 << true << false << "design";
        QTest::newRow("hide of an unloaded window loads it") << QStringList{"hide"} << 1 << true << false << "design";
        QTest::newRow("show loads and shows") << QStringList{"show"} << 1 << true << true << "design";
        QTest::newRow("show of a loaded window keeps its state")
            << QStringList{"show", "write", "hide", "show"} << 1 << true << true << "typed";
        QTest::newRow("unload discards state")
            << QStringList{"show", "write", "unload", "touch"} << 2 << true << false << "design";
        // Unloading must not load the window first, as hiding does: the row expects no load at
        // all.
        QTest::newRow("unload of an unloaded window does nothing")
            << QStringList{"unload"} << 0 << false << false << "";
        QTest::newRow("unload twice") << QStringList{"show", "unload", "unload"} << 1 << false << false << "";
        QTest::newRow("handler unloads its own window and goes on")
            << QStringList{"show", "leave"} << 1 << false << false << "";
        QTest::newRow("reload after a handler unloaded it")
            << QStringList{"show", "leave", "show"} << 2 << true << true << "design";
    }

    void life()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, loads);
        QFETCH(bool, loaded);
        QFETCH(bool, visible);
        QFETCH(QString, state);

        // The rows run one after another in one process, so the count of the row before must be
        // cleared.
        g_loads = 0;
        Harness run;
        addCounting(run.registry);
        // Another window on screen: the program runs on while the steps hide the window under test.
        run.show(QStringLiteral("Form19"));
        for (const QString& step : steps) {
            if (step == QLatin1String("touch"))
                run.form(Counting);
            else if (step == QLatin1String("show"))
                run.show(Counting);
            else if (step == QLatin1String("hide"))
                run.hide(Counting);
            else if (step == QLatin1String("unload"))
                run.unload(Counting);
            else if (step == QLatin1String("write"))
                run.type(Counting, QStringLiteral("Text1"), QStringLiteral("typed"));
            else if (step == QLatin1String("leave"))
                static_cast<CountingForm*>(run.form(Counting))->leaveAndGoOn();
            // Deferred deletions run after each step, as they would between two events of the
            // running program. Without this, an unloaded window would still exist during the next
            // step, and a use of it after its deletion would go unnoticed.
            Harness::flushDeletes();
        }
        QCOMPARE(g_loads, loads);
        QCOMPARE(run.isLoaded(Counting), loaded);
        // For a window that is not loaded there is nothing to inspect, so the rows ending unloaded
        // leave the state column empty and it is not compared.
        if (loaded) {
            // Looks the window up without loading it. Going through form() here would load a
            // missing window and so hide the very failure the test is after.
            FormWindow* window = run.loaded(Counting);
            QCOMPARE(window->isVisible(), visible);
            QCOMPARE(forms::textOf(window->findChild<QWidget*>(QStringLiteral("Text1"))), state);
        }
    }

    // A window's timer must stop at the unload itself, not only when the object is deleted;
    // otherwise it could still fire into a window that the registry has already let go.
    void unloadStopsTheWindowsTimers()
    {
        Harness run;
        addCounting(run.registry, [](FormRegistry& r) {
            auto window = new CountingForm(r);
            forms::addTimer(window, QStringLiteral("Timer1"), 1000, true);
            return window;
        });
        // The QPointer turns null when the timer is destroyed, which lets the test tell "stopped
        // but still there" from "gone".
        QPointer<QTimer> timer = run.form(Counting)->findChild<QTimer*>(QStringLiteral("Timer1"));
        QVERIFY(timer->isActive());
        run.unload(Counting);
        // Between the unload and the flush the timer still exists, as a child of a window waiting
        // for deletion, but no longer runs.
        QVERIFY(timer && !timer->isActive());
        Harness::flushDeletes();
        QVERIFY(!timer);
    }

    void unregisteredWindowLoadsNothing()
    {
        Harness run;
        // Shares the platform and the content of the harness but gets no registrations, so every
        // window is unknown to it.
        FormRegistry bare(run.platform, run.content);
        // The expectation must be set before the call that warns, and Qt Test fails the test if
        // the warning does not come.
        QTest::ignoreMessage(QtWarningMsg, "No window is registered as Form47");
        QVERIFY(!bare.show(*windowId(Counting)));
        QVERIFY(!bare.loaded(*windowId(Counting)));
    }

    // The program ends when no window is visible any more, not when none is loaded: a window that
    // is only loaded and hidden does not keep it running, and is unloaded with the rest.
    void closingTheLastVisibleWindowEndsTheProgram()
    {
        Harness run;
        run.show(QStringLiteral("Form19"));
        run.show(QStringLiteral("Form46"));
        run.form(QStringLiteral("Form17"));  // loaded, hidden
        // Form46 is still visible after this close, so the count of process ends must stay at 0.
        run.loaded(QStringLiteral("Form19"))->close();
        QVERIFY(!run.isLoaded(QStringLiteral("Form19")));
        Harness::flushDeletes();
        QCOMPARE(run.platform.endProcessCalls, 0);
        // The list is not in load order: Form17 was loaded last and stands first.
        QCOMPARE(run.loadedForms(), (QStringList{"Form17", "Form46"}));

        run.loaded(QStringLiteral("Form46"))->close();
        // The end comes with the end of the step.
        Harness::flushDeletes();
        // Exactly one end, although the hidden Form17 goes in the same step as Form46.
        QCOMPARE(run.platform.endProcessCalls, 1);
        QVERIFY(run.loadedForms().isEmpty());
    }

    // Switching must find out that the target can be shown before it gives up the current window.
    // Done the other way round, a failed switch would leave the user with no window at all.
    void switchToAnUnregisteredWindowKeepsTheCurrentOne()
    {
        Harness run;
        // A registry that knows the counting form and the prompt alone.
        FormRegistry bare(run.platform, run.content);
        addCounting(bare);
        Harness::standIn(bare, *windowId(QStringLiteral("Form19")),
                         [](FormRegistry& r) { return new CountingForm(r); });
        FormWindow* window = bare.show(*windowId(Counting));
        QTest::ignoreMessage(QtWarningMsg, "No window is registered as Form46");
        QVERIFY(!window->switchTo(*windowId(QStringLiteral("Form46"))));
        QVERIFY(window->isVisible());
        // A switch that succeeds unloads the window it leaves, not merely hides it. After this
        // call the window pointer is not used again; the next check asks the registry.
        QVERIFY(window->switchTo(*windowId(QStringLiteral("Form19"))));
        QVERIFY(!bare.loaded(*windowId(Counting)));
    }
};

// Tests the read-only guard on Form9's text box: a right press brings up the window's own one-item
// menu, and no road leads to the edit menu that a QTextEdit has by itself.
class GuardTest : public QObject {
    Q_OBJECT
private slots:
    void rightPressOpensOnlyTheReadOnlyMenu()
    {
        Harness run;
        run.show(QStringLiteral("Form9"));
        auto box = run.control<QTextEdit>(QStringLiteral("Form9"), QStringLiteral("Text1"));
        forms::setTextOf(box, QStringLiteral("第一行\r\n第二行"));
        auto menu = run.form(QStringLiteral("Form9"))->findChild<QMenu*>(QStringLiteral("popmenu"));
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("快捷菜单"));
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("内容不可改动"));

        // The left button goes first, while the menu has never been open, so that a guard reacting
        // to any button is caught.
        QTest::mousePress(box->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(box->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(!menu->isVisible());

        QTest::mousePress(box->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        // The menu is expected on the press alone, without a release, and the box must still be
        // enabled afterwards.
        QVERIFY(menu->isVisible());
        QVERIFY(box->isEnabled());
        menu->actions().first()->trigger();
        // The menu has to be gone before the second half, or the timer below would find it as the
        // active popup and report it as a foreign one.
        menu->hide();
        // Choosing the menu's item changes nothing in the box. The line break reads back as a
        // plain newline although it was set as CR LF.
        QCOMPARE(forms::textOf(box), QStringLiteral("第一行\n第二行"));

        // A context-menu request of any kind never reaches the box's own edit menu (which would run modal:
        // the timer closes it so that a failure cannot hang the test).
        bool foreignMenuOpened = false;
        // A modal menu runs its own event loop inside sendEvent, and the zero timer fires there;
        // if no menu opens, it fires in processEvents further down. So the check runs in both
        // cases before the flag is read.
        QTimer::singleShot(0, [&foreignMenuOpened] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                foreignMenuOpened = true;
                popup->close();
            }
        });
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                  box->viewport()->mapToGlobal(QPoint(5, 5)));
        // The request goes to the viewport and then to the box itself, because a QTextEdit is two
        // widgets and a guard on only one of them would let the other open the menu.
        QApplication::sendEvent(box->viewport(), &request);
        QApplication::sendEvent(box, &request);
        QCoreApplication::processEvents();
        QVERIFY(!foreignMenuOpened);
    }
};

// Tests the design helpers on bare parent widgets: units, colours, texts, alignment and clicks.
// Most cases need no window registry; those about key presses and shipped option buttons go
// through a harness.
class DesignTest : public QObject {
    Q_OBJECT
private slots:
    void twipsAndStoredColours()
    {
        // At 96 dots per inch a pixel is 15 twips: 1440 / 15 = 96, and -240 / 15 = -16, so the
        // sign is kept. In the rectangle, 5655 / 15 = 377 and 3375 / 15 = 225.
        QCOMPARE(forms::twips(1440), 96);
        QCOMPARE(forms::twips(-240), -16);
        QCOMPARE(forms::twipsRect(120, 120, 5655, 3375), QRect(8, 8, 377, 225));
        // The stored colour holds red in its lowest byte: 0xC0E0FF splits into blue 0xC0 = 192,
        // green 0xE0 = 224 and red 0xFF = 255.
        QCOMPARE(forms::bgr(0xC0E0FF), QColor(255, 224, 192));
        QCOMPARE(forms::bgr(0x000080), QColor(128, 0, 0));
    }

    // Both colours are set before either is read, so a setter that wipes out what the other one
    // stored fails here, for each kind of control.
    void coloursReadBackFromEveryKindOfControl()
    {
        QWidget parent;
        const QList<QWidget*> controls{
            forms::addLabel(&parent, QStringLiteral("Label1"), QString(), {}),
            forms::addButton(&parent, QStringLiteral("Command1"), QString(), {}),
            forms::addTextBox(&parent, QStringLiteral("Text1"), QString(), {}),
            forms::addMultiLineBox(&parent, QStringLiteral("Text2"), QString(), {}, true),
            forms::addFrame(&parent, QStringLiteral("Frame1"), QString(), {}),
            forms::addOptionButton(&parent, QStringLiteral("Option1"), QString(), {}),
        };
        for (QWidget* control : controls) {
            forms::setBackColor(control, forms::rgb(255, 128, 255));
            forms::setForeColor(control, forms::rgb(0, 0, 255));
            QCOMPARE(forms::backColor(control), QColor(255, 128, 255));
            QCOMPARE(forms::foreColor(control), QColor(0, 0, 255));
        }
    }

    void optionButtonShowsItsBackColour()
    {
        QWidget parent;
        QRadioButton* option = forms::addOptionButton(&parent, QStringLiteral("Option1"), QString(), {0, 0, 1500, 450});
        forms::setBackColor(option, forms::rgb(212, 208, 200));
        // The box is 100 by 30 pixels and has no caption, so (80, 15) lies at mid height, well
        // right of the indicator, where only the back colour can show.
        QCOMPARE(option->grab().toImage().pixelColor(80, 15), QColor(212, 208, 200));
    }

    // Inside its edge a frame shows its back colour, as a label in that colour does, with or without a caption.
    void frameShowsItsBackColourInside_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::newRow("no caption") << QString();
        QTest::newRow("caption") << QStringLiteral("选择题");
    }

    void frameShowsItsBackColourInside()
    {
        QFETCH(QString, caption);
        const QColor grey = forms::rgb(224, 224, 224);
        QWidget parent;
        QGroupBox* frame = forms::addFrame(&parent, QStringLiteral("Frame1"), caption, {0, 0, 3000, 1500});
        forms::setBackColor(frame, grey);
        // The label sits at (40, 40) and is 40 by 20 pixels, inside a frame of 200 by 100, so
        // there is bare frame on every side of it.
        QLabel* label = forms::addLabel(frame, QStringLiteral("Label1"), QString(), {600, 600, 600, 300});
        forms::setBackColor(label, grey);
        const QImage shown = frame->grab().toImage();
        const QPoint middle = frame->rect().center();
        // The four points are two pixels left of the label and just inside the bottom, left and
        // right edges, for example (99, 96) and (4, 49). They stay clear of the top edge, where a
        // group box has its caption.
        for (const QPoint inside : {QPoint(label->x() - 2, label->y() + 2), QPoint(middle.x(), frame->height() - 4),
                                    QPoint(4, middle.y()), QPoint(frame->width() - 4, middle.y())})
            QCOMPARE(shown.pixelColor(inside), grey);
        // The counterpart: the edge line itself must differ from the back colour, or a frame
        // filled right over its border would pass.
        for (const QPoint edge : {QPoint(middle.x(), frame->height() - 1), QPoint(1, middle.y())})
            QVERIFY(shown.pixelColor(edge) != grey);
    }

    void textIsAlwaysPlain()
    {
        QWidget parent;
        // Holds both a tag that Qt's automatic detection could take for rich text and ampersands
        // that a button would take for mnemonics.
        const QString markup = QStringLiteral("if (a<b && c>d) <b>x</b> & y");
        QLabel* label = forms::addLabel(&parent, QStringLiteral("Label1"), markup, {});
        QPushButton* button = forms::addButton(&parent, QStringLiteral("Command1"), markup, {});
        QRadioButton* option = forms::addOptionButton(&parent, QStringLiteral("Option1"), markup, {});
        QTextEdit* box = forms::addMultiLineBox(&parent, QStringLiteral("Text1"), markup, {}, true);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(!box->acceptRichText());
        // Reading back must undo whatever escaping a control needs, so callers get the text they
        // set, whatever the kind of control.
        for (QWidget* control : QList<QWidget*>{label, button, option, box})
            QCOMPARE(forms::textOf(control), markup);
        // "&" is no mnemonic: the button shows it as written.
        QCOMPARE(button->text(), QStringLiteral("if (a<b &&&& c>d) <b>x</b> && y"));
        QCOMPARE(box->toPlainText(), markup);
    }

    void crLfShowsAsOneLineBreak()
    {
        QWidget parent;
        QTextEdit* box =
            forms::addMultiLineBox(&parent, QStringLiteral("Text1"), QStringLiteral("a\r\nb\r\nc"), {}, true);
        // Three blocks for two CR LF pairs: a CR and an LF each counted as a break of its own
        // would give five.
        QCOMPARE(box->document()->blockCount(), 3);
        QCOMPARE(forms::textOf(box), QStringLiteral("a\nb\nc"));
        QLabel* label = forms::addLabel(&parent, QStringLiteral("Label1"), QStringLiteral("a\r\nb"), {});
        QCOMPARE(forms::textOf(label), QStringLiteral("a\nb"));
    }

    void alignmentOfLabelsAndBoxes()
    {
        QWidget parent;
        QLabel* label = forms::addLabel(&parent, QStringLiteral("Label1"), QStringLiteral("x"), {});
        QTextEdit* box = forms::addMultiLineBox(&parent, QStringLiteral("Text1"), QStringLiteral("x"), {}, true);
        QCOMPARE(forms::alignment(label), int(forms::AlignLeft));
        // Left comes last so that going back to it from another value is tested too, not only the
        // default checked above.
        for (int value : {int(forms::AlignCenter), int(forms::AlignRight), int(forms::AlignLeft)}) {
            forms::setAlignment(label, value);
            forms::setAlignment(box, value);
            // A QTextEdit keeps alignment per paragraph, so replacing the text could lose it; the
            // new text has two paragraphs and must still report the alignment set before.
            forms::setTextOf(box, QStringLiteral("new\r\ntext"));
            QCOMPARE(forms::alignment(label), value);
            QCOMPARE(forms::alignment(box), value);
        }
    }

    void doubleClickOnALabelIsOneClick()
    {
        QWidget parent;
        forms::ClickableLabel* label =
            forms::addClickableLabel(&parent, QStringLiteral("Label1"), QStringLiteral("x"), {0, 0, 600, 300});
        int clicks = 0;
        QObject::connect(label, &forms::ClickableLabel::clicked, [&clicks] { ++clicks; });
        // A double click as the desktop delivers it: press, release, double-click press, release.
        QTest::mousePress(label, Qt::LeftButton);
        QTest::mouseRelease(label, Qt::LeftButton);
        QTest::mouseDClick(label, Qt::LeftButton);
        QTest::mouseRelease(label, Qt::LeftButton);
        // The first press and release make the one click; the double-click press and its release
        // add none.
        QCOMPARE(clicks, 1);
        QTest::mouseClick(label, Qt::RightButton);
        QCOMPARE(clicks, 1);
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(clicks, 2);
    }

    // Return and the keypad's Enter press the button that has the focus once each time they go down: while the key
    // is held, the desktop repeats its press (each after a repeated release, as X delivers them), and a repeat
    // presses nothing.
    void heldReturnPressesTheButtonOnce_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("the keypad's Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }

    void heldReturnPressesTheButtonOnce()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Harness run;
        // Form47 is taken over by the button window here, which is what makes the cast to
        // ButtonForm below valid.
        Harness::standIn(run.registry, *windowId(Counting), [](FormRegistry& r) { return new ButtonForm(r); });
        run.show(Counting);
        auto* window = static_cast<ButtonForm*>(run.form(Counting));
        QWidget* button = run.control(Counting, QStringLiteral("Command1"));
        button->setFocus();
        QCOMPARE(window->focusWidget(), button);
        // Builds the key event by hand because the auto-repeat flag is the point of the test. The
        // event goes straight to the button, so the focus check above is what ties it to the
        // button that has the focus.
        const auto send = [&](QEvent::Type type, bool repeated) {
            QKeyEvent event(type, key, Qt::KeyboardModifiers(modifiers), QStringLiteral("\r"), repeated);
            QApplication::sendEvent(button, &event);
        };
        send(QEvent::KeyPress, false);
        // Five repeats of a held key, each a release followed by a press, both flagged as repeats.
        // Counting every press event would give 6 instead of 1.
        for (int repeat = 0; repeat < 5; ++repeat) {
            send(QEvent::KeyRelease, true);
            send(QEvent::KeyPress, true);
        }
        send(QEvent::KeyRelease, false);
        QCOMPARE(window->presses, 1);
        // A second real press after the real release must count again, so the guard may not stay
        // latched after a hold.
        send(QEvent::KeyPress, false);
        send(QEvent::KeyRelease, false);
        QCOMPARE(window->presses, 2);
    }

    // An option button takes a click anywhere in its box, also right of its caption, as the design's do.
    void optionButtonsTakeAClickAnywhereInTheirBox_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("x");  // from the left of the box; negative: from its right
        // Three places across the same button, so that a click area covering only the indicator or
        // a part of the caption shows up.
        for (int x : {56, 79, 101})
            QTest::addRow("mock-exam menu, 考试 at %d", x) << "Form33"
                                                           << "Option1_1" << x;
        QTest::newRow("chapter browser, 函数, at its right") << "Form2"
                                                             << "Optton_6" << -2;
        QTest::newRow("choice trainer, first answer, at its right") << "Form6"
                                                                    << "Optbutton_0" << -2;
        QTest::newRow("quiz, B, at its right") << "Form4"
                                               << "Optbutton_1" << -2;
    }

    void optionButtonsTakeAClickAnywhereInTheirBox()
    {
        QFETCH(QString, form);
        QFETCH(QString, option);
        QFETCH(int, x);
        Harness run;
        run.show(form);
        auto button = run.control<QRadioButton>(form, option);
        // The option must start unchecked, or the check after the click would prove nothing.
        QVERIFY(button && !button->isChecked());
        int clicks = 0;
        QObject::connect(button, &QRadioButton::clicked, [&clicks] { ++clicks; });
        // A negative x counts from the right: -2 in a box 100 pixels wide gives x = 98. The height
        // is halved to stay off the top and bottom edges.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(x < 0 ? button->width() + x : x, button->height() / 2));
        QVERIFY(button->isChecked());
        QCOMPARE(clicks, 1);
    }

    void optionButtonsCanShowNoSelection()
    {
        QWidget parent;
        QList<QRadioButton*> options;
        for (int i = 0; i < 4; ++i)
            options << forms::addOptionButton(&parent, forms::arrayName(QStringLiteral("Optbutton"), i), QString(), {});
        options[2]->click();
        QVERIFY(options[2]->isChecked());
        // Qt's automatic exclusivity refuses to uncheck the chosen button of a group through
        // setChecked(false), so clearing the selection needs a helper of its own.
        forms::clearOptionSelection(options);
        for (QRadioButton* option : options)
            QVERIFY(!option->isChecked());
        // After clearing, the buttons must exclude each other again: choosing the fourth has to
        // release the second.
        options[1]->click();
        options[3]->click();
        QVERIFY(!options[1]->isChecked() && options[3]->isChecked());
    }
};

EXAM_TEST(RegistryTest)
EXAM_TEST(GuardTest)
EXAM_TEST(DesignTest)
#include "tst_forms.moc"
