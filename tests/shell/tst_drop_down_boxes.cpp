// The drop-down boxes of every window with the keyboard and the wheel: a box steps from the item it shows, whether
// a pick, an opening window or the learner's typing put it there, and a step to an item opens what a pick of that
// item from the list with the mouse opens. Each road is walked twice, once with keys and the wheel, once with the
// mouse, and the screen is the same after each step.
#include "ShownTexts.h"
#include "TestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

namespace {

// A step of the learner and what it leaves: the windows on screen (the one that shows the box), and the box's text. The
// steps: "click" into the box; the keys "up", "down", "page up", "page down"; "wheel up" and "wheel down", one
// turn over the box; "type <text>" where the cursor stands; "press <button>" of the window on screen, after which
// the box is not on screen; "list down", the list opened with F4 and the item below the one it opens on taken with
// the keys.
struct Step {
    const char* action;
    const char* holder;
    const char* shows;
};

struct Road {
    const char* name;
    const char* box;
    std::function<void(Harness&)> open;
    QList<Step> steps;
};

// The main menu's "测验评析": the quiz window, no chapter chosen yet.
void openQuiz(Harness& run)
{
    run.show(QStringLiteral("Form59"));
    run.click(QStringLiteral("Form59"), QStringLiteral("Command2"));
}

// The browser's "本章节同步习题训练" on a section of a chapter, and the hint closed.
std::function<void(Harness&)> training(int chapter, int section)
{
    return [chapter, section](Harness& run) {
        run.openBrowserOn(chapter, section);
        run.click(QStringLiteral("Form2"), QStringLiteral("Command1"));
        run.click(QStringLiteral("Form58"), QStringLiteral("Command1"));
    };
}

const QList<Road>& roads()
{
    static const QList<Road> all{
        {"指针, choice and fill-in trainers",
         "Combo3",
         training(7, 0),
         {{"click", "Form6", "选择题"},
          {"down", "Form5", "填空题"},
          {"down", "Form5", "填空题"},
          {"up", "Form6", "选择题"},
          {"up", "Form6", "选择题"},
          {"down", "Form5", "填空题"},
          {"up", "Form6", "选择题"},
          {"page down", "Form5", "填空题"},
          {"page up", "Form6", "选择题"},
          {"list down", "Form5", "填空题"}}},
        {"数组, the wheel on a trainer just opened",
         "Combo3",
         training(8, 0),
         {{"wheel down", "Form5", "填空题"},
          {"wheel down", "Form5", "填空题"},
          {"wheel up", "Form31", "选择题"},
          {"wheel up", "Form31", "选择题"},
          {"wheel down", "Form5", "填空题"}}},
        {"循环结构, fix and program trainers",
         "Combo3",
         training(4, 3),
         {{"click", "Form7", "改错题"},
          {"down", "Form8", "编程题"},
          {"up", "Form7", "改错题"},
          {"wheel down", "Form8", "编程题"},
          {"wheel up", "Form7", "改错题"},
          // A type typed in whole is no pick, but the box steps from it.
          {"type 编程题", "Form7", "编程题"},
          {"up", "Form7", "改错题"},
          {"page down", "Form8", "编程题"}}},
        {"quiz chapters with the keys",
         "Combo1",
         openQuiz,
         {{"click", "Form4", ""},
          {"up", "Form4", ""},
          {"down", "Form29", "数据结构与算法"},
          {"up", "Form29", "数据结构与算法"},
          {"down", "Form29", "程序设计基础"},
          {"down", "Form29", "软件工程基础"},
          {"down", "Form29", "数据库设计基础"},
          {"down", "Form4", "程序设计基本概念"},
          {"down", "Form4", "C程序设计的初步知识"},
          {"down", "Form4", "顺序结构"},
          {"down", "Form4", "选择结构"},
          {"down", "Form4", "循环结构"},
          {"up", "Form4", "选择结构"},
          // A chapter typed in whole is no pick, but the box steps from it, here to a chapter of the twin.
          {"type 数组", "Form4", "数组"},
          {"list down", "Form29", "字符串"},
          {"down", "Form29", "对函数的进一步讨论"},
          {"up", "Form29", "字符串"},
          {"up", "Form29", "数组"},
          {"up", "Form4", "指针"},
          // A text that names no chapter: nothing is before it, and the first chapter after it.
          {"type 顺序", "Form4", "顺序"},
          {"up", "Form4", "顺序"},
          {"page up", "Form4", "顺序"},
          {"down", "Form29", "数据结构与算法"}}},
        {"quiz chapters with the wheel",
         "Combo1",
         openQuiz,
         {{"wheel down", "Form29", "数据结构与算法"},
          {"wheel down", "Form29", "程序设计基础"},
          {"wheel up", "Form29", "数据结构与算法"},
          {"wheel up", "Form29", "数据结构与算法"}}},
        {"paper sets of written training",
         "Combo1",
         [](Harness& run) { run.chooseMockExam(QStringLiteral("Option2_0"), QStringLiteral("Option1_0")); },
         {{"wheel down", "Form10", "第2套"},
          {"down", "Form10", "第3套"},
          {"up", "Form10", "第2套"},
          {"wheel up", "Form10", "第1套"},
          {"up", "Form10", "第1套"},
          {"type 第9套", "Form10", "第9套"},
          {"down", "Form10", "第10套"},
          {"down", "Form10", "第10套"},
          {"page up", "Form10", "第9套"},
          {"up", "Form10", "第8套"},
          {"press Command2", "Form23", nullptr}}},
        {"paper sets of machine training",
         "Combo1",
         [](Harness& run) { run.chooseMockExam(QStringLiteral("Option2_1"), QStringLiteral("Option1_0")); },
         {{"click", "Form10", "第1套"},
          {"down", "Form10", "第2套"},
          {"type 第40套", "Form10", "第40套"},
          {"up", "Form10", "第39套"},
          {"press Command2", "Form16 Form32", nullptr}}},
    };
    return all;
}

QString textOf(const char* text)
{
    return QString::fromUtf8(text);
}

// A click into the box's field, as the learner gives it the keyboard.
void clickInto(QComboBox* box)
{
    QWidget* window = box->window();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QWidget* field = box->lineEdit() ? static_cast<QWidget*>(box->lineEdit()) : box;
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
}

// One turn of the wheel over the box's field, a notch up or down, as the desktop hands it to the window under the
// pointer, which gives it to the control there.
void turnWheel(QComboBox* box, bool down)
{
    QWidget* field = box->lineEdit() ? static_cast<QWidget*>(box->lineEdit()) : box;
    QWidget* window = box->window();
    const QPoint at = field->mapTo(window, field->rect().center());
    QWheelEvent turn(at, window->mapToGlobal(at), QPoint(), QPoint(0, down ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&turn);
    QVERIFY(window->windowHandle());
    // As the desktop's event comes: spontaneous, which sendEvent would make it not be.
    QApplication::instance()->notify(window->windowHandle(), &turn);
}

// F4 opens the box's list; the key down and Return take the item below the one the list opens on.
void pickBelow(QComboBox* box)
{
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);
    QTest::keyClick(focused, Qt::Key_F4);
    QAbstractItemView* list = box->view();
    QVERIFY(list->isVisible());
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(!list->isVisible());
}

void pressKey(const QString& action)
{
    const QMap<QString, Qt::Key> keys{{QStringLiteral("up"), Qt::Key_Up},
                                      {QStringLiteral("down"), Qt::Key_Down},
                                      {QStringLiteral("page up"), Qt::Key_PageUp},
                                      {QStringLiteral("page down"), Qt::Key_PageDown}};
    QVERIFY2(keys.contains(action), qPrintable(action));
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);
    QTest::keyClick(focused, keys.value(action));
}

// Takes a step in the window on screen, the box showing `shown` before it. A move (a key or the wheel) goes by the
// keys and the wheel, or, by the mouse, as a pick of the item it leads to from the list, or as nothing where it
// leads to none.
void take(Harness& run, const QString& box, const Step& step, const QString& shown, bool byMouse)
{
    const QString action = textOf(step.action);
    const QString at = run.visibleForms().value(0);
    auto combo = run.control<QComboBox>(at, box);
    QVERIFY(combo);
    if (action == QLatin1String("click"))
        clickInto(combo);
    else if (action.startsWith(QLatin1String("type ")))
        run.typeHere(action.mid(5));
    else if (action.startsWith(QLatin1String("press ")))
        run.click(at, action.mid(6));
    else if (byMouse && (textOf(step.shows) != shown || textOf(step.holder) != at))
        run.pickFromList(at, box, textOf(step.shows));
    else if (byMouse)
        return;
    else if (action.startsWith(QLatin1String("wheel ")))
        turnWheel(combo, action.endsWith(QLatin1String("down")));
    else if (action == QLatin1String("list down"))
        pickBelow(combo);
    else
        pressKey(action);
}

// What the learner has before them: the windows on screen and loaded, the question number, every text of the
// windows on screen and every box so far.
QStringList screen(Harness& run)
{
    QStringList state{run.visibleForms().join(QLatin1Char(' ')), run.loadedForms().join(QLatin1Char(' ')),
                      QString::number(run.registry.currentQuestionNo())};
    for (const QString& form : run.visibleForms()) {
        for (const shown_texts::Shown& shown : shown_texts::shownTexts(run.form(form)))
            state << form + QLatin1Char('.') + shown.place + QLatin1Char('=') + shown.text;
    }
    for (const FakePlatform::MessageCall& message : run.platform.messages)
        state << message.text;
    // The candidate folders of each run are in a scratch folder of its own.
    return state.replaceInStrings(run.platform.candidateRootPath, QStringLiteral("@"));
}

// The windows on screen after a step; the box on screen with the keyboard, what it shows and what it holds as its
// current item: the item of its text, or none when none has it.
void verifyBox(Harness& run, const Step& step, const QString& box, bool byKeys)
{
    QCOMPARE(run.visibleForms().join(QLatin1Char(' ')), textOf(step.holder));
    if (!step.shows)
        return;
    auto combo = run.control<QComboBox>(textOf(step.holder), box);
    QVERIFY(combo);
    // The next key goes where the keyboard is: on the box of the window on screen.
    QVERIFY(QTest::qWaitForWindowActive(combo->window()));
    QVERIFY(QApplication::focusWidget() == combo || QApplication::focusWidget() == combo->lineEdit());
    QCOMPARE(forms::textOf(combo), textOf(step.shows));
    // Typing is no pick: the next key shows where the box stands.
    if (byKeys && !textOf(step.action).startsWith(QLatin1String("type ")))
        QCOMPARE(combo->currentIndex(), combo->findText(textOf(step.shows)));
}

}  // namespace

class DropDownBoxTest : public QObject {
    Q_OBJECT
private slots:
    void keysAndWheelStepAsTheMousePicks_data()
    {
        QTest::addColumn<int>("road");
        for (int i = 0; i < roads().size(); ++i)
            QTest::newRow(roads()[i].name) << i;
    }

    void keysAndWheelStepAsTheMousePicks()
    {
        QFETCH(int, road);
        const Road& walk = roads()[road];
        // With the keys and the wheel, where the learner stands after each step; then with the mouse, where each
        // step to another item is a pick of that item from the list, and the screen is the same after each step.
        QList<QStringList> byKeys;
        for (const bool byMouse : {false, true}) {
            Harness run;
            walk.open(run);
            QString shown;  // what the box shows before the step
            for (int i = 0; i < walk.steps.size(); ++i) {
                const Step& step = walk.steps[i];
                take(run, textOf(walk.box), step, shown, byMouse);
                verifyBox(run, step, textOf(walk.box), !byMouse);
                shown = textOf(step.shows);
                if (byMouse)
                    QCOMPARE(screen(run), byKeys.value(i));
                else
                    byKeys << screen(run);
            }
        }
    }
};

EXAM_TEST(DropDownBoxTest)
#include "tst_drop_down_boxes.moc"
